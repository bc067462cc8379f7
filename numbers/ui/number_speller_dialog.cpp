#include "numbers/ui/number_speller_dialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include "numbers/speller.h"
#include "platform/codepage.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/spoken_words.h"
#include "platform/qt/window_placement.h"
#include "platform/resources.h"
#include "platform/sound.h"

namespace tarvelo {
namespace {

// The background picture SAYAC at its own size; empty when missing.
QPixmap BackgroundPicture() {
  return PicturePixmap(EmbeddedResources(), "SAYAC", QSize(382, 259), qApp->devicePixelRatio());
}

QLabel* WordsLabel(QWidget* parent, QRect place, int pixels) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(LabelFont(pixels, true));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  return label;
}

void ShowMessageBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarvelo"), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

TSayaar::TSayaar(QWidget* parent)
    // A fixed border whose only button is the close box.
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      show_message_(ShowMessageBox) {
  setObjectName(QStringLiteral("Sayaar"));
  setWindowTitle(QStringLiteral("Sayac"));
  setFixedSize(377, 258);
  QPalette navy = palette();
  navy.setColor(QPalette::Window, QColor(0, 0, 128));
  setPalette(navy);
  setAutoFillBackground(true);

  ui_.Image1 = new QLabel(this);
  ui_.Image1->setObjectName(QStringLiteral("Image1"));
  ui_.Image1->setGeometry(0, 0, 382, 259);
  ui_.Image1->setPixmap(BackgroundPicture());

  ui_.Edit1 = new QLineEdit(this);
  ui_.Edit1->setObjectName(QStringLiteral("Edit1"));
  ui_.Edit1->setGeometry(39, 21, 232, 21);
  ui_.Edit1->setFrame(false);
  ui_.Edit1->setMaxLength(12);
  ui_.Edit1->setFont(LabelFont(15, true));
  QPalette box = ui_.Edit1->palette();
  box.setColor(QPalette::Base, QColor(0, 153, 255));
  box.setColor(QPalette::Text, Qt::white);
  ui_.Edit1->setPalette(box);

  ui_.Label1 = WordsLabel(this, QRect(32, 70, 299, 63), 12);
  ui_.Label1->setObjectName(QStringLiteral("Label1"));
  ui_.Label2 = WordsLabel(this, QRect(35, 178, 299, 63), 11);
  ui_.Label2->setObjectName(QStringLiteral("Label2"));

  // Beside each line of words, a button that speaks it; the language's name is its tip.
  const struct {
    QToolButton** button;
    const char* name;
    QLabel* words;
    SpeechLanguage language;
    const char* tip;
  } speak[] = {
      {&ui_.SpeakTurkish, "SpeakTurkish", ui_.Label1, SpeechLanguage::Turkish, "Türkçe"},
      {&ui_.SpeakBulgarian, "SpeakBulgarian", ui_.Label2, SpeechLanguage::Bulgarian, "Български"},
  };
  for (const auto& s : speak) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(s.name));
    b->setGeometry(s.words->x() + s.words->width() + 14, s.words->y(), 26, 26);
    b->setIcon(SpeakerIcon(EmbeddedResources()));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(QString::fromUtf8(s.tip));
    b->setFocusPolicy(Qt::NoFocus);  // typing goes on in the box
    connect(b, &QToolButton::clicked, this,
            [words = s.words, language = s.language] { SpokenWords::Instance().Say(language, words->text()); });
    *s.button = b;
  }

  connect(ui_.Edit1, &QLineEdit::textChanged, this, &TSayaar::Edit1Change);
  ui_.Edit1->setFocus();
}

QString TSayaar::InvalidNumberMessage(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

void TSayaar::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placed_) return;
  placed_ = true;
  // Centred on the screen of the window that opened it.
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  CentreOnScreen(*this, screen);
  ui_.Edit1->setFocus();
}

void TSayaar::Edit1Change() {
  const QString text = ui_.Edit1->text();
  if (!text.isEmpty() && text.back() >= u'0' && text.back() <= u'9') {
    PlayWaveResource(EmbeddedResources(), "TYPEW");
    try {
      const SpelledNumber words = SpellNumber(FromQString(text, CodePage::Windows1251));
      ui_.Label1->setText(ToQString(words.turkish, CodePage::Windows1254));
      ui_.Label2->setText(ToQString(words.bulgarian, CodePage::Windows1251));
    } catch (const NumberTextError&) {
      // A non-digit before the last character: both labels keep what they show.
      if (show_message_) show_message_(this, InvalidNumberMessage(text));
    }
    return;
  }
  // Empty, or ending in something that is not a digit: the last character goes.
  // Setting the text runs this handler again when it changed, so trailing
  // non-digits leave one per change until a digit ends the text or it is empty.
  if (text.isEmpty()) return;
  ui_.Edit1->setText(text.chopped(1));
  ui_.Edit1->setCursorPosition(static_cast<int>(ui_.Edit1->text().size()));
}

}  // namespace tarvelo

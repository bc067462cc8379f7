/*
 * Builds a fixed-size Turkish verb conjugation window and drives the conjugator from it. The
 * constructor lays out most controls by absolute geometry, wires the signals and ends with
 * FormCreate, which loads the sheet template into worker_. Conjugate reads the typed verb as
 * Windows-1254 and puts back the input the conjugator returns. It then either shows the
 * conjugator's Bulgarian Windows-1251 refusal, or remembers the verb and shows the heading, sheet
 * and example. Any later change of tense or option runs the conjugator again on that remembered
 * verb through OptionChanged, and TakeAwayRtf packs the last shown sheet with its heading and
 * example.
 */
#include "conjugator/ui/conjugation_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>
#include <memory>

#include "conjugator/conjugation_book.h"
#include "conjugator/ui/sheet_take_away.h"
#include "platform/codepage.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/rich_text_view.h"
#include "platform/qt/window_placement.h"

namespace tarvelo {
namespace {

// The background of the sheet panel; the sheet view copies that panel's palette, so it shows the
// same colour.
const QColor kCream(255, 251, 240);

// Sets the object name and geometry in one call and hands the widget back, so creating, placing
// and assigning a widget fit in one expression.
template <typename W>
W* Place(W* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(geometry);
  return widget;
}

QFrame* CreamPanel(QWidget* parent, const char* name, const QRect& geometry, bool border) {
  auto* panel = Place(new QFrame(parent), name, geometry);
  panel->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
  // Without auto-fill a plain QFrame does not paint its Window colour; Base is set as well for the
  // text view that is later given this palette.
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, kCream);
  p.setColor(QPalette::Base, kCream);
  panel->setPalette(p);
  return panel;
}

QToolButton* Button(const char* name, const QString& text, const QString& tip, bool checkable = false) {
  auto* b = new QToolButton;
  b->setObjectName(QLatin1String(name));
  b->setText(text);
  b->setToolTip(tip);
  b->setCheckable(checkable);
  // Clicking does not take focus, so the caret stays in the verb box while letters are added or
  // the verb is conjugated.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  b->setFixedSize(24, 22);
  return b;
}

QLabel* SuffixLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* l = Place(new QLabel(text, parent), name, geometry);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Disabled, so the suffix is drawn in the style's greyed text.
  l->setEnabled(false);
  return l;
}

}  // namespace

Tconug::Tconug(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      ui_(std::make_unique<Ui>()) {
  setObjectName(QStringLiteral("conug"));
  // The dialog deletes itself when closed, also through the Escape shortcut wired below, so any
  // pointer kept to it dangles after closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Fiiler"));
  setFixedSize(602, 353);
  QFont base = font();
  base.setPixelSize(11);
  setFont(base);
  CentreOnScreen(*this);

  ui_->GroupBox1 = Place(new QGroupBox(this), "GroupBox1", QRect(0, -3, 601, 355));

  // Tool bar 1: conjugate | affirmative negative | question | ö ü ı ğ ş ç |
  ui_->ToolBar1 = Place(new QToolBar(ui_->GroupBox1), "ToolBar1", QRect(2, 9, 597, 25));
  ui_->ToolBar1->setIconSize(QSize(16, 16));
  ui_->ToolButton1 = Button("ToolButton1", QStringLiteral("\u25B6"), QStringLiteral("Спрегни"));
  ui_->ToolButton4 = Button("ToolButton4", QStringLiteral("+"), QStringLiteral("Положително"), true);
  ui_->ToolButton5 = Button("ToolButton5", QStringLiteral("\u2212"), QStringLiteral("Отрицателно"), true);
  ui_->ToolButton11 = Button("ToolButton11", QStringLiteral("?"), QStringLiteral("Въпросително"), true);
  ui_->ToolButton18 = Button("ToolButton18", QStringLiteral("ö"), QStringLiteral("ö"));
  ui_->ToolButton19 = Button("ToolButton19", QStringLiteral("ü"), QStringLiteral("ü"));
  ui_->ToolButton20 = Button("ToolButton20", QStringLiteral("ı"), QStringLiteral("ı"));
  ui_->ToolButton21 = Button("ToolButton21", QStringLiteral("ğ"), QStringLiteral("ğ"));
  ui_->ToolButton22 = Button("ToolButton22", QStringLiteral("ş"), QStringLiteral("ş"));
  ui_->ToolButton23 = Button("ToolButton23", QStringLiteral("ç"), QStringLiteral("ç"));
  ui_->ToolBar1->addSeparator();
  ui_->ToolBar1->addWidget(ui_->ToolButton1);
  ui_->ToolBar1->addSeparator();
  ui_->ToolBar1->addWidget(ui_->ToolButton4);
  ui_->ToolBar1->addWidget(ui_->ToolButton5);
  ui_->ToolBar1->addSeparator();
  ui_->ToolBar1->addWidget(ui_->ToolButton11);
  ui_->ToolBar1->addSeparator();
  for (QToolButton* b : {ui_->ToolButton18, ui_->ToolButton19, ui_->ToolButton20, ui_->ToolButton21, ui_->ToolButton22,
                         ui_->ToolButton23}) {
    ui_->ToolBar1->addWidget(b);
  }
  ui_->ToolBar1->addSeparator();
  ui_->TakeAway = new SheetTakeAway(this, ui_->ToolBar1);
  // Starts affirmative: exactly one of ToolButton4 and ToolButton5 is checked, and their click
  // handlers keep it that way.
  ui_->ToolButton4->setChecked(true);

  // The input row.
  ui_->Label2 =
      Place(new QLabel(QStringLiteral("Въведете тук глагола&"), ui_->GroupBox1), "Label2", QRect(204, 39, 187, 13));
  ui_->ToolBar2 = Place(new QToolBar(ui_->GroupBox1), "ToolBar2", QRect(203, 54, 392, 28));
  ui_->Edit1 = new QLineEdit;
  ui_->Edit1->setObjectName(QStringLiteral("Edit1"));
  ui_->Edit1->setFixedSize(304, 24);
  ui_->Edit1->setFont(LabelFont(13));
  ui_->Label2->setBuddy(ui_->Edit1);
  ui_->ToolButton14 = Button("ToolButton14", QStringLiteral("\u25B6"), QStringLiteral("Спрегни"));
  ui_->ToolButton16 = Button("ToolButton16", QStringLiteral("\u21C4"), QStringLiteral("Потърси в речника"));
  for (QToolButton* b : {ui_->ToolButton14, ui_->ToolButton16}) b->setFixedSize(28, 24);
  ui_->ToolBar2->addWidget(ui_->Edit1);
  ui_->ToolBar2->addSeparator();
  ui_->ToolBar2->addWidget(ui_->ToolButton14);
  ui_->ToolBar2->addSeparator();
  ui_->ToolBar2->addWidget(ui_->ToolButton16);
  ui_->GroupBox2 = Place(new QGroupBox(ui_->GroupBox1), "GroupBox2", QRect(204, 79, 390, 7));

  // The sheet.
  ui_->Panel1 = CreamPanel(ui_->GroupBox1, "Panel1", QRect(204, 90, 391, 259), true);
  ui_->Label1 = Place(new QLabel(ui_->Panel1), "Label1", QRect(9, 9, 364, 19));
  ui_->Label1->setFont(LabelFont(15, true));
  ui_->re1 = Place(new RichTextView(ui_->Panel1), "re1", QRect(30, 27, 349, 148));
  ui_->re1->setReadOnly(true);
  ui_->re1->setFrameShape(QFrame::NoFrame);
  // Given the panel's palette so that the read-only view shows the cream background instead of the
  // style's base colour.
  ui_->re1->setPalette(ui_->Panel1->palette());
  ui_->re1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_->re1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ui_->Label6 = Place(new QLabel(QStringLiteral("Примерен превод на това време (с гл. \"уча\"):"), ui_->Panel1),
                      "Label6", QRect(12, 198, 370, 19));
  QFont f6 = LabelFont(11, true);
  f6.setUnderline(true);
  ui_->Label6->setFont(f6);
  ui_->Label7 = Place(new QLabel(ui_->Panel1), "Label7", QRect(21, 222, 358, 28));
  ui_->Label7->setFont(LabelFont(13));

  // The tenses.
  ui_->GroupBox4 = Place(new QGroupBox(QStringLiteral("Zaman"), ui_->GroupBox1), "GroupBox4", QRect(6, 36, 193, 313));
  QFont bold_caption = ui_->GroupBox4->font();
  bold_caption.setBold(true);
  ui_->GroupBox4->setFont(bold_caption);
  // One row per tense: its grey suffix label and its radio button, each with its own y position;
  // the new button's pointer is written into ui_ through the stored member address.
  const struct {
    const char* label_name;
    const char* suffix;
    int label_y;
    QRadioButton** button;
    const char* button_name;
    const char* caption;
    int button_y;
  } tenses[] = {
      {"Label8", "-iyor", 15, &ui_->RadioButton3, "RadioButton3", "Сегашно", 16},
      {"Label9", "-di", 33, &ui_->RadioButton4, "RadioButton4", "Минало свид.", 35},
      {"Label10", "-miş", 51, &ui_->RadioButton5, "RadioButton5", "Минало несвид.", 54},
      {"Label11", "-r", 71, &ui_->RadioButton6, "RadioButton6", "Широко", 72},
      {"Label12", "-ecek", 89, &ui_->RadioButton7, "RadioButton7", "Бъдеще", 91},
      {"Label13", "-se", 108, &ui_->RadioButton11, "RadioButton11", "Условно", 110},
      {"Label16", "-e", 129, &ui_->RadioButton1, "RadioButton1", "Желателно", 127},
      {"Label15", "-", 150, &ui_->RadioButton8, "RadioButton8", "Заповедно", 144},
      {"Label14", "-meli", 168, &ui_->RadioButton2, "RadioButton2", "\"Трябва\"", 165},
  };
  QFont plain = font();
  plain.setBold(false);
  for (const auto& t : tenses) {
    SuffixLabel(ui_->GroupBox4, t.label_name, QString::fromUtf8(t.suffix), QRect(6, t.label_y, 49, 16));
    *t.button = Place(new QRadioButton(QString::fromUtf8(t.caption), ui_->GroupBox4), t.button_name,
                      QRect(63, t.button_y, 125, 17));
    (*t.button)->setFont(plain);
  }
  // Present is checked from the start, which matches the fallback in CheckedTense.
  ui_->RadioButton3->setChecked(true);

  ui_->GroupBox3 =
      Place(new QGroupBox(QStringLiteral("Възможност"), ui_->GroupBox4), "GroupBox3", QRect(6, 189, 181, 40));
  ui_->GroupBox3->setFont(plain);
  SuffixLabel(ui_->GroupBox3, "Label17", QStringLiteral("-ebil"), QRect(4, 16, 49, 16));
  // RadioButton9 is a check box, so ability is switched on and off independently of the tense
  // buttons.
  ui_->RadioButton9 =
      Place(new QCheckBox(QStringLiteral("\"Мога\""), ui_->GroupBox3), "RadioButton9", QRect(58, 16, 110, 17));
  ui_->GroupBox5 = Place(new QGroupBox(ui_->GroupBox4), "GroupBox5", QRect(6, 228, 184, 7));
  ui_->CheckBox1 = Place(new QCheckBox(QStringLiteral("\"Сложни времена\"***"), ui_->GroupBox4), "CheckBox1",
                         QRect(8, 240, 172, 16));
  ui_->CheckBox1->setFont(plain);
  ui_->CheckBox1->setToolTip(QStringLiteral("Условно наречени така"));
  // The compound radio buttons sit in their own frame; Qt's auto-exclusivity works per parent, so
  // it keeps them apart from the tense buttons.
  ui_->Panel2 = Place(new QFrame(ui_->GroupBox4), "Panel2", QRect(3, 258, 184, 52));
  const struct {
    const char* label_name;
    const char* suffix;
    QRadioButton** button;
    const char* button_name;
    const char* caption;
    int y;
  } compounds[] = {
      {"Label3", "-dı (4)", &ui_->di4, "di4", "Несвършено", 0},
      {"Label4", "-miş (4)", &ui_->mis4, "mis4", "Съмнително :-)", 18},
      {"Label5", "-se (2)", &ui_->se2, "se2", "Условно", 36},
  };
  // Each compound button starts disabled; CheckBox1Click enables them.
  for (const auto& c : compounds) {
    SuffixLabel(ui_->Panel2, c.label_name, QString::fromUtf8(c.suffix), QRect(0, c.y, 54, 16));
    *c.button =
        Place(new QRadioButton(QString::fromUtf8(c.caption), ui_->Panel2), c.button_name, QRect(57, c.y, 125, 17));
    (*c.button)->setFont(plain);
    (*c.button)->setEnabled(false);
  }

  // Both arrow buttons and Enter in the verb box conjugate the typed text.
  connect(ui_->ToolButton1, &QToolButton::clicked, this, &Tconug::Conjugate);
  connect(ui_->ToolButton14, &QToolButton::clicked, this, &Tconug::Conjugate);
  connect(ui_->Edit1, &QLineEdit::returnPressed, this, &Tconug::Conjugate);
  connect(ui_->ToolButton4, &QToolButton::clicked, this, &Tconug::ToolButton4Click);
  connect(ui_->ToolButton5, &QToolButton::clicked, this, &Tconug::ToolButton5Click);
  connect(ui_->ToolButton11, &QToolButton::clicked, this, &Tconug::ToolButton11Click);
  connect(ui_->CheckBox1, &QCheckBox::clicked, this, &Tconug::CheckBox1Click);
  connect(ui_->ToolButton16, &QToolButton::clicked, this, &Tconug::ToolButton16Click);
  // Every control that changes the tense or an option, after its own handler above.
  for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
           ui_->ToolButton4, ui_->ToolButton5, ui_->ToolButton11, ui_->RadioButton3, ui_->RadioButton4,
           ui_->RadioButton5, ui_->RadioButton6, ui_->RadioButton7, ui_->RadioButton11, ui_->RadioButton1,
           ui_->RadioButton8, ui_->RadioButton2, ui_->RadioButton9, ui_->CheckBox1, ui_->di4, ui_->mis4, ui_->se2}) {
    // Qt calls a signal's slots in the order they were connected, so Options() in OptionChanged
    // sees the state the handlers above have just set.
    connect(option, &QAbstractButton::clicked, this, &Tconug::OptionChanged);
  }
  const std::pair<QToolButton*, const char*> letters[] = {{ui_->ToolButton18, "ö"}, {ui_->ToolButton19, "ü"},
                                                          {ui_->ToolButton20, "ı"}, {ui_->ToolButton21, "ğ"},
                                                          {ui_->ToolButton22, "ş"}, {ui_->ToolButton23, "ç"}};
  for (const auto& [button, letter] : letters) {
    // The letter pointer is copied into the lambda; it points to a string literal, which lives for
    // the whole program.
    connect(button, &QToolButton::clicked, this, [this, letter = letter] { AppendLetter(letter); });
  }

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  // Runs last, after Edit1 exists, because it gives the verb box focus and loads the template into
  // worker_.
  FormCreate();
}

Tconug::~Tconug() = default;

void Tconug::FormCreate() {
  worker_.LoadTemplate();
  worker_.SheetPending = false;
  ui_->Edit1->setFocus();
  question_ = false;
  question_toggle_ = true;
}

// Compound keeps its default when no compound button is checked, which is always the case while
// CheckBox1 is off, because CheckBox1Click unchecks all three.
conjugator::ConjugationOptions Tconug::Options() const {
  conjugator::ConjugationOptions o;
  o.Negative = ui_->ToolButton5->isChecked();
  o.Question = ui_->ToolButton11->isChecked();
  o.Ability = ui_->RadioButton9->isChecked();
  o.CompoundTenses = ui_->CheckBox1->isChecked();
  if (ui_->di4->isChecked())
    o.Compound = conjugator::CompoundDi;
  else if (ui_->mis4->isChecked())
    o.Compound = conjugator::CompoundMis;
  else if (ui_->se2->isChecked())
    o.Compound = conjugator::CompoundSe;
  return o;
}

// Returns the first checked tense button; the buttons are auto-exclusive, so at most one is
// checked, and Present is the fallback.
conjugator::Tense Tconug::CheckedTense() const {
  using conjugator::Tense;
  const std::pair<QRadioButton*, Tense> buttons[] = {
      {ui_->RadioButton1, Tense::Optative},     {ui_->RadioButton2, Tense::Necessitative},
      {ui_->RadioButton3, Tense::Present},      {ui_->RadioButton4, Tense::DefinitePast},
      {ui_->RadioButton5, Tense::ReportedPast}, {ui_->RadioButton6, Tense::Aorist},
      {ui_->RadioButton7, Tense::Future},       {ui_->RadioButton8, Tense::Imperative},
      {ui_->RadioButton11, Tense::Conditional},
  };
  for (const auto& [button, tense] : buttons) {
    if (button->isChecked()) return tense;
  }
  return Tense::Present;
}

void Tconug::Conjugate() {
  const conjugator::ConjugationOptions options = Options();
  question_ = options.Question;
  const conjugator::Conjugation c =
      conjugator::Conjugate(FromQString(ui_->Edit1->text(), CodePage::Windows1254), CheckedTense(), options, worker_);
  // The input is written back even when it is refused, so the box shows the verb as the conjugator
  // took it.
  ui_->Edit1->setText(ToQString(c.input, CodePage::Windows1254));
  if (c.InputRefused()) {
    // The refusal message is Bulgarian, hence Windows-1251 instead of the Turkish code page.
    ShowMessage(ToQString(c.message, CodePage::Windows1251));
    return;
  }
  // Read from the box after the write-back, so later option changes conjugate the accepted form
  // again; it is set only on success.
  conjugated_verb_ = ui_->Edit1->text();
  ShowConjugation(c);
}

// Replaces the typed text with the given verb, so the usual write-back and refusal handling apply.
void Tconug::ConjugateVerb(const QString& verb) {
  ui_->Edit1->setText(verb);
  Conjugate();
}

QString Tconug::TypedVerb() const { return ui_->Edit1->text(); }

// Empty until a sheet has been shown; the heading and the example are read back from the labels
// and converted to their own code pages before packing.
std::string Tconug::TakeAwayRtf() const {
  if (sheet_rtf_.empty()) return {};
  return conjugator::SheetToTakeAway(FromQString(ui_->Label1->text(), CodePage::Windows1254), sheet_rtf_,
                                     FromQString(ui_->Label7->text(), CodePage::Windows1251))
      .ToRtf();
}

// A tense or an option changed: the verb on show is conjugated again. The input box is
// left as the user has it; before the first conjugation nothing happens.
void Tconug::OptionChanged() {
  if (conjugated_verb_.isEmpty()) return;
  const conjugator::ConjugationOptions options = Options();
  question_ = options.Question;
  const conjugator::Conjugation c =
      conjugator::Conjugate(FromQString(conjugated_verb_, CodePage::Windows1254), CheckedTense(), options, worker_);
  if (c.InputRefused()) return;  // cannot happen: the verb was taken before
  ShowConjugation(c);
}

void Tconug::ShowConjugation(const conjugator::Conjugation& c) {
  ui_->Label1->setText(ToQString(c.heading, CodePage::Windows1254));
  // A conjugation without an example leaves the previous example line on show.
  if (c.example) ui_->Label7->setText(ToQString(*c.example, CodePage::Windows1251));
  ShowSheet(c.sheet_rtf);
}

// The sheet box is sized for the sheet's nine lines: it draws the text from its very
// edge, and the empty paragraph after the sheet's last paragraph mark makes no line.
void Tconug::ShowSheet(std::string rtf) {
  // The RTF is kept as received; the trailing paragraph is removed only from the displayed
  // document, so TakeAwayRtf packs the full text.
  sheet_rtf_ = std::move(rtf);
  ui_->re1->setRtf(sheet_rtf_);
  QTextDocument* shown = ui_->re1->document();
  shown->setDocumentMargin(0);
  // A block length of 1 is only the block separator, an empty paragraph; requiring more than one
  // block leaves a single-paragraph document untouched.
  if (shown->blockCount() > 1 && shown->lastBlock().length() <= 1) {
    QTextCursor end(shown);
    end.movePosition(QTextCursor::End);
    end.deletePreviousChar();  // the last paragraph mark
  }
}

void Tconug::ShowMessage(const QString& text) {
  // Modal: exec blocks until OK is pressed, and the box uses the dialog's title.
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

// The button has already toggled itself, but the pair is set from ToolButton5 instead, so each
// click swaps them: from affirmative (4 on, 5 off), a click on "+" gives 5 on and 4 off.
void Tconug::ToolButton4Click() {
  const bool negative = !ui_->ToolButton5->isChecked();
  ui_->ToolButton5->setChecked(negative);
  ui_->ToolButton4->setChecked(!negative);
}

// Reads ToolButton4, which this click leaves as it was, so each click swaps the pair: from 4 on it
// gives 5 on and 4 off, and from 4 off the reverse.
void Tconug::ToolButton5Click() {
  const bool negative = ui_->ToolButton4->isChecked();
  ui_->ToolButton5->setChecked(negative);
  ui_->ToolButton4->setChecked(!negative);
}

// The button toggles itself (it is checkable); the flag follows it.
void Tconug::ToolButton11Click() { question_toggle_ = !ui_->ToolButton11->isChecked(); }

// A checked auto-exclusive button cannot be unchecked through setChecked(false), so exclusivity is
// lifted around the uncheck; turning the box on then makes di4 the default choice, and turning it
// off leaves all three unchecked and disabled.
void Tconug::CheckBox1Click() {
  const bool on = ui_->CheckBox1->isChecked();
  for (QRadioButton* b : {ui_->di4, ui_->mis4, ui_->se2}) {
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
    b->setEnabled(on);
  }
  ui_->di4->setChecked(on);
}

// Appends at the end of the text whatever the caret position, then moves the caret to the end; the
// UTF-8 letter is converted into a QString here.
void Tconug::AppendLetter(std::string_view letter_utf8) {
  ui_->Edit1->setText(ui_->Edit1->text() +
                      QString::fromUtf8(letter_utf8.data(), static_cast<qsizetype>(letter_utf8.size())));
  ui_->Edit1->setCursorPosition(static_cast<int>(ui_->Edit1->text().size()));
}

// Passes the raw text of the verb box, not the last conjugated verb.
void Tconug::ToolButton16Click() { emit lookUpRequested(ui_->Edit1->text()); }

}  // namespace tarvelo

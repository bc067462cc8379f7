// The reading window over the shipped dictionary, offscreen, used as a person uses it: the
// window comes up by its shortcut, the text is pasted with Ctrl+V into the focused text,
// the pointer moves and clicks at the places where words stand. The word book lives in a
// temporary XDG_DATA_HOME.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

#include "app/learner_tools.h"
#include "clipboard/ui/clipboard_popup.h"
#include "app/main_window.h"
#include "app/reading_window.h"
#include "tests/support/focus_keys.h"

using namespace tarvelo;

namespace {

using testing::Press;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class ReadingWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir data_;
  std::unique_ptr<TKarpuz> w_;

  ReadingWindow& R() { return *w_->Reader(); }
  QString WordBook() { return ReadAll(data_.filePath("tarvelo/wordbook.tsv")); }

  // Where the n-th `word` of the text stands in the text's viewport (its middle).
  QPoint PlaceOf(const QString& word, int n = 0) {
    const QString text = R().Text->toPlainText();
    int at = -1;
    for (int i = 0; i <= n; ++i) at = text.indexOf(word, at + 1);
    if (at < 0) return {};
    QTextCursor c(R().Text->document());
    c.setPosition(at);
    const QRect first = R().Text->cursorRect(c);
    c.setPosition(at + static_cast<int>(word.size()));
    return QPoint((first.left() + R().Text->cursorRect(c).left()) / 2, first.center().y());
  }

  // Pastes `text` over what the window shows, as Ctrl+A, Ctrl+V in the focused text.
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(R().Text->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(R().Text));
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(R().Text->toPlainText(), text);  // there at once, before it is read
    QTRY_VERIFY_WITH_TIMEOUT(!R().Reading() && !R().Lines().empty(), 20000);
  }

  // The mark the text shows at position `at`.
  QTextCharFormat MarkAt(int at) {
    const QTextBlock block = R().Text->document()->findBlock(at);
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
      if (at - block.position() >= r.start && at - block.position() < r.start + r.length) return r.format;
    }
    return {};
  }

 private slots:
  void initTestCase() {
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    w_ = std::make_unique<TKarpuz>(EmbeddedResources(), data_.filePath("lock"));
    QVERIFY(!w_->Refused());
    w_->show();
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }
  void cleanupTestCase() { w_.reset(); }

  void opensFromTheToolsMenuAndItsShortcut() {
    QAction* item = w_->findChild<QAction*>("ReadText");
    QVERIFY(item);
    QVERIFY(w_->MenuItemAt({1})->menu()->actions().contains(item));
    QCOMPARE(item->text(), U("Metin oku..."));  // the start's menu language
    QCOMPARE(w_->Reader(), nullptr);
    Press(Qt::Key_R, Qt::ControlModifier);
    QVERIFY(w_->Reader());
    QVERIFY(QTest::qWaitForWindowExposed(&R()));
    R().resize(900, 600);
  }

  void marksTheWordsReadAndListsTheOthers() {
    Paste(U("Bugün İstanbul'da hava çok güzel. Kitabı okudum, qzxw dedim; qzxw mi?"));
    QCOMPARE(R().TextDirection(), Direction::TurkishToBulgarian);  // by its script
    const QString text = R().Text->toPlainText();
    const QTextCharFormat read = MarkAt(static_cast<int>(text.indexOf(U("Kitabı"))));
    const QTextCharFormat unread = MarkAt(static_cast<int>(text.indexOf(U("qzxw"))));
    QVERIFY(read.background().style() != Qt::NoBrush);
    QCOMPARE(read.underlineStyle(), QTextCharFormat::NoUnderline);
    QCOMPARE(unread.underlineStyle(), QTextCharFormat::WaveUnderline);
    QVERIFY(unread.background() != read.background());
    QVERIFY(MarkAt(static_cast<int>(text.indexOf(U(",")))).background().style() == Qt::NoBrush);  // not a word
    QCOMPARE(R().UnreadList->count(), 1);  // once, though it stands twice
    QCOMPARE(R().UnreadList->item(0)->text(), U("qzxw"));
  }

  void pointingAtAWordShowsItsEntry() {
    struct Case {
      const char* word;
      const char* headword;
      const char* how;  // a part of it
    };
    const Case cases[] = {
        {"Kitabı", "kitap", "Kitabı \u2192 kitap"},
        {"İstanbul'da", "İstanbul", "\u2192 İstanbul"},
        {"hava", "hava", ""},
        {"qzxw", "qzxw", ""},
    };
    for (const Case& c : cases) {
      QTest::mouseMove(R().Text->viewport(), PlaceOf(U(c.word)));
      QTRY_COMPARE(R().Headword->text(), U(c.headword));
      QVERIFY2(R().How->text().contains(U(c.how)), c.word);
    }
    QCOMPARE(R().AddWordButton->isEnabled(), false);  // nothing to keep for a word not read
    // Past the end of a line of text there is no word.
    QTest::mouseMove(R().Text->viewport(), QPoint(R().Text->viewport()->width() - 3, 3));
    QTest::qWait(50);
    QCOMPARE(R().Headword->text(), U("qzxw"));
    // A click shows a word's entry as well, and it stays while the pointer crosses others.
    QTest::mouseClick(R().Text->viewport(), Qt::LeftButton, Qt::NoModifier, PlaceOf(U("güzel")));
    QTRY_COMPARE(R().Headword->text(), U("güzel"));
    QVERIFY(!R().Translation->text().isEmpty());
    QTest::mouseMove(R().Text->viewport(), PlaceOf(U("hava")));
    QTest::qWait(50);
    QCOMPARE(R().Headword->text(), U("güzel"));
  }

  void addsTheWordShownAndTheUnknownWordsToTheWordBook() {
    QTest::mouseClick(R().Text->viewport(), Qt::LeftButton, Qt::NoModifier, PlaceOf(U("Kitabı")));
    QTRY_COMPARE(R().Headword->text(), U("kitap"));
    QVERIFY(R().AddWordButton->isEnabled());
    QTest::mouseClick(R().AddWordButton, Qt::LeftButton);
    QTRY_VERIFY(WordBook().contains(U("tr\tkitap\tкнига")));
    QVERIFY(!R().AddWordButton->isEnabled());  // in the book now
    QVERIFY(w_->Learner()->WordBook().Contains(Direction::TurkishToBulgarian, "kitap"));

    QTest::mouseClick(R().AddUnreadButton, Qt::LeftButton);
    QTRY_VERIFY(WordBook().contains(U("tr\tqzxw\t\n")));
    QVERIFY(R().Note->text().endsWith(U("1")));
    QTest::mouseClick(R().AddUnreadButton, Qt::LeftButton);  // again: nothing new
    QTRY_VERIFY(R().Note->text().endsWith(U("0")));
    QCOMPARE(WordBook().count(U("qzxw")), 1);
  }

  void aBulgarianTextIsReadInItsDirection() {
    Paste(U("Гражданите имат право да гласуват. Щъщъщ!"));
    QCOMPARE(R().TextDirection(), Direction::BulgarianToTurkish);
    QTest::mouseMove(R().Text->viewport(), PlaceOf(U("Гражданите")));
    QTRY_COMPARE(R().Headword->text(), U("гражданин"));
    QCOMPARE(R().UnreadList->count(), 1);
    QCOMPARE(R().UnreadList->item(0)->text(), U("щъщъщ"));
    // The box chooses the language over the script: read as Turkish, nothing is read.
    R().DirectionBox->setFocus();
    Press(Qt::Key_Down);  // Turkish text
    QTRY_VERIFY_WITH_TIMEOUT(!R().Reading() && R().TextDirection() == Direction::TurkishToBulgarian, 20000);
    QTRY_COMPARE(R().UnreadList->count(), 0);  // Cyrillic words have no Turkish headword: the book cannot keep them
    Press(Qt::Key_Up);
    QTRY_VERIFY_WITH_TIMEOUT(!R().Reading() && R().TextDirection() == Direction::BulgarianToTurkish, 20000);
  }

  // An edit reads the text again once the typing pauses; meanwhile the old marks are gone.
  void anEditReadsTheTextAgain() {
    Paste(U("kitap"));
    R().Text->setFocus();
    Press(Qt::Key_End, Qt::ControlModifier);
    testing::Type(U(" qzxw"));
    QVERIFY(R().Lines().empty() || R().Reading());
    QTRY_VERIFY_WITH_TIMEOUT(!R().Reading() && R().Lines().size() == 2, 20000);
    QCOMPARE(R().UnreadList->count(), 1);
  }

  // Fifty pages: the text shows at once and a progress bar runs while it is read.
  void aLongTextShowsAtOnceAndIsReadAside() {
    QString page;
    for (int i = 0; i < 40; ++i) page += U("Bugün hava çok güzel, çocuklar bahçede oynuyorlar. Annem kitap okuyor.\n");
    QString text;
    for (int i = 0; i < 50; ++i) text += page;
    QGuiApplication::clipboard()->setText(text);
    R().Text->setFocus();
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(R().Text->document()->blockCount(), 2001);
    QVERIFY(R().Reading());
    QVERIFY(R().Progress->isVisible());
    Press(Qt::Key_End, Qt::ControlModifier);  // the text is there to move in while it is read
    QCOMPARE(R().Text->textCursor().position(), static_cast<int>(text.size()));
    QTRY_VERIFY_WITH_TIMEOUT(!R().Reading(), 60000);
    QVERIFY(!R().Progress->isVisible());
    QCOMPARE(R().Lines().size(), std::size_t{2000 * 10});
  }

  // A copied text of several words while the window is hidden to the tray: the popup
  // answers for its first word, and a click on it reads the whole text.
  void aClickOnThePopupReadsTheWholeCopiedText() {
    R().close();
    w_->hide();
    const QString copied = U("Kitabı dün akşam okudum.");
    QGuiApplication::clipboard()->setText(copied);
    TForm1* popup = w_->Form1();
    QVERIFY(popup);
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 20000);
    QCOMPARE(popup->Label1->text(), U("kitap"));
    QCOMPARE(popup->CopiedForm->text(), U("Kitabı"));
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
    QTRY_VERIFY(R().isVisible());
    QVERIFY(!popup->isVisible());
    QCOMPARE(R().Text->toPlainText(), copied);
    QTRY_VERIFY_WITH_TIMEOUT(!R().Reading() && R().Lines().size() == 4, 20000);
  }
};

QTEST_MAIN(ReadingWindowTest)
#include "reading_window_test.moc"

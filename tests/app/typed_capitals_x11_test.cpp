// The main window over the program's own dictionary on a real X server: words copied by
// another program (xclip) and typed with xdotool as people write them, in capitals or
// without a circumflex, come up as their headwords; a found word typed without Turkish
// letters offers the headwords of its letters. Run by run-under-xvfb.sh; pictures of the
// screen go to $TARVELO_SHOTS when that names a folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/main_window.h"
#include "platform/qt/qt_text.h"
#include "tests/app/typed_words.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/x11_input.h"

namespace tarvelo {

class TypedCapitalsX11Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TKarpuz> w;

  QString BoxText() const { return testing::Ui(*w).ComboBox1->currentText(); }
  QString Headword() const { return ToQString(testing::Ui(*w).Label2->Bytes(), testing::Ui(*w).Label2->Page()); }
  bool Found() const { return w->SearchBoxColour() == kFoundColour; }

  void SaveScreen(const char* name) {
    const QString folder = qEnvironmentVariable("TARVELO_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QTest::qWait(300);  // the last changes painted
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
  }

  // The strip shows what it found for the box's text.
  bool WaitForStrip() {
    return QTest::qWaitFor(
        [&] {
          return testing::Suggestions(*w)->ShownText() == BoxText().toStdString() &&
                 !testing::Suggestions(*w)->Buttons().empty();
        },
        10000);
  }

  void ClickDirection(Direction d) {
    QToolButton* button =
        d == Direction::TurkishToBulgarian ? testing::Ui(*w).ToolButton7 : testing::Ui(*w).ToolButton8;
    if (w->direction() != d) testing::ClickAt(button, button->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(w->direction(), d, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(*w).ComboBox1), 5000);
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    w = std::make_unique<TKarpuz>(EmbeddedResources(), QDir::temp().filePath("tarvelo-x11-capitals.lock"));
    QVERIFY(!w->Refused());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(w->Form1() != nullptr);  // the clipboard is watched
  }
  void cleanupTestCase() { w.reset(); }

  void copiedWordsComeUpAsTheirHeadwords() {
    for (const testing::TypedWord& word : testing::WordsAsPeopleTypeThem(ShippedDictionary())) {
      const bool turkish = word.direction == Direction::TurkishToBulgarian;
      testing::CopyElsewhere(word.typed.toUtf8());
      // The box holds the copied word in small letters; no two rows in a row copy the same.
      QTRY_COMPARE_WITH_TIMEOUT(BoxText(), testing::SmallLetters(word.typed, turkish), 10000);
      QCOMPARE(w->direction(), word.direction);
      QVERIFY2(word.shown.contains(Headword()), qPrintable(word.what + ": " + Headword()));
      QVERIFY2(Found(), qPrintable(word.what));
    }
    // Bulgarian writes the pronoun ѝ, which the code page reads as и.
    testing::CopyElsewhere(QString::fromUtf8("ѝ").toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("и"), 10000);
    QCOMPARE(Headword(), QString::fromUtf8("и"));
    QVERIFY(Found());
  }

  void typedWordsComeUpAsTheirHeadwords() {
    ClickDirection(Direction::TurkishToBulgarian);
    testing::TypeKeys("ILIK");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString("ILIK"), 5000);
    QCOMPARE(Headword(), QString::fromUtf8("ılık"));
    QVERIFY(Found());
    SaveScreen("x11-typed-ILIK.png");
    testing::PressKeys("ctrl+a");
    testing::TypeKeys("kagit");  // a keyboard without Turkish letters: the strip reads it
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString("kagit"), 5000);
    QVERIFY(WaitForStrip());
    QCOMPARE(testing::Suggestions(*w)->Buttons().front()->text(), QString::fromUtf8("kâğıt"));
    // A sure reading: the entry under the line that says how the text was read.
    QTRY_VERIFY_WITH_TIMEOUT(testing::Ui(*w).ReadingLine->isVisible(), 5000);
    QCOMPARE(Headword(), QString::fromUtf8("kâğıt"));
    SaveScreen("x11-typed-kagit.png");
  }

  void aFoundWordOffersTheHeadwordsOfItsLetters() {
    ClickDirection(Direction::TurkishToBulgarian);
    testing::PressKeys("ctrl+a");
    testing::TypeKeys("sik");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString("sik"), 5000);
    QVERIFY(Found());
    QVERIFY(WaitForStrip());
    QStringList words;
    for (const QToolButton* b : testing::Suggestions(*w)->Buttons()) words << b->text();
    QVERIFY2(words.contains(QString::fromUtf8("sık")) && words.contains(QString::fromUtf8("şık")),
             qPrintable(words.join(' ')));
    SaveScreen("x11-sik-strip.png");
    QToolButton* sik =
        testing::Suggestions(*w)->Buttons()[static_cast<std::size_t>(words.indexOf(QString::fromUtf8("sık")))];
    testing::ClickAt(sik, sik->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString::fromUtf8("sık"), 5000);
    QVERIFY(Found());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::TypedCapitalsX11Test)
#include "typed_capitals_x11_test.moc"

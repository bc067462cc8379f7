// The main window over the program's own dictionary, typed into as people type: headwords
// all in capitals, with a capital first letter, without their circumflex. Each row is
// typed into the focused search box; the entry shown and the box's colour are checked.
// Found words whose letters are also other headwords offer those in the strip.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "app/main_window.h"
#include "platform/qt/qt_text.h"
#include "tests/app/typed_words.h"
#include "tests/support/focus_keys.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

class TypedCapitalsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TKarpuz> w_;

  TKarpuz& W() { return *w_; }
  QLineEdit* Box() { return testing::Ui(W()).ComboBox1->lineEdit(); }
  QString Headword() { return ToQString(testing::Ui(W()).Label2->Bytes(), testing::Ui(W()).Label2->Page()); }
  bool Found() { return W().SearchBoxColour() == kFoundColour; }
  const std::vector<QToolButton*>& Words() { return testing::Suggestions(W())->Buttons(); }

  // The direction by a click on its button, then the text typed over the box's text. The
  // search may scan on from the list's window instead of from its first headword (the
  // restart rule, which compares bytes: ö, ü, ğ and ı sort after z there, not in the
  // list), so each word is typed after a letter that brings the window back to the top.
  void TypeInDirection(Direction d, const QString& text) {
    QToolButton* button =
        d == Direction::TurkishToBulgarian ? testing::Ui(W()).ToolButton7 : testing::Ui(W()).ToolButton8;
    if (W().direction() != d) QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCOMPARE(W().direction(), d);
    testing::Ui(W()).ComboBox1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(W()).ComboBox1));
    testing::Press(Qt::Key_A, Qt::ControlModifier);
    testing::Type(d == Direction::TurkishToBulgarian ? QString("a") : QString::fromUtf8("а"));
    testing::Press(Qt::Key_A, Qt::ControlModifier);
    testing::Type(text);
    QCOMPARE(Box()->text(), text);
  }
  // The strip shows what it found for the box's text.
  bool WaitForStrip() {
    return QTest::qWaitFor(
        [&] { return testing::Suggestions(W())->ShownText() == Box()->text().toStdString() && !Words().empty(); },
        5000);
  }

 private slots:
  void initTestCase() {
    w_ = std::make_unique<TKarpuz>(EmbeddedResources(), dir_.filePath("lock"));
    QVERIFY(!w_->Refused());
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }
  void cleanupTestCase() { w_.reset(); }

  void typedAsPeopleTypeShowsTheHeadword_data() {
    QTest::addColumn<bool>("turkish");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");  // the headword, or any of its twins
    for (const testing::TypedWord& w : testing::WordsAsPeopleTypeThem(ShippedDictionary())) {
      QTest::addRow("%s", qPrintable(w.what)) << (w.direction == Direction::TurkishToBulgarian) << w.typed << w.shown;
    }
  }
  void typedAsPeopleTypeShowsTheHeadword() {
    QFETCH(bool, turkish);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    TypeInDirection(turkish ? Direction::TurkishToBulgarian : Direction::BulgarianToTurkish, typed);
    QVERIFY2(shown.contains(Headword()), qPrintable(Headword()));
    QVERIFY(Found());
  }

  // A word typed on a keyboard without Turkish letters is a headword, and so are the same
  // letters with the Turkish ones restored: the strip offers those beside the found word.
  void foundWordOffersTheHeadwordsOfItsLetters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("sik") << u("sik") << QStringList{u("sık"), u("şık")};
    QTest::newRow("ilik") << u("ilik") << QStringList{u("ılık")};
    QTest::newRow("sinir") << u("sinir") << QStringList{u("sınır")};
    QTest::newRow("kar") << u("kar") << QStringList{u("kâr")};
  }
  void foundWordOffersTheHeadwordsOfItsLetters() {
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    TypeInDirection(Direction::TurkishToBulgarian, typed);
    QVERIFY(Found());
    QCOMPARE(Headword(), typed);
    QVERIFY(WaitForStrip());
    QStringList words;
    for (const QToolButton* b : Words()) words << b->text();
    for (const QString& word : offered) QVERIFY2(words.contains(word), qPrintable(words.join(' ')));
    QVERIFY(!words.contains(typed));
    // Ctrl+Enter takes the first of them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Headword(), words.front());
    QVERIFY(Found());
  }

  // A word in other capitals is the same headword: nothing else to offer.
  void foundWordInCapitalsOffersNothing() {
    TypeInDirection(Direction::TurkishToBulgarian, QString::fromUtf8("KİTAP"));
    QVERIFY(Found());
    TypeInDirection(Direction::TurkishToBulgarian, QString::fromUtf8("KİTAB"));  // a request for the strip
    QVERIFY(WaitForStrip());
    TypeInDirection(Direction::TurkishToBulgarian, QString::fromUtf8("KİTAP"));
    QTRY_VERIFY(Words().empty());
  }
};

QTEST_MAIN(TypedCapitalsTest)
#include "typed_capitals_test.moc"

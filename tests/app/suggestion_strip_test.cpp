// The suggestion strip in the main window over the program's own dictionary: typed into the
// focused search box as a person types, chosen with a click at the word's position or with
// Ctrl+Enter.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "platform/qt/qt_text.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

namespace {

// Types text one character at a time as key presses to the widget with the keyboard focus.
void TypeIntoFocus(const QString& text) {
  for (const QChar ch : text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

}  // namespace

class SuggestionStripTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TKarpuz> w_;

  TKarpuz& W() { return *w_; }
  QLineEdit* Box() { return testing::Ui(W()).ComboBox1->lineEdit(); }
  const std::vector<QToolButton*>& Words() { return testing::Suggestions(W())->Buttons(); }
  QString Headword() { return ToQString(testing::Ui(W()).Label2->Bytes(), testing::Ui(W()).Label2->Page()); }
  bool Found() { return W().SearchBoxColour() == kFoundColour; }

  // Empties the box and gives it the keyboard focus, as a click into it would.
  void StartTyping() {
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, Box()->rect().center());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(W()).ComboBox1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  }
  bool WaitForWords() {
    return QTest::qWaitFor([&] { return !Words().empty(); }, 5000);
  }

 private slots:
  void init() {
    w_ = std::make_unique<TKarpuz>(EmbeddedResources(), dir_.filePath("lock"));
    QVERIFY(!w_->Refused());
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
  }
  void cleanup() { w_.reset(); }

  // What a learner types, and the headword the first word of the strip brings up. The
  // menu speaks Turkish at start-up, and so do the tooltips.
  void clickedSuggestionShowsItsHeadword_data() {
    QTest::addColumn<bool>("bulgarian");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("reason");
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("kitabı") << false << u("kitabı") << u("kitap") << u("çekimli biçim: belirtme hâli");
    QTest::newRow("gidiyorum") << false << u("gidiyorum") << u("gitmek") << u("çekimli biçim: şimdiki zaman, ben");
    QTest::newRow("gunes") << false << u("gunes") << u("güneş") << u("işaretsiz harfler");
    QTest::newRow("книга in the Turkish list") << false << u("книга") << u("kitap") << u("öbür dil");
    QTest::newRow("книгата") << true << u("книгата") << u("книга") << u("çekimli biçim: belirli");
  }
  void clickedSuggestionShowsItsHeadword() {
    QFETCH(bool, bulgarian);
    QFETCH(QString, typed);
    QFETCH(QString, headword);
    QFETCH(QString, reason);
    if (bulgarian)
      QTest::mouseClick(testing::Ui(W()).ToolButton8, Qt::LeftButton, Qt::NoModifier,
                        testing::Ui(W()).ToolButton8->rect().center());
    StartTyping();
    TypeIntoFocus(typed);
    // The keystrokes searched as always; the suggestions come afterwards, off the keystroke.
    QCOMPARE(Box()->text(), typed);
    QVERIFY(!Found());
    QVERIFY(Words().empty());
    QVERIFY(WaitForWords());
    QToolButton* first = Words().front();
    QCOMPARE(first->text(), headword);
    QCOMPARE(first->toolTip(), reason);
    QVERIFY(first->isVisible());
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
    QCOMPARE(Box()->text(), headword);
    QVERIFY(Found());
    QCOMPARE(Headword(), headword);
    QTRY_VERIFY(Words().empty());  // the text is a headword now
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(W()).ComboBox1));
  }

  void ctrlEnterTakesTheFirst() {
    StartTyping();
    TypeIntoFocus(QString::fromUtf8("gidiyorum"));
    QVERIFY(WaitForWords());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(Box()->text(), QString("gitmek"));
    QVERIFY(Found());
    QCOMPARE(Headword(), QString("gitmek"));
  }

  // Ctrl+Enter pressed before the strip caught up with the typing: the whole typed word
  // decides, not the part of it the strip last showed.
  void ctrlEnterRightAfterTypingTakesTheLatestText() {
    StartTyping();
    TypeIntoFocus("gune");
    QVERIFY(WaitForWords());
    QCOMPARE(Words().front()->text(), QString::fromUtf8("gün"));  // "gune" reads as gün + dative
    TypeIntoFocus("s");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::ControlModifier);
    QCOMPARE(Box()->text(), QString::fromUtf8("güneş"));
    QCOMPARE(Headword(), QString::fromUtf8("güneş"));
  }

  void tooltipsFollowTheMenuLanguage() {
    StartTyping();
    TypeIntoFocus(QString::fromUtf8("gidiyorum"));
    QVERIFY(WaitForWords());
    testing::Command(W(), "english")->trigger();
    QCOMPARE(Words().front()->toolTip(), QString("form: present, ben"));
    testing::Command(W(), "bulgarian")->trigger();
    QCOMPARE(Words().front()->toolTip(), QString::fromUtf8("форма: сегашно време, ben"));
    testing::Command(W(), "german")->trigger();
    QCOMPARE(Words().front()->toolTip(), QString("Wortform: Präsens, ben"));
  }

  void exactHeadwordHasNoStrip() {
    StartTyping();
    TypeIntoFocus(QString::fromUtf8("kiz"));
    QVERIFY(WaitForWords());
    QCOMPARE(Words().front()->text(), QString::fromUtf8("kız"));
    TypeIntoFocus(QString::fromUtf8("ı"));  // "kizı": still not a headword
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    TypeIntoFocus(QString::fromUtf8("ız"));
    QVERIFY(Found());
    QTRY_VERIFY(Words().empty());
  }

  // A sure reading (a form, letters without their marks, Bulgarian in Latin letters) shows
  // its entry at once under a line saying how the text was read; the list stays where the
  // search put it. A typo guess only waits in the strip.
  void aSureReadingShowsItsEntryUnderALine() {
    QLabel* line = W().findChild<QLabel*>("ReadingLine");
    QVERIFY(line);
    StartTyping();
    TypeIntoFocus(QString::fromUtf8("kitabı"));
    const QString first_item = testing::Ui(W()).ListView1->ItemText(0);
    QTRY_VERIFY(line->isVisible());
    QCOMPARE(line->text(), QString::fromUtf8("kitabı → kitap, belirtme hâli"));
    QCOMPARE(Headword(), QString("kitap"));
    QCOMPARE(Box()->text(), QString::fromUtf8("kitabı"));
    QVERIFY(!Found());
    QCOMPARE(testing::Ui(W()).ListView1->ItemText(0), first_item);
    QVERIFY(line->geometry().bottom() < testing::Ui(W()).Label2->geometry().top());
    testing::Command(W(), "english")->trigger();
    QCOMPARE(line->text(), QString::fromUtf8("kitabı → kitap, accusative"));
    testing::Command(W(), "turkce")->trigger();

    // The next keystroke gives the entry view back to the list.
    TypeIntoFocus("x");
    QVERIFY(!line->isVisible());
    QCOMPARE(Headword(), testing::Ui(W()).ListView1->ItemText(0));

    // A typo guess stays in the strip.
    StartTyping();
    TypeIntoFocus("ktap");
    QVERIFY(WaitForWords());
    QCOMPARE(Words().front()->text(), QString("kitap"));
    QTest::qWait(100);
    QVERIFY(!line->isVisible());
    QCOMPARE(Headword(), testing::Ui(W()).ListView1->ItemText(0));

    // Bulgarian in Latin letters in the Bulgarian direction.
    QTest::mouseClick(testing::Ui(W()).ToolButton8, Qt::LeftButton, Qt::NoModifier,
                      testing::Ui(W()).ToolButton8->rect().center());
    StartTyping();
    TypeIntoFocus("hlyab");
    QTRY_VERIFY(line->isVisible());
    QCOMPARE(Headword(), QString::fromUtf8("хляб"));
    QCOMPARE(line->text(), QString::fromUtf8("hlyab → хляб, Latin harfleriyle Bulgarca"));
  }

  // The strip shows the latest text's words and nothing else: fewer words after more leave
  // no word of the text before in sight, and a click takes the word under the pointer.
  void showsOnlyTheLatestTextsWords() {
    const auto in_sight = [&] {
      QList<QToolButton*> shown;
      for (QToolButton* b : testing::Suggestions(W())->findChildren<QToolButton*>())
        if (b->isVisible()) shown << b;
      std::sort(shown.begin(), shown.end(), [](const QToolButton* a, const QToolButton* b) { return a->x() < b->x(); });
      return shown;
    };
    const auto texts = [](const QList<QToolButton*>& buttons) {
      QStringList out;
      for (const QToolButton* b : buttons) out << b->text();
      return out;
    };
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    StartTyping();
    TypeIntoFocus("kal");
    QTRY_COMPARE(texts(in_sight()), (QStringList{"kalmak", "al", u("kaç"), "kan", "kral"}));
    TypeIntoFocus("b");
    QTRY_COMPARE(texts(in_sight()), (QStringList{"kalp", "kale"}));
    QCOMPARE(Words().size(), std::size_t{2});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    TypeIntoFocus("m");
    QTRY_COMPARE(texts(in_sight()), (QStringList{"kalp", "kalma", "kalem", "kale"}));
    QToolButton* second = in_sight()[1];
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, second->rect().center());
    QCOMPARE(Box()->text(), QString("kalma"));
    QVERIFY(Found());
    QCOMPARE(Headword(), QString("kalma"));
  }

  void directionSwitchEmptiesTheStrip() {
    StartTyping();
    TypeIntoFocus(QString::fromUtf8("evler"));
    QVERIFY(WaitForWords());
    QTest::mouseClick(testing::Ui(W()).ToolButton8, Qt::LeftButton, Qt::NoModifier,
                      testing::Ui(W()).ToolButton8->rect().center());
    QCOMPARE(W().direction(), Direction::BulgarianToTurkish);
    QTRY_VERIFY(Words().empty());
  }
};

QTEST_MAIN(SuggestionStripTest)
#include "suggestion_strip_test.moc"

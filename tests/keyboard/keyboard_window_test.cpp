// The search box's key maps, the keyboard menu, the layout switches and the
// transliteration button, offscreen, with a recorded keyboard in place of the session's.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "app/keyboard_switch.h"
#include "app/main_window.h"
#include "dictionary/transliteration.h"
#include "platform/qt/qt_text.h"
#include "tests/app/window_fixture.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

namespace {

class RecordedGroups : public KeyboardGroups {
 public:
  int current = 0;
  std::vector<int> locks;
  std::optional<int> CurrentGroup() override { return current; }
  std::string Layouts() override { return "us,tr,bg"; }
  void LockGroup(int group) override {
    locks.push_back(group);
    current = group;
  }
};

constexpr int kUs = 0, kTr = 1, kBg = 2;

}  // namespace

class KeyboardWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  RecordedGroups keyboard_;
  std::unique_ptr<TKarpuz> w_;

  TKarpuz& W() { return *w_; }
  QLineEdit* Box() { return testing::Ui(W()).ComboBox1->lineEdit(); }
  QAction* Item(const char* name) { return testing::Ui(W()).PopupMenu1->findChild<QAction*>(name); }
  // Key presses go where the window system sends them: to the widget with the focus.
  void Key(const QString& ch, Qt::Key key = Qt::Key_unknown) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::sendKeyEvent(QTest::Click, focus, key, ch, Qt::NoModifier);
  }
  void Keys(const QString& text) {
    for (const QChar ch : text) Key(QString(ch));
  }

 private slots:
  void init() {
    keyboard_ = RecordedGroups();
    UseKeyboardGroupsForTesting(&keyboard_);
    w_ = std::make_unique<TKarpuz>(testing::FullSizeResources(), dir_.filePath("lock"));
    QVERIFY(!w_->Refused());
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QCOMPARE(QApplication::focusWidget(), testing::Ui(W()).ComboBox1);
  }
  void cleanup() {
    w_.reset();
    UseKeyboardGroupsForTesting(nullptr);
  }

  void internalTurkishRewritesUsKeys() {
    Item("Internal1")->trigger();
    QVERIFY((W().ActiveKeyMap() == KeyMap::Turkish));
    QVERIFY((W().ActiveKeyMap() != KeyMap::BulgarianBds));
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton14), 15);
    Keys("[\"i'");
    QCOMPARE(Box()->text(), QString("ğİıi"));
    Key("\b", Qt::Key_Backspace);
    QCOMPARE(Box()->text(), QString("ğİı"));
    // The keys the map has no letter for type as usual: space, digits, the rest.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Keys("ho;.a kal");
    QCOMPARE(Box()->text(), QString("hoşça kal"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Keys("1!IqQ");
    QCOMPARE(Box()->text(), QString("1!IqQ"));
  }

  // A key map's letter of the other direction's alphabet takes the box over to that
  // direction instead of typing bytes of one code page shown in the other's; what was
  // typed before it in neither alphabet comes along. Letters of the system's own layout
  // stay where they are typed (the suggestions offer their translations).
  void aLetterOfTheOtherAlphabetSwitchesTheDirection_data() {
    QTest::addColumn<bool>("bulgarian_first");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("bulgarian_after");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("found");
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("BDS in the Turkish direction") << false << "InternalBulgarian1"
                                                  << "ud." << true << u("кал") << true;
    QTest::newRow("BDS: a digit before it comes along") << false << "InternalBulgarian1"
                                                        << "1udk" << true << u("1кан") << false;
    QTest::newRow("Internal Turkish in the Bulgarian direction") << true << "Internal1"
                                                                 << ";eh'r" << false << u("şehir") << true;
    QTest::newRow("Cyrillic layout in the Turkish direction")
        << false << "Windows1" << u("кал") << false << u("кал") << false;
    QTest::newRow("Latin letters stay in the Bulgarian direction") << true << "Windows1"
                                                                   << "kale" << true << u("kale") << false;
  }
  void aLetterOfTheOtherAlphabetSwitchesTheDirection() {
    QFETCH(bool, bulgarian_first);
    QFETCH(QString, map);
    QFETCH(QString, keys);
    QFETCH(bool, bulgarian_after);
    QFETCH(QString, box);
    QFETCH(bool, found);
    if (bulgarian_first) QTest::mouseClick(testing::Ui(W()).ToolButton8, Qt::LeftButton);
    Item(map.toLatin1().constData())->trigger();
    Keys(keys);
    QCOMPARE(W().direction(), bulgarian_after ? Direction::BulgarianToTurkish : Direction::TurkishToBulgarian);
    QCOMPARE(testing::Ui(W()).ToolButton8->isChecked(), bulgarian_after);
    QCOMPARE(Box()->text(), box);
    QCOMPARE(W().SearchBoxColour() == kFoundColour, found);
    if (found) QCOMPARE(testing::Ui(W()).Label2->text(), box);
  }

  void bdsRewritesUsKeysIntoCyrillic() {
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    Item("InternalBulgarian1")->trigger();
    QVERIFY((W().ActiveKeyMap() == KeyMap::BulgarianBds));
    QVERIFY((W().ActiveKeyMap() != KeyMap::Turkish));
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton14), 18);
    Keys("udkdq]}");  // "q" has no letter in BDS: it passes
    QCOMPARE(Box()->text(), QString::fromUtf8("канаq;;"));
  }

  void phoneticRewritesUsKeysIntoTheLettersThatSoundAlike() {
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    Item("Internal1")->trigger();
    Item("InternalBulgarianPhonetic1")->trigger();
    QVERIFY((W().ActiveKeyMap() == KeyMap::BulgarianPhonetic));
    QVERIFY((W().ActiveKeyMap() != KeyMap::Turkish) && (W().ActiveKeyMap() != KeyMap::BulgarianBds));
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton14), 20);
    QCOMPARE(keyboard_.current, kUs);
    Keys("kalendar");
    QCOMPARE(Box()->text(), QString::fromUtf8("календар"));
    QCOMPARE(W().SearchBoxColour(), kFoundColour);
    for (int i = 0; i < 8; ++i) Key("\b", Qt::Key_Backspace);
    QCOMPARE(Box()->text(), QString());
    Keys("1 w`[]\\yqx");  // digits and space pass as they are
    QCOMPARE(Box()->text(), QString::fromUtf8("1 вчшщюъяь"));
    // Another way of typing turns the phonetic map off.
    Item("InternalBulgarian1")->trigger();
    QVERIFY((W().ActiveKeyMap() != KeyMap::BulgarianPhonetic));
    QVERIFY((W().ActiveKeyMap() == KeyMap::BulgarianBds));
    Item("Windows1")->trigger();
    QVERIFY((W().ActiveKeyMap() != KeyMap::BulgarianPhonetic) && (W().ActiveKeyMap() != KeyMap::BulgarianBds));
  }

  void enterAddsAFoundHeadwordToTheDropDownList() {
    Keys("aba");
    QCOMPARE(W().SearchBoxColour(), kFoundColour);
    Key("\r", Qt::Key_Return);
    Key("\r", Qt::Key_Return);  // no check for duplicates
    QCOMPARE(testing::Ui(W()).ComboBox1->count(), 2);
    QCOMPARE(testing::Ui(W()).ComboBox1->itemText(1), QString("aba"));

    // With a map on, Enter adds too.
    Item("Internal1")->trigger();
    Key("\r", Qt::Key_Return);
    QCOMPARE(testing::Ui(W()).ComboBox1->count(), 3);

    // Not a found headword: nothing is added.
    Keys("b");
    Key("\r", Qt::Key_Return);
    QCOMPARE(testing::Ui(W()).ComboBox1->count(), 3);
    testing::Ui(W()).ListView1->clearSelection();
    Box()->setText("aba");
    Key("\r", Qt::Key_Return);
    QCOMPARE(testing::Ui(W()).ComboBox1->count(), 3);

    // In the Bulgarian direction a found Bulgarian word is added.
    Item("Windows1")->trigger();
    QTest::mouseClick(testing::Ui(W()).ToolButton8, Qt::LeftButton);
    Keys(QString::fromUtf8("кал"));
    QCOMPARE(W().SearchBoxColour(), kFoundColour);
    Key("\r", Qt::Key_Return);
    QCOMPARE(testing::Ui(W()).ComboBox1->count(), 4);
    QCOMPARE(testing::Ui(W()).ComboBox1->itemText(3), QString::fromUtf8("кал"));
  }

  void menuItemsAndFocusSwitchTheLayout() {
    Item("Windows1")->trigger();
    QCOMPARE(keyboard_.current, kTr);
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton14), 14);
    Item("Internal1")->trigger();
    QCOMPARE(keyboard_.current, kUs);
    // A direction change runs ComboBox1Enter: the Bulgarian layout, the map stays on.
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    QCOMPARE(keyboard_.current, kBg);
    QVERIFY((W().ActiveKeyMap() == KeyMap::Turkish));
    // The box taken into the focus again (from the word list) keeps the direction's layout.
    QTest::mouseClick(testing::Ui(W()).ListView2->viewport(), Qt::LeftButton, Qt::NoModifier,
                      testing::Ui(W()).ListView2->ItemRect(0).center());
    QTest::mouseClick(testing::Ui(W()).ComboBox1->lineEdit(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), testing::Ui(W()).ComboBox1);
    QCOMPARE(keyboard_.current, kBg);
    testing::ClickOn(testing::Ui(W()).ToolButton7);
    QCOMPARE(keyboard_.current, kTr);
    // The user's own group comes back at the end.
    w_.reset();
    QCOMPARE(keyboard_.current, kUs);
  }

  void transliterationRewritesTheShownTranslation() {
    QVERIFY(testing::Ui(W()).ToolButton19->isEnabled());
    const std::string cyrillic = testing::Ui(W()).Label3->Bytes();
    testing::ClickOn(testing::Ui(W()).ToolButton19);
    QCOMPARE(testing::Ui(W()).Label3->Page(), CodePage::Windows1254);
    QCOMPARE(testing::Ui(W()).Label3->Bytes(), TransliterateCyrillic(cyrillic));
    QVERIFY(!testing::Ui(W()).ToolButton19->isEnabled());
    // Selecting the entry on display does not enable it again; another entry does.
    QTest::mouseClick(testing::Ui(W()).ListView1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      testing::Ui(W()).ListView1->ItemRect(0).center());
    QVERIFY(!testing::Ui(W()).ToolButton19->isEnabled());
    QTest::mouseClick(testing::Ui(W()).ToolButton11, Qt::LeftButton);
    QVERIFY(testing::Ui(W()).ToolButton19->isEnabled());
    QCOMPARE(testing::Ui(W()).Label3->Page(), CodePage::Windows1251);
  }

  void transliterationInTheBulgarianDirectionOnlyDisablesTheButton() {
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    const std::string turkish = testing::Ui(W()).Label3->Bytes();
    QTest::mouseClick(testing::Ui(W()).ToolButton19, Qt::LeftButton);
    QCOMPARE(testing::Ui(W()).Label3->Bytes(), turkish);
    QVERIFY(!testing::Ui(W()).ToolButton19->isEnabled());
  }
};

QTEST_MAIN(KeyboardWindowTest)
#include "keyboard_window_test.moc"

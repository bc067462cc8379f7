// The main window offscreen: start-up state, the search box as it is typed into, the word
// lists at their edges, the direction switch, the additional-information area, bad input
// and the single-instance guard. The dictionary is the full-size test dictionary.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <tuple>
#include <utility>

#include "app/document_view.h"
#include "app/main_window.h"
#include "conjugator/ui/conjugation_dialog.h"
#include "numbers/ui/number_speller_dialog.h"
#include "platform/qt/qt_text.h"
#include "tests/app/window_fixture.h"
#include "tests/support/controls.h"
#include "tests/support/focus_keys.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

namespace {

// Turns a UTF-8 literal into its bytes in the Windows-1254 code page, the form in which the
// Turkish headwords are compared here through FirstItem and Label2's Bytes(), so a word such as
// kalabalık can be written readably in the test and still match the stored bytes.
std::string Tr(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
// The same for Bulgarian: a UTF-8 literal turned into Windows-1251 bytes, as FirstItem returns
// them for ListView2 in the Bulgarian direction.
std::string Bg(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1251); }

using testing::Press;
using testing::Type;

// Ctrl+A goes to whatever widget has the focus; in the search box it selects all of the text, so
// the next Type or Paste replaces the old word instead of adding to it.
void SelectAll() { Press(Qt::Key_A, Qt::ControlModifier); }
// Ctrl+V puts the whole clipboard into the box in one change, where Type would send it letter by
// letter and let each partial word move the list first.
void Paste() { Press(Qt::Key_V, Qt::ControlModifier); }

}  // namespace

// Each test slot runs on a fresh main window built by init and destroyed by cleanup, so no list
// position, direction or open dialog carries from one test to the next. The temporary folder,
// though, lives as long as the test object, so LockPath names the same file in every test, and the
// second copies that some tests build contend for the lock that the init window holds.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Made once for the whole test object and removed with it; the lock file, and the missing folder
  // that one test relies on, are paths inside it.
  QTemporaryDir dir_;
  // Replaced by init before every test and reset by cleanup after it; the tests that restart the
  // program reset it and build it again themselves.
  std::unique_ptr<TKarpuz> w_;

  TKarpuz& W() { return *w_; }
  // The line edit inside ComboBox1: typed and pasted text lands here, and its text() is what the
  // tests read back.
  QLineEdit* Box() { return testing::Ui(W()).ComboBox1->lineEdit(); }
  // One path for every window in these tests, so a second copy built with it meets the first
  // copy's lock.
  QString LockPath() { return dir_.filePath("tarvelo-single-instance"); }
  // The headword bytes at the top of the list of the current direction, ListView1 for Turkish to
  // Bulgarian and ListView2 otherwise; when the list is empty it returns an empty view, so a
  // comparison fails instead of reading a missing first item.
  std::string_view FirstItem() {
    const HeadwordListView* list =
        W().direction() == Direction::TurkishToBulgarian ? testing::Ui(W()).ListView1 : testing::Ui(W()).ListView2;
    return W().Items(list).empty() ? std::string_view() : W().Items(list).front();
  }
  // A linear scan of the store's headwords for one direction, returning the index of the first
  // equal one, or the largest size_t when the word is not there.
  std::size_t IndexOf(Direction d, const std::string& word) {
    const auto& list = W().Store().Headwords(d);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == word) return i;
    }
    return static_cast<std::size_t>(-1);
  }
  // Found means the box is painted in kFoundColour; an empty box at start is in kWindowColour
  // instead.
  bool Found() { return W().SearchBoxColour() == kFoundColour; }
  // A verb sent by the conjugator's dictionary button, typed into the conjugator's box
  // (the conjugator opened by its tool button when it is not open).
  void LookUpFromConjugator(const QString& verb) {
    // Opens the conjugator with its tool button only when none is open, so repeated calls reuse
    // the same dialog and keep its state.
    if (W().Conjugator() == nullptr) testing::ClickOn(testing::Ui(W()).ToolButton6);
    // Polls until the main window reports the dialog, so the dialog is known to exist before it is
    // used.
    QTRY_VERIFY(W().Conjugator() != nullptr);
    Tconug& dialog = *W().Conjugator();
    // The dialog must be the active window before the click and the keys, because SelectAll and
    // Type go to the widget with the focus.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(testing::Control<QLineEdit>(dialog, "Edit1"), Qt::LeftButton);
    // Selects the verb left from an earlier call, so the new verb replaces it.
    SelectAll();
    Type(verb);
    // The dictionary button sends the verb to the main window; the wait that follows checks that
    // the main window became active again, so the caller's next keys reach its search box and not
    // the dialog.
    testing::ClickOn(testing::Control<QToolButton>(dialog, "ToolButton16"));
    QVERIFY(QTest::qWaitForWindowActive(&W()));
  }
  // Replaces whatever the box holds with text, as a person selecting all and typing would.
  void Search(const QString& text) {
    SelectAll();
    Type(text);
  }

 private slots:
  // Each test starts on a window that took the lock at LockPath, was not refused and is the active
  // window, so keys sent with Press and Type reach it.
  void init() {
    w_ = std::make_unique<TKarpuz>(testing::FullSizeResources(), LockPath());
    QVERIFY(!w_->Refused());
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    // The search box has the focus from the start.
    QCOMPARE(QApplication::focusWidget(), testing::Ui(W()).ComboBox1);
  }
  // Destroying the window before the next init gives up the lock, so the next window can take it
  // again.
  void cleanup() { w_.reset(); }

  // Fixed facts of a fresh start with the full-size test dictionary: Turkish to Bulgarian, both
  // lists filled from headword 0 though only ListView1 is visible, the first Turkish headword aba
  // shown with its two numbered senses, and the information area closed.
  void startUpState() {
    QCOMPARE(W().windowTitle(), QString("Tarvelo"));
    // The window opens at a fixed size of 589 by 364; the layout arithmetic below is checked at
    // that size.
    QCOMPARE(W().size(), QSize(589, 364));
    QVERIFY(W().isVisible());
    QCOMPARE(W().direction(), Direction::TurkishToBulgarian);
    QVERIFY(testing::Ui(W()).ListView1->isVisible());
    QVERIFY(!testing::Ui(W()).ListView2->isVisible());
    QCOMPARE(testing::Ui(W()).ListView1->count(), 101);
    QCOMPARE(testing::Ui(W()).ListView2->count(), 101);
    QCOMPARE(testing::Ui(W()).ListView1->ItemText(0), QString("aba"));
    QCOMPARE(testing::Ui(W()).ListView2->ItemText(0), QString::fromUtf8("а"));
    QCOMPARE(TKarpuz::SelectedItem(testing::Ui(W()).ListView1), std::optional<std::size_t>(0));
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("aba"));
    QCOMPARE(testing::Ui(W()).Label3->text(), QString::fromUtf8("1. аба, груб вълнен плат\r\n2. абаджийска дреха"));
    QVERIFY(testing::Ui(W()).ToolButton7->isChecked());
    QVERIFY(!testing::Ui(W()).ToolButton8->isChecked());
    QVERIFY(testing::Ui(W()).ToolButton19->isEnabled());
    QCOMPARE(W().CurrentInfoState(), InfoState::Closed);
    // Image 4 of ToolButton1 goes with the Closed state; the other tests show 3 with Open and 2
    // with None.
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton1), 4);
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), std::size_t{0});
    QCOMPARE(W().ListWindowStart(Direction::BulgarianToTurkish), std::size_t{0});
    // Nothing was typed, so the search text is empty and the box is in the window colour, not the
    // found colour.
    QVERIFY(W().SearchText().empty());
    QCOMPARE(W().SearchBoxColour(), kWindowColour);
    // The area is collapsed: the strip is 29 pixels high right under the entry panel.
    QCOMPARE(testing::Ui(W()).Panel2->height(), 29);
    // The layout rule of the collapsed area: Panel3 takes Panel1's height less 48, Panel2 starts 2
    // pixels below Panel3, and ListView1 is 19 pixels shorter than Panel1; with a Panel1 of 300,
    // Panel3 is 252 high and Panel2 starts at y 254.
    QCOMPARE(testing::Ui(W()).Panel3->height(), testing::Ui(W()).Panel1->height() - 48);
    QCOMPARE(testing::Ui(W()).Panel2->y(), testing::Ui(W()).Panel3->height() + 2);
    QCOMPARE(testing::Ui(W()).ListView1->height(), testing::Ui(W()).Panel1->height() - 19);
    QVERIFY(!W().InHelpMode());
    QVERIFY(!W().Conjugator());
    // Neither the Turkish nor the BDS Bulgarian key map is active at start.
    QVERIFY((W().ActiveKeyMap() != KeyMap::Turkish) && (W().ActiveKeyMap() != KeyMap::BulgarianBds));
    // The controls carry their names.
    for (const char* name :
         {"ab1",         "VLToolBar",    "ComboBox1",   "ToolButton7", "ToolButton8",  "ToolButton12", "ToolButton11",
          "ToolButton1", "ToolButton19", "ToolButton4", "ToolButton6", "ToolButton17", "ToolButton14", "ToolButton16",
          "Panel1",      "ListView1",    "ListView2",   "Panel3",      "Label2",       "Label3",       "Panel2",
          "Panel4",      "Panel5",       "Image1",      "RichEdit1",   "StatusBar1",   "PopupMenu1",   "PopupMenu2"}) {
      // The name is the failure message, so a control that cannot be found is named in the output.
      QVERIFY2(W().findChild<QObject*>(name) != nullptr, name);
    }
    // The menu bar's items by position.
    QCOMPARE(W().MenuItemAt({0, 0, 2})->objectName(), QString("german"));
    // A path gives positions from the bar down: {1, 2} is item 2 of the bar's second menu, and {0,
    // 0, 2} is item 2 of the submenu at item 0 of the first menu.
    QCOMPARE(W().MenuItemAt({1, 2})->objectName(), QString("tverbs"));
    QCOMPARE(W().MenuItemAt({2, 4})->objectName(), QString("about"));
    // Separators take up positions in these paths too, so {1, 1} is the separator between the
    // items at {1, 0} and {1, 2}.
    QVERIFY(W().MenuItemAt({1, 1})->isSeparator());
    QVERIFY(testing::Ui(W()).StatusBar1->currentMessage().isEmpty());
  }

  // Each row gives the text typed into the empty box, the headword expected at the top of
  // ListView1 and in Label2, and whether the box takes the found colour: a prefix such as "a"
  // moves the list to aba without being found, while the whole word in any case is found.
  void foundColour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("found");
    QTest::newRow("a") << "a"
                       << "aba" << false;
    QTest::newRow("aba") << "aba"
                         << "aba" << true;
    QTest::newRow("ABA") << "ABA"
                         << "aba" << true;
    // The list moves to acaba, not to aç: ç is not treated as c, so "ac" does not land on aç.
    QTest::newRow("ac finds acaba, not aç") << "ac"
                                            << "acaba" << false;
    QTest::newRow("İstanbul") << QString::fromUtf8("İstanbul") << QString::fromUtf8("İstanbul") << true;
    // Lowercase i finds a headword written with dotted capital İ, so the box pairs i with İ.
    QTest::newRow("istanbul: İ is the capital of i")
        << QString::fromUtf8("istanbul") << QString::fromUtf8("İstanbul") << true;
  }
  // Typed into the empty box left by init, so every row starts from the first window of the
  // Turkish list.
  void foundColour() {
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(bool, found);
    Type(text);
    QCOMPARE(testing::Ui(W()).ListView1->ItemText(0), first);
    QCOMPARE(testing::Ui(W()).Label2->text(), first);
    QCOMPARE(Found(), found);
  }

  // Types kalem one letter per step; typed[i] is the top headword after i+1 letters: k and ka both
  // land on kaba, kal on kalabalık, kale and kalem on themselves.
  void typingAndDeletingLetterByLetter() {
    const std::vector<std::string> typed = {"kaba", "kaba", Tr("kalabalık"), "kale", "kalem"};
    for (std::size_t i = 0; i < typed.size(); ++i) {
      // mid(i, 1) takes the i-th letter, so the box grows k, ka, kal, kale, kalem.
      Type(QString("kalem").mid(static_cast<int>(i), 1));
      QCOMPARE(FirstItem(), std::string_view(typed[i]));
      QCOMPARE(testing::Ui(W()).Label2->Bytes(), typed[i]);
    }
    QVERIFY(Found());
    // Backspace walks back the same way: kale, then kal on kalabalık, then ka on kaba.
    const std::vector<std::string> deleted = {"kale", Tr("kalabalık"), "kaba"};
    for (const std::string& first : deleted) {
      Press(Qt::Key_Backspace);
      QCOMPARE(FirstItem(), std::string_view(first));
    }
    QCOMPARE(Box()->text(), QString("ka"));
    // Deleting the last letter leaves the list as it is, in the plain colour.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    QCOMPARE(FirstItem(), std::string_view("kaba"));
    QVERIFY(!Found());
  }

  // In the Bulgarian list, deleting letters does not move the window back: after календар, cutting
  // the box down to к still leaves календар at the top.
  void bulgarianTypingKeepsTheWindowWhenDeleting() {
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    const QString word = QString::fromUtf8("календар");
    Type(word);
    QCOMPARE(FirstItem(), std::string_view(Bg("календар")));
    QVERIFY(Found());
    // One press fewer than the word's length leaves just its first letter.
    for (int i = 0; i < word.size() - 1; ++i) Press(Qt::Key_Backspace);
    QCOMPARE(Box()->text(), QString::fromUtf8("к"));
    QCOMPARE(FirstItem(), std::string_view(Bg("календар")));
  }

  // An unmatched word leaves the window where it stood and only sends the selection back to item 0
  // with its entry, even though row 3 had been chosen in between.
  void unknownWordKeepsTheWindow() {
    Type("kalem");
    const std::size_t start = W().ListWindowStart(Direction::TurkishToBulgarian);
    testing::Ui(W()).ListView1->setCurrentRow(3);
    SelectAll();
    Type("xq");
    // The start taken after kalem must be unchanged by xq, so no part of the unmatched text moved
    // the window.
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), start);
    QCOMPARE(FirstItem(), std::string_view("kalem"));
    QCOMPARE(TKarpuz::SelectedItem(testing::Ui(W()).ListView1), std::optional<std::size_t>(0));
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("kalem"));
    QVERIFY(!Found());
  }

  // The dictionary holds müşteri twice, at rows 0 and 1; choosing the second one still shows the
  // translation of the first.
  void secondEqualHeadwordKeepsTheFirstTranslation() {
    Type(QString::fromUtf8("müşteri"));
    QVERIFY(Found());
    QCOMPARE(testing::Ui(W()).Label3->text(), QString::fromUtf8("клиент"));
    QCOMPARE(testing::Ui(W()).ListView1->ItemText(1), QString::fromUtf8("müşteri"));
    testing::Ui(W()).ListView1->setCurrentRow(1);
    QCOMPARE(testing::Ui(W()).Label3->text(), QString::fromUtf8("клиент"));
    // The entry after them is shown as usual.
    testing::Ui(W()).ListView1->setCurrentRow(2);
    QCOMPARE(testing::Ui(W()).Label2->text(), testing::Ui(W()).ListView1->ItemText(2));
  }

  // Near the end of the Turkish list a window holds fewer than 101 items: from yürürlük, whose
  // index comes from the fixture, it runs to zürriyet at item 99.
  void windowsAtTheEndOfEachList() {
    Type(QString::fromUtf8("yürürlük"));
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), testing::kYururlukIndex);
    QCOMPARE(testing::Ui(W()).ListView1->count(), 100);
    QCOMPARE(testing::Ui(W()).ListView1->ItemText(99), QString::fromUtf8("zürriyet"));
    // "Next" on the last item: the window starts at that headword.
    testing::Ui(W()).ListView1->setCurrentRow(99);
    testing::ClickOn(testing::Ui(W()).ToolButton11);
    // The window now starts at zürriyet, index 6999, and holds only it, since nothing follows it
    // in the list.
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), std::size_t{6999});
    QCOMPARE(testing::Ui(W()).ListView1->count(), 1);
    QCOMPARE(testing::Ui(W()).Label2->text(), QString::fromUtf8("zürriyet"));
    QVERIFY(Found());

    // The same in the Bulgarian direction from шеф, whose window ends on яхта; Label3 checks that
    // the entry's translation is shown.
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    Type(QString::fromUtf8("шеф"));
    QCOMPARE(W().ListWindowStart(Direction::BulgarianToTurkish), testing::kShefIndex);
    QCOMPARE(testing::Ui(W()).ListView2->count(), 100);
    QCOMPARE(testing::Ui(W()).ListView2->ItemText(99), QString::fromUtf8("яхта"));
    QCOMPARE(testing::Ui(W()).Label3->text(), QString::fromUtf8("şef"));
  }

  // ToolButton11 moves to the next item and ToolButton12 to the previous one inside the first
  // window; abajur has no document, so the state becomes None, and aba has one, so it becomes
  // Closed.
  void nextAndPreviousInsideTheWindow() {
    testing::ClickOn(testing::Ui(W()).ToolButton11);
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("abajur"));
    QCOMPARE(W().CurrentInfoState(), InfoState::None);
    testing::ClickOn(testing::Ui(W()).ToolButton12);
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("aba"));
    QCOMPARE(W().CurrentInfoState(), InfoState::Closed);
    // "Next" on item 100 of a full window moves the window to headword 100.
    testing::Ui(W()).ListView1->setCurrentRow(100);
    testing::ClickOn(testing::Ui(W()).ToolButton11);
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), std::size_t{100});
    QCOMPARE(TKarpuz::SelectedItem(testing::Ui(W()).ListView1), std::optional<std::size_t>(0));
  }

  // Previous on item 0 moves the window back by 100 headwords and stops at 0: from 250 it goes to
  // 150, and from 60 to 0.
  void previousFromItemZero_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("250") << 250 << 150;
    QTest::newRow("60") << 60 << 0;
  }
  void previousFromItemZero() {
    QFETCH(int, start);
    QFETCH(int, expected);
    const auto d = Direction::TurkishToBulgarian;
    // Typing the headword at index start puts the window's start there, as the next check
    // confirms.
    Type(ToQString(W().Store().Headword(d, static_cast<std::size_t>(start)), CodePage::Windows1254));
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), static_cast<std::size_t>(start));
    testing::ClickOn(testing::Ui(W()).ToolButton12);
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), static_cast<std::size_t>(expected));
    // After the move, Label2 shows the headword at the new start, which is selected as item 0.
    QCOMPARE(testing::Ui(W()).Label2->Bytes(),
             std::string(W().Store().Headword(d, static_cast<std::size_t>(expected))));
    QCOMPARE(TKarpuz::SelectedItem(testing::Ui(W()).ListView1), std::optional<std::size_t>(0));
  }

  // The double-clicked word is searched for and shown; the list, refilled from it, does
  // not take the double click as a click on the row that is now under the pointer.
  void doubleClickSearchesTheWordUnderThePointer_data() {
    // The direction, the text typed first (empty for the first window), and the row to
    // double-click.
    QTest::addColumn<bool>("bulgarian");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("Turkish, row 14 of the first window") << false << QString() << 14;
    QTest::newRow("Turkish, row 10 after typing") << false << QString("ka") << 10;
    QTest::newRow("Bulgarian, row 9") << true << QString::fromUtf8("к") << 9;
  }
  void doubleClickSearchesTheWordUnderThePointer() {
    QFETCH(bool, bulgarian);
    QFETCH(QString, typed);
    QFETCH(int, row);
    // The plain mouse click switches to the Bulgarian list before anything is typed.
    if (bulgarian) QTest::mouseClick(testing::Ui(W()).ToolButton8, Qt::LeftButton);
    Type(typed);
    HeadwordListView* list = bulgarian ? testing::Ui(W()).ListView2 : testing::Ui(W()).ListView1;
    const std::size_t start = bulgarian ? W().ListWindowStart(Direction::BulgarianToTurkish)
                                        : W().ListWindowStart(Direction::TurkishToBulgarian);
    const QString caption = list->ItemText(row);
    QVERIFY(!caption.isEmpty());
    // The double click goes to the viewport at the centre of the row, in the viewport's own
    // coordinates.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->ItemRect(row).center());
    QCOMPARE(Box()->text(), caption);
    // The window now starts at the clicked headword: row 14 of a window starting at 0 gives a
    // start of 14, and the new item 0 is selected, not whatever row now lies under the pointer.
    QCOMPARE(bulgarian ? W().ListWindowStart(Direction::BulgarianToTurkish)
                       : W().ListWindowStart(Direction::TurkishToBulgarian),
             start + static_cast<std::size_t>(row));
    QCOMPARE(TKarpuz::SelectedItem(list), std::optional<std::size_t>(0));
    QCOMPARE(testing::Ui(W()).Label2->text(), caption);
    QVERIFY(Found());
  }

  // A new word owes nothing to the one before it: once the box was emptied, the search
  // starts from the first headword, wherever the list stood.
  void anEmptiedBoxStartsTheNextSearchAfresh_data() {
    // The word typed first and the word typed after the box was emptied; the second word is
    // checked at row 0, wherever the first one had put the list.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("kaba, then İstanbul") << "kaba" << QString::fromUtf8("İstanbul");
    QTest::newRow("kalem, then ılık") << "kalem" << QString::fromUtf8("ılık");
    QTest::newRow("yürürlük, then İstanbul") << QString::fromUtf8("yürürlük") << QString::fromUtf8("İstanbul");
  }
  // After the box is emptied, the next word lands on its own headword at the top of ListView1,
  // shown in Label2 and found.
  void anEmptiedBoxStartsTheNextSearchAfresh() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    Type(before);
    QVERIFY(Found());
    SelectAll();
    Press(Qt::Key_Backspace);
    QVERIFY(Box()->text().isEmpty());
    Type(after);
    QCOMPARE(testing::Ui(W()).Label2->text(), after);
    QCOMPARE(testing::Ui(W()).ListView1->ItemText(0), after);
    QVERIFY(Found());
  }

  // A direction switch empties the box; an empty box is never in the found colour.
  void aDirectionSwitchLeavesTheEmptyBoxPlain() {
    // The box's base colour before anything is typed serves as the plain colour.
    const QColor plain = Box()->palette().color(QPalette::Base);
    // Each pass types a word of the current direction, aba and then кал, and clicks the other
    // direction's button; a found word in the box must not leave the found colour behind.
    for (QToolButton* button : {testing::Ui(W()).ToolButton8, testing::Ui(W()).ToolButton7}) {
      Type(button == testing::Ui(W()).ToolButton8 ? QString("aba") : QString::fromUtf8("кал"));
      QVERIFY(Found());
      QVERIFY(Box()->palette().color(QPalette::Base) != plain);
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY(Box()->text().isEmpty());
      QVERIFY(!Found());
      QCOMPARE(Box()->palette().color(QPalette::Base), plain);
    }
  }

  // The direction buttons act as one switch: clicking the one that is already down flips the
  // direction as well.
  void directionButtonsSwitchEvenWhenDown() {
    Type("kal");
    testing::ClickOn(testing::Ui(W()).ToolButton1);  // "kalabalık" has no document: nothing opens
    QCOMPARE(W().CurrentInfoState(), InfoState::None);
    testing::Ui(W()).ListView1->setCurrentRow(2);  // "kalem", with a document
    QCOMPARE(W().CurrentInfoState(), InfoState::Closed);
    // The Turkish window is saved here so it can be compared after the round trip through the
    // other direction.
    const std::size_t turkish_start = W().ListWindowStart(Direction::TurkishToBulgarian);

    testing::ClickOn(testing::Ui(W()).ToolButton7);  // the button that is down
    QCOMPARE(W().direction(), Direction::BulgarianToTurkish);
    QVERIFY(testing::Ui(W()).ToolButton8->isChecked());
    QVERIFY(!testing::Ui(W()).ToolButton7->isChecked());
    QVERIFY(testing::Ui(W()).ListView2->isVisible());
    QVERIFY(!testing::Ui(W()).ListView1->isVisible());
    QVERIFY(Box()->text().isEmpty());
    QCOMPARE(testing::Ui(W()).Label2->text(), QString::fromUtf8("а"));
    QCOMPARE(testing::Ui(W()).Label3->text(), QString::fromUtf8("ya, ve"));
    // The first Bulgarian entry has no document, so the state is None and the indicator image is
    // 2.
    QCOMPARE(W().CurrentInfoState(), InfoState::None);
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton1), 2);
    // The search box now works in the Bulgarian code page, and in the Turkish one again after
    // switching back.
    QCOMPARE(W().SearchCodePage(), CodePage::Windows1251);

    testing::ClickOn(testing::Ui(W()).ToolButton8);  // down again: back to Turkish
    QCOMPARE(W().direction(), Direction::TurkishToBulgarian);
    QVERIFY(testing::Ui(W()).ToolButton7->isChecked());
    QVERIFY(testing::Ui(W()).ListView1->isVisible());
    // Each direction keeps its own window start across a switch.
    QCOMPARE(W().ListWindowStart(Direction::TurkishToBulgarian), turkish_start);  // the window it had
    // The selection comes back on the window's first item, kalabalık, not on kalem, which had been
    // chosen at row 2.
    QCOMPARE(testing::Ui(W()).Label2->text(), QString::fromUtf8("kalabalık"));
    QCOMPARE(testing::Ui(W()).Label3->text(), QString::fromUtf8("тълпа"));
    QCOMPARE(W().SearchCodePage(), CodePage::Windows1254);
  }

  // Arrow and page keys pressed in the box move the selection of the visible list, each step
  // showing its entry, while the box keeps the focus and its text.
  void listKeysInTheSearchBoxWalkTheVisibleList() {
    Type("kal");
    const QString typed = Box()->text();
    // value_or(999) makes a missing selection fail the comparisons rather than read an empty
    // optional.
    auto selected = [this] { return TKarpuz::SelectedItem(testing::Ui(W()).ListView1).value_or(999); };
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    QCOMPARE(selected(), std::size_t{2});
    QCOMPARE(testing::Ui(W()).Label2->text(), testing::Ui(W()).ListView1->ItemText(2));  // its entry is shown
    Press(Qt::Key_Up);
    QCOMPARE(selected(), std::size_t{1});
    Press(Qt::Key_PageDown);
    // How far PageDown goes depends on how many rows fit in the viewport, so only that it passes
    // row 2 and stays in sight is checked.
    const std::size_t page_end = selected();
    QVERIFY(page_end > 2);
    QCOMPARE(testing::Ui(W()).Label2->text(), testing::Ui(W()).ListView1->ItemText(static_cast<int>(page_end)));
    // The item a page further is in sight.
    const QRect row = testing::Ui(W()).ListView1->ItemRect(static_cast<int>(page_end));
    QVERIFY(testing::Ui(W()).ListView1->viewport()->rect().contains(row));
    // PageUp moves back by the same page, from page_end to row 1.
    Press(Qt::Key_PageUp);
    QCOMPARE(selected(), std::size_t{1});
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);  // item 0 is the top: it stays
    QCOMPARE(selected(), std::size_t{0});
    // The box keeps its text and the focus, so typing goes on from there.
    QCOMPARE(Box()->text(), typed);
    QCOMPARE(QApplication::focusWidget(), testing::Ui(W()).ComboBox1);

    // In the Bulgarian direction the Bulgarian list moves.
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    Press(Qt::Key_Down);
    QCOMPARE(TKarpuz::SelectedItem(testing::Ui(W()).ListView2), std::optional<std::size_t>(1));
    QCOMPARE(testing::Ui(W()).Label2->text(), testing::Ui(W()).ListView2->ItemText(1));
  }

  void shortcutsFocusTheBoxQuitAndEnterHelpMode() {
    Type("kalem");
    // From the word list, Ctrl+L and F6 bring the focus back with the text selected.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F6)}) {
      // Clicking row 3 moves the focus into the list, so each shortcut is tried from outside the
      // box.
      const QRect row = testing::Ui(W()).ListView1->ItemRect(3);
      QTest::mouseClick(testing::Ui(W()).ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
      QCOMPARE(QApplication::focusWidget(), testing::Ui(W()).ListView1);
      QTest::keySequence(QApplication::focusWidget(), keys);
      QCOMPARE(QApplication::focusWidget(), testing::Ui(W()).ComboBox1);
      // The whole text comes back selected, so typing starts a new word.
      QCOMPARE(Box()->selectedText(), Box()->text());
    }
    Type("ev");  // typing replaces the selected text
    QCOMPARE(Box()->text(), QString("ev"));

    // F1 enters the help mode and leaves it again, as the menu item does.
    Press(Qt::Key_F1);
    QVERIFY(W().InHelpMode());
    QVERIFY(testing::Ui(W()).ToolButton16->isChecked());
    Press(Qt::Key_F1);
    QVERIFY(!W().InHelpMode());

    // Ctrl+Q ends the program.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(10000);
    // The key is queued with a zero delay so it arrives once exec below runs; a working Ctrl+Q
    // makes exec return 0.
    QTimer::singleShot(0, testing::Ui(W()).ComboBox1, [] { Press(Qt::Key_Q, Qt::ControlModifier); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  void toolBarTipsFollowTheMenuLanguage() {
    // Only the tool bar's children whose names begin with ToolButton are collected; there are 11,
    // and each must carry a tip.
    const QList<QToolButton*> buttons =
        testing::Ui(W()).VLToolBar->findChildren<QToolButton*>(QRegularExpression("^ToolButton"));
    QCOMPARE(buttons.size(), 11);
    for (const QToolButton* b : buttons) QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
    QCOMPARE(testing::Ui(W()).ToolButton8->toolTip(), QString::fromUtf8("Bulgarca-Türkçe"));
    // A language chosen from the language button's menu.
    struct Choice {
      const char* item;
      const char* tip;
    } choices[] = {{"N2", "Bulgarian to Turkish"}, {"N1", "Българско-турски"}, {"N3", "Bulgarisch-Türkisch"}};
    for (const Choice& c : choices) {
      testing::Ui(W()).PopupMenu2->findChild<QAction*>(c.item)->trigger();
      QCOMPARE(testing::Ui(W()).ToolButton8->toolTip(), QString::fromUtf8(c.tip));
    }
  }

  void menuItemsCarryTheirPictures() {
    // Paths of two or three positions; the switch picks the matching MenuItemAt call.
    for (const auto& path : std::vector<std::vector<int>>{
             {0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}, {2, 4}}) {
      QAction* item = nullptr;
      switch (path.size()) {
        case 2: item = W().MenuItemAt({path[0], path[1]}); break;
        default: item = W().MenuItemAt({path[0], path[1], path[2]}); break;
      }
      QVERIFY(item);
      QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));
    }
    // {0} is the first title of the bar itself, which has no picture.
    QVERIFY(W().MenuItemAt({0})->icon().isNull());  // the bar's own titles have none
  }

  // A verb sent from the conjugator is looked up in the direction the main window already has; the
  // lookup switches no direction.
  void wordFromTheConjugatorUsesTheCurrentDirection() {
    testing::ClickOn(testing::Ui(W()).ToolButton8);
    LookUpFromConjugator(QString::fromUtf8("кал"));
    QCOMPARE(testing::Ui(W()).Label2->text(), QString::fromUtf8("кал"));
    QVERIFY(Found());
    // A Turkish verb in the Bulgarian direction matches nothing; the window stays.
    const std::size_t start = W().ListWindowStart(Direction::BulgarianToTurkish);
    // gelmek is not a Bulgarian headword, so the Bulgarian window start and the direction stay as
    // they were.
    LookUpFromConjugator(QString::fromUtf8("gelmek"));
    QCOMPARE(W().ListWindowStart(Direction::BulgarianToTurkish), start);
    QCOMPARE(W().direction(), Direction::BulgarianToTurkish);
    QVERIFY(!Found());
    testing::ClickOn(testing::Ui(W()).ToolButton7);
    LookUpFromConjugator(QString::fromUtf8("kalem"));
    QVERIFY(Found());
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("kalem"));
  }

  void verbsCommandKeepsOneConjugationDialog() {
    // The conjugator is a window of its own, not one kept above the main window.
    const auto dialogs = [] {
      QList<Tconug*> out;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<Tconug*>(w)) out << d;
      }
      return out;
    };
    testing::Command(W(), "tverbs")->trigger();
    QVERIFY((W().Conjugator() != nullptr));
    QCOMPARE(dialogs().size(), 1);
    Tconug* dialog = dialogs().front();
    QVERIFY(dialog->isVisible());
    // No parent: it is a top-level window of its own.
    QVERIFY(dialog->parentWidget() == nullptr);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The tool button gives the same command; the count stays 1, so the open dialog is reused.
    testing::ClickOn(testing::Ui(W()).ToolButton6);  // the same command from the tool bar
    QCOMPARE(dialogs().size(), 1);
    // Its dictionary button looks the verb up here, and the main window comes to the front.
    QTest::mouseClick(testing::Control<QLineEdit>(*dialog, "Edit1"), Qt::LeftButton);
    Type("kalem");
    testing::ClickOn(testing::Control<QToolButton>(*dialog, "ToolButton16"));
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("kalem"));
    QVERIFY(Found());
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    // Closed, it is freed and the next command makes a fresh one.
    dialog->close();
    // Both checks poll, so a dialog freed after the close returns from the event loop is still
    // seen as gone.
    QTRY_VERIFY(!W().Conjugator());
    QTRY_COMPARE(dialogs().size(), 0);
    testing::Command(W(), "tverbs")->trigger();  // the menu item
    QCOMPARE(dialogs().size(), 1);
  }

  // Each click opens a modal speller that runs its own event loop; the zero-delay timer queued
  // before the click fires inside that loop, counts the dialog and rejects it, so ClickOn can
  // return.
  void counterCommandOpensANewModalSpeller() {
    int shown = 0;
    for (int i = 0; i < 2; ++i) {
      QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<TSayaar*>(QApplication::activeModalWidget())) {
          ++shown;
          d->reject();
        }
      });
      testing::ClickOn(testing::Ui(W()).ToolButton4);
    }
    // Two counts prove that each click opened a dialog of its own.
    QCOMPARE(shown, 2);
    QCOMPARE(W().findChildren<TSayaar*>().size(), 0);  // each one freed after use
  }

  // Clicking Panel4 opens the area, and the panels split Panel1's height: with p1 of 300, p3 is
  // 126, Panel2 starts at 128 and is 153 high, and RichEdit1 is 125.
  void informationAreaOpensClosesAndCollapses() {
    const int p1 = testing::Ui(W()).Panel1->height();
    QTest::mouseClick(testing::Ui(W()).Panel4, Qt::LeftButton);
    QCOMPARE(W().CurrentInfoState(), InfoState::Open);
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton1), 3);
    // Panel4 is blue while a document is open and red when the entry has none.
    QCOMPARE(testing::Ui(W()).Panel4->palette().color(QPalette::Window), QColor(0, 0, 255));
    const int p3 = (p1 - 48) / 2;
    QCOMPARE(testing::Ui(W()).Panel3->height(), p3);
    QCOMPARE(testing::Ui(W()).Panel2->y(), p3 + 2);
    QCOMPARE(testing::Ui(W()).Panel2->height(), p1 - (p3 + 2) - 19);
    QCOMPARE(testing::Ui(W()).RichEdit1->height(), testing::Ui(W()).Panel2->height() - 28);
    // The area holds the entry's document as RTF.
    QVERIFY(testing::Ui(W()).RichEdit1->Rtf().starts_with("{\\rtf1"));

    // Another entry with a document keeps the area open with the new document (pasted at
    // once: typed letter by letter, "k" would show "kaba" without one first).
    QApplication::clipboard()->setText("kalem");
    Paste();
    QCOMPARE(W().CurrentInfoState(), InfoState::Open);
    QVERIFY(testing::Ui(W()).RichEdit1->Rtf().find("kalem") != std::string::npos);
    // Resizing closes it.
    W().resize(700, 450);
    QCOMPARE(W().CurrentInfoState(), InfoState::Closed);
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(W()).ToolButton1), 4);
    QCOMPARE(testing::Ui(W()).Panel2->height(), 29);
    QCOMPARE(testing::Ui(W()).Panel3->height(), testing::Ui(W()).Panel1->height() - 48);
    QCOMPARE(testing::Ui(W()).ListView1->height(), testing::Ui(W()).Panel1->height() - 19);
    // Clicking the closed indicator opens, the open one closes; an entry without a
    // document makes it red and collapses.
    QTest::mouseClick(testing::Ui(W()).Panel4, Qt::LeftButton);
    QCOMPARE(W().CurrentInfoState(), InfoState::Open);
    // ToolButton1 toggles between Open and Closed; the second click opens the area again before a
    // row without a document is chosen.
    testing::ClickOn(testing::Ui(W()).ToolButton1);
    QCOMPARE(W().CurrentInfoState(), InfoState::Closed);
    testing::ClickOn(testing::Ui(W()).ToolButton1);
    testing::Ui(W()).ListView1->setCurrentRow(1);
    QCOMPARE(W().CurrentInfoState(), InfoState::None);
    QCOMPARE(testing::Ui(W()).Panel4->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(testing::Ui(W()).Panel2->height(), 29);
    // In the None state a click on Panel4 opens nothing.
    QTest::mouseClick(testing::Ui(W()).Panel4, Qt::LeftButton);
    QCOMPARE(W().CurrentInfoState(), InfoState::None);
  }

  // Each text is pasted over kale; none of it matches a headword, so the entry, its document state
  // and a full window of 101 items must stay, and only the colour may change.
  void badInputChangesNothingButTheListPosition_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("100,000 letters") << QString(100000, QChar('a'));
    // Eight characters repeated 12,500 times, again 100,000 in all.
    QTest::newRow("100,000 mixed") << QString::fromUtf8("müşteri ").repeated(12500);
    QTest::newRow("control characters") << QString::fromUtf8("ka\x01\x02\x1b\t\r\nlem");
    QTest::newRow("emoji") << QString::fromUtf8("ka\xF0\x9F\x98\x80lem");
    QTest::newRow("NUL and U+FFFF") << (QString("ka") + QChar(0) + QChar(0xFFFF));
    QTest::newRow("Cyrillic in the Turkish box") << QString::fromUtf8("календар");
  }
  void badInputChangesNothingButTheListPosition() {
    QFETCH(QString, text);
    Type("kale");
    // The entry's bytes and the information state are kept to compare after the paste.
    const std::string label2 = testing::Ui(W()).Label2->Bytes(), label3 = testing::Ui(W()).Label3->Bytes();
    const InfoState info = W().CurrentInfoState();
    SelectAll();
    QApplication::clipboard()->setText(text);
    Paste();
    QVERIFY(W().isVisible());
    QCOMPARE(W().direction(), Direction::TurkishToBulgarian);
    QCOMPARE(testing::Ui(W()).Label2->Bytes(), label2);
    QCOMPARE(testing::Ui(W()).Label3->Bytes(), label3);
    QCOMPARE(W().CurrentInfoState(), info);
    QCOMPARE(testing::Ui(W()).ListView1->count(), 101);
    QVERIFY(!Found());
    // The box still works afterwards.
    SelectAll();
    Type("aba");
    QVERIFY(Found());
  }

  // The longest headword of either direction can be typed or pasted whole and is found;
  // whatever follows it is cut off, since nothing longer could match.
  void theBoxHoldsNoMoreThanCanMatch_data() {
    // The same long text arrives once typed letter by letter and once pasted whole.
    QTest::addColumn<bool>("pasted");
    QTest::newRow("typed") << false;
    QTest::newRow("pasted") << true;
  }
  void theBoxHoldsNoMoreThanCanMatch() {
    QFETCH(bool, pasted);
    Direction direction = Direction::TurkishToBulgarian;
    std::string_view longest;
    // Scans both directions for the headword with the most bytes; on a tie the first found is
    // kept, Turkish before Bulgarian.
    for (const Direction d : {Direction::TurkishToBulgarian, Direction::BulgarianToTurkish}) {
      for (const std::string_view head : W().Store().Headwords(d)) {
        if (head.size() > longest.size()) std::tie(direction, longest) = std::pair(d, head);
      }
    }
    if (direction == Direction::BulgarianToTurkish) QTest::mouseClick(testing::Ui(W()).ToolButton8, Qt::LeftButton);
    QCOMPARE(W().direction(), direction);
    const QString word =
        ToQString(longest, direction == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251);
    // Fifty repeats of "xyz " add 200 characters after the word.
    const QString more = word + QString::fromUtf8("xyz ").repeated(50);
    if (pasted) {
      QApplication::clipboard()->setText(more);
      Paste();
    } else {
      Type(more);
    }
    // The box is cut back to exactly the word, so nothing after it remains.
    QCOMPARE(Box()->text(), word);
    QCOMPARE(testing::Ui(W()).Label2->Bytes(), std::string(longest));
    QVERIFY(Found());
  }

  // The second copy shows a modal message box while it is being built; the zero-delay timer queued
  // first fires inside that box's loop, keeps its text and accepts it, so construction can finish.
  void secondCopyIsRefusedAndTouchesNothing() {
    QString shown;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    TKarpuz second(testing::FullSizeResources(), LockPath());
    QVERIFY(second.Refused());
    QVERIFY(!second.LockFailed());
    QVERIFY(!second.isVisible());
    QCOMPARE(shown, QString::fromUtf8("Програмата е вече стартирана!\nThe program is already started!\n"
                                      "Файл на ключалката / Lock file: ") +
                        LockPath());
    // Refused, it loaded no dictionary, so its list is empty.
    QCOMPARE(testing::Ui(second).ListView1->count(), 0);  // it loaded nothing
    // Karpuz() still returns the first window after the refused copy.
    QCOMPARE(Karpuz(), w_.get());
    // The first copy keeps its lock and its state.
    SingleInstanceLock probe;
    QCOMPARE(probe.TryAcquire(LockPath()), SingleInstanceLock::Outcome::HeldByAnother);
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("aba"));
  }

  // A lock that cannot be made is reported as that, with its path, and the start stops.
  void aLockThatCannotBeTakenIsReportedWithItsPath() {
    // A path inside a folder that does not exist, so the lock file cannot be made.
    const QString path = dir_.filePath("missing/tarvelo-single-instance");
    QString shown;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    TKarpuz failed(testing::FullSizeResources(), path);
    QVERIFY(failed.Refused());
    QVERIFY(failed.LockFailed());
    QVERIFY(!failed.isVisible());
    QCOMPARE(shown, QString::fromUtf8("Програмата не може да стартира:\nThe program cannot start:\n"
                                      "cannot create the lock file ") +
                        path + ": its folder does not exist");
    // The failed start leaves Karpuz() on the window from init.
    QCOMPARE(Karpuz(), w_.get());
  }

  // The window is rebuilt after the clipboard was filled, so the start-up itself is what is
  // checked.
  void startUpLeavesTheClipboardAlone() {
    w_.reset();
    QApplication::clipboard()->setText(QString::fromUtf8("kalem"));
    w_ = std::make_unique<TKarpuz>(testing::FullSizeResources(), LockPath());
    // Runs anything queued during start-up before the clipboard and the entry are read.
    QApplication::processEvents();
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("kalem"));
    // What the clipboard held before the start is not looked up.
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("aba"));
    QVERIFY(Box()->text().isEmpty());
  }

  void lockOfAnEndedCopyDoesNotLockOut() {
    w_.reset();
    // A lock left behind by a process that is gone.
    QProcess gone;
    gone.start("true", {});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QFile stale(LockPath());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The stale lock holds that number, a line with the program's name and this machine's host
    // name, each on its own line.
    stale.write(QByteArray::number(pid) + "\ntarvelo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    w_ = std::make_unique<TKarpuz>(testing::FullSizeResources(), LockPath());
    // The start is not refused: the lock's process no longer runs.
    QVERIFY(!w_->Refused());
    QVERIFY(w_->isVisible());
  }
};

// QTEST_MAIN builds the application and runs each private slot, with init before and cleanup after
// every test; the moc file supplies the code for Q_OBJECT.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

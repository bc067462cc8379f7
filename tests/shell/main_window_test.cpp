// The shell wired into the main window: start-up with the splash, menu languages,
// help mode and tips over the real controls, the about box.
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/about_box.h"
#include "app/help_tip_window.h"
#include "app/help_tips.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "platform/codepage.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/main_window_controls.h"

namespace tarvelo {
namespace {

// Built on the first call and kept for the whole run, so every test's main window reads the same
// small fixture dictionary without building it again.
const MemoryResources& Dictionary() {
  static const MemoryResources resources = testing::BuildFixture(testing::SmallDictionary());
  return resources;
}

// Records the order in which top-level windows are shown.
class ShowRecorder : public QObject {
 public:
  // Object names of windows, in the order their Show events arrived.
  QStringList shown;

 protected:
  // Installed on the application, it sees every object's events. It only records them and returns
  // false, so each event still reaches its target. Child widgets shown along with their window are
  // skipped, because only windows are recorded.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && w->isWindow()) shown << w->objectName();
    }
    return false;
  }
};

// The captions of the fourteen captioned menu positions, as a person reads them.
struct Language {
  const char* name;
  const char* action;  // the command's name
  // Object name of the matching action in the language button's popup, found with findChild.
  const char* popup_item;
  // Image index the language button must show for this language.
  int flag;
  int charset;
  // Indexed like kCaptioned, so captions[i] is the text expected at path kCaptioned[i].
  const char* captions[14];
};

// Kept in the order English, Bulgarian, Turkish, German, because EveryStartShowsTheTurkishMenu
// picks Turkish as kLanguages[2].
const Language kLanguages[] = {
    {"English",
     "english",
     "N2",
     9,
     0,
     {"Dictionary", "Menu Language", "Bulgarian", "English", "German", "Turkish", "Exit", "Tools", "Counter", "Verbs",
      "Help", "Help", "What' this?", "About"}},
    {"Bulgarian",
     "bulgarian",
     "N1",
     5,
     204,
     {"Речник", "Език на менюто", "Български", "Английски", "Немски", "Турски", "Изход", "Инструменти", "Брояч",
      "Глаголи", "Помощ", "Помощ", "Какво е това?", "За програмата"}},
    {"Turkish",
     "turkce",
     "N4",
     10,
     162,
     {"Sözlük", "Menü Dili", "Bulgarca", "İngilizce", "Almanca", "Türkçe", "Çıkış", "Araçlar", "Sayaç", "Fiiller",
      "Yardım", "Yardım", "Bu ne?", "Hakkında"}},
    {"German",
     "german",
     "N3",
     6,
     0,
     {"Wörterbuch", "Menüsprache", "Bulgarisch", "Englisch", "Deutsch", "Türkisch", "Beenden", "Werkzeug", "Zähler",
      "Verben", "Hilfe", "Hilfe", "Was ist das?", "Info"}},
};

// Menu paths from the menu bar down, one index per level. For example, {0, 0, 2} is the third item
// of the submenu under the first item of the first menu, which is "German" in English. The indices
// skipped at each level are the separators listed in kSeparators.
const std::initializer_list<int> kCaptioned[14] = {
    {0}, {0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 2}, {1}, {1, 0}, {1, 2}, {2}, {2, 0}, {2, 2}, {2, 4},
};
// Paths that must be separators: the second entry of each of the three menus and the fourth entry
// of the third menu.
const std::initializer_list<int> kSeparators[4] = {{0, 1}, {1, 1}, {2, 1}, {2, 3}};

}  // namespace

// Qt Test runs the private slots in the order they are declared, calling init before each one and
// cleanup after it.
class ShellMainWindowTest : public QObject {
  Q_OBJECT

 private:
  // A new folder for each test, holding the window's lock file.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TKarpuz> window_;
  std::unique_ptr<Ttip7> tip_;

  // Start-up steps 4 and 5: the main window, then the hidden help tip.
  void Start() {
    // The lock path lies in the folder made by init, so Start may only be called after init.
    window_ = std::make_unique<TKarpuz>(Dictionary(), dir_->filePath("lock"));
    QVERIFY(!window_->Refused());
    // The tip asks through this callback whether help mode is on. It reads the main window through
    // Karpuz() and counts a missing window as off. The tip is built after the window, as the
    // start-up order requires.
    tip_ = std::make_unique<Ttip7>([] { return Karpuz() && Karpuz()->InHelpMode(); }, EmbeddedResources());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Checks, for the language now shown, all fourteen captions by path, that the separators are
  // still separators, the language button's flag, and the charset property of ab1. It also checks
  // that the popup keeps its four items.
  void CheckLanguage(const Language& language) {
    TKarpuz& w = *window_;
    for (int i = 0; i < 14; ++i) {
      QAction* item = w.MenuItemAt(kCaptioned[i]);
      QVERIFY2(item, language.name);
      QCOMPARE(item->text(), QString::fromUtf8(language.captions[i]));
    }
    for (const auto& separator : kSeparators) QVERIFY(w.MenuItemAt(separator)->isSeparator());
    QCOMPARE(TKarpuz::ImageIndex(testing::Ui(w).ToolButton17), language.flag);
    QCOMPARE(testing::Ui(w).ab1->property("charset").toInt(), language.charset);
    // The popup's item captions are the same whatever language the menu shows.
    const char* popup[] = {"BG Bulgarian", "EN English", "DE Deutsch", "TR Turkish"};
    const QList<QAction*> items = testing::Ui(w).PopupMenu2->actions();
    QCOMPARE(items.size(), 4);
    for (int i = 0; i < 4; ++i) QCOMPARE(items[i]->text(), QString(popup[i]));
  }

  // Maps each tip control to the widget the main window shows for it. The nullptr return is
  // reached only for a value that is not one of the listed cases.
  QWidget* Control(TipControl control) {
    TKarpuz& w = *window_;
    switch (control) {
      case TipControl::ToolButton12: return testing::Ui(w).ToolButton12;
      case TipControl::ToolButton11: return testing::Ui(w).ToolButton11;
      case TipControl::ToolButton1: return testing::Ui(w).ToolButton1;
      case TipControl::ToolButton4: return testing::Ui(w).ToolButton4;
      case TipControl::ToolButton6: return testing::Ui(w).ToolButton6;
      case TipControl::ToolButton17: return testing::Ui(w).ToolButton17;
      case TipControl::ToolButton14: return testing::Ui(w).ToolButton14;
      case TipControl::ListView1: return testing::Ui(w).ListView1;
      case TipControl::Panel3: return testing::Ui(w).Panel3;
      case TipControl::Panel2: return testing::Ui(w).Panel2;
    }
    return nullptr;
  }

  // A place on the window with no tip: the search box.
  void MoveToNowhere() { QTest::mouseMove(testing::Ui(*window_).ComboBox1, QPoint(10, 10)); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Checked here, before any test calls Start and relies on the folder.
    QVERIFY(dir_->isValid());
  }
  void cleanup() {
    // Torn down in reverse order of creation: the tip before the window its callback asks about,
    // then the window before the folder that holds its lock file.
    tip_.reset();
    window_.reset();
    dir_.reset();
  }

  // Runs first, before anything has made the label font known.
  void StartUpShowsTheSplashThenTheMainWindowInTheLabelFont() {
    // The font must be unknown at this point, so the check at the end proves that the start-up
    // itself made Lumetra available.
    QVERIFY(!QFontDatabase::families().contains("Lumetra"));
    ShowRecorder recorder;
    // Installed before the splash is built, so the splash's own Show is recorded too.
    qApp->installEventFilter(&recorder);
    auto splash = std::make_unique<Tsplash>(EmbeddedResources());
    splash->ShowNow();
    QVERIFY(splash->isVisible());
    Start();
    QVERIFY(splash->isVisible());  // up all the while the dictionary loads
    splash->close();
    qApp->removeEventFilter(&recorder);
    // Only windows are recorded and the tip is never shown, so exactly these two appear, in this
    // order.
    QCOMPARE(recorder.shown, QStringList({"splash", "Karpuz"}));
    QVERIFY(!splash->isVisible());
    QVERIFY(window_->isVisible());
    QVERIFY(tip_->isHidden());
    for (QWidget* label :
         std::initializer_list<QWidget*>{testing::Ui(*window_).Label2, testing::Ui(*window_).Label3,
                                         testing::Ui(*window_).ListView1, tip_->Label1, tip_->Label2}) {
      // QFontInfo reports the font actually matched, so this fails if Lumetra was asked for but
      // could not be found.
      QCOMPARE(QFontInfo(label->font()).family(), QString("Lumetra"));
    }
  }

  void EveryStartShowsTheTurkishMenu() {
    Start();
    CheckLanguage(kLanguages[2]);
  }

  void SwitchingThroughTheLanguagesShowsTheirCaptions() {
    Start();
    // Through the menu's actions, then through the language button's items, and each
    // language chosen twice in a row.
    for (bool from_popup : {false, true}) {
      for (const Language& language : kLanguages) {
        for (int again = 0; again < 2; ++again) {
          if (from_popup) {
            // The popup action is found by its object name, as a click on that item would trigger
            // it.
            testing::Ui(*window_).PopupMenu2->findChild<QAction*>(language.popup_item)->trigger();
          } else {
            testing::Command(*window_, language.action)->trigger();
          }
          CheckLanguage(language);
          // QVERIFY and QCOMPARE inside CheckLanguage return only from that helper, so the failure
          // has to be caught here to stop the test and name the language.
          if (QTest::currentTestFailed()) QFAIL(language.name);
        }
      }
    }
  }

  // The tool button and the menu command share one checked state: toggling either one turns help
  // mode and both checks on or off together.
  void WhatsThisTogglesHelpModeWithCheckMarkAndButton() {
    Start();
    TKarpuz& w = *window_;
    QVERIFY(!w.InHelpMode());
    QVERIFY(!testing::Command(w, "whatsthis")->isChecked());
    QVERIFY(!testing::Ui(w).ToolButton16->isChecked());
    QTest::mouseClick(testing::Ui(w).ToolButton16, Qt::LeftButton);
    QVERIFY(w.InHelpMode());
    QVERIFY(testing::Command(w, "whatsthis")->isChecked());
    QVERIFY(testing::Ui(w).ToolButton16->isChecked());
    testing::Command(w, "whatsthis")->trigger();  // the menu item
    QVERIFY(!w.InHelpMode());
    QVERIFY(!testing::Command(w, "whatsthis")->isChecked());
    QVERIFY(!testing::Ui(w).ToolButton16->isChecked());
    testing::Command(w, "whatsthis")->trigger();  // and again
    QVERIFY(w.InHelpMode());
    QVERIFY(testing::Command(w, "whatsthis")->isChecked());
    QVERIFY(testing::Ui(w).ToolButton16->isChecked());
    // "Help" does nothing, in either mode.
    testing::Command(w, "helpexec")->trigger();
    QVERIFY(w.InHelpMode());
    // Help mode alone shows no tip until the pointer rests on a tipped control.
    QVERIFY(tip_->isHidden());
  }

  // One row for each tip control, with its expected text in UTF-8. An extra ListView2 row points
  // at the list that is visible after ToolButton8 is clicked, yet expects ListView1's tip and
  // ListView1 as the owner.
  void EachTippedControlShowsItsTipWhileThePointerIsOnIt_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bulgarian_list");
    const struct {
      TipControl control;
      const char* text;
    } rows[] = {
        {TipControl::ToolButton12, "Показва предишната дума в списъка."},
        {TipControl::ToolButton11, "Показва следващата дума в списъка."},
        {TipControl::ToolButton1, "Отваря / Затваря \"Допълнителна информация\"."},
        {TipControl::ToolButton4, "Отваря \"Брояч\"."},
        {TipControl::ToolButton6, "Пуска глаголоспрегача ;)"},
        {TipControl::ToolButton17, "Сменя езика на менюто."},
        {TipControl::ToolButton14, "Сменя Keyboard Layout-a."},
        {TipControl::ListView1, "Тук щракнете думата, която търсите.."},
        {TipControl::Panel3, "Значението на думата."},
        {TipControl::Panel2, "Допълнителна информация за думата."},
    };
    for (const auto& row : rows) {
      // Row names come from TipControlName, so a failure names the control.
      QTest::newRow(std::string(TipControlName(row.control)).c_str())
          << int(row.control) << QString::fromUtf8(row.text) << false;
    }
    QTest::newRow("ListView2") << int(TipControl::ListView1)
                               << QString::fromUtf8("Тук щракнете думата, която търсите..") << true;
  }
  void EachTippedControlShowsItsTipWhileThePointerIsOnIt() {
    QFETCH(int, control);
    QFETCH(QString, text);
    QFETCH(bool, bulgarian_list);
    Start();
    TKarpuz& w = *window_;
    // After this click ListView2 is the list under the pointer, while the tip's owner is still
    // expected to be ListView1.
    if (bulgarian_list) testing::ClickOn(testing::Ui(w).ToolButton8);
    QWidget* owner = Control(TipControl(control));
    // The pointer goes where a person would point: the visible list, or the middle of
    // the control even where a label or the banner lies on it.
    QWidget* target = bulgarian_list ? testing::Ui(w).ListView2 : owner;
    QVERIFY(target->isVisible());
    const QPoint middle = target->rect().center();
    // A second position just off the middle, so the tip is moved after it has been taken.
    const QPoint inside = middle + QPoint(2, 1);

    // Help mode off: nothing.
    QTest::mouseMove(target, middle);
    QVERIFY(tip_->isHidden());
    // Leaving first means the pointer enters the control afresh once help mode is on.
    MoveToNowhere();

    testing::Command(w, "whatsthis")->trigger();  // the menu item
    QTest::mouseMove(target, middle);
    // The first move takes the tip and the second moves it to follow the pointer.
    QTest::mouseMove(target, inside);
    QVERIFY(tip_->isVisible());
    QVERIFY(tip_->Owner() == owner);
    QCOMPARE(tip_->Label2->text(), text);
    // The same offset the planner uses: 3 to the right of and 24 below the pointer on screen.
    QCOMPARE(tip_->pos(), target->mapToGlobal(inside) + QPoint(3, 24));

    MoveToNowhere();
    QVERIFY(tip_->isHidden());
    // Leaving the control releases the tip, so it has no owner.
    QVERIFY(tip_->Owner() == nullptr);
  }

  // Moving straight from one control to the next, with no stop outside any control, hands the tip
  // to each control in turn.
  void MovingOntoAnotherControlSwitchesTheTip() {
    Start();
    TKarpuz& w = *window_;
    testing::Command(w, "whatsthis")->trigger();  // the menu item
    const QWidget* path[] = {testing::Ui(w).ToolButton12, testing::Ui(w).ToolButton11, testing::Ui(w).ToolButton1,
                             testing::Ui(w).Panel3,       testing::Ui(w).Panel2,       testing::Ui(w).ListView1};
    const TipControl tips[] = {TipControl::ToolButton12, TipControl::ToolButton11, TipControl::ToolButton1,
                               TipControl::Panel3,       TipControl::Panel2,       TipControl::ListView1};
    for (int i = 0; i < 6; ++i) {
      QWidget* control = const_cast<QWidget*>(path[i]);
      QTest::mouseMove(control, control->rect().center());
      QVERIFY(tip_->isVisible());
      QVERIFY(tip_->Owner() == control);
      // The label shows the Windows-1251 tip text, so both sides are compared as UTF-8 bytes.
      QCOMPARE(tip_->Label2->text().toUtf8().toStdString(), ToUtf8(HelpTipText(tips[i]), CodePage::Windows1251));
    }
    // Mode off: the tip that is up goes when the pointer leaves; no new one comes.
    testing::Command(w, "whatsthis")->trigger();  // the menu item
    MoveToNowhere();
    QVERIFY(tip_->isHidden());
    // With help mode off, entering a tipped control brings up no tip.
    QTest::mouseMove(testing::Ui(w).ToolButton4, testing::Ui(w).ToolButton4->rect().center());
    QVERIFY(tip_->isHidden());
  }

  void AboutMakesANewBoxEachTimeClosedByAnyClick() {
    Start();
    TKarpuz& w = *window_;
    testing::Command(w, "about")->trigger();
    testing::Command(w, "about")->trigger();  // and once more
    // The boxes are children of the main window, so findChildren finds both of them.
    QList<Tubout*> boxes = w.findChildren<Tubout*>();
    QCOMPARE(boxes.size(), 2);
    // A QPointer turns null when its box is deleted, which is how the test sees a box close.
    QPointer<Tubout> first = boxes[0], second = boxes[1];
    QVERIFY(first->isVisible() && second->isVisible());
    QVERIFY(!first->isModal());
    QTest::mouseClick(second->Image1, Qt::RightButton, {}, QPoint(20, 20));
    // QTRY_VERIFY keeps processing events until the condition holds, so a deferred delete still
    // counts.
    QTRY_VERIFY(second.isNull());
    QVERIFY(!first.isNull());
    // A left click closes the other box just as a right click did, and the main window stays up.
    QTest::mouseClick(first->Image1, Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY(first.isNull());
    QVERIFY(w.isVisible());
  }
};

}  // namespace tarvelo

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot. The moc
// include supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(tarvelo::ShellMainWindowTest)
#include "main_window_test.moc"

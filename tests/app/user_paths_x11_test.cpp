// The main paths of the main window on a real X server, driven from outside as a person
// drives them (xdotool for the pointer and the keys, xclip for words copied in another
// program), each checked for what the person sees: a double click shows the word clicked,
// a copied word comes with its own translation, a new word is found whatever was searched
// before, the key maps type what their keys say, Enter keeps a found word of either
// direction, and a direction switch leaves the emptied box plain. Run by
// run-under-xvfb.sh; pictures of the screen go to $TARVELO_SHOTS when that names a folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/main_window.h"
#include "dictionary/search_rules.h"
#include "platform/qt/qt_text.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/x11_input.h"

namespace tarvelo {
namespace {

// Enough words that a list holds more rows than the ones a double click lands on, and
// "İstanbul" before "jür" and "kaba" as in the full dictionary.
const MemoryResources& Dictionary() {
  static const MemoryResources resources = [] {
    testing::FixtureSources f;
    f.turkish =
        "aba\tаба\n"
        "abajur\tабажур\n"
        "acaba\tдали\n"
        "ağaç\tдърво\n"
        "bal\tмед\n"
        "bardak\tчаша\n"
        "ekmek\tхляб\n"
        "el\tръка\n"
        "ev\tкъща\n"
        "hoşça kal\tдовиждане\n"
        "ılık\tхладък\n"
        "İstanbul\tИстанбул\n"
        "jür\tжури\n"
        "kaba\tгруб\n"
        "kalabalık\tтълпа\n"
        "kale\tкрепост\n"
        "kalem\tмолив\n"
        "kalfa\tкалфа\n"
        "kalkan\tщит\n"
        "kalp\tсърце\n"
        "kalsiyum\tкалций\n"
        "kitap\tкнига\n"
        "okul\tучилище\n";
    f.bulgarian =
        "а\tise, da, de / ama, fakat\n"
        "а пък\tya da\n"
        "дом\tev\n"
        "книга\tkitap\n"
        "хляб\tekmek\n";
    return testing::BuildFixture(f);
  }();
  return resources;
}

}  // namespace

class UserPathsX11Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TKarpuz> w;

  QString BoxText() const { return testing::Ui(*w).ComboBox1->currentText(); }
  QString Headword() const { return testing::Ui(*w).Label2->text(); }
  QString Translation() const { return testing::Ui(*w).Label3->text(); }
  bool Found() const { return w->SearchBoxColour() == kFoundColour; }

  // The keyboard button's drop-down arrow, then the item, both by the pointer.
  void ChooseTyping(const char* item) {
    QAction* action = testing::Ui(*w).PopupMenu1->findChild<QAction*>(item);
    QVERIFY(action);
    bool chosen = false;
    connect(
        action, &QAction::triggered, this, [&chosen] { chosen = true; }, Qt::SingleShotConnection);
    QTimer when_shown;
    connect(&when_shown, &QTimer::timeout, this, [&] {
      QMenu* menu = testing::Ui(*w).PopupMenu1;
      if (!menu->isVisible()) return;
      when_shown.stop();
      const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
      QProcess::startDetached("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    });
    when_shown.start(100);
    QToolButton* button = testing::Ui(*w).ToolButton14;
    testing::ClickAt(button, QPoint(button->width() - 5, button->height() / 2));
    QTRY_VERIFY_WITH_TIMEOUT(chosen, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!testing::Ui(*w).PopupMenu1->isVisible(), 5000);
  }

  void ClickDirection(Direction d) {
    QToolButton* b = d == Direction::TurkishToBulgarian ? testing::Ui(*w).ToolButton7 : testing::Ui(*w).ToolButton8;
    if (w->direction() != d) testing::ClickAt(b, b->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(w->direction(), d, 5000);
  }

  // Empties the search box as a person does, and types `keys` into it.
  void TypeAfresh(const QString& keys) {
    testing::PressKeys("ctrl+l");
    testing::PressKeys("BackSpace");
    QTRY_VERIFY_WITH_TIMEOUT(BoxText().isEmpty(), 5000);
    testing::TypeKeys(keys);
  }

  void SaveScreen(const char* name) {
    const QString folder = qEnvironmentVariable("TARVELO_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QTest::qWait(300);  // the last changes painted
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    w = std::make_unique<TKarpuz>(Dictionary(), QDir::temp().filePath("tarvelo-user-paths.lock"));
    QVERIFY(!w->Refused());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // The clipboard watch starts once the window is painted.
    QTRY_VERIFY_WITH_TIMEOUT(w->Form1() != nullptr, 10000);
  }
  void cleanupTestCase() { w.reset(); }
  void init() {
    ClickDirection(Direction::TurkishToBulgarian);
    ChooseTyping("Windows1");
  }

  // The list is refilled from the double-clicked word; the word shown is the one clicked,
  // not the one that came under the pointer.
  void doubleClickShowsTheWordClicked() {
    TypeAfresh("ka");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kaba"), 5000);
    HeadwordListView* list = testing::Ui(*w).ListView1;
    for (const char* word : {"kalkan", "kalfa"}) {
      int row = -1;
      for (int r = 0; r < list->count(); ++r) {
        if (list->ItemText(r) == QString(word)) row = r;
      }
      QVERIFY2(row > 0, word);
      const QPoint at = list->viewport()->mapToGlobal(list->ItemRect(row).center());
      testing::Xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2", "--delay",
                    "80", "1"});
      QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString(word), 5000);
      QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString(word), 5000);
      QTest::qWait(200);  // nothing else comes after the double click
      QCOMPARE(Headword(), QString(word));
      QCOMPARE(list->ItemText(0), QString(word));
      QCOMPARE(TKarpuz::SelectedItem(list), std::optional<std::size_t>(0));
      QVERIFY(Found());
      SaveScreen("user-paths-double-click.png");
      // Back to the window from "kaba" for the next word.
      TypeAfresh("ka");
      QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kaba"), 5000);
    }
  }

  // Words copied in another program, in turn of both directions: each headword comes with
  // its own translation.
  void aCopiedWordComesWithItsOwnTranslation() {
    const struct {
      const char* copied;
      const char* translation;
    } copies[] = {
        {"хляб", "ekmek"},
        {"ekmek", "хляб"},
        {"хляб", "ekmek"},
        {"книга", "kitap"},
        {"kitap", "книга"},
        {"книга", "kitap"},
        {"а", "ise, da, de / ama, fakat"},
    };
    for (const auto& c : copies) {
      testing::CopyElsewhere(c.copied);
      QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString::fromUtf8(c.copied), 10000);
      QCOMPARE(Translation(), QString::fromUtf8(c.translation));
      QVERIFY(Found());
    }
    SaveScreen("user-paths-copied.png");
  }

  // Emptying the box starts the next word afresh, wherever the list stood.
  void aNewWordIsFoundWhateverCameBefore() {
    TypeAfresh("kaba");
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString("kaba"), 5000);
    QVERIFY(Found());
    ChooseTyping("Internal1");
    TypeAfresh("\"stanbul");  // Shift+' is "İ" in Internal Turkish
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("İstanbul"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), QString::fromUtf8("İstanbul"), 5000);
    QVERIFY(Found());
  }

  // The key maps type what their keys say, and pass the keys they have no letter for; a
  // Bulgarian map in the Turkish direction takes the box over to the Bulgarian one.
  void keyMapsTypeTheirLettersAndPassTheRest() {
    ChooseTyping("Internal1");
    TypeAfresh("ho;.a kal");
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("hoşça kal"), 5000);
    QCOMPARE(Headword(), QString::fromUtf8("hoşça kal"));
    QVERIFY(Found());

    ChooseTyping("InternalBulgarian1");
    QCOMPARE(w->direction(), Direction::TurkishToBulgarian);
    TypeAfresh("n.s/");  // the BDS keys of "хляб"
    QTRY_COMPARE_WITH_TIMEOUT(BoxText(), QString::fromUtf8("хляб"), 5000);
    QCOMPARE(w->direction(), Direction::BulgarianToTurkish);
    QCOMPARE(Headword(), QString::fromUtf8("хляб"));
    QCOMPARE(Translation(), QString("ekmek"));
    QVERIFY(Found());
    SaveScreen("user-paths-bds-in-turkish.png");
  }

  // Enter keeps a found word in the box's history in both directions.
  void enterKeepsAFoundWordOfEitherDirection() {
    const int before = testing::Ui(*w).ComboBox1->count();
    TypeAfresh("kitap");
    QTRY_VERIFY_WITH_TIMEOUT(Found(), 5000);
    testing::PressKeys("Return");
    QTRY_COMPARE_WITH_TIMEOUT(testing::Ui(*w).ComboBox1->count(), before + 1, 5000);
    ClickDirection(Direction::BulgarianToTurkish);
    ChooseTyping("InternalBulgarian1");
    testing::TypeKeys("ukrhd");  // "книга" in BDS
    QTRY_VERIFY_WITH_TIMEOUT(Found(), 5000);
    testing::PressKeys("Return");
    QTRY_COMPARE_WITH_TIMEOUT(testing::Ui(*w).ComboBox1->count(), before + 2, 5000);
    QCOMPARE(testing::Ui(*w).ComboBox1->itemText(before + 1), QString::fromUtf8("книга"));
  }

  // A direction switch empties the box, which then shows the plain colour.
  void theEmptiedBoxIsPlainAfterADirectionSwitch() {
    TypeAfresh("kalem");
    QTRY_VERIFY_WITH_TIMEOUT(Found(), 5000);
    const QColor found = testing::Ui(*w).ComboBox1->lineEdit()->palette().color(QPalette::Base);
    ClickDirection(Direction::BulgarianToTurkish);
    QVERIFY(BoxText().isEmpty());
    QVERIFY(!Found());
    QVERIFY(testing::Ui(*w).ComboBox1->lineEdit()->palette().color(QPalette::Base) != found);
    SaveScreen("user-paths-switched.png");
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::UserPathsX11Test)
#include "user_paths_x11_test.moc"

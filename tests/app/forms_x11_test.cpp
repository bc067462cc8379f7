// The entry's forms on a real X server, driven from outside as a person would: a word typed
// with xdotool, others copied in another program (xclip), the Forms button clicked with the
// pointer, the table read as shown. Run by run-under-xvfb.sh; pictures of the screen go to
// $TARVELO_SHOTS when that names a folder.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "app/main_window.h"
#include "platform/qt/qt_text.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/x11_input.h"

namespace tarvelo {
namespace {

void SaveScreen(const char* name) {
  const QString folder = qEnvironmentVariable("TARVELO_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QTest::qWait(300);  // the last changes painted
  QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

class FormsX11Test : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir data_;
  std::unique_ptr<TKarpuz> w;

  QString Headword() const { return ToQString(testing::Ui(*w).Label2->Bytes(), testing::Ui(*w).Label2->Page()); }
  QToolButton* Toggle() const { return w->findChild<QToolButton*>("FormsToggle"); }
  QTextBrowser* View() const { return w->findChild<QTextBrowser*>("FormsView"); }

  void Type(const QString& word) {
    testing::PressKeys("ctrl+a");
    testing::TypeKeys(word);
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), word, 5000);
  }
  // A word with letters a US keyboard lacks comes as a person brings it: copied in another
  // program, looked up by the clipboard watcher (which also picks the direction).
  void Copy(const QString& word) {
    testing::CopyElsewhere(word.toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(Headword(), word, 5000);
  }
  void ExpectForms(const char* word, std::initializer_list<const char*> forms) {
    QTRY_VERIFY_WITH_TIMEOUT(View()->isVisible(), 5000);
    const QString text = View()->toPlainText();
    for (const char* f : forms) QVERIFY2(text.contains(U(f)), (std::string(word) + ": " + f).c_str());
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    w = std::make_unique<TKarpuz>(EmbeddedResources(), data_.filePath("lock"));
    QVERIFY(!w->Refused());
    w->resize(900, 700);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    testing::Command(*w, "english")->trigger();
  }
  void cleanupTestCase() { w.reset(); }

  void turkishNouns() {
    Type("kitap");
    QVERIFY(!View()->isVisible());  // the entry first, as always
    testing::ClickAt(Toggle(), Toggle()->rect().center());
    ExpectForms("kitap", {"kitabı", "kitaba", "kitapta", "kitabın", "kitaplarda", "kitabım", "kitapları"});
    SaveScreen("forms-kitap.png");
    Copy(U("şehir"));  // the table stays on and follows the entry
    ExpectForms("şehir", {"şehri", "şehre", "şehirde", "şehrin", "şehrim", "şehirler"});
    SaveScreen("forms-sehir.png");
  }

  void bulgarianNounAndVerb() {
    Copy(U("град"));
    QCOMPARE(w->direction(), Direction::BulgarianToTurkish);
    ExpectForms("град", {"градът", "града", "градове", "градовете"});
    SaveScreen("forms-grad.png");
    Copy(U("чета"));
    ExpectForms("чета", {"четеш", "четат", "четох", "четях", "ще чета", "чети", "чел", "четен"});
    SaveScreen("forms-cheta.png");
    testing::ClickAt(Toggle(), Toggle()->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(!View()->isVisible(), 5000);
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::FormsX11Test)
#include "forms_x11_test.moc"

// The reading window on a real X server, driven from outside as a person would: opened with
// Ctrl+R, a paragraph copied in another program (xclip) and pasted with Ctrl+V, the pointer
// moved over a word, a word clicked and kept, the unknown words added by the button, and the
// word book file read back. Run by run-under-xvfb.sh; pictures of the screen go to
// $TARVELO_SHOTS when that names a folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/main_window.h"
#include "app/reading_window.h"
#include "tests/support/x11_input.h"

namespace tarvelo {
namespace {

// The bound of every wait: generous, as a loaded machine only makes the answers late.
constexpr int kWait = 30000;

void SaveScreen(const char* name) {
  const QString folder = qEnvironmentVariable("TARVELO_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  QTest::qWait(300);  // the last changes painted
  QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

class ReadingX11Test : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir data_;
  std::unique_ptr<TKarpuz> w;

  ReadingWindow* R() const { return w->Reader(); }
  QString WordBook() const {
    QFile f(data_.filePath("tarvelo/wordbook.tsv"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // The middle of the first `word` of the text, on the screen.
  QPoint OnScreen(const QString& word) const {
    const int at = static_cast<int>(R()->Text->toPlainText().indexOf(word));
    QTextCursor c(R()->Text->document());
    c.setPosition(at);
    const QRect first = R()->Text->cursorRect(c);
    c.setPosition(at + static_cast<int>(word.size()));
    const QPoint local((first.left() + R()->Text->cursorRect(c).left()) / 2, first.center().y());
    return R()->Text->viewport()->mapToGlobal(local);
  }
  void PointAt(const QString& word) {
    const QPoint at = OnScreen(word);
    testing::Xdo({"mousemove", QString::number(at.x()), QString::number(at.y())});
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    if (QStandardPaths::findExecutable("xclip").isEmpty()) QSKIP("xclip is not installed");
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    w = std::make_unique<TKarpuz>(EmbeddedResources(), data_.filePath("lock"));
    QVERIFY(!w->Refused());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get(), kWait));
  }
  void cleanupTestCase() { w.reset(); }

  void pasteAParagraphPointAtItsWordsAndKeepThem() {
    testing::PressKeys("ctrl+r");
    QTRY_VERIFY_WITH_TIMEOUT(R() && R()->isActiveWindow(), kWait);
    R()->setGeometry(40, 40, 940, 560);
    const QString paragraph =
        U("Sevgili Ayşe,\n\nDün akşam İstanbul'a vardık. Şehir çok kalabalık ama çok güzel; çocuklar "
          "denizi görünce sevindiler. Yarın müzeleri gezeceğiz, sonra eski kitapçılara gideceğiz. "
          "Bizim otelin adı Qzxwotel, küçük ama temiz.\n\nSevgiler, Mehmet");
    testing::CopyElsewhere(paragraph.toUtf8());
    testing::ClickAt(R()->Text->viewport(), QPoint(20, 20));
    QTRY_VERIFY_WITH_TIMEOUT(R()->Text->hasFocus(), kWait);
    testing::PressKeys("ctrl+v");
    QTRY_COMPARE_WITH_TIMEOUT(R()->Text->toPlainText(), paragraph, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!R()->Reading() && !R()->Lines().empty(), kWait);
    QCOMPARE(R()->TextDirection(), Direction::TurkishToBulgarian);

    PointAt(U("kalabalık"));
    QTRY_COMPARE_WITH_TIMEOUT(R()->Headword->text(), U("kalabalık"), kWait);
    PointAt(U("gezeceğiz"));
    QTRY_COMPARE_WITH_TIMEOUT(R()->Headword->text(), U("gezmek"), kWait);
    QVERIFY(R()->How->text().contains(U("gezeceğiz \u2192 gezmek")));
    SaveScreen("reading-window.png");

    // Clicked, the word stays on display on the way to its button.
    testing::ClickAt(R()->Text->viewport(), R()->Text->viewport()->mapFromGlobal(OnScreen(U("sevindiler"))));
    QTRY_COMPARE_WITH_TIMEOUT(R()->Headword->text(), U("sevinmek"), kWait);
    PointAt(U("çocuklar"));
    testing::ClickAt(R()->AddWordButton, R()->AddWordButton->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(WordBook().contains(U("tr\tsevinmek\t")), kWait);

    QCOMPARE(R()->UnreadList->findItems(U("qzxwotel"), Qt::MatchExactly).size(), 1);
    testing::ClickAt(R()->AddUnreadButton, R()->AddUnreadButton->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(WordBook().contains(U("tr\tqzxwotel\t\n")), kWait);
    QVERIFY(WordBook().contains(U("tr\tsevinmek\t")));
    SaveScreen("reading-window-added.png");
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::ReadingX11Test)
#include "reading_x11_test.moc"

// The clipboard watcher in the main window, offscreen: texts are copied by setting the
// application clipboard, as any program's copy arrives.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "app/main_window.h"
#include "clipboard/ui/clipboard_popup.h"
#include "clipboard/ui/tray_icon.h"
#include "dictionary/search_rules.h"
#include "platform/codepage.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/main_window_controls.h"

namespace tarvelo {
namespace {

std::string Tr(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
std::string Bg(const char* utf8) { return FromUtf8(utf8, CodePage::Windows1251); }

const MemoryResources& Dictionary() {
  static const MemoryResources resources = [] {
    testing::FixtureSources f;
    f.turkish =
        "aba\tаба, груб вълнен плат\taba.rtf\n"
        "abajur\tабажур\n"
        "çok\tмного\n"
        "ev\tкъща, дом\n"
        "evcil\tдомашен, опитомен\n"
        "evet\tда\n"
        "kalem\tмолив\tkalem.rtf\n"
        "kapı\tврата\n"
        "kitap\tкнига\n"
        "yol\tпът\n";
    f.bulgarian =
        "а\tya, ve\n"
        "дом\tev\n"
        "куче\tköpek\n"
        "къща\tev\n"
        "молив\tkalem\n";
    f.documents["aba.rtf"] = "{\\rtf1\\ansi aba\\par }";
    f.documents["kalem.rtf"] = "{\\rtf1\\ansi kalem\\par }";
    return testing::BuildFixture(f);
  }();
  return resources;
}

QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

// Lets the window take the clipboard notice that is waiting.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Pictures for a person to look at go to $TARVELO_SHOT_DIR when it is set.
void SaveShot(QWidget& w, const char* name) {
  const QString dir = qEnvironmentVariable("TARVELO_SHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  w.grab().save(dir + "/" + name);
}

void Copy(const QString& text) {
  Clipboard()->setText(text);
  Settle();
}

}  // namespace

class WatcherTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TKarpuz> w;

  QString LockPath() const { return QDir::temp().filePath("tarvelo-clipboard-test.lock"); }
  std::string Label2Bytes() const { return testing::Ui(*w).Label2->Bytes(); }
  std::string TurkishItem0() const { return std::string(std::as_const(*w).Items(testing::Ui(*w).ListView1).at(0)); }
  std::string BulgarianItem0() const { return std::string(std::as_const(*w).Items(testing::Ui(*w).ListView2).at(0)); }
  bool Found() const { return w->SearchBoxColour() == kFoundColour; }

 private slots:
  void initTestCase() {
    // The label font, as the splash installs it at start-up.
    if (const auto font = EmbeddedResources().Find("FONT", "LMTR")) {
      QFontDatabase::addApplicationFontFromData(QByteArray(font->data(), static_cast<qsizetype>(font->size())));
    }
  }

  void init() {
    Clipboard()->clear();
    Settle();
    w = std::make_unique<TKarpuz>(Dictionary(), LockPath());
    QVERIFY(!w->Refused());
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    Settle();
  }
  void cleanup() {
    w.reset();
    Clipboard()->clear();
    Settle();
  }

  void copiedTextIsLookedUp_data() {
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("bulgarian");
    QTest::addColumn<QByteArray>("search");  // the search box's bytes
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("item0");     // first item of the visible list
    QTest::addColumn<QByteArray>("headword");  // the entry on display

    const auto b = [](const std::string& s) { return QByteArray::fromStdString(s); };
    QTest::newRow("Ev") << "Ev" << false << b("ev") << true << b("ev") << b("ev");
    QTest::newRow("KALEM") << "KALEM" << false << b("kalem") << true << b("kalem") << b("kalem");
    // A copied word that is not a headword brings up its best suggestion.
    QTest::newRow("Куче is куче") << QString::fromUtf8("Куче") << true << b(Bg("куче")) << true << b(Bg("куче"))
                                  << b(Bg("куче"));
    QTest::newRow("куче") << QString::fromUtf8("куче") << true << b(Bg("куче")) << true << b(Bg("куче"))
                          << b(Bg("куче"));
    QTest::newRow("çok stays Turkish") << QString::fromUtf8("çok") << false << b(Tr("çok")) << true << b(Tr("çok"))
                                       << b(Tr("çok"));
    QTest::newRow("space and punctuation around") << " ev." << false << b("ev") << true << b("ev") << b("ev");
    QTest::newRow("word and space") << "ev " << false << b("ev") << true << b("ev") << b("ev");
    QTest::newRow("EVCİL is evcil") << QString::fromUtf8("EVCİL") << false << b("evcil") << true << b("evcil")
                                    << b("evcil");
    QTest::newRow("kitabı is kitap") << QString::fromUtf8("kitabı") << false << b("kitap") << true << b("kitap")
                                     << b("kitap");
    QTest::newRow("evlerde is ev") << "evlerde" << false << b("ev") << true << b("ev") << b("ev");
    QTest::newRow("Evcil") << "Evcil" << false << b("evcil") << true << b("evcil") << b("evcil");
    // Nothing near it: the scan's own result stays. The first 30 bytes, of which the box holds
    // as many as its longest headword has (abajur: 6).
    QTest::newRow("forty characters") << "evabcdefghijklmnopqrstuvwxyz0123456789ab" << false << b("evabcd") << false
                                      << b("aba") << b("aba");
  }
  void copiedTextIsLookedUp() {
    QFETCH(QString, copied);
    QFETCH(bool, bulgarian);
    QFETCH(QByteArray, search);
    QFETCH(bool, found);
    QFETCH(QByteArray, item0);
    QFETCH(QByteArray, headword);

    // Start from elsewhere: the Turkish window moved on, the other direction chosen.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QLineEdit* box = testing::Ui(*w).ComboBox1->lineEdit();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QTRY_VERIFY(QApplication::focusWidget() == testing::Ui(*w).ComboBox1);
    QTest::keyClicks(QApplication::focusWidget(), "yol");
    QCOMPARE(QByteArray::fromStdString(TurkishItem0()), QByteArray("yol"));
    if (!bulgarian) testing::ClickOn(testing::Ui(*w).ToolButton8);

    Copy(copied);
    const Direction expected = bulgarian ? Direction::BulgarianToTurkish : Direction::TurkishToBulgarian;
    QCOMPARE(w->direction(), expected);
    QCOMPARE(testing::Ui(*w).ToolButton8->isChecked(), bulgarian);
    QCOMPARE(testing::Ui(*w).ToolButton7->isChecked(), !bulgarian);
    QCOMPARE(testing::Ui(*w).ListView2->isVisible(), bulgarian);
    QCOMPARE(testing::Ui(*w).ListView1->isVisible(), !bulgarian);
    QCOMPARE(w->SearchCodePage(), bulgarian ? CodePage::Windows1251 : CodePage::Windows1254);
    QCOMPARE(QByteArray::fromStdString(w->SearchText()), search);
    QCOMPARE(Found(), found);
    QCOMPARE(QByteArray::fromStdString(bulgarian ? BulgarianItem0() : TurkishItem0()), item0);
    QCOMPARE(QByteArray::fromStdString(Label2Bytes()), headword);
    // The scan started at headword 0 in both lists.
    if (!found)
      QCOMPARE(bulgarian ? w->ListWindowStart(Direction::BulgarianToTurkish)
                         : w->ListWindowStart(Direction::TurkishToBulgarian),
               std::size_t{0});
    QVERIFY(w->isVisible());
    QVERIFY(!w->Form1()->isVisible());  // the window is up: no popup
  }

  void aLineBreakAfterTheWordIsDropped() {
    Copy("ev\n");
    QVERIFY(Found());
    QCOMPARE(w->direction(), Direction::TurkishToBulgarian);
  }

  void whatTheClipboardHoldsAtStartIsIgnored() {
    w.reset();
    Clipboard()->setText("kalem");
    Settle();
    w = std::make_unique<TKarpuz>(Dictionary(), LockPath());
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    Settle();
    QCOMPARE(QByteArray::fromStdString(w->SearchText()), QByteArray());
    QCOMPARE(QByteArray::fromStdString(Label2Bytes()), QByteArray("aba"));
    QCOMPARE(Clipboard()->text(), QString("kalem"));  // and left as it was
  }

  void aPictureChangesNothingButRestoresAfterAFoundWord() {
    Copy("kalem");
    QVERIFY(Found());
    w->showMinimized();
    QVERIFY(w->isMinimized());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Clipboard()->setImage(picture);
    Settle();
    QCOMPARE(QByteArray::fromStdString(w->SearchText()), QByteArray("kalem"));
    QCOMPARE(QByteArray::fromStdString(Label2Bytes()), QByteArray("kalem"));
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());

    // After a search that found nothing a picture leaves a minimized window alone.
    Copy("xq");
    w->showMinimized();
    Clipboard()->setImage(picture);
    Settle();
    QVERIFY(w->isMinimized());
  }

  void aFoundWordRestoresAMinimizedWindow() {
    w->showMinimized();
    Copy("Ev");
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QVERIFY(!w->Form1()->isVisible());

    w->showMinimized();
    Copy("xqz");  // nothing found, nothing near it: stays minimized
    QVERIFY(w->isMinimized());
  }

  void aFoundWordShowsThePopupWhileHiddenToTheTray() {
    w->Tray()->Exit1->trigger();  // "Hide"
    QVERIFY(!w->isVisible());
    Copy("Kalem");
    QVERIFY(!w->isVisible());  // stays in the tray
    TForm1* popup = w->Form1();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->Label1->text(), QString("kalem"));
    QCOMPARE(popup->lab1->text(), QString::fromUtf8("молив"));
    QVERIFY(popup->CopiedForm->text().isEmpty());  // a headword needs no copied form
    QCOMPARE(popup->size(), QSize(160, 101));
    for (int tick = 0; tick < 7; ++tick) popup->Timer1Timer();
    QVERIFY(!popup->isVisible());

    Copy("ABA");
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->lab1->text(), QString::fromUtf8("аба, груб вълнен плат"));
    SaveShot(*popup, "popup-aba.png");
    for (int tick = 0; tick < 7; ++tick) popup->Timer1Timer();

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    Clipboard()->setImage(picture);  // a picture after a found word: no popup either
    Settle();
    QVERIFY(!popup->isVisible());
    Copy("xq");  // nothing found: no popup
    QVERIFY(!popup->isVisible());
    Copy(QString::fromUtf8("куче"));  // a Bulgarian word comes up too
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->Label1->text(), QString::fromUtf8("куче"));
    QCOMPARE(popup->lab1->text(), QString::fromUtf8("köpek"));
    for (int tick = 0; tick < 7; ++tick) popup->Timer1Timer();

    // A form that is not a headword: its headword comes up, under the form as copied.
    for (const auto& [copied, headword, translation] :
         {std::tuple{"kitabı", "kitap", "книга"}, std::tuple{"Evlerde", "ev", "къща, дом"}}) {
      Copy(QString::fromUtf8(copied));
      QVERIFY2(popup->isVisible(), copied);
      QCOMPARE(popup->CopiedForm->text(), QString::fromUtf8(copied));
      QCOMPARE(popup->Label1->text(), QString::fromUtf8(headword));
      QCOMPARE(popup->lab1->text(), QString::fromUtf8(translation));
      SaveShot(*popup, "popup-copied-form.png");
      for (int tick = 0; tick < 7; ++tick) popup->Timer1Timer();
      QVERIFY(popup->CopiedForm->text().isEmpty());
    }

    w->Tray()->Show1->trigger();  // "Show"
    QVERIFY(w->isVisible());
    QVERIFY(!w->isMinimized());
  }

  void trayMenuExitEndsTheProgram() {
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(10000);
    QTimer::singleShot(0, w.get(), [this] { w->Tray()->Exit2->trigger(); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  // ---- Input no program should send, and more of it than anyone would ----

  void tenMegabytesOfText() {
    QString huge(10 * 1024 * 1024, QChar('k'));
    huge.prepend("Kalem");
    Copy(huge);
    // As much as the box holds: the length of its longest headword (abajur).
    QCOMPARE(QByteArray::fromStdString(w->SearchText()), QByteArray("kalemk"));
  }

  void invalidUtf8FromAnotherProgram() {
    auto* data = new QMimeData;
    data->setData("text/plain", QByteArray("\xFF\xFE"
                                           "ev\xC3",
                                           5));
    Clipboard()->setMimeData(data);
    Settle();
    // The broken bytes became "?" around the word (the notice rules' table shows how); the
    // suggestions read past them, so the word inside is what comes up.
    QCOMPARE(QByteArray::fromStdString(w->SearchText()), QByteArray("ev"));
    QVERIFY(Found());
    QCOMPARE(w->direction(), Direction::TurkishToBulgarian);
    Copy("kalem");
    QVERIFY(Found());
  }

  void aThousandChangesASecondForFiveSeconds() {
    const QStringList words = {"ev", "Kalem", QString::fromUtf8("куче"), "xq", "aba", " ev"};
    QElapsedTimer clock;
    clock.start();
    qint64 changes = 0;
    int heartbeats = 0;
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, [&] { ++heartbeats; });
    heartbeat.start(100);
    constexpr qint64 kChanges = 5000;  // a thousand a second for five seconds
    while (changes < kChanges) {
      // Keep up with a thousand changes a second, whatever the window takes.
      const qint64 due = std::min(clock.elapsed(), kChanges);
      while (changes < due) {
        Clipboard()->setText(words[static_cast<int>(changes % words.size())]);
        ++changes;
      }
      QCoreApplication::processEvents();
    }
    heartbeat.stop();
    QVERIFY(heartbeats > 0);  // the event loop kept running
    Copy("Kalem");
    QCOMPARE(QByteArray::fromStdString(w->SearchText()), QByteArray("kalem"));
    QVERIFY(Found());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::WatcherTest)
#include "watcher_test.moc"

// The number speller dialog driven through its edit box, offscreen. Its key click goes
// to an ALSA device that writes into a file, so the clicks of every key press are counted.
#include "numbers/ui/number_speller_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "platform/resources.h"
#include "platform/sound.h"
#include "tests/numbers/alsa_capture.h"
#include "tests/support/controls.h"

namespace tarvelo {

class SayacDialogTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<AlsaCapture> capture_;
  long long click_bytes_ = 0;
  std::unique_ptr<TSayaar> dialog_;
  QStringList messages_;

  // Key clicks heard since the last call.
  long long Clicks() {
    DefaultSoundPlayer().WaitIdle();
    const long long bytes = std::max(0LL, capture_->BytesPlayed());
    capture_->Clear();
    if (bytes % click_bytes_ != 0) return -1;
    return bytes / click_bytes_;
  }
  QLineEdit* Box() const { return testing::Control<QLineEdit>(*dialog_, "Edit1"); }
  QString Turkish() const { return testing::Control<QLabel>(*dialog_, "Label1")->text(); }
  QString Bulgarian() const { return testing::Control<QLabel>(*dialog_, "Label2")->text(); }
  // Empties the box as a user does: everything selected and deleted.
  static void Empty() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  }
  // Types one key at a time into the widget with the focus, as the window system does,
  // letting each click play out; returns the clicks heard. (Typed faster, a new click
  // cuts off the one still sounding.)
  long long Type(const QString& keys) {
    long long clicks = 0;
    for (const QChar key : keys) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus) return -1;
      QTest::keyClicks(focus, QString(key));
      const long long heard = Clicks();
      if (heard < 0) return -1;
      clicks += heard;
    }
    return clicks;
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  }

 private slots:
  void initTestCase() {
    capture_ = std::make_unique<AlsaCapture>();
    const auto click = ParseWave(EmbeddedResources().Find("WAVE", "TYPEW").value_or(""));
    QVERIFY(click);
    click_bytes_ = static_cast<long long>(click->samples.size());
    // The program installs its label font at start-up; so do we, for the picture.
    if (const auto font = EmbeddedResources().Find("FONT", "LMTR")) {
      QFontDatabase::addApplicationFontFromData(QByteArray(font->data(), static_cast<qsizetype>(font->size())));
    }
  }

  void init() {
    dialog_ = std::make_unique<TSayaar>();
    messages_.clear();
    dialog_->SetMessageShower([this](QWidget*, const QString& text) { messages_ << text; });
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    Clicks();
  }
  void cleanup() {
    dialog_.reset();
    DefaultSoundPlayer().WaitIdle();
  }
  void cleanupTestCase() { capture_.reset(); }

  void opensEmptyWithTheBoxFocused() {
    QCOMPARE(dialog_->windowTitle(), QString("Sayac"));
    QCOMPARE(dialog_->size(), QSize(377, 258));
    QCOMPARE(Box()->maxLength(), 12);
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(Turkish(), QString());
    QCOMPARE(Bulgarian(), QString());
    QCOMPARE(QApplication::focusWidget(), Box());
    QVERIFY(!testing::Control<QLabel>(*dialog_, "Image1")->pixmap().isNull());
  }

  void typing_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("bulgarian");
    QTest::addColumn<int>("clicks");
    QTest::newRow("one") << "1"
                         << "1" << QString("bir ") << QString("едно") << 1;
    QTest::newRow("leading zeros") << "007"
                                   << "007" << QString("yedi ") << QString("седем") << 3;
    QTest::newRow("zero") << "0"
                          << "0" << QString("sıfır ") << QString("нула") << 1;
    QTest::newRow("zeros") << "000"
                           << "000" << QString("sıfır ") << QString("нула") << 3;
    QTest::newRow("ten") << "10"
                         << "10" << QString("on ") << QString("десет") << 2;
    QTest::newRow("one thousand and one") << "1001"
                                          << "1001" << QString("bin bir ") << QString("хиляда и едно") << 4;
    QTest::newRow("letter after digits") << "12a"
                                         << "12" << QString("on iki ") << QString("дванадесет") << 3;
    QTest::newRow("letter into an empty box") << "a"
                                              << "" << QString() << QString() << 0;
    QTest::newRow("sign first") << "-5"
                                << "5" << QString("beş ") << QString("пет") << 1;
  }
  void typing() {
    QFETCH(QString, keys);
    QFETCH(QString, box);
    QFETCH(QString, turkish);
    QFETCH(QString, bulgarian);
    QFETCH(int, clicks);
    QCOMPARE(Type(keys), clicks);
    QCOMPARE(Box()->text(), box);
    QCOMPARE(Turkish(), turkish);
    QCOMPARE(Bulgarian(), bulgarian);
  }

  void escapeCloses() {
    QTest::keyClicks(QApplication::focusWidget(), "42");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
  }

  void trailingNonDigitsLeaveOnePerChange() {
    QTest::keyClicks(QApplication::focusWidget(), "5");
    Clicks();
    QSignalSpy changes(Box(), &QLineEdit::textChanged);
    Paste("4xy");
    // Each removal is a change of its own, made inside the previous one's handler,
    // so the spy hears the innermost first.
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(0).at(0).toString(), QString("54"));
    QCOMPARE(changes.at(1).at(0).toString(), QString("54x"));
    QCOMPARE(changes.at(2).at(0).toString(), QString("54xy"));
    QCOMPARE(Box()->cursorPosition(), 2);
    QCOMPARE(Turkish(), QString("elli dört "));
    QCOMPARE(Bulgarian(), QString("петдесет и четири"));
    QCOMPARE(Clicks(), 1);  // for 54 only; the removals are silent
  }

  void emptyingKeepsTheLastWords() {
    QTest::keyClicks(QApplication::focusWidget(), "21");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(Turkish(), QString("iki "));
    Clicks();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(Box()->text(), QString());
    QCOMPARE(Turkish(), QString("iki "));
    QCOMPARE(Bulgarian(), QString("две"));
    QCOMPARE(Clicks(), 0);
  }

  void aLetterInsideShowsAMessageAndKeepsTheLabels() {
    QTest::keyClicks(QApplication::focusWidget(), "9");
    Clicks();
    Empty();  // emptying leaves "dokuz " and "девет" up
    Paste("1a2");
    QCOMPARE(Box()->text(), QString("1a2"));
    QCOMPARE(messages_, QStringList{"'1a2' is not a valid integer value"});
    QCOMPARE(Turkish(), QString("dokuz "));
    QCOMPARE(Bulgarian(), QString("девет"));
    QCOMPARE(Clicks(), 1);  // the click comes before the text is read
    // The dialog carries on: removing the "2" leaves "1a", whose "a" goes too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(Box()->text(), QString("1"));
    QCOMPARE(Turkish(), QString("bir "));
  }

  // The message box itself is modal; a timer answers it.
  void theMessageIsAPlainBoxWithOk() {
    dialog_.reset(new TSayaar);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    QString shown;
    QTimer::singleShot(0, [&shown] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shown = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    Paste(" 7");
    QCOMPARE(shown, QString("' 7' is not a valid integer value"));
    QCOMPARE(Turkish(), QString());
  }

  void noMoreThanTwelveCharacters() {
    QTest::keyClicks(QApplication::focusWidget(), "999999999999");
    Clicks();
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QCOMPARE(Box()->text(), QString("999999999999"));
    QCOMPARE(Clicks(), 0);
    Empty();
    Paste("123456789012345");
    QCOMPARE(Box()->text(), QString("123456789012"));
    QCOMPARE(Bulgarian(), QString("сто двадесет и три милиарда четиристотин петдесет и шест милиона "
                                  "седемстотин осемдесет и девет хиляди и дванадесет"));
  }

  // Pictures for a person to look at go to $TARVELO_SHOT_DIR when it is set.
  void picture() {
    const QString dir = qEnvironmentVariable("TARVELO_SHOT_DIR");
    if (dir.isEmpty()) QSKIP("TARVELO_SHOT_DIR is not set");
    QTest::keyClicks(QApplication::focusWidget(), "123456789012");
    QVERIFY(dialog_->grab().save(dir + "/sayac-long.png"));
    Empty();
    QTest::keyClicks(QApplication::focusWidget(), "2021");
    QVERIFY(dialog_->grab().save(dir + "/sayac-2021.png"));
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::SayacDialogTest)
#include "number_speller_dialog_test.moc"

// The conjugation dialog's take-away buttons, pressed as a user presses them: the copied
// sheet in its three clipboard forms, and the RTF and PDF files written through the
// save dialog.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "conjugator/ui/conjugation_dialog.h"
#include "conjugator/ui/sheet_take_away.h"
#include "platform/qt/html_printing.h"
#include "platform/rtf/rtf_document.h"
#include "tests/conjugator/dialog_driving.h"
#include "tests/support/controls.h"

namespace tarvelo {

class TakeAwayTest : public QObject {
  Q_OBJECT

 private:
  Tconug* dialog = nullptr;

  void Conjugate(const QString& verb) { testing::Conjugate(*dialog, verb); }
  QToolButton* Button(const char* name) const { return testing::Control<QToolButton>(*dialog, name); }

  // What a user met while pressing a button: the modal windows in the order they opened
  // (the save dialog "save", a message box "message", the print dialog "print") and the
  // last message box's text.
  struct Met {
    QStringList windows;
    QString message;
    QString trouble;  // a window that never got its input, closed so that the test fails instead of hanging
    QString folder;   // the folder the save dialog opened in
  };

  // Clicks `button` and answers each modal window it opens as a user does, with keys to
  // the window's focused control: the save dialog gets `path` typed into its file-name box
  // and Enter, a message box Enter, the print dialog Escape.
  Met Press(QToolButton* button, const QString& path = {}) {
    Met met;
    QTimer poll;
    QWidget* answered = nullptr;
    int tries = 0;
    connect(&poll, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == answered || !modal->isVisible()) {
        if (++tries > 200) poll.stop();
        return;
      }
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || focus->window() != modal) {  // not focused yet
        if (++tries > 200) {
          met.trouble = modal->objectName() + QStringLiteral(": the focus never came into it");
          poll.stop();
          modal->close();
        }
        return;
      }
      tries = 0;
      answered = modal;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        met.windows << QStringLiteral("message");
        met.message = box->text();
        QTest::keyClick(focus, Qt::Key_Return);
      } else if (qobject_cast<QFileDialog*>(modal) != nullptr) {
        met.windows << QStringLiteral("save");
        met.folder = static_cast<QFileDialog*>(modal)->directory().absolutePath();
        if (qobject_cast<QLineEdit*>(focus) == nullptr) {
          met.trouble = QStringLiteral("the focus is not in the save dialog's file-name box");
          modal->close();
          return;
        }
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, path);
        QTest::keyClick(focus, Qt::Key_Return);
      } else if (modal->objectName() == QStringLiteral("PrintDialog")) {
        met.windows << QStringLiteral("print");
        QTest::keyClick(focus, Qt::Key_Escape);
      } else {
        met.windows << modal->objectName();
        modal->close();
      }
    });
    poll.start(50);
    QTest::mouseClick(button, Qt::LeftButton);
    return met;
  }

  // Saves through the save dialog, which must be all the user meets.
  void SaveThrough(QToolButton* button, const QString& path) {
    const Met met = Press(button, path);
    QVERIFY2(met.trouble.isEmpty(), qPrintable(met.trouble));
    QCOMPARE(met.windows, QStringList{QStringLiteral("save")});
  }

  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private slots:
  void init() {
    dialog = new Tconug;
    QVERIFY(testing::ShowActive(*dialog));
  }
  void cleanup() { delete dialog; }

  // The four buttons fit on the tool bar beside the letters (none hidden in an overflow).
  void buttonsShowOnTheToolBar() {
    for (QToolButton* b : {Button("CopySheet"), Button("SaveSheet"), Button("PdfSheet"), Button("PrintSheet")}) {
      QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
      QVERIFY2(b->x() >= 0 && b->x() + b->width() <= testing::Control<QToolBar>(*dialog, "ToolBar1")->width(),
               qPrintable(b->objectName()));
    }
    Conjugate(QStringLiteral("gelmek"));
    if (const QByteArray shot = qgetenv("TARVELO_SHOT"); !shot.isEmpty())
      dialog->grab().save(QString::fromLocal8Bit(shot));
  }

  void nothingIsTakenBeforeAConjugation() {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(Button("CopySheet"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
  }

  void copiesRtfHtmlAndTextWithTheColours() {
    Conjugate(QStringLiteral("gelmek"));
    QTest::mouseClick(Button("CopySheet"), Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);

    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("\\red255\\green0\\blue0;"));  // the tense suffix's red
    const rtf::Document doc = rtf::Document::Parse(rtf.toStdString());
    QVERIFY(doc.PlainTextUtf8().find("ben\tgeliyorum") != std::string::npos);
    bool red_suffix = false;
    for (const rtf::Paragraph& p : doc.Paragraphs()) {
      for (const rtf::Run& r : p.runs)
        red_suffix |= r.text == U"iyor" && doc.ColorOf(r.format) == rtf::Color{255, 0, 0};
    }
    QVERIFY(red_suffix);
    QCOMPARE(data->data(QStringLiteral("application/rtf")), rtf);

    QVERIFY(data->hasHtml());
    const QString html = data->html();
    QVERIFY2(html.contains(QStringLiteral("color:#ff0000;\">iyor</span>")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("Аз уча.")));  // the example sentence

    const QString text = data->text();
    QVERIFY2(text.startsWith(QStringLiteral("gelmek\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("ben\tgeliyorum")));
    QVERIFY(text.contains(QStringLiteral("onlar\tgeliyorlar")));
  }

  // The save dialog opens in the user's documents folder, then in the folder saved into
  // last; never in the current folder, which the program sets to its own.
  void theSaveDialogOpensInTheDocumentsThenInTheLastFolder() {
    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    Conjugate(QStringLiteral("okumak"));
    Met met = Press(Button("SaveSheet"), elsewhere.filePath(QStringLiteral("okumak.rtf")));
    QVERIFY2(met.trouble.isEmpty(), qPrintable(met.trouble));
    QCOMPARE(met.folder, QDir(documents).absolutePath());
    QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("okumak.rtf"))));
    met = Press(Button("PdfSheet"), elsewhere.filePath(QStringLiteral("okumak.pdf")));
    QVERIFY2(met.trouble.isEmpty(), qPrintable(met.trouble));
    QCOMPARE(met.folder, QDir(elsewhere.path()).absolutePath());
  }

  void savesRtfAndPdfThroughTheSaveDialog() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Conjugate(QStringLiteral("okumak"));

    const QString rtf_path = dir.filePath(QStringLiteral("okumak.rtf"));
    SaveThrough(Button("SaveSheet"), rtf_path);
    const QByteArray rtf = Read(rtf_path);
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf::Document::Parse(rtf.toStdString()).PlainTextUtf8().find("ben\tokuyorum") != std::string::npos);

    const QString pdf_path = dir.filePath(QStringLiteral("okumak.pdf"));
    SaveThrough(Button("PdfSheet"), pdf_path);
    const QByteArray pdf = Read(pdf_path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 1000);
    QVERIFY(pdf.contains("/MediaBox [0 0 595.000000 842.000000]"));  // A4
  }

  // A PDF that cannot be written (no file can be made in /proc) is reported, not taken for saved.
  void pdfThatCannotBeWrittenIsReported() {
    Conjugate(QStringLiteral("okumak"));
    const Met met = Press(Button("PdfSheet"), QStringLiteral("/proc/okumak.pdf"));
    QVERIFY2(met.trouble.isEmpty(), qPrintable(met.trouble));
    QCOMPARE(met.windows, (QStringList{QStringLiteral("save"), QStringLiteral("message")}));
    QVERIFY2(met.message.contains(QStringLiteral("/proc/okumak.pdf")), qPrintable(met.message));
    QVERIFY(!QFile::exists(QStringLiteral("/proc/okumak.pdf")));
  }

  // Print loads the print module (here the build's own) and shows the print dialog; closing
  // it prints nothing and says nothing. Without the module the user is told so, and the
  // next print with the module there works.
  void printShowsThePrintDialogOrSaysWhyNot() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    Conjugate(QStringLiteral("gelmek"));
    const struct {
      QString folder;
      QStringList windows;
    } cases[] = {
        {empty.path(), {QStringLiteral("message")}},
        {QStringLiteral(TARVELO_PRINT_MODULE_FOLDER), {QStringLiteral("print")}},
    };
    for (const auto& c : cases) {
      SetPrintModuleFolder(c.folder);
      const Met met = Press(Button("PrintSheet"));
      QVERIFY2(met.trouble.isEmpty(), qPrintable(met.trouble));
      QCOMPARE(met.windows, c.windows);
      if (c.windows.contains(QStringLiteral("message"))) {
        QVERIFY2(met.message.contains(QStringLiteral("модулът за печат")), qPrintable(met.message));
        QVERIFY2(met.message.contains(empty.path()), qPrintable(met.message));
      }
    }
    SetPrintModuleFolder({});
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::TakeAwayTest)
#include "take_away_test.moc"

// The conjugation dialog's take-away buttons, pressed as a user presses them: the copied
// sheet in its three clipboard forms, and the RTF and PDF files written through the
// save dialog.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "conjugator/ui/conjugation_dialog.h"
#include "conjugator/ui/sheet_take_away.h"
#include "tests/conjugator/dialog_driving.h"
#include "platform/rtf/rtf_document.h"

namespace tarvelo {

class TakeAwayTest : public QObject {
  Q_OBJECT

 private:
  Tconug* dialog = nullptr;

  void Conjugate(const QString& verb) { testing::Conjugate(*dialog, verb); }

  // Clicks `button`, and types `path` and Enter into the save dialog it opens, as a user
  // does: into the dialog's focused file-name box. A dialog that never gets its input is
  // closed so that the test fails instead of hanging.
  void SaveThrough(QToolButton* button, const QString& path) {
    bool typed = false;
    QString trouble = QStringLiteral("no save dialog");
    QTimer poll;
    int tries = 0;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* ask = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (ask == nullptr || !ask->isVisible()) {
        if (++tries > 100) poll.stop();
        return;
      }
      auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (name == nullptr || name->window() != ask) {  // not focused yet
        if (++tries > 100) {
          trouble = QStringLiteral("the focus is not in the dialog's file-name box");
          poll.stop();
          ask->reject();
        }
        return;
      }
      poll.stop();
      QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(name, path);
      QTest::keyClick(name, Qt::Key_Return);
      typed = true;
    });
    poll.start(50);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(typed, qPrintable(trouble));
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
    for (QToolButton* b : {dialog->TakeAway->CopyButton, dialog->TakeAway->SaveButton, dialog->TakeAway->PdfButton,
                           dialog->TakeAway->PrintButton}) {
      QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
      QVERIFY2(b->x() >= 0 && b->x() + b->width() <= dialog->ToolBar1->width(), qPrintable(b->objectName()));
    }
    Conjugate(QStringLiteral("gelmek"));
    if (const QByteArray shot = qgetenv("TARVELO_SHOT"); !shot.isEmpty()) dialog->grab().save(QString::fromLocal8Bit(shot));
  }

  void nothingIsTakenBeforeAConjugation() {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(dialog->TakeAway->CopyButton, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
  }

  void copiesRtfHtmlAndTextWithTheColours() {
    Conjugate(QStringLiteral("gelmek"));
    QTest::mouseClick(dialog->TakeAway->CopyButton, Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);

    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("\\red255\\green0\\blue0;"));  // the tense suffix's red
    const rtf::Document doc = rtf::Document::Parse(rtf.toStdString());
    QVERIFY(doc.PlainTextUtf8().find("ben\tgeliyorum") != std::string::npos);
    bool red_suffix = false;
    for (const rtf::Paragraph& p : doc.Paragraphs()) {
      for (const rtf::Run& r : p.runs) red_suffix |= r.text == U"iyor" && doc.ColorOf(r.format) == rtf::Color{255, 0, 0};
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

  void savesRtfAndPdfThroughTheSaveDialog() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Conjugate(QStringLiteral("okumak"));

    const QString rtf_path = dir.filePath(QStringLiteral("okumak.rtf"));
    SaveThrough(dialog->TakeAway->SaveButton, rtf_path);
    const QByteArray rtf = Read(rtf_path);
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf::Document::Parse(rtf.toStdString()).PlainTextUtf8().find("ben\tokuyorum") != std::string::npos);

    const QString pdf_path = dir.filePath(QStringLiteral("okumak.pdf"));
    SaveThrough(dialog->TakeAway->PdfButton, pdf_path);
    const QByteArray pdf = Read(pdf_path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.size() > 1000);
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::TakeAwayTest)
#include "take_away_test.moc"

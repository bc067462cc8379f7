/*
 * Builds the four take-away buttons on the dialog's first tool bar and turns the dialog's RTF
 * sheet into what each one needs: the raw RTF for the clipboard and the .rtf file, HTML parsed
 * from it for the clipboard, the PDF and the printer, and plain text for the clipboard. Each
 * action first asks the dialog for the RTF and returns at once while it is empty, so the buttons
 * do nothing before the first conjugation. Saving and PDF export get their path from AskFileName,
 * and every failure reaches the user through Complain, a warning box titled like the dialog.
 */
#include "conjugator/ui/sheet_take_away.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include "conjugator/ui/conjugation_dialog.h"
#include "platform/codepage.h"
#include "platform/qt/html_printing.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/save_folder.h"
#include "platform/rtf/rtf_html.h"

namespace tarvelo {
namespace {

// NoFocus keeps a click from taking the keyboard focus away from the verb box; the height is fixed
// at 22 pixels and the width is given per button (44 for the word labels, 32 for RTF and PDF).
QToolButton* TakeAwayButton(const char* name, const QString& text, const QString& tip, int width) {
  auto* b = new QToolButton;
  b->setObjectName(QLatin1String(name));
  b->setText(text);
  b->setToolTip(tip);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  b->setFixedSize(width, 22);
  return b;
}

// The size is passed explicitly, so zero bytes inside the string are copied too and the array is
// not cut at the first one.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// Parenting the object to the dialog makes Qt delete it with the dialog, so dialog_ is valid for
// as long as this object exists.
SheetTakeAway::SheetTakeAway(Tconug* dialog, QToolBar* bar) : QObject(dialog), dialog_(dialog) {
  auto* CopyButton = TakeAwayButton("CopySheet", QStringLiteral("Копие"), QStringLiteral("Копирай таблицата"), 44);
  auto* SaveButton =
      TakeAwayButton("SaveSheet", QStringLiteral("RTF"), QStringLiteral("Запази таблицата като RTF"), 32);
  auto* PdfButton = TakeAwayButton("PdfSheet", QStringLiteral("PDF"), QStringLiteral("Запази таблицата като PDF"), 32);
  auto* PrintButton = TakeAwayButton("PrintSheet", QStringLiteral("Печат"), QStringLiteral("Отпечатай таблицата"), 44);
  for (QToolButton* b : {CopyButton, SaveButton, PdfButton, PrintButton}) bar->addWidget(b);
  connect(CopyButton, &QToolButton::clicked, this, &SheetTakeAway::Copy);
  connect(SaveButton, &QToolButton::clicked, this, &SheetTakeAway::SaveRtf);
  connect(PdfButton, &QToolButton::clicked, this, &SheetTakeAway::ExportPdf);
  connect(PrintButton, &QToolButton::clicked, this, &SheetTakeAway::Print);
}

std::string SheetTakeAway::Rtf() const { return dialog_->TakeAwayRtf(); }

std::string SheetTakeAway::Html() const {
  const std::string rtf = Rtf();
  return rtf.empty() ? std::string() : rtf::ToHtml(rtf::Document::Parse(rtf));
}

std::string SheetTakeAway::PlainText() const {
  const std::string rtf = Rtf();
  return rtf.empty() ? std::string() : rtf::Document::Parse(rtf).PlainTextUtf8();
}

void SheetTakeAway::Copy() {
  const std::string rtf = Rtf();
  if (rtf.empty()) return;
  auto* data = new QMimeData;
  // The same RTF goes under both MIME names so that programs reading either one can paste it; HTML
  // and plain text serve the programs that read neither.
  data->setData(QStringLiteral("text/rtf"), Bytes(rtf));
  data->setData(QStringLiteral("application/rtf"), Bytes(rtf));
  data->setHtml(QString::fromStdString(Html()));
  data->setText(QString::fromStdString(PlainText()));
  // The clipboard takes ownership of the QMimeData, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

QString SheetTakeAway::AskFileName(const QString& title, const QString& suffix, const QString& filter) {
  QFileDialog ask(dialog_, title);
  ask.setObjectName(QStringLiteral("SaveSheetDialog"));
  ask.setAcceptMode(QFileDialog::AcceptSave);
  ask.setOption(QFileDialog::DontUseNativeDialog);
  ask.setNameFilter(filter);
  ask.setDefaultSuffix(suffix);
  ask.setDirectory(SaveFolder());
  // The typed verb becomes the proposed file name, e.g. "gelmek" with suffix "pdf" gives
  // "gelmek.pdf".
  ask.selectFile(dialog_->TypedVerb() + QLatin1Char('.') + suffix);
  // Cancelling, or accepting with no file chosen, returns an empty path, which SaveRtf and
  // ExportPdf treat as a cancel; only an accepted file updates the remembered save folder.
  if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty()) return {};
  RememberSaveFolder(ask.selectedFiles().constFirst());
  return ask.selectedFiles().constFirst();
}

void SheetTakeAway::Complain(const QString& text) {
  QMessageBox box(QMessageBox::Warning, dialog_->windowTitle(), text, QMessageBox::Ok, dialog_);
  box.exec();
}

void SheetTakeAway::SaveRtf() {
  const std::string rtf = Rtf();
  if (rtf.empty()) return;
  const QString path =
      AskFileName(QStringLiteral("Запази таблицата като RTF"), QStringLiteral("rtf"), QStringLiteral("RTF (*.rtf)"));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open,
  // a short write or a failed commit leaves any old file untouched and sets errorString for the
  // message.
  if (!file.open(QIODevice::WriteOnly) || file.write(Bytes(rtf)) != static_cast<qint64>(rtf.size()) || !file.commit()) {
    Complain(QStringLiteral("Файлът %1 не може да бъде записан: %2").arg(path, file.errorString()));
  }
}

void SheetTakeAway::ExportPdf() {
  const std::string html = Html();
  if (html.empty()) return;
  const QString path =
      AskFileName(QStringLiteral("Запази таблицата като PDF"), QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  // The page of a high-resolution print (1200 dpi, A4, margins of 10 points), written into
  // a file that replaces the old one only once the whole document is in it.
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly);
  if (written) {
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(html));
    doc.print(&writer);
    // The document print call reports no error, so an empty file is taken as failure and is not
    // committed.
    written = file.size() > 0 && file.commit();
  }
  if (!written) Complain(QStringLiteral("Файлът %1 не може да бъде записан: %2").arg(path, file.errorString()));
}

void SheetTakeAway::Print() {
  const std::string html = Html();
  if (html.empty()) return;
  // PrintHtml fills `why` with the reason when the print module cannot be loaded; a finished or
  // cancelled print ends silently.
  std::string why;
  switch (PrintHtml(dialog_, html, why)) {
    case PrintOutcome::kPrinted:
    case PrintOutcome::kCancelled: return;
    case PrintOutcome::kFailed: Complain(QStringLiteral("Таблицата не може да бъде отпечатана.")); return;
    case PrintOutcome::kUnavailable:
      Complain(QStringLiteral("Печатът не е достъпен: модулът за печат не може да бъде зареден.\n\n%1")
                   .arg(QString::fromStdString(why)));
      return;
  }
}

}  // namespace tarvelo

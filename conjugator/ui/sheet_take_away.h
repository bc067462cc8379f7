#pragma once
// The conjugation dialog's take-away buttons: copy the sheet to the clipboard (RTF, HTML
// with its colours, plain text), save it as RTF, export it to PDF and print it. The sheet
// taken away is the heading, the coloured sheet and the example sentence as the dialog
// shows them.

#include <QObject>
#include <QString>

class QToolBar;

namespace tarvelo {

class Tconug;

class SheetTakeAway : public QObject {
  Q_OBJECT

 public:
  // Adds the buttons (object names CopySheet, SaveSheet, PdfSheet, PrintSheet) to `bar`,
  // the dialog's first tool bar.
  SheetTakeAway(Tconug* dialog, QToolBar* bar);

  // The dialog's sheet as RTF, HTML and plain text (UTF-8); empty before the first
  // conjugation.
  std::string Rtf() const;
  std::string Html() const;
  std::string PlainText() const;

 private:
  void Copy();
  void SaveRtf();
  void ExportPdf();
  void Print();
  // A file name chosen in a save dialog, or empty when the user cancelled.
  QString AskFileName(const QString& title, const QString& suffix, const QString& filter);
  void Complain(const QString& text);

  Tconug* dialog_;
};

}  // namespace tarvelo

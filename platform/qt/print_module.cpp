/*
 * Holds the print module's exported entry point: it asks the user for a printer, lays out the
 * UTF-8 HTML in a text document, prints it and returns one of the TarveloPrintResult codes.
 */
#include "platform/qt/print_module.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTextDocument>

extern "C" __attribute__((visibility("default"))) int tarvelo_print_html(QWidget* parent, const char* html,
                                                                         std::size_t size) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog ask(&printer, parent);
  ask.setObjectName(QStringLiteral("PrintDialog"));
  if (ask.exec() != QDialog::Accepted) return kTarveloPrintCancelled;
  QTextDocument doc;
  doc.setHtml(QString::fromUtf8(html, static_cast<qsizetype>(size)));
  doc.print(&printer);
  return printer.printerState() == QPrinter::Error ? kTarveloPrintFailed : kTarveloPrinted;
}

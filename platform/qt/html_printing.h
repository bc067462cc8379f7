#pragma once
// Printing an HTML document through the print dialog. The dialog and QtPrintSupport live
// in the print module (platform/qt/print_module.h), opened on the first print from the
// folder the install puts it in, relative to the program: lib/tarvelo beside bin/ when
// installed, and the same place beside build/app/ in the build tree. Neither the current
// folder nor the environment is searched: code is loaded from the program's own install only.

#include <QString>

#include <string>

class QWidget;

namespace tarvelo {

enum class PrintOutcome {
  kPrinted,
  kCancelled,    // the user closed the print dialog
  kFailed,       // the printer refused the document
  kUnavailable,  // the print module cannot be loaded: nothing was shown
};

// Shows the print dialog over `parent` and prints `html` (UTF-8). With kUnavailable, `error`
// says what was missing.
PrintOutcome PrintHtml(QWidget* parent, const std::string& html, std::string& error);

// The print module's file: in the program's folder of modules unless a test chose another
// folder (SetPrintModuleFolder; a program run from its build or install never does).
QString PrintModulePath();
void SetPrintModuleFolder(const QString& folder);

}  // namespace tarvelo

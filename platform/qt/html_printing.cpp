#include "platform/qt/html_printing.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/qt/print_module.h"
#include "platform/shared_library.h"

// Both come from the build: the module's folder relative to the program's folder, and the
// module's file name.
#ifndef TARVELO_PRINT_MODULE_FROM_PROGRAM
#error "TARVELO_PRINT_MODULE_FROM_PROGRAM must name the print module's folder relative to the program"
#endif
#ifndef TARVELO_PRINT_MODULE_FILE
#error "TARVELO_PRINT_MODULE_FILE must name the print module's file"
#endif

namespace tarvelo {
namespace {

QString& ChosenFolder() {
  static QString folder;
  return folder;
}

}  // namespace

void SetPrintModuleFolder(const QString& folder) { ChosenFolder() = folder; }

QString PrintModulePath() {
  const QString folder =
      ChosenFolder().isEmpty()
          ? QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                            QLatin1String(TARVELO_PRINT_MODULE_FROM_PROGRAM))
          : ChosenFolder();
  return folder + QLatin1Char('/') + QLatin1String(TARVELO_PRINT_MODULE_FILE);
}

PrintOutcome PrintHtml(QWidget* parent, const std::string& html, std::string& error) {
  // The module once loaded stays loaded; a module that failed to load is tried again at the
  // next print (it may have been installed meanwhile).
  using PrintFunction = decltype(tarvelo_print_html);
  static std::string loaded_path;
  static PrintFunction* print = nullptr;
  const std::string path = PrintModulePath().toStdString();
  if (print == nullptr || loaded_path != path) {
    // An absolute path: dlopen then opens that file and searches nowhere else.
    if (!QDir::isAbsolutePath(QString::fromStdString(path))) {
      error = "the print module's path " + path + " is not absolute";
      return PrintOutcome::kUnavailable;
    }
    SharedLibrary library;
    PrintFunction* found = nullptr;
    if (!library.Open(path.c_str(), error) || !library.Bind(found, kTarveloPrintHtmlSymbol, error)) {
      return PrintOutcome::kUnavailable;
    }
    print = found;
    loaded_path = path;
  }
  switch (print(parent, html.data(), html.size())) {
    case kTarveloPrinted:
      return PrintOutcome::kPrinted;
    case kTarveloPrintCancelled:
      return PrintOutcome::kCancelled;
    default:
      return PrintOutcome::kFailed;
  }
}

}  // namespace tarvelo

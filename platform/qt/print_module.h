#pragma once
// The one entry point of the print module: the library that holds the print dialog and
// links QtPrintSupport, so that the program does not load QtPrintSupport at every start
// but only on the first print (platform/qt/html_printing.h opens it). Both sides include
// this header; the signature stays plain C so that the program finds it with dlsym.

#include <cstddef>

class QWidget;

// What tarvelo_print_html did.
enum TarveloPrintResult : int {
  kTarveloPrinted = 0,
  kTarveloPrintCancelled = 1,  // the user closed the print dialog
  kTarveloPrintFailed = 2,     // the printer refused the document
};

extern "C" {

// Shows the print dialog over `parent` and prints the HTML document (UTF-8, `size` bytes)
// on the printer the user chose. Returns a TarveloPrintResult.
int tarvelo_print_html(QWidget* parent, const char* html, std::size_t size);

}

// The name dlsym looks for.
inline constexpr char kTarveloPrintHtmlSymbol[] = "tarvelo_print_html";

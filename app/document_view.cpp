#include "app/document_view.h"

#include <cctype>

#include "platform/qt/qt_text.h"

namespace tarvelo {

DocumentView::DocumentView(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Until the rich-text viewer is in place the document shows as its text: groups and
// control words dropped, \'hh as Windows-1251.
void DocumentView::SetRtf(std::string_view rtf) {
  rtf_ = rtf;
  std::string text;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{' || c == '}' || c == '\r' || c == '\n') continue;
    if (c != '\\') { text += c; continue; }
    if (i + 1 >= rtf.size()) break;
    const char n = rtf[i + 1];
    if (n == '\'' && i + 3 < rtf.size()) {
      const auto hex = [](char h) { return std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10; };
      text += static_cast<char>((hex(rtf[i + 2]) & 15) * 16 + (hex(rtf[i + 3]) & 15));
      i += 3;
      continue;
    }
    if (n == '\\' || n == '{' || n == '}') { text += n; ++i; continue; }
    std::size_t j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    const std::string word(rtf.substr(i + 1, j - i - 1));
    while (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) ++j;
    if (j < rtf.size() && rtf[j] == ' ') ++j;
    if (word == "par") text += '\n';
    i = j - 1;
  }
  setPlainText(ToQString(text, CodePage::Windows1251));
}

}  // namespace tarvelo

#pragma once
// Our rich-text document as HTML, for programs that paste HTML rather than RTF: one <p> a
// paragraph, one <span> a run with its font, size, colour, bold, italic and underline;
// tabs are kept (white-space: pre-wrap).

#include <string>

#include "platform/rtf/rtf_document.h"

namespace tarvelo::rtf {

std::string ToHtml(const Document& doc);  // UTF-8

}  // namespace tarvelo::rtf

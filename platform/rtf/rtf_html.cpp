// Our rich-text document as an HTML fragment, for the clipboard's text/html.

#include "platform/rtf/rtf_html.h"

#include <cstdio>

namespace tarvelo::rtf {
namespace {

// Escapes the four HTML specials and turns 0x0B, the character the reader stores for \line, into
// <br>. Ordinary characters collect in `plain` and go to UTF-8 in one piece before each escape and
// once at the end.
void AppendEscaped(std::string& out, std::u32string_view text) {
  std::u32string plain;
  for (const char32_t c : text) {
    switch (c) {
      case U'&': out += ToUtf8(plain) + "&amp;"; plain.clear(); break;
      case U'<': out += ToUtf8(plain) + "&lt;"; plain.clear(); break;
      case U'>': out += ToUtf8(plain) + "&gt;"; plain.clear(); break;
      case U'"': out += ToUtf8(plain) + "&quot;"; plain.clear(); break;
      case 0x0B: out += ToUtf8(plain) + "<br>"; plain.clear(); break;
      default: plain += c;
    }
  }
  out += ToUtf8(plain);
}

// Two lowercase hex digits a channel: red 255, green 0, blue 128 gives "#ff0080", seven characters
// plus the terminator in the buffer.
std::string CssColor(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.red, c.green, c.blue);
  return buf;
}

}  // namespace

std::string ToHtml(const Document& doc) {
  std::string out = "<div style=\"white-space:pre-wrap\">";
  for (const Paragraph& p : doc.Paragraphs()) {
    out += "<p style=\"margin:0\">";
    for (const Run& r : p.runs) {
      const CharFormat& f = r.format;
      std::string style;
      if (const Font* font = doc.FontByNumber(f.font)) style += "font-family:'" + font->family + "';";
      // Half points to points: 25 gives "12.5pt", 24 gives "12pt".
      style += "font-size:" + std::to_string(f.half_points / 2) + (f.half_points % 2 ? ".5pt;" : "pt;");
      // Colour index 0 writes no colour, so the run keeps whatever colour surrounds the fragment.
      if (f.color != 0) style += "color:" + CssColor(doc.ColorOf(f)) + ";";
      if (f.bold) style += "font-weight:bold;";
      if (f.italic) style += "font-style:italic;";
      if (f.underline) style += "text-decoration:underline;";
      out += "<span style=\"" + style + "\">";
      AppendEscaped(out, r.text);
      out += "</span>";
    }
    // An empty paragraph would collapse to no height without the <br>.
    if (p.runs.empty()) out += "<br>";
    out += "</p>";
  }
  out += "</div>";
  return out;
}

}  // namespace tarvelo::rtf

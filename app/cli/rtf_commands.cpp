#include <fstream>
#include <iostream>
#include <sstream>

#include "app/cli/cli.h"
#include "platform/rtf/rtf_document.h"

namespace tarvelo::cli {

std::string DocumentText(std::string_view rtf) {
  std::string text = rtf::Document::Parse(rtf).PlainTextUtf8();
  for (char& c : text) {
    if (c == '\v') c = '\n';  // a line break inside a paragraph
  }
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text;
}

int RunRtf(const Args& args) {
  bool roundtrip = false;
  std::string path;
  for (const std::string& a : args) {
    if (a == "--roundtrip") {
      roundtrip = true;
    } else if (path.empty() && !a.empty() && (a[0] != '-' || a == "-")) {
      path = a;
    } else {
      return UsageError("usage: rtf FILE [--roundtrip]");
    }
  }
  if (path.empty()) return UsageError("usage: rtf FILE [--roundtrip]");

  std::stringstream bytes;
  if (path == "-") {
    bytes << std::cin.rdbuf();
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "tarvelo-cli: cannot read " << path << '\n';
      return 1;
    }
    bytes << in.rdbuf();
  }
  if (roundtrip) {
    std::cout << rtf::Document::Parse(bytes.str()).ToRtf() << '\n';
  } else {
    std::cout << DocumentText(bytes.str());
  }
  return 0;
}

}  // namespace tarvelo::cli

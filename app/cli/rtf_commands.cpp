/*
 * Implements the rtf command. It reads an RTF file, or standard input for "-", up to kMaxRtfBytes
 * and parses it with rtf::Document. It then prints either the plain text in UTF-8 or, with
 * --roundtrip, the document written back as RTF. ReadInput chooses the source and rejects
 * directories, and both sources pass through ReadAtMost, where the size limit is checked.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/cli/cli.h"
#include "platform/rtf/rtf_document.h"

namespace tarvelo::cli {
namespace {

// Reads all of `in` into `out`; false when it holds more than kMaxRtfBytes or a read fails.
bool ReadAtMost(std::istream& in, const std::string& name, std::string& out, std::string& error) {
  // The limit is checked after each 64 KiB chunk, so at most one chunk beyond kMaxRtfBytes is held
  // before the read gives up.
  char chunk[1 << 16];
  while (in) {
    in.read(chunk, sizeof chunk);
    out.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (out.size() > kMaxRtfBytes) {
      error = Shown(name, kShownPathCharacters) + " is larger than " + std::to_string(kMaxRtfBytes >> 20) +
              " MiB; not read";
      return false;
    }
  }
  // Reaching end of file sets failbit as well as eofbit and ends the loop, so only badbit marks a
  // failed read.
  if (in.bad()) {
    error = "cannot read " + Shown(name, kShownPathCharacters) + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// The bytes of FILE, or of standard input for "-".
bool ReadInput(const std::string& path, std::string& out, std::string& error) {
  if (path == "-") return ReadAtMost(std::cin, "standard input", out, error);
  std::error_code ec;
  // Passing ec keeps is_directory from throwing; a path it cannot check falls through to the open,
  // which reports the error.
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read " + Shown(path, kShownPathCharacters) + ": it is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + Shown(path, kShownPathCharacters) + ": " + std::strerror(errno);
    return false;
  }
  return ReadAtMost(in, path, out, error);
}

}  // namespace

std::string DocumentText(std::string_view rtf) {
  std::string text = rtf::Document::Parse(rtf).PlainTextUtf8();
  for (char& c : text) {
    if (c == '\v') c = '\n';  // a line break inside a paragraph
  }
  // Ends the output with a newline unless the text is empty, in which case nothing is printed.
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

  std::string bytes;
  std::string error;
  if (!ReadInput(path, bytes, error)) {
    std::cerr << "tarvelo-cli: " << error << '\n';
    return 1;
  }
  if (roundtrip) {
    std::cout << rtf::Document::Parse(bytes).ToRtf() << '\n';
  } else {
    std::cout << DocumentText(bytes);
  }
  return 0;
}

}  // namespace tarvelo::cli

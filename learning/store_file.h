#pragma once
// The files the learner's history and word book live in: UTF-8 text, one entry a line
// after a header line, written whole to a temporary file that is flushed to the disk and
// then renamed over the old one, so a crash at any moment leaves either the old file or
// the new one, never a mixture.

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::learning {

// "$XDG_DATA_HOME/tarvelo" when XDG_DATA_HOME is absolute, else
// "$HOME/.local/share/tarvelo"; empty when neither gives an absolute path.
std::string DataFolder();

// Creates `folder` and its missing parents (mode 0700 for the ones it makes).
bool MakeFolders(const std::string& folder, std::string& error);

// Replaces `path` by `contents`: a temporary file beside it, fsync, rename, fsync of the
// folder. On failure the old file stays as it was and `error` says why.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// What reading a store file found.
struct StoreFileRead {
  std::vector<std::string> lines;  // the entry lines, header left out
  std::string message;             // set when the file was damaged and moved aside
};

// Reads a store file whose first line must be `header`. A missing file is an empty
// store. A file that is not UTF-8, lacks the header or holds a line `line_ok` refuses
// is renamed to "<path>.damaged" (a number is added when that exists) and read as empty;
// the message names both paths.
StoreFileRead ReadStoreFile(const std::string& path, std::string_view header,
                            bool (*line_ok)(std::string_view line));

// Splits a line at tabs.
std::vector<std::string_view> SplitFields(std::string_view line);

// A field with its tabs, line breaks and backslashes written as \t, \n and \\, and back.
std::string EscapeField(std::string_view text);
bool UnescapeField(std::string_view field, std::string& out);  // false for a stray backslash

}  // namespace tarvelo::learning

#pragma once
// Turns the reviewed dictionary sources into the DATS resources: the seven of the
// dictionary and the search indexes of its two headword lists.
//
// Source format (UTF-8 without a byte-order mark, one entry a line; "#" starts a comment
// line, which holds no tab; blank lines are skipped):
//   turkish.tsv    headword TAB translation [TAB document]
//   bulgarian.tsv  headword TAB translation
// In a translation "\n" stands for a line break (CR LF in the resource) and "\\" for a
// backslash. A document names an RTF file below the documents folder.

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvelo::builder {

// A source line the builder cannot take: "file:line:column: reason" (the column counts
// characters from 1).
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Sources {
  std::string turkish_name = "turkish.tsv";
  std::string turkish;  // file contents
  std::string bulgarian_name = "bulgarian.tsv";
  std::string bulgarian;
  // Reads a document by its name as written in turkish.tsv; throws SourceError when it
  // cannot.
  std::function<std::string(const std::string& name)> read_document;
};

// DAT1 ... DAT7, IDX2 and IDX5 by name.
using Resources = std::map<std::string, std::string>;

inline constexpr std::size_t kMaxHeadwordBytes = 30;

Resources Build(const Sources& sources);

// Checks one additional-information document; returns an empty string when it is one
// balanced {\rtf1 ... } group of 7-bit text that shows some text, else the reason.
std::string CheckDocument(std::string_view rtf);

}  // namespace tarvelo::builder

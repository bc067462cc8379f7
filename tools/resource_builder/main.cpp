// tarvelo-resource-builder SOURCE_DIR OUT_DIR
// Reads turkish.tsv, bulgarian.tsv and info/*.rtf from SOURCE_DIR and writes DAT1 ... DAT7, IDX2 and IDX5
// into OUT_DIR (a file is rewritten only when its bytes change). Exit 1 with
// "file:line:column: reason" for a source line it cannot take.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dictionary/dictionary_store.h"
#include "dictionary/resource_format.h"
#include "platform/resources.h"
#include "tools/resource_builder/builder.h"

namespace fs = std::filesystem;
using tarvelo::builder::SourceError;

namespace {

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

void WriteIfChanged(const fs::path& path, const std::string& bytes) {
  std::string old;
  if (ReadFile(path, old) && old == bytes) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A document name stays inside the documents folder: a plain file name.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The resources just built, read in place as the store reads the program's own.
class BuiltResources final : public tarvelo::ResourceSet {
 public:
  explicit BuiltResources(const tarvelo::builder::Resources& built) : built_(built) {}
  std::optional<std::string_view> Find(std::string_view type, std::string_view name) const override {
    if (type != tarvelo::dict::kResourceType) return std::nullopt;
    const auto it = built_.find(std::string(name));
    if (it == built_.end()) return std::nullopt;
    return it->second;
  }

 private:
  const tarvelo::builder::Resources& built_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tarvelo-resource-builder SOURCE_DIR OUT_DIR\n";
    return 64;
  }
  const fs::path source_dir = argv[1];
  const fs::path out_dir = argv[2];
  try {
    tarvelo::builder::Sources sources;
    sources.turkish_name = (source_dir / "turkish.tsv").string();
    sources.bulgarian_name = (source_dir / "bulgarian.tsv").string();
    if (!ReadFile(sources.turkish_name, sources.turkish)) throw SourceError(sources.turkish_name + ": cannot read");
    if (!ReadFile(sources.bulgarian_name, sources.bulgarian)) {
      throw SourceError(sources.bulgarian_name + ": cannot read");
    }
    sources.read_document = [&](const std::string& name) {
      if (!IsPlainFileName(name)) throw SourceError("not a plain file name in info/");
      std::string bytes;
      if (!ReadFile(source_dir / "info" / name, bytes)) throw SourceError("cannot read info/" + name);
      return bytes;
    };
    const auto resources = tarvelo::builder::Build(sources);
    // The program opens what is written here without going through every record again:
    // everything is checked now, as the program's store would check it.
    tarvelo::DictionaryStore().Open(BuiltResources(resources));
    fs::create_directories(out_dir);
    for (const auto& [name, bytes] : resources) WriteIfChanged(out_dir / name, bytes);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

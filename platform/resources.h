#pragma once
// Read-only data carried by the program, looked up by type and name
// ("DATS"/"DAT1", "WAVE"/"TYPEW", "PNG"/"SPLASH@450x311", "FONT"/"LMTR", ...).

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelo {

class ResourceSet {
 public:
  virtual ~ResourceSet() = default;
  // The bytes of the resource, or nothing when the set has no such resource.
  virtual std::optional<std::string_view> Find(std::string_view type, std::string_view name) const = 0;
  // True when every resource was checked through and through when the program was built
  // (the builder refuses what it cannot open), so a reader may skip its own full pass.
  virtual bool CheckedWhenBuilt() const { return false; }
};

// Resources held in memory, for tests and tools.
class MemoryResources final : public ResourceSet {
 public:
  void Add(std::string type, std::string name, std::string bytes);
  std::optional<std::string_view> Find(std::string_view type, std::string_view name) const override;

 private:
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> entries_;
};

// One row of a table of resources linked into the executable.
struct EmbeddedEntry {
  const char* type;
  const char* name;
  const unsigned char* begin;
  const unsigned char* end;
};

class EmbeddedResourceTable final : public ResourceSet {
 public:
  explicit EmbeddedResourceTable(std::span<const EmbeddedEntry> entries) : entries_(entries) {}
  std::optional<std::string_view> Find(std::string_view type, std::string_view name) const override;
  // The table is the builder's output, linked into the program unchanged.
  bool CheckedWhenBuilt() const override { return true; }

 private:
  std::span<const EmbeddedEntry> entries_;
};

// The resources built into this program (defined by the tarvelo_resources library).
const ResourceSet& EmbeddedResources();

}  // namespace tarvelo

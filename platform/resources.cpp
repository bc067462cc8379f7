/*
 * Two ResourceSet lookups, an in-memory map filled by Add and a view over a static table of byte
 * ranges; each returns a view into storage it does not copy.
 */
#include "platform/resources.h"

namespace tarvelo {

void MemoryResources::Add(std::string type, std::string name, std::string bytes) {
  // Adding an existing type and name replaces its bytes, so views returned earlier for it may
  // dangle.
  entries_[{std::move(type), std::move(name)}] = std::move(bytes);
}

std::optional<std::string_view> MemoryResources::Find(std::string_view type, std::string_view name) const {
  for (const auto& [key, bytes] : entries_) {
    if (key.first == type && key.second == name) return std::string_view(bytes);
  }
  return std::nullopt;
}

std::optional<std::string_view> EmbeddedResourceTable::Find(std::string_view type, std::string_view name) const {
  for (const EmbeddedEntry& e : entries_) {
    // The first row whose C-string type and name both match wins.
    if (type == e.type && name == e.name) {
      return std::string_view(reinterpret_cast<const char*>(e.begin), static_cast<std::size_t>(e.end - e.begin));
    }
  }
  return std::nullopt;
}

}  // namespace tarvelo

#pragma once
// Bulgarian written in Latin letters, the way people write it in chats and mails: the
// headwords whose letters a Latin text spells, each Cyrillic letter in any of its usual
// spellings (hlyab, hliab → хляб; kniga → книга; zdravey → здравей; 4ovek → човек;
// sht, 6t → щ; ts, c → ц; ya, ia, q → я; a, u, y → ъ).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::suggest {

class LatinBulgarian {
 public:
  // The folded headwords of the Bulgarian list (Windows-1251), in list order.
  explicit LatinBulgarian(const std::vector<std::string>& folded_headwords);

  // The headwords a folded Latin text (ASCII small letters, digits and punctuation) spells,
  // in list order.
  std::vector<std::uint32_t> Read(std::string_view latin) const;

 private:
  const std::vector<std::string>& headwords_;
  // The headwords by the Latin characters a spelling of their first letter can begin with.
  std::array<std::vector<std::uint32_t>, 128> by_first_;
};

}  // namespace tarvelo::suggest

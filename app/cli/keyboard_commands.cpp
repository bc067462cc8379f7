/*
 * Implements translit and keys: each takes one UTF-8 text, converts it to a single-byte code page,
 * passes it through the transliteration or a key map, and prints the result as UTF-8.
 */
#include <iostream>

#include "app/cli/cli.h"
#include "dictionary/key_maps.h"
#include "dictionary/transliteration.h"
#include "platform/codepage.h"

namespace tarvelo::cli {

int RunTranslit(const Args& args) {
  if (args.size() != 1) return UsageError("usage: translit TEXT");
  const std::string bulgarian = FromUtf8(args[0], CodePage::Windows1251);
  std::cout << ToUtf8(TransliterateCyrillic(bulgarian), CodePage::Windows1254) << '\n';
  return 0;
}

int RunKeys(const Args& args) {
  const bool turkish = args.size() == 2 && args[0] == "turkish";
  const bool phonetic = args.size() == 2 && args[0] == "phonetic";
  if (args.size() != 2 || (!turkish && !phonetic && args[0] != "bds")) {
    return UsageError("usage: keys turkish|bds|phonetic TEXT");
  }
  // turkish and phonetic pick their own maps; the only other accepted name, bds, falls through to
  // the BDS map.
  const KeyMap map = turkish ? KeyMap::Turkish : phonetic ? KeyMap::BulgarianPhonetic : KeyMap::BulgarianBds;
  // The text is what a US keyboard delivers; the keys the map has no entry for pass.
  const std::string mapped = MapKeys(map, args[1]);
  std::cout << ToUtf8(mapped, HeadwordCodePage(KeyMapDirection(map))) << '\n';
  return 0;
}

}  // namespace tarvelo::cli

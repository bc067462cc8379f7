#include "dictionary/key_maps.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace tarvelo {
namespace {

struct Row {
  const char* typed;
  const char* shown;  // UTF-8 of what the map makes of it
};

TEST(KeyMaps, BdsPutsCyrillicLettersOnTheUsKeys) {
  const Row rows[] = {
      {"abcdefghijklmnoprstuvwxyz", "ьфъаеожгстнвпхдзияшкэуйщю"},
      {"ABCDEFGHIJKLMNOPRSTUVWXYZ", "ЬФЪАЕОЖГСТНВПХДЗИЯШКЭУЙЩЮ"},
      {"[{]};:'\",<.>/?", "цЦ;;мМчЧрРлЛбБ"},
      {"qQ 0123456789!@#$%^&*()-_=+\\|`~\t\r", "qQ 0123456789!@#$%^&*()-_=+\\|`~\t\r"},  // no entry: passes
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ToUtf8(MapKeys(KeyMap::BulgarianBds, r.typed), CodePage::Windows1251), r.shown) << r.typed;
  }
}

// The traditional phonetic layout: each Latin key carries the Cyrillic letter that sounds
// alike, as the published table has them.
TEST(KeyMaps, PhoneticPutsSoundAlikeCyrillicLettersOnTheUsKeys) {
  const Row rows[] = {
      {"abcdefghijklmnopqrstuvwxyz", "абцдефгхийклмнопярстужвьъз"},
      {"ABCDEFGHIJKLMNOPQRSTUVWYZ", "АБЦДЕФГХИЙКЛМНОПЯРСТУЖВЪЗ"},
      {"X", "и"},  // ѝ, which the code page holds as и
      {"`~[{]}\\|", "чЧшШщЩюЮ"},
      {"kniga hlqb", "книга хляб"},
      {";:'\",.<>/?", ";:'\",.„“/?"},
      // The keys it has no letter for pass as they are.
      {" 0123456789!@#$%^&*()-_=+\t\r", " 0123456789!@#$%^&*()-_=+\t\r"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ToUtf8(MapKeys(KeyMap::BulgarianPhonetic, r.typed), CodePage::Windows1251), r.shown) << r.typed;
  }
}

TEST(KeyMaps, TurkishPutsTurkishLettersOnTheUsKeys) {
  const Row rows[] = {
      {"abcdefghjklmnoprstuvwxyz", "abcdefghjklmnoprstuvwxyz"},
      {"ABCDEFGHJKLMNOPRSTUVWXYZ", "ABCDEFGHJKLMNOPRSTUVWXYZ"},
      {"i'\"", "ıiİ"},
      {"[{]};:,<.>/?", "ğĞüÜşŞöÖçÇ.:"},
      {"IqQ 0123456789!@#$%^&*()-_=+\\|`~\t\r", "IqQ 0123456789!@#$%^&*()-_=+\\|`~\t\r"},
      {"ho;.a kal", "hoşça kal"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ToUtf8(MapKeys(KeyMap::Turkish, r.typed), CodePage::Windows1254), r.shown) << r.typed;
  }
}

TEST(KeyMaps, KeysWithoutAnEntryPassUnchanged) {
  for (KeyMap map : {KeyMap::Turkish, KeyMap::BulgarianBds, KeyMap::BulgarianPhonetic}) {
    for (int c : {int{kBackspace}, 3, 13, 22, 24, 27, 127, 128, 0xE0, 0xFF}) {
      EXPECT_EQ(MapKey(map, static_cast<char>(c)), static_cast<char>(c)) << c;
    }
  }
}

}  // namespace
}  // namespace tarvelo

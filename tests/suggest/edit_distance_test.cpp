/*
 * Checks EditDistance against pairs whose distance is known: an insertion, a deletion, a
 * substitution or a swap of two neighbouring letters each counts one edit, and any distance beyond
 * the limit comes back as limit + 1, as when the lengths alone differ by more than the limit.
 */
#include "suggest/edit_distance.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvelo::suggest {
namespace {

TEST(EditDistance, CountsInsertDeleteSubstituteAndSwap) {
  struct Case {
    const char* a;
    const char* b;
    int limit;
    int distance;
  };
  const Case cases[] = {
      {"kitap", "kitap", 2, 0},
      {"kitap", "ktap", 2, 1},     // delete
      {"kitap", "kittap", 2, 1},   // insert
      {"kitap", "kitab", 2, 1},    // substitute
      {"kitap", "kitpa", 2, 1},    // swap
      {"kitap", "iktpa", 2, 2},    // two swaps
      {"hastane", "hastahane", 2, 2},
      {"", "ab", 2, 2},
      {"", "", 2, 0},
      {"kitap", "masa", 2, 3},     // past the limit: limit + 1
      {"ab", "abcdef", 2, 3},      // the lengths alone are too far apart
      {"kitap", "katip", 1, 2},
  };
  // Each pair is checked both ways round, so the distance must not depend on which word comes
  // first.
  for (const Case& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b, c.limit), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(EditDistance(c.b, c.a, c.limit), c.distance) << c.b << " / " << c.a;
  }
}

TEST(EditDistance, VeryLongWordsAreTooFar) {
  // Words of 200 letters come back as limit + 1 even when they are equal, so length alone can put
  // a word past the limit.
  const std::string long_word(200, 'a');
  EXPECT_EQ(EditDistance(long_word, long_word, 2), 3);
  EXPECT_EQ(EditDistance(long_word, "a", 2), 3);
}

}  // namespace
}  // namespace tarvelo::suggest

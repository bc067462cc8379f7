/*
 * Checks that the embedded resources hold non-empty dictionary resources DAT1 to DAT7 under type
 * DATS and no others, and that a lookup matches on type and name together.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(Resources, TheProgramCarriesTheSevenDictionaryResources) {
  for (const char* name : {"DAT1", "DAT2", "DAT3", "DAT4", "DAT5", "DAT6", "DAT7"}) {
    const auto bytes = EmbeddedResources().Find("DATS", name);
    ASSERT_TRUE(bytes) << name;
    EXPECT_FALSE(bytes->empty()) << name;
  }
  EXPECT_FALSE(EmbeddedResources().Find("DATS", "DAT8"));
  EXPECT_FALSE(EmbeddedResources().Find("WAVE", "DAT1"));
}

TEST(Resources, MemoryResourcesAreLookedUpByTypeAndName) {
  MemoryResources r;
  // The length-taking string constructor keeps all three bytes; a plain literal would stop at the
  // embedded NUL and the size check would fail.
  r.Add("DATS", "DAT1", std::string("a\0b", 3));
  ASSERT_TRUE(r.Find("DATS", "DAT1"));
  EXPECT_EQ(r.Find("DATS", "DAT1")->size(), 3u);
  EXPECT_FALSE(r.Find("DATS", "DAT2"));
  EXPECT_FALSE(r.Find("WAVE", "DAT1"));
}

}  // namespace
}  // namespace tarvelo

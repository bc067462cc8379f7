// libFuzzer target for the rich-text document: any bytes must read without a fault,
// and what the writer makes of the result must read back to the same document, also
// after a replacement and a colouring at positions taken from the input.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtf/rtf_document.h"

namespace {

using tarvelo::rtf::Document;

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckRoundTrip(const Document& doc) {
  Check(doc.Length() == static_cast<int>(doc.PlainText().size()));
  const std::string written = doc.ToRtf();
  const Document again = Document::Parse(written);
  Check(again == doc);
  Check(again.ToRtf() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Document doc = Document::Parse(input);
  CheckRoundTrip(doc);
  if (size < 4) return 0;

  const int length = doc.Length();
  const int pos = static_cast<int>(data[0] | data[1] << 8) % (length + 3) - 1;
  const int count = data[2] % 9 - 1;
  (void)doc.FormatAt(pos);
  const int found = doc.Find(U"a", pos);
  Check(found == -1 || (found >= 0 && found < length && doc.PlainText()[static_cast<std::size_t>(found)] == U'a'));
  static constexpr std::u32string_view kTexts[] = {U"", U"x", U"\u015F\u0436\n\t", U"a\nb\nc", U"\r\x01\U0001F600"};
  doc.Replace(pos, count, kTexts[data[3] % 5]);
  CheckRoundTrip(doc);
  doc.SetColor(pos / 2, count + 3, tarvelo::rtf::Color{data[3], data[2], 7});
  CheckRoundTrip(doc);
  return 0;
}

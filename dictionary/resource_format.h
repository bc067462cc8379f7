#pragma once
// The layout of the seven dictionary resources of type "DATS".
//
//   Turkish → Bulgarian: DAT2 headwords (Windows-1254, CR LF between lines),
//                        DAT3 index (20-byte records), DAT4 translations (Windows-1251),
//                        DAT6 additional-information documents (RTF, 7-bit).
//   Bulgarian → Turkish: DAT5 headwords (Windows-1251), DAT1 index (8-byte records),
//                        DAT7 translations (Windows-1254).
//
// Line i of a headword list and record i of its index describe the same entry. All
// integers are signed 32-bit little-endian; offsets count bytes from the start of the
// resource they point into. Translation pieces tile their resource exactly in record
// order, and so do the documents of the records that have one.
//
// Each headword list has a search index made from it when the resources are built:
// IDX2 for DAT2, IDX5 for DAT5 (see headword_index.h). A resource set without them still
// opens; the store then makes the index itself.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::dict {

inline constexpr std::string_view kResourceType = "DATS";
inline constexpr std::string_view kBulgarianIndex = "DAT1";
inline constexpr std::string_view kTurkishHeadwords = "DAT2";
inline constexpr std::string_view kTurkishIndex = "DAT3";
inline constexpr std::string_view kTurkishTexts = "DAT4";
inline constexpr std::string_view kBulgarianHeadwords = "DAT5";
inline constexpr std::string_view kTurkishInfo = "DAT6";
inline constexpr std::string_view kBulgarianTexts = "DAT7";
inline constexpr std::string_view kTurkishHeadwordIndex = "IDX2";
inline constexpr std::string_view kBulgarianHeadwordIndex = "IDX5";

struct TurkishEntryRecord {
  std::int32_t text_offset = 0;
  std::int32_t text_length = 0;
  std::int32_t info_offset = 0;
  std::int32_t info_length = 0;
  std::int32_t has_info = 0;
};
inline constexpr std::size_t kTurkishRecordSize = 20;

struct BulgarianEntryRecord {
  std::int32_t text_offset = 0;
  std::int32_t text_length = 0;
};
inline constexpr std::size_t kBulgarianRecordSize = 8;

inline std::int32_t ReadInt32(std::string_view bytes, std::size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    std::int32_t v;  // one load, which lets the checks over whole indexes vectorise
    std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
  } else {
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])); };
    return static_cast<std::int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  }
}

inline void AppendInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) out += static_cast<char>(v >> (8 * k) & 0xFF);
}

// record i of DAT3; the caller guarantees 20·(i+1) <= size.
inline TurkishEntryRecord ReadTurkishRecord(std::string_view index, std::size_t i) {
  const std::size_t at = kTurkishRecordSize * i;
  return {ReadInt32(index, at), ReadInt32(index, at + 4), ReadInt32(index, at + 8), ReadInt32(index, at + 12),
          ReadInt32(index, at + 16)};
}

inline BulgarianEntryRecord ReadBulgarianRecord(std::string_view index, std::size_t i) {
  const std::size_t at = kBulgarianRecordSize * i;
  return {ReadInt32(index, at), ReadInt32(index, at + 4)};
}

inline void AppendRecord(std::string& out, const TurkishEntryRecord& r) {
  for (std::int32_t v : {r.text_offset, r.text_length, r.info_offset, r.info_length, r.has_info}) AppendInt32(out, v);
}

inline void AppendRecord(std::string& out, const BulgarianEntryRecord& r) {
  AppendInt32(out, r.text_offset);
  AppendInt32(out, r.text_length);
}

// Splits a headword list: every CR LF, lone CR or lone LF ends a line; the text after
// the last line break is the last line. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace tarvelo::dict

#pragma once
// The dictzip format of StarDict's .dict.dz files: a gzip file whose deflate stream is
// flushed at every chunk of kDictzipChunk bytes, with the compressed length of each chunk
// in the gzip header's "RA" field, so that a reader inflates only the chunk it needs.
// Any gzip reader reads it whole (zcat). Compression is zlib's.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvelo::stardict {

// The uncompressed length of a chunk, as Debian's dictzip makes them.
inline constexpr std::size_t kDictzipChunk = 58315;

// `data` as a dictzip file; throws std::length_error for more than the header can count
// (about 1.9 GB).
std::string Dictzip(std::string_view data);

}  // namespace tarvelo::stardict

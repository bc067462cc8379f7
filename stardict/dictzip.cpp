#include "stardict/dictzip.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tarvelo::stardict {
namespace {

void PutLittle16(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutLittle32(std::string& out, std::uint32_t value) {
  PutLittle16(out, value & 0xFFFF);
  PutLittle16(out, value >> 16);
}

// Feeds `in` to the stream with `flush` and appends what comes out.
void Deflate(z_stream& z, std::string_view in, int flush, std::string& out) {
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  unsigned char buffer[1 << 16];
  int status = Z_OK;
  do {
    z.next_out = buffer;
    z.avail_out = sizeof buffer;
    status = deflate(&z, flush);
    if (status == Z_STREAM_ERROR) throw std::runtime_error("dictzip: the deflate stream failed");
    out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - z.avail_out);
  } while (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
}

}  // namespace

std::string Dictzip(std::string_view data) {
  const std::size_t chunks = (data.size() + kDictzipChunk - 1) / kDictzipChunk;
  // The "RA" field: version, chunk length, chunk count and one 16-bit length a chunk,
  // after the field's own 4-byte head, all within the 16-bit length of the extra field.
  const std::size_t field = 6 + 2 * chunks;
  if (field + 4 > 0xFFFF) throw std::length_error("dictzip: too much data for one file");

  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("dictzip: zlib could not start");
  std::string body;
  std::vector<std::size_t> lengths;
  try {
    for (std::size_t at = 0; at < data.size(); at += kDictzipChunk) {
      const std::size_t before = body.size();
      // A full flush ends the chunk on a byte boundary with no reference to what came
      // before: a reader can start inflating there.
      Deflate(z, data.substr(at, kDictzipChunk), Z_FULL_FLUSH, body);
      lengths.push_back(body.size() - before);
      if (lengths.back() > 0xFFFF) throw std::length_error("dictzip: a chunk does not compress into 64 KiB");
    }
    Deflate(z, {}, Z_FINISH, body);
  } catch (...) {
    deflateEnd(&z);
    throw;
  }
  deflateEnd(&z);

  std::string out;
  out += "\x1f\x8b\x08";  // gzip, deflate
  out += '\x04';          // FLG: an extra field
  PutLittle32(out, 0);    // no modification time: the same data give the same file
  out += '\x02';          // XFL: best compression
  out += '\x03';          // OS: Unix
  PutLittle16(out, field + 4);
  out += "RA";
  PutLittle16(out, field);
  PutLittle16(out, 1);  // version
  PutLittle16(out, kDictzipChunk);
  PutLittle16(out, chunks);
  for (std::size_t length : lengths) PutLittle16(out, length);
  out += body;
  const uLong crc =
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  PutLittle32(out, static_cast<std::uint32_t>(crc));
  PutLittle32(out, static_cast<std::uint32_t>(data.size()));
  return out;
}

}  // namespace tarvelo::stardict

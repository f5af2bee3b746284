// Fuzz target: PNG images, decoded, turned into pictures, and written and
// read back, which must give the same pixels.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/pictures/PictureCodec.h"
#include "host/pictures/PngCodec.h"

namespace {

// Mutations nearly always break a chunk's checksum, and the reader stops
// there; putting the checksums right lets the fuzzer reach what follows.
void FixChecksums(std::vector<std::uint8_t>& b) {
  std::size_t at = 8;
  while (at + 12 <= b.size()) {
    const std::uint32_t length = (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
    if (length > b.size() - at - 12) return;
    const uLong crc = crc32(0, b.data() + at + 4, static_cast<uInt>(length + 4));
    const std::size_t crcAt = at + 8 + length;
    for (int i = 0; i < 4; ++i) b[crcAt + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    at = crcAt + 4;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::ImageLimits limits;
  limits.maxPixels = std::int64_t{1} << 18;
  std::vector<std::uint8_t> bytes(data, data + size);
  FixChecksums(bytes);
  const host::DecodeResult r = host::DecodePng(bytes.data(), bytes.size(), limits);
  if (!r.Ok()) return 0;
  host::PictureFromImage(r.image);
  const std::vector<std::uint8_t> again = host::EncodePng(r.image);
  const host::DecodeResult back = host::DecodePng(again.data(), again.size(), limits);
  if (!back.Ok() || back.image.pixels != r.image.pixels || back.image.hasAlpha != r.image.hasAlpha) std::abort();
  return 0;
}

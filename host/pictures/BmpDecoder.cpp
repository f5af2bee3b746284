// Bitmap files.
#include "host/pictures/BmpDecoder.h"

#include "host/pictures/ByteReader.h"
#include "host/pictures/DibReader.h"

namespace host {

namespace {
// Checks a bitmap file's signature, reads from its file header where the pixels start, and leaves
// the rest to DecodeDib, which finds the bitmap header right after these 14 bytes.
constexpr std::size_t kFileHeaderSize = 14;
}  // namespace

bool LooksLikeBmp(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

DecodeResult DecodeBmp(const std::uint8_t* data, std::size_t size, const ImageLimits& limits) {
  if (!LooksLikeBmp(data, size)) return DecodeResult::Fail("not a bitmap file");
  const ByteReader reader(data, size);
  std::uint32_t bitsAt = 0;
  if (size < kFileHeaderSize || !reader.U32(10, bitsAt)) return DecodeResult::Fail("the file header is cut short");
  // An offset of 0 means the bits follow the colour table.
  std::optional<std::uint64_t> bits;
  // Left empty, bits makes DecodeDib start at the end of the colour table.
  if (bitsAt != 0) bits = bitsAt;
  return DecodeDib(reader, kFileHeaderSize, bits, DibKind::File, limits);
}

}  // namespace host

// Device-independent bitmaps: header, masks, colour table and plain rows.
//
// Every size is worked out in 64 bits and checked against the data before
// anything is read or allocated: a header may claim any width, height,
// colour count or offset.
#include "host/pictures/DibReader.h"

#include <algorithm>
#include <bit>

namespace host {

namespace {

constexpr std::uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;
constexpr std::uint32_t kCoreHeaderSize = 12, kInfoHeaderSize = 40, kLargestHeaderSize = 124;

bool Fail(std::string& error, std::string why) {
  error = std::move(why);
  return false;
}

bool ValidDepth(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

bool ReadCoreHeader(const ByteReader& data, std::size_t at, DibHeader& h) {
  std::uint16_t w = 0, ht = 0, bpp = 0;
  if (!data.U16(at + 4, w) || !data.U16(at + 6, ht) || !data.U16(at + 10, bpp)) return false;
  h.width = w;
  h.height = ht;
  h.bitsPerPixel = bpp;
  return true;
}

bool ReadInfoHeader(const ByteReader& data, std::size_t at, DibHeader& h, std::string& error) {
  std::int32_t w = 0, ht = 0;
  std::uint16_t bpp = 0;
  if (!data.S32(at + 4, w) || !data.S32(at + 8, ht) || !data.U16(at + 14, bpp) || !data.U32(at + 16, h.compression) ||
      !data.U32(at + 32, h.colorsUsed)) {
    return Fail(error, "the bitmap header is cut short");
  }
  if (ht == INT32_MIN) return Fail(error, "the bitmap height is out of range");
  h.width = w;
  h.topDown = ht < 0;
  h.height = ht < 0 ? -std::int64_t{ht} : ht;
  h.bitsPerPixel = bpp;
  return true;
}

// The default masks of 16 bpp (5-5-5) and 32 bpp (8-8-8, alpha on top),
// or the masks stored with the header.
bool ReadMasks(const ByteReader& data, std::size_t at, DibHeader& h, std::string& error) {
  const bool fields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  if (!fields) {
    if (h.bitsPerPixel == 16) {
      h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    } else {
      h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF, h.masks[3] = 0xFF000000;
    }
    return true;
  }
  if (h.bitsPerPixel != 16 && h.bitsPerPixel != 32) return Fail(error, "bit-field masks need 16 or 32 bits a pixel");
  const int count = h.compression == kBiAlphaBitfields || h.headerSize >= 56 ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    if (!data.U32(at + 40 + 4 * i, h.masks[i])) return Fail(error, "the colour masks are cut short");
  }
  // A plain info header is followed by its masks; larger headers hold them.
  if (h.headerSize == kInfoHeaderSize) h.tableEnd += 4 * static_cast<std::uint64_t>(count);
  return true;
}

// The colour table. When the header does not count its entries (the small
// header never does), a full table is expected, but one that the pixel
// offset cuts short is taken as it stands.
bool ReadPalette(const ByteReader& data, DibHeader& h, std::optional<std::uint64_t> bitsAt, std::string& error) {
  const std::uint64_t entrySize = h.headerSize == kCoreHeaderSize ? 3 : 4;
  const std::uint64_t start = h.tableEnd;
  std::uint64_t count = h.headerSize == kCoreHeaderSize ? 0 : h.colorsUsed;
  if (h.bitsPerPixel <= 8 && count == 0) {
    count = 1u << h.bitsPerPixel;
    if (bitsAt && *bitsAt >= start) count = std::min(count, (*bitsAt - start) / entrySize);
  }
  if (count > 256 && h.bitsPerPixel <= 8) return Fail(error, "the colour table has too many entries");
  h.tableEnd += count * entrySize;  // a table beside deeper pixels is skipped
  if (h.bitsPerPixel > 8) return true;
  if (!data.Has(start, count * entrySize)) return Fail(error, "the colour table is cut short");
  const std::size_t used = std::min<std::size_t>(count, 1u << h.bitsPerPixel);
  h.palette.resize(used);
  const std::uint8_t* p = data.Data() + start;
  for (std::size_t i = 0; i < used; ++i, p += entrySize) {
    h.palette[i] = 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
  }
  return true;
}

// One channel of a masked pixel scaled to 0..255, rounded to nearest.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t max = mask >> shift;
  const std::uint64_t v = (pixel & mask) >> shift;
  return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
}

std::uint32_t PaletteColour(const DibHeader& h, std::uint32_t index) {
  return index < h.palette.size() ? h.palette[index] : 0xFF000000u;
}

// One pixel of a plain row; alpha is returned in the top byte (0 when the
// depth has none).
std::uint32_t RowPixel(const DibHeader& h, const std::uint8_t* row, std::int64_t x) {
  switch (h.bitsPerPixel) {
    case 1: return PaletteColour(h, (row[x >> 3] >> (7 - (x & 7))) & 1);
    case 4: return PaletteColour(h, (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
    case 8: return PaletteColour(h, row[x]);
    case 24: {
      const std::uint8_t* p = row + x * 3;
      return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    default: {
      const std::uint8_t* p = row + x * (h.bitsPerPixel / 8);
      std::uint32_t v = p[0] | (std::uint32_t{p[1]} << 8);
      if (h.bitsPerPixel == 32) v |= (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
      return (Channel(v, h.masks[3]) << 24) | (Channel(v, h.masks[0]) << 16) | (Channel(v, h.masks[1]) << 8) |
             Channel(v, h.masks[2]);
    }
  }
}

constexpr std::uint64_t Stride(std::int64_t width, int bpp) {
  return (static_cast<std::uint64_t>(width) * bpp + 31) / 32 * 4;
}

// The bytes of plain rows, with an icon image's AND mask after them when
// `withMask`.
std::uint64_t PlainBytes(const DibHeader& h, bool withMask) {
  const std::uint64_t rows = static_cast<std::uint64_t>(h.height);
  return Stride(h.width, h.bitsPerPixel) * rows + (withMask ? Stride(h.width, 1) * rows : 0);
}

// Plain rows, already checked to be there in full, with an icon image's
// AND mask when `withMask`. An icon image without one (32 bits a pixel
// only) takes its mask from its alpha: clear where alpha is 0.
void DecodeRows(const ByteReader& data, std::uint64_t at, const DibHeader& h, DibKind kind, bool withMask,
                DecodedImage& image) {
  const std::uint64_t stride = Stride(h.width, h.bitsPerPixel);
  const std::uint64_t maskStride = Stride(h.width, 1);
  const std::uint64_t rows = static_cast<std::uint64_t>(h.height);
  bool anyAlpha = false;
  for (std::int64_t r = 0; r < h.height; ++r) {
    const int y = static_cast<int>(h.topDown ? r : h.height - 1 - r);
    const std::uint8_t* row = data.Data() + at + r * stride;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = RowPixel(h, row, x);
      anyAlpha = anyAlpha || (p >> 24) != 0;
      image.At(x, y) = p;
    }
  }
  // Alpha counts only in a 32-bpp icon image that has some; everything else is opaque.
  image.hasAlpha = kind == DibKind::IconImage && h.bitsPerPixel == 32 && anyAlpha;
  if (!image.hasAlpha) {
    for (std::uint32_t& p : image.pixels) p |= 0xFF000000u;
  }
  if (kind == DibKind::IconImage && !withMask) {
    image.mask.assign(image.pixels.size(), 0);
    if (image.hasAlpha)
      for (std::size_t i = 0; i < image.pixels.size(); ++i) image.mask[i] = (image.pixels[i] >> 24) == 0 ? 1 : 0;
  } else if (kind == DibKind::IconImage) {
    image.mask.assign(image.pixels.size(), 0);
    const std::uint64_t maskAt = at + stride * rows;
    for (std::int64_t r = 0; r < h.height; ++r) {
      const int y = static_cast<int>(h.height - 1 - r);
      const std::uint8_t* row = data.Data() + maskAt + r * maskStride;
      std::uint8_t* out = image.mask.data() + static_cast<std::size_t>(y) * image.width;
      for (int x = 0; x < image.width; ++x) out[x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
  }
}

}  // namespace

bool ReadDibHeader(const ByteReader& data, std::size_t at, DibKind kind, std::optional<std::uint64_t> bitsAt,
                   DibHeader& h, std::string& error) {
  if (!data.U32(at, h.headerSize)) return Fail(error, "the bitmap header is cut short");
  const bool core = h.headerSize == kCoreHeaderSize;
  if (!core && (h.headerSize < kInfoHeaderSize || h.headerSize > kLargestHeaderSize)) {
    return Fail(error, "the bitmap header has an unknown size (" + std::to_string(h.headerSize) + ")");
  }
  if (!data.Has(at, h.headerSize)) return Fail(error, "the bitmap header is cut short");
  if (core ? !ReadCoreHeader(data, at, h) : !ReadInfoHeader(data, at, h, error)) {
    return error.empty() ? Fail(error, "the bitmap header is cut short") : false;
  }
  if (h.width <= 0 || h.height <= 0) {
    return Fail(error, "the bitmap size is not positive (" + std::to_string(h.width) + " x " +
                           std::to_string(h.topDown ? -h.height : h.height) + ")");
  }
  if (!ValidDepth(h.bitsPerPixel)) return Fail(error, "unsupported depth of " + std::to_string(h.bitsPerPixel) + " bits a pixel");
  const std::uint32_t c = h.compression;
  if (c != kBiRgb && c != kBiRle8 && c != kBiRle4 && c != kBiBitfields && c != kBiAlphaBitfields) {
    return Fail(error, "unsupported compression " + std::to_string(c));
  }
  if ((c == kBiRle8 && h.bitsPerPixel != 8) || (c == kBiRle4 && h.bitsPerPixel != 4)) {
    return Fail(error, "the compression does not match the depth");
  }
  if (c == kBiRle8 || c == kBiRle4) {
    if (kind == DibKind::IconImage) return Fail(error, "an icon image cannot be compressed");
    if (h.topDown) return Fail(error, "a compressed bitmap cannot be top-down");
  }
  if (kind == DibKind::IconImage) {
    // The stored height covers the image and its AND mask below it.
    if (h.topDown) return Fail(error, "an icon image cannot be top-down");
    h.height /= 2;
    if (h.height == 0) return Fail(error, "the icon image has no rows");
  }
  h.tableEnd = std::uint64_t{at} + h.headerSize;
  return ReadMasks(data, at, h, error) && ReadPalette(data, h, bitsAt, error);
}

DecodeResult DecodeDib(const ByteReader& data, std::size_t at, std::optional<std::uint64_t> bitsAt, DibKind kind,
                       const ImageLimits& limits) {
  DibHeader h;
  std::string error;
  if (!ReadDibHeader(data, at, kind, bitsAt, h, error)) return DecodeResult::Fail(error);
  const std::uint64_t bits = bitsAt.value_or(h.tableEnd);
  if (bits > data.Size()) return DecodeResult::Fail("the pixel data starts past the end of the data");
  if (!ImageSizeAllowed(h.width, h.height, limits, error)) return DecodeResult::Fail(error);
  const bool compressed = h.compression == kBiRle8 || h.compression == kBiRle4;
  // Plain rows must all be there before room is made for them; compressed
  // ones can only be checked while they are expanded.
  // A 32-bit icon image may leave its AND mask out: its alpha is the mask.
  const bool icon = kind == DibKind::IconImage;
  const bool withMask = icon && !(h.bitsPerPixel == 32 && !data.Has(bits, PlainBytes(h, true)));
  if (!compressed && !data.Has(bits, PlainBytes(h, withMask))) return DecodeResult::Fail("the pixel data is cut short");
  DecodeResult result;
  if (!AllocateImage(result.image, h.width, h.height, limits, error)) return DecodeResult::Fail(error);
  result.image.bitsPerPixel = h.bitsPerPixel;
  if (compressed) {
    error = DecodeDibRle(data, bits, h, result.image);
    if (!error.empty()) return DecodeResult::Fail(error);
  } else {
    DecodeRows(data, bits, h, kind, withMask, result.image);
  }
  return result;
}

}  // namespace host

// Device-independent bitmaps: the header, colour table and pixel rows that
// a bitmap file carries after its file header and an icon file carries for
// each of its images (with the height doubled for the AND mask below it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/pictures/ByteReader.h"
#include "host/pictures/DecodedImage.h"

namespace host {

struct DibHeader {
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows of the image (for an icon image, without the mask)
  bool topDown = false;
  int bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::uint32_t masks[4] = {};  // red, green, blue, alpha of 16- and 32-bpp pixels
  std::vector<std::uint32_t> palette;  // 0xFFRRGGBB
  std::uint64_t tableEnd = 0;          // offset just past the header, masks and colour table
};

enum class DibKind { File, IconImage };

// Reads the header at `at` and the colour table after it (which cannot
// reach past `bitsAt`, where the pixels start, when that is known).
bool ReadDibHeader(const ByteReader& data, std::size_t at, DibKind kind, std::optional<std::uint64_t> bitsAt,
                   DibHeader& header, std::string& error);

// Decodes the whole bitmap: header at `at`, pixel bits at `bitsAt` (none:
// right after the colour table, as in an icon image). An icon image also
// yields its AND mask, and its alpha when a 32-bpp image carries any.
DecodeResult DecodeDib(const ByteReader& data, std::size_t at, std::optional<std::uint64_t> bitsAt, DibKind kind,
                       const ImageLimits& limits);

// Run-length compressed pixels (8 or 4 bits a pixel) from [at, end),
// bottom-up, into an image already sized; returns an error or "".
std::string DecodeDibRle(const ByteReader& data, std::uint64_t at, const DibHeader& header, DecodedImage& image);

}  // namespace host

// Image files built in memory for the loader tests: bitmap files of every
// depth and row order, icon files from a list of images, and byte helpers
// to break them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host::fixtures {

using Bytes = std::vector<std::uint8_t>;

// Colours of the test grids, 0xRRGGBB.
inline const std::map<char, std::uint32_t> kColours = {
    {'K', 0x000000}, {'R', 0xFF0000}, {'G', 0x00FF00}, {'B', 0x0000FF}, {'W', 0xFFFFFF}};

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
inline void Append16(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 2);
  Put16(b, b.size() - 2, v);
}
inline void Append32(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 4);
  Put32(b, b.size() - 4, v);
}

struct DibSpec {
  std::vector<std::string> rows;  // the image, top row first, letters of kColours
  int bpp = 24;
  std::uint32_t compression = 0;  // 0 plain, 3 bit fields
  bool topDown = false;
  bool coreHeader = false;         // the 12-byte header with 3-byte colour entries
  std::vector<std::uint32_t> masks;  // bit fields: red, green, blue
  // Icon images: the AND mask rows ('1' transparent) and per-pixel alpha.
  std::vector<std::string> andMask;
  std::vector<std::uint8_t> alpha;
};

inline DibSpec Dib(std::vector<std::string> rows, int bpp, std::uint32_t compression = 0,
                   std::vector<std::uint32_t> masks = {}, bool coreHeader = false) {
  DibSpec spec;
  spec.rows = std::move(rows);
  spec.bpp = bpp;
  spec.compression = compression;
  spec.masks = std::move(masks);
  spec.coreHeader = coreHeader;
  return spec;
}

// The header, masks, colour table and pixel rows of a device-independent
// bitmap. Indexed depths take their palette from the letters in order of
// first use.
Bytes MakeDib(const DibSpec& spec);

// A bitmap file around MakeDib's bytes (pixel offset just past the table).
Bytes MakeBmp(const DibSpec& spec);

// A bitmap file of run-length compressed bits with the given palette.
Bytes MakeRleBmp(int width, int height, int bpp, const std::vector<std::uint32_t>& palette, const Bytes& bits);

struct IconImage {
  int dirWidth = 0;  // what the directory says
  int dirHeight = 0;
  int dirBits = 0;
  Bytes data;  // an icon DIB (height doubled) or a PNG stream
};

// An icon file: directory then the images in order.
Bytes MakeIco(const std::vector<IconImage>& images);

// An icon DIB: MakeDib with the height doubled and the AND mask appended.
Bytes MakeIconDib(const DibSpec& spec);

}  // namespace host::fixtures

// Image files built in memory for the loader tests.
#include "tests/host/pictures/ImageFixtures.h"

#include <algorithm>
#include <bit>

namespace host::fixtures {

namespace {

// Bits in a row rounded up to whole 32-bit units, given in bytes: 5 pixels at 24 bits are 120
// bits, so (120 + 31) / 32 * 4 = 16.
std::uint32_t Stride(int width, int bpp) { return static_cast<std::uint32_t>((width * bpp + 31) / 32 * 4); }

// A letter's position here is its palette index. Rows are scanned top first whatever the file's
// row order, so {"RBRBB", "BBRRB"} gives R = 0 and B = 1 either way. At 1 bit a pixel the rows may
// use two letters at most.
std::vector<char> PaletteLetters(const std::vector<std::string>& rows) {
  std::vector<char> letters;
  for (const std::string& row : rows) {
    for (char c : row) {
      if (std::find(letters.begin(), letters.end(), c) == letters.end()) letters.push_back(c);
    }
  }
  return letters;
}

// A colour packed under masks (channels of 0 or 255 pack exactly).
std::uint32_t PackMasked(std::uint32_t rgb, const std::vector<std::uint32_t>& masks) {
  std::uint32_t v = 0;
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t c = (rgb >> (16 - 8 * i)) & 0xFF;
    const int shift = std::countr_zero(masks[i]);
    // Scales 0..255 to the mask's own range, rounding to nearest: 255 under 0x07E0 becomes (255 *
    // 63 + 127) / 255 = 63, then moves up 5 bits. Each mask must be non-zero and without gaps.
    v |= ((c * (masks[i] >> shift) + 127) / 255) << shift;
  }
  return v;
}

// Depths 1 and 4 OR their bits into a shared byte, so the row must start out zeroed.
void PutPixel(Bytes& row, int x, int bpp, std::uint32_t rgb, std::uint32_t index, std::uint8_t alpha,
              const std::vector<std::uint32_t>& masks) {
  switch (bpp) {
    // The leftmost pixel takes the highest bit: index 1 at x = 1 sets 0x40.
    case 1: row[x / 8] |= static_cast<std::uint8_t>(index << (7 - x % 8)); break;
    case 4: row[x / 2] |= static_cast<std::uint8_t>(index << (x % 2 ? 0 : 4)); break;
    case 8: row[x] = static_cast<std::uint8_t>(index); break;
    case 16: Put16(row, x * 2, PackMasked(rgb, masks.empty() ? std::vector<std::uint32_t>{0x7C00, 0x3E0, 0x1F} : masks)); break;
    case 24:
      row[x * 3] = static_cast<std::uint8_t>(rgb);
      row[x * 3 + 1] = static_cast<std::uint8_t>(rgb >> 8);
      row[x * 3 + 2] = static_cast<std::uint8_t>(rgb >> 16);
      break;
    default:
      // Alpha is written only without masks; with them it is ignored.
      Put32(row, x * 4, masks.empty() ? (rgb | (std::uint32_t{alpha} << 24)) : PackMasked(rgb, masks));
      break;
  }
}

}  // namespace

Bytes MakeDib(const DibSpec& spec) {
  // The first row sets the width, so there must be at least one row and none may be shorter.
  const int width = static_cast<int>(spec.rows[0].size());
  const int height = static_cast<int>(spec.rows.size());
  // Above 8 bits the list stays empty: no colour table is written, and the index found for each
  // pixel is an unused 0.
  const std::vector<char> letters = spec.bpp <= 8 ? PaletteLetters(spec.rows) : std::vector<char>{};
  Bytes b;
  if (spec.coreHeader) {
    Append32(b, 12);
    Append16(b, width);
    Append16(b, height);
    Append16(b, 1);
    Append16(b, spec.bpp);
  } else {
    Append32(b, 40);
    Append32(b, width);
    // A negative height marks top-down rows: 3 rows are stored as 0xFFFFFFFD.
    Append32(b, spec.topDown ? static_cast<std::uint32_t>(-height) : height);
    Append16(b, 1);
    Append16(b, spec.bpp);
    Append32(b, spec.compression);
    for (int i = 0; i < 3; ++i) Append32(b, 0);  // image size, resolution
    Append32(b, static_cast<std::uint32_t>(letters.size()));
    Append32(b, 0);
    if (spec.compression == 3) {
      for (std::uint32_t m : spec.masks) Append32(b, m);
    }
  }
  for (char c : letters) {
    const std::uint32_t rgb = kColours.at(c);
    b.push_back(static_cast<std::uint8_t>(rgb));
    b.push_back(static_cast<std::uint8_t>(rgb >> 8));
    b.push_back(static_cast<std::uint8_t>(rgb >> 16));
    if (!spec.coreHeader) b.push_back(0);
  }
  const std::uint32_t stride = Stride(width, spec.bpp);
  for (int r = 0; r < height; ++r) {
    // Bottom-up files start with the last image row: with 3 rows, r = 0 takes y = 2.
    const int y = spec.topDown ? r : height - 1 - r;
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
      const char c = spec.rows[y][x];
      const auto index = static_cast<std::uint32_t>(std::find(letters.begin(), letters.end(), c) - letters.begin());
      // Alpha follows the image, top row first, not the file order: pixel (1, 1) of a 4-wide image
      // is entry 5.
      const std::uint8_t alpha = spec.alpha.empty() ? 0 : spec.alpha[static_cast<std::size_t>(y) * width + x];
      PutPixel(row, x, spec.bpp, kColours.at(c), index, alpha, spec.masks);
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

Bytes MakeBmp(const DibSpec& spec) {
  const Bytes dib = MakeDib(spec);
  const std::uint32_t pixelBytes = Stride(static_cast<int>(spec.rows[0].size()), spec.bpp) *
                                   static_cast<std::uint32_t>(spec.rows.size());
  Bytes b = {'B', 'M'};
  Append32(b, static_cast<std::uint32_t>(14 + dib.size()));
  Append32(b, 0);
  // Counting back from the end covers any header, masks and table: a 5 x 3 image at 24 bits has 88
  // DIB bytes, 48 of them pixels, so the offset is 54.
  Append32(b, static_cast<std::uint32_t>(14 + dib.size() - pixelBytes));
  b.insert(b.end(), dib.begin(), dib.end());
  return b;
}

// The bits are appended unchecked, so a test can pass a broken stream.
Bytes MakeRleBmp(int width, int height, int bpp, const std::vector<std::uint32_t>& palette, const Bytes& bits) {
  Bytes b = {'B', 'M'};
  const auto offset = static_cast<std::uint32_t>(14 + 40 + palette.size() * 4);
  Append32(b, static_cast<std::uint32_t>(offset + bits.size()));
  Append32(b, 0);
  Append32(b, offset);
  Append32(b, 40);
  Append32(b, width);
  Append32(b, height);
  Append16(b, 1);
  Append16(b, bpp);
  Append32(b, bpp == 8 ? 1 : 2);
  for (int i = 0; i < 3; ++i) Append32(b, 0);
  Append32(b, static_cast<std::uint32_t>(palette.size()));
  Append32(b, 0);
  for (std::uint32_t rgb : palette) Append32(b, rgb);
  b.insert(b.end(), bits.begin(), bits.end());
  return b;
}

Bytes MakeIconDib(const DibSpec& spec) {
  Bytes b = MakeDib(spec);
  const int width = static_cast<int>(spec.rows[0].size());
  const int height = static_cast<int>(spec.rows.size());
  // Byte 8 is the height only in the 40-byte header, so the spec must not ask for the core one.
  // The positive value also replaces a top-down mark, so the rows must be bottom-up.
  Put32(b, 8, static_cast<std::uint32_t>(height * 2));
  const std::uint32_t stride = Stride(width, 1);
  for (int r = 0; r < height; ++r) {
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
      // Mask rows are bottom-up too; an empty andMask leaves every bit 0, which is opaque.
      if (!spec.andMask.empty() && spec.andMask[height - 1 - r][x] == '1') row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

Bytes MakeIco(const std::vector<IconImage>& images) {
  Bytes b;
  Append16(b, 0);
  Append16(b, 1);
  Append16(b, static_cast<std::uint32_t>(images.size()));
  // Image data starts after the 6-byte header and 16 bytes per entry: 38 for two images.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const IconImage& im : images) {
    // The size comes from the caller, not the data, so the two can disagree; 256 is stored as 0.
    b.push_back(static_cast<std::uint8_t>(im.dirWidth));
    b.push_back(static_cast<std::uint8_t>(im.dirHeight));
    b.push_back(0);
    b.push_back(0);
    Append16(b, 1);
    Append16(b, im.dirBits);
    Append32(b, static_cast<std::uint32_t>(im.data.size()));
    Append32(b, offset);
    offset += static_cast<std::uint32_t>(im.data.size());
  }
  // Must keep the order of the loop above, which summed the offsets.
  for (const IconImage& im : images) b.insert(b.end(), im.data.begin(), im.data.end());
  return b;
}

}  // namespace host::fixtures

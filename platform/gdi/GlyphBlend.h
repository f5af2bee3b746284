// How glyph coverage mixes text into pixels: the blend of one pixel, and
// of a row of coverage into a row of true-colour pixels at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/PixelFormat.h"

namespace win::text {

// The blend of BlendText below for coverage 0..255 without a branch: the
// rounding is exact, so coverage 0 gives the pixel's channels and 255 the
// text's (without the pixel's top byte).
constexpr Pixel BlendTextChannels(Pixel text, Pixel under, int coverage) {
  // Two channels at once, 16 bits apart: each product sum stays below
  // 65536, so no channel carries into the next.
  const std::uint32_t a = static_cast<std::uint32_t>(coverage), b = 255 - a;
  auto mix = [a, b](std::uint32_t t, std::uint32_t u) {
    const std::uint32_t v = t * a + u * b + 0x00800080u;
    return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;  // each / 255, rounded
  };
  return mix(text & 0xFF00FFu, under & 0xFF00FFu) | (mix((text >> 8) & 0xFFu, (under >> 8) & 0xFFu) << 8);
}

// Mixes text into a pixel by its glyph coverage (0..255): each channel
// moves from the pixel's value towards the text's by coverage / 255, in the
// surface's own gamma-encoded values, rounded to nearest. Every glyph pixel
// any text call writes comes from here.
constexpr Pixel BlendText(Pixel text, Pixel under, int coverage) {
  if (coverage <= 0) return under;
  if (coverage >= 255) return text;
  return BlendTextChannels(text, under, coverage);
}

// Blends rows of coverage into rows of true-colour pixels: pixel i of a row
// becomes BlendTextChannels(ink, pixel, coverage[i]) where its coverage is
// above 0 and is left exactly as it was where it is 0. The same values as
// blending each pixel on its own, several pixels at a time. Rows follow
// each other `pixelStride` pixels and `coverageStride` bytes apart.
struct CoverageRows {
  Pixel* pixels;
  std::ptrdiff_t pixelStride;
  const std::uint8_t* coverage;
  std::ptrdiff_t coverageStride;
  std::size_t width;
  std::size_t rows;
};
void BlendCoverageRows(const CoverageRows& block, Pixel ink);

// The same blend where most pixels under the glyph are one colour, `under`,
// whose blended values are known (GlyphTint): four pixels all of that
// colour take theirs from `tinted` (rows `tintedStride` apart, laid out like
// the coverage), every other pixel is blended as BlendCoverageRows blends
// it. The result is the same, pixel for pixel. Every tinted row must run on
// for three values past the block (a glyph's tint is padded for that).
// With `roomPast`, every surface row has room for three pixels past the
// block too: the last pixels of a row may then go four at a time, where
// the pixels and tinted values past the row are all of that colour (and
// so are written back as they were).
struct TintedRows {
  const Pixel* tinted;
  std::ptrdiff_t tintedStride;
  Pixel under;
  bool roomPast = false;
};
void BlendCoverageRowsOver(const CoverageRows& block, Pixel ink, const TintedRows& known);

}  // namespace win::text

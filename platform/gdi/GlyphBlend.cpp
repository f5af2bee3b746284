// Blending coverage rows. Where SSE2 is there (every x86-64), four pixels
// go at once: each channel in a 16-bit lane, with the same exact rounding
// as the one-pixel blend (every product sum stays below 65536).
#include "platform/gdi/GlyphBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>

namespace win::text {

namespace {

void BlendOneByOne(Pixel* row, const std::uint8_t* coverage, std::size_t n, Pixel ink) {
  for (std::size_t i = 0; i < n; ++i) {
    if (coverage[i] != 0) row[i] = BlendTextChannels(ink, row[i], coverage[i]);
  }
}

}  // namespace

#if defined(__SSE2__)

namespace {

// The constants of one blend: the ink's channels for two pixels, one per
// 16-bit lane (its top byte 0).
struct Ink16 {
  explicit Ink16(Pixel ink)
      : ink(ink), lanes(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink & kPixelMask)), zero)) {}
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  const __m128i channels = _mm_set1_epi32(static_cast<int>(kPixelMask));
  const Pixel ink;
  const __m128i lanes;

  // (ink * a + under * (255 - a)) / 255, rounded, in each lane.
  __m128i Mix(__m128i a16, __m128i u16) const {
    const __m128i v =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lanes, a16), _mm_mullo_epi16(u16, _mm_sub_epi16(full, a16))), half);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  }
};

void BlendRow(Pixel* row, const std::uint8_t* coverage, std::size_t n, const Ink16& k) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint32_t four = 0;
    std::memcpy(&four, coverage + i, 4);
    if (four == 0) continue;  // nothing of the glyph here (its margins)
    // Each coverage byte repeated over its pixel's four channels.
    __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
    a = _mm_unpacklo_epi8(a, a);
    a = _mm_unpacklo_epi16(a, a);
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i low = k.Mix(_mm_unpacklo_epi8(a, k.zero), _mm_unpacklo_epi8(under, k.zero));
    const __m128i high = k.Mix(_mm_unpackhi_epi8(a, k.zero), _mm_unpackhi_epi8(under, k.zero));
    const __m128i mixed = _mm_and_si128(_mm_packus_epi16(low, high), k.channels);
    // Pixels with no coverage keep every bit they had.
    const __m128i keep = _mm_cmpeq_epi32(a, k.zero);
    const __m128i out = _mm_or_si128(_mm_and_si128(keep, under), _mm_andnot_si128(keep, mixed));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), out);
  }
  BlendOneByOne(row + i, coverage + i, n - i, k.ink);
}

}  // namespace

void BlendCoverageRows(const CoverageRows& block, Pixel ink) {
  const Ink16 k(ink);
  for (std::size_t y = 0; y < block.rows; ++y) {
    BlendRow(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pixelStride,
             block.coverage + static_cast<std::ptrdiff_t>(y) * block.coverageStride, block.width, k);
  }
}

#else

void BlendCoverageRows(const CoverageRows& block, Pixel ink) {
  for (std::size_t y = 0; y < block.rows; ++y) {
    BlendOneByOne(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pixelStride,
                  block.coverage + static_cast<std::ptrdiff_t>(y) * block.coverageStride, block.width, ink);
  }
}

#endif

}  // namespace win::text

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

void BlendCoverageRow(Pixel* row, const std::uint8_t* coverage, std::size_t n, Pixel ink) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(255);
  const __m128i half = _mm_set1_epi16(128);
  const __m128i channels = _mm_set1_epi32(static_cast<int>(kPixelMask));
  // The ink's channels for two pixels, one per 16-bit lane (its top byte 0).
  const __m128i ink16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(ink & kPixelMask)), zero);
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
    auto mix = [&](__m128i a16, __m128i u16) {
      const __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(ink16, a16),
                                                    _mm_mullo_epi16(u16, _mm_sub_epi16(full, a16))),
                                      half);
      return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);  // each / 255, rounded
    };
    const __m128i low = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(under, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(under, zero));
    const __m128i mixed = _mm_and_si128(_mm_packus_epi16(low, high), channels);
    // Pixels with no coverage keep every bit they had.
    const __m128i keep = _mm_cmpeq_epi32(a, zero);
    const __m128i out = _mm_or_si128(_mm_and_si128(keep, under), _mm_andnot_si128(keep, mixed));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), out);
  }
  BlendOneByOne(row + i, coverage + i, n - i, ink);
}

#else

void BlendCoverageRow(Pixel* row, const std::uint8_t* coverage, std::size_t n, Pixel ink) {
  BlendOneByOne(row, coverage, n, ink);
}

#endif

}  // namespace win::text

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

void BlendOneByOneOver(Pixel* row, const std::uint8_t* coverage, const Pixel* tinted, std::size_t n, Pixel ink,
                       Pixel under) {
  for (std::size_t i = 0; i < n; ++i) {
    if (coverage[i] != 0) row[i] = row[i] == under ? tinted[i] : BlendTextChannels(ink, row[i], coverage[i]);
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
  const __m128i divide = _mm_set1_epi16(257);
  const __m128i channels = _mm_set1_epi32(static_cast<int>(kPixelMask));
  const Pixel ink;
  const __m128i lanes;

  // (ink * a + under * (255 - a)) / 255, rounded, in each lane: with v the
  // sum plus 128, (v + v / 256) / 256 is v * 257 / 65536, the high half of
  // one multiplication.
  __m128i Mix(__m128i a16, __m128i u16) const {
    const __m128i v =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lanes, a16), _mm_mullo_epi16(u16, _mm_sub_epi16(full, a16))), half);
    return _mm_mulhi_epu16(v, divide);
  }
};

// Four pixels under four coverage bytes, blended.
__m128i BlendFour(__m128i under, std::uint32_t four, const Ink16& k) {
  // Each coverage byte repeated over its pixel's four channels.
  __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
  a = _mm_unpacklo_epi8(a, a);
  a = _mm_unpacklo_epi16(a, a);
  const __m128i low = k.Mix(_mm_unpacklo_epi8(a, k.zero), _mm_unpacklo_epi8(under, k.zero));
  const __m128i high = k.Mix(_mm_unpackhi_epi8(a, k.zero), _mm_unpackhi_epi8(under, k.zero));
  // Pixels with no coverage keep every bit they had: their mix is the
  // pixel itself, its top byte too (the ink's is 0 and the pixel's weight
  // 255), where every other pixel loses its top byte.
  const __m128i keep = _mm_cmpeq_epi32(a, k.zero);
  return _mm_and_si128(_mm_packus_epi16(low, high), _mm_or_si128(k.channels, keep));
}

std::uint32_t FourCoverage(const std::uint8_t* coverage) {
  std::uint32_t four = 0;
  std::memcpy(&four, coverage, 4);
  return four;
}

void BlendRow(Pixel* row, const std::uint8_t* coverage, std::size_t n, const Ink16& k) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const std::uint32_t four = FourCoverage(coverage + i);
    if (four == 0) continue;  // nothing of the glyph here (its margins)
    auto* at = reinterpret_cast<__m128i*>(row + i);
    _mm_storeu_si128(at, BlendFour(_mm_loadu_si128(at), four, k));
  }
  BlendOneByOne(row + i, coverage + i, n - i, k.ink);
}

// Four pixels all of the known colour, whatever their coverage.
bool AllKnown(__m128i pixels, __m128i under) { return _mm_movemask_epi8(_mm_cmpeq_epi32(pixels, under)) == 0xFFFF; }

// The last `left` (1..3) pixels of a row with room past it go four at once
// when the pixels and tinted values past the row are all of the known
// colour too (so those are written back as they were).
bool TailKnown(Pixel* row, const Pixel* tinted, std::size_t left, __m128i under) {
  auto* at = reinterpret_cast<__m128i*>(row);
  const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tinted));
  const int inRow = (1 << (4 * left)) - 1;  // the mask bits of the pixels in the row
  if (!AllKnown(_mm_loadu_si128(at), under) || (_mm_movemask_epi8(_mm_cmpeq_epi32(four, under)) | inRow) != 0xFFFF) {
    return false;
  }
  _mm_storeu_si128(at, four);
  return true;
}

}  // namespace

void BlendCoverageRows(const CoverageRows& block, Pixel ink) {
  const Ink16 k(ink);
  for (std::size_t y = 0; y < block.rows; ++y) {
    BlendRow(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pixelStride,
             block.coverage + static_cast<std::ptrdiff_t>(y) * block.coverageStride, block.width, k);
  }
}

// Four pixels all of the known colour take their tinted values as they
// are; any other four are blended.
void BlendCoverageRowsOver(const CoverageRows& block, Pixel ink, const TintedRows& known) {
  const Ink16 k(ink);
  const __m128i under = _mm_set1_epi32(static_cast<int>(known.under));
  Pixel* row = block.pixels;
  const std::uint8_t* coverage = block.coverage;
  const Pixel* tinted = known.tinted;
  const std::size_t n = block.width, whole = n & ~std::size_t{3}, left = n - whole;
  for (std::size_t y = 0; y < block.rows; ++y) {
    for (std::size_t i = 0; i < whole; i += 4) {
      auto* at = reinterpret_cast<__m128i*>(row + i);
      const __m128i pixels = _mm_loadu_si128(at);
      if (AllKnown(pixels, under)) {
        _mm_storeu_si128(at, _mm_loadu_si128(reinterpret_cast<const __m128i*>(tinted + i)));
      } else if (const std::uint32_t four = FourCoverage(coverage + i); four != 0) {
        _mm_storeu_si128(at, BlendFour(pixels, four, k));
      }
    }
    if (left != 0 && !(known.roomPast && TailKnown(row + whole, tinted + whole, left, under))) {
      BlendOneByOneOver(row + whole, coverage + whole, tinted + whole, left, ink, known.under);
    }
    row += block.pixelStride, coverage += block.coverageStride, tinted += known.tintedStride;
  }
}

#else

void BlendCoverageRowsOver(const CoverageRows& block, Pixel ink, const TintedRows& known) {
  for (std::size_t y = 0; y < block.rows; ++y) {
    const auto dy = static_cast<std::ptrdiff_t>(y);
    BlendOneByOneOver(block.pixels + dy * block.pixelStride, block.coverage + dy * block.coverageStride,
                      known.tinted + dy * known.tintedStride, block.width, ink, known.under);
  }
}

void BlendCoverageRows(const CoverageRows& block, Pixel ink) {
  for (std::size_t y = 0; y < block.rows; ++y) {
    BlendOneByOne(block.pixels + static_cast<std::ptrdiff_t>(y) * block.pixelStride,
                  block.coverage + static_cast<std::ptrdiff_t>(y) * block.coverageStride, block.width, ink);
  }
}

#endif

}  // namespace win::text

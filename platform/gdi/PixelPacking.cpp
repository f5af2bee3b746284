// Packing and unpacking rows of pixels.
#include "platform/gdi/PixelPacking.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/ColorTables.h"

namespace win {

namespace {

// Nearest table index, remembering the last answer: runs of one colour are
// the common case.
class IndexCache {
 public:
  explicit IndexCache(std::span<const Pixel> table) : table_(table) {}
  int operator()(Pixel p) {
    p &= kPixelMask;
    if (p != last_) {
      last_ = p;
      index_ = NearestInTable(table_, p);
    }
    return index_;
  }

 private:
  std::span<const Pixel> table_;
  Pixel last_ = 0xFFFFFFFF;
  int index_ = 0;
};

Pixel FromTable(std::span<const Pixel> table, unsigned index) {
  return index < table.size() ? (table[index] & kPixelMask) : kBlackPixel;
}

// Copies n true-colour words between stored pixels and packed bytes (either
// way: the layouts are the same), dropping the unused top byte. Four words
// go at a time where the processor has 128-bit registers, then two, then one:
// a small bitmap's bits are read and written often, once per masked picture.
void CopyTrueColour(const void* from, int n, void* to) {
  constexpr std::uint64_t kPairMask = (std::uint64_t{kPixelMask} << 32) | kPixelMask;
  const auto* in = static_cast<const BYTE*>(from);
  auto* out = static_cast<BYTE*>(to);
  int x = 0;
#if defined(__SSE2__)
  const __m128i quadMask = _mm_set1_epi32(static_cast<int>(kPixelMask));
  for (; x + 4 <= n; x += 4) {
    const __m128i quad = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_and_si128(quad, quadMask));
  }
#endif
  for (; x + 2 <= n; x += 2) {
    std::uint64_t pair;
    std::memcpy(&pair, in + 4 * x, 8);
    pair &= kPairMask;
    std::memcpy(out + 4 * x, &pair, 8);
  }
  if (x < n) {
    Pixel last;
    std::memcpy(&last, in + 4 * x, 4);
    last &= kPixelMask;
    std::memcpy(out + 4 * x, &last, 4);
  }
}

}  // namespace

bool IsPackedDepth(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

void PackRow(const Pixel* in, int width, int bpp, std::span<const Pixel> table, BYTE* out) {
  switch (bpp) {
    case 1:
    case 4: {
      IndexCache index(table);
      const int perByte = 8 / bpp;
      std::memset(out, 0, static_cast<std::size_t>((width * bpp + 7) / 8));
      for (int x = 0; x < width; ++x) {
        const int shift = 8 - bpp * (x % perByte + 1);  // leftmost pixel in the high bits
        out[x / perByte] = static_cast<BYTE>(out[x / perByte] | (index(in[x]) << shift));
      }
      return;
    }
    case 8: {
      IndexCache index(table);
      for (int x = 0; x < width; ++x) out[x] = static_cast<BYTE>(index(in[x]));
      return;
    }
    case 16:
      for (int x = 0; x < width; ++x) {
        const Pixel p = in[x];
        const unsigned v = ((PixelRed(p) >> 3) << 10) | ((PixelGreen(p) >> 3) << 5) | (PixelBlue(p) >> 3);
        out[2 * x] = static_cast<BYTE>(v & 0xFF);
        out[2 * x + 1] = static_cast<BYTE>(v >> 8);
      }
      return;
    case 24:
      for (int x = 0; x < width; ++x) {
        out[3 * x] = PixelBlue(in[x]);
        out[3 * x + 1] = PixelGreen(in[x]);
        out[3 * x + 2] = PixelRed(in[x]);
      }
      return;
    case 32:
      // The stored words are the packed layout (little-endian: blue, green,
      // red, then the unused byte, which is written 0).
      CopyTrueColour(in, width, out);
      return;
    default: return;
  }
}

void UnpackRow(const BYTE* in, int width, int bpp, std::span<const Pixel> table, Pixel* out) {
  switch (bpp) {
    case 1:
    case 4: {
      const int perByte = 8 / bpp;
      const unsigned mask = (1u << bpp) - 1;
      for (int x = 0; x < width; ++x) {
        const int shift = 8 - bpp * (x % perByte + 1);
        out[x] = FromTable(table, (in[x / perByte] >> shift) & mask);
      }
      return;
    }
    case 8:
      for (int x = 0; x < width; ++x) out[x] = FromTable(table, in[x]);
      return;
    case 16:
      for (int x = 0; x < width; ++x) {
        const unsigned v = in[2 * x] | (unsigned{in[2 * x + 1]} << 8);
        auto widen = [](unsigned c) { return static_cast<int>((c << 3) | (c >> 2)); };
        out[x] = MakePixel(widen((v >> 10) & 31), widen((v >> 5) & 31), widen(v & 31));
      }
      return;
    case 24:
      for (int x = 0; x < width; ++x) out[x] = MakePixel(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
      return;
    case 32:
      CopyTrueColour(in, width, out);
      return;
    default: return;
  }
}

}  // namespace win

// Packing and unpacking rows of pixels.
#include "platform/gdi/PixelPacking.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/ColorTables.h"
#include "platform/gdi/PixelCopy.h"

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
// way: the layouts are the same), dropping the unused top byte. A small
// bitmap's bits are read and written often, once per masked picture, so the
// words go 32 at a time in four 256-bit blocks where the processor has them
// (a version picked once when the program loads; elsewhere each block is
// two 128-bit halves), then 8 at a time, then one by one.
ZARVEL_WIDE_VECTOR_CLONES
void CopyTrueColourImpl(const void* from, int n, void* to) {
  const auto* in = static_cast<const BYTE*>(from);
  auto* out = static_cast<BYTE*>(to);
  int x = 0;
#if defined(__GNUC__)
  // Eight words at any address, allowed to alias the bytes they move.
  typedef Pixel Words __attribute__((vector_size(32), aligned(1), may_alias));
  constexpr int kPerBlock = static_cast<int>(sizeof(Words) / sizeof(Pixel));
  const Words mask = {kPixelMask, kPixelMask, kPixelMask, kPixelMask, kPixelMask, kPixelMask, kPixelMask, kPixelMask};
  auto block = [&](int at) {
    *reinterpret_cast<Words*>(out + 4 * at) = *reinterpret_cast<const Words*>(in + 4 * at) & mask;
  };
  for (; x + 4 * kPerBlock <= n; x += 4 * kPerBlock) {
    block(x);
    block(x + kPerBlock);
    block(x + 2 * kPerBlock);
    block(x + 3 * kPerBlock);
  }
  for (; x + kPerBlock <= n; x += kPerBlock) block(x);
#endif
  for (; x < n; ++x) {
    Pixel word;
    std::memcpy(&word, in + 4 * x, 4);
    word &= kPixelMask;
    std::memcpy(out + 4 * x, &word, 4);
  }
}

}  // namespace

void CopyTrueColour(const void* from, int n, void* to) { CopyTrueColourImpl(from, n, to); }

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

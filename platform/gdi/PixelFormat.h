// How colours are stored in a surface. Every bitmap keeps one 32-bit word per
// pixel, 0x00RRGGBB (the byte order of a 32-bpp device-independent bitmap),
// whatever its depth; a bitmap of lower depth quantizes each value it stores
// to what that depth can hold, so what can be read back is what the depth
// would have kept.
#pragma once

#include "platform/Types.h"

namespace win {

using Pixel = std::uint32_t;

constexpr Pixel kPixelMask = 0x00FFFFFF;

// COLORREF 0x00BBGGRR <-> pixel 0x00RRGGBB.
// Red and blue change places: a byte swap does it in one instruction.
constexpr Pixel ToPixel(COLORREF c) { return __builtin_bswap32(c & 0xFFFFFF) >> 8; }
// The same swap takes a pixel back.
constexpr COLORREF ToColorRef(Pixel p) { return ToPixel(p); }

constexpr BYTE PixelRed(Pixel p) { return static_cast<BYTE>((p >> 16) & 0xFF); }
constexpr BYTE PixelGreen(Pixel p) { return static_cast<BYTE>((p >> 8) & 0xFF); }
constexpr BYTE PixelBlue(Pixel p) { return static_cast<BYTE>(p & 0xFF); }
constexpr Pixel MakePixel(int r, int g, int b) {
  return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) | static_cast<Pixel>(b & 0xFF);
}

constexpr Pixel kBlackPixel = 0x000000;
constexpr Pixel kWhitePixel = 0xFFFFFF;

// Monochrome: a colour becomes the nearer of black and white in RGB space,
// as the platform matches a colour to a two-entry colour table. Squared
// distance to white is less than to black exactly when the channels add up
// to more than 3 * 255 / 2; no colour lies half-way.
constexpr Pixel QuantizeMono(Pixel p) {
  const int sum = PixelRed(p) + PixelGreen(p) + PixelBlue(p);
  return sum > 382 ? kWhitePixel : kBlackPixel;
}

// 16 bpp keeps five bits a channel (5-5-5), widened back by repeating the top
// bits, as the platform reads such pixels.
constexpr Pixel Quantize555(Pixel p) {
  auto ch = [](int v) { v >>= 3; return (v << 3) | (v >> 2); };
  return MakePixel(ch(PixelRed(p)), ch(PixelGreen(p)), ch(PixelBlue(p)));
}

}  // namespace win

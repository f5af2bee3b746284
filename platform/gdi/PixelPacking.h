// Rows of packed pixels: the byte layouts in which bitmap bits are handed in
// and out (device-dependent rows padded to 16 bits, device-independent rows
// padded to 32 bits). Indexed depths store the index of the nearest entry of
// a colour table; 16 bpp is 5-5-5 in a little-endian word; 24 bpp is blue,
// green, red; 32 bpp is blue, green, red and a zero byte.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/PixelFormat.h"

namespace win {

// The depths bits can be packed in: 1, 4, 8, 16, 24 and 32.
bool IsPackedDepth(int bitsPerPixel);

// Bytes in one row of `width` pixels, padded to a multiple of `alignBytes`.
constexpr std::int64_t PackedStride(std::int64_t width, int bitsPerPixel, int alignBytes) {
  const std::int64_t alignBits = std::int64_t{alignBytes} * 8;
  return (width * bitsPerPixel + alignBits - 1) / alignBits * alignBytes;
}

// Writes `width` pixels into ceil(width * bpp / 8) bytes; unused bits of a
// last partial byte are zero.
void PackRow(const Pixel* in, int width, int bitsPerPixel, std::span<const Pixel> table, BYTE* out);

// Reads `width` pixels; an index beyond the table reads as black.
void UnpackRow(const BYTE* in, int width, int bitsPerPixel, std::span<const Pixel> table, Pixel* out);

// Copies n true-colour words between stored pixels and 32-bpp packed bytes
// (either way: the layouts are the same), dropping the unused top byte.
void CopyTrueColour(const void* from, int n, void* to);

}  // namespace win

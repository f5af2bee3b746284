// A bitmap: its size, depth and pixels. The handle table counts the
// contexts it is selected into (one at most, unless it is a stock bitmap).
#pragma once

#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/PixelFormat.h"
#include "platform/gdi/PixelStorage.h"

namespace win {

class Bitmap : public HandleObject {
 public:
  // Sane limits: a bigger request fails rather than exhausting memory.
  static constexpr int kMaxSide = 32768;
  static constexpr std::int64_t kMaxBytes = std::int64_t{1} << 30;

  // True when a bitmap of this size and depth may be made.
  static bool SizeAllowed(int width, int height, int bitsPerPixel) {
    (void)bitsPerPixel;  // storage is one word a pixel whatever the depth
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    return std::int64_t{width} * height * 4 <= kMaxBytes;
  }

  Bitmap(int width, int height, int bitsPerPixel);

  ObjectKind Kind() const override { return ObjectKind::Bitmap; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Bitmap; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bpp_; }
  bool IsMonochrome() const { return bpp_ == 1; }
  // Bytes per row of the device-dependent layout: padded to 16 bits.
  int WidthBytes() const;

  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Pixel p) { Row(y)[x] = Quantize(p); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  RECT Bounds() const { return RECT{0, 0, width_, height_}; }

  // What this depth keeps of a colour. True colour, the common case, only
  // drops the unused top byte, here without a call.
  Pixel Quantize(Pixel p) const { return KeepsEveryColour() ? (p & kPixelMask) : QuantizeLow(p); }
  // True when Quantize only drops the unused top byte.
  bool KeepsEveryColour() const { return bpp_ >= 24; }

  BITMAP Describe() const;

  SIZE dimension{};  // SetBitmapDimensionEx, in 0.1 mm

 private:
  Pixel QuantizeLow(Pixel p) const;  // the depths below 24 bits

  int width_;
  int height_;
  int bpp_;
  std::vector<Pixel, PixelAllocator<Pixel>> pixels_;
};

// The nearest entry of the 256-colour halftone palette: what an 8-bpp
// device-dependent bitmap keeps of a colour.
Pixel QuantizeHalftone(Pixel p);

}  // namespace win

// A true-colour bitmap's pixels in one piece, read once and written back
// once: the same pixels Point and Plot reach on a memory context that
// clips nothing away, without a platform call for each. Only a 32-bpp
// bitmap (blue, green, red, 0 in each pixel) is taken; for any other
// Loaded is false and the caller goes pixel by pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace zarvel::drawing {

// The bitmap's device-dependent rows; empty when they cannot be read whole.
std::vector<win::BYTE> BitmapRows(win::HBITMAP bitmap, const win::BITMAP& header);

class SurfaceBits {
 public:
  explicit SurfaceBits(win::HBITMAP bitmap);
  // Writes the pixels back when any was set.
  ~SurfaceBits();
  SurfaceBits(const SurfaceBits&) = delete;
  SurfaceBits& operator=(const SurfaceBits&) = delete;

  bool Loaded() const { return !rows_.empty(); }
  std::int32_t Width() const { return header_.bmWidth; }
  std::int32_t Height() const { return header_.bmHeight; }
  // The colour (RGB) at (x, y); CLR_INVALID off the bitmap.
  std::int32_t Get(std::int32_t x, std::int32_t y) const;
  // Off the bitmap nothing is set.
  void Set(std::int32_t x, std::int32_t y, std::int32_t color);

 private:
  bool Inside(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < header_.bmWidth && y < header_.bmHeight;
  }
  std::size_t Offset(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(header_.bmWidthBytes) + static_cast<std::size_t>(x) * 4;
  }

  win::HBITMAP bitmap_;
  win::BITMAP header_{};
  std::vector<win::BYTE> rows_;
  bool changed_ = false;
};

}  // namespace zarvel::drawing

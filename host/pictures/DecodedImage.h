// A decoded image as the picture loaders hand it on: its pixels with alpha,
// an icon's AND mask, and the limits every decoder checks a size against
// before it allocates anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"

namespace host {

// The largest image a decoder accepts. The defaults are the bitmap limits;
// the fuzz targets ask for less so that a lying header cannot exhaust them.
struct ImageLimits {
  int maxSide = win::Bitmap::kMaxSide;
  std::int64_t maxPixels = win::Bitmap::kMaxBytes / 4;
};

struct DecodedImage {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, rows top to bottom. The alpha bytes are 0xFF unless hasAlpha.
  std::vector<std::uint32_t> pixels;
  bool hasAlpha = false;
  // Icons: one byte a pixel, 1 where the screen shows through; empty when
  // the image has no mask of its own.
  std::vector<std::uint8_t> mask;
  int bitsPerPixel = 0;  // as stored in the file

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// What a decoder returns: the image, or a message saying what is wrong
// with the data ("the palette is cut short").
struct DecodeResult {
  DecodedImage image;
  std::string error;

  bool Ok() const { return error.empty(); }
  static DecodeResult Fail(std::string why) {
    DecodeResult r;
    r.error = std::move(why);
    return r;
  }
};

// Whether width x height is within the limits; fills `error` when not.
bool ImageSizeAllowed(std::int64_t width, std::int64_t height, const ImageLimits& limits, std::string& error);

// Checks width x height against the limits and, when they allow it, sizes
// the pixels (opaque black); otherwise fills `error` and allocates nothing.
bool AllocateImage(DecodedImage& image, std::int64_t width, std::int64_t height, const ImageLimits& limits,
                   std::string& error);

}  // namespace host

// PNG images in memory, read and written with libpng. Any colour type and
// bit depth is read as 8-bit BGRA (16-bit samples rounded to the nearest
// 8-bit value); a file with an alpha channel or a transparency chunk reads
// with hasAlpha. Colours change for gamma only when the file states a
// gamma of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/pictures/DecodedImage.h"

namespace host {

bool LooksLikePng(const std::uint8_t* data, std::size_t size);

// The width and height the header gives, read without decoding anything;
// nothing when the data does not start with a PNG header.
struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};
std::optional<PngSize> ReadPngSize(const std::uint8_t* data, std::size_t size);

// The image, within the limits: libpng is told them (and bounds on chunk
// sizes) before it reads a byte, so no header or chunk can make it
// allocate more than the image the limits allow.
DecodeResult DecodePng(const std::uint8_t* data, std::size_t size, const ImageLimits& limits = {});

// RGBA when the image has alpha, else RGB; empty when the image is empty
// or libpng fails.
std::vector<std::uint8_t> EncodePng(const DecodedImage& image);

}  // namespace host

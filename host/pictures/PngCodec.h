// PNG images in memory, read and written with libpng. Any colour type and
// bit depth is read as 8-bit BGRA; a file with an alpha channel or a
// transparency chunk reads with hasAlpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/pictures/DecodedImage.h"

namespace host {

bool LooksLikePng(const std::uint8_t* data, std::size_t size);

DecodeResult DecodePng(const std::uint8_t* data, std::size_t size, const ImageLimits& limits = {});

// RGBA when the image has alpha, else RGB; empty when the image is empty
// or libpng fails.
std::vector<std::uint8_t> EncodePng(const DecodedImage& image);

}  // namespace host

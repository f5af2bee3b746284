// Bitmap files: the file header, then a device-independent bitmap
// (1, 4, 8, 16, 24 or 32 bits a pixel; plain, bit fields or run-length
// compressed; either row order).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/pictures/DecodedImage.h"

namespace host {

// True when the data starts like a bitmap file.
bool LooksLikeBmp(const std::uint8_t* data, std::size_t size);

DecodeResult DecodeBmp(const std::uint8_t* data, std::size_t size, const ImageLimits& limits = {});

}  // namespace host

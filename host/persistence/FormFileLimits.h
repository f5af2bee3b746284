// How much a form file may hold. Loading checks every size against these
// before it keeps anything, and saving checks the same limits, so that a
// file this program writes is always one it can read back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/pictures/DecodedImage.h"

namespace host {

struct FormFileLimits {
  std::size_t maxFileBytes = std::size_t{32} << 20;
  // Objects and arrays inside one another, the top level counting as 1.
  int maxDepth = 48;
  // JSON values of any kind in the whole file; bounds the memory a file of
  // many tiny values can take while it is parsed.
  std::size_t maxValues = std::size_t{1} << 20;
  std::size_t maxStringBytes = std::size_t{1} << 20;
  std::size_t maxPictureBytes = std::size_t{16} << 20;  // PNG data, decoded from base64
  std::size_t maxArrayElements = std::size_t{1} << 16;
  std::size_t maxControls = 4096;
  std::size_t maxProperties = 1024;  // in one property bag
  ImageLimits imageLimits{8192, std::int64_t{1} << 24};
  // The pixels of all the pictures in one file together. A picture's PNG
  // data can be a thousand times smaller than its pixels, so without this
  // a file within maxFileBytes could unpack into far more memory than any
  // form needs.
  std::int64_t maxPicturePixels = std::int64_t{1} << 25;
};

}  // namespace host

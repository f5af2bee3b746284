// Size checks shared by the picture decoders.
#include "host/pictures/DecodedImage.h"

namespace host {

// Checks a claimed image size against the caller's limits; AllocateImage sizes the pixels once
// that check has passed.
bool ImageSizeAllowed(std::int64_t width, std::int64_t height, const ImageLimits& limits, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the image has no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return false;
  }
  // The sides are tested first, so the product is formed from two values within int range and
  // cannot overflow 64 bits.
  if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels) {
    error = "the image is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return false;
  }
  return true;
}

bool AllocateImage(DecodedImage& image, std::int64_t width, std::int64_t height, const ImageLimits& limits,
                   std::string& error) {
  if (!ImageSizeAllowed(width, height, limits, error)) return false;
  // The narrowing loses nothing, because both sides are now at most maxSide, an int.
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.assign(static_cast<std::size_t>(width * height), 0xFF000000u);
  return true;
}

}  // namespace host

// Pictures to and from decoded images, and a picture's bytes as PNG: the
// form in which property bags and form files keep pictures. An image with
// alpha or a mask becomes an icon picture (its mask where it is fully
// transparent), an opaque image a bitmap picture; an icon is saved with
// its transparency as alpha, so reading it back gives an icon again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/pictures/DecodedImage.h"
#include "host/pictures/StdPicture.h"

namespace host {

// A picture, or why there is none.
struct PictureResult {
  std::shared_ptr<StdPicture> picture;
  std::string error;
  bool noHandleLeft = false;  // the image was good, but the platform had no handle for it
  bool Ok() const { return picture != nullptr; }
};

// A new picture owning a new bitmap (32 bpp) or icon made from the image.
PictureResult PictureFromImage(const DecodedImage& image);

// The pixels of a bitmap or icon picture; false for the other kinds or a
// handle that no longer lives.
bool ImageFromPicture(const StdPicture& picture, DecodedImage& image);

// PNG bytes of a bitmap or icon picture; empty for the other kinds.
std::vector<std::uint8_t> EncodePicturePng(const StdPicture& picture);

// A new, independent picture from PNG bytes.
PictureResult DecodePicturePng(const std::vector<std::uint8_t>& bytes, const ImageLimits& limits = {});

}  // namespace host

// Pictures to and from decoded images and PNG bytes.
#include "host/pictures/PictureCodec.h"

#include "host/pictures/PngCodec.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Icon.h"

namespace host {

namespace {

// Converts between decoded pixels and pictures that own a platform handle, with PNG bytes as the
// stored form. PictureFromImage checks the image, builds a bitmap or an icon, and registers it in
// the shared handle table; ImageFromPicture looks the handle up there and copies the pixels out
// again. The two PNG functions put the PNG codec before or after these steps.
win::HandleTable& Table() { return win::HandleTable::Instance(); }

// The third value sets noHandleLeft, which separates this case from a bad image.
PictureResult NoHandleLeft() { return PictureResult{nullptr, "no handle is left for the picture", true}; }

// The alpha byte is masked off here; an icon carries its transparency in the separate mask and
// alpha array.
std::shared_ptr<win::Bitmap> ColourBitmap(const DecodedImage& image) {
  auto bitmap = std::make_shared<win::Bitmap>(image.width, image.height, 32);
  for (int y = 0; y < image.height; ++y) {
    win::Pixel* row = bitmap->Row(y);
    for (int x = 0; x < image.width; ++x) row[x] = image.At(x, y) & win::kPixelMask;
  }
  return bitmap;
}

PictureResult IconPicture(const DecodedImage& image) {
  auto colour = ColourBitmap(image);
  auto mask = std::make_shared<win::Bitmap>(image.width, image.height, 1);
  std::vector<win::BYTE> alpha;
  if (image.hasAlpha) alpha.resize(image.pixels.size());
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
      const auto a = static_cast<win::BYTE>(image.pixels[i] >> 24);
      // A mask that came with the image outranks its alpha. Without one, only alpha 0 counts as
      // clear: 0x80FF0000 has alpha 128 and stays unmasked.
      const bool clear = image.mask.empty() ? a == 0 : image.mask[i] != 0;
      if (clear) mask->Set(x, y, win::kWhitePixel);
      if (image.hasAlpha) {
        alpha[i] = a;
        // Fully transparent pixels are black, so drawing through the mask alone leaves the ground.
        if (a == 0) colour->Row(y)[x] = win::kBlackPixel;
      }
    }
  }
  // The point is the image's centre, (16, 16) for 32x32. The alpha array is empty unless the image
  // has alpha.
  auto icon = win::Icon::Make(true, win::POINT{image.width / 2, image.height / 2}, mask, colour, std::move(alpha));
  if (!icon) return PictureResult{nullptr, "the icon could not be made"};
  const win::HICON handle = Table().Add(std::move(icon));
  if (handle == 0) return NoHandleLeft();
  // The picture takes ownership of the handle just added, so nothing here deletes it.
  return PictureResult{StdPicture::FromIcon(handle, true), {}};
}

}  // namespace

PictureResult PictureFromImage(const DecodedImage& image) {
  // The loops that build the bitmaps index pixels and mask by y * width + x without further
  // checks, so both lengths must match first: a 2x3 image needs 6 pixels and a mask of 6 or none.
  if (!win::Bitmap::SizeAllowed(image.width, image.height, 32) ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) ||
      (!image.mask.empty() && image.mask.size() != image.pixels.size())) {
    return PictureResult{nullptr, "the image has no usable size"};
  }
  if (image.hasAlpha || !image.mask.empty()) return IconPicture(image);
  const win::HBITMAP handle = Table().Add(ColourBitmap(image));
  if (handle == 0) return NoHandleLeft();
  return PictureResult{StdPicture::FromBitmap(handle, 0, true), {}};
}

bool ImageFromPicture(const StdPicture& picture, DecodedImage& image) {
  const win::SIZE size = picture.PixelSize();
  // The lookups below use their result without testing it, so this size test is what has to turn
  // away pictures with no bitmap or icon behind them.
  if (size.cx <= 0 || size.cy <= 0) return false;
  // Starts afresh so that no mask or alpha flag from an earlier use of the caller's image
  // survives.
  image = DecodedImage{};
  image.width = size.cx;
  image.height = size.cy;
  image.pixels.resize(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
  if (picture.Type() == StdPicture::kBitmap) {
    auto bitmap = Table().Get<win::Bitmap>(picture.Handle());
    image.bitsPerPixel = bitmap->BitsPerPixel();
    for (int y = 0; y < size.cy; ++y) {
      // Bitmap pixels are given full alpha, and hasAlpha stays unset, so EncodePng writes three
      // channels.
      for (int x = 0; x < size.cx; ++x) image.At(x, y) = 0xFF000000u | bitmap->At(x, y);
    }
    return true;
  }
  auto icon = Table().Get<win::Icon>(picture.Handle());
  image.hasAlpha = true;
  image.bitsPerPixel = 32;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      // Coverage becomes the alpha byte: coverage 255 over colour 0x102030 gives 0xFF102030.
      image.At(x, y) = (std::uint32_t{icon->Coverage(x, y)} << 24) | (icon->Image(x, y) & win::kPixelMask);
    }
  }
  return true;
}

std::vector<std::uint8_t> EncodePicturePng(const StdPicture& picture) {
  DecodedImage image;
  if (!ImageFromPicture(picture, image)) return {};
  return EncodePng(image);
}

PictureResult DecodePicturePng(const std::vector<std::uint8_t>& bytes, const ImageLimits& limits) {
  // Damaged or oversized data stops here with the decoder's message, before a handle is taken.
  DecodeResult decoded = DecodePng(bytes.data(), bytes.size(), limits);
  if (!decoded.Ok()) return PictureResult{nullptr, decoded.error};
  return PictureFromImage(decoded.image);
}

}  // namespace host

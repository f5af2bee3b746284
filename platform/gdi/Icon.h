// An icon or cursor: its AND mask, its colour image and, for images that
// carry one, a per-pixel alpha plane. The icon holds its own copies of the
// bitmaps it was made from, so deleting those leaves it intact.
//
// Bitmaps store 0x00RRGGBB without alpha, so the alpha of a 32-bpp image is
// kept here beside the colour bitmap: one byte a pixel, row by row, or empty
// when the image has none (all-zero alpha counts as none, as on the platform).
#pragma once

#include <memory>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/Bitmap.h"

namespace win {

class Icon : public HandleObject {
 public:
  // mask: 1 bpp; a monochrome icon (no colour) has the AND half on top and
  // the XOR half below, so its height is twice the icon's. alpha, when not
  // empty, has one byte for every pixel of the colour image.
  Icon(bool isIcon, POINT hotspot, std::shared_ptr<const Bitmap> mask, std::shared_ptr<const Bitmap> color,
       std::vector<BYTE> alpha);

  // Checks the parts before making the icon: null when the mask is missing,
  // a monochrome mask has no room for two halves, or the alpha plane does
  // not match the colour image.
  static std::shared_ptr<Icon> Make(bool isIcon, POINT hotspot, std::shared_ptr<const Bitmap> mask,
                                    std::shared_ptr<const Bitmap> color, std::vector<BYTE> alpha = {});

  ObjectKind Kind() const override { return ObjectKind::Icon; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Icon; }

  bool IsIcon() const { return isIcon_; }
  POINT Hotspot() const { return hotspot_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsMonochrome() const { return color_ == nullptr; }
  bool HasAlpha() const { return !alpha_.empty(); }

  const Bitmap& Mask() const { return *mask_; }
  const Bitmap* Color() const { return color_.get(); }
  const std::vector<BYTE>& Alpha() const { return alpha_; }

  // Per pixel of the icon (0 <= x < Width, 0 <= y < Height):
  // the AND bit (true: the screen shows through),
  bool MaskBit(int x, int y) const;
  // the image pixel (XOR half of a monochrome icon, else the colour image),
  Pixel Image(int x, int y) const;
  // the alpha of the colour image (255 for an icon without alpha),
  BYTE AlphaAt(int x, int y) const;
  // and how much of the pixel belongs to the icon's shape: its alpha, or
  // 255 where the mask is clear and 0 where it is set. The shape is what
  // the disabled and one-colour looks paint.
  BYTE Coverage(int x, int y) const;

 private:
  bool isIcon_;
  POINT hotspot_;
  std::shared_ptr<const Bitmap> mask_;
  std::shared_ptr<const Bitmap> color_;
  std::vector<BYTE> alpha_;
  int width_;
  int height_;
};

// A copy of a bitmap stretched (nearest neighbour) to width x height, at
// bitsPerPixel (0: the source's depth); null when the size is not allowed.
std::shared_ptr<Bitmap> CopyBitmapPixels(const Bitmap& source, int width, int height, int bitsPerPixel = 0);

// The icon at another size (nearest neighbour), every part stretched alike.
std::shared_ptr<Icon> StretchIcon(const Icon& icon, int width, int height);

}  // namespace win

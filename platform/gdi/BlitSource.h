// The source side of a blit: the surface read, the area that may be read,
// and how its pixels are turned into the destination's terms.
#pragma once

#include <memory>
#include <vector>

#include "platform/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

namespace win {

class BlitSource {
 public:
  // False when the handle is not a context with a surface.
  bool Prepare(HDC src, const DeviceContext& dest, const Bitmap& destSurface);

  const Bitmap& Surface() const { return *surface_; }
  RECT Readable() const { return readable_; }  // surface coordinates
  POINT Offset() const { return offset_; }     // logical -> surface
  bool Converts() const { return conversion_ != Conversion::None; }
  // True when the destination may take the source's words as they are.
  bool CopiesVerbatim(const Bitmap& destSurface) const {
    // Every depth's words are already true colour, so a 24- or 32-bit
    // destination keeps them as they are.
    return !Converts() && (destSurface.BitsPerPixel() == surface_->BitsPerPixel() || destSurface.BitsPerPixel() >= 24);
  }

  // Copies the area first (clipped to what may be read): for a destination
  // on the same surface, so that writing never changes what is still to be read.
  void Snapshot(RECT area);

  // The source pixel at (x, y) of the surface; only inside Readable().
  const Pixel* At(int x, int y) const {
    if (!copied_) return surface_->Row(y) + x;
    return copy_.data() + static_cast<std::size_t>(y - copyArea_.top) * static_cast<std::size_t>(Width(copyArea_)) +
           static_cast<std::size_t>(x - copyArea_.left);
  }
  // Pixels from one row to the next below it, as At() addresses them.
  std::ptrdiff_t RowStride() const { return copied_ ? Width(copyArea_) : surface_->Width(); }
  // One pixel or a run in the destination's terms.
  Pixel Convert(Pixel s) const;
  void ConvertRow(const Pixel* in, int n, Pixel* out) const;

  // The conversion as a function object, for row loops instantiated per
  // conversion: visit(convert) with convert(Pixel) -> Pixel.
  struct Unconverted {
    Pixel operator()(Pixel s) const { return s; }
  };
  struct ColourToMono {
    Pixel background;
    Pixel operator()(Pixel s) const { return s == background ? kWhitePixel : kBlackPixel; }
  };
  struct MonoToColour {
    Pixel zero, one;
    Pixel operator()(Pixel s) const { return s == kBlackPixel ? zero : one; }
  };
  template <class Visit>
  void VisitConversion(Visit visit) const {
    switch (conversion_) {
      case Conversion::ColorToMono: visit(ColourToMono{background_}); break;
      case Conversion::MonoToColor: visit(MonoToColour{zero_, one_}); break;
      default: visit(Unconverted{}); break;
    }
  }

 private:
  enum class Conversion { None, ColorToMono, MonoToColor };

  const Bitmap* surface_ = nullptr;  // the context's, so alive for the call
  RECT readable_{};
  POINT offset_{};
  Conversion conversion_ = Conversion::None;
  Pixel background_ = 0;      // colour -> mono: this source colour becomes white
  Pixel zero_ = 0, one_ = 0;  // mono -> colour: what black and white bits become
  std::vector<Pixel, PixelAllocator<Pixel>> copy_;  // page-aligned like the surfaces it is copied to
  RECT copyArea_{};
  bool copied_ = false;
};

}  // namespace win

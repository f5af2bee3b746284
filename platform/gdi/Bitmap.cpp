// Bitmaps.
#include "platform/gdi/Bitmap.h"

#include "platform/gdi/ColorTables.h"
#include "platform/gdi/HalftonePalette.h"

namespace win {

Bitmap::Bitmap(int width, int height, int bitsPerPixel)
    : width_(width), height_(height), bpp_(bitsPerPixel),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

int Bitmap::WidthBytes() const { return ((width_ * bpp_ + 15) / 16) * 2; }

Pixel Bitmap::QuantizeLow(Pixel p) const {
  p &= kPixelMask;
  switch (bpp_) {
    case 1: return QuantizeMono(p);
    case 4: return QuantizeStandard16(p);  // the sixteen standard colours
    case 8: return QuantizeHalftone(p);
    case 16: return Quantize555(p);
    default: return p;
  }
}

BITMAP Bitmap::Describe() const {
  BITMAP bm;
  bm.bmType = 0;
  bm.bmWidth = width_;
  bm.bmHeight = height_;
  bm.bmWidthBytes = WidthBytes();
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(bpp_);
  bm.bmBits = nullptr;
  return bm;
}

Pixel QuantizeHalftone(Pixel p) {
  const auto& pal = HalftonePalette::Entries();
  const PALETTEENTRY& e = pal[HalftonePalette::NearestIndex(p)];
  return MakePixel(e.peRed, e.peGreen, e.peBlue);
}

}  // namespace win

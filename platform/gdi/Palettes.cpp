// Palettes: the halftone palette, selection into contexts, realization and
// nearest-colour lookups. Every surface here is true colour, so no device
// has a palette to realize into; a palette only matters for colour values
// that name one of its entries.
#include "platform/gdi/Palettes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HalftonePalette.h"
#include "platform/gdi/Palette.h"

namespace win {

namespace {

DeviceContext* FindDC(HDC dc) { return HandleTable::Instance().Lookup<DeviceContext>(dc); }
const Palette* FindPalette(HPALETTE pal) { return HandleTable::Instance().Lookup<Palette>(pal); }

}  // namespace

HPALETTE CreateHalftonePalette(HDC dc) {
  if (!FindDC(dc)) return 0;
  const auto& entries = HalftonePalette::Entries();
  return HandleTable::Instance().Add(std::make_shared<Palette>(std::vector<PALETTEENTRY>(entries.begin(), entries.end())));
}

HPALETTE SelectPalette(HDC h, HPALETTE pal, BOOL forceBackground) {
  (void)forceBackground;  // there is no foreground palette to yield to
  auto dc = FindDC(h);
  if (!dc || !FindPalette(pal)) return 0;
  const HPALETTE old = dc->Select(ObjectKind::Palette, pal);
  return old;
}

UINT RealizePalette(HDC h) {
  if (!FindDC(h)) return GDI_ERROR;
  return 0;  // a true-colour device maps no entries
}

UINT GetPaletteEntries(HPALETTE h, UINT start, UINT count, PALETTEENTRY* out) {
  auto pal = FindPalette(h);
  if (!pal) return 0;
  const auto size = static_cast<UINT>(pal->entries.size());
  if (!out) return size;  // how many entries there are
  if (start >= size) return 0;
  const UINT n = std::min(count, size - start);
  std::copy_n(pal->entries.begin() + start, n, out);
  return n;
}

UINT GetNearestPaletteIndex(HPALETTE h, COLORREF colour) {
  auto pal = FindPalette(h);
  if (!pal || pal->entries.empty()) return CLR_INVALID;
  return static_cast<UINT>(HalftonePalette::NearestIndex(pal->entries.data(), static_cast<int>(pal->entries.size()),
                                                         ToPixel(colour & kPixelMask)));
}

COLORREF GetNearestColor(HDC h, COLORREF colour) {
  auto dc = FindDC(h);
  if (!dc) return CLR_INVALID;
  if ((colour >> 24) == 0x01) {  // an entry of the context's palette
    const Palette* pal = dc->Selected().palette;
    const WORD index = LOWORD(colour);
    if (!pal || index >= pal->entries.size()) return CLR_INVALID;
    const PALETTEENTRY& e = pal->entries[index];
    colour = RGB(e.peRed, e.peGreen, e.peBlue);
  }
  auto surface = dc->Surface();
  const Pixel p = ToPixel(colour & kPixelMask);
  return ToColorRef(surface ? surface->Quantize(p) : p);
}

}  // namespace win

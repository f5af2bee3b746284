// Single pixels: SetPixelV, SetPixel, GetPixel.
//
// Implementation notes: setting a pixel copies the colour whatever the mix
// mode; a point outside the surface or the clip sets nothing (SetPixel
// returns -1, SetPixelV FALSE) and reads as CLR_INVALID. SetPixel returns
// the colour the surface actually keeps, which on a low-depth surface is
// the nearest one it can hold.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RasterTarget.h"

namespace win {

namespace {

DeviceContext* FindDC(HDC h) { return HandleTable::Instance().Lookup<DeviceContext>(h); }

}  // namespace

COLORREF SetPixel(HDC h, int x, int y, COLORREF colour) {
  auto dc = FindDC(h);
  if (!dc) return CLR_INVALID;
  RasterTarget target(*dc);
  if (!target.Valid() || !target.Visible(x, y)) return CLR_INVALID;
  target.SetRop2(R2_COPYPEN);
  const Pixel p = target.Convert(colour & 0x00FFFFFF);
  target.Plot(x, y, p);
  return ToColorRef(p);
}

BOOL SetPixelV(HDC h, int x, int y, COLORREF colour) { return SetPixel(h, x, y, colour) == CLR_INVALID ? FALSE : TRUE; }

COLORREF GetPixel(HDC h, int x, int y) {
  auto dc = FindDC(h);
  if (!dc) return CLR_INVALID;
  RasterTarget target(*dc);
  Pixel p = 0;
  if (!target.Visible(x, y) || !target.Read(x, y, &p)) return CLR_INVALID;
  return ToColorRef(p);
}

}  // namespace win

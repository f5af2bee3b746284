// The icon calls: creation, parts, copies, drawing and destruction.
//
// Implementation notes: drawing maps each destination pixel (dx, dy) of the
// cx x cy area to the icon pixel (dx * width / cx, dy * height / cy), so a
// stretched icon repeats whole pixels and a shrunk one drops them. Without
// alpha the mask is ANDed onto the ground (its set bits keep the ground) and
// the image XORed over it, so a black image pixel over a set mask bit leaves
// the ground alone and a white one inverts it; with DI_IMAGE alone the image
// is copied. An image with alpha is blended pixel by pixel and its mask only
// serves DI_MASK alone.
#include "platform/user/Icons.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/RasterTarget.h"

namespace win {

namespace {

HandleTable& Table() { return HandleTable::Instance(); }

// The mask at exactly width x height, one bit a pixel; what the source does
// not cover stays clear (opaque).
std::shared_ptr<Bitmap> FitMask(const Bitmap& mask, int width, int height) {
  if (!Bitmap::SizeAllowed(width, height, 1)) return nullptr;
  auto fitted = std::make_shared<Bitmap>(width, height, 1);
  const int w = std::min(width, mask.Width());
  const int h = std::min(height, mask.Height());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) fitted->Set(x, y, mask.At(x, y));
  }
  return fitted;
}

// The destination area drawn: the rows and columns of [x, x + cx) x
// [y, y + cy) that can reach the clip, in offsets from (x, y).
struct Area {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Area VisibleArea(const RasterTarget& target, int x, int y, int cx, int cy) {
  Area a;
  if (target.Clip().empty()) return a;
  std::int64_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  for (const RECT& c : target.Clip()) {
    left = std::min<std::int64_t>(left, c.left);
    top = std::min<std::int64_t>(top, c.top);
    right = std::max<std::int64_t>(right, c.right);
    bottom = std::max<std::int64_t>(bottom, c.bottom);
  }
  // Clip bounds in offsets from the icon's corner.
  const std::int64_t ox = std::int64_t{x} + target.Offset().x;
  const std::int64_t oy = std::int64_t{y} + target.Offset().y;
  a.x0 = static_cast<int>(std::clamp<std::int64_t>(left - ox, 0, cx));
  a.x1 = static_cast<int>(std::clamp<std::int64_t>(right - ox, 0, cx));
  a.y0 = static_cast<int>(std::clamp<std::int64_t>(top - oy, 0, cy));
  a.y1 = static_cast<int>(std::clamp<std::int64_t>(bottom - oy, 0, cy));
  return a;
}

int Nearest(int d, int dstSize, int srcSize) { return static_cast<int>(std::int64_t{d} * srcSize / dstSize); }

// Flicker-free drawing fills the area with the brush before the icon goes on.
bool FillWithBrush(RasterTarget& target, HBRUSH h, int x, int y, const Area& a) {
  const Brush* brush = Table().Lookup<Brush>(h);
  if (!brush) return false;
  if (brush->IsNull()) return true;
  target.SetRop2(R2_COPYPEN);
  if (brush->pattern) {
    const Bitmap& p = *brush->pattern;
    for (int dy = a.y0; dy < a.y1; ++dy) {
      target.SpanFrom(y + dy, x + a.x0, x + a.x1, [&p](int sx, int sy) { return p.At(sx % p.Width(), sy % p.Height()); });
    }
    return true;
  }
  // Solid and hatched brushes: the brush colour (a hatch's ground is the icon's area anyway).
  const Pixel colour = ToPixel(brush->logical.lbColor);
  for (int dy = a.y0; dy < a.y1; ++dy) target.Span(y + dy, x + a.x0, x + a.x1, colour);
  return true;
}

// One pass over the area, each destination pixel taking `pick`(icon x, icon y)
// through the mix mode.
template <class Pick>
void Pass(RasterTarget& target, const Icon& icon, int x, int y, int cx, int cy, const Area& a, int rop2, Pick pick) {
  target.SetRop2(rop2);
  const POINT off = target.Offset();
  for (int dy = a.y0; dy < a.y1; ++dy) {
    const int iy = Nearest(dy, cy, icon.Height());
    target.SpanFrom(y + dy, x + a.x0, x + a.x1, [&](int sx, int) {
      const int dx = sx - off.x - x;
      return pick(Nearest(dx, cx, icon.Width()), iy);
    });
  }
}

void BlendPass(RasterTarget& target, const Icon& icon, int x, int y, int cx, int cy, const Area& a) {
  for (int dy = a.y0; dy < a.y1; ++dy) {
    const int iy = Nearest(dy, cy, icon.Height());
    for (int dx = a.x0; dx < a.x1; ++dx) {
      const int ix = Nearest(dx, cx, icon.Width());
      target.Blend(x + dx, y + dy, icon.Image(ix, iy), icon.AlphaAt(ix, iy));
    }
  }
}

HICON AddIcon(std::shared_ptr<Icon> icon) { return icon ? Table().Add(std::move(icon)) : 0; }

}  // namespace

HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info) return 0;
  auto mask = Table().Get<Bitmap>(info->hbmMask);
  if (!mask) return 0;
  std::shared_ptr<Bitmap> color;
  if (info->hbmColor != 0) {
    auto source = Table().Get<Bitmap>(info->hbmColor);
    if (!source) return 0;
    color = CopyBitmapPixels(*source, source->Width(), source->Height());
    if (!color) return 0;
  }
  const int width = color ? color->Width() : mask->Width();
  const int height = color ? color->Height() : mask->Height() / 2;
  if (height < 1) return 0;
  auto ownMask = FitMask(*mask, width, color ? height : height * 2);
  if (!ownMask) return 0;
  // The hot spot of an icon is always its centre.
  const POINT hotspot = info->fIcon ? POINT{width / 2, height / 2}
                                    : POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
  return AddIcon(Icon::Make(info->fIcon != FALSE, hotspot, std::move(ownMask), std::move(color)));
}

BOOL DestroyIcon(HICON h) {
  if (!Table().Get<Icon>(h)) return FALSE;
  return Table().Remove(h) ? TRUE : FALSE;
}

BOOL GetIconInfo(HICON h, ICONINFO* info) {
  auto icon = Table().Get<Icon>(h);
  if (!icon || !info) return FALSE;
  auto mask = CopyBitmapPixels(icon->Mask(), icon->Mask().Width(), icon->Mask().Height(), 1);
  std::shared_ptr<Bitmap> color;
  if (icon->Color()) color = CopyBitmapPixels(*icon->Color(), icon->Width(), icon->Height());
  if (!mask || (icon->Color() && !color)) return FALSE;
  info->fIcon = icon->IsIcon() ? TRUE : FALSE;
  info->xHotspot = static_cast<DWORD>(icon->Hotspot().x);
  info->yHotspot = static_cast<DWORD>(icon->Hotspot().y);
  info->hbmMask = Table().Add(std::move(mask));
  info->hbmColor = color ? Table().Add(std::move(color)) : 0;
  return TRUE;
}

HICON CopyIcon(HICON h) {
  auto icon = Table().Get<Icon>(h);
  if (!icon) return 0;
  // The parts are never changed after creation, so the copy may share them.
  return AddIcon(std::make_shared<Icon>(*icon));
}

HANDLE CopyImage(HANDLE h, UINT type, int cx, int cy, UINT flags) {
  if (cx < 0 || cy < 0) return 0;
  HANDLE copy = 0;
  if (type == IMAGE_BITMAP) {
    auto bitmap = Table().Get<Bitmap>(h);
    if (!bitmap) return 0;
    const int w = cx ? cx : bitmap->Width();
    const int hgt = cy ? cy : bitmap->Height();
    const bool mono = (flags & LR_MONOCHROME) != 0;
    if ((flags & LR_COPYRETURNORG) && w == bitmap->Width() && hgt == bitmap->Height() &&
        (!mono || bitmap->IsMonochrome())) {
      return h;
    }
    auto bm = CopyBitmapPixels(*bitmap, w, hgt, mono ? 1 : 0);
    if (!bm) return 0;
    copy = Table().Add(std::move(bm));
    if (flags & LR_COPYDELETEORG) DeleteObject(h);
    return copy;
  }
  if (type != IMAGE_ICON && type != IMAGE_CURSOR) return 0;
  auto icon = Table().Get<Icon>(h);
  if (!icon) return 0;
  const int fallback = (flags & LR_DEFAULTSIZE) ? kSystemIconSize : 0;
  const int w = cx ? cx : (fallback ? fallback : icon->Width());
  const int hgt = cy ? cy : (fallback ? fallback : icon->Height());
  if ((flags & LR_COPYRETURNORG) && w == icon->Width() && hgt == icon->Height()) return h;
  copy = (w == icon->Width() && hgt == icon->Height()) ? CopyIcon(h) : AddIcon(StretchIcon(*icon, w, hgt));
  if (copy && (flags & LR_COPYDELETEORG)) DestroyIcon(h);
  return copy;
}

BOOL DrawIconEx(HDC h, int x, int y, HICON hi, int cx, int cy, UINT /*step*/, HBRUSH flickerFreeBrush, UINT flags) {
  DeviceContext* dc = Table().Lookup<DeviceContext>(h);
  const Icon* icon = Table().Lookup<Icon>(hi);
  if (!dc || !icon || cx < 0 || cy < 0 || (flags & DI_NORMAL) == 0) return FALSE;
  if (cx == 0) cx = (flags & DI_DEFAULTSIZE) ? kSystemIconSize : icon->Width();
  if (cy == 0) cy = (flags & DI_DEFAULTSIZE) ? kSystemIconSize : icon->Height();
  RasterTarget target(*dc);
  if (!target.Valid()) return TRUE;
  const Area area = VisibleArea(target, x, y, cx, cy);
  if (flickerFreeBrush != 0 && !FillWithBrush(target, flickerFreeBrush, x, y, area)) return FALSE;
  if (area.Empty()) return TRUE;

  const Icon& ic = *icon;
  const bool mask = (flags & DI_MASK) != 0;
  const bool image = (flags & DI_IMAGE) != 0;
  if (image && ic.HasAlpha()) {
    BlendPass(target, ic, x, y, cx, cy, area);
    return TRUE;
  }
  if (mask) {
    Pass(target, ic, x, y, cx, cy, area, R2_MASKPEN,
         [&ic](int ix, int iy) { return ic.MaskBit(ix, iy) ? kWhitePixel : kBlackPixel; });
  }
  if (image) {
    Pass(target, ic, x, y, cx, cy, area, mask ? R2_XORPEN : R2_COPYPEN,
         [&ic](int ix, int iy) { return ic.Image(ix, iy); });
  }
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  return DrawIconEx(dc, x, y, icon, 0, 0, 0, 0, DI_NORMAL | DI_COMPAT | DI_DEFAULTSIZE);
}

}  // namespace win

// Drawing objects: kinds, stock objects, deletion, description, and the
// creation of pens, brushes and rectangular regions.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectPool.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/StockObjects.h"

namespace win {

namespace {

bool IsDrawingObject(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Pen:
    case ObjectKind::Brush:
    case ObjectKind::Font:
    case ObjectKind::Bitmap:
    case ObjectKind::Region:
    case ObjectKind::Palette: return true;
    default: return false;
  }
}

template <class T>
int CopyOut(const T& value, int size, void* out) {
  if (!out) return static_cast<int>(sizeof(T));
  if (size < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(out, &value, sizeof(T));
  return static_cast<int>(sizeof(T));
}

HandleTable& Table() { return HandleTable::Instance(); }

HBRUSH AddBrush(const LOGBRUSH& lb, std::shared_ptr<const Bitmap> pattern = nullptr) {
  auto brush = std::allocate_shared<Brush>(PoolAllocator<Brush>{}, lb);
  brush->pattern = std::move(pattern);
  return Table().Add(std::move(brush));
}

HRGN AddRegion(Region r) { return Table().Add(std::make_shared<Region>(std::move(r))); }

}  // namespace

DWORD GetObjectType(HGDIOBJ h) {
  const auto kind = static_cast<DWORD>(Table().KindOf(h));
  return kind < 0x100 ? kind : 0;
}

BOOL DeleteObject(HGDIOBJ h) {
  // An object still selected into a context stays alive (the table keeps
  // it): deleting it would leave the context drawing with nothing. (A
  // selected region is a copy.)
  bool stock = false;
  const bool removed = Table().RemoveIf(h, [&stock](const HandleObject& object, ObjectKind kind) {
    if (!IsDrawingObject(kind)) return false;
    stock = object.stock;  // deleting a stock object is harmless and does nothing
    return !stock;
  });
  return removed || stock ? TRUE : FALSE;
}

HGDIOBJ GetStockObject(int index) { return StockObjects::Get(index); }

int GetObjectA(HGDIOBJ h, int size, void* out) {
  const HandleObject* object = Table().LookupAny(h);
  if (!object || size < 0) return 0;
  switch (object->Kind()) {
    case ObjectKind::Bitmap: return CopyOut(static_cast<const Bitmap&>(*object).Describe(), size, out);
    case ObjectKind::Pen: return CopyOut(static_cast<const Pen&>(*object).logical, size, out);
    case ObjectKind::Brush: return CopyOut(static_cast<const Brush&>(*object).logical, size, out);
    case ObjectKind::Font: return CopyOut(static_cast<const Font&>(*object).logical, size, out);
    case ObjectKind::Palette:
      return CopyOut(static_cast<WORD>(static_cast<const Palette&>(*object).entries.size()), size, out);
    default: return 0;
  }
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
  if (!lp) return 0;
  const int style = static_cast<int>(lp->lopnStyle & PS_STYLE_MASK);
  if (style == PS_NULL) return GetStockObject(NULL_PEN);  // every null pen is the stock one
  LOGPEN pen = *lp;
  // A style a plain pen cannot have (user styles, alternate, the rest)
  // becomes solid, as the platform records it.
  if (style > PS_INSIDEFRAME) pen.lopnStyle = PS_SOLID;
  // A negative width is its magnitude; width 0 draws one pixel wide.
  const LONG width = pen.lopnWidth.x;
  pen.lopnWidth.x = width >= 0 ? width : (width == INT32_MIN ? INT32_MAX : -width);
  pen.lopnWidth.y = 0;
  return Table().Add(std::allocate_shared<Pen>(PoolAllocator<Pen>{}, pen));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  LOGPEN lp;
  lp.lopnStyle = static_cast<UINT>(style);
  lp.lopnWidth = POINT{width, 0};
  lp.lopnColor = colour;
  return CreatePenIndirect(&lp);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  LOGBRUSH lb;
  lb.lbStyle = BS_SOLID;
  lb.lbColor = colour;
  return AddBrush(lb);
}

namespace {

// Hatch values past the six patterns and below this one are the platform's
// internal solid and dithered kinds: such a brush is made solid in its
// colour. Anything above is refused.
constexpr std::uintptr_t kHatchLimit = 12;

HBRUSH MakeHatchBrush(std::uintptr_t hatch, COLORREF colour) {
  if (hatch >= kHatchLimit) return 0;
  if (hatch > HS_DIAGCROSS) return CreateSolidBrush(colour);
  LOGBRUSH lb;
  lb.lbStyle = BS_HATCHED;
  lb.lbColor = colour;
  lb.lbHatch = hatch;
  return AddBrush(lb);
}

}  // namespace

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
  if (hatch < 0) return 0;
  return MakeHatchBrush(static_cast<std::uintptr_t>(hatch), colour);
}

HBRUSH CreatePatternBrush(HBITMAP h) {
  const Bitmap* bitmap = Table().Lookup<Bitmap>(h);
  if (!bitmap) return 0;
  LOGBRUSH lb;
  lb.lbStyle = BS_PATTERN;
  lb.lbHatch = h;
  return AddBrush(lb, std::make_shared<const Bitmap>(*bitmap));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return 0;
  switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    case BS_NULL: return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));  // every null brush is the stock one
    case BS_HATCHED: return MakeHatchBrush(lb->lbHatch, lb->lbColor);
    case BS_PATTERN: return CreatePatternBrush(static_cast<HBITMAP>(lb->lbHatch));
    default: return 0;
  }
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return AddRegion(Region(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
  if (!r) return 0;
  return CreateRectRgn(r->left, r->top, r->right, r->bottom);
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  Region* d = Table().Lookup<Region>(dest);
  const Region* ra = Table().Lookup<Region>(a);
  const Region* rb = mode == RGN_COPY ? ra : Table().Lookup<Region>(b);
  if (!d || !ra || !rb || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  *d = Region::Combine(*ra, *rb, mode);
  return d->Complexity();
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  Region* r = Table().Lookup<Region>(rgn);
  if (!r) return FALSE;
  *r = Region(RECT{left, top, right, bottom});
  return TRUE;
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  Region* r = Table().Lookup<Region>(rgn);
  if (!r) return ERROR;
  // A region moved out of the coordinate range could not be held: it stays.
  const RECT box = r->Box();
  auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (!r->IsEmpty() && !(fits(std::int64_t{box.left} + dx) && fits(std::int64_t{box.right} + dx) &&
                         fits(std::int64_t{box.top} + dy) && fits(std::int64_t{box.bottom} + dy)))
    return ERROR;
  r->Offset(dx, dy);
  return r->Complexity();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  Region* r = Table().Lookup<Region>(rgn);
  return r && r->Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
  Region* r = Table().Lookup<Region>(rgn);
  return r && rect && r->Intersects(Normalized(*rect)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const Region* ra = Table().Lookup<Region>(a);
  const Region* rb = Table().Lookup<Region>(b);
  if (!ra || !rb) return ERROR;
  return *ra == *rb ? TRUE : FALSE;
}

int GetRgnBox(HRGN rgn, RECT* out) {
  Region* r = Table().Lookup<Region>(rgn);
  if (!r || !out) return ERROR;
  *out = r->Box();
  return r->Complexity();
}

}  // namespace win

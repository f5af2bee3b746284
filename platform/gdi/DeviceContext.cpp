// Device contexts: creation, selection and state.
#include "platform/gdi/DeviceContext.h"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/gdi/Brush.h"
#include "platform/gdi/Coordinates.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectPool.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/StockObjects.h"

namespace win {

namespace {

constexpr int kDefaultScreenWidth = 1920;
constexpr int kDefaultScreenHeight = 1080;
SIZE gScreenSize{kDefaultScreenWidth, kDefaultScreenHeight};

DeviceContext* FindDC(HDC dc) { return HandleTable::Instance().Lookup<DeviceContext>(dc); }

HDC Register(std::shared_ptr<DeviceContext> dc) {
  const HDC h = dc->SelectDefaults() ? HandleTable::Instance().Add(dc) : 0;
  if (h == 0) dc->DropSelections();  // no handle left: the context goes unmade
  return h;
}

// A bitmap is selected into one memory context at a time, stock bitmaps
// excepted.
HGDIOBJ SelectBitmapInto(DeviceContext& dc, HBITMAP handle) {
  HandleTable& table = HandleTable::Instance();
  const Bitmap* bitmap = table.Lookup<Bitmap>(handle);
  if (!bitmap || !dc.IsMemory()) return 0;
  // A memory context takes a monochrome bitmap or one in the screen's own
  // format, nothing else.
  if (!bitmap->IsMonochrome() && bitmap->BitsPerPixel() != kScreenBitsPerPixel) return 0;
  if (handle == dc.state.bitmap) return handle;
  if (!bitmap->stock && table.IsSelected(handle)) return 0;
  return dc.Select(ObjectKind::Bitmap, handle);
}

bool RemoveContext(HDC h, DeviceContext& dc) {
  dc.DropSelections();
  return HandleTable::Instance().Remove(h);
}

}  // namespace

HGDIOBJ DeviceContext::Select(ObjectKind kind, HGDIOBJ object) {
  HandleTable& table = HandleTable::Instance();
  HGDIOBJ* held = nullptr;
  switch (kind) {
    case ObjectKind::Pen: held = &state.pen; break;
    case ObjectKind::Brush: held = &state.brush; break;
    case ObjectKind::Font: held = &state.font; break;
    case ObjectKind::Bitmap: held = &state.bitmap; break;
    case ObjectKind::Palette: held = &state.palette; break;
    default: break;
  }
  assert(held && table.KindOf(object) == kind);
  if (!held) return 0;
  const HGDIOBJ old = *held;
  if (old == object) return table.KindOf(object) == kind ? old : 0;
  HandleObject* target = table.AddSelectionOfKind(object, kind);
  if (!target) return 0;
  if (old != 0) table.DropSelection(old);
  *held = object;
  switch (kind) {
    case ObjectKind::Pen: selected_.pen = static_cast<Pen*>(target); break;
    case ObjectKind::Brush: selected_.brush = static_cast<Brush*>(target); break;
    case ObjectKind::Font: selected_.font = static_cast<Font*>(target); break;
    case ObjectKind::Bitmap:
      selected_.bitmap = static_cast<Bitmap*>(target);
      rasterKey_ = RasterKey{};  // the new bitmap may sit where a deleted one was
      break;
    default: selected_.palette = static_cast<Palette*>(target); break;
  }
  return old;
}

bool DeviceContext::SelectDefaults() {
  // Stock objects are made on first use, so with no handle left one may be missing.
  const HGDIOBJ pen = StockObjects::Get(BLACK_PEN), brush = StockObjects::Get(WHITE_BRUSH);
  const HGDIOBJ font = StockObjects::Get(SYSTEM_FONT), palette = StockObjects::Get(DEFAULT_PALETTE);
  const HGDIOBJ bitmap = memory_ ? StockObjects::DefaultBitmap() : HGDIOBJ{0};
  if (pen == 0 || brush == 0 || font == 0 || palette == 0 || (memory_ && bitmap == 0)) return false;
  // A new context holds nothing yet, so nothing is given back: each default
  // is counted and held at once. Memory contexts are made several times a
  // paint, and this is most of their making.
  assert(!state.pen && !state.brush && !state.font && !state.bitmap && !state.palette);
  HandleTable& table = HandleTable::Instance();
  auto hold = [&table](HGDIOBJ object, ObjectKind kind, HGDIOBJ& held, auto*& pointer) {
    HandleObject* target = table.AddSelectionOfKind(object, kind);
    if (!target) return;
    held = object;
    pointer = static_cast<std::remove_reference_t<decltype(pointer)>>(target);
  };
  hold(pen, ObjectKind::Pen, state.pen, selected_.pen);
  hold(brush, ObjectKind::Brush, state.brush, selected_.brush);
  hold(font, ObjectKind::Font, state.font, selected_.font);
  hold(palette, ObjectKind::Palette, state.palette, selected_.palette);
  if (bitmap != 0) hold(bitmap, ObjectKind::Bitmap, state.bitmap, selected_.bitmap);
  return true;
}

void DeviceContext::DropSelections() {
  HandleTable& table = HandleTable::Instance();
  for (HGDIOBJ* held : {&state.pen, &state.brush, &state.font, &state.bitmap, &state.palette}) {
    if (*held != 0) table.DropSelection(*held);
    *held = 0;
  }
  selected_ = SelectedObjects{};
  rasterKey_ = RasterKey{};
}

ClipRegion& ClipRegion::operator=(Region region) {
  static std::atomic<std::uint64_t> next{1};
  region_ = std::move(region);
  stamp_ = next.fetch_add(1, std::memory_order_relaxed);
  return *this;
}

void ClipRegion::reset() {
  region_.reset();
  stamp_ = 0;
}

const ClipRects& DeviceContext::WorkOutSurfaceClip(const Bitmap* surface) const {
  ClipKey key;
  if (surface) key.surface = SIZE{surface->Width(), surface->Height()};
  key.deviceClip = deviceClip;
  key.origin = origin;
  key.region = state.clip.Stamp();
  clipKey_ = key;
  clipKnown_ = true;
  // The raster set-up holds a view of the rectangles about to be replaced.
  rasterKey_ = RasterKey{};
  raster_ = RasterSetup{};
  clip_.Clear();
  if (!surface) return clip_;
  RECT bounds = surface->Bounds();
  if (deviceClip) bounds = Intersection(bounds, *deviceClip);
  if (Empty(bounds)) return clip_;
  if (!state.clip) {
    clip_.Assign(bounds);
    return clip_;
  }
  Region clip = *state.clip;
  clip.Offset(origin.x, origin.y);
  clip_.Assign(clip.Intersected(bounds).Rects());
  return clip_;
}

const DeviceContext::RasterSetup& DeviceContext::WorkOutRaster() const {
  Bitmap* surface = Surface();
  const ClipRects& clip = SurfaceClip(surface);
  raster_ = RasterSetup{surface, LogicalToSurface(), clip.Rects(), clip.Bounds()};
  rasterKey_ = RasterKey{surface, state.clip.Stamp(), state.viewportOrigin};
  return raster_;
}

HDC CreateSurfaceDC(std::shared_ptr<Bitmap> surface, POINT origin, RECT deviceClip, HWND window) {
  if (!surface) return 0;
  auto dc = std::allocate_shared<DeviceContext>(PoolAllocator<DeviceContext>{}, false);
  dc->windowSurface = std::move(surface);
  dc->origin = origin;
  dc->deviceClip = deviceClip;
  dc->window = window;
  return Register(dc);
}

bool DeleteSurfaceDC(HDC h) {
  auto dc = FindDC(h);
  if (!dc || dc->IsMemory()) return false;
  return RemoveContext(h, *dc);
}

std::shared_ptr<Bitmap> ScreenSurface() {
  static std::shared_ptr<Bitmap> screen = [] {
    auto bitmap = std::make_shared<Bitmap>(gScreenSize.cx, gScreenSize.cy, kScreenBitsPerPixel);
    bitmap->stock = true;
    HandleTable::Instance().Add(bitmap);
    return bitmap;
  }();
  return screen;
}

void SetScreenSize(int width, int height) {
  if (width > 0 && height > 0 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide) gScreenSize = SIZE{width, height};
}

SIZE ScreenSize() { return gScreenSize; }

HDC CreateCompatibleDC(HDC h) {
  if (h != 0 && !FindDC(h)) return 0;
  // Memory contexts come and go several times a paint: their blocks are kept.
  return Register(std::allocate_shared<DeviceContext>(PoolAllocator<DeviceContext>{}, true));
}

BOOL DeleteDC(HDC h) {
  auto dc = FindDC(h);
  if (!dc) return FALSE;
  // Window and screen contexts are given back with ReleaseDC, not deleted;
  // deleting one anyway still frees it, as the platform tolerates.
  return RemoveContext(h, *dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC h, HGDIOBJ object) {
  DeviceContext* dc = FindDC(h);
  if (!dc) return 0;
  switch (const ObjectKind kind = HandleTable::Instance().KindOf(object)) {
    case ObjectKind::Pen:
    case ObjectKind::Brush:
    case ObjectKind::Font: return dc->Select(kind, object);
    case ObjectKind::Bitmap: return SelectBitmapInto(*dc, object);
    case ObjectKind::Region: return static_cast<HGDIOBJ>(SelectClipRgn(h, object));
    default: return 0;  // palettes go through SelectPalette
  }
}

int SelectClipRgn(HDC h, HRGN rgn) {
  auto dc = FindDC(h);
  if (!dc) return ERROR;
  if (rgn == 0) {
    dc->state.clip.reset();
    return SIMPLEREGION;
  }
  const Region* region = HandleTable::Instance().Lookup<Region>(rgn);
  if (!region) return ERROR;
  dc->state.clip = *region;  // the context keeps its own copy
  return region->Complexity();
}

int GetClipRgn(HDC h, HRGN rgn) {
  auto dc = FindDC(h);
  Region* region = HandleTable::Instance().Lookup<Region>(rgn);
  if (!dc || !region) return -1;
  if (!dc->state.clip) return 0;
  static_cast<Region&>(*region) = *dc->state.clip;
  return 1;
}

int GetClipBox(HDC h, RECT* r) {
  auto dc = FindDC(h);
  if (!dc || !r) return ERROR;
  const std::span<const RECT> clip = dc->SurfaceClip().Rects();
  const Region visible(std::vector<RECT>(clip.begin(), clip.end()));
  RECT box = visible.Box();
  const POINT offset = dc->LogicalToSurface();
  if (!Empty(box)) box = MovedRect(box, -std::int64_t{offset.x}, -std::int64_t{offset.y});
  *r = box;
  return visible.Complexity();
}

int IntersectClipRect(HDC h, int left, int top, int right, int bottom) {
  auto dc = FindDC(h);
  if (!dc) return ERROR;
  const RECT r = MovedRect(Normalized(RECT{left, top, right, bottom}), dc->state.viewportOrigin.x,
                       dc->state.viewportOrigin.y);  // into device coordinates
  if (dc->state.clip) {
    dc->state.clip = dc->state.clip->Intersected(r);
  } else {
    auto surface = dc->Surface();
    RECT limit = surface ? surface->Bounds() : RECT{};
    if (dc->deviceClip) {
      limit = *dc->deviceClip;
      OffsetRect(&limit, -dc->origin.x, -dc->origin.y);
    }
    dc->state.clip = Region(Intersection(r, limit));
  }
  return dc->state.clip->Complexity();
}

int SaveDC(HDC h) {
  auto dc = FindDC(h);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC h, int saved) {
  auto dc = FindDC(h);
  if (!dc || dc->saved.empty()) return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  const int index = saved < 0 ? depth + saved : saved - 1;  // negative: relative to the newest
  if (index < 0 || index >= depth) return FALSE;
  DeviceContextState restored = dc->saved[index];
  dc->saved.resize(index);
  // The saved objects come back through selection, so their counts follow:
  // the rest of the state is restored around the current selections first.
  // An object deleted since it was saved leaves the current one in place,
  // and the saved bitmap must still be selectable into this context.
  const DeviceContextState wanted = restored;
  restored.pen = dc->state.pen;
  restored.brush = dc->state.brush;
  restored.font = dc->state.font;
  restored.palette = dc->state.palette;
  restored.bitmap = dc->state.bitmap;
  dc->state = std::move(restored);
  const std::pair<ObjectKind, HGDIOBJ> objects[] = {{ObjectKind::Pen, wanted.pen},
                                                     {ObjectKind::Brush, wanted.brush},
                                                     {ObjectKind::Font, wanted.font},
                                                     {ObjectKind::Palette, wanted.palette}};
  for (const auto& [kind, object] : objects) {
    if (HandleTable::Instance().KindOf(object) == kind) dc->Select(kind, object);
  }
  if (dc->IsMemory() && wanted.bitmap != dc->state.bitmap) SelectBitmapInto(*dc, wanted.bitmap);
  return TRUE;
}

#define ZARVEL_DC_SETTER(Name, field, Type, failure)      \
  Type Set##Name(HDC h, Type value) {                    \
    auto dc = FindDC(h);                                 \
    if (!dc) return failure;                             \
    const Type old = dc->state.field;                    \
    dc->state.field = value;                             \
    return old;                                          \
  }                                                      \
  Type Get##Name(HDC h) {                                \
    auto dc = FindDC(h);                                 \
    return dc ? dc->state.field : failure;               \
  }

ZARVEL_DC_SETTER(TextColor, textColor, COLORREF, CLR_INVALID)
ZARVEL_DC_SETTER(BkColor, bkColor, COLORREF, CLR_INVALID)
#undef ZARVEL_DC_SETTER

// Mode setters reject values outside their range and return 0.
#define ZARVEL_DC_MODE(Name, field, low, high)           \
  int Set##Name(HDC h, int value) {                      \
    auto dc = FindDC(h);                                 \
    if (!dc || value < (low) || value > (high)) return 0; \
    const int old = dc->state.field;                     \
    dc->state.field = value;                             \
    return old;                                          \
  }                                                      \
  int Get##Name(HDC h) {                                 \
    auto dc = FindDC(h);                                 \
    return dc ? dc->state.field : 0;                     \
  }

ZARVEL_DC_MODE(BkMode, bkMode, TRANSPARENT, OPAQUE)
ZARVEL_DC_MODE(ROP2, rop2, R2_BLACK, R2_WHITE)
ZARVEL_DC_MODE(PolyFillMode, polyFillMode, ALTERNATE, WINDING)
ZARVEL_DC_MODE(StretchBltMode, stretchMode, BLACKONWHITE, HALFTONE)
#undef ZARVEL_DC_MODE

BOOL SetBrushOrgEx(HDC h, int x, int y, POINT* old) {
  auto dc = FindDC(h);
  if (!dc) return FALSE;
  if (old) *old = dc->state.brushOrigin;
  dc->state.brushOrigin = POINT{x, y};
  return TRUE;
}

BOOL GetBrushOrgEx(HDC h, POINT* out) {
  auto dc = FindDC(h);
  if (!dc || !out) return FALSE;
  *out = dc->state.brushOrigin;
  return TRUE;
}

BOOL SetViewportOrgEx(HDC h, int x, int y, POINT* old) {
  auto dc = FindDC(h);
  if (!dc) return FALSE;
  if (old) *old = dc->state.viewportOrigin;
  dc->state.viewportOrigin = POINT{x, y};
  return TRUE;
}

BOOL GetViewportOrgEx(HDC h, POINT* out) {
  auto dc = FindDC(h);
  if (!dc || !out) return FALSE;
  *out = dc->state.viewportOrigin;
  return TRUE;
}

HGDIOBJ GetCurrentObject(HDC h, UINT kind) {
  auto dc = FindDC(h);
  if (!dc) return 0;
  switch (kind) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->state.bitmap;
    case OBJ_PAL: return dc->state.palette;
    default: return 0;
  }
}

int GetDeviceCaps(HDC h, int index) {
  auto dc = FindDC(h);
  if (!dc) return 0;
  auto surface = dc->Surface();
  switch (index) {
    // Every context is compatible with the screen, whatever bitmap a memory
    // context holds.
    case BITSPIXEL: return kScreenBitsPerPixel;
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return dc->IsMemory() && surface ? surface->Width() : gScreenSize.cx;
    case VERTRES: return dc->IsMemory() && surface ? surface->Height() : gScreenSize.cy;
    case RASTERCAPS: return 0;  // true colour: no palette device
    default: return 0;
  }
}

}  // namespace win

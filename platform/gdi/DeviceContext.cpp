// Device contexts: creation, selection and state.
#include "platform/gdi/DeviceContext.h"

#include <atomic>
#include <cassert>
#include <cstdint>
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

// The stock objects a new context holds, found once: stock objects are
// never removed. Each is made on first use, so with no handle left one may
// be missing; the missing ones are sought again for the next context.
struct DefaultObject {
  HGDIOBJ handle = 0;
  HandleObject* object = nullptr;

  bool Find(HGDIOBJ made) {
    if (!object) object = HandleTable::Instance().LookupAny(handle = made);
    return object != nullptr;
  }
};
struct DefaultObjects {
  DefaultObject pen, brush, font, palette, bitmap;
  bool all = false;  // every one found: nothing more to seek
};
constinit DefaultObjects gDefaults;

// False when one a context of this kind needs is missing.
bool FindDefaults(bool memory) {
  DefaultObjects& d = gDefaults;
  // Each is sought, whatever became of the others.
  const bool drawing = d.pen.Find(StockObjects::Get(BLACK_PEN)) & d.brush.Find(StockObjects::Get(WHITE_BRUSH)) &
                       d.font.Find(StockObjects::Get(SYSTEM_FONT)) & d.palette.Find(StockObjects::Get(DEFAULT_PALETTE));
  const bool bitmap = d.bitmap.Find(StockObjects::DefaultBitmap());
  d.all = drawing && bitmap;
  return drawing && (bitmap || !memory);
}

HDC Register(std::shared_ptr<DeviceContext> dc) {
  // The table takes the context before it holds anything, so a context
  // with no slot left goes with nothing to give back.
  DeviceContext* context = dc.get();
  HandleTable& table = HandleTable::Instance();
  const HDC h = table.Add(std::move(dc));
  if (h == 0 || context->SelectDefaults()) return h;
  table.Remove(h);  // a stock default could not be made
  return 0;
}

// A bitmap is selected into one memory context at a time, stock bitmaps
// excepted. `entry` is what the table holds for `handle`.
HGDIOBJ SelectBitmapInto(DeviceContext& dc, HBITMAP handle, const HandleTable::Entry& entry) {
  if (entry.kind != ObjectKind::Bitmap || !dc.IsMemory()) return 0;
  const auto* bitmap = static_cast<const Bitmap*>(entry.object);
  // A memory context takes a monochrome bitmap or one in the screen's own
  // format, nothing else.
  if (!bitmap->IsMonochrome() && bitmap->BitsPerPixel() != kScreenBitsPerPixel) return 0;
  if (handle == dc.state.bitmap) return handle;
  if (!bitmap->stock && bitmap->selections != 0) return 0;
  return dc.Select(handle, entry);
}

// Removes a context of a kind `isKind` accepts, giving up its selections first.
bool RemoveContext(HDC h, bool (*isKind)(ObjectKind)) {
  return HandleTable::Instance().RemoveIf(h, [isKind](HandleObject& object, ObjectKind kind) {
    if (!isKind(kind)) return false;
    static_cast<DeviceContext&>(object).DropSelections();
    return true;
  });
}

// The one selection of a kind: counts follow the objects, and the old
// object is given back through the pointer held for it.
template <class T>
HGDIOBJ Swap(HGDIOBJ& held, T*& pointer, HGDIOBJ object, HandleObject* target) {
  const HGDIOBJ old = held;
  if (old == object) return old;
  ++target->selections;
  if (pointer) --pointer->selections;
  held = object;
  pointer = static_cast<T*>(target);
  return old;
}

template <class T>
void Hold(const DefaultObject& object, HGDIOBJ& held, T*& pointer) {
  ++object.object->selections;
  held = object.handle;
  pointer = static_cast<T*>(object.object);
}

}  // namespace

HGDIOBJ DeviceContext::Select(ObjectKind kind, HGDIOBJ object) {
  const HandleTable::Entry entry = HandleTable::Instance().FindEntry(object);
  assert(entry.kind == kind);
  return entry.kind == kind ? Select(object, entry) : 0;
}

HGDIOBJ DeviceContext::Select(HGDIOBJ object, const HandleTable::Entry& entry) {
  switch (entry.kind) {
    case ObjectKind::Pen: return Swap(state.pen, selected_.pen, object, entry.object);
    case ObjectKind::Brush: return Swap(state.brush, selected_.brush, object, entry.object);
    case ObjectKind::Font: return Swap(state.font, selected_.font, object, entry.object);
    case ObjectKind::Bitmap:
      rasterKey_ = RasterKey{};  // the new bitmap may sit where a deleted one was
      return Swap(state.bitmap, selected_.bitmap, object, entry.object);
    case ObjectKind::Palette: return Swap(state.palette, selected_.palette, object, entry.object);
    default: return 0;
  }
}

bool DeviceContext::SelectDefaults() {
  if (!gDefaults.all && !FindDefaults(memory_)) return false;
  // A new context holds nothing yet, so nothing is given back: each default
  // is counted and held at once. Memory contexts are made several times a
  // paint, and this is most of their making.
  assert(!state.pen && !state.brush && !state.font && !state.bitmap && !state.palette);
  Hold(gDefaults.pen, state.pen, selected_.pen);
  Hold(gDefaults.brush, state.brush, selected_.brush);
  Hold(gDefaults.font, state.font, selected_.font);
  Hold(gDefaults.palette, state.palette, selected_.palette);
  if (memory_) Hold(gDefaults.bitmap, state.bitmap, selected_.bitmap);
  return true;
}

void DeviceContext::DropSelections() {
  // A selected object cannot leave the table, so its pointer is still good.
  auto drop = [](HandleObject* object) {
    if (object) --object->selections;
  };
  drop(selected_.pen);
  drop(selected_.brush);
  drop(selected_.font);
  drop(selected_.bitmap);
  drop(selected_.palette);
  state.pen = state.brush = state.font = state.bitmap = state.palette = 0;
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
  return RemoveContext(h, [](ObjectKind kind) { return kind == ObjectKind::DC; });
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
  // Window and screen contexts are given back with ReleaseDC, not deleted;
  // deleting one anyway still frees it, as the platform tolerates.
  return RemoveContext(h, DeviceContext::HasKind) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC h, HGDIOBJ object) {
  DeviceContext* dc = FindDC(h);
  if (!dc) return 0;
  const HandleTable::Entry entry = HandleTable::Instance().FindEntry(object);
  switch (entry.kind) {
    case ObjectKind::Pen:
    case ObjectKind::Brush:
    case ObjectKind::Font: return dc->Select(object, entry);
    case ObjectKind::Bitmap: return SelectBitmapInto(*dc, object, entry);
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
  if (dc->IsMemory() && wanted.bitmap != dc->state.bitmap)
    SelectBitmapInto(*dc, wanted.bitmap, HandleTable::Instance().FindEntry(wanted.bitmap));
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

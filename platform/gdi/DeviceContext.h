// A device context: the surface it draws on and its drawing state.
//
// Coordinates: logical = what callers pass; device = logical + viewport
// origin; surface = device + origin (a window's offset inside its top-level
// surface; 0 for memory contexts). The clip region is held in device
// coordinates, as the platform holds it, and the effective clip is the
// surface bounds, the device clip (a window's area) and the clip region
// together.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Assert.h"
#include "platform/HandleTable.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/Coordinates.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Region.h"

namespace win {

class Brush;
class Font;
class Palette;
class Pen;

// The clip region of a context. Every region stored here gets a new stamp,
// so a context can tell that its effective clip is out of date without
// comparing regions; a copy (SaveDC, RestoreDC) keeps the stamp of the
// region it copies.
class ClipRegion {
 public:
  ClipRegion() = default;
  ClipRegion& operator=(Region region);
  void reset();

  explicit operator bool() const { return region_.has_value(); }
  bool has_value() const { return region_.has_value(); }
  const Region& operator*() const { return *region_; }
  const Region* operator->() const { return &*region_; }
  std::uint64_t Stamp() const { return stamp_; }

 private:
  std::optional<Region> region_;
  std::uint64_t stamp_ = 0;  // 0: no region
};

struct DeviceContextState {
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  HBITMAP bitmap = 0;
  HPALETTE palette = 0;
  ClipRegion clip;  // device coordinates; none = unclipped
  POINT position{};
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  POINT brushOrigin{};
  POINT viewportOrigin{};
};

// The objects selected into a context, found once when they are selected.
// A selected object cannot leave the handle table (its selection count
// keeps it), so these stay valid until the next selection of their kind.
struct SelectedObjects {
  Pen* pen = nullptr;
  Brush* brush = nullptr;
  Font* font = nullptr;
  Bitmap* bitmap = nullptr;
  Palette* palette = nullptr;
};

class DeviceContext : public HandleObject {
 public:
  explicit DeviceContext(bool memory) : memory_(memory) {}

  ObjectKind Kind() const override { return memory_ ? ObjectKind::MemDC : ObjectKind::DC; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::DC || kind == ObjectKind::MemDC; }
  bool IsMemory() const { return memory_; }

  // The surface drawn on: the selected bitmap of a memory context, or the
  // surface a window or screen context was made on.
  Bitmap* Surface() const { return windowSurface ? windowSurface.get() : selected_.bitmap; }

  const SelectedObjects& Selected() const { return selected_; }
  // Every selection goes through here, so the handles in `state`, the
  // pointers and the objects' selection counts agree. The handle must name
  // a live pen, brush, font, bitmap or palette; returns the one it replaces.
  HGDIOBJ Select(ObjectKind kind, HGDIOBJ object);
  // The same for an object its caller has found already: `entry` is what
  // the table holds for `object`. The object given back needs no lookup:
  // its pointer is held.
  HGDIOBJ Select(HGDIOBJ object, const HandleTable::Entry& entry);
  // Selects the stock pen, brush, font and palette (and, for a memory
  // context, the default bitmap) into a new context; false, selecting
  // nothing, when one of them could not be made.
  bool SelectDefaults();
  // Gives up every selection: the context is about to be removed.
  void DropSelections();

  // Effective clip in surface coordinates: disjoint, non-empty rectangles.
  // Kept here and worked out again only when the surface's size, the
  // window's place or area, or the clip region has changed since.
  const ClipRects& SurfaceClip() const { return SurfaceClip(Surface()); }
  // The same for the surface the caller already holds (Surface()). Every
  // drawing call asks, so the check that nothing changed is inline.
  const ClipRects& SurfaceClip(const Bitmap* surface) const {
    if (clipKnown_ && ClipStillHolds(surface)) return clip_;
    return WorkOutSurfaceClip(surface);
  }
  // Logical -> surface offset, held within the coordinate range.
  POINT LogicalToSurface() const {
    return POINT{HeldCoordinate(std::int64_t{state.viewportOrigin.x} + origin.x),
                 HeldCoordinate(std::int64_t{state.viewportOrigin.y} + origin.y)};
  }

  // What a drawing call needs of its context before it writes a pixel.
  struct RasterSetup {
    Bitmap* surface = nullptr;
    POINT offset{};               // LogicalToSurface()
    std::span<const RECT> clip;   // SurfaceClip(surface), valid until the next call
    RECT clipBounds{};            // {} when nothing is visible
  };
  // The set-up for the next drawing call. Every drawing call asks, several
  // times a paint, so it is kept and only checked here: it is worked out
  // again when the surface, the clip region or the viewport origin has
  // changed. Selecting a bitmap forgets it, as a bitmap deleted and a new
  // one selected may share an address. A window context's place in its
  // surface is fixed when it is made, so it is not looked at.
  const RasterSetup& Raster() const {
    const Bitmap* surface = Surface();
    if (surface && rasterKey_.surface == surface && rasterKey_.region == state.clip.Stamp() &&
        rasterKey_.viewport.x == state.viewportOrigin.x && rasterKey_.viewport.y == state.viewportOrigin.y) {
      ZARVEL_ASSERT(clipKnown_ && ClipStillHolds(surface));
      return raster_;
    }
    return WorkOutRaster();
  }

  DeviceContextState state;
  std::vector<DeviceContextState> saved;  // SaveDC stack

  // Window and screen contexts: where they sit in their surface, fixed when
  // the context is made.
  std::shared_ptr<Bitmap> windowSurface;
  POINT origin{};
  std::optional<RECT> deviceClip;  // surface coordinates
  // A window context keeps the window it belongs to (0 for the screen).
  HWND window = 0;

 private:
  // What the effective clip was worked out from.
  struct ClipKey {
    SIZE surface{};  // {0, 0}: no surface
    std::optional<RECT> deviceClip;
    POINT origin{};
    std::uint64_t region = 0;
  };

  bool ClipStillHolds(const Bitmap* surface) const {
    const SIZE size = surface ? SIZE{surface->Width(), surface->Height()} : SIZE{};
    return clipKey_.region == state.clip.Stamp() && clipKey_.surface.cx == size.cx &&
           clipKey_.surface.cy == size.cy && clipKey_.origin.x == origin.x && clipKey_.origin.y == origin.y &&
           clipKey_.deviceClip == deviceClip;
  }
  const ClipRects& WorkOutSurfaceClip(const Bitmap* surface) const;

  // What the raster set-up was worked out from.
  struct RasterKey {
    const Bitmap* surface = nullptr;  // none: nothing is known
    std::uint64_t region = 0;
    POINT viewport{};
  };
  [[gnu::cold]] const RasterSetup& WorkOutRaster() const;

  bool memory_;
  SelectedObjects selected_;
  mutable ClipKey clipKey_;
  mutable ClipRects clip_;
  mutable bool clipKnown_ = false;
  mutable RasterKey rasterKey_;
  mutable RasterSetup raster_;
};

// Context for windows and the screen (used by the window manager): draws into
// `surface` at `origin`, clipped to `deviceClip` (surface coordinates).
HDC CreateSurfaceDC(std::shared_ptr<Bitmap> surface, POINT origin, RECT deviceClip, HWND window);
// Deletes a context made by CreateSurfaceDC; false when it is not one.
bool DeleteSurfaceDC(HDC dc);

// The screen's depth: what its surface, window surfaces and every context
// report as BITSPIXEL.
constexpr int kScreenBitsPerPixel = 32;

// The shared screen surface (created on first use at the screen size).
std::shared_ptr<Bitmap> ScreenSurface();
void SetScreenSize(int width, int height);  // before first use; tests and displays
SIZE ScreenSize();

}  // namespace win

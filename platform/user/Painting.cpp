// Update regions and window device contexts: InvalidateRect and friends,
// BeginPaint / EndPaint, GetDC / ReleaseDC.
//
// A window's context draws into its top-level window's surface at the
// window's origin, clipped to the window and its ancestors. Our contexts do
// not clip children unless the parent has WS_CLIPCHILDREN, nor siblings
// unless the window (or an ancestor below the top-level window) has
// WS_CLIPSIBLINGS, which keeps it off the siblings above it. So invalidating
// a parent also invalidates the children it would paint over; parents are
// painted before their children and siblings from the bottom up, so where
// windows overlap the one above is painted last. Releasing a context
// (ReleaseDC, EndPaint) tells the display which part of the surface may
// have changed.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/display/Display.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

// The contexts handed out and not yet released, with their windows (0: the screen).
std::map<HDC, HWND>& OpenContexts() {
  static std::map<HDC, HWND> open;
  return open;
}

// Which children an invalidation reaches (RDW_ALLCHILDREN, RDW_NOCHILDREN,
// or neither: those the window would paint over).
enum class Children { Covered, All, None };

bool Reaches(const Window& w, Children children) {
  return children == Children::All || (children == Children::Covered && !w.HasStyle(WS_CLIPCHILDREN));
}

void Invalidate(Window& w, const Region& area, bool erase, Children children = Children::Covered) {
  if (!WindowTree::IsVisible(w) || w.destroying) return;  // hidden windows are not painted
  Region r = area.Intersected(w.ClientRect());
  if (r.IsEmpty()) return;
  w.update = Region::Combine(w.update, r, RGN_OR);
  w.erasePending = w.erasePending || erase;
  if (!Reaches(w, children)) return;
  for (HWND h : w.children) {
    auto child = WindowTree::Find(h);
    if (!child) continue;
    Region part = r.Intersected(child->rect);
    part.Offset(-child->rect.left, -child->rect.top);
    Invalidate(*child, part, erase, children == Children::All ? Children::All : Children::Covered);
  }
}

Region AreaOf(const Window& w, const RECT* rect) { return Region(rect ? Normalized(*rect) : w.ClientRect()); }

// Takes the visible windows among `windows` (rectangles offset by `shift`)
// out of `area`; true when any was there to take.
bool TakeOut(Region& area, const std::vector<HWND>& windows, POINT shift) {
  bool any = false;
  for (HWND h : windows) {
    auto other = WindowTree::Find(h);
    if (!other || !other->HasStyle(WS_VISIBLE)) continue;
    RECT r = other->rect;
    OffsetRect(&r, shift.x, shift.y);
    // A form of many controls has many siblings that touch nothing here;
    // taking out only the ones that overlap keeps painting one of n
    // controls from costing n region operations.
    if (area.Intersects(r)) area = Region::Combine(area, Region(r), RGN_DIFF);
    any = true;
  }
  return any;
}

// The part of the client area the window's contexts may draw into, beyond
// its surface clip: less its visible children with WS_CLIPCHILDREN, and less
// the visible siblings above it at each level that has WS_CLIPSIBLINGS.
// None when nothing is taken out (the whole client area).
std::optional<Region> OwnArea(const Window& w) {
  Region area(w.ClientRect());
  bool clipped = w.HasStyle(WS_CLIPCHILDREN) && TakeOut(area, w.children, POINT{0, 0});
  POINT shift{0, 0};  // the level's parent client -> the window's client
  for (auto level = WindowTree::Find(w.handle); level && !WindowTree::IsTopLevel(*level);) {
    shift.x -= level->rect.left;
    shift.y -= level->rect.top;
    auto parent = WindowTree::Find(level->parent);
    if (!parent) break;
    if (level->HasStyle(WS_CLIPSIBLINGS)) {
      const auto& list = parent->children;  // topmost first: the ones above come before
      const std::vector<HWND> above(list.begin(), std::find(list.begin(), list.end(), level->handle));
      clipped = TakeOut(area, above, shift) || clipped;
    }
    level = parent;
  }
  if (!clipped) return std::nullopt;
  return area;
}

// Limits a window context to `area` (client coordinates), less what the
// window may not draw into.
void ClipTo(HDC dc, const Window& w, Region area) {
  auto context = HandleTable::Instance().Get<DeviceContext>(dc);
  if (!context) return;
  if (auto own = OwnArea(w)) area = Region::Combine(area, *own, RGN_AND);
  context->state.clip = std::move(area);
}

HDC MakeWindowDC(const Window& w) {
  auto top = WindowTree::TopLevelOf(w);
  if (!top || !top->surface) return 0;
  const HDC dc = CreateSurfaceDC(top->surface, WindowTree::SurfaceOrigin(w), WindowTree::SurfaceClip(w), w.handle);
  if (dc == 0) return 0;
  if (auto own = OwnArea(w)) {
    if (auto context = HandleTable::Instance().Get<DeviceContext>(dc)) context->state.clip = std::move(*own);
  }
  OpenContexts()[dc] = w.handle;
  return dc;
}

void SendErase(Window& w, HDC dc) {
  w.erasePending = false;
  SendMessageA(w.handle, WM_ERASEBKGND, static_cast<WPARAM>(dc), 0);
}

}  // namespace

BOOL InvalidateRect(HWND h, const RECT* rect, BOOL erase) {
  if (h == 0) {
    // No window: every window is redrawn.
    for (HWND top : WindowTree::Desktop()->children) InvalidateRect(top, nullptr, erase);
    return TRUE;
  }
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return FALSE;
  Invalidate(*w, AreaOf(*w, rect), erase != FALSE);
  return TRUE;
}

BOOL InvalidateRgn(HWND h, HRGN rgn, BOOL erase) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return FALSE;
  if (rgn == 0) return InvalidateRect(h, nullptr, erase);
  auto region = HandleTable::Instance().Get<Region>(rgn);
  if (!region) return FALSE;
  Invalidate(*w, *region, erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND h, const RECT* rect) {
  auto w = WindowTree::Find(h);
  if (!w) return FALSE;
  if (!rect) {
    w->update = Region();
    w->erasePending = false;
  } else {
    w->update = Region::Combine(w->update, Region(Normalized(*rect)), RGN_DIFF);
    if (w->update.IsEmpty()) w->erasePending = false;
  }
  return TRUE;
}

BOOL UpdateWindow(HWND h) {
  auto w = WindowTree::Find(h);
  if (!w) return FALSE;
  if (!w->update.IsEmpty()) SendMessageA(h, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL RedrawWindow(HWND h, const RECT* rect, HRGN rgn, UINT flags) {
  if (h == 0) {
    for (HWND top : WindowTree::Desktop()->children) RedrawWindow(top, rect, rgn, flags);
    return TRUE;
  }
  auto w = WindowTree::Find(h);
  if (!w) return FALSE;
  Region area = AreaOf(*w, rect);
  if (rgn != 0) {
    auto region = HandleTable::Instance().Get<Region>(rgn);
    if (!region) return FALSE;
    area = *region;
  }
  const Children children = (flags & RDW_ALLCHILDREN)   ? Children::All
                            : (flags & RDW_NOCHILDREN) ? Children::None
                                                       : Children::Covered;
  if (flags & RDW_INVALIDATE) Invalidate(*w, area, (flags & RDW_ERASE) != 0, children);
  if (flags & RDW_VALIDATE) w->update = Region::Combine(w->update, area, RGN_DIFF);
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    UpdateWindow(h);
    if (flags & RDW_ALLCHILDREN) WindowTree::ForEachInPaintOrder(h, [](HWND c) { UpdateWindow(c); });
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND h, RECT* out, BOOL erase) {
  auto w = WindowTree::Find(h);
  if (!w) return FALSE;
  const bool any = !w->update.IsEmpty();
  if (out) *out = any ? w->update.Box() : RECT{};
  if (any && erase && w->erasePending) {
    const HDC dc = MakeWindowDC(*w);
    if (dc != 0) {
      ClipTo(dc, *w, w->update);
      SendErase(*w, dc);
      ReleaseDC(h, dc);
    }
  }
  return any ? TRUE : FALSE;
}

int GetUpdateRgn(HWND h, HRGN rgn, BOOL erase) {
  auto w = WindowTree::Find(h);
  auto region = HandleTable::Instance().Get<Region>(rgn);
  if (!w || !region) return ERROR;
  Region copy = w->update;
  GetUpdateRect(h, nullptr, erase);
  *region = copy;
  return region->Complexity();
}

HDC BeginPaint(HWND h, PAINTSTRUCT* ps) {
  auto w = WindowTree::Find(h);
  if (!w || !ps) return 0;
  const HDC dc = MakeWindowDC(*w);
  if (dc == 0) {
    // Nothing can be drawn now, but the window is validated all the same:
    // an update region left in place would bring WM_PAINT back at once,
    // for ever. Whatever invalidates the window later paints it then.
    w->update = Region();
    w->erasePending = false;
    *ps = PAINTSTRUCT{};
    return 0;
  }
  Region clip = w->update.Intersected(w->ClientRect());
  const bool erase = w->erasePending;
  w->update = Region();  // painting validates
  w->erasePending = false;
  ClipTo(dc, *w, clip);
  *ps = PAINTSTRUCT{};
  ps->hdc = dc;
  ps->rcPaint = clip.IsEmpty() ? RECT{} : clip.Box();
  ps->fErase = FALSE;
  if (erase) {
    const LRESULT erased = SendMessageA(h, WM_ERASEBKGND, static_cast<WPARAM>(dc), 0);
    ps->fErase = erased == 0 ? TRUE : FALSE;  // the application still has to erase
  }
  return dc;
}

BOOL EndPaint(HWND h, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  ReleaseDC(h, ps->hdc);
  return TRUE;
}

HDC GetDC(HWND h) {
  if (h == 0) {
    auto screen = ScreenSurface();
    const HDC dc = CreateSurfaceDC(screen, POINT{0, 0}, screen->Bounds(), 0);
    if (dc != 0) OpenContexts()[dc] = 0;
    return dc;
  }
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return h == WindowTree::DesktopHandle() ? GetDC(0) : 0;
  return MakeWindowDC(*w);
}

HDC GetWindowDC(HWND h) { return GetDC(h); }

int ReleaseDC(HWND h, HDC dc) {
  auto& open = OpenContexts();
  auto it = open.find(dc);
  if (it == open.end() || (it->second != h && !(it->second == 0 && h == WindowTree::DesktopHandle()))) return 0;
  auto context = HandleTable::Instance().Get<DeviceContext>(dc);
  open.erase(it);
  if (h != 0 && context && context->deviceClip && !Empty(*context->deviceClip)) {
    if (auto w = WindowTree::Find(h)) {
      if (auto top = WindowTree::TopLevelOf(*w); top && top->surface == context->windowSurface) {
        Display::Current().SurfacePainted(top->handle, *context->deviceClip);
      }
    }
  }
  DeleteSurfaceDC(dc);
  return 1;
}

HWND WindowFromDC(HDC dc) {
  auto it = OpenContexts().find(dc);
  return it == OpenContexts().end() ? 0 : it->second;
}

}  // namespace win

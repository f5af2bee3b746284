// The window tree: the desktop window and its top-level windows in stacking
// order, lookups by handle, coordinates up and down the tree, hit-testing,
// and the surface area a window may draw into.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/user/Window.h"

namespace win {

class WindowTree {
 public:
  // A live window (also while it is being destroyed, and the desktop);
  // null for anything else.
  static std::shared_ptr<Window> Find(HWND h);
  static std::shared_ptr<Window> Desktop();
  static HWND DesktopHandle();

  static bool IsTopLevel(const Window& w) { return w.parent == DesktopHandle(); }
  static std::shared_ptr<Window> TopLevelOf(const Window& w);
  // Every ancestor up to the top-level window has WS_VISIBLE, and so has the window.
  static bool IsVisible(const Window& w);
  static bool IsDescendant(HWND ancestor, HWND h);  // strictly below
  // Neither the window nor an ancestor up to its top-level window is
  // disabled (a disabled window's children are disabled with it).
  static bool IsEnabled(const Window& w);

  // The client origin in screen coordinates.
  static POINT ScreenOrigin(const Window& w);
  // The client origin in its top-level window's surface.
  static POINT SurfaceOrigin(const Window& w);
  // The part of the surface the window may draw into (its area clipped by
  // every ancestor); empty for a hidden child.
  static RECT SurfaceClip(const Window& w);

  // The window that input at a screen point goes to: the topmost visible
  // top-level window there (0 when it is disabled), then down its visible,
  // enabled children (a disabled child passes input to its parent).
  static HWND HitTest(POINT screen);

  // Top-level windows topmost first, then each window's descendants in
  // pre-order, topmost sibling first.
  static void ForEachWindow(const std::function<void(HWND)>& visit);
  static void ForEachDescendant(HWND root, const std::function<void(HWND)>& visit);
  // The descendants in the order they are painted: each window before its
  // children, siblings from the bottom up.
  static void ForEachInPaintOrder(HWND root, const std::function<void(HWND)>& visit);

  // Inserts a child into its parent's list: at the top, or the bottom.
  static void Link(Window& parent, HWND child, bool top);
  static void Unlink(HWND child);
};

}  // namespace win

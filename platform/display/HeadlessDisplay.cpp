// The headless display.
#include "platform/display/HeadlessDisplay.h"

#include <algorithm>
#include <cstring>

#include "platform/Rect.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/system/SystemColorTable.h"

namespace win {

void HeadlessDisplay::Compose(const RECT* screenArea) {
  auto screen = ScreenSurface();
  const RECT area = screenArea ? Intersection(*screenArea, screen->Bounds()) : screen->Bounds();
  if (Empty(area)) return;
  const Pixel desktop = ToPixel(GetSysColor(COLOR_DESKTOP));
  for (int y = area.top; y < area.bottom; ++y) std::fill(screen->Row(y) + area.left, screen->Row(y) + area.right, desktop);
  DisplaySink& windows = Sink();
  const std::vector<HWND> tops = windows.TopLevelWindows();  // topmost first
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    RECT r;
    auto surface = windows.Surface(*it);
    if (!surface || !windows.IsVisible(*it) || !windows.ScreenRect(*it, &r)) continue;
    const RECT part = Intersection(area, r);
    if (Empty(part)) continue;
    for (int y = part.top; y < part.bottom; ++y) {
      const int sy = y - r.top;
      if (sy >= surface->Height()) break;
      const int from = part.left - r.left;
      const int count = std::min<int>(Width(part), surface->Width() - from);
      if (count <= 0) continue;
      std::memcpy(screen->Row(y) + part.left, surface->Row(sy) + from, sizeof(Pixel) * static_cast<std::size_t>(count));
    }
  }
}

void HeadlessDisplay::WindowCreated(HWND window, const RECT& screenRect, bool visible) {
  known_[window] = screenRect;
  if (visible) Compose(&screenRect);
}

void HeadlessDisplay::WindowDestroyed(HWND window) {
  auto it = known_.find(window);
  if (it == known_.end()) return;
  const RECT r = it->second;
  known_.erase(it);
  Compose(&r);
}

void HeadlessDisplay::WindowMoved(HWND window, const RECT& screenRect) {
  const auto it = known_.find(window);
  const RECT old = it == known_.end() ? screenRect : it->second;
  known_[window] = screenRect;
  RECT both;
  UnionRect(&both, &old, &screenRect);
  Compose(&both);
}

void HeadlessDisplay::WindowShown(HWND window, bool) {
  RECT r;
  if (Sink().ScreenRect(window, &r)) Compose(&r);
}

// Restacking changes only what lies under the visible windows; the desktop
// around them stays as it is, so a menu popping up does not recompose the
// whole screen.
void HeadlessDisplay::ZOrderChanged() {
  DisplaySink& windows = Sink();
  RECT stacked{};
  for (HWND top : windows.TopLevelWindows()) {
    RECT r;
    if (!windows.IsVisible(top) || !windows.ScreenRect(top, &r)) continue;
    RECT both;
    UnionRect(&both, &stacked, &r);
    stacked = both;
  }
  Compose(&stacked);
}

void HeadlessDisplay::SurfacePainted(HWND topLevel, const RECT& surfaceRect) {
  RECT r;
  DisplaySink& windows = Sink();
  if (!windows.IsVisible(topLevel) || !windows.ScreenRect(topLevel, &r)) return;
  RECT onScreen = surfaceRect;
  OffsetRect(&onScreen, r.left, r.top);
  onScreen = Intersection(onScreen, r);
  Compose(&onScreen);
}

bool HeadlessDisplay::PumpEvents(DWORD) { return false; }

}  // namespace win

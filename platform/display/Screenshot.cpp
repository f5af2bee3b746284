// Screenshots through the drawing service's PNG export.
#include "platform/display/Screenshot.h"

#include "platform/display/HeadlessDisplay.h"
#include "platform/Rect.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace win {

namespace {

bool SaveSurfaceArea(std::shared_ptr<Bitmap> surface, const RECT& area, const std::string& path) {
  if (!surface || Empty(area)) return false;
  const HDC dc = CreateSurfaceDC(surface, POINT{0, 0}, surface->Bounds(), 0);
  if (dc == 0) return false;
  const bool ok = SaveDCAreaPng(dc, area, path);
  DeleteSurfaceDC(dc);
  return ok;
}

}  // namespace

bool SaveWindowPng(HWND window, const std::string& path) {
  RECT client{};
  auto surface = Display::Sink().Surface(window, &client);
  return SaveSurfaceArea(std::move(surface), client, path);
}

bool SaveScreenPng(const std::string& path) {
  // The screen as composed now: recompose in case something drew over it.
  if (auto* headless = dynamic_cast<HeadlessDisplay*>(&Display::Current())) headless->Compose();
  auto screen = ScreenSurface();
  return SaveSurfaceArea(screen, screen->Bounds(), path);
}

bool SaveScreenAreaPng(const RECT& area, const std::string& path) {
  auto* headless = dynamic_cast<HeadlessDisplay*>(&Display::Current());
  if (!headless) return false;
  auto screen = ScreenSurface();
  RECT clipped;
  const RECT bounds = screen->Bounds();
  if (!IntersectRect(&clipped, &area, &bounds)) return false;
  headless->Compose(&clipped);
  return SaveSurfaceArea(screen, clipped, path);
}

}  // namespace win

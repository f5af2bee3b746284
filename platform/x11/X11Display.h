// The X11 display: every top-level window is an X window of its size and
// position; X events become input through the display's sink; exposed and
// painted areas are copied from the window's surface. Popup menus get
// override-redirect windows and a pointer and keyboard grab while they run.
// Only X11Display.cpp sees the Xlib headers.
#pragma once

#include <memory>
#include <string>

#include "platform/display/Display.h"

namespace win {

// Opens the X display named `name` (empty: the DISPLAY variable); null when
// it cannot be opened or has no 24- or 32-bit true-colour visual.
std::unique_ptr<Display> MakeX11Display(const std::string& name = "");

// Makes X11 the native display: from now on the display is chosen as
// Display::Current() says (X11 when DISPLAY names a server that opens, else
// headless), so one program runs on either. Call before the first window.
void UseX11WhenAvailable();

class X11Display : public Display {
 public:
  struct Native;
  explicit X11Display(std::unique_ptr<Native> native);
  ~X11Display() override;

  std::string Name() const override { return "x11"; }

  void WindowCreated(HWND window, const RECT& screenRect, bool visible) override;
  void WindowDestroyed(HWND window) override;
  void WindowMoved(HWND window, const RECT& screenRect) override;
  void WindowShown(HWND window, bool visible) override;
  void ZOrderChanged() override;
  void WindowTextChanged(HWND window, const std::string& text) override;
  void SurfacePainted(HWND topLevel, const RECT& surfaceRect) override;
  void CursorChanged(HWND window, HCURSOR cursor) override;
  void ModalPopupStarted(HWND popup) override;
  void ModalPopupEnded(HWND popup) override;
  bool PumpEvents(DWORD timeoutMs) override;
  bool HasInputSource() const override { return true; }

  // The X window id showing a top-level window (0: none), for tests.
  unsigned long NativeWindow(HWND window) const;
  // Sends every request and waits until the server has handled them.
  void Sync();

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace win

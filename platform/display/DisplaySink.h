// What a display needs of the window manager above it: the top-level windows
// it shows and their surfaces, and where native input goes. The window
// manager (platform/user) implements it and registers it with
// Display::SetSink when it starts, so the display layer never includes the
// window layer. Until one is registered a display knows no windows and
// drops what input it gets; there is nothing to show or to deliver to then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/VirtualKeys.h"

namespace win {

class Bitmap;

class DisplaySink {
 public:
  virtual ~DisplaySink() = default;

  // ---- The windows a display shows --------------------------------------------
  // Top-level windows, topmost first (visible or not).
  virtual std::vector<HWND> TopLevelWindows() = 0;
  // A window's rectangle in screen coordinates; false for a window that is gone.
  virtual bool ScreenRect(HWND window, RECT* out) = 0;
  virtual bool IsVisible(HWND window) = 0;
  // The surface a window draws into (its top-level window's own); with
  // `clientArea`, where the window's client area lies in it. Null for a
  // window that is gone.
  virtual std::shared_ptr<Bitmap> Surface(HWND window, RECT* clientArea = nullptr) = 0;
  // The top-level window a window belongs to (0: none).
  virtual HWND TopLevelOf(HWND window) = 0;

  // How a native display presents a top-level window.
  struct TopLevelLook {
    std::string title;
    HWND owner = 0;           // the top-level window it stays above (0: none)
    bool placedByUs = false;  // a popup placed by the window manager, taking no focus
  };
  virtual TopLevelLook Look(HWND window) = 0;
  // The standard cursor (IDC_...) a cursor handle is; 0 for none or another.
  virtual UINT StandardCursor(HCURSOR cursor) = 0;

  // ---- Native input, delivered as a device would ------------------------------
  virtual void MouseMoved(int screenX, int screenY) = 0;
  virtual void MouseButtonChanged(MouseButton button, bool down) = 0;
  virtual void KeyChanged(int vk, bool down) = 0;
  // A character with no virtual key of its own (another keyboard layout).
  virtual void CharacterTyped(char ch) = 0;
  // The native system gave the focus to a top-level window (0: to a window not ours).
  virtual void Activated(HWND window) = 0;
  // Something else (a native window manager) put the window at `screenRect`.
  virtual void MovedNatively(HWND window, const RECT& screenRect) = 0;
  // The native system asks to close the window.
  virtual void CloseRequested(HWND window) = 0;
};

}  // namespace win

// The window manager as the displays see it.
#include "platform/user/DisplayBridge.h"

#include <string>

#include "platform/display/Display.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/MenuWindow.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

void DisplayBridge::Connect() {
  // Never destroyed: a display may still ask while the program exits.
  static DisplayBridge* const bridge = new DisplayBridge;
  Display::SetSink(bridge);
}

std::vector<HWND> DisplayBridge::TopLevelWindows() { return win::TopLevelWindows(); }

bool DisplayBridge::ScreenRect(HWND window, RECT* out) { return GetWindowRect(window, out) != FALSE; }

bool DisplayBridge::IsVisible(HWND window) { return IsWindowVisible(window) != FALSE; }

std::shared_ptr<Bitmap> DisplayBridge::Surface(HWND window, RECT* clientArea) {
  auto surface = WindowSurface(window);
  if (surface && clientArea) {
    GetClientRect(window, clientArea);
    const POINT origin = WindowSurfaceOrigin(window);
    OffsetRect(clientArea, origin.x, origin.y);
  }
  return surface;
}

HWND DisplayBridge::TopLevelOf(HWND window) { return GetAncestor(window, GA_ROOT); }

DisplaySink::TopLevelLook DisplayBridge::Look(HWND window) {
  TopLevelLook look;
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  look.title = title;
  if (auto w = WindowTree::Find(window); w && w->owner) look.owner = GetAncestor(w->owner, GA_ROOT);
  // Popup menus and other topmost tool windows are placed here and take no focus.
  char cls[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  const DWORD ex = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  look.placedByUs = std::string(cls) == MenuWindow::kClassName || ((ex & WS_EX_TOPMOST) && (ex & WS_EX_TOOLWINDOW));
  return look;
}

UINT DisplayBridge::StandardCursor(HCURSOR cursor) { return StandardCursorId(cursor); }

void DisplayBridge::MouseMoved(int screenX, int screenY) { MouseMoveTo(screenX, screenY); }

void DisplayBridge::MouseButtonChanged(MouseButton button, bool down) {
  if (down) MouseDown(button);
  else MouseUp(button);
}

void DisplayBridge::KeyChanged(int vk, bool down) {
  if (down) KeyDown(vk);
  else KeyUp(vk);
}

void DisplayBridge::CharacterTyped(char ch) { TypeChar(ch); }

void DisplayBridge::Activated(HWND window) {
  if (window == 0) {
    if (GetActiveWindow() != 0) SetActiveWindow(0);
  } else if (GetActiveWindow() != window && IsWindowEnabled(window)) {
    SetActiveWindow(window);
  }
}

void DisplayBridge::MovedNatively(HWND window, const RECT& screenRect) {
  RECT ours;
  if (GetWindowRect(window, &ours) && !(ours == screenRect))
    SetWindowPos(window, 0, screenRect.left, screenRect.top, Width(screenRect), Height(screenRect),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void DisplayBridge::CloseRequested(HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }

}  // namespace win

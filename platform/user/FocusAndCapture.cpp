// Focus, activation and capture, and the pointer and key state calls.
//
// Focus: the window losing it gets WM_KILLFOCUS (wParam: the new one), then
// the new one WM_SETFOCUS (wParam: the old one). A disabled window, or one
// under a disabled parent, cannot take it. Focusing a window of an inactive
// top-level window activates that first (WM_ACTIVATE, whose default
// handling focuses the top-level window). Capture: the window losing it gets
// WM_CAPTURECHANGED (lParam: the new one), also when it takes the capture
// again; a button release does not end it.
#include "platform/user/FocusAndCapture.h"

#include <algorithm>

#include "platform/display/Display.h"
#include "platform/system/LastError.h"
#include "platform/user/Input.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/MouseTracking.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

bool Usable(HWND h) {
  auto w = WindowTree::Find(h);
  return w && h != WindowTree::DesktopHandle() && !w->destroying;
}

bool HoldsFocus(HWND h) {
  const HWND focus = Input::Instance().focus;
  return focus != 0 && (focus == h || WindowTree::IsDescendant(h, focus));
}

// Whoever held the capture is told, even when it takes the capture again.
void ChangeCapture(HWND to) {
  Input& input = Input::Instance();
  const HWND old = input.capture;
  input.capture = to;
  if (old != 0 && WindowTree::Find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(to));
}

}  // namespace

void FocusAndCapture::FocusLeaves(HWND h) {
  if (!HoldsFocus(h)) return;
  auto w = WindowTree::Find(h);
  if (w && w->IsChild() && Usable(w->parent)) SetFocus(w->parent);
  // A parent that cannot take the focus (disabled, going) leaves it with none.
  if (HoldsFocus(h)) SetFocus(0);
}

void FocusAndCapture::ActivateOtherThan(HWND h) {
  Input& input = Input::Instance();
  if (h == 0 || input.active != h) return;
  const std::vector<HWND> order = input.activations;  // activating reorders it
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto w = WindowTree::Find(*it);
    if (*it == h || !w || !Usable(*it) || !WindowTree::IsVisible(*w) || w->HasStyle(WS_DISABLED)) continue;
    SetActiveWindow(*it);
    return;
  }
  SetActiveWindow(0);
}

void FocusAndCapture::HoldForMenu(HWND owner) {
  Input& input = Input::Instance();
  input.menuHoldsCapture = false;
  if (owner == 0 || !Usable(owner)) {
    if (input.capture != 0) ChangeCapture(0);
    return;
  }
  ChangeCapture(owner);
  input.menuHoldsCapture = input.capture == owner;
}

HWND SetFocus(HWND h) {
  Input& input = Input::Instance();
  const HWND old = input.focus;
  if (h != 0 && !Usable(h)) return 0;
  if (h != 0 && !WindowTree::IsEnabled(*WindowTree::Find(h))) {
    SetLastError(ERROR_INVALID_PARAMETER);  // the platform's code for a disabled window
    return 0;
  }
  if (h == old) return old;
  if (h != 0) {
    auto top = WindowTree::TopLevelOf(*WindowTree::Find(h));
    if (top && input.active != top->handle) {
      SetActiveWindow(top->handle);
      if (!Usable(h)) return 0;
      if (input.focus == h) return old;
    }
  }
  const HWND losing = input.focus;
  input.focus = h;
  if (losing != 0 && WindowTree::Find(losing)) SendMessageA(losing, WM_KILLFOCUS, h, 0);
  // The focus may have moved on while WM_KILLFOCUS was handled.
  if (h != 0 && input.focus == h && WindowTree::Find(h)) SendMessageA(h, WM_SETFOCUS, losing, 0);
  return old;
}

HWND GetFocus() { return Input::Instance().focus; }

HWND SetActiveWindow(HWND h) {
  Input& input = Input::Instance();
  const HWND old = input.active;
  if (h != 0) {
    if (!Usable(h)) return 0;
    auto top = WindowTree::TopLevelOf(*WindowTree::Find(h));
    if (!top) return 0;
    h = top->handle;
  }
  if (h == old) return old;
  input.active = h;
  if (h != 0) {
    auto& order = input.activations;
    order.erase(std::remove(order.begin(), order.end(), h), order.end());
    order.push_back(h);
  }
  if (old != 0 && WindowTree::Find(old)) SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(h));
  if (h != 0 && input.active == h && WindowTree::Find(h)) {
    SendMessageA(h, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(old));
  }
  // A focus inside the window that went inactive goes with it.
  if (old != 0 && input.focus != 0 && (input.focus == old || WindowTree::IsDescendant(old, input.focus)) &&
      input.active != old) {
    if (input.active == 0) SetFocus(0);
  }
  return old;
}

HWND GetActiveWindow() { return Input::Instance().active; }
HWND GetForegroundWindow() { return Input::Instance().active; }

BOOL SetForegroundWindow(HWND h) {
  if (!Usable(h)) return FALSE;
  SetActiveWindow(h);
  return TRUE;
}

HWND SetCapture(HWND h) {
  Input& input = Input::Instance();
  const HWND old = input.capture;
  if (!Usable(h)) return 0;
  if (input.menuHoldsCapture) return 0;  // a tracked menu keeps it
  ChangeCapture(h);
  return old;
}

BOOL ReleaseCapture() {
  Input& input = Input::Instance();
  if (input.menuHoldsCapture) return TRUE;  // the menu releases it when it ends
  if (input.capture != 0) ChangeCapture(0);
  return TRUE;
}

HWND GetCapture() { return Input::Instance().capture; }

BOOL GetCursorPos(POINT* out) {
  if (!out) return FALSE;
  *out = Input::Instance().cursorPos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  MouseMoveTo(x, y);  // moving the pointer is a mouse move, as from the device
  return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) { return MouseTracking::Instance().Track(tme); }

SHORT GetKeyState(int vk) {
  if (vk < 0 || vk >= 256) return 0;
  const BYTE k = Input::Instance().threadKeys[static_cast<std::size_t>(vk)];
  return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
  if (vk < 0 || vk >= 256) return 0;
  return Input::Instance().IsDown(vk) ? static_cast<SHORT>(0x8000) : 0;
}

}  // namespace win

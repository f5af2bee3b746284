// Input synthesis: device events turned into posted messages.
//
// Double clicks: a press of the same button on the same window of a class
// with CS_DBLCLKS, at most the double-click time after the previous press
// and within half the double-click rectangle (SM_CXDOUBLECLK by
// SM_CYDOUBLECLK) of it, is a WM_xBUTTONDBLCLK; the press after that starts
// over.
#include "platform/user/InputSynthesis.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/DeviceContext.h"
#include "platform/user/Clock.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/MouseTracking.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

struct ButtonInfo {
  int vk;
  UINT down;  // up = down + 1, double click = down + 2
};

ButtonInfo Info(MouseButton b) {
  switch (b) {
    case MouseButton::Right: return {VK_RBUTTON, WM_RBUTTONDOWN};
    case MouseButton::Middle: return {VK_MBUTTON, WM_MBUTTONDOWN};
    default: return {VK_LBUTTON, WM_LBUTTONDOWN};
  }
}

HWND MouseTarget() {
  const Input& input = Input::Instance();
  if (input.capture != 0 && WindowTree::Find(input.capture)) return input.capture;
  return WindowTree::HitTest(input.cursorPos);
}

void PostMouse(HWND target, UINT message) {
  auto w = WindowTree::Find(target);
  if (!w) return;
  const Input& input = Input::Instance();
  const POINT origin = WindowTree::ScreenOrigin(*w);
  MSG m;
  m.hwnd = target;
  m.message = message;
  m.wParam = input.MouseKeyFlags();
  m.lParam = MAKELPARAM(input.cursorPos.x - origin.x, input.cursorPos.y - origin.y);
  m.time = Clock::Now();
  m.pt = input.cursorPos;
  MessageQueue::Instance().PostInput(m, input.keys);
}

// Without capture the window under the pointer is asked for its cursor.
void AskForCursor(HWND target, UINT message) {
  if (Input::Instance().capture != 0 || target == 0) return;
  SendMessageA(target, WM_SETCURSOR, target, MAKELPARAM(HTCLIENT, message));
}

HWND KeyTarget(bool* system) {
  const Input& input = Input::Instance();
  *system = false;
  HWND target = input.focus;
  if (target == 0 || !WindowTree::Find(target)) {
    target = input.active;
    *system = true;  // no focus: the active window gets system keys
  }
  auto w = WindowTree::Find(target);
  if (!w || !WindowTree::IsEnabled(*w)) return 0;
  return target;
}

// Left and right modifier keys also count as the generic one.
int Generic(int vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return vk;
  }
}

void PostKey(int vk, bool down) {
  Input& input = Input::Instance();
  if (vk <= 0 || vk >= 256) return;
  const bool wasDown = input.IsDown(vk);
  input.SetKey(vk, down);
  if (Generic(vk) != vk) input.SetKey(Generic(vk), down);
  bool system = false;
  const HWND target = KeyTarget(&system);
  if (target == 0) return;
  const bool alt = input.IsDown(VK_MENU) || (!down && Generic(vk) == VK_MENU);
  const bool control = input.IsDown(VK_CONTROL);
  system = system || (alt && !control) || vk == VK_F10;
  MSG m;
  m.hwnd = target;
  m.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = static_cast<WPARAM>(vk);
  DWORD bits = 1;                      // repeat count
  if (alt) bits |= 1u << 29;           // context code: Alt held
  if (wasDown) bits |= 1u << 30;       // previous key state
  if (!down) bits |= 1u << 31;         // transition: released
  m.lParam = static_cast<LPARAM>(bits);
  m.time = Clock::Now();
  m.pt = input.cursorPos;
  MessageQueue::Instance().PostInput(m, input.keys);
}

}  // namespace

void MouseMoveTo(int x, int y) {
  Input& input = Input::Instance();
  const SIZE screen = ScreenSize();
  input.cursorPos = POINT{std::clamp(x, 0, screen.cx - 1), std::clamp(y, 0, screen.cy - 1)};
  MouseTracking::Instance().PointerMoved();
  const HWND target = MouseTarget();
  if (target == 0) return;
  AskForCursor(target, WM_MOUSEMOVE);
  PostMouse(target, WM_MOUSEMOVE);
}

void MouseDown(MouseButton button) {
  Input& input = Input::Instance();
  const ButtonInfo info = Info(button);
  input.SetKey(info.vk, true);
  const HWND target = MouseTarget();
  auto w = WindowTree::Find(target);
  if (!w) {
    input.lastPress = Input::Press{};
    return;
  }
  // A press on an inactive top-level window activates it.
  if (auto top = WindowTree::TopLevelOf(*w); top && input.active != top->handle && input.capture == 0) {
    SetActiveWindow(top->handle);
    if (!WindowTree::Find(target)) return;
  }
  AskForCursor(target, info.down);
  const DWORD now = Clock::Now();
  const Input::Press& last = input.lastPress;
  bool doubleClick = false;
  if ((w->windowClass->record.style & CS_DBLCLKS) && last.valid && last.window == target && last.button == info.down) {
    const int halfWidth = GetSystemMetrics(SM_CXDOUBLECLK) / 2, halfHeight = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    doubleClick = now - last.time <= input.doubleClickTime && std::abs(input.cursorPos.x - last.pos.x) <= halfWidth &&
                  std::abs(input.cursorPos.y - last.pos.y) <= halfHeight;
  }
  PostMouse(target, doubleClick ? info.down + 2 : info.down);
  input.lastPress = doubleClick ? Input::Press{} : Input::Press{target, info.down, now, input.cursorPos, true};
}

void MouseUp(MouseButton button) {
  Input& input = Input::Instance();
  const ButtonInfo info = Info(button);
  input.SetKey(info.vk, false);
  const HWND target = MouseTarget();
  if (target != 0) PostMouse(target, info.down + 1);
}

void MouseClick(MouseButton button) {
  MouseDown(button);
  MouseUp(button);
}

void KeyDown(int vk) { PostKey(vk, true); }

void KeyUp(int vk) { PostKey(vk, false); }

void TypeChar(char ch) {
  bool system = false;
  const HWND target = KeyTarget(&system);
  if (target == 0) return;
  const Input& input = Input::Instance();
  const bool alt = input.IsDown(VK_MENU);
  MSG m;
  m.hwnd = target;
  m.message = alt || system ? WM_SYSCHAR : WM_CHAR;
  m.wParam = static_cast<unsigned char>(ch);
  m.lParam = alt ? static_cast<LPARAM>(1 | (1u << 29)) : 1;
  m.time = Clock::Now();
  m.pt = input.cursorPos;
  MessageQueue::Instance().PostInput(m, input.keys);
}

}  // namespace win

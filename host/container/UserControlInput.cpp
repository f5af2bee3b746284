// The control container's input: mouse messages become press, move and
// release notifications (with the focus taken, the mouse captured, and a
// click when a left press and release happen over the control), key
// messages become key notifications after the form has looked at them, the
// pointer shape follows MousePointer and MouseIcon, and the tooltip shows
// while the pointer rests on the control.
#include <array>
#include <utility>

#include "host/container/UserControlInputState.h"
#include "host/container/UserControl.h"
#include "host/container/UserControlToolTip.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {

constexpr int16_t kLeft = 1;
constexpr int16_t kRight = 2;
constexpr int16_t kMiddle = 4;

// The button a press or release message is about, 0 for a move.
int16_t MessageButton(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: return kLeft;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return kRight;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return kMiddle;
    default: return 0;
  }
}

bool IsPress(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
         msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool IsRelease(UINT msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

// The standard pointer shapes 0..15; 0 leaves the class cursor, 4 (icon)
// has no shape of its own here and shows the arrow.
constexpr std::array<UINT, 16> kPointerCursors = {
    0,         IDC_ARROW,  IDC_CROSS, IDC_IBEAM,       IDC_ARROW, IDC_SIZEALL, IDC_SIZENESW, IDC_SIZENS,
    IDC_SIZENWSE, IDC_SIZEWE, IDC_UPARROW, IDC_WAIT, IDC_NO,    IDC_APPSTARTING, IDC_HELP, IDC_SIZEALL};

}  // namespace

bool UserControl::PointOverWindow(LPARAM clientPoint) const {
  POINT p{GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
  RECT client;
  GetClientRect(window_, &client);
  if (p.x < client.left || p.y < client.top || p.x >= client.right || p.y >= client.bottom) return false;
  ClientToScreen(window_, &p);
  const HWND under = WindowFromPoint(p);
  return under == window_ || IsChild(window_, under);
}

bool UserControl::HandleMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
  const std::shared_ptr<ControlSite> form = Parent();
  if (!form || msg == WM_MOUSEWHEEL) return false;
  if (!form->UserMode()) {
    if (IsPress(msg)) form->Select(*this);
    return true;  // the designer keeps input from the control
  }
  float x = static_cast<float>(GET_X_LPARAM(lParam));
  float y = static_cast<float>(GET_Y_LPARAM(lParam));
  int16_t shift = CurrentShiftState();
  if (msg == WM_MOUSEMOVE) {
    TrackPointer();
    int16_t held = HeldMouseButtons(wParam);
    OnMouseMove(held, shift, x, y);
    return true;
  }
  int16_t button = MessageButton(msg);
  if (IsPress(msg)) {
    UserControlToolTip::Hide(window_);
    if (canGetFocus_ && !HasFocus()) SetFocus();
    SetCapture(window_);
    if (button == kLeft) leftPressed_ = true;
    OnMouseDown(button, shift, x, y);
    return true;
  }
  if (!IsRelease(msg)) return false;
  const bool leftRelease = button == kLeft;
  OnMouseUp(button, shift, x, y);
  const bool click = leftRelease && leftPressed_ && window_ != 0 && PointOverWindow(lParam);
  if (leftRelease) leftPressed_ = false;
  // Once no button is held the capture the press took ends, before a click
  // that may open a modal menu.
  if (HeldMouseButtons(wParam) == 0 && window_ != 0 && GetCapture() == window_) ReleaseCapture();
  if (click) OnClick();
  return true;
}

bool UserControl::HandleKey(UINT msg, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  const std::shared_ptr<ControlSite> form = Parent();
  if (!form) return false;
  if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
    // The new focus owner: this window, or the one that takes it from us.
    form->UpdateDefaultDisplay(msg == WM_SETFOCUS ? window_ : static_cast<HWND>(wParam));
    if (!form->UserMode()) return true;
    if (msg == WM_SETFOCUS) OnGotFocus();
    else OnLostFocus();
    return true;
  }
  if (!form->UserMode()) return true;
  if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) UserControlToolTip::Hide(window_);
  if (form->PreviewKey(msg, wParam)) return true;
  int16_t shift = CurrentShiftState();
  switch (msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      int16_t keyCode = static_cast<int16_t>(wParam);
      OnKeyDown(keyCode, shift);
      return msg == WM_KEYDOWN;  // system keys go on to the defaults (Alt+F4)
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      int16_t keyCode = static_cast<int16_t>(wParam);
      OnKeyUp(keyCode, shift);
      return msg == WM_KEYUP;
    }
    case WM_CHAR: {
      int16_t keyAscii = static_cast<int16_t>(wParam & 0xFF);
      OnKeyPress(keyAscii);
      return true;
    }
    default: return false;
  }
}

// ---- Tooltip ------------------------------------------------------------------

// One hover report per visit: the pointer must leave and come back for the
// tooltip to show again.
void UserControl::TrackPointer() {
  if (trackingPointer_ || toolTipText_.empty()) return;
  TRACKMOUSEEVENT tme;
  tme.dwFlags = TME_HOVER | TME_LEAVE;
  tme.hwndTrack = window_;
  tme.dwHoverTime = HOVER_DEFAULT;
  trackingPointer_ = TrackMouseEvent(&tme) != FALSE;
}

void UserControl::HandleHover() {
  const std::shared_ptr<ControlSite> form = Parent();
  if (!form || !form->UserMode() || toolTipText_.empty() || GetCapture() != 0) return;
  // Below the pointer, so that the tip never covers what the pointer is on.
  POINT at;
  GetCursorPos(&at);
  at.y += GetSystemMetrics(SM_CYCURSOR) * 2 / 3;
  UserControlToolTip::Show(window_, toolTipText_, at);
}

void UserControl::HandleLeave() {
  trackingPointer_ = false;
  UserControlToolTip::Hide(window_);
}

bool UserControl::HandleSetCursor() {
  if (mousePointer_ == vbDefault) return false;
  HCURSOR cursor = 0;
  if (mousePointer_ == vbCustom) {
    if (mouseIcon_ && mouseIcon_->Type() == StdPicture::kIcon) cursor = mouseIcon_->Handle();
  } else if (mousePointer_ > 0 && mousePointer_ < static_cast<int16_t>(kPointerCursors.size())) {
    cursor = LoadCursorA(0, kPointerCursors[static_cast<std::size_t>(mousePointer_)]);
  }
  if (cursor == 0) return false;
  SetCursor(cursor);
  return true;
}

}  // namespace host

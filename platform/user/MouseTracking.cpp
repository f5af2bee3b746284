// Mouse tracking: hover and leave reports.
#include "platform/user/MouseTracking.h"

#include <cstdlib>

#include "platform/user/Clock.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

MSG MouseMessage(HWND h, UINT message) {
  MSG m;
  m.hwnd = h;
  m.message = message;
  m.time = Clock::Now();
  m.pt = Input::Instance().cursorPos;
  return m;
}

}  // namespace

MouseTracking& MouseTracking::Instance() {
  static MouseTracking tracking;
  return tracking;
}

BOOL MouseTracking::Track(TRACKMOUSEEVENT* tme) {
  if (!tme || tme->cbSize != sizeof(DWORD) * 4) return FALSE;
  if (tme->dwFlags & TME_QUERY) {
    tme->dwFlags = window_ != 0 ? flags_ : 0;
    tme->hwndTrack = window_ != 0 ? window_ : 0;
    tme->dwHoverTime = window_ != 0 ? hoverTime_ : 0;
    return TRUE;
  }
  auto w = WindowTree::Find(tme->hwndTrack);
  if (!w || tme->hwndTrack == WindowTree::DesktopHandle() || !w->IsLocal()) return FALSE;
  const DWORD requested = tme->dwFlags & (TME_HOVER | TME_LEAVE);
  if (tme->dwFlags & TME_CANCEL) {
    if (window_ == tme->hwndTrack) {
      flags_ &= ~requested;
      if (flags_ == 0) window_ = 0;
    }
    return TRUE;
  }
  if (requested == 0) return TRUE;
  const HWND under = WindowTree::HitTest(Input::Instance().cursorPos);
  if (under != tme->hwndTrack) {
    // Not over the window: a leave request is answered at once.
    if (requested & TME_LEAVE) MessageQueue::Instance().Post(MouseMessage(tme->hwndTrack, WM_MOUSELEAVE));
    return TRUE;
  }
  if (window_ != tme->hwndTrack) flags_ = 0;
  window_ = tme->hwndTrack;
  flags_ |= requested;
  if (requested & TME_HOVER) {
    // No hover time is the default one too.
    const bool useDefault = tme->dwHoverTime == HOVER_DEFAULT || tme->dwHoverTime == 0;
    hoverTime_ = useDefault ? kDefaultHoverTime : tme->dwHoverTime;
    restStart_ = Clock::Now();
    restPoint_ = Input::Instance().cursorPos;
  }
  return TRUE;
}

bool MouseTracking::InsideHoverRect(POINT p) const {
  return std::abs(p.x - restPoint_.x) <= static_cast<int>(kHoverWidth / 2) &&
         std::abs(p.y - restPoint_.y) <= static_cast<int>(kHoverHeight / 2);
}

void MouseTracking::PostLeave() {
  const HWND h = window_;
  window_ = 0;
  flags_ = 0;
  MessageQueue::Instance().Post(MouseMessage(h, WM_MOUSELEAVE));
}

void MouseTracking::PointerMoved() {
  if (window_ == 0) return;
  const POINT p = Input::Instance().cursorPos;
  if (WindowTree::HitTest(p) != window_) {
    if (flags_ & TME_LEAVE) {
      PostLeave();
    } else {
      window_ = 0;  // hover tracking ends with the pointer outside
      flags_ = 0;
    }
    return;
  }
  if ((flags_ & TME_HOVER) && !InsideHoverRect(p)) {
    restStart_ = Clock::Now();
    restPoint_ = p;
  }
}

void MouseTracking::PostDueHover() {
  if (window_ == 0 || !(flags_ & TME_HOVER)) return;
  if (static_cast<std::int32_t>(Clock::Now() - (restStart_ + hoverTime_)) < 0) return;
  auto w = WindowTree::Find(window_);
  if (!w) {
    Clear();
    return;
  }
  MSG m = MouseMessage(window_, WM_MOUSEHOVER);
  POINT client = Input::Instance().cursorPos;
  ScreenToClient(window_, &client);
  m.wParam = Input::Instance().MouseKeyFlags();
  m.lParam = MAKELPARAM(client.x, client.y);
  flags_ &= ~TME_HOVER;
  if (flags_ == 0) window_ = 0;
  MessageQueue::Instance().Post(m);
}

std::optional<DWORD> MouseTracking::NextDue() const {
  if (window_ == 0 || !(flags_ & TME_HOVER)) return std::nullopt;
  return restStart_ + hoverTime_;
}

void MouseTracking::ForgetWindow(HWND h) {
  if (window_ == h) Clear();
}

}  // namespace win

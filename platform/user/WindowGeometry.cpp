// Window placement and state: SetWindowPos and its forms (MoveWindow,
// ShowWindow, BringWindowToTop), enabling, rectangles, text, hit-testing and
// coordinate mapping.
//
// A move or size is announced with WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED;
// the default procedure turns the latter into WM_MOVE and WM_SIZE. A child
// that moves, hides, goes or changes its place among its siblings leaves its
// old area invalid in the parent and every child there; a window that is
// sized is invalid as a whole, and one that is shown or moved (whose
// children drew nothing there yet) with all its children too.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display/Display.h"
#include "platform/user/FocusAndCapture.h"
#include "platform/user/Input.h"
#include "platform/user/MessageParams.h"
#include "platform/user/WindowLifecycle.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

// True when the window's place among its siblings changed.
bool Restack(Window& w, HWND insertAfter) {
  auto parent = WindowTree::Find(w.parent);
  if (!parent) return false;
  auto& list = parent->children;
  const std::vector<HWND> before = list;
  if (insertAfter == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
  if (insertAfter == HWND_NOTOPMOST) w.exStyle &= ~WS_EX_TOPMOST;
  list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
  auto isTopmost = [](HWND h) {
    auto o = WindowTree::Find(h);
    return o && (o->exStyle & WS_EX_TOPMOST);
  };
  auto pos = list.begin();
  if (insertAfter == HWND_BOTTOM) {
    pos = list.end();
  } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
    // Plain windows stay under the topmost ones.
    if (!(w.exStyle & WS_EX_TOPMOST) && WindowTree::IsTopLevel(w)) {
      while (pos != list.end() && isTopmost(*pos)) ++pos;
    }
  } else {
    auto after = std::find(list.begin(), list.end(), insertAfter);
    pos = after == list.end() ? list.begin() : after + 1;
  }
  list.insert(pos, w.handle);
  return list != before;
}

// What lay under (or over) the area is painted again: the parent and every
// child there, also when the parent clips its children.
void InvalidateInParent(const Window& w, const RECT& area) {
  if (WindowTree::IsTopLevel(w) || !WindowTree::Find(w.parent)) return;
  RedrawWindow(w.parent, &area, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace

BOOL SetWindowPos(HWND h, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return FALSE;
  const RECT oldRect = w->rect;
  const bool wasVisible = WindowTree::IsVisible(*w);

  WINDOWPOS pos;
  pos.hwnd = h;
  pos.hwndInsertAfter = insertAfter;
  pos.x = (flags & SWP_NOMOVE) ? oldRect.left : x;
  pos.y = (flags & SWP_NOMOVE) ? oldRect.top : y;
  pos.cx = (flags & SWP_NOSIZE) ? Width(oldRect) : cx;
  pos.cy = (flags & SWP_NOSIZE) ? Height(oldRect) : cy;
  pos.flags = flags;
  {
    MessageParams::Pin<WINDOWPOS> pin(&pos);
    SendMessageA(h, WM_WINDOWPOSCHANGING, 0, pin.lParam());
  }
  if (!WindowTree::Find(h)) return FALSE;
  pos.cx = std::clamp(pos.cx, 0, Bitmap::kMaxSide);
  pos.cy = std::clamp(pos.cy, 0, Bitmap::kMaxSide);
  const RECT newRect{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
  const bool sized = Width(newRect) != Width(oldRect) || Height(newRect) != Height(oldRect);

  w->rect = newRect;
  if (WindowTree::IsTopLevel(*w) && sized && !WindowLifecycle::ResizeSurface(*w)) {
    w->rect = oldRect;
    return FALSE;
  }
  const bool restack = !(flags & SWP_NOZORDER);
  const bool restacked = restack && Restack(*w, insertAfter);
  bool shownChanged = false;
  if ((flags & SWP_SHOWWINDOW) && !w->HasStyle(WS_VISIBLE)) {
    w->style |= WS_VISIBLE;
    shownChanged = true;
  } else if ((flags & SWP_HIDEWINDOW) && w->HasStyle(WS_VISIBLE)) {
    w->style &= ~WS_VISIBLE;
    shownChanged = true;
  }

  const bool nowVisible = WindowTree::IsVisible(*w);
  if (!(flags & SWP_NOREDRAW)) {
    if (wasVisible && (moved || sized || !nowVisible)) InvalidateInParent(*w, oldRect);
    // Siblings repaint in their new order where the window was and is.
    if (wasVisible && nowVisible && restacked) InvalidateInParent(*w, newRect);
    const bool movedChild = moved && !WindowTree::IsTopLevel(*w);
    if (nowVisible && (!wasVisible || movedChild)) {
      RedrawWindow(h, nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    } else if (nowVisible && sized) {
      InvalidateRect(h, nullptr, TRUE);
    }
  }
  if (WindowTree::IsTopLevel(*w)) {
    Display& display = Display::Current();
    if (moved || sized) display.WindowMoved(h, w->rect);
    if (restack) display.ZOrderChanged();
    if (shownChanged) display.WindowShown(h, w->HasStyle(WS_VISIBLE));
  }

  pos.x = newRect.left;
  pos.y = newRect.top;
  pos.flags = flags | (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE);
  {
    MessageParams::Pin<WINDOWPOS> pin(&pos);
    SendMessageA(h, WM_WINDOWPOSCHANGED, 0, pin.lParam());
  }
  // A window that hid passes the activation and the focus on.
  if (shownChanged && !w->HasStyle(WS_VISIBLE) && WindowTree::Find(h)) {
    FocusAndCapture::ActivateOtherThan(h);
    FocusAndCapture::FocusLeaves(h);
  }
  return TRUE;
}

BOOL MoveWindow(HWND h, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(h, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND h) { return SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL ShowWindow(HWND h, int command) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return FALSE;
  const BOOL wasVisible = w->HasStyle(WS_VISIBLE) ? TRUE : FALSE;
  const bool show = command != SW_HIDE;
  if (show != static_cast<bool>(wasVisible)) {
    SendMessageA(h, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!WindowTree::Find(h)) return wasVisible;
    SetWindowPos(h, 0, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  }
  const bool activates = command == SW_SHOWNORMAL || command == SW_SHOW || command == SW_SHOWMAXIMIZED ||
                         command == SW_RESTORE || command == SW_SHOWDEFAULT;
  if (activates && WindowTree::Find(h) && WindowTree::IsTopLevel(*w) && !w->HasStyle(WS_DISABLED)) {
    SetActiveWindow(h);
  }
  if (!show && WindowTree::Find(h)) FocusAndCapture::ActivateOtherThan(h);
  return wasVisible;
}

BOOL IsWindowVisible(HWND h) {
  auto w = WindowTree::Find(h);
  return w && WindowTree::IsVisible(*w) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND h, BOOL enable) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return FALSE;
  const BOOL wasDisabled = w->HasStyle(WS_DISABLED) ? TRUE : FALSE;
  if (static_cast<bool>(enable) == !wasDisabled) return wasDisabled;
  if (!enable) {
    SendMessageA(h, WM_CANCELMODE, 0, 0);
    if (!WindowTree::Find(h)) return wasDisabled;
    w->style |= WS_DISABLED;
    // A disabled window takes no keys: it gives up the focus. The capture
    // went with WM_CANCELMODE, whose default handling releases it.
    if (Input::Instance().focus == h) SetFocus(0);
  } else {
    w->style &= ~WS_DISABLED;
  }
  if (WindowTree::Find(h)) SendMessageA(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND h) {
  auto w = WindowTree::Find(h);
  return w && !w->HasStyle(WS_DISABLED) ? TRUE : FALSE;
}

BOOL GetClientRect(HWND h, RECT* out) {
  auto w = WindowTree::Find(h);
  if (!w || !out) return FALSE;
  *out = w->ClientRect();
  return TRUE;
}

BOOL GetWindowRect(HWND h, RECT* out) {
  auto w = WindowTree::Find(h);
  if (!w || !out) return FALSE;
  const POINT o = WindowTree::ScreenOrigin(*w);
  *out = RECT{o.x, o.y, o.x + Width(w->rect), o.y + Height(w->rect)};
  return TRUE;
}

BOOL SetWindowTextA(HWND h, const char* text) {
  if (!WindowTree::Find(h)) return FALSE;
  TextValue value{text ? text : ""};
  MessageParams::Pin<TextValue> pin(&value);
  return SendMessageA(h, WM_SETTEXT, 0, pin.lParam()) ? TRUE : FALSE;
}

int GetWindowTextA(HWND h, char* buffer, int size) {
  auto w = WindowTree::Find(h);
  if (!w || !buffer || size <= 0) return 0;
  buffer[0] = '\0';
  if (!w->IsLocal()) {
    // Another process's window is read without asking it.
    const int n = std::min(static_cast<int>(w->text.size()), size - 1);
    std::memcpy(buffer, w->text.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
  }
  TextBuffer target{buffer, size};
  MessageParams::Pin<TextBuffer> pin(&target);
  return static_cast<int>(SendMessageA(h, WM_GETTEXT, static_cast<WPARAM>(size), pin.lParam()));
}

int GetWindowTextLengthA(HWND h) {
  auto w = WindowTree::Find(h);
  if (!w) return 0;
  if (!w->IsLocal()) return static_cast<int>(w->text.size());
  return static_cast<int>(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0));
}

HWND WindowFromPoint(POINT screen) { return WindowTree::HitTest(screen); }

HWND ChildWindowFromPoint(HWND parent, POINT client) {
  auto w = WindowTree::Find(parent);
  if (!w) return 0;
  const RECT area = w->ClientRect();
  if (!PtInRect(&area, client)) return 0;
  for (HWND h : w->children) {
    auto c = WindowTree::Find(h);
    if (c && PtInRect(&c->rect, client)) return h;  // hidden and disabled ones too
  }
  return parent;
}

BOOL ScreenToClient(HWND h, POINT* p) {
  auto w = WindowTree::Find(h);
  if (!w || !p) return FALSE;
  const POINT o = WindowTree::ScreenOrigin(*w);
  p->x -= o.x;
  p->y -= o.y;
  return TRUE;
}

BOOL ClientToScreen(HWND h, POINT* p) {
  auto w = WindowTree::Find(h);
  if (!w || !p) return FALSE;
  const POINT o = WindowTree::ScreenOrigin(*w);
  p->x += o.x;
  p->y += o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  // 0 (or the desktop) stands for screen coordinates.
  auto origin = [](HWND h, bool* ok) {
    if (h == 0 || h == WindowTree::DesktopHandle()) return POINT{0, 0};
    auto w = WindowTree::Find(h);
    if (!w) {
      *ok = false;
      return POINT{0, 0};
    }
    return WindowTree::ScreenOrigin(*w);
  };
  bool ok = true;
  const POINT a = origin(from, &ok), b = origin(to, &ok);
  if (!ok || (!points && count != 0)) return 0;
  const int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

}  // namespace win

// Window procedures and window longs: the procedure registry's entry points,
// GetWindowLongA / SetWindowLongA, CallWindowProcA and the default
// procedure, and the process and thread identity windows are owned by.
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/display/Display.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Input.h"
#include "platform/user/MenuTracker.h"
#include "platform/user/Menus.h"
#include "platform/user/MessageParams.h"
#include "platform/user/ReadableIdentityRegistry.h"
#include "platform/user/SystemColors.h"
#include "platform/user/WindowProcedureRegistry.h"
#include "platform/user/WindowTree.h"
#include "platform/user/Windows.h"

namespace win {

WNDPROC RegisterWindowProcedure(WindowProcedure procedure) {
  return WindowProcedureRegistry::Instance().Register(std::move(procedure));
}

BOOL UnregisterWindowProcedure(WNDPROC procedure) {
  if (procedure == DefWindowProcNumber()) return FALSE;  // the default stays
  return WindowProcedureRegistry::Instance().Unregister(procedure) ? TRUE : FALSE;
}

WNDPROC DefWindowProcNumber() {
  static const WNDPROC number = WindowProcedureRegistry::Instance().Register(DefWindowProcA);
  return number;
}

BOOL IsBadCodePtr(WNDPROC procedure) { return WindowProcedureRegistry::Instance().Contains(procedure) ? FALSE : TRUE; }

void RegisterReadableIdentity(DWORD identity) { ReadableIdentityRegistry::Instance().Add(identity); }
void UnregisterReadableIdentity(DWORD identity) { ReadableIdentityRegistry::Instance().Remove(identity); }

BOOL IsBadReadPtr(DWORD address, UINT size) {
  if (size == 0) return FALSE;  // nothing to read is always readable
  return ReadableIdentityRegistry::Instance().Contains(address) ? FALSE : TRUE;
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto call = WindowProcedureRegistry::Instance().Find(procedure);
  if (!call) return 0;
  return (*call)(h, msg, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Window longs.

LONG GetWindowLongA(HWND h, int index) {
  auto w = WindowTree::Find(h);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return static_cast<LONG>(w->procedure);
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_ID: return w->id;
    case GWL_USERDATA: return w->userData;
    case GWL_HINSTANCE: return static_cast<LONG>(w->instance);
    case GWL_HWNDPARENT: return static_cast<LONG>(w->IsChild() ? w->parent : w->owner);
    default: break;
  }
  if (index < 0 || static_cast<std::size_t>(index) + 4 > w->extra.size()) return 0;
  LONG value = 0;
  std::memcpy(&value, w->extra.data() + index, sizeof value);
  return value;
}

LONG SetWindowLongA(HWND h, int index, LONG value) {
  auto w = WindowTree::Find(h);
  if (!w || h == WindowTree::DesktopHandle()) return 0;
  // Another process's window cannot be given a procedure of this one.
  if (index == GWL_WNDPROC && !w->IsLocal()) return 0;
  LONG old = GetWindowLongA(h, index);
  switch (index) {
    case GWL_WNDPROC:
      // A procedure of 0 names nothing: the window keeps the one it has, so
      // a subclass restoring a procedure it never captured leaves it working.
      if (value != 0) w->procedure = static_cast<WNDPROC>(value);
      return old;
    case GWL_STYLE: w->style = static_cast<DWORD>(value); return old;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); return old;
    case GWL_ID: w->id = value; return old;
    case GWL_USERDATA: w->userData = value; return old;
    case GWL_HINSTANCE: w->instance = static_cast<HINSTANCE>(value); return old;
    case GWL_HWNDPARENT:
      if (w->IsChild()) return 0;
      w->owner = static_cast<HWND>(value);
      return old;
    default: break;
  }
  if (index < 0 || static_cast<std::size_t>(index) + 4 > w->extra.size()) return 0;
  std::memcpy(w->extra.data() + index, &value, sizeof value);
  return old;
}

// ---------------------------------------------------------------------------
// The default procedure.

namespace {

constexpr LRESULT MA_ACTIVATE = 1;

// The class background: a brush, or a system colour index plus one.
HBRUSH ClassBackground(const Window& w) {
  const HBRUSH b = w.windowClass->record.hbrBackground;
  if (b != 0 && b <= static_cast<HBRUSH>(kSystemColorCount)) return GetSysColorBrush(static_cast<int>(b) - 1);
  return b;
}

LRESULT EraseBackground(HWND h, HDC dc) {
  auto w = WindowTree::Find(h);
  if (!w) return 0;
  const HBRUSH brush = ClassBackground(*w);
  if (brush == 0) return 0;
  RECT r = w->ClientRect();
  return FillRect(dc, &r, brush) ? 1 : 0;
}

LRESULT CopyText(HWND h, WPARAM size, LPARAM lParam) {
  auto w = WindowTree::Find(h);
  TextBuffer* target = MessageParams::Resolve<TextBuffer>(lParam);
  if (!w || !target || !target->data || size == 0) return 0;
  const int limit = std::min(static_cast<int>(std::min<WPARAM>(size, 0x7FFFFFFF)), target->size);
  if (limit <= 0) return 0;
  const int n = std::min(static_cast<int>(w->text.size()), limit - 1);
  std::memcpy(target->data, w->text.data(), static_cast<std::size_t>(n));
  target->data[n] = '\0';
  return n;
}

LRESULT SetText(HWND h, const char* text) {
  auto w = WindowTree::Find(h);
  if (!w) return FALSE;
  w->text = text ? text : "";
  if (WindowTree::IsTopLevel(*w)) Display::Current().WindowTextChanged(h, w->text);
  return TRUE;
}

}  // namespace

LRESULT DefWindowProcA(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto w = WindowTree::Find(h);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      if (auto* cs = MessageParams::Resolve<CREATESTRUCTA>(lParam)) SetText(h, cs->lpszName.c_str());
      return TRUE;
    }
    case WM_CLOSE: DestroyWindow(h); return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return EraseBackground(h, static_cast<HDC>(wParam));
    case WM_SETTEXT: {
      auto* value = MessageParams::Resolve<TextValue>(lParam);
      return SetText(h, value ? value->text : "");
    }
    case WM_GETTEXT: return CopyText(h, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_WINDOWPOSCHANGED: {
      // The default turns a position change into WM_MOVE and WM_SIZE.
      auto* pos = MessageParams::Resolve<WINDOWPOS>(lParam);
      if (!pos) return 0;
      if (!(pos->flags & SWP_NOMOVE)) SendMessageA(h, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
      if (!(pos->flags & SWP_NOSIZE) && WindowTree::Find(h)) {
        SendMessageA(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(w->rect), Height(w->rect)));
      }
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(h);
      return 0;
    case WM_CANCELMODE:
      // Ends the menu the window owns and gives up the capture.
      if (MenuTracker* tracker = MenuTracker::Current(); tracker && tracker->Owner() == h) EndMenu();
      if (GetCapture() == h) ReleaseCapture();
      return 0;
    case WM_MOUSEACTIVATE:
      if (w->IsChild() && WindowTree::Find(w->parent)) {
        const LRESULT r = SendMessageA(w->parent, msg, wParam, lParam);
        if (r != 0) return r;
      }
      return MA_ACTIVATE;
    case WM_SETCURSOR:
      // The parent may set the cursor first; else the class cursor in the client area.
      if (w->IsChild() && WindowTree::Find(w->parent) && SendMessageA(w->parent, msg, wParam, lParam)) return TRUE;
      if (LOWORD(static_cast<DWORD>(lParam)) == HTCLIENT && w->windowClass->record.hCursor != 0) {
        SetCursor(w->windowClass->record.hCursor);
        return TRUE;
      }
      return FALSE;
    case WM_NCHITTEST: {
      RECT area;
      GetWindowRect(h, &area);
      const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      return PtInRect(&area, p) ? HTCLIENT : HTNOWHERE;
    }
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window.
      if (wParam == static_cast<WPARAM>(VK_F4) && (lParam & (1 << 29))) {
        if (auto top = WindowTree::TopLevelOf(*w)) PostMessageA(top->handle, WM_CLOSE, 0, 0);
      }
      return 0;
    default: return 0;
  }
}

// ---------------------------------------------------------------------------
// Ownership.

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }

DWORD GetCurrentThreadId() { return static_cast<DWORD>(::syscall(SYS_gettid)); }

}  // namespace win

// The control's tooltip window.
//
// Implementation notes: the window is the text's size plus a one-pixel
// frame and three pixels of space on the left and right, two above and
// below. It never takes the focus or the activation.
#include "host/container/UserControlToolTip.h"

#include "host/container/HostWindowClass.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/user/DrawText.h"
#include "platform/user/SystemColors.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {

constexpr const char* kClassName = "ZarvelToolTip";
constexpr int kSpaceX = 3;
constexpr int kSpaceY = 2;

struct ToolTipState {
  HWND window = 0;
  HWND owner = 0;
  std::string text;
};

ToolTipState& State() {
  thread_local ToolTipState state;
  return state;
}

HFONT TipFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

SIZE TextSize(const std::string& text) {
  const HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, TipFont());
  RECT r{0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace

LRESULT UserControlToolTip::WindowProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: Paint(h); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_DESTROY:
      // Also when a reset of the window manager takes every window.
      if (State().window == h) State() = ToolTipState{};
      return 0;
    default: return DefWindowProcA(h, msg, wParam, lParam);
  }
}

void UserControlToolTip::Paint(HWND h) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_INFOBK));
  FrameRect(dc, &r, GetSysColorBrush(COLOR_INFOTEXT));
  const HGDIOBJ old = SelectObject(dc, TipFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  InflateRect(&r, -(1 + kSpaceX), -(1 + kSpaceY));
  DrawTextA(dc, State().text.c_str(), -1, &r, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

void UserControlToolTip::Show(HWND owner, const std::string& text, POINT screen) {
  ToolTipState& s = State();
  Hide();
  if (text.empty()) return;
  static const WNDPROC procedure = RegisterWindowProcedure(&UserControlToolTip::WindowProcedure);
  EnsureWindowClass(kClassName, procedure);
  const SIZE size = TextSize(text);
  s.text = text;
  s.owner = owner;
  s.window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, screen.x, screen.y,
                             size.cx + 2 * (1 + kSpaceX), size.cy + 2 * (1 + kSpaceY),
                             owner != 0 ? GetAncestor(owner, GA_ROOT) : 0, 0, 0, 0);
  if (s.window == 0) return;
  ShowWindow(s.window, SW_SHOWNA);
  UpdateWindow(s.window);
}

void UserControlToolTip::Hide(HWND owner) {
  ToolTipState& s = State();
  if (s.window != 0 && !IsWindow(s.window)) s = ToolTipState{};  // gone with a reset of the window manager
  if (s.window == 0 || (owner != 0 && owner != s.owner)) return;
  DestroyWindow(s.window);  // clears the state
}

HWND UserControlToolTip::Window() { return State().window; }

HWND UserControlToolTip::Owner() { return State().owner; }

const std::string& UserControlToolTip::Text() { return State().text; }

}  // namespace host

// The X11 display. Our headers come first: the Xlib headers define macros
// (None, Bool, Status, True, False) that must not reach them, and X's own
// types are written with a leading :: (X's Display is not ours).
//
// Implementation notes: pointer positions are taken relative to the X window
// an event names and added to that window's rectangle as the window manager
// here knows it, so input stays consistent even when an X window manager
// has moved the frame. Surfaces hold 0x00RRGGBB words, which is the layout of
// the usual 24/32-bit true-colour visual; other channel masks are converted.
#include "platform/x11/X11Display.h"

#include <poll.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "platform/Rect.h"
#include "platform/StandardCursors.h"
#include "platform/VirtualKeys.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

namespace win {

struct X11Display::Native {
  ::Display* dpy = nullptr;
  int screen = 0;
  ::Window root = 0;
  ::Visual* visual = nullptr;
  int depth = 0;
  ::Colormap colormap = 0;
  ::GC gc = nullptr;
  ::Atom wmProtocols = 0, wmDelete = 0;
  std::map<HWND, ::Window> windows;
  std::map<::Window, HWND> handles;
  std::map<unsigned, ::Cursor> cursors;  // by X cursor-font shape
  std::map<HWND, RECT> placed;           // where the server has, or was last told, each window
  bool grabbed = false;
  bool focusLeft = false;  // a focus-out waits for a focus-in to one of ours

  ~Native() {
    if (!dpy) return;
    for (auto& [shape, cursor] : cursors) XFreeCursor(dpy, cursor);
    for (auto& [h, w] : windows) XDestroyWindow(dpy, w);
    if (gc) XFreeGC(dpy, gc);
    if (colormap) XFreeColormap(dpy, colormap);
    XCloseDisplay(dpy);
  }

  ::Window Find(HWND h) const {
    auto it = windows.find(h);
    return it == windows.end() ? 0 : it->second;
  }
  HWND Find(::Window w) const {
    auto it = handles.find(w);
    return it == handles.end() ? 0 : it->second;
  }
};

namespace {

constexpr long kEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | EnterWindowMask | LeaveWindowMask | FocusChangeMask |
                            StructureNotifyMask;
constexpr unsigned kPointerGrabMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

// Protocol errors (a window destroyed behind our back) are not fatal here.
int IgnoreErrors(::Display*, XErrorEvent*) { return 0; }

bool IsLittleEndian() {
  const std::uint32_t probe = 1;
  return *reinterpret_cast<const unsigned char*>(&probe) == 1;
}

int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++shift;
  return shift;
}

// Popup menus and other topmost tool windows are placed by us, not by an X
// window manager, and take no focus.
bool IsOverrideRedirect(HWND h) { return Display::Sink().Look(h).placedByUs; }

// Virtual keys of the keys that are not plain characters, and of the US
// layout's character keys (their characters come from the key translation).
// Modifiers are reported as the generic key, as key messages name them.
struct KeyRow {
  unsigned long keysym;
  int vk;
};
constexpr KeyRow kKeys[] = {
    {XK_BackSpace, VK_BACK},   {XK_Tab, VK_TAB},         {XK_ISO_Left_Tab, VK_TAB}, {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},  {XK_Escape, VK_ESCAPE},   {XK_space, VK_SPACE},      {XK_Delete, VK_DELETE},
    {XK_Insert, VK_INSERT},    {XK_Home, VK_HOME},       {XK_End, VK_END},          {XK_Page_Up, VK_PRIOR},
    {XK_Page_Down, VK_NEXT},   {XK_Left, VK_LEFT},       {XK_Up, VK_UP},            {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},        {XK_Shift_L, VK_SHIFT},   {XK_Shift_R, VK_SHIFT},    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL}, {XK_Alt_L, VK_MENU},     {XK_Alt_R, VK_MENU},       {XK_Meta_L, VK_MENU},
    {XK_Super_L, VK_LWIN},     {XK_Super_R, VK_RWIN},    {XK_Menu, VK_APPS},        {XK_Caps_Lock, VK_CAPITAL},
    {XK_Num_Lock, VK_NUMLOCK}, {XK_Scroll_Lock, VK_SCROLL}, {XK_Pause, VK_PAUSE},
    {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Add, VK_ADD}, {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL}, {XK_KP_Divide, VK_DIVIDE},
    {XK_semicolon, 0xBA},      {XK_equal, 0xBB},         {XK_comma, 0xBC},          {XK_minus, 0xBD},
    {XK_period, 0xBE},         {XK_slash, 0xBF},         {XK_grave, 0xC0},          {XK_bracketleft, 0xDB},
    {XK_backslash, 0xDC},      {XK_bracketright, 0xDD},  {XK_apostrophe, 0xDE},
};

int VirtualKeyOf(unsigned long keysym) {
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>('A' + (keysym - XK_a));
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>(keysym);
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>(keysym);
  if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<int>(VK_F1 + (keysym - XK_F1));
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<int>(VK_NUMPAD0 + (keysym - XK_KP_0));
  for (const KeyRow& row : kKeys)
    if (row.keysym == keysym) return row.vk;
  return 0;
}

struct CursorRow {
  UINT id;
  unsigned shape;
};
constexpr CursorRow kCursors[] = {
    {IDC_ARROW, XC_left_ptr},           {IDC_IBEAM, XC_xterm},
    {IDC_WAIT, XC_watch},               {IDC_CROSS, XC_crosshair},
    {IDC_UPARROW, XC_sb_up_arrow},      {IDC_SIZENWSE, XC_bottom_right_corner},
    {IDC_SIZENESW, XC_bottom_left_corner}, {IDC_SIZEWE, XC_sb_h_double_arrow},
    {IDC_SIZENS, XC_sb_v_double_arrow}, {IDC_SIZEALL, XC_fleur},
    {IDC_NO, XC_X_cursor},              {IDC_HAND, XC_hand2},
    {IDC_APPSTARTING, XC_watch},        {IDC_HELP, XC_question_arrow},
};

MouseButton ButtonOf(unsigned button) {
  return button == 3 ? MouseButton::Right : button == 2 ? MouseButton::Middle : MouseButton::Left;
}

}  // namespace

std::unique_ptr<Display> MakeX11Display(const std::string& name) {
  auto native = std::make_unique<X11Display::Native>();
  native->dpy = XOpenDisplay(name.empty() ? nullptr : name.c_str());
  if (!native->dpy) return nullptr;
  XSetErrorHandler(&IgnoreErrors);
  native->screen = DefaultScreen(native->dpy);
  native->root = RootWindow(native->dpy, native->screen);
  XVisualInfo found;
  if (!XMatchVisualInfo(native->dpy, native->screen, 24, TrueColor, &found) &&
      !XMatchVisualInfo(native->dpy, native->screen, 32, TrueColor, &found)) {
    return nullptr;  // the destructor closes the connection
  }
  native->visual = found.visual;
  native->depth = found.depth;
  native->colormap = XCreateColormap(native->dpy, native->root, native->visual, AllocNone);
  native->wmProtocols = XInternAtom(native->dpy, "WM_PROTOCOLS", False);
  native->wmDelete = XInternAtom(native->dpy, "WM_DELETE_WINDOW", False);
  SetScreenSize(DisplayWidth(native->dpy, native->screen), DisplayHeight(native->dpy, native->screen));
  return std::make_unique<X11Display>(std::move(native));
}

void UseX11WhenAvailable() {
  Display::SetNativeFactory([] { return MakeX11Display(); });
}

X11Display::X11Display(std::unique_ptr<Native> native) : native_(std::move(native)) {}

X11Display::~X11Display() = default;

unsigned long X11Display::NativeWindow(HWND h) const { return native_->Find(h); }

void X11Display::Sync() { XSync(native_->dpy, False); }

void X11Display::WindowCreated(HWND h, const RECT& r, bool visible) {
  Native& n = *native_;
  if (n.Find(h)) return;
  XSetWindowAttributes attributes{};
  attributes.event_mask = kEventMask;
  attributes.colormap = n.colormap;
  attributes.border_pixel = 0;
  attributes.background_pixmap = None;  // our surface covers every pixel
  const DisplaySink::TopLevelLook look = Sink().Look(h);
  attributes.override_redirect = look.placedByUs ? True : False;
  const unsigned width = static_cast<unsigned>(std::max<LONG>(1, Width(r)));
  const unsigned height = static_cast<unsigned>(std::max<LONG>(1, Height(r)));
  const ::Window w = XCreateWindow(n.dpy, n.root, r.left, r.top, width, height, 0, n.depth, InputOutput, n.visual,
                                   CWEventMask | CWColormap | CWBorderPixel | CWBackPixmap | CWOverrideRedirect,
                                   &attributes);
  if (!w) return;
  if (!n.gc) n.gc = XCreateGC(n.dpy, w, 0, nullptr);
  n.windows[h] = w;
  n.handles[w] = h;
  XSetWMProtocols(n.dpy, w, &n.wmDelete, 1);
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = r.left;
  hints.y = r.top;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(n.dpy, w, &hints);
  // An owned window (a message box, a dialog) stays above its owner.
  if (const ::Window owner = n.Find(look.owner)) XSetTransientForHint(n.dpy, w, owner);
  XStoreName(n.dpy, w, look.title.c_str());
  if (visible) XMapRaised(n.dpy, w);
  XFlush(n.dpy);
}

void X11Display::WindowDestroyed(HWND h) {
  Native& n = *native_;
  const ::Window w = n.Find(h);
  if (!w) return;
  n.windows.erase(h);
  n.handles.erase(w);
  n.placed.erase(h);
  XDestroyWindow(n.dpy, w);
  XFlush(n.dpy);
}

void X11Display::WindowMoved(HWND h, const RECT& r) {
  Native& n = *native_;
  // Skipped when the server has the window there already, or was told so.
  const auto placed = n.placed.find(h);
  if (placed != n.placed.end() && placed->second == r) return;
  if (const ::Window w = n.Find(h)) {
    n.placed[h] = r;
    XMoveResizeWindow(n.dpy, w, r.left, r.top, static_cast<unsigned>(std::max<LONG>(1, Width(r))),
                      static_cast<unsigned>(std::max<LONG>(1, Height(r))));
    XFlush(n.dpy);
  }
}

void X11Display::WindowShown(HWND h, bool visible) {
  Native& n = *native_;
  const ::Window w = n.Find(h);
  if (!w) return;
  if (visible) XMapRaised(n.dpy, w);
  else XUnmapWindow(n.dpy, w);
  XFlush(n.dpy);
}

void X11Display::ZOrderChanged() {
  Native& n = *native_;
  std::vector<::Window> order;  // topmost first, as XRestackWindows wants
  for (HWND h : Sink().TopLevelWindows())
    if (const ::Window w = n.Find(h)) order.push_back(w);
  if (order.size() > 1) XRestackWindows(n.dpy, order.data(), static_cast<int>(order.size()));
  XFlush(n.dpy);
}

void X11Display::WindowTextChanged(HWND h, const std::string& text) {
  Native& n = *native_;
  if (const ::Window w = n.Find(h)) XStoreName(n.dpy, w, text.c_str());
  XFlush(n.dpy);
}

void X11Display::SurfacePainted(HWND top, const RECT& area) {
  Native& n = *native_;
  const ::Window w = n.Find(top);
  auto surface = Sink().Surface(top);
  if (!w || !surface) return;
  const RECT r = Intersection(area, surface->Bounds());
  if (Empty(r)) return;
  const int width = Width(r), height = Height(r);
  const bool direct = n.visual->red_mask == 0xFF0000 && n.visual->green_mask == 0xFF00 && n.visual->blue_mask == 0xFF;
  std::vector<std::uint32_t> converted;
  char* data = nullptr;
  int stride = surface->Width();
  int srcX = r.left, srcY = r.top;
  if (direct) {
    data = reinterpret_cast<char*>(surface->Row(0));
  } else {
    const int rs = ShiftOf(n.visual->red_mask), gs = ShiftOf(n.visual->green_mask), bs = ShiftOf(n.visual->blue_mask);
    converted.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      const auto* row = surface->Row(r.top + y) + r.left;
      for (int x = 0; x < width; ++x) {
        const std::uint32_t p = row[x];
        converted[static_cast<std::size_t>(y) * width + x] =
            (((p >> 16) & 0xFF) << rs) | (((p >> 8) & 0xFF) << gs) | ((p & 0xFF) << bs);
      }
    }
    data = reinterpret_cast<char*>(converted.data());
    stride = width;
    srcX = srcY = 0;
  }
  const int imageHeight = direct ? surface->Height() : height;
  XImage* image = XCreateImage(n.dpy, n.visual, static_cast<unsigned>(n.depth), ZPixmap, 0, data,
                               static_cast<unsigned>(stride), static_cast<unsigned>(imageHeight), 32, stride * 4);
  if (!image) return;
  image->byte_order = IsLittleEndian() ? LSBFirst : MSBFirst;  // Xlib swaps for the server when needed
  XPutImage(n.dpy, w, n.gc, image, srcX, srcY, r.left, r.top, static_cast<unsigned>(width),
            static_cast<unsigned>(height));
  image->data = nullptr;  // the pixels are not Xlib's to free
  XDestroyImage(image);
  XFlush(n.dpy);
}

void X11Display::CursorChanged(HWND window, HCURSOR cursor) {
  Native& n = *native_;
  const ::Window w = n.Find(Sink().TopLevelOf(window));
  if (!w) return;
  unsigned shape = 0;
  const UINT standard = Sink().StandardCursor(cursor);
  for (const CursorRow& row : kCursors)
    if (standard != 0 && row.id == standard) shape = row.shape;
  if (shape == 0) {
    XUndefineCursor(n.dpy, w);
  } else {
    ::Cursor& c = n.cursors[shape];
    if (!c) c = XCreateFontCursor(n.dpy, shape);
    XDefineCursor(n.dpy, w, c);
  }
  XFlush(n.dpy);
}

void X11Display::ModalPopupStarted(HWND popup) {
  Native& n = *native_;
  const ::Window w = n.Find(popup);
  if (!w || !IsOverrideRedirect(popup) || n.grabbed) return;
  // owner_events: events over our other windows still name those windows.
  const int pointer = XGrabPointer(n.dpy, w, True, kPointerGrabMask, GrabModeAsync, GrabModeAsync, None, None,
                                   CurrentTime);
  XGrabKeyboard(n.dpy, w, True, GrabModeAsync, GrabModeAsync, CurrentTime);
  n.grabbed = pointer == GrabSuccess;
  XFlush(n.dpy);
}

void X11Display::ModalPopupEnded(HWND popup) {
  Native& n = *native_;
  (void)popup;
  if (!n.grabbed) return;
  XUngrabPointer(n.dpy, CurrentTime);
  XUngrabKeyboard(n.dpy, CurrentTime);
  n.grabbed = false;
  XFlush(n.dpy);
}

namespace {

// The point of an event in our screen coordinates (see the notes above).
bool ScreenPoint(HWND h, int x, int y, POINT* out) {
  RECT r;
  if (!Display::Sink().ScreenRect(h, &r)) return false;
  *out = POINT{r.left + x, r.top + y};
  return true;
}

void OnKey(XKeyEvent& key, bool down) {
  char text[8] = {};
  KeySym shifted = 0;
  const int length = XLookupString(&key, text, sizeof text, &shifted, nullptr);
  const int vk = VirtualKeyOf(XLookupKeysym(&key, 0));
  if (vk != 0) {
    Display::Sink().KeyChanged(vk, down);
  } else if (down && length == 1) {
    Display::Sink().CharacterTyped(text[0]);  // a character of another layout: Latin-1 is Windows-1252 here
  }
}

}  // namespace

// One X event as input; true when it was ours.
static bool Deliver(X11Display& self, X11Display::Native& n, XEvent& ev) {
  const HWND h = n.Find(ev.xany.window);
  if (!h) return false;
  DisplaySink& input = Display::Sink();
  POINT p;
  switch (ev.type) {
    case Expose: {
      self.SurfacePainted(h, RECT{ev.xexpose.x, ev.xexpose.y, ev.xexpose.x + ev.xexpose.width,
                                      ev.xexpose.y + ev.xexpose.height});
      return true;
    }
    case MotionNotify:
      // Only the latest position of a burst matters; a burst ends at any
      // other event, so presses keep their place between the moves.
      while (XEventsQueued(n.dpy, QueuedAlready) > 0) {
        XEvent next;
        XPeekEvent(n.dpy, &next);
        if (next.type != MotionNotify || next.xany.window != ev.xany.window) break;
        XNextEvent(n.dpy, &ev);
      }
      if (ScreenPoint(h, ev.xmotion.x, ev.xmotion.y, &p)) input.MouseMoved(p.x, p.y);
      return true;
    case LeaveNotify:
      if (ev.xcrossing.mode == NotifyNormal && ScreenPoint(h, ev.xcrossing.x, ev.xcrossing.y, &p)) input.MouseMoved(p.x, p.y);
      return true;
    case ButtonPress:
    case ButtonRelease:
      if (ev.xbutton.button > 3) return true;  // wheel steps are not input here
      if (ScreenPoint(h, ev.xbutton.x, ev.xbutton.y, &p)) input.MouseMoved(p.x, p.y);
      input.MouseButtonChanged(ButtonOf(ev.xbutton.button), ev.type == ButtonPress);
      return true;
    case KeyPress:
    case KeyRelease:
      OnKey(ev.xkey, ev.type == KeyPress);
      return true;
    case FocusIn:
      if (ev.xfocus.mode == NotifyGrab || ev.xfocus.mode == NotifyUngrab) return true;
      n.focusLeft = false;
      input.Activated(h);
      return true;
    case FocusOut:
      if (ev.xfocus.mode == NotifyNormal && ev.xfocus.detail != NotifyInferior) n.focusLeft = true;
      return true;
    case ConfigureNotify: {
      // Someone else (a window manager) may have moved or sized the window.
      // The event may be stale: ask where the window is now.
      XWindowAttributes a;
      int x = 0, y = 0;
      ::Window child = 0;
      if (!XGetWindowAttributes(n.dpy, ev.xconfigure.window, &a) ||
          !XTranslateCoordinates(n.dpy, ev.xconfigure.window, n.root, 0, 0, &x, &y, &child))
        return true;
      const RECT now{x, y, x + a.width, y + a.height};
      n.placed[h] = now;
      input.MovedNatively(h, now);
      return true;
    }
    case ClientMessage:
      if (ev.xclient.message_type == n.wmProtocols && static_cast<::Atom>(ev.xclient.data.l[0]) == n.wmDelete)
        input.CloseRequested(h);
      return true;
    default: return false;
  }
}

bool X11Display::PumpEvents(DWORD timeoutMs) {
  Native& n = *native_;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs == kWaitForever ? 0 : timeoutMs);
  bool delivered = false;
  for (;;) {
    XFlush(n.dpy);
    while (XPending(n.dpy) > 0) {
      XEvent ev;
      XNextEvent(n.dpy, &ev);
      delivered = Deliver(*this, n, ev) || delivered;
    }
    if (n.focusLeft) {
      // The focus went to a window that is not ours.
      n.focusLeft = false;
      Sink().Activated(0);
      delivered = true;
    }
    if (delivered || timeoutMs == 0) return delivered;
    int wait = -1;
    if (timeoutMs != kWaitForever) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      wait = static_cast<int>(left);
    }
    pollfd fd{ConnectionNumber(n.dpy), POLLIN, 0};
    if (poll(&fd, 1, wait) < 0 && errno != EINTR) return false;
    if (fd.revents & (POLLHUP | POLLERR)) return false;
  }
}

}  // namespace win

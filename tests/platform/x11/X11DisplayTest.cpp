// The X11 display in a real X server: a private Xvfb for this program,
// windows that appear as X windows, pointer and key input synthesized in the
// server (XTest) arriving as our messages, the painted pixels read back from
// the server, exposure repainting, and a popup menu and a message box
// answered with the pointer.
// A second connection plays the user: it moves the pointer, presses buttons
// and keys, and looks at what the server shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/display/Display.h"
#include "platform/x11/X11Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Clock.h"
#include "platform/user/MenuWindow.h"
#include "platform/user/Menus.h"
#include "platform/user/MessageBox.h"
#include "platform/user/MessageBoxWindow.h"
#include "platform/VirtualKeys.h"
#include "tests/platform/user/ModalSteps.h"
#include "tests/support/XServer.h"
#include "tests/support/PixelGrid.h"
#include "tests/support/WindowTestSupport.h"

// X's headers last: their macros must not reach ours.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using win::COLORREF;
using win::HWND;
using win::LPARAM;
using win::RECT;
using win::RGB;
using zarvel::test::ModalSteps;
using zarvel::test::XServer;

constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr auto kPatience = std::chrono::seconds(5);

class X11DisplayTest : public zarvel::test::WindowFixture {
 public:
  static void SetUpTestSuite() {
    if (XServer::FindBinary().empty()) {
      skip_ = "Xvfb is not installed";
      return;
    }
    server_ = std::make_unique<XServer>();
    std::string why;
    if (!server_->Start(&why)) {
      failure_ = why;
      return;
    }
    // The program's own choice: X11 because DISPLAY names a server.
    ::setenv("DISPLAY", server_->Name().c_str(), 1);
    ::unsetenv("ZARVEL_DISPLAY");
    win::UseX11WhenAvailable();
    win::Display::Reset();
    x11_ = dynamic_cast<win::X11Display*>(&win::Display::Current());
    user_ = XOpenDisplay(server_->Name().c_str());
  }

  static void TearDownTestSuite() {
    // Every connection closes before the server goes: Xlib ends a program
    // whose server vanishes under it.
    if (user_) XCloseDisplay(user_);
    user_ = nullptr;
    win::Display::Install(nullptr);
    win::Display::SetNativeFactory(nullptr);
    x11_ = nullptr;
    server_.reset();
  }

 protected:
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_TRUE(failure_.empty()) << failure_;
    ASSERT_NE(x11_, nullptr) << "the X11 display was not chosen";
    ASSERT_NE(user_, nullptr);
    WindowFixture::SetUp();
    win::Clock::SetManual(false);  // real waits for real events
  }

  // Reads and dispatches our messages until `done`, waiting for X events
  // in between; false when it did not happen in time.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      XSync(user_, False);
      Pump();
      if (done()) return true;
      win::Display::Current().PumpEvents(20);
    }
    Pump();
    return done();
  }

  // Everything the user did has reached us and has been dispatched.
  void Settle() {
    XSync(user_, False);
    x11_->Sync();
    Pump();
  }

  static ::Window XWindow(HWND h) { return x11_->NativeWindow(h); }

  bool Viewable(HWND h) {
    XWindowAttributes a;
    return XWindow(h) && XGetWindowAttributes(user_, XWindow(h), &a) && a.map_state == IsViewable;
  }

  // A window that paints itself blue with a red box at (10, 10)-(60, 40).
  HWND PaintedWindow(int x, int y, int w, int h) {
    const HWND window = Top(x, y, w, h);
    OnMessage(window, [window](win::UINT msg, win::WPARAM, LPARAM) -> std::optional<win::LRESULT> {
      if (msg != win::WM_PAINT) return std::nullopt;
      win::PAINTSTRUCT ps;
      const win::HDC dc = win::BeginPaint(window, &ps);
      RECT all;
      win::GetClientRect(window, &all);
      const RECT box{10, 10, 60, 40};
      const win::HBRUSH blue = win::CreateSolidBrush(kBlue), red = win::CreateSolidBrush(kRed);
      win::FillRect(dc, &all, blue);
      win::FillRect(dc, &box, red);
      win::DeleteObject(blue);
      win::DeleteObject(red);
      win::EndPaint(window, &ps);
      return 0;
    });
    return window;
  }

  // The window's pixels as the server holds them.
  struct Shot {
    XImage* image = nullptr;
    ~Shot() {
      if (image) XDestroyImage(image);
    }
    COLORREF At(int x, int y) const {
      const unsigned long p = XGetPixel(image, x, y);
      return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
  };
  std::unique_ptr<Shot> Screenshot(HWND h) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(user_, XWindow(h), &a)) return nullptr;
    auto shot = std::make_unique<Shot>();
    shot->image = XGetImage(user_, XWindow(h), 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
    return shot->image ? std::move(shot) : nullptr;
  }
  bool ShowsColour(HWND h, int x, int y, COLORREF colour) {
    auto shot = Screenshot(h);
    return shot && shot->At(x, y) == colour;
  }
  // Writes a server screenshot as PNG into the test output.
  void SavePng(const Shot& shot, const std::string& name) {
    zarvel::test::PixelGrid grid(shot.image->width, shot.image->height);
    for (int y = 0; y < shot.image->height; ++y)
      for (int x = 0; x < shot.image->width; ++x) win::SetPixelV(grid.dc(), x, y, shot.At(x, y));
    const std::filesystem::path dir = std::filesystem::path(ZARVEL_TEST_OUTPUT_DIR) / "x11";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(win::SaveDCAreaPng(grid.dc(), RECT{0, 0, grid.width(), grid.height()}, (dir / name).string()));
  }

  // The user's hand.
  void MovePointer(int x, int y) {
    XTestFakeMotionEvent(user_, -1, x, y, CurrentTime);
    XFlush(user_);
  }
  void Button(unsigned button, bool down) {
    XTestFakeButtonEvent(user_, button, down ? True : False, CurrentTime);
    XFlush(user_);
  }
  void Key(KeySym key) {
    const KeyCode code = XKeysymToKeycode(user_, key);
    XTestFakeKeyEvent(user_, code, True, CurrentTime);
    XTestFakeKeyEvent(user_, code, False, CurrentTime);
    XFlush(user_);
  }

  bool HasMessage(HWND h, win::UINT msg) const { return !Logged(h, msg).empty(); }

  static inline std::unique_ptr<XServer> server_;
  static inline std::string skip_, failure_;
  static inline win::X11Display* x11_ = nullptr;
  static inline ::Display* user_ = nullptr;
};

TEST_F(X11DisplayTest, AWindowAppearsWhereItIsAndShowsWhatItPainted) {
  const HWND h = PaintedWindow(100, 80, 200, 120);
  ASSERT_NE(XWindow(h), 0u);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(h) && ShowsColour(h, 20, 20, kRed); }));

  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(user_, XWindow(h), &a));
  EXPECT_EQ((RECT{a.x, a.y, a.x + a.width, a.y + a.height}), (RECT{100, 80, 300, 200}));
  EXPECT_FALSE(a.override_redirect);

  auto shot = Screenshot(h);
  ASSERT_NE(shot, nullptr);
  struct Probe {
    int x, y;
    COLORREF colour;
  } probes[] = {
      {0, 0, kBlue},  {9, 10, kBlue},  {10, 10, kRed},   {59, 39, kRed},  // the box's corners: right and
      {60, 39, kBlue}, {59, 40, kBlue}, {199, 119, kBlue},                // bottom edges are exclusive
  };
  for (const Probe& p : probes) EXPECT_EQ(shot->At(p.x, p.y), p.colour) << p.x << "," << p.y;
  SavePng(*shot, "painted-window.png");

  // Moving and hiding reach the server too.
  win::MoveWindow(h, 150, 90, 120, 60, win::TRUE);
  ASSERT_TRUE(PumpUntil([&] { return XGetWindowAttributes(user_, XWindow(h), &a) && a.x == 150 && a.width == 120; }));
  EXPECT_EQ(a.y, 90);
  EXPECT_EQ(a.height, 60);
  win::ShowWindow(h, win::SW_HIDE);
  EXPECT_TRUE(PumpUntil([&] { return !Viewable(h); }));
  win::DestroyWindow(h);
  EXPECT_EQ(XWindow(h), 0u);
}

TEST_F(X11DisplayTest, AWindowMovedOrSizedByAnotherClientFollowsAndRepaints) {
  const HWND h = PaintedWindow(100, 80, 200, 120);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(h) && ShowsColour(h, 20, 20, kRed); }));
  ClearLog();
  XMoveResizeWindow(user_, XWindow(h), 220, 160, 180, 100);  // as a window manager would
  RECT r{};
  ASSERT_TRUE(PumpUntil([&] { return win::GetWindowRect(h, &r) && r == (RECT{220, 160, 400, 260}); }));
  const auto sizes = Logged(h, win::WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().lParam, win::MAKELPARAM(180, 100));
  EXPECT_TRUE(PumpUntil([&] { return ShowsColour(h, 20, 20, kRed) && ShowsColour(h, 179, 99, kBlue); }));

  // Our own moves afterwards still reach the server, the last one winning
  // even when it returns to where the window was.
  win::MoveWindow(h, 30, 30, 60, 60, win::TRUE);
  win::MoveWindow(h, 10, 20, 100, 50, win::TRUE);
  win::MoveWindow(h, 220, 160, 180, 100, win::TRUE);
  win::MoveWindow(h, 10, 20, 100, 50, win::TRUE);
  XWindowAttributes a;
  EXPECT_TRUE(PumpUntil([&] {
    return XGetWindowAttributes(user_, XWindow(h), &a) && a.x == 10 && a.y == 20 && a.width == 100 && a.height == 50;
  }));
  Settle();
  EXPECT_TRUE(win::GetWindowRect(h, &r));
  EXPECT_EQ(r, (RECT{10, 20, 110, 70}));
}

TEST_F(X11DisplayTest, PointerMotionAndClicksArriveWithClientCoordinates) {
  const HWND h = PaintedWindow(100, 80, 200, 120);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(h); }));
  ClearLog();

  MovePointer(130, 120);
  ASSERT_TRUE(PumpUntil([&] {
    for (const auto& m : Logged(h, win::WM_MOUSEMOVE))
      if (m.lParam == win::MAKELPARAM(30, 40)) return true;
    return false;
  }));
  win::POINT cursor;
  win::GetCursorPos(&cursor);
  EXPECT_EQ(cursor, (win::POINT{130, 120}));

  Button(1, true);
  Button(1, false);
  ASSERT_TRUE(PumpUntil([&] { return HasMessage(h, win::WM_LBUTTONUP); }));
  const auto down = Logged(h, win::WM_LBUTTONDOWN);
  const auto up = Logged(h, win::WM_LBUTTONUP);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(down[0].lParam, win::MAKELPARAM(30, 40));
  EXPECT_EQ(down[0].wParam & win::MK_LBUTTON, win::MK_LBUTTON);
  EXPECT_EQ(up[0].lParam, win::MAKELPARAM(30, 40));
  EXPECT_EQ(up[0].wParam & win::MK_LBUTTON, 0u);

  MovePointer(250, 190);
  Button(3, true);
  Button(3, false);
  ASSERT_TRUE(PumpUntil([&] { return HasMessage(h, win::WM_RBUTTONUP); }));
  EXPECT_EQ(Logged(h, win::WM_RBUTTONDOWN).at(0).lParam, win::MAKELPARAM(150, 110));

  // A drag: the press where it began, moves while held, the release where it ended.
  ClearLog();
  MovePointer(110, 90);
  Button(1, true);
  MovePointer(140, 100);
  MovePointer(160, 110);
  Button(1, false);
  ASSERT_TRUE(PumpUntil([&] { return HasMessage(h, win::WM_LBUTTONUP); }));
  EXPECT_EQ(Logged(h, win::WM_LBUTTONDOWN).at(0).lParam, win::MAKELPARAM(10, 10));
  EXPECT_EQ(Logged(h, win::WM_LBUTTONUP).at(0).lParam, win::MAKELPARAM(60, 30));
  const auto moves = Logged(h, win::WM_MOUSEMOVE);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().wParam & win::MK_LBUTTON, win::MK_LBUTTON);

  // Outside every window of ours nothing arrives.
  ClearLog();
  MovePointer(600, 500);
  Button(1, true);
  Button(1, false);
  Settle();
  EXPECT_FALSE(HasMessage(h, win::WM_LBUTTONDOWN));
}

TEST_F(X11DisplayTest, KeysReachTheFocusWindow) {
  const HWND h = PaintedWindow(100, 80, 200, 120);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(h); }));
  win::SetFocus(h);
  XSetInputFocus(user_, XWindow(h), RevertToParent, CurrentTime);
  ClearLog();
  Key(XK_a);
  Key(XK_Escape);
  const KeyCode shift = XKeysymToKeycode(user_, XK_Shift_L);
  XTestFakeKeyEvent(user_, shift, True, CurrentTime);
  Key(XK_b);
  XTestFakeKeyEvent(user_, shift, False, CurrentTime);
  XFlush(user_);
  ASSERT_TRUE(PumpUntil([&] { return Logged(h, win::WM_KEYUP).size() == 4; }));
  std::vector<win::WPARAM> keys, chars;
  for (const auto& m : Logged(h, win::WM_KEYDOWN)) keys.push_back(m.wParam);
  for (const auto& m : Logged(h, win::WM_CHAR)) chars.push_back(m.wParam);
  EXPECT_EQ(keys, (std::vector<win::WPARAM>{'A', win::VK_ESCAPE, win::VK_SHIFT, 'B'}));
  EXPECT_EQ(chars, (std::vector<win::WPARAM>{'a', 0x1B, 'B'}));  // Escape is a character too
}

TEST_F(X11DisplayTest, TheServersFocusMakesOurWindowActiveAndTheCloseRequestArrives) {
  const HWND h = PaintedWindow(100, 80, 200, 120);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(h); }));
  XSetInputFocus(user_, XWindow(h), RevertToNone, CurrentTime);
  EXPECT_TRUE(PumpUntil([&] { return win::GetActiveWindow() == h; }));
  XSetInputFocus(user_, DefaultRootWindow(user_), RevertToNone, CurrentTime);  // elsewhere
  EXPECT_TRUE(PumpUntil([&] { return win::GetActiveWindow() == 0; }));

  // A window manager's close button: WM_CLOSE, and the default closes the window.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = XWindow(h);
  close.xclient.message_type = XInternAtom(user_, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(user_, "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  ClearLog();
  XSendEvent(user_, XWindow(h), False, NoEventMask, &close);
  EXPECT_TRUE(PumpUntil([&] { return !win::IsWindow(h); }));
  EXPECT_TRUE(HasMessage(h, win::WM_CLOSE));
}

TEST_F(X11DisplayTest, ExposedAreasAreShownAgain) {
  const HWND h = PaintedWindow(100, 80, 200, 120);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(h) && ShowsColour(h, 20, 20, kRed); }));

  // Another client's window covers ours, then goes away.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = 0x00FF00;
  const ::Window cover = XCreateWindow(user_, DefaultRootWindow(user_), 90, 70, 100, 80, 0, CopyFromParent,
                                       InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(user_, cover);
  XSync(user_, False);
  XDestroyWindow(user_, cover);
  XSync(user_, False);
  // The server keeps nothing of a covered window: until we answer the
  // exposure, the area shows what covered it.
  EXPECT_FALSE(ShowsColour(h, 20, 20, kRed));
  EXPECT_TRUE(PumpUntil([&] { return ShowsColour(h, 20, 20, kRed) && ShowsColour(h, 80, 50, kBlue); }));
}

TEST_F(X11DisplayTest, APopupMenuIsItsOwnOverrideRedirectWindowChosenByAClick) {
  const HWND owner = PaintedWindow(100, 80, 300, 200);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(owner); }));
  // Should the pointer never arrive, the menu closes instead of waiting forever.
  win::SetTimer(owner, 1, 5000, 0);
  OnMessage(owner, [](win::UINT msg, win::WPARAM, LPARAM) -> std::optional<win::LRESULT> {
    if (msg == win::WM_TIMER) win::EndMenu();
    return std::nullopt;
  });

  const win::HMENU menu = win::CreatePopupMenu();
  win::AppendMenuA(menu, win::MF_STRING, 101, "&Open");
  win::AppendMenuA(menu, win::MF_STRING, 102, "&Save");
  win::AppendMenuA(menu, win::MF_STRING, 103, "E&xit");

  ModalSteps steps;
  HWND popup = 0;
  bool overrideRedirect = false;
  steps.Then([&](HWND p) {
    popup = p;
    XSync(user_, False);
    XWindowAttributes a;
    if (XWindow(p) && XGetWindowAttributes(user_, XWindow(p), &a)) overrideRedirect = a.override_redirect;
    RECT w;
    win::GetWindowRect(p, &w);
    const RECT row = win::MenuWindow::FromHandle(p)->Layout().Rows()[1];
    MovePointer(w.left + (row.left + row.right) / 2, w.top + (row.top + row.bottom) / 2);
    Button(1, true);
    Button(1, false);
  });
  EXPECT_EQ(win::TrackPopupMenu(menu, win::TPM_RETURNCMD, 150, 120, 0, owner, nullptr), 102);
  EXPECT_TRUE(steps.Empty());
  EXPECT_TRUE(overrideRedirect);
  EXPECT_NE(popup, 0u);
  EXPECT_EQ(XWindow(popup), 0u);  // gone with the menu
  win::KillTimer(owner, 1);
  win::DestroyMenu(menu);

  // The pointer is free again: the owner gets the next click.
  ClearLog();
  MovePointer(300, 250);
  Button(1, true);
  Button(1, false);
  EXPECT_TRUE(PumpUntil([&] { return HasMessage(owner, win::WM_LBUTTONUP); }));
}

TEST_F(X11DisplayTest, AnOpenPopupMenuHasTheKeyboard) {
  const HWND owner = PaintedWindow(100, 80, 300, 200);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(owner); }));
  win::SetFocus(owner);
  win::SetTimer(owner, 1, 5000, 0);
  OnMessage(owner, [](win::UINT msg, win::WPARAM, LPARAM) -> std::optional<win::LRESULT> {
    if (msg == win::WM_TIMER) win::EndMenu();
    return std::nullopt;
  });
  const win::HMENU menu = win::CreatePopupMenu();
  win::AppendMenuA(menu, win::MF_STRING, 101, "&Open");
  win::AppendMenuA(menu, win::MF_STRING, 102, "&Save");
  win::AppendMenuA(menu, win::MF_STRING, 103, "E&xit");
  ModalSteps steps;
  steps.Then([&](HWND) {
    // The server's focus is nowhere near the menu: the grab brings the keys.
    XSetInputFocus(user_, DefaultRootWindow(user_), RevertToNone, CurrentTime);
    Key(XK_Down);
    Key(XK_Down);
    Key(XK_Return);
  });
  EXPECT_EQ(win::TrackPopupMenu(menu, win::TPM_RETURNCMD, 150, 120, 0, owner, nullptr), 102);
  win::KillTimer(owner, 1);
  win::DestroyMenu(menu);
}

TEST_F(X11DisplayTest, AMessageBoxIsARealWindowAnsweredByAClick) {
  const HWND owner = PaintedWindow(100, 80, 400, 300);
  ASSERT_TRUE(PumpUntil([&] { return Viewable(owner); }));
  win::SetTimer(owner, 1, 5000, 0);  // a box nobody answers closes as if cancelled
  OnMessage(owner, [](win::UINT msg, win::WPARAM, LPARAM) -> std::optional<win::LRESULT> {
    if (msg == win::WM_TIMER && win::MessageBoxWindow::Current())
      win::PostMessageA(win::MessageBoxWindow::Current(), win::WM_CLOSE, 0, 0);
    return std::nullopt;
  });

  ModalSteps steps;
  bool viewable = false;
  ::Window transientFor = 0;
  steps.Then([&](HWND box) {
    x11_->Sync();  // our requests are done: a mapped window is viewable now
    viewable = Viewable(box);
    XGetTransientForHint(user_, XWindow(box), &transientFor);
    RECT w;
    win::GetWindowRect(box, &w);
    for (const auto& b : win::MessageBoxWindow::CurrentLayout()->buttons) {
      if (b.id != win::IDNO) continue;
      MovePointer(w.left + (b.rect.left + b.rect.right) / 2, w.top + (b.rect.top + b.rect.bottom) / 2);
      Button(1, true);
      Button(1, false);
    }
  });
  EXPECT_EQ(win::MessageBoxA(owner, "Keep the changes?", "Zarvel", win::MB_YESNOCANCEL), win::IDNO);
  EXPECT_TRUE(viewable);
  EXPECT_EQ(transientFor, XWindow(owner));  // a window manager keeps it above its owner
  EXPECT_EQ(win::MessageBoxWindow::Current(), 0u);
  win::KillTimer(owner, 1);
}

}  // namespace

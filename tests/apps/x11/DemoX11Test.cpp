// zarvel-demo in a real X server: a private Xvfb, the demo started as a
// child with DISPLAY naming it, and a second connection playing the user
// through XTest. After each step the event log the demo writes must show
// what the step did, and the screen is saved under
// test-output/demo/ (the menu included, as it is a window of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "platform/gdi/Gdi.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PixelGrid.h"
#include "tests/support/XServer.h"

// X's headers last: their macros must not reach ours.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using zarvel::test::ChildProcess;
using zarvel::test::XServer;

constexpr auto kPatience = 10s;
constexpr const char* kTitle = "Zarvel demo";

class DemoX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    if (XServer::FindBinary().empty()) GTEST_SKIP() << "Xvfb is not installed";
    std::string why;
    ASSERT_TRUE(server_.Start(&why)) << why;
    user_ = XOpenDisplay(server_.Name().c_str());
    ASSERT_NE(user_, nullptr);
    ASSERT_TRUE(demo_.Start({ZARVEL_DEMO_BINARY}, {"DISPLAY=" + server_.Name(), "ZARVEL_DISPLAY="}));
    ASSERT_TRUE(FindDemoWindow()) << "no demo window appeared; the demo said: " << demo_.Errors();
  }

  void TearDown() override {
    if (user_) XCloseDisplay(user_);
    user_ = nullptr;
  }

  // The demo's top-level window, by its title, once it is mapped and painted.
  bool FindDemoWindow() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      if ((window_ = Titled(kTitle)) != 0) {
        XWindowAttributes a;
        if (XGetWindowAttributes(user_, window_, &a) && a.map_state == IsViewable) {
          ::Window child;
          XTranslateCoordinates(user_, window_, DefaultRootWindow(user_), 0, 0, &left_, &top_, &child);
          width_ = a.width, height_ = a.height;
          XSetInputFocus(user_, window_, RevertToParent, CurrentTime);  // no window manager gives it
          demo_.ReadFor(500ms);  // lets the first paint arrive
          return true;
        }
      }
      demo_.ReadFor(50ms);
    }
    return false;
  }

  ::Window Titled(const char* title) {
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (!XQueryTree(user_, DefaultRootWindow(user_), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(user_, children[i], &name) && name) {
        if (std::string(name) == title) found = children[i];
        XFree(name);
      }
    }
    if (children) XFree(children);
    return found;
  }

  // Points are in the form's client area, which is the whole X window.
  void Click(int x, int y) {
    XTestFakeMotionEvent(user_, -1, left_ + x, top_ + y, CurrentTime);
    XTestFakeButtonEvent(user_, 1, True, CurrentTime);
    XTestFakeButtonEvent(user_, 1, False, CurrentTime);
    XFlush(user_);
  }
  // Keys go where the server's focus is: the form, or a box it opened.
  void Key(KeySym key, KeySym modifier = NoSymbol) {
    const KeyCode code = XKeysymToKeycode(user_, key);
    const KeyCode held = modifier == NoSymbol ? 0 : XKeysymToKeycode(user_, modifier);
    if (held) XTestFakeKeyEvent(user_, held, True, CurrentTime);
    XTestFakeKeyEvent(user_, code, True, CurrentTime);
    XTestFakeKeyEvent(user_, code, False, CurrentTime);
    if (held) XTestFakeKeyEvent(user_, held, False, CurrentTime);
    XFlush(user_);
  }

  // The log line must come after everything seen so far.
  bool Logged(const std::string& line) {
    const std::size_t at = demo_.WaitForOutput(line + "\n", seen_, kPatience);
    if (at == std::string::npos) return false;
    seen_ = at;
    return true;
  }

  // The windows the server shows now, bottom to top.
  struct Shown {
    ::Window window;
    int x, y, width, height;
    bool popup;  // override-redirect: a menu
  };
  std::vector<Shown> ShownWindows() {
    std::vector<Shown> shown;
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(user_, DefaultRootWindow(user_), &root, &parent, &children, &count)) return shown;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(user_, children[i], &a) && a.map_state == IsViewable)
        shown.push_back({children[i], a.x, a.y, a.width, a.height, a.override_redirect != False});
    }
    if (children) XFree(children);
    return shown;
  }

  // The first shown window that passes `test`, waiting for it.
  std::optional<Shown> AwaitWindow(const std::function<bool(const Shown&)>& test) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const Shown& w : ShownWindows())
        if (test(w)) return w;
      demo_.ReadFor(50ms);
    }
    return std::nullopt;
  }

  // The screen under every window shown (the form, a menu, a box).
  void SaveScreen(const std::string& name) {
    demo_.ReadFor(200ms);  // lets the repaint reach the server
    XSync(user_, False);
    int left = left_, top = top_, right = left_ + width_, bottom = top_ + height_;
    for (const Shown& w : ShownWindows()) {
      left = std::min(left, w.x), top = std::min(top, w.y);
      right = std::max(right, w.x + w.width), bottom = std::max(bottom, w.y + w.height);
    }
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, DisplayWidth(user_, DefaultScreen(user_)));
    bottom = std::min(bottom, DisplayHeight(user_, DefaultScreen(user_)));
    const int w = right - left, h = bottom - top;
    XImage* image = XGetImage(user_, DefaultRootWindow(user_), left, top, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    zarvel::test::PixelGrid grid(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        win::SetPixelV(grid.dc(), x, y, win::RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
      }
    XDestroyImage(image);
    const auto dir = std::filesystem::path(ZARVEL_TEST_OUTPUT_DIR) / "demo";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(win::SaveDCAreaPng(grid.dc(), win::RECT{0, 0, w, h}, (dir / name).string()));
  }

  // The window is no longer shown (waiting for it to go).
  bool Gone(::Window window) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      const auto shown = ShownWindows();
      if (std::none_of(shown.begin(), shown.end(), [&](const Shown& w) { return w.window == window; })) return true;
      demo_.ReadFor(50ms);
    }
    return false;
  }

  bool MenuShown() {
    return AwaitWindow([](const Shown& w) { return w.popup; }).has_value();
  }

  // Closes the demo as a window manager would, and expects it to end well.
  void CloseDemo() {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window_;
    close.xclient.message_type = XInternAtom(user_, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(user_, "WM_DELETE_WINDOW", False));
    XSendEvent(user_, window_, False, NoEventMask, &close);
    XFlush(user_);
    EXPECT_EQ(demo_.Wait(kPatience), 0) << demo_.Errors();
  }

  XServer server_;
  ::Display* user_ = nullptr;
  ChildProcess demo_;
  ::Window window_ = 0;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::size_t seen_ = 0;
};

TEST_F(DemoX11Test, AUserClicksChoosesFromAMenuPressesAnAccessKeyAndOpensTheAboutBox) {
  SaveScreen("0-started.png");

  Click(80, 35);  // the standard button
  ASSERT_TRUE(Logged("cmdStandard: Click")) << demo_.Output();
  SaveScreen("1-standard-clicked.png");

  Click(590, 35);  // the split button's drop part
  ASSERT_TRUE(Logged("cmdSplit: Dropdown")) << demo_.Output();
  ASSERT_TRUE(MenuShown());
  SaveScreen("2-split-menu-open.png");

  Click(500, 92);  // its second entry
  ASSERT_TRUE(Logged("cmdSplit: DropdownItemClick autosave")) << demo_.Output();
  SaveScreen("3-menu-entry-chosen.png");

  Key(XK_t, XK_Alt_L);  // "&Themed"
  ASSERT_TRUE(Logged("thStandard: Click")) << demo_.Output();
  SaveScreen("4-access-key.png");

  Click(230, 195);  // "A&bout..."
  ASSERT_TRUE(Logged("cmdAbout: About box")) << demo_.Output();
  const auto about = AwaitWindow([&](const Shown& w) { return !w.popup && w.window != window_; });
  ASSERT_TRUE(about) << "no About box appeared";
  SaveScreen("5-about-open.png");
  // Its OK button sits in the bottom right corner, 12 pixels in.
  XTestFakeMotionEvent(user_, -1, about->x + about->width - 12 - 38, about->y + about->height - 12 - 11, CurrentTime);
  XTestFakeButtonEvent(user_, 1, True, CurrentTime);
  XTestFakeButtonEvent(user_, 1, False, CurrentTime);
  XFlush(user_);
  ASSERT_TRUE(Logged("cmdAbout: About box closed")) << demo_.Output();
  EXPECT_TRUE(Gone(about->window));
  SaveScreen("6-about-closed.png");

  CloseDemo();
}

}  // namespace

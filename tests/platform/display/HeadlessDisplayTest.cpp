// The headless display: composing top-level windows into the screen, and
// screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/Display.h"
#include "platform/display/Screenshot.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/SystemColors.h"
#include "tests/support/PixelGrid.h"
#include "tests/support/WindowTestSupport.h"

namespace {

using namespace win;
using zarvel::test::WindowFixture;

// Fills windows with solid colours and reads single pixels back from the screen surface, so that
// stacking, hiding, moving and destroying show up as a colour at a chosen point. Expected points
// follow from the window positions given in each test. The last test installs a display that logs
// its calls in place of the current one, and takes it out again before the log goes out of scope.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

class HeadlessDisplayTest : public WindowFixture {
 protected:
  // The rectangle is larger than the windows used here and relies on the context's clipping to
  // stay inside them.
  static void Paint(HWND h, COLORREF colour) {
    HDC dc = GetDC(h);
    RECT r{0, 0, 1000, 1000};
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    ReleaseDC(h, dc);
  }
  // Takes screen coordinates and converts the stored pixel, so that it compares directly with RGB
  // values.
  static COLORREF Screen(int x, int y) { return ToColorRef(ScreenSurface()->At(x, y)); }
  static COLORREF Desktop() { return GetSysColor(COLOR_DESKTOP); }
};

TEST_F(HeadlessDisplayTest, IsTheDisplayWithoutAnXServer) {
  if (std::getenv("DISPLAY") && !std::getenv("ZARVEL_DISPLAY")) GTEST_SKIP() << "a native display may be chosen";
  EXPECT_EQ(Display::Current().Name(), "headless");
  EXPECT_FALSE(Display::Current().HasInputSource());
}

TEST_F(HeadlessDisplayTest, WindowsAreComposedInStackingOrder) {
  // The windows cover 10 to 30 and 20 to 40 both ways: (15,15) lies in the lower alone, (25,25) in
  // both and (35,35) in the upper alone.
  HWND below = Top(10, 10, 20, 20);
  HWND above = Top(20, 20, 20, 20);
  Paint(below, kRed);
  Paint(above, kGreen);
  EXPECT_EQ(Screen(15, 15), kRed);
  EXPECT_EQ(Screen(25, 25), kGreen);  // the overlap shows the upper one
  EXPECT_EQ(Screen(35, 35), kGreen);
  EXPECT_EQ(Screen(5, 5), Desktop());

  // Nothing is painted again from here on, so the colours that reappear must come from what each
  // window kept of its own.
  BringWindowToTop(below);
  EXPECT_EQ(Screen(25, 25), kRed);
  ShowWindow(below, SW_HIDE);
  EXPECT_EQ(Screen(25, 25), kGreen);
  EXPECT_EQ(Screen(15, 15), Desktop());
  MoveWindow(above, 100, 100, 20, 20, TRUE);
  EXPECT_EQ(Screen(25, 25), Desktop());
  EXPECT_EQ(Screen(105, 105), kGreen);
  DestroyWindow(above);
  EXPECT_EQ(Screen(105, 105), Desktop());
}

TEST_F(HeadlessDisplayTest, RestackingRecomposesOnlyUnderTheWindows) {
  HWND below = Top(10, 10, 20, 20);
  HWND above = Top(20, 20, 20, 20);
  Paint(below, kRed);
  Paint(above, kGreen);
  HDC screen = GetDC(0);  // drawn straight onto the desktop, away from both
  // This pixel belongs to no window, so recomposing the whole screen would wipe it out.
  SetPixel(screen, 100, 100, kRed);
  ReleaseDC(0, screen);

  BringWindowToTop(below);
  EXPECT_EQ(Screen(25, 25), kRed);
  EXPECT_EQ(Screen(35, 35), kGreen);
  EXPECT_EQ(Screen(100, 100), kRed);  // the desktop around them is left as it was
}

TEST_F(HeadlessDisplayTest, ScreenshotsOfAWindowAndOfTheScreen) {
  const std::string dir = zarvel::test::TestOutputDir();
  HWND top = Top(50, 60, 8, 6);
  // At (2,1) inside a parent at (50,60), which puts its corner at (52,61) on the screen, the point
  // read below.
  HWND child = Child(top, 2, 1, 3, 2);
  Paint(top, kRed);
  Paint(child, kGreen);
  const std::string windowFile = dir + "/headless-window.png";
  const std::string screenFile = dir + "/headless-screen.png";
  // A file left by an earlier run could otherwise pass for the one saved here.
  std::filesystem::remove(windowFile);
  ASSERT_TRUE(SaveWindowPng(child, windowFile));
  ASSERT_TRUE(SaveScreenPng(screenFile));
  EXPECT_GT(std::filesystem::file_size(windowFile), 0u);
  // The child is 3 by 2 pixels, so its picture must be smaller than that of the screen.
  EXPECT_GT(std::filesystem::file_size(screenFile), std::filesystem::file_size(windowFile));
  EXPECT_EQ(Screen(52, 61), kGreen);

  DestroyWindow(top);
  // A failed save must return false and, as checked next, leave no file behind.
  EXPECT_FALSE(SaveWindowPng(top, dir + "/gone.png"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/gone.png"));
  HWND empty = Top(0, 0, 0, 0);
  EXPECT_FALSE(SaveWindowPng(empty, dir + "/empty.png"));
  HWND other = Top(0, 0, 2, 2);
  EXPECT_FALSE(SaveWindowPng(other, "/nonexistent-dir/x.png"));
}

// A display that records what it is told, as a native backend would see it.
class RecordingDisplay : public Display {
 public:
  // The log belongs to the caller and must outlive the display.
  explicit RecordingDisplay(std::vector<std::string>* events) : events_(events) {}
  std::string Name() const override { return "recording"; }
  void WindowCreated(HWND, const RECT& r, bool visible) override {
    // The left edge goes into the text so that the log shows which window or position was meant.
    events_->push_back("created " + std::to_string(r.left) + (visible ? " shown" : " hidden"));
  }
  void WindowDestroyed(HWND) override { events_->push_back("destroyed"); }
  void WindowMoved(HWND, const RECT& r) override { events_->push_back("moved " + std::to_string(r.left)); }
  void WindowShown(HWND, bool visible) override { events_->push_back(visible ? "shown" : "hidden"); }
  void SurfacePainted(HWND, const RECT& r) override {
    events_->push_back("painted " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                       std::to_string(r.right) + "," + std::to_string(r.bottom));
  }
  void CursorChanged(HWND, HCURSOR) override { events_->push_back("cursor"); }
  bool PumpEvents(DWORD) override { return false; }
  bool HasInputSource() const override { return false; }

 private:
  std::vector<std::string>* events_;
};

TEST_F(HeadlessDisplayTest, ABackendIsToldWhatHappensToTopLevelWindows) {
  std::vector<std::string> events;
  Display::Install(std::make_unique<RecordingDisplay>(&events));
  HWND top = Top(7, 0, 20, 20);
  HWND child = Child(top, 3, 4, 5, 6);
  // Nothing is drawn, yet taking and releasing the context counts as painting the child. The area
  // is reported in the top window's coordinates: (3,4) with size 5 by 6 gives 3,4,8,10.
  HDC dc = GetDC(child);
  ReleaseDC(child, dc);
  MoveWindow(top, 9, 0, 20, 20, TRUE);
  MoveWindow(child, 0, 0, 5, 6, TRUE);  // a child's move is no top-level event
  DestroyWindow(top);
  // Removed before the comparison, while the vector it writes to still exists.
  Display::Install(nullptr);
  // The top window is created hidden and shown in a second event. The child adds no event of its
  // own for being created or destroyed.
  EXPECT_EQ(events, (std::vector<std::string>{"created 7 hidden", "shown", "painted 3,4,8,10", "moved 9", "destroyed"}));
}

}  // namespace

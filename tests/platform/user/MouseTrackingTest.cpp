// Hover and leave reports.
#include <gtest/gtest.h>

#include "platform/user/InputSynthesis.h"
#include "tests/support/WindowTestSupport.h"

namespace {

using namespace win;
using zarvel::test::WindowFixture;

class MouseTrackingTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    window = Top(100, 100, 50, 50);
    MouseMoveTo(110, 120);
    Pump();
    ClearLog();
  }
  BOOL Track(DWORD flags, DWORD hoverTime = HOVER_DEFAULT) {
    TRACKMOUSEEVENT tme;
    tme.dwFlags = flags;
    tme.hwndTrack = window;
    tme.dwHoverTime = hoverTime;
    return TrackMouseEvent(&tme);
  }
  std::vector<UINT> Reports() { return Messages(window, {WM_MOUSEHOVER, WM_MOUSELEAVE}); }

  HWND window = 0;
};

TEST_F(MouseTrackingTest, HoverComesOnceAfterTheHoverTime) {
  UINT hoverTime = 0;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETMOUSEHOVERTIME, 0, &hoverTime, 0));
  EXPECT_EQ(hoverTime, 400u);
  ASSERT_TRUE(Track(TME_HOVER | TME_LEAVE));
  Clock::Advance(399);
  Pump();
  EXPECT_EQ(Reports(), std::vector<UINT>{});
  Clock::Advance(1);
  Pump();
  ASSERT_EQ(Reports(), (std::vector<UINT>{WM_MOUSEHOVER}));
  EXPECT_EQ(Logged(window, WM_MOUSEHOVER)[0].lParam, MAKELPARAM(10, 20));
  Clock::Advance(5000);
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSEHOVER})) << "one report per request";
  MouseMoveTo(10, 10);  // the leave request still stands
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSEHOVER, WM_MOUSELEAVE}));
}

struct HoverTimeCase {
  const char* what;
  DWORD requested;
  DWORD due;  // ms of rest until the report
};

class HoverTimeTest : public MouseTrackingTest, public ::testing::WithParamInterface<HoverTimeCase> {};

TEST_P(HoverTimeTest, ReportComesAfterTheTimeAsked) {
  const HoverTimeCase& c = GetParam();
  ASSERT_TRUE(Track(TME_HOVER, c.requested));
  Clock::Advance(c.due - 1);
  Pump();
  EXPECT_EQ(Reports(), std::vector<UINT>{});
  Clock::Advance(1);
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSEHOVER}));
}

INSTANTIATE_TEST_SUITE_P(Requests, HoverTimeTest,
                         ::testing::Values(
                             // the named default and no time at all both mean the system's 400 ms
                             HoverTimeCase{"defaultValue", HOVER_DEFAULT, 400},
                             HoverTimeCase{"zero", 0, 400},
                             // the smallest and an ordinary time of the caller's own
                             HoverTimeCase{"one", 1, 1},
                             HoverTimeCase{"own", 250, 250}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MouseTrackingTest, SmallMovesKeepTheRestAndLargerOnesStartItOver) {
  ASSERT_TRUE(Track(TME_HOVER, 100));
  Clock::Advance(60);
  MouseMoveTo(112, 118);  // inside the 4 x 4 hover rectangle
  Clock::Advance(40);
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSEHOVER}));

  ClearLog();
  ASSERT_TRUE(Track(TME_HOVER, 100));
  Clock::Advance(60);
  MouseMoveTo(120, 120);  // out of the rectangle: rests again from here
  Clock::Advance(40);
  Pump();
  EXPECT_EQ(Reports(), std::vector<UINT>{});
  Clock::Advance(60);
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSEHOVER}));
}

TEST_F(MouseTrackingTest, LeaveComesOnceAndEndsAllTracking) {
  ASSERT_TRUE(Track(TME_HOVER | TME_LEAVE));
  MouseMoveTo(10, 10);
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSELEAVE}));
  MouseMoveTo(110, 120);
  Clock::Advance(1000);
  MouseMoveTo(10, 10);
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSELEAVE})) << "neither hover nor a second leave";

  // Asking while the pointer is elsewhere is answered with a leave at once.
  ClearLog();
  ASSERT_TRUE(Track(TME_LEAVE));
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSELEAVE}));
}

TEST_F(MouseTrackingTest, CancelAndQuery) {
  ASSERT_TRUE(Track(TME_HOVER | TME_LEAVE, 250));
  TRACKMOUSEEVENT query;
  query.dwFlags = TME_QUERY;
  ASSERT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.dwFlags, TME_HOVER | TME_LEAVE);
  EXPECT_EQ(query.hwndTrack, window);
  EXPECT_EQ(query.dwHoverTime, 250u);
  ASSERT_TRUE(Track(TME_CANCEL | TME_HOVER));
  Clock::Advance(1000);
  Pump();
  EXPECT_EQ(Reports(), std::vector<UINT>{});
  query.dwFlags = TME_QUERY;
  TrackMouseEvent(&query);
  EXPECT_EQ(query.dwFlags, TME_LEAVE);
  MouseMoveTo(10, 10);
  Pump();
  EXPECT_EQ(Reports(), (std::vector<UINT>{WM_MOUSELEAVE}));

  TRACKMOUSEEVENT bad;
  bad.cbSize = 12;
  bad.dwFlags = TME_LEAVE;
  bad.hwndTrack = window;
  EXPECT_FALSE(TrackMouseEvent(&bad));
  EXPECT_FALSE(TrackMouseEvent(nullptr));
}

TEST_F(MouseTrackingTest, ADestroyedWindowIsNoLongerTracked) {
  ASSERT_TRUE(Track(TME_HOVER | TME_LEAVE));
  DestroyWindow(window);
  Clock::Advance(1000);
  MouseMoveTo(10, 10);
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, 0, WM_MOUSEHOVER, WM_MOUSELEAVE, PM_REMOVE));
}

}  // namespace

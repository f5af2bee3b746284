// Update regions, WM_PAINT and window device contexts.
#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "tests/support/HandleLimit.h"
#include "tests/support/WindowTestSupport.h"

namespace {

using namespace win;
using zarvel::test::WindowFixture;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class PaintTest : public WindowFixture {
 protected:
  // A surface area as rows: '.' untouched (black), 'R' red, 'B' blue, '?' else.
  static std::vector<std::string> Rows(HWND top, RECT area) {
    auto surface = WindowSurface(top);
    std::vector<std::string> rows;
    for (int y = area.top; y < area.bottom; ++y) {
      std::string row;
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = ToColorRef(surface->At(x, y));
        row += c == 0 ? '.' : c == kRed ? 'R' : c == kBlue ? 'B' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }
  static void Fill(HDC dc, RECT r, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
};

TEST_F(PaintTest, AChildContextDrawsIntoItsTopLevelSurfaceClippedToItself) {
  HWND top = Top(300, 200, 10, 6);
  HWND outer = Child(top, 2, 1, 6, 4);
  HWND inner = Child(outer, 3, 1, 5, 5);  // reaches past its parent
  Pump();
  HDC dc = GetDC(inner);
  ASSERT_NE(dc, 0u);
  Fill(dc, RECT{-100, -100, 100, 100}, kRed);
  EXPECT_EQ(ReleaseDC(inner, dc), 1);
  EXPECT_EQ(ReleaseDC(inner, dc), 0) << "released once";
  EXPECT_EQ(Rows(top, RECT{0, 0, 10, 6}), (std::vector<std::string>{
                                              "..........",
                                              "..........",
                                              ".....RRR..",
                                              ".....RRR..",
                                              ".....RRR..",
                                              "..........",
                                          }));
  dc = GetDC(outer);
  Fill(dc, RECT{0, 0, 1, 1}, kBlue);  // the parent's origin
  ReleaseDC(outer, dc);
  EXPECT_EQ(Rows(top, RECT{2, 1, 3, 2}), (std::vector<std::string>{"B"}));
  ShowWindow(outer, SW_HIDE);
  dc = GetDC(inner);
  Fill(dc, RECT{0, 0, 5, 5}, kBlue);  // a hidden window draws nothing
  ReleaseDC(inner, dc);
  EXPECT_EQ(Rows(top, RECT{5, 2, 8, 3}), (std::vector<std::string>{"RRR"}));
}

TEST_F(PaintTest, PaintComesWhenNothingElseIsQueuedAndBeginPaintValidates) {
  HWND top = Top(0, 0, 40, 40);
  Pump();
  ClearLog();
  RECT a{1, 2, 5, 6}, b{10, 10, 12, 20};
  InvalidateRect(top, &a, FALSE);
  InvalidateRect(top, &b, TRUE);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(top, &update, FALSE));
  EXPECT_EQ(update, (RECT{1, 2, 12, 20}));
  PostMessageA(top, WM_USER, 0, 0);
  PAINTSTRUCT seen;
  OnMessage(top, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    HDC dc = BeginPaint(top, &seen);
    Fill(dc, RECT{0, 0, 40, 40}, kRed);  // only the update region takes it
    EndPaint(top, &seen);
    return 0;
  });
  Pump();
  EXPECT_EQ(Messages(top, {WM_USER, WM_ERASEBKGND, WM_PAINT}), (std::vector<UINT>{WM_USER, WM_PAINT, WM_ERASEBKGND}));
  EXPECT_EQ(seen.rcPaint, (RECT{1, 2, 12, 20}));
  EXPECT_TRUE(seen.fErase) << "nobody erased the background";
  EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
  EXPECT_EQ(Rows(top, RECT{0, 1, 7, 3}), (std::vector<std::string>{".......", ".RRRR..", }));
  EXPECT_EQ(Rows(top, RECT{6, 6, 12, 7}), (std::vector<std::string>{"......"})) << "between the two rectangles";

  ClearLog();
  InvalidateRect(top, nullptr, FALSE);
  ValidateRect(top, nullptr);
  Pump();
  EXPECT_EQ(Messages(top, {WM_PAINT}), std::vector<UINT>{});
  InvalidateRect(top, &a, FALSE);
  UpdateWindow(top);  // synchronously, without the queue
  EXPECT_EQ(Messages(top, {WM_PAINT}), (std::vector<UINT>{WM_PAINT}));
  UpdateWindow(top);
  EXPECT_EQ(Messages(top, {WM_PAINT}), (std::vector<UINT>{WM_PAINT})) << "nothing left to paint";
}

TEST_F(PaintTest, BeginPaintWithoutAContextStillValidatesSoPaintingStops) {
  HWND top = Top(0, 0, 20, 20);
  Pump();
  ClearLog();
  std::vector<HDC> given;
  OnMessage(top, [&](UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    given.push_back(BeginPaint(top, &ps));
    EndPaint(top, &ps);
    return 0;
  });
  {
    zarvel::test::HandleLimit none(0);
    InvalidateRect(top, nullptr, TRUE);
    Pump();
  }
  EXPECT_EQ(given, std::vector<HDC>{0}) << "one paint, without a context, and no more";
  RECT update;
  EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
  EXPECT_EQ(Messages(top, {WM_ERASEBKGND}), std::vector<UINT>{});

  InvalidateRect(top, nullptr, FALSE);  // with handles again, the next invalidation paints
  Pump();
  ASSERT_EQ(given.size(), 2u);
  EXPECT_NE(given[1], 0u);
}

TEST_F(PaintTest, ParentsPaintBeforeTheChildrenTheyCover) {
  HWND top = Top(0, 0, 40, 40);
  HWND child = Child(top, 10, 10, 10, 10);
  HWND elsewhere = Child(top, 30, 30, 5, 5);
  Pump();
  ClearLog();
  RECT r{0, 0, 15, 15};
  InvalidateRect(top, &r, FALSE);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, 5, 5}));
  EXPECT_FALSE(GetUpdateRect(elsewhere, &update, FALSE));
  Pump();
  std::vector<HWND> order;
  for (const auto& m : log_) {
    if (m.msg == WM_PAINT) order.push_back(m.hwnd);
  }
  EXPECT_EQ(order, (std::vector<HWND>{top, child}));

  // A child that moves leaves its old place in the parent to be repainted,
  // and is repainted itself where it went.
  MoveWindow(child, 0, 0, 10, 10, TRUE);
  ASSERT_TRUE(GetUpdateRect(top, &update, FALSE));
  EXPECT_EQ(update, (RECT{10, 10, 20, 20}));
  ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
  EXPECT_EQ(update, (RECT{0, 0, 10, 10}));
}

TEST_F(PaintTest, ClassBackgroundErasesAndResizingKeepsTheSurfaceInStep) {
  WNDCLASSA wc;
  wc.lpszClassName = "ZarvelPaintBackground";
  wc.lpfnWndProc = DefWindowProcNumber();
  wc.hbrBackground = CreateSolidBrush(kBlue);
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND top = CreateWindowExA(0, wc.lpszClassName.c_str(), "", WS_POPUP | WS_VISIBLE, 0, 0, 4, 3, 0, 0, 0, 0);
  Pump();
  EXPECT_EQ(Rows(top, RECT{0, 0, 4, 3}), (std::vector<std::string>(3, "BBBB")));
  MoveWindow(top, 0, 0, 6, 2, TRUE);
  EXPECT_EQ(WindowSurface(top)->Width(), 6);
  EXPECT_EQ(WindowSurface(top)->Height(), 2);
  Pump();
  EXPECT_EQ(Rows(top, RECT{0, 0, 6, 2}), (std::vector<std::string>(2, "BBBBBB")));
  DestroyWindow(top);
  UnregisterClassA(wc.lpszClassName.c_str(), 0);
  DeleteObject(wc.hbrBackground);
}

TEST_F(PaintTest, TheScreenContextAndItsRelease) {
  HDC screen = GetDC(0);
  ASSERT_NE(screen, 0u);
  EXPECT_EQ(WindowFromDC(screen), 0u);
  HWND top = Top(0, 0, 4, 4);
  EXPECT_EQ(ReleaseDC(top, screen), 0) << "not that window's context";
  EXPECT_EQ(ReleaseDC(0, screen), 1);
  PAINTSTRUCT ps;
  EXPECT_EQ(BeginPaint(top, nullptr), 0u);
  EXPECT_NE(BeginPaint(top, &ps), 0u);
  EXPECT_TRUE(EndPaint(top, &ps));
}

}  // namespace

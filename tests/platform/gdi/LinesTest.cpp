// One-pixel, styled and wide lines: which pixels LineTo and Polyline cover,
// the mix modes, the current position, and bad or huge input.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Rop2.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::Legend;
using zarvel::test::PixelGrid;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
const Legend kLegend = {{'#', kRed}, {'W', kWhite}, {'K', kBlack}};

// A pen selected for a scope.
struct WithPen {
  WithPen(HDC dc, int style, int width, COLORREF colour)
      : dc(dc), pen(CreatePen(style, width, colour)), old(SelectObject(dc, pen)) {}
  ~WithPen() {
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  HDC dc;
  HPEN pen;
  HGDIOBJ old;
};

void Line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

TEST(LineTo, AllEightOctantsFromTheCentreLeaveOutTheEndPoint) {
  // Slope 1/2 in every octant: steps 1 and 3 fall exactly between two
  // pixels, and the upper (or left) one is lit.
  PixelGrid grid(9, 9);
  WithPen pen(grid.dc(), PS_SOLID, 1, kRed);
  for (POINT end : {POINT{8, 6}, POINT{6, 8}, POINT{2, 8}, POINT{0, 6}, POINT{0, 2}, POINT{2, 0}, POINT{6, 0}, POINT{8, 2}}) {
    Line(grid.dc(), 4, 4, end.x, end.y);
  }
  EXPECT_TRUE(grid.Matches({".........",
                            "..#..#...",
                            ".#.#.#.#.",
                            "..#####..",
                            "...###...",
                            ".####.##.",
                            "...#.#...",
                            "..#..#...",
                            "........."}, kLegend));
}

// A segment whose steps fall exactly between two pixels, drawn both ways.
struct HalfStepCase {
  POINT from, to;
  std::vector<POINT> lit;      // some of the pixels it must light
  std::vector<POINT> unlit;    // their neighbours across the half step
};

void PrintTo(const HalfStepCase& c, std::ostream* os) {
  *os << "(" << c.from.x << "," << c.from.y << ")-(" << c.to.x << "," << c.to.y << ")";
}

class LineHalfSteps : public ::testing::TestWithParam<HalfStepCase> {};

TEST_P(LineHalfSteps, LightTheUpperOrLeftPixelWhicheverWayTheLineRuns) {
  const HalfStepCase& c = GetParam();
  PixelGrid forward(20, 12), backward(20, 12), polygon(20, 12);
  {
    WithPen pen(forward.dc(), PS_SOLID, 1, kRed);
    Line(forward.dc(), c.from.x, c.from.y, c.to.x, c.to.y);
    SetPixel(forward.dc(), c.to.x, c.to.y, kRed);  // the end point each walk leaves out
  }
  {
    WithPen pen(backward.dc(), PS_SOLID, 1, kRed);
    Line(backward.dc(), c.to.x, c.to.y, c.from.x, c.from.y);
    SetPixel(backward.dc(), c.from.x, c.from.y, kRed);
  }
  {
    // A two-point polygon outline walks the segment there and back.
    WithPen pen(polygon.dc(), PS_SOLID, 1, kRed);
    SelectObject(polygon.dc(), GetStockObject(NULL_BRUSH));
    const POINT points[] = {c.from, c.to};
    Polygon(polygon.dc(), points, 2);
  }
  for (const POINT& p : c.lit) EXPECT_EQ(forward.At(p.x, p.y), kRed) << p.x << "," << p.y;
  for (const POINT& p : c.unlit) EXPECT_EQ(forward.At(p.x, p.y), PixelGrid::kSentinel) << p.x << "," << p.y;
  EXPECT_TRUE(backward.Matches(forward.Dump(kLegend), kLegend));
  EXPECT_TRUE(polygon.Matches(forward.Dump(kLegend), kLegend));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineHalfSteps,
    ::testing::Values(
        // Shallow, rising to the right: x 5, 7 ... 17 are half steps.
        HalfStepCase{{2, 10}, {18, 2}, {{5, 8}, {7, 7}, {9, 6}, {17, 2}}, {{5, 9}, {7, 8}, {17, 3}}},
        // Shallow, falling to the right.
        HalfStepCase{{1, 1}, {17, 9}, {{2, 1}, {4, 2}, {16, 8}}, {{2, 2}, {4, 3}, {16, 9}}},
        // Steep, leaning left going down.
        HalfStepCase{{9, 0}, {5, 8}, {{8, 1}, {7, 3}, {5, 7}}, {{9, 1}, {8, 3}, {6, 7}}},
        // Steep, leaning right going down.
        HalfStepCase{{3, 2}, {7, 10}, {{3, 3}, {4, 5}, {6, 9}}, {{4, 3}, {5, 5}, {7, 9}}}));

TEST(LineTo, AxesDiagonalsZeroLengthAndThePosition) {
  PixelGrid grid(6, 6);
  WithPen pen(grid.dc(), PS_SOLID, 1, kRed);
  Line(grid.dc(), 1, 0, 5, 0);   // x 1..4
  Line(grid.dc(), 0, 5, 0, 1);   // upward: y 5..2
  Line(grid.dc(), 5, 5, 2, 2);   // diagonal up-left: (5,5), (4,4), (3,3)
  Line(grid.dc(), 3, 1, 3, 1);   // zero length: nothing
  POINT at{};
  EXPECT_TRUE(GetCurrentPositionEx(grid.dc(), &at));
  EXPECT_EQ(at, (POINT{3, 1}));
  POINT old{};
  EXPECT_TRUE(MoveToEx(grid.dc(), 7, 8, &old));
  EXPECT_EQ(old, (POINT{3, 1}));
  EXPECT_TRUE(grid.Matches({".####.",
                            "......",
                            "#.....",
                            "#..#..",
                            "#...#.",
                            "#....#"}, kLegend));
}

TEST(LineTo, StyledPensOpaqueAndTransparent) {
  PixelGrid grid(30, 4);
  SetBkColor(grid.dc(), kWhite);
  {
    WithPen pen(grid.dc(), PS_DOT, 1, kRed);
    Line(grid.dc(), 0, 0, 30, 0);
    SetBkMode(grid.dc(), TRANSPARENT);
    Line(grid.dc(), 0, 1, 30, 1);
    SetBkMode(grid.dc(), OPAQUE);
  }
  {
    WithPen pen(grid.dc(), PS_DASH, 0, kRed);
    Line(grid.dc(), 0, 2, 30, 2);
  }
  {
    WithPen pen(grid.dc(), PS_DASHDOTDOT, 1, kRed);
    Line(grid.dc(), 29, 3, -1, 3);  // right to left: the pattern starts at the start
  }
  EXPECT_TRUE(grid.Matches({"###WWW###WWW###WWW###WWW###WWW",
                            "###...###...###...###...###...",
                            "##################WWWWWW######",
                            "######WWW###WWW###WWW#########"}, kLegend));
}

TEST(LineTo, OtherStylesAndWideStyledPens) {
  PixelGrid grid(24, 2);
  SetBkMode(grid.dc(), TRANSPARENT);
  {
    WithPen pen(grid.dc(), PS_DASHDOT, 1, kRed);
    Line(grid.dc(), 0, 0, 24, 0);
  }
  {
    WithPen pen(grid.dc(), PS_DOT, 2, kRed);  // wider than one pixel: solid
    Line(grid.dc(), 1, 2, 23, 2);            // even width covers rows 1 and 2 (only row 1 is on the surface)
  }
  EXPECT_TRUE(grid.Matches({"#########......###......",
                            "########################"}, kLegend));
}

TEST(Polyline, TheStyleCarriesOnAcrossSegmentsAndTheLastPointIsLeftOut) {
  PixelGrid grid(6, 5);
  SetBkColor(grid.dc(), kWhite);
  WithPen pen(grid.dc(), PS_DOT, 1, kRed);
  const POINT path[] = {{0, 0}, {4, 0}, {4, 4}};  // positions 0..3 across, 4..7 down
  EXPECT_TRUE(Polyline(grid.dc(), path, 3));
  EXPECT_TRUE(grid.Matches({"###WW.",
                            "....W.",
                            "....#.",
                            "....#.",
                            "......"}, kLegend));
  POINT at{};
  GetCurrentPositionEx(grid.dc(), &at);
  EXPECT_EQ(at, (POINT{0, 0}));  // Polyline leaves the current position alone
}

TEST(WidePen, ThreePixelLineAndFivePixelDot) {
  PixelGrid grid(11, 7);
  WithPen pen(grid.dc(), PS_SOLID, 3, kRed);
  Line(grid.dc(), 2, 1, 5, 1);  // the caps reach one pixel past each end, but not diagonally
  {
    WithPen dot(grid.dc(), PS_SOLID, 5, kRed);
    Line(grid.dc(), 8, 4, 8, 4);
  }
  EXPECT_TRUE(grid.Matches({"..####.....",
                            ".######....",
                            "..####.###.",
                            "......#####",
                            "......#####",
                            "......#####",
                            ".......###."}, kLegend));
}

TEST(WidePen, EvenWidthCoversExactlyThatManyRowsAndColumns) {
  PixelGrid grid(7, 7);
  WithPen pen(grid.dc(), PS_SOLID, 2, kRed);
  Line(grid.dc(), 2, 1, 5, 1);  // rows 0-1
  Line(grid.dc(), 5, 4, 5, 6);  // columns 4-5
  EXPECT_TRUE(grid.Matches({".#####.",
                            ".#####.",
                            ".......",
                            "....##.",
                            "....##.",
                            "....##.",
                            "....##."}, kLegend));
}

TEST(WidePen, PolylineJoinsAreWrittenOnceUnderInversion) {
  // The stroke drawn plainly, and again inverting a black surface: every
  // stroke pixel must come out white (inverted once), never black again.
  const POINT path[] = {{1, 1}, {7, 1}, {7, 7}, {1, 2}};  // segments overlap at each join
  PixelGrid plain(9, 9, kBlack);
  PixelGrid inverted(9, 9, kBlack);
  {
    WithPen pen(plain.dc(), PS_SOLID, 3, kWhite);
    Polyline(plain.dc(), path, 4);
  }
  SetROP2(inverted.dc(), R2_NOT);
  WithPen pen(inverted.dc(), PS_SOLID, 3, kRed);
  Polyline(inverted.dc(), path, 4);
  const std::vector<std::string> stroke = plain.Dump(kLegend);
  EXPECT_EQ(stroke[4], "KKWWWWWWW");  // the diagonal meets the right-hand side
  EXPECT_TRUE(inverted.Matches(stroke, kLegend));
}

TEST(LineTo, EveryMixModeAppliesOncePerPixel) {
  const COLORREF pen = RGB(0xF0, 0x0F, 0x3C);
  const COLORREF dest = RGB(0xAA, 0x55, 0x0F);
  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    PixelGrid grid(4, 1, dest);
    SetROP2(grid.dc(), mode);
    WithPen selected(grid.dc(), PS_SOLID, 1, pen);
    Line(grid.dc(), 0, 0, 3, 0);
    const COLORREF want = ToColorRef(ApplyRop2(mode, ToPixel(pen), ToPixel(dest)) & kPixelMask);
    EXPECT_TRUE(grid.Matches({"###."}, {{'#', want}, {'.', dest}})) << "mode " << mode;
  }
}

TEST(LineTo, NullPenDrawsNothingButMoves) {
  PixelGrid grid(4, 1);
  SelectObject(grid.dc(), GetStockObject(NULL_PEN));
  MoveToEx(grid.dc(), 0, 0, nullptr);
  EXPECT_TRUE(LineTo(grid.dc(), 4, 0));
  POINT at{};
  GetCurrentPositionEx(grid.dc(), &at);
  EXPECT_EQ(at, (POINT{4, 0}));
  EXPECT_TRUE(grid.Matches({"...."}));
}

TEST(LineTo, HonoursTheClipRegion) {
  PixelGrid grid(6, 1);
  const HRGN clip = CreateRectRgn(2, 0, 4, 1);
  SelectClipRgn(grid.dc(), clip);
  WithPen pen(grid.dc(), PS_SOLID, 1, kRed);
  Line(grid.dc(), 0, 0, 6, 0);
  EXPECT_TRUE(grid.Matches({"..##.."}, kLegend));
  DeleteObject(clip);
}

TEST(LineTo, BadArgumentsFail) {
  PixelGrid grid(2, 2);
  POINT p{};
  EXPECT_FALSE(LineTo(0, 1, 1));
  EXPECT_FALSE(MoveToEx(grid.bitmap(), 1, 1, nullptr));  // a bitmap is not a context
  EXPECT_FALSE(GetCurrentPositionEx(grid.dc(), nullptr));
  EXPECT_FALSE(GetCurrentPositionEx(0, &p));
  const POINT path[] = {{0, 0}, {1, 1}};
  EXPECT_FALSE(Polyline(grid.dc(), nullptr, 2));
  EXPECT_FALSE(Polyline(grid.dc(), path, 1));
  EXPECT_FALSE(Polyline(grid.dc(), path, -5));
  EXPECT_TRUE(grid.Matches({"..", ".."}));
}

TEST(LineTo, HugeCoordinatesCostOnlyTheirVisiblePart) {
  PixelGrid grid(8, 8);
  // Only the visible part is walked: a walk over 2^31 steps would hang
  // the test until the suite's time limit ends it.
  {
    WithPen pen(grid.dc(), PS_DOT, 1, kRed);
    Line(grid.dc(), 0, 0, 1 << 30, 1 << 30);  // the diagonal, dotted from the origin
    Line(grid.dc(), INT_MIN, 7, INT_MAX, 7);
  }
  {
    WithPen pen(grid.dc(), PS_SOLID, 3, kRed);
    Line(grid.dc(), INT_MAX, INT_MIN, INT_MIN, INT_MIN);  // far above: nothing
    Line(grid.dc(), 7, INT_MIN, 7, INT_MAX);              // a wide vertical at x 6..8
  }
  const std::string bottom = grid.Dump({{'#', kRed}})[7];
  EXPECT_EQ(bottom.substr(6), "##");
  EXPECT_EQ(grid.At(0, 0), kRed);
  EXPECT_EQ(grid.At(3, 3), GetBkColor(grid.dc()));  // position 3 of the dots is a gap
  EXPECT_EQ(grid.At(6, 0), kRed);
  EXPECT_EQ(grid.At(5, 0), PixelGrid::kSentinel);
}

}  // namespace
}  // namespace win

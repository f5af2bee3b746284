// Rectangle, Ellipse, RoundRect and Polygon: outline, interior, pens,
// brushes, fill modes and huge or bad input.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/Gdi.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::Legend;
using zarvel::test::PixelGrid;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
const Legend kLegend = {{'#', kRed}, {'o', kBlue}, {'K', kBlack}, {'W', kWhite}};

// A red pen of the given style and width and a blue brush, for a scope.
struct Tools {
  Tools(HDC dc, int style, int width)
      : dc(dc), pen(CreatePen(style, width, kRed)), brush(CreateSolidBrush(kBlue)),
        oldPen(SelectObject(dc, pen)), oldBrush(SelectObject(dc, brush)) {}
  ~Tools() {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
  }
  HDC dc;
  HPEN pen;
  HBRUSH brush;
  HGDIOBJ oldPen, oldBrush;
};

TEST(Rectangle, OutlineCoversLeftToRightMinusOneAndTheBrushFillsInside) {
  PixelGrid grid(7, 5);
  Tools tools(grid.dc(), PS_SOLID, 1);
  EXPECT_TRUE(Rectangle(grid.dc(), 6, 4, 1, 0));  // reversed corners are swapped
  EXPECT_TRUE(grid.Matches({".#####.",
                            ".#ooo#.",
                            ".#ooo#.",
                            ".#####.",
                            "......."}, kLegend));
}

TEST(Rectangle, NullPenFillsOnePixelLessRightAndBottom) {
  PixelGrid grid(6, 4);
  Tools tools(grid.dc(), PS_SOLID, 1);
  SelectObject(grid.dc(), GetStockObject(NULL_PEN));
  EXPECT_TRUE(Rectangle(grid.dc(), 1, 0, 5, 4));
  SelectObject(grid.dc(), tools.pen);
  EXPECT_TRUE(grid.Matches({".ooo..",
                            ".ooo..",
                            ".ooo..",
                            "......"}, kLegend));
}

TEST(Rectangle, NullBrushThinBoxesAndDottedOutline) {
  PixelGrid grid(12, 6);
  SetBkColor(grid.dc(), kWhite);
  Tools tools(grid.dc(), PS_DOT, 1);
  SelectObject(grid.dc(), GetStockObject(NULL_BRUSH));
  // From the top-right corner leftwards, then down the left side: the dots
  // run on round the corners.
  EXPECT_TRUE(Rectangle(grid.dc(), 0, 0, 6, 5));
  SelectObject(grid.dc(), tools.brush);
  EXPECT_TRUE(Rectangle(grid.dc(), 7, 0, 9, 6));   // two wide: all outline
  EXPECT_TRUE(Rectangle(grid.dc(), 10, 2, 11, 3)); // one pixel
  EXPECT_TRUE(Rectangle(grid.dc(), 11, 0, 11, 6)); // zero wide: nothing
  EXPECT_TRUE(grid.Matches({"WWW###.##...",
                            "#....W.##...",
                            "#....W.##.#.",
                            "#....W.##...",
                            "WWW###.##...",
                            ".......##..."}, kLegend));
}

TEST(Rectangle, DottedAndDashedOutlinesCountFromTheTopRightCorner) {
  PixelGrid grid(26, 8);
  SetBkMode(grid.dc(), TRANSPARENT);
  {
    Tools tools(grid.dc(), PS_DOT, 1);
    SelectObject(grid.dc(), GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(Rectangle(grid.dc(), 0, 0, 13, 8));
  }
  {
    // 18 on, 6 off: pixels 19 to 24 counted from the top-right corner are
    // the bottom row's x 19..24.
    Tools tools(grid.dc(), PS_DASH, 1);
    SelectObject(grid.dc(), GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(Rectangle(grid.dc(), 14, 0, 26, 3));
  }
  EXPECT_TRUE(grid.Matches({"#...###...###.############",
                            "#...........#.#..........#",
                            "#...........#.#####......#",
                            "..........................",
                            "..........................",
                            "..........................",
                            "#...........#.............",
                            "##...###...##............."}, kLegend));
}

TEST(Rectangle, WidePenIsCentredOnTheOutlineAndInsideFrameKeepsItIn) {
  PixelGrid grid(16, 8);
  {
    Tools tools(grid.dc(), PS_SOLID, 3);
    Rectangle(grid.dc(), 1, 1, 7, 7);  // the stroke reaches one pixel out: x and y 0..7
  }
  {
    Tools tools(grid.dc(), PS_INSIDEFRAME, 3);
    Rectangle(grid.dc(), 9, 0, 16, 8);  // stays within x 9..15, y 0..7
  }
  // Round joins: the outermost corner pixels stay unpainted.
  EXPECT_TRUE(grid.Matches({".######...#####.",
                            "########.#######",
                            "########.#######",
                            "###oo###.###o###",
                            "###oo###.###o###",
                            "########.#######",
                            "########.#######",
                            ".######...#####."}, kLegend));
}

TEST(Ellipse, OutlineAndInteriorOfASmallCircle) {
  PixelGrid grid(10, 10);
  Tools tools(grid.dc(), PS_SOLID, 1);
  EXPECT_TRUE(Ellipse(grid.dc(), 0, 0, 10, 10));
  EXPECT_TRUE(grid.Matches({"...####...",
                            ".##oooo##.",
                            ".#oooooo#.",
                            "#oooooooo#",
                            "#oooooooo#",
                            "#oooooooo#",
                            "#oooooooo#",
                            ".#oooooo#.",
                            ".##oooo##.",
                            "...####..."}, kLegend));
}

TEST(Ellipse, OddSizeAndNullPen) {
  PixelGrid grid(14, 7);
  Tools tools(grid.dc(), PS_SOLID, 1);
  Ellipse(grid.dc(), 0, 0, 7, 5);  // 7 x 5
  SelectObject(grid.dc(), GetStockObject(NULL_PEN));
  Ellipse(grid.dc(), 8, 0, 14, 6);  // fills what a pen would draw in (8, 0, 13, 5)
  SelectObject(grid.dc(), tools.pen);
  EXPECT_TRUE(grid.Matches({".#####...ooo..",
                            "#ooooo#.ooooo.",
                            "#ooooo#.ooooo.",
                            "#ooooo#.ooooo.",
                            ".#####...ooo..",
                            "..............",
                            ".............."}, kLegend));
}

TEST(RoundRect, CornersFollowTheCornerEllipse) {
  PixelGrid grid(10, 7);
  Tools tools(grid.dc(), PS_SOLID, 1);
  EXPECT_TRUE(RoundRect(grid.dc(), 0, 0, 10, 7, 4, 4));
  EXPECT_TRUE(grid.Matches({".########.",
                            "#oooooooo#",
                            "#oooooooo#",
                            "#oooooooo#",
                            "#oooooooo#",
                            "#oooooooo#",
                            ".########."}, kLegend));
  // A corner as large as the box is an ellipse; no corner is a rectangle.
  PixelGrid a(10, 10), b(10, 10);
  {
    Tools ta(a.dc(), PS_SOLID, 1);
    Tools tb(b.dc(), PS_SOLID, 1);
    RoundRect(a.dc(), 0, 0, 10, 10, 50, 50);
    Ellipse(b.dc(), 0, 0, 10, 10);
    EXPECT_TRUE(a.Matches(b.Dump(kLegend), kLegend));
    RoundRect(a.dc(), 0, 0, 10, 10, 0, 0);
    Rectangle(b.dc(), 0, 0, 10, 10);
    EXPECT_TRUE(a.Matches(b.Dump(kLegend), kLegend));
  }
}

TEST(Polygon, AlternateAndWindingFillOfAFivePointStar) {
  const POINT star[] = {{5, 0}, {8, 10}, {0, 3}, {10, 3}, {2, 10}};
  PixelGrid alternate(11, 11), winding(11, 11);
  SelectObject(alternate.dc(), GetStockObject(NULL_PEN));
  SelectObject(winding.dc(), GetStockObject(NULL_PEN));
  const HBRUSH blue = CreateSolidBrush(kBlue);
  SelectObject(alternate.dc(), blue);
  SelectObject(winding.dc(), blue);
  EXPECT_EQ(SetPolyFillMode(winding.dc(), WINDING), ALTERNATE);
  EXPECT_TRUE(Polygon(alternate.dc(), star, 5));
  EXPECT_TRUE(Polygon(winding.dc(), star, 5));
  // Row 6 is empty by the even-odd rule: the arms cross on pixel boundaries.
  EXPECT_TRUE(alternate.Matches({"...........",
                                 ".....o.....",
                                 ".....o.....",
                                 "ooooo.oooo.",
                                 "..oo...oo..",
                                 "...o...o...",
                                 "...........",
                                 "...oo.oo...",
                                 "...oo.oo...",
                                 "...o...o...",
                                 "..........."}, kLegend));
  EXPECT_TRUE(winding.Matches({"...........",
                               ".....o.....",
                               ".....o.....",
                               "oooooooooo.",
                               "..ooooooo..",
                               "...ooooo...",
                               "....ooo....",
                               "...ooooo...",
                               "...oo.oo...",
                               "...o...o...",
                               "..........."}, kLegend));
  SelectObject(alternate.dc(), GetStockObject(WHITE_BRUSH));
  SelectObject(winding.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(blue);
}

TEST(Polygon, OutlineIsClosedAndTheFillMeetsItWithoutOverlap) {
  PixelGrid grid(6, 6, kBlack);
  Tools tools(grid.dc(), PS_SOLID, 1);
  SetROP2(grid.dc(), R2_XORPEN);  // a pixel written twice would turn black again
  const POINT square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_TRUE(Polygon(grid.dc(), square, 4));
  EXPECT_TRUE(grid.Matches({"#####K",
                            "#ooo#K",
                            "#ooo#K",
                            "#ooo#K",
                            "#####K",
                            "KKKKKK"}, kLegend));
}

TEST(Shapes, BadInputFails) {
  PixelGrid grid(3, 3);
  const POINT pts[] = {{0, 0}, {2, 0}, {2, 2}};
  EXPECT_FALSE(Rectangle(0, 0, 0, 2, 2));
  EXPECT_FALSE(Ellipse(grid.bitmap(), 0, 0, 2, 2));
  EXPECT_FALSE(RoundRect(0, 0, 0, 2, 2, 1, 1));
  EXPECT_FALSE(Polygon(grid.dc(), nullptr, 3));
  EXPECT_FALSE(Polygon(grid.dc(), pts, 1));
  EXPECT_FALSE(Polygon(grid.dc(), pts, -1));
  EXPECT_TRUE(Ellipse(grid.dc(), 1, 1, 1, 5));  // empty: nothing, but no failure
  EXPECT_TRUE(grid.Matches({"...", "...", "..."}));
}

TEST(Shapes, HugeShapesCostOnlyTheirVisiblePart) {
  PixelGrid grid(6, 4);
  Tools tools(grid.dc(), PS_SOLID, 1);
  EXPECT_TRUE(Ellipse(grid.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX));  // the surface is deep inside
  EXPECT_TRUE(grid.Matches({"oooooo", "oooooo", "oooooo", "oooooo"}, kLegend));
  EXPECT_TRUE(Rectangle(grid.dc(), INT_MIN, 1, INT_MAX, INT_MAX));
  EXPECT_TRUE(RoundRect(grid.dc(), INT_MIN, INT_MIN, 3, INT_MAX, INT_MAX, INT_MAX));
  const POINT far[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
  EXPECT_TRUE(Polygon(grid.dc(), far, 4));
  {
    Tools wide(grid.dc(), PS_SOLID, 40);
    EXPECT_TRUE(Ellipse(grid.dc(), INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_TRUE(Rectangle(grid.dc(), -(1 << 30), 22, 1 << 30, 1 << 30));  // reaches 20 rows up, to y 2
  }
  EXPECT_TRUE(grid.Matches({"oooooo", "oooooo", "######", "######"}, kLegend));
}

}  // namespace
}  // namespace win

// Brush fills: FillRect, FrameRect, InvertRect, region fills and PatBlt with
// solid, hatched and pattern brushes.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/RopTable.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::Legend;
using zarvel::test::MakeBitmap;
using zarvel::test::PixelGrid;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
const Legend kLegend = {{'R', kRed}, {'B', kBlue}, {'W', kWhite}, {'K', kBlack}};

// Selects an object for the life of a scope and deletes it afterwards.
struct Selected {
  Selected(HDC dc, HGDIOBJ object) : dc(dc), object(object), old(SelectObject(dc, object)) {}
  ~Selected() {
    SelectObject(dc, old);
    DeleteObject(object);
  }
  HDC dc;
  HGDIOBJ object;
  HGDIOBJ old;
};

TEST(FillRect, CoversLeftTopButNotRightBottomAndIgnoresMixMode) {
  PixelGrid grid(6, 5);
  const HBRUSH red = CreateSolidBrush(kRed);
  SetROP2(grid.dc(), R2_XORPEN);  // FillRect copies the brush whatever the mix mode
  RECT r{1, 1, 4, 3};
  EXPECT_NE(FillRect(grid.dc(), &r, red), 0);
  EXPECT_TRUE(grid.Matches({"......",
                            ".RRR..",
                            ".RRR..",
                            "......",
                            "......"}, kLegend));
  DeleteObject(red);
}

TEST(FillRect, EmptyAndReversedRectanglesDrawNothingButSucceed) {
  PixelGrid grid(4, 4);
  const HBRUSH red = CreateSolidBrush(kRed);
  for (RECT r : {RECT{2, 2, 2, 4}, RECT{3, 0, 1, 4}, RECT{0, 3, 4, 1}}) {
    EXPECT_NE(FillRect(grid.dc(), &r, red), 0);
  }
  EXPECT_TRUE(grid.Matches({"....", "....", "....", "...."}));
  DeleteObject(red);
}

TEST(FillRect, BadArgumentsFailAndDrawNothing) {
  PixelGrid grid(3, 3);
  const HBRUSH red = CreateSolidBrush(kRed);
  const HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  const HBRUSH deleted = CreateSolidBrush(kRed);
  DeleteObject(deleted);
  RECT r{0, 0, 3, 3};
  EXPECT_EQ(FillRect(0, &r, red), 0);
  EXPECT_EQ(FillRect(grid.dc(), nullptr, red), 0);
  EXPECT_EQ(FillRect(grid.dc(), &r, deleted), 0);
  EXPECT_EQ(FillRect(grid.dc(), &r, pen), 0);  // a pen is not a brush
  EXPECT_EQ(FillRect(red, &r, red), 0);        // nor a brush a context
  EXPECT_EQ(FrameRect(grid.dc(), &r, 0), 0);
  EXPECT_FALSE(InvertRect(0, &r));
  EXPECT_FALSE(PatBlt(0, 0, 0, 3, 3, PATCOPY));
  EXPECT_TRUE(grid.Matches({"...", "...", "..."}));
  DeleteObject(red);
  DeleteObject(pen);
}

TEST(FillRect, HugeRectangleCoversOnlyTheSurfaceAndHonoursTheClip) {
  PixelGrid grid(5, 4);
  const HBRUSH blue = CreateSolidBrush(kBlue);
  const HRGN clip = CreateRectRgn(1, 1, 3, 4);
  SelectClipRgn(grid.dc(), clip);
  RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_NE(FillRect(grid.dc(), &all, blue), 0);
  EXPECT_TRUE(grid.Matches({".....",
                            ".BB..",
                            ".BB..",
                            ".BB.."}, kLegend));
  DeleteObject(clip);
  DeleteObject(blue);
}

TEST(FrameRect, OnePixelBorderInsideTheRectangle) {
  PixelGrid grid(6, 5);
  const HBRUSH red = CreateSolidBrush(kRed);
  RECT r{1, 0, 5, 4};
  EXPECT_NE(FrameRect(grid.dc(), &r, red), 0);
  RECT thin{0, 4, 6, 5};  // one row high: just that row
  EXPECT_NE(FrameRect(grid.dc(), &thin, red), 0);
  EXPECT_TRUE(grid.Matches({".RRRR.",
                            ".R..R.",
                            ".R..R.",
                            ".RRRR.",
                            "RRRRRR"}, kLegend));
  DeleteObject(red);
}

TEST(InvertRect, InvertsAndTwiceRestores) {
  PixelGrid grid(4, 2, kBlack);
  RECT r{1, 0, 3, 2};
  EXPECT_TRUE(InvertRect(grid.dc(), &r));
  EXPECT_TRUE(grid.Matches({"KWWK", "KWWK"}, kLegend));
  EXPECT_TRUE(InvertRect(grid.dc(), &r));
  EXPECT_TRUE(grid.Matches({"KKKK", "KKKK"}, kLegend));
}

// Each hatch style on one 8 x 8 cell, opaque: gaps in the background colour.
struct HatchCase {
  int style;
  std::vector<std::string> cell;
};

class HatchBrush : public ::testing::TestWithParam<HatchCase> {};

TEST_P(HatchBrush, PaintsItsCellInTheBrushAndBackgroundColours) {
  PixelGrid grid(8, 8);
  SetBkColor(grid.dc(), kWhite);
  const HBRUSH brush = CreateHatchBrush(GetParam().style, kRed);
  RECT r{0, 0, 8, 8};
  FillRect(grid.dc(), &r, brush);
  EXPECT_TRUE(grid.Matches(GetParam().cell, {{'#', kRed}, {' ', kWhite}}));
  DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(Styles, HatchBrush,
                         ::testing::Values(
                             HatchCase{HS_HORIZONTAL, {"        ", "        ", "        ", "########",
                                                       "        ", "        ", "        ", "        "}},
                             // The vertical stroke is column 4, the horizontal one row 3.
                             HatchCase{HS_VERTICAL, {"    #   ", "    #   ", "    #   ", "    #   ",
                                                     "    #   ", "    #   ", "    #   ", "    #   "}},
                             HatchCase{HS_FDIAGONAL, {"#       ", " #      ", "  #     ", "   #    ",
                                                      "    #   ", "     #  ", "      # ", "       #"}},
                             HatchCase{HS_BDIAGONAL, {"       #", "      # ", "     #  ", "    #   ",
                                                      "   #    ", "  #     ", " #      ", "#       "}},
                             HatchCase{HS_CROSS, {"    #   ", "    #   ", "    #   ", "########",
                                                  "    #   ", "    #   ", "    #   ", "    #   "}},
                             HatchCase{HS_DIAGCROSS, {"#      #", " #    # ", "  #  #  ", "   ##   ",
                                                      "   ##   ", "  #  #  ", " #    # ", "#      #"}}));

TEST(HatchBrushModes, TransparentLeavesGapsAndTheOriginShiftsTheCell) {
  PixelGrid grid(10, 3);
  SetBkMode(grid.dc(), TRANSPARENT);
  SetBrushOrgEx(grid.dc(), 2, 1, nullptr);  // the cell starts at (2, 1): diagonal through (2,1), (3,2)
  const HBRUSH brush = CreateHatchBrush(HS_FDIAGONAL, kRed);
  RECT r{0, 0, 10, 3};
  FillRect(grid.dc(), &r, brush);
  EXPECT_TRUE(grid.Matches({".R.......R",
                            "..R.......",
                            "...R......"}, kLegend));
  DeleteObject(brush);
}

// The 16 x 8 one-bit checkerboard (rows 0101... and 1010...): set bits in
// the text colour, clear bits in the background colour, aligned to the brush
// origin in device coordinates.
TEST(PatternBrush, MonochromeCheckerboardTakesTextAndBackgroundColours) {
  PixelGrid grid(6, 3);
  const HBITMAP bits = MakeBitmap({"0101010101010101", "1010101010101010", "0101010101010101", "1010101010101010",
                                   "0101010101010101", "1010101010101010", "0101010101010101", "1010101010101010"},
                                  {}, 1);
  const HBRUSH brush = CreatePatternBrush(bits);
  DeleteObject(bits);  // the brush keeps its own copy
  Selected selected(grid.dc(), brush);
  SetTextColor(grid.dc(), kRed);
  SetBkColor(grid.dc(), kBlue);
  EXPECT_TRUE(PatBlt(grid.dc(), 0, 0, 6, 2, PATCOPY));
  SetBrushOrgEx(grid.dc(), 1, 0, nullptr);
  EXPECT_TRUE(PatBlt(grid.dc(), 0, 2, 6, 1, PATCOPY));
  EXPECT_TRUE(grid.Matches({"BRBRBR",
                            "RBRBRB",
                            "RBRBRB"}, kLegend));  // shifted one column: the row starts with a set bit
}

TEST(PatternBrush, ColourPatternTilesFromTheBrushOriginWithAViewportOffset) {
  PixelGrid grid(5, 4);
  const HBITMAP bits = MakeBitmap({"RB", "WK", "BB"}, kLegend);  // 2 x 3: any size tiles
  const HBRUSH brush = CreatePatternBrush(bits);
  DeleteObject(bits);
  SetViewportOrgEx(grid.dc(), 1, 1, nullptr);  // logical (0,0) is device (1,1); the pattern stays at device (0,0)
  RECT r{-1, -1, 4, 3};
  FillRect(grid.dc(), &r, brush);
  EXPECT_TRUE(grid.Matches({"RBRBR",
                            "WKWKW",
                            "BBBBB",
                            "RBRBR"}, kLegend));
  DeleteObject(brush);
}

TEST(PatBlt, NegativeExtentsFlipAndSourceOperationsFail) {
  PixelGrid grid(5, 3);
  Selected selected(grid.dc(), CreateSolidBrush(kRed));
  EXPECT_TRUE(PatBlt(grid.dc(), 4, 3, -2, -2, PATCOPY));  // covers x 2..3, y 1..2
  EXPECT_TRUE(PatBlt(grid.dc(), 0, 0, 0, 3, PATCOPY));    // zero width: nothing
  EXPECT_FALSE(PatBlt(grid.dc(), 0, 0, 5, 3, SRCCOPY));
  EXPECT_TRUE(grid.Matches({".....",
                            "..RR.",
                            "..RR."}, kLegend));
}

TEST(PatBlt, EveryPatternAndDestinationOperationMatchesItsTruthTable) {
  // All sixteen source-free operations, on a destination of two colours.
  const COLORREF pattern = RGB(0xF0, 0x0F, 0x3C);
  const COLORREF dest[2] = {RGB(0xAA, 0x55, 0x0F), RGB(0x33, 0xCC, 0xF0)};
  for (int table = 0; table < 16; ++table) {
    // Spread the 4-entry truth table over the 8 entries of a ternary code.
    const BYTE index = static_cast<BYTE>((table & 3) | ((table & 3) << 2) | ((table & 12) << 2) | ((table & 12) << 4));
    const DWORD rop = static_cast<DWORD>(index) << 16;
    PixelGrid grid(2, 1);
    SetPixelV(grid.dc(), 0, 0, dest[0]);
    SetPixelV(grid.dc(), 1, 0, dest[1]);
    Selected selected(grid.dc(), CreateSolidBrush(pattern));
    ASSERT_TRUE(PatBlt(grid.dc(), 0, 0, 2, 1, rop)) << std::hex << rop;
    for (int x = 0; x < 2; ++x) {
      const Pixel want = ApplyRop3(index, ToPixel(pattern), 0, ToPixel(dest[x])) & kPixelMask;
      EXPECT_EQ(grid.At(x, 0), ToColorRef(want)) << "rop " << std::hex << rop << " x " << x;
    }
  }
}

TEST(PatBlt, NamedOperations) {
  PixelGrid grid(5, 1, kBlue);
  Selected selected(grid.dc(), CreateSolidBrush(kRed));
  PatBlt(grid.dc(), 0, 0, 1, 1, BLACKNESS);
  PatBlt(grid.dc(), 1, 0, 1, 1, WHITENESS);
  PatBlt(grid.dc(), 2, 0, 1, 1, DSTINVERT);
  PatBlt(grid.dc(), 3, 0, 1, 1, PATINVERT);
  PatBlt(grid.dc(), 4, 0, 1, 1, PATCOPY);
  EXPECT_TRUE(grid.Matches({"KWYMR"}, {{'K', kBlack}, {'W', kWhite}, {'Y', RGB(255, 255, 0)},
                                       {'M', RGB(255, 0, 255)}, {'R', kRed}}));
}

TEST(RegionFills, FillPaintAndFrameAComplexRegion) {
  // An L: a 4 x 2 bar over a 2 x 2 foot.
  PixelGrid grid(6, 5);
  const HRGN bar = CreateRectRgn(1, 0, 5, 2);
  const HRGN foot = CreateRectRgn(1, 2, 3, 4);
  const HRGN shape = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(shape, bar, foot, RGN_OR);
  const HBRUSH red = CreateSolidBrush(kRed);
  EXPECT_TRUE(FillRgn(grid.dc(), shape, red));
  EXPECT_TRUE(grid.Matches({".RRRR.",
                            ".RRRR.",
                            ".RR...",
                            ".RR...",
                            "......"}, kLegend));
  grid.Fill(kWhite);
  EXPECT_TRUE(FrameRgn(grid.dc(), shape, red, 1, 1));
  EXPECT_TRUE(grid.Matches({"WRRRRW",
                            "WRWRRW",  // (2, 1) has all four neighbours inside
                            "WRRWWW",
                            "WRRWWW",
                            "WWWWWW"}, kLegend));
  // PaintRgn uses the selected brush through the mix mode.
  grid.Fill(kWhite);
  SetROP2(grid.dc(), R2_NOT);
  EXPECT_TRUE(PaintRgn(grid.dc(), bar));
  EXPECT_TRUE(grid.Matches({"WKKKKW",
                            "WKKKKW",
                            "WWWWWW",
                            "WWWWWW",
                            "WWWWWW"}, kLegend));
  EXPECT_FALSE(FillRgn(grid.dc(), red, red));  // a brush is not a region
  EXPECT_FALSE(FrameRgn(grid.dc(), shape, red, -1, 1));
  for (HGDIOBJ o : {bar, foot, shape, red}) DeleteObject(o);
}

TEST(RegionFills, WideFrameOnALargeRectangle) {
  PixelGrid grid(7, 6);
  const HRGN rgn = CreateRectRgn(0, 0, 7, 6);
  const HBRUSH red = CreateSolidBrush(kRed);
  EXPECT_TRUE(FrameRgn(grid.dc(), rgn, red, 2, 1));
  EXPECT_TRUE(grid.Matches({"RRRRRRR",
                            "RR...RR",
                            "RR...RR",
                            "RR...RR",
                            "RR...RR",
                            "RRRRRRR"}, kLegend));
  DeleteObject(rgn);
  DeleteObject(red);
}

// The frame of a region far larger than the surface, with widths far beyond
// it: only the region's real edges make a frame, wherever they lie.
TEST(RegionFills, FrameOfHugeRegionsAndWidths) {
  PixelGrid grid(6, 4);
  const HBRUSH red = CreateSolidBrush(kRed);
  const HRGN everything = CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  grid.Fill(kWhite);
  // Reaching the end of the coordinate range, it has no edge to frame.
  EXPECT_TRUE(FrameRgn(grid.dc(), everything, red, INT_MAX, INT_MAX));
  EXPECT_TRUE(grid.Matches({"WWWWWW", "WWWWWW", "WWWWWW", "WWWWWW"}, kLegend));
  const HRGN left = CreateRectRgn(INT_MIN, 1, 3, INT_MAX);  // its only visible edges: x 2 and y 1
  EXPECT_TRUE(FrameRgn(grid.dc(), left, red, 1, 1));
  EXPECT_TRUE(grid.Matches({"WWWWWW",
                            "RRRWWW",
                            "WWRWWW",
                            "WWRWWW"}, kLegend));
  grid.Fill(kWhite);
  EXPECT_TRUE(FrameRgn(grid.dc(), left, red, 1 << 30, 0));  // wider than the region: all of it
  EXPECT_TRUE(grid.Matches({"WWWWWW",
                            "RRRWWW",
                            "RRRWWW",
                            "RRRWWW"}, kLegend));
  grid.Fill(kWhite);
  EXPECT_TRUE(FrameRgn(grid.dc(), left, red, 0, 0));  // no width: no frame
  EXPECT_TRUE(grid.Matches({"WWWWWW", "WWWWWW", "WWWWWW", "WWWWWW"}, kLegend));
  for (HGDIOBJ o : {everything, left, red}) DeleteObject(o);
}

}  // namespace
}  // namespace win

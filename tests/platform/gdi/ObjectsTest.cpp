// Creating pens and brushes: what the records hold after the platform's
// mappings, the null objects, and what is refused.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "platform/gdi/Gdi.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::PixelGrid;

constexpr COLORREF kRed = RGB(255, 0, 0);

LOGPEN PenRecord(HGDIOBJ pen) {
  LOGPEN lp{};
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  return lp;
}

LOGBRUSH BrushRecord(HGDIOBJ brush) {
  LOGBRUSH lb{};
  EXPECT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  return lb;
}

struct PenCase {
  int style, width;
  UINT recordedStyle;
  LONG recordedWidth;
};

class PenCreation : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenCreation, RecordsTheMappedStyleAndTheWidthsMagnitude) {
  const PenCase& c = GetParam();
  const HPEN pen = CreatePen(c.style, c.width, kRed);
  ASSERT_NE(pen, 0u);
  const LOGPEN lp = PenRecord(pen);
  EXPECT_EQ(lp.lopnStyle, c.recordedStyle);
  EXPECT_EQ(lp.lopnWidth.x, c.recordedWidth);
  EXPECT_EQ(lp.lopnColor, kRed);
  DeleteObject(pen);
}

INSTANTIATE_TEST_SUITE_P(
    Pens, PenCreation,
    ::testing::Values(PenCase{PS_SOLID, -3, PS_SOLID, 3},             // a negative width is its magnitude
                      PenCase{PS_DOT, -1, PS_DOT, 1},
                      PenCase{PS_INSIDEFRAME, INT_MIN, PS_INSIDEFRAME, INT_MAX},  // no magnitude to fit: the largest
                      PenCase{PS_DASH, 0, PS_DASH, 0},
                      PenCase{7, 1, PS_SOLID, 1},                     // a user style: solid
                      PenCase{8, 2, PS_SOLID, 2},                     // alternate: solid
                      PenCase{15, 1, PS_SOLID, 1}));                  // the last style number: solid

TEST(PenCreation, ANegativeWidthDrawsAsWideAsItsMagnitude) {
  PixelGrid negative(6, 5), positive(6, 5);
  for (auto [grid, width] : {std::pair{&negative, -3}, std::pair{&positive, 3}}) {
    const HPEN pen = CreatePen(PS_SOLID, width, kRed);
    const HGDIOBJ old = SelectObject(grid->dc(), pen);
    MoveToEx(grid->dc(), 1, 2, nullptr);
    LineTo(grid->dc(), 4, 2);
    SelectObject(grid->dc(), old);
    DeleteObject(pen);
  }
  EXPECT_EQ(negative.At(2, 1), kRed);
  EXPECT_TRUE(negative.Matches(positive.Dump({{'#', kRed}}), {{'#', kRed}}));
}

TEST(NullObjects, EveryNullPenAndBrushIsTheStockOne) {
  EXPECT_EQ(CreatePen(PS_NULL, 5, kRed), GetStockObject(NULL_PEN));
  LOGPEN lp;
  lp.lopnStyle = PS_NULL;
  EXPECT_EQ(CreatePenIndirect(&lp), GetStockObject(NULL_PEN));
  for (UINT style : {BS_NULL, BS_HOLLOW}) {
    LOGBRUSH lb;
    lb.lbStyle = style;
    lb.lbColor = kRed;
    EXPECT_EQ(CreateBrushIndirect(&lb), GetStockObject(NULL_BRUSH));
  }
}

TEST(HatchBrushCreation, TheInternalKindsBecomeSolidAndTheRestIsRefused) {
  for (int hatch = HS_DIAGCROSS + 1; hatch < 12; ++hatch) {
    const HBRUSH brush = CreateHatchBrush(hatch, kRed);
    ASSERT_NE(brush, 0u) << hatch;
    const LOGBRUSH lb = BrushRecord(brush);
    EXPECT_EQ(lb.lbStyle, BS_SOLID) << hatch;
    EXPECT_EQ(lb.lbColor, kRed) << hatch;
    PixelGrid grid(2, 2);
    const RECT r{0, 0, 2, 2};
    FillRect(grid.dc(), &r, brush);
    EXPECT_TRUE(grid.Matches({"##", "##"}, {{'#', kRed}})) << hatch;
    DeleteObject(brush);
  }
  EXPECT_EQ(CreateHatchBrush(12, kRed), 0u);
  EXPECT_EQ(CreateHatchBrush(-1, kRed), 0u);
  LOGBRUSH lb;
  lb.lbStyle = BS_HATCHED;
  lb.lbHatch = (std::uintptr_t{1} << 32) + HS_CROSS;  // not a hatch, whatever its low bits say
  EXPECT_EQ(CreateBrushIndirect(&lb), 0u);
  lb.lbHatch = HS_CROSS;
  const HBRUSH cross = CreateBrushIndirect(&lb);
  EXPECT_EQ(BrushRecord(cross).lbStyle, BS_HATCHED);
  EXPECT_EQ(BrushRecord(cross).lbHatch, static_cast<std::uintptr_t>(HS_CROSS));
  DeleteObject(cross);
}

}  // namespace
}  // namespace win

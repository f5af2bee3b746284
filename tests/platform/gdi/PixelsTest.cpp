// SetPixel, SetPixelV and GetPixel.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::PixelGrid;

TEST(Pixels, SetAndGetWithinTheSurfaceAndClip) {
  PixelGrid grid(4, 3);
  SetROP2(grid.dc(), R2_XORPEN);  // setting a pixel ignores the mix mode
  EXPECT_EQ(SetPixel(grid.dc(), 1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_TRUE(SetPixelV(grid.dc(), 3, 0, RGB(1, 2, 3)));
  EXPECT_EQ(GetPixel(grid.dc(), 1, 2), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(grid.dc(), 3, 0), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(grid.dc(), 0, 0), PixelGrid::kSentinel);
  // Off the surface.
  EXPECT_EQ(SetPixel(grid.dc(), 4, 0, 0), CLR_INVALID);
  EXPECT_FALSE(SetPixelV(grid.dc(), 0, -1, 0));
  EXPECT_EQ(GetPixel(grid.dc(), -1, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(grid.dc(), 0, 3), CLR_INVALID);
  // Outside the clip region: neither set nor read.
  const HRGN clip = CreateRectRgn(0, 0, 2, 3);
  SelectClipRgn(grid.dc(), clip);
  EXPECT_EQ(SetPixel(grid.dc(), 2, 1, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(grid.dc(), 3, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(grid.dc(), 1, 2), RGB(10, 20, 30));
  DeleteObject(clip);
  // The viewport origin moves logical coordinates.
  SelectClipRgn(grid.dc(), 0);
  SetViewportOrgEx(grid.dc(), 1, 1, nullptr);
  EXPECT_EQ(GetPixel(grid.dc(), 0, 1), RGB(10, 20, 30));
  EXPECT_TRUE(grid.Matches({"...b", "....", ".a.."}, {{'a', RGB(10, 20, 30)}, {'b', RGB(1, 2, 3)}}));
}

// A colour drawn on a monochrome surface becomes the nearer of black and
// white, whether set as a pixel or drawn with a pen or a brush.
struct MonoCase {
  COLORREF colour;
  COLORREF kept;
};

class MonoMapping : public ::testing::TestWithParam<MonoCase> {};

TEST_P(MonoMapping, PixelsPensAndBrushesTakeTheNearerOfBlackAndWhite) {
  const MonoCase& c = GetParam();
  const COLORREF other = c.kept == RGB(0, 0, 0) ? RGB(255, 255, 255) : RGB(0, 0, 0);
  PixelGrid mono(3, 1, other, 1);
  EXPECT_EQ(SetPixel(mono.dc(), 0, 0, c.colour), c.kept);
  const HPEN pen = CreatePen(PS_SOLID, 1, c.colour);
  const HGDIOBJ oldPen = SelectObject(mono.dc(), pen);
  MoveToEx(mono.dc(), 1, 0, nullptr);
  LineTo(mono.dc(), 2, 0);
  SelectObject(mono.dc(), oldPen);
  const HBRUSH brush = CreateSolidBrush(c.colour);
  const RECT r{2, 0, 3, 1};
  FillRect(mono.dc(), &r, brush);
  EXPECT_TRUE(mono.Matches({"kkk"}, {{'k', c.kept}}));
  DeleteObject(pen);
  DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, MonoMapping,
    ::testing::Values(MonoCase{RGB(0, 0x99, 0xFF), RGB(255, 255, 255)},    // bright blue, dark by luminance
                      MonoCase{RGB(0x80, 0x80, 0x80), RGB(255, 255, 255)},  // channels add up to 384
                      MonoCase{RGB(0x7F, 0x7F, 0x80), RGB(0, 0, 0)},        // 382: just nearer black
                      MonoCase{RGB(0, 255, 0), RGB(0, 0, 0)},               // one full channel is nearer black
                      MonoCase{RGB(255, 255, 0), RGB(255, 255, 255)},       // two are nearer white
                      MonoCase{RGB(200, 200, 200), RGB(255, 255, 255)},
                      MonoCase{RGB(40, 40, 40), RGB(0, 0, 0)}));

TEST(Pixels, BadContexts) {
  const HBRUSH brush = CreateSolidBrush(0);
  EXPECT_EQ(SetPixel(0, 0, 0, 0), CLR_INVALID);
  EXPECT_FALSE(SetPixelV(brush, 0, 0, 0));
  EXPECT_EQ(GetPixel(brush, 0, 0), CLR_INVALID);
  const HDC dc = CreateCompatibleDC(0);
  DeleteDC(dc);
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  DeleteObject(brush);
}

}  // namespace
}  // namespace win

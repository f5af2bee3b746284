// Pictures on the drawing surface: the PaintPicture styles pixel by pixel,
// the transparent copy, the disabled and one-colour looks, picture sizes,
// the surface as a picture, tiling, the alpha blend, and the pixel bits
// read and written in every depth; bad input draws nothing and leaks nothing.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "drawing/Canvas.h"
#include "host/pictures/StdPicture.h"
#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/SystemColors.h"
#include "tests/drawing/PictureSheetPictures.h"
#include "tests/drawing/TestPictures.h"
#include "tests/support/PixelGrid.h"

namespace zarvel {
namespace {

using host::StdPicture;
using test::BitmapPicture;
using test::IconPicture;
using test::Legend;
using test::PixelGrid;

constexpr std::int32_t kMagenta = 0xFF00FF;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kGround = 0x563412;  // the sentinel of PixelGrid, as an OLE colour
constexpr std::int32_t kShadowColor = static_cast<std::int32_t>(0x80000010);

std::size_t Objects() { return win::HandleTable::Instance().Count(); }

// The surface copied out for pixel asserts.
std::unique_ptr<PixelGrid> Snapshot(Canvas& canvas) {
  auto grid = std::make_unique<PixelGrid>(canvas.Width(), canvas.Height());
  canvas.BitBlt(grid->dc());
  return grid;
}

// '.' is the ground the tests paint on; 'm' the mask colour.
const Legend kLegend = {{'.', win::RGB(0x12, 0x34, 0x56)}, {'m', win::RGB(255, 0, 255)},
                        {'r', win::RGB(255, 0, 0)},        {'b', win::RGB(0, 0, 255)},
                        {'W', win::RGB(255, 255, 255)},    {'K', win::RGB(0, 0, 0)},
                        {'g', win::RGB(0, 128, 0)}};

class CanvasPictures : public ::testing::Test {
 protected:
  // The platform makes its stock objects and screen on first use; do that
  // before any test counts objects.
  static void SetUpTestSuite() {
    Canvas warmUp;
    warmUp.Create(1, 1, 0);
  }
  void TearDown() override { win::ResetSysColors(); }

  // A surface of the ground colour, the size of the expected grid.
  void MakeSurface(int width, int height) { ASSERT_TRUE(canvas.Create(width, height, kGround)); }

  ::testing::AssertionResult SurfaceIs(const std::vector<std::string>& rows, Legend legend = kLegend) {
    return Snapshot(canvas)->Matches(rows, legend);
  }

  Canvas canvas;
};

// The 2 x 2 bitmap most style tests paint: red, mask, blue, white.
std::shared_ptr<StdPicture> SmallBitmap() { return BitmapPicture({"rm", "bW"}, kLegend); }

// One PaintPicture call and the surface it leaves: a 4 x 4 ground with the
// picture at (1, 1).
struct StyleCase {
  const char* name;
  bool icon;             // the 2 x 2 icon instead of the bitmap
  std::int32_t style;
  bool enabled = true;
  std::int32_t maskColor = kMagenta;
  bool useMaskColor = true;
  bool selected = false;
  std::int32_t tint = 0x000000;        // FocusColor, CutColor and BlendColor alike
  std::int32_t blendLevel = 128;
  std::int32_t monoColor = 0x008000;   // MonoDitherColor
  std::vector<std::string> expected;
};

// The bitmap: red, mask colour / blue, white. The icon: red, transparent
// (mask bit set) / blue, white; its white belongs to its shape.
std::shared_ptr<StdPicture> SmallIcon() { return IconPicture({"r-", "bW"}, kLegend); }

// Legend of the style results: 'l'/'c' red and blue lightened by 30, 'R'/'B'
// red and blue mixed half with black, 'G' white so mixed, 'S' the button
// shadow, 'L' the lighter tone of green (0, 128, 0).
const Legend kStyleLegend = [] {
  Legend l = kLegend;
  l['l'] = win::RGB(255, 30, 30);
  l['c'] = win::RGB(30, 30, 255);
  l['R'] = win::RGB(128, 0, 0);
  l['B'] = win::RGB(0, 0, 128);
  l['G'] = win::RGB(128, 128, 128);
  l['S'] = win::RGB(128, 128, 128);
  l['L'] = win::RGB(76, 166, 76);
  return l;
}();

class CanvasPicturesStyle : public CanvasPictures, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(CanvasPicturesStyle, PaintsTheLookOfTheStyle) {
  const StyleCase& c = GetParam();
  MakeSurface(4, 4);
  canvas.PaintPicture(c.icon ? SmallIcon() : SmallBitmap(), 1, 1, -1, -1, c.style, c.enabled, c.maskColor, c.tint,
                      c.tint, c.monoColor, c.useMaskColor, c.selected, 0, c.tint, c.blendLevel);
  EXPECT_TRUE(SurfaceIs(c.expected, kStyleLegend));
}

INSTANTIATE_TEST_SUITE_P(
    CanvasPicturesBitmap, CanvasPicturesStyle,
    ::testing::Values(
        // 0 paints every pixel, the mask colour included.
        StyleCase{"Plain", false, 0, true, kMagenta, true, false, 0, 128, 0x008000, {"....", ".rm.", ".bW.", "...."}},
        StyleCase{"Transparent", false, 1, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".r..", ".bW.", "...."}},
        // No mask colour, or not using it: style 1 paints opaquely.
        StyleCase{"TransparentNoMaskColor", false, 1, true, -1, true, false, 0, 128, 0x008000,
                  {"....", ".rm.", ".bW.", "...."}},
        StyleCase{"TransparentMaskUnused", false, 1, true, kMagenta, false, false, 0, 128, 0x008000,
                  {"....", ".rm.", ".bW.", "...."}},
        // 2, 4 and 10 mix every pixel but the mask colour's with their colour.
        StyleCase{"Selected", false, 2, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".R..", ".BG.", "...."}},
        StyleCase{"SelectedFlagOverridesStyle", false, 0, true, kMagenta, true, true, 0, 128, 0x008000,
                  {"....", ".R..", ".BG.", "...."}},
        StyleCase{"Cut", false, 4, true, kMagenta, true, false, 0, 128, 0x008000, {"....", ".R..", ".BG.", "...."}},
        StyleCase{"Tinted", false, 10, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".R..", ".BG.", "...."}},
        StyleCase{"TintedAtFullLevelIsUnchanged", false, 10, true, kMagenta, true, false, 0, 255, 0x008000,
                  {"....", ".r..", ".bW.", "...."}},
        // The disabled look: the shape (non-white once the mask colour is
        // white) in the highlight one pixel down and right, then the shadow.
        StyleCase{"Disabled", false, 3, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".S..", ".SW.", "...."}},
        StyleCase{"NotEnabledIgnoresStyle", false, 8, false, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".S..", ".SW.", "...."}},
        // The one-colour looks: the shape without the white.
        StyleCase{"Mono", false, 5, true, kMagenta, true, false, 0, 128, 0x008000, {"....", ".g..", ".g..", "...."}},
        StyleCase{"MonoDisabled", false, 7, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".L..", ".L..", "...."}},
        StyleCase{"Lightened", false, 8, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".l..", ".cW.", "...."}},
        // Without the mask colour in use, the work copy goes over opaquely.
        StyleCase{"LightenedOpaque", false, 8, true, kMagenta, false, false, 0, 128, 0x008000,
                  {"....", ".lm.", ".cW.", "...."}},
        // Styles without a look of their own still copy the picture.
        StyleCase{"UnknownStyle", false, 11, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".r..", ".bW.", "...."}},
        StyleCase{"NegativeStyle", false, -4, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".r..", ".bW.", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    CanvasPicturesIcon, CanvasPicturesStyle,
    ::testing::Values(
        // Style 1 of an icon is style 0: its own mask makes it transparent.
        StyleCase{"Transparent", true, 1, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".r..", ".bW.", "...."}},
        StyleCase{"Plain", true, 0, true, -1, true, false, 0, 128, 0x008000, {"....", ".r..", ".bW.", "...."}},
        // An icon's shape is its mask: its white pixel belongs to it.
        StyleCase{"Disabled", true, 3, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".S..", ".SS.", "...."}},
        StyleCase{"Mono", true, 5, true, kMagenta, true, false, 0, 128, 0x008000, {"....", ".g..", ".gg.", "...."}},
        StyleCase{"Lightened", true, 8, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".l..", ".cW.", "...."}},
        StyleCase{"Selected", true, 2, true, kMagenta, true, false, 0, 128, 0x008000,
                  {"....", ".R..", ".BG.", "...."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasPictures, DitheredStyleRecoloursTheEvenCheckerboardOfThePicture) {
  // The checkerboard belongs to the picture: painted at x = 1, its own
  // (0, 0) is recoloured; the mask-coloured (2, 2) stays transparent.
  MakeSurface(5, 3);
  canvas.PaintPicture(BitmapPicture({"rrr", "rrr", "rrm"}, kLegend), 1, 0, -1, -1, Canvas::kStyleDithered, true,
                      kMagenta, 0, 0, 0xFF0000);
  EXPECT_TRUE(SurfaceIs({".brb.", ".rbr.", ".br.."}));
}

TEST_F(CanvasPictures, RaisedStyleMovesThePictureUpLeftOverItsShadow) {
  // Asked for at (2, 2): the silhouette, in the lighter tone of black,
  // lands there, and the picture itself 2 pixels up and left.
  MakeSurface(6, 6);
  canvas.PaintPicture(SmallBitmap(), 2, 2, -1, -1, Canvas::kStyleRaised, true, kMagenta, 0, 0, 0x000000);
  Legend legend = kLegend;
  legend['S'] = win::RGB(76, 76, 76);
  EXPECT_TRUE(SurfaceIs({"r.....", "bW....", "..S...", "..SS..", "......", "......"}, legend));
}

TEST_F(CanvasPictures, ModeOneStretchesAndOtherModesCut) {
  MakeSurface(4, 4);
  canvas.PaintPicture(SmallBitmap(), 0, 0, 4, 4, Canvas::kStylePlain, true, kMagenta, 0, 0, 0, true, false, 1);
  EXPECT_TRUE(SurfaceIs({"rrmm", "rrmm", "bbWW", "bbWW"}));

  MakeSurface(4, 4);
  canvas.PaintPicture(SmallBitmap(), 0, 0, 1, 2, Canvas::kStylePlain);
  EXPECT_TRUE(SurfaceIs({"r...", "b...", "....", "...."}));
}

TEST_F(CanvasPictures, StretchedTransparentPictureKeepsTheGroundUnderItUndistorted) {
  // The ground is taken at the stretched size: the green pixel under a
  // transparent corner stays where it is.
  MakeSurface(4, 4);
  canvas.Plot(3, 1, 0x008000);
  canvas.PaintPicture(SmallBitmap(), 0, 0, 4, 4, Canvas::kStyleTransparent, true, kMagenta, 0, 0, 0, true, false, 1);
  EXPECT_TRUE(SurfaceIs({"rr..", "rr.g", "bbWW", "bbWW"}));
}

TEST_F(CanvasPictures, TransparentCopyLeavesOutOnlyTheMaskColour) {
  Canvas source;
  ASSERT_TRUE(source.CreateFromPicture(BitmapPicture({"rmb"}, kLegend)));
  const struct {
    std::int32_t mask;
    const char* expected;
  } cases[] = {
      {kMagenta, "r.b"},  // the mask colour's pixel keeps the ground
      {0x008000, "rmb"},  // a mask colour the source lacks: an opaque copy
      {-1, "rmb"},
  };
  for (const auto& c : cases) {
    PixelGrid grid(3, 1);
    canvas.TransparentCopy(grid.dc(), source.hDC(), 0, 0, 3, 1, c.mask, 0);
    EXPECT_TRUE(grid.Matches({c.expected}, kLegend)) << std::hex << c.mask;
  }
}

// The transparent copy as the platform's copies make it: A the ground, B
// the image (with mode 1 the whole source stretched to the area), C a
// one-bit mask of B's mask-coloured pixels; B AND NOT C, A AND C, A OR B,
// and A back to the destination.
void MaskStepsCopy(win::HDC dest, win::HDC src, int left, int top, int width, int height, win::COLORREF mask,
                   int mode, win::SIZE sourceSize) {
  const win::HDC a = win::CreateCompatibleDC(0), b = win::CreateCompatibleDC(0), c = win::CreateCompatibleDC(0);
  const win::HBITMAP bitmaps[] = {win::CreateBitmap(width, height, 1, 32, nullptr),
                                  win::CreateBitmap(width, height, 1, 32, nullptr),
                                  win::CreateBitmap(width, height, 1, 1, nullptr)};
  const win::HGDIOBJ old[] = {win::SelectObject(a, bitmaps[0]), win::SelectObject(b, bitmaps[1]),
                              win::SelectObject(c, bitmaps[2])};
  win::BitBlt(a, 0, 0, width, height, dest, left, top, win::SRCCOPY);
  if (mode == 1)
    win::StretchBlt(b, 0, 0, width, height, src, 0, 0, sourceSize.cx, sourceSize.cy, win::SRCCOPY);
  else
    win::BitBlt(b, 0, 0, width, height, src, 0, 0, win::SRCCOPY);
  win::SetBkColor(b, mask);
  win::SetTextColor(b, win::RGB(255, 255, 255));
  win::BitBlt(c, 0, 0, width, height, b, 0, 0, win::SRCCOPY);
  win::SetTextColor(b, win::RGB(0, 0, 0));
  win::SetBkColor(b, win::RGB(255, 255, 255));
  win::BitBlt(b, 0, 0, width, height, c, 0, 0, 0x220326);
  win::BitBlt(a, 0, 0, width, height, c, 0, 0, 0x8800C6);
  win::BitBlt(a, 0, 0, width, height, b, 0, 0, 0xEE0086);
  win::BitBlt(dest, left, top, width, height, a, 0, 0, win::SRCCOPY);
  const win::HDC dcs[] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    win::SelectObject(dcs[i], old[i]);
    win::DeleteDC(dcs[i]);
    win::DeleteObject(bitmaps[i]);
  }
}

TEST_F(CanvasPictures, TransparentCopyGivesWhatTheMaskStepsGive) {
  // A 5 x 4 source of mixed colours with the mask colour in places, over
  // a striped 6 x 5 ground: the copy must match the mask steps pixel for
  // pixel, also cut at the destination's edges, under a clip or an origin,
  // and reading past the end of its source.
  const Legend legend = {{'r', win::RGB(255, 0, 0)}, {'m', win::RGB(255, 0, 255)}, {'b', win::RGB(0, 0, 255)},
                         {'W', win::RGB(255, 255, 255)}, {'K', win::RGB(0, 0, 0)}, {'n', win::RGB(254, 0, 255)}};
  const std::vector<std::string> source = {"rmbWK", "mmnrm", "KWmbr", "rbmmW"};
  const struct {
    const char* what;
    int left, top, width, height, mode;
    win::COLORREF mask;
    bool clip, origin;
  } cases[] = {
      {"inside", 1, 1, 5, 4, 0, win::RGB(255, 0, 255), false, false},
      {"white as mask", 0, 0, 5, 4, 0, win::RGB(255, 255, 255), false, false},
      {"red as mask, cut at the edges", -2, 3, 5, 4, 0, win::RGB(255, 0, 0), false, false},
      {"past the source", 0, 0, 6, 5, 0, win::RGB(255, 0, 255), false, false},
      {"clipped", 0, 0, 5, 4, 0, win::RGB(255, 0, 255), true, false},
      {"moved origin", 0, 0, 5, 4, 0, win::RGB(255, 0, 255), false, true},
      {"stretched", 0, 0, 6, 5, 1, win::RGB(0, 0, 255), false, false},
      {"shrunk", 1, 1, 2, 3, 1, win::RGB(0, 0, 0), false, false},
  };
  for (const auto& c : cases) {
    PixelGrid src(5, 4);
    src.Paint(source, legend);
    PixelGrid expected(6, 5), actual(6, 5);
    for (PixelGrid* grid : {&expected, &actual}) {
      grid->Paint({"rrrrrr", "WWWWWW", "bbbbbb", "KKKKKK", "mmmmmm"}, legend);
      if (c.clip) win::IntersectClipRect(grid->dc(), 1, 1, 4, 3);
      if (c.origin) win::SetViewportOrgEx(grid->dc(), 1, -1, nullptr);
    }
    MaskStepsCopy(expected.dc(), src.dc(), c.left, c.top, c.width, c.height, c.mask, c.mode, win::SIZE{5, 4});
    canvas.TransparentCopy(actual.dc(), src.dc(), c.left, c.top, c.width, c.height,
                           static_cast<std::int32_t>(c.mask), c.mode);
    EXPECT_TRUE(actual.Matches(expected.Dump(legend), legend)) << c.what;
  }
}

// Seeded random pictures of a few colours, the mask colour among them, at
// sizes on both sides of the four-pixel steps of the word join: every one
// must come out as the mask steps make it.
TEST_F(CanvasPictures, RandomTransparentCopiesGiveWhatTheMaskStepsGive) {
  const win::COLORREF colours[] = {win::RGB(255, 0, 255), win::RGB(254, 0, 255), win::RGB(10, 200, 30),
                                   win::RGB(0, 0, 0), win::RGB(255, 255, 255)};
  std::mt19937 rng(23);
  auto any = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int n = 0; n < 40; ++n) {
    const int width = 1 + any(19), height = 1 + any(9);
    PixelGrid src(width, height), expected(width + 4, height + 2), actual(width + 4, height + 2);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) win::SetPixelV(src.dc(), x, y, colours[any(5)]);
    }
    for (int y = 0; y < height + 2; ++y) {
      for (int x = 0; x < width + 4; ++x) {
        const win::COLORREF ground = colours[any(5)];
        win::SetPixelV(expected.dc(), x, y, ground);
        win::SetPixelV(actual.dc(), x, y, ground);
      }
    }
    const win::COLORREF mask = colours[any(2)];
    const int left = any(4), top = any(2);
    MaskStepsCopy(expected.dc(), src.dc(), left, top, width, height, mask, 0, win::SIZE{width, height});
    canvas.TransparentCopy(actual.dc(), src.dc(), left, top, width, height, static_cast<std::int32_t>(mask), 0);
    EXPECT_EQ(actual.Pixels(), expected.Pixels()) << "case " << n << ": " << width << " x " << height;
  }
}

TEST_F(CanvasPictures, DisabledAndMonoStepsDrawIntoAnyContext) {
  // The steps take the destination context first; an icon drawn disabled
  // keeps its own size whatever size is asked for.
  PixelGrid grid(4, 3);
  canvas.DrawDisabledPicture(grid.dc(), *SmallIcon(), 0, 0, 4, 3, kMagenta, 0);
  canvas.DrawMonoPicture(grid.dc(), *SmallBitmap(), 2, 0, 2, 2, 0x008000, kMagenta, 0);
  EXPECT_TRUE(grid.Matches({"S.g.", "SSg.", "...."}, kStyleLegend));
}

TEST_F(CanvasPictures, PictureSizesInPixels) {
  const auto icon32 = IconPicture(std::vector<std::string>(32, std::string(32, 'r')), kLegend);
  ASSERT_EQ(icon32->Width(), 847);  // hundredths of a millimetre
  const struct {
    const char* what;
    std::shared_ptr<StdPicture> picture;
    std::int32_t width, height;
  } cases[] = {
      {"bitmap 3 x 5", BitmapPicture(std::vector<std::string>(5, "rrr"), kLegend), 3, 5},
      {"icon 32 x 32", icon32, 32, 32},
      {"icon 2 x 2", SmallIcon(), 2, 2},
      {"no picture", nullptr, 0, 0},
      {"empty picture", StdPicture::None(), 0, 0},
      {"metafile", StdPicture::FromMetafile(0, false), 0, 0},
      {"dead bitmap handle", StdPicture::FromBitmap(0x7FFF0001, 0, false), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Canvas::GetImageWidth(c.picture), c.width) << c.what;
    EXPECT_EQ(Canvas::GetImageHeight(c.picture), c.height) << c.what;
  }
}

TEST_F(CanvasPictures, CreatePaintsItsPicturePlainly) {
  ASSERT_TRUE(canvas.Create(4, 4, kGround, nullptr, SmallBitmap(), 1, 1));
  EXPECT_TRUE(SurfaceIs({"....", ".rm.", ".bW.", "...."}));
  // From a picture: its own size, white where an icon is transparent.
  ASSERT_TRUE(canvas.CreateFromPicture(SmallIcon()));
  EXPECT_EQ(canvas.Width(), 2);
  EXPECT_EQ(canvas.Height(), 2);
  EXPECT_TRUE(SurfaceIs({"rW", "bW"}));
  EXPECT_FALSE(canvas.CreateFromPicture(StdPicture::None()));
}

TEST_F(CanvasPictures, PictureIsAnIndependentCopyOfTheSurface) {
  EXPECT_EQ(canvas.Picture(), nullptr);  // no surface yet
  ASSERT_TRUE(canvas.CreateFromPicture(SmallBitmap()));
  const std::size_t before = Objects();
  {
    const auto picture = canvas.Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Type(), StdPicture::kBitmap);
    EXPECT_TRUE(picture->OwnsHandle());
    canvas.DrawBox(0, 0, -1, -1, -1, 0x008000);  // the copy does not follow
    Canvas copy;
    ASSERT_TRUE(copy.CreateFromPicture(picture));
    EXPECT_TRUE(Snapshot(copy)->Matches({"rm", "bW"}, kLegend));
  }
  EXPECT_EQ(Objects(), before);
}

TEST_F(CanvasPictures, DrawMaskTilesTheOneColourShape) {
  // 2 x 2 tiles over 5 x 3: the last column and row are cut to one pixel.
  // A bitmap's shape leaves out its white, an icon's includes it.
  MakeSurface(5, 3);
  canvas.DrawMask(SmallBitmap(), 0, 0, -1, -1, 0x008000, kMagenta);
  EXPECT_TRUE(SurfaceIs({"g.g.g", "g.g.g", "g.g.g"}));
  MakeSurface(5, 3);
  canvas.DrawMask(SmallIcon(), 0, 0, -1, -1, 0x008000);
  EXPECT_TRUE(SurfaceIs({"g.g.g", "ggggg", "g.g.g"}));
}

// A 16 x 1 bitmap whose columns all differ, for finding tiles.
std::int32_t ColumnColour(int column) { return (column * 16) | 0x000040; }

std::shared_ptr<StdPicture> ColumnsBitmap() {
  std::string row;
  Legend legend;
  for (int x = 0; x < 16; ++x) {
    const char c = static_cast<char>('A' + x);
    row += c;
    legend[c] = static_cast<win::COLORREF>(ColumnColour(x));
  }
  return BitmapPicture({row}, legend);
}

TEST_F(CanvasPictures, TileImageCutsTheLastTileToTheArea) {
  // 40 pixels from x = 2: whole tiles at 2 and 18, one of 8 pixels at 34.
  MakeSurface(44, 1);
  canvas.TileImage(ColumnsBitmap(), 2, 0, 40, 1);
  for (int x = 0; x < 44; ++x) {
    const bool inside = x >= 2 && x < 42;
    EXPECT_EQ(canvas.Point(x, 0), inside ? ColumnColour((x - 2) % 16) : kGround) << "x = " << x;
  }
}

TEST_F(CanvasPictures, TileImageHonoursMaskColourAndAlpha) {
  MakeSurface(5, 3);
  canvas.TileImage(SmallBitmap(), 0, 0, -1, -1, kMagenta);
  EXPECT_TRUE(SurfaceIs({"r.r.r", "bWbWb", "r.r.r"}));

  // Icons tile through their own mask.
  MakeSurface(5, 1);
  canvas.TileImage(IconPicture({"r-"}, kLegend));
  EXPECT_TRUE(SurfaceIs({"r.r.r"}));

  // Red tiles at half opacity over blue; the icon's transparent pixel
  // shows the blue through.
  ASSERT_TRUE(canvas.Create(3, 1, 0xFF0000));
  canvas.TileImage(IconPicture({"r-"}, kLegend), 0, 0, -1, -1, kMagenta, 128);
  EXPECT_EQ(canvas.Point(0, 0), 0x7F0080);
  EXPECT_EQ(canvas.Point(1, 0), 0xFF0000);
  EXPECT_EQ(canvas.Point(2, 0), 0x7F0080);
}

TEST_F(CanvasPictures, AlphaBlendOfRedOverBlue) {
  const struct {
    std::int32_t alpha;
    std::int32_t width;
    std::int32_t blended;  // what the red pixel leaves
  } cases[] = {
      {128, 2, 0x7F0080},  // (128, 0, 127): blue's fraction is cut, red's rounded
      {64, 2, 0xBF0040},   // (64, 0, 191)
      {255, 2, 0x0000FF},  // all picture
      {0, 2, 0xFF0000},    // nothing painted
      {128, -1, 0x0000FF}, // no size asked for: nothing blended, painted as it is
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(canvas.Create(3, 1, 0xFF0000));
    canvas.AlphaBlendPicture(BitmapPicture({"rm"}, kLegend), 0, 0, c.width, 1, c.alpha, kMagenta);
    EXPECT_EQ(canvas.Point(0, 0), c.blended) << "alpha " << c.alpha << ", width " << c.width;
    EXPECT_EQ(canvas.Point(1, 0), 0xFF0000) << "the mask colour stays transparent";
    EXPECT_EQ(canvas.Point(2, 0), 0xFF0000);
  }
  // Black at 128 over a ground of four reds keeps 127/255 of each, every
  // pixel over its own ground.
  ASSERT_TRUE(canvas.Create(3, 2, 0x000000));
  const std::int32_t reds[2][2] = {{200, 100}, {50, 250}}, halves[2][2] = {{100, 50}, {25, 125}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) canvas.Plot(1 + x, y, reds[y][x]);
  canvas.AlphaBlendPicture(BitmapPicture({"KK", "KK"}, kLegend), 1, 0, 2, 2, 128, kMagenta);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(canvas.Point(1 + x, y), halves[y][x]) << x << ", " << y;
  // Hanging off the surface's left edge: the pixel on it is blended.
  ASSERT_TRUE(canvas.Create(3, 1, 0xFF0000));
  canvas.AlphaBlendPicture(BitmapPicture({"rr"}, kLegend), -1, 0, 2, 1, 128, kMagenta);
  EXPECT_EQ(canvas.Point(0, 0), 0x7F0080);
  EXPECT_EQ(canvas.Point(1, 0), 0xFF0000);
  // Red is rounded, green and blue cut: (1, 1, 1) at 128 over black is
  // 0.502 a channel, which leaves (1, 0, 0).
  ASSERT_TRUE(canvas.Create(1, 1, 0x000000));
  canvas.AlphaBlendPicture(BitmapPicture({"g"}, {{'g', win::RGB(1, 1, 1)}}), 0, 0, 1, 1, 128);
  EXPECT_EQ(canvas.Point(0, 0), 0x000001);
  // An icon without a mask colour is flattened onto white first.
  ASSERT_TRUE(canvas.Create(2, 1, 0xFF0000));
  canvas.AlphaBlendPicture(IconPicture({"r-"}, kLegend), 0, 0, 2, 1, 128);
  EXPECT_EQ(canvas.Point(0, 0), 0x7F0080);
  EXPECT_EQ(canvas.Point(1, 0), 0xFF8080);  // white at 128 over blue: (128, 128, 255)
}

TEST_F(CanvasPictures, RecolourPixelSkipsTheMaskColourAndWhatLiesOutside) {
  const struct {
    const char* what;
    std::int32_t x, maskColor, color;
    bool includeWhite;
    std::int32_t expected;
  } cases[] = {
      {"a pixel of another colour takes the colour", 0, kMagenta, 0x008000, false, 0x008000},
      {"colour -1 lightens by 30", 0, kMagenta, -1, false, 0x745230},
      {"the mask colour is left alone", 0, kGround, 0x008000, false, kGround},
      {"white is processed with IncludeWhite", 1, kWhite, 0x008000, true, 0x008000},
      {"white as the mask colour is left alone", 1, kWhite, 0x008000, false, kWhite},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(canvas.Create(2, 1, kGround));
    canvas.Plot(1, 0, kWhite);
    Canvas::RecolourPixel(canvas, c.x, 0, c.maskColor, c.color, c.includeWhite);
    EXPECT_EQ(canvas.Point(c.x, 0), c.expected) << c.what;
  }
  for (int x : {-1, 2, 1 << 30}) Canvas::RecolourPixel(canvas, x, 0, kMagenta, 0x008000, true);
  Canvas::RecolourPixel(canvas, 0, -5, kMagenta, 0x008000, true);
  EXPECT_TRUE(SurfaceIs({".W"}));
}

TEST_F(CanvasPictures, BadPicturesDrawNothingAndLeaveNothingBehind) {
  const struct {
    const char* what;
    std::shared_ptr<StdPicture> picture;
  } cases[] = {
      {"no picture", nullptr},
      {"empty picture", StdPicture::None()},
      {"metafile", StdPicture::FromMetafile(0, false)},
      {"dead bitmap handle", StdPicture::FromBitmap(0x7FFF0001, 0, false)},
      {"dead icon handle", StdPicture::FromIcon(0x7FFF0002, false)},
  };
  MakeSurface(3, 3);
  const std::size_t before = Objects();
  for (const auto& c : cases) {
    for (std::int32_t style = -1; style <= 11; ++style) {
      canvas.PaintPicture(c.picture, 0, 0, -1, -1, style);
      canvas.PaintPicture(c.picture, 0, 0, 2, 2, style, false);
    }
    canvas.DrawMask(c.picture);
    canvas.TileImage(c.picture);
    canvas.TileImage(c.picture, 0, 0, -1, -1, kMagenta, 100);
    canvas.AlphaBlendPicture(c.picture, 0, 0, 2, 2, 128);
    Canvas other;
    EXPECT_FALSE(other.CreateFromPicture(c.picture)) << c.what;
    Canvas::PixelArray pixels;
    std::int32_t bits = -1;
    EXPECT_FALSE(Canvas::ReadPictureBits(c.picture, pixels, bits)) << c.what;
    EXPECT_TRUE(pixels.Empty()) << c.what;
    EXPECT_FALSE(Canvas::WritePictureBits(c.picture, pixels, 32)) << c.what;
    EXPECT_TRUE(SurfaceIs({"...", "...", "..."})) << c.what;
    EXPECT_EQ(Objects(), before) << c.what;
  }
}

TEST_F(CanvasPictures, BadSizesAndContextsAreRefusedQuietly) {
  MakeSurface(3, 3);
  const auto bitmap = SmallBitmap();
  const std::size_t before = Objects();
  // Empty areas tile and blend nothing.
  canvas.TileImage(bitmap, 0, 0, 0, 3);
  canvas.TileImage(bitmap, 0, 0, 3, 0, kMagenta, 128);
  canvas.DrawMask(bitmap, 1, 1, 0, 0);
  // A far-off area, and a work copy too big to make.
  canvas.TileImage(bitmap, 2000000000, 0, 2000000000, 3);
  canvas.PaintPicture(bitmap, 0, 0, 1 << 20, 1 << 20, Canvas::kStyleLightened);
  // No context or source to draw into or from.
  canvas.DrawPictureDirect(0, *bitmap, 0, 0, 2, 2, 0);
  canvas.DrawPictureTransparent(0, *bitmap, 0, 0, 2, 2, kMagenta, 0);
  canvas.DrawDisabledPicture(0, *bitmap, 0, 0, 2, 2, kMagenta, 0);
  canvas.DrawMonoPicture(0, *bitmap, 0, 0, 2, 2, 0, kMagenta, 0);
  canvas.TransparentCopy(canvas.hDC(), 0, 0, 0, 2, 2, kMagenta, 1);
  canvas.TransparentCopy(0, canvas.hDC(), 0, 0, 2, 2, kMagenta, 0);
  canvas.TransparentCopy(canvas.hDC(), canvas.hDC(), 0, 0, -2, 2, kMagenta, 0);
  EXPECT_EQ(Objects(), before);
  EXPECT_TRUE(SurfaceIs({"...", "...", "..."}));
  // Sizes below 1 take the picture's own.
  canvas.PaintPicture(bitmap, 0, 0, 0, -7, Canvas::kStylePlain);
  EXPECT_TRUE(SurfaceIs({"rm.", "bW.", "..."}));
  // A huge area from far off: only the tiles over the surface are drawn,
  // still on the grid that starts at (Left, Top).
  canvas.TileImage(bitmap, -2000000001, -2000000001, 2100000000, 2100000000);
  EXPECT_TRUE(SurfaceIs({"WbW", "mrm", "WbW"}));
  // A Canvas without a surface has nothing to paint on.
  Canvas empty;
  empty.PaintPicture(bitmap, 0, 0, -1, -1, Canvas::kStyleLightened);
  empty.TileImage(bitmap);
  empty.AlphaBlendPicture(bitmap, 0, 0, 2, 2);
  EXPECT_EQ(Objects(), before);
}

TEST_F(CanvasPictures, EveryStyleReleasesWhatItMade) {
  MakeSurface(8, 8);
  const auto bitmap = SmallBitmap();
  const auto icon = SmallIcon();
  const std::size_t before = Objects();
  for (const auto& picture : {bitmap, icon}) {
    for (std::int32_t style = 0; style <= 11; ++style) {
      for (std::int32_t mode : {0, 1}) {
        canvas.PaintPicture(picture, 2, 2, 4, 4, style, true, kMagenta, 0, 0, 0, true, false, mode);
        canvas.PaintPicture(picture, 2, 2, 4, 4, style, true, -1, 0, 0, 0, true, false, mode);
      }
    }
    canvas.PaintPicture(picture, 0, 0, -1, -1, Canvas::kStylePlain, false);
    canvas.DrawMask(picture);
    canvas.TileImage(picture, 0, 0, -1, -1, kMagenta);
    canvas.TileImage(picture, 0, 0, -1, -1, kMagenta, 77);
    canvas.AlphaBlendPicture(picture, 1, 1, 2, 2, 99, kMagenta);
    EXPECT_EQ(Objects(), before);
  }
}

// Pixel bits: a depth, a grid in colours that depth keeps exactly, and
// the colours written over it.
struct BitsCase {
  const char* name;
  int bitsPerPixel;
  bool halftonePalette;  // with the halftone palette as hPal, else none
};

class CanvasPicturesBits : public CanvasPictures, public ::testing::WithParamInterface<BitsCase> {};

Canvas::PixelTriple Triple(int red, int green, int blue) {
  return {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red)};
}

TEST_P(CanvasPicturesBits, ReadAndWriteRoundTrip) {
  const BitsCase& c = GetParam();
  DC screen;
  const win::HPALETTE palette = c.halftonePalette ? screen.CreateHalftonePaletteFromScreen() : 0;
  // 0, 132 and 255 are kept exactly by the five-bit channels too.
  const Legend legend = {{'r', win::RGB(255, 0, 0)}, {'b', win::RGB(0, 0, 255)},   {'W', win::RGB(255, 255, 255)},
                         {'K', win::RGB(0, 0, 0)},   {'g', win::RGB(0, 255, 0)},   {'m', win::RGB(255, 0, 255)}};
  const auto picture = BitmapPicture({"rbW", "Kgm"}, legend, c.bitsPerPixel, palette);

  Canvas::PixelArray pixels;
  std::int32_t bits = 0;
  ASSERT_TRUE(Canvas::ReadPictureBits(picture, pixels, bits));
  EXPECT_EQ(bits, c.bitsPerPixel);
  ASSERT_EQ(pixels.Width, 3);
  ASSERT_EQ(pixels.Height, 2);
  EXPECT_EQ(pixels.At(0, 0), Triple(255, 0, 0));
  EXPECT_EQ(pixels.At(1, 0), Triple(0, 0, 255));
  EXPECT_EQ(pixels.At(2, 0), Triple(255, 255, 255));
  EXPECT_EQ(pixels.At(0, 1), Triple(0, 0, 0));
  EXPECT_EQ(pixels.At(1, 1), Triple(0, 255, 0));
  EXPECT_EQ(pixels.At(2, 1), Triple(255, 0, 255));

  // Swapped around and written back, they read back as written, and the
  // surface shows them.
  Canvas::PixelArray swapped = pixels;
  for (int x = 0; x < 3; ++x) std::swap(swapped.At(x, 0), swapped.At(x, 1));
  ASSERT_TRUE(Canvas::WritePictureBits(picture, swapped, bits));
  Canvas::PixelArray again;
  ASSERT_TRUE(Canvas::ReadPictureBits(picture, again, bits));
  EXPECT_EQ(again.Pixels, swapped.Pixels);
  if (c.bitsPerPixel == 32) {
    // Only a bitmap of the screen's depth can be selected to be shown.
    ASSERT_TRUE(canvas.CreateFromPicture(picture));
    EXPECT_TRUE(Snapshot(canvas)->Matches({"Kgm", "rbW"}, legend));
  }
  if (palette) screen.DeletePalette(const_cast<win::HPALETTE&>(palette));
}

INSTANTIATE_TEST_SUITE_P(CanvasPicturesDepths, CanvasPicturesBits,
                         ::testing::Values(BitsCase{"Indexed8", 8, true},
                                           // no palette: the halftone palette stands in
                                           BitsCase{"Indexed8WithoutPalette", 8, false},
                                           BitsCase{"Words16", 16, false}, BitsCase{"Triples24", 24, false},
                                           BitsCase{"Quads32", 32, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasPictures, PixelBitsLayoutPerDepth) {
  // Red at (0, 0) and a dark grey at (1, 0), as raw device-dependent bytes.
  const struct {
    int bitsPerPixel;
    std::vector<win::BYTE> row;
  } cases[] = {
      {16, {0x00, 0x7C, 0x21, 0x04}},              // 0 11111 00000 00000; 1-1-1 widened to 8
      {24, {0x00, 0x00, 0xFF, 0x08, 0x08, 0x08}},  // blue, green, red
      {32, {0x00, 0x00, 0xFF, 0x00, 0x08, 0x08, 0x08, 0x00}},  // and a zero fourth byte
  };
  for (const auto& c : cases) {
    const auto picture = BitmapPicture({"KK"}, kLegend, c.bitsPerPixel);
    Canvas::PixelArray pixels;
    pixels.Resize(2, 1);
    pixels.At(0, 0) = Triple(255, 0, 0);
    pixels.At(1, 0) = Triple(8, 8, 8);
    ASSERT_TRUE(Canvas::WritePictureBits(picture, pixels, c.bitsPerPixel)) << c.bitsPerPixel;
    std::vector<win::BYTE> bytes(c.row.size());
    ASSERT_EQ(win::GetBitmapBits(picture->Handle(), static_cast<win::LONG>(bytes.size()), bytes.data()),
              static_cast<win::LONG>(bytes.size()));
    EXPECT_EQ(bytes, c.row) << c.bitsPerPixel;
  }
  // Five-bit channels widen to nearest: 3 of 31 is 25 of 255.
  const auto words = BitmapPicture({"K"}, kLegend, 16);
  const win::BYTE word[2] = {0x63, 0x0C};  // 00011 00011 00011
  win::SetBitmapBits(words->Handle(), 2, word);
  Canvas::PixelArray pixels;
  std::int32_t bits = 0;
  ASSERT_TRUE(Canvas::ReadPictureBits(words, pixels, bits));
  EXPECT_EQ(pixels.At(0, 0), Triple(25, 25, 25));
}

TEST_F(CanvasPictures, PixelBitsRefuseOtherDepthsAndKeepWhatTheArrayLacks) {
  const Legend legend = {{'W', win::RGB(255, 255, 255)}, {'K', win::RGB(0, 0, 0)}};
  for (int depth : {1, 4}) {
    const auto picture = BitmapPicture({"WK"}, legend, depth);
    Canvas::PixelArray pixels;
    std::int32_t bits = 0;
    EXPECT_FALSE(Canvas::ReadPictureBits(picture, pixels, bits)) << depth;
    EXPECT_EQ(bits, depth);
    EXPECT_TRUE(pixels.Empty());
    pixels.Resize(2, 1);
    EXPECT_FALSE(Canvas::WritePictureBits(picture, pixels, depth)) << depth;
  }
  // Rows of one depth are not written into a bitmap of another.
  const auto picture = BitmapPicture({"WK", "KW"}, legend, 24);
  Canvas::PixelArray one;
  one.Resize(1, 1);
  EXPECT_FALSE(Canvas::WritePictureBits(picture, one, 32));
  // A smaller array changes only its own pixels.
  EXPECT_TRUE(Canvas::WritePictureBits(picture, one, 24));
  Canvas::PixelArray after;
  std::int32_t bits = 0;
  ASSERT_TRUE(Canvas::ReadPictureBits(picture, after, bits));
  EXPECT_EQ(after.At(0, 0), Triple(0, 0, 0));
  EXPECT_EQ(after.At(1, 0), Triple(0, 0, 0));
  EXPECT_EQ(after.At(0, 1), Triple(0, 0, 0));
  EXPECT_EQ(after.At(1, 1), Triple(255, 255, 255));
}

TEST_F(CanvasPictures, SheetOfStylesRendersToPng) {
  const win::SIZE size = test::PictureStylesSize();
  ASSERT_TRUE(canvas.Create(size.cx + 8, size.cy + 8, kWhite));
  test::DrawPictureStyles(canvas, 4, 4);
  const std::string path = test::TestOutputDir() + "/CanvasPictureStyles.png";
  EXPECT_TRUE(win::SaveDCAreaPng(canvas.hDC(), win::RECT{0, 0, canvas.Width(), canvas.Height()}, path)) << path;
}

}  // namespace
}  // namespace zarvel

// TextOut: where the cell goes (at every quarter turn), the background,
// colours, one-bit rendering, lines, clipping and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/TextRun.h"
#include "tests/platform/gdi/TextFixture.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::FindInk;
using zarvel::test::InkBox;
using zarvel::test::PixelGrid;
using zarvel::test::PrepareForText;
using zarvel::test::ScopedFont;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct TurnCase {
  int escapement;
  // The cell relative to the start point, from the extent (cx, cy).
  RECT (*cell)(int x, int y, int cx, int cy);
};

class Turned : public ::testing::TestWithParam<TurnCase> {};

// In opaque mode the cell is filled exactly: the start point is its
// top-left corner, turned counter-clockwise about that point.
TEST_P(Turned, OpaqueCellSitsAtTheStartPoint) {
  PixelGrid g(120, 120);
  g.Fill(kWhite);
  SetBkMode(g.dc(), OPAQUE);
  SetBkColor(g.dc(), kRed);
  SetTextColor(g.dc(), RGB(0, 0, 0));
  ScopedFont f(g.dc(), -13, "Arial", 400, GetParam().escapement);
  SIZE s{};
  ASSERT_TRUE(GetTextExtentPoint32A(g.dc(), "Upward", 6, &s));
  ASSERT_TRUE(TextOutA(g.dc(), 60, 60, "Upward", 6));
  const RECT cell = GetParam().cell(60, 60, s.cx, s.cy);
  const InkBox ink = FindInk(g, kWhite);
  EXPECT_EQ((RECT{ink.left, ink.top, ink.right, ink.bottom}), cell);
  EXPECT_EQ(g.At(cell.left, cell.top), kRed);
  EXPECT_EQ(g.At(cell.right - 1, cell.bottom - 1), kRed);
}

INSTANTIATE_TEST_SUITE_P(
    QuarterTurns, Turned,
    ::testing::Values(TurnCase{0, [](int x, int y, int cx, int cy) { return RECT{x, y, x + cx, y + cy}; }},
                      // 90: the text runs upward from the start point.
                      TurnCase{900, [](int x, int y, int cx, int cy) { return RECT{x, y - cx, x + cy, y}; }},
                      TurnCase{1800, [](int x, int y, int cx, int cy) { return RECT{x - cx, y - cy, x, y}; }},
                      TurnCase{2700, [](int x, int y, int cx, int cy) { return RECT{x - cy, y, x, y + cx}; }},
                      // Angles are taken modulo a full turn.
                      TurnCase{-2700, [](int x, int y, int cx, int cy) { return RECT{x, y - cx, x + cy, y}; }}));

TEST(TextOut, Escapement900DrawsUpward) {
  PixelGrid g(40, 120);
  PrepareForText(g);
  ScopedFont f(g.dc(), -13, "Arial", 400, 900);
  TextOutA(g.dc(), 10, 110, "l", 1);  // a single tall stroke
  const InkBox one = FindInk(g, kWhite);
  PrepareForText(g);
  TextOutA(g.dc(), 10, 110, "llllllll", 8);
  const InkBox many = FindInk(g, kWhite);
  EXPECT_EQ(many.bottom, one.bottom);
  EXPECT_LT(many.top, one.top - 10);  // more text reaches further up
  EXPECT_GT(one.Width(), one.Height());  // the stroke lies across
}

TEST(TextOut, OtherAnglesRotateToo) {
  PixelGrid g(120, 120);
  PrepareForText(g);
  ScopedFont f(g.dc(), -13, "Arial", 400, 450);
  ASSERT_TRUE(TextOutA(g.dc(), 20, 100, "Diagonal", 8));
  const InkBox ink = FindInk(g, kWhite);
  ASSERT_GT(ink.count, 20);
  EXPECT_GT(ink.Height(), 25);  // rises about as far as it runs
  EXPECT_LT(ink.bottom, 112);
}

TEST(TextOut, TransparentModeKeepsTheBackgroundAndUsesTheTextColour) {
  PixelGrid g(60, 20);
  g.Fill(kWhite);
  SetBkMode(g.dc(), TRANSPARENT);
  SetBkColor(g.dc(), kRed);
  SetTextColor(g.dc(), RGB(0, 0, 255));
  ScopedFont f(g.dc(), -13, "Arial", 700);
  TextOutA(g.dc(), 2, 2, "HH", 2);
  bool sawText = false;
  for (int y = 0; y < g.height(); ++y) {
    for (int x = 0; x < g.width(); ++x) {
      const COLORREF c = g.At(x, y);
      EXPECT_EQ(GetGValue(c), GetRValue(c));   // only white, blue and their blends
      EXPECT_NE(c, kRed);
      sawText = sawText || c == RGB(0, 0, 255);
    }
  }
  EXPECT_TRUE(sawText);  // a bold H has fully covered stems
}

TEST(TextOut, NonAntialiasedIsOneBitPerPixel) {
  PixelGrid g(80, 20);
  PrepareForText(g);
  ScopedFont f(g.dc(), -13, "Times New Roman", 400, 0, NONANTIALIASED_QUALITY);
  TextOutA(g.dc(), 2, 2, "Sample", 6);
  for (int y = 0; y < g.height(); ++y) {
    for (int x = 0; x < g.width(); ++x) {
      const COLORREF c = g.At(x, y);
      EXPECT_TRUE(c == kWhite || c == RGB(0, 0, 0)) << x << "," << y;
    }
  }
  EXPECT_GT(FindInk(g, kWhite).count, 20);
}

TEST(TextOut, UnderlineAndStrikeOutSpanTheRun) {
  PixelGrid g(100, 24);
  PrepareForText(g);
  ScopedFont f(g.dc(), -13, "Arial", 400, 0, DEFAULT_QUALITY, false, true, true);
  SIZE s{};
  GetTextExtentPoint32A(g.dc(), "i i", 3, &s);
  TEXTMETRICA tm;
  GetTextMetricsA(g.dc(), &tm);
  TextOutA(g.dc(), 4, 2, "i i", 3);
  // Rows that are solid text colour from one end of the run to the other.
  std::vector<int> solidRows;
  for (int y = 0; y < g.height(); ++y) {
    bool solid = true;
    for (int x = 4; x < 4 + s.cx; ++x) solid = solid && g.At(x, y) == RGB(0, 0, 0);
    if (solid) solidRows.push_back(y);
  }
  ASSERT_GE(solidRows.size(), 2u);
  EXPECT_GE(solidRows.back(), 2 + tm.tmAscent);          // the underline is below the baseline
  EXPECT_LT(solidRows.back(), 2 + tm.tmHeight);
  EXPECT_LT(solidRows.front(), 2 + tm.tmAscent - 2);     // the strike-out is above it
  EXPECT_EQ(g.At(3, solidRows.back()), kWhite);          // and neither goes past the run
  EXPECT_EQ(g.At(4 + s.cx, solidRows.back()), kWhite);
}

TEST(TextOut, ClipRegionLimitsTheText) {
  PixelGrid g(80, 24);
  PrepareForText(g);
  const HRGN rgn = CreateRectRgn(10, 0, 30, 24);
  SelectClipRgn(g.dc(), rgn);
  DeleteObject(rgn);
  ScopedFont f(g.dc(), -13, "Arial");
  TextOutA(g.dc(), 0, 2, "WWWWWWWWWW", 10);
  const InkBox ink = FindInk(g, kWhite);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 30);
  EXPECT_GT(ink.count, 10);
}

TEST(TextOut, BadInput) {
  PixelGrid g(40, 20);
  PrepareForText(g);
  EXPECT_FALSE(TextOutA(g.dc(), 0, 0, nullptr, 3));
  EXPECT_FALSE(TextOutA(g.dc(), 0, 0, "abc", -1));
  EXPECT_FALSE(TextOutA(0xDEAD, 0, 0, "abc", 3));
  EXPECT_FALSE(TextOutW(0, 0, 0, u"abc", 3));
  EXPECT_TRUE(TextOutA(g.dc(), 0, 0, "", 0));
  EXPECT_TRUE(TextOutA(g.dc(), 0, 0, nullptr, 0));
  EXPECT_EQ(FindInk(g, kWhite).count, 0);
  const char16_t invalid[] = {'a', 0xDC00, 'b'};
  EXPECT_TRUE(TextOutW(g.dc(), 0, 0, invalid, 3));
  // A long text far outside the surface costs nothing to skip.
  const std::string text(100000, 'M');
  const std::size_t before = text::RasterisedGlyphCount();
  EXPECT_TRUE(TextOutA(g.dc(), -5000000, 0, text.data(), static_cast<int>(text.size())));
  EXPECT_EQ(text::RasterisedGlyphCount(), before);
  // A context with no bitmap selected draws nothing and does not fail.
  const HDC bare = CreateCompatibleDC(0);
  EXPECT_TRUE(TextOutA(bare, 0, 0, "abc", 3));
  DeleteDC(bare);
}

TEST(TextOut, NulDrawsNothingButAdvances) {
  PixelGrid g(60, 20);
  PrepareForText(g);
  ScopedFont f(g.dc(), -13, "Arial");
  TextOutA(g.dc(), 2, 2, "\0", 1);
  EXPECT_EQ(FindInk(g, kWhite).count, 0);
  TextOutA(g.dc(), 2, 2, "\0l", 2);
  SIZE nul{};
  GetTextExtentPoint32A(g.dc(), "\0", 1, &nul);
  EXPECT_GE(FindInk(g, kWhite).left, 2 + nul.cx - 1);
}

struct BlendCase {
  Pixel text, under;
  int coverage;
  Pixel expected;
};

// Coverage mixes the stored values themselves, as desktop text renderers
// composite glyphs (not in linear light, which draws small text lighter).
TEST(TextOut, BlendMixesStoredValuesByCoverage) {
  const BlendCase cases[] = {
      {0x000000, 0xFFFFFF, 0, 0xFFFFFF},    // no coverage keeps the pixel
      {0x000000, 0xFFFFFF, 255, 0x000000},  // full coverage is the text colour
      {0x000000, 0xFFFFFF, 64, 0xBFBFBF},   // a quarter covered keeps three quarters of the white
      {0x000000, 0xFFFFFF, 128, 0x7F7F7F},  // half, rounded to nearest
      {0xFFFFFF, 0x000000, 128, 0x808080},  // light on dark is the mirror image
      {0x0000FF, 0xFFFFFF, 128, 0x7F7FFF},  // each channel on its own
      {0xFF0000, 0x00FF00, 51, 0x33CC00},
      {0x123456, 0x123456, 77, 0x123456},   // text over its own colour changes nothing
      {0x000000, 0xFFFFFF, 300, 0x000000},  // out-of-range coverage is clamped
      {0x000000, 0xFFFFFF, -5, 0xFFFFFF},
  };
  for (const BlendCase& c : cases) {
    EXPECT_EQ(text::BlendText(c.text, c.under, c.coverage), c.expected) << std::hex << c.text << " over " << c.under
                                                                       << std::dec << " at " << c.coverage;
  }
}

// Each pixel of a drawn glyph is its coverage blended in, black over white
// and white over black alike.
TEST(TextOut, GlyphPixelsAreTheirCoverageBlended) {
  for (const bool dark : {false, true}) {
    PixelGrid g(24, 24);
    PrepareForText(g, dark ? RGB(0, 0, 0) : kWhite);
    SetTextColor(g.dc(), dark ? kWhite : RGB(0, 0, 0));
    ScopedFont f(g.dc(), -11, "MS Sans Serif");
    ASSERT_TRUE(TextOutA(g.dc(), 4, 3, "O", 1));
    auto face = text::FaceOfSelected(f.handle());
    const text::GlyphImage& img = face->Image(U'O');
    ASSERT_GT(img.width, 0);
    int differing = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        const int c = img.coverage[static_cast<std::size_t>(y) * img.width + x];
        const int value = GetRValue(g.At(4 + img.left + x, 3 + face->Metrics().ascent + img.top + y));
        differing += value != (dark ? c : 255 - c);
      }
    }
    EXPECT_EQ(differing, 0) << (dark ? "white on black" : "black on white");
  }
}

// A run drawn over a busy background, partly off the surface and through a
// clip region of several rectangles, leaves every pixel as blending each
// glyph's coverage into it on its own would: inside the clip and the
// surface, and untouched elsewhere. Seeded by case number; ZARVEL_CASE=<n>
// replays one.
TEST(TextOut, RunsCompositeAsEachGlyphPixelBlendedOnItsOwn) {
  constexpr int kW = 64, kH = 24;
  const char* const texts[] = {"OK", "Save changes", "W&g|", "ij.,;"};
  const char* only = std::getenv("ZARVEL_CASE");
  for (int n = only ? std::atoi(only) : 0; n < (only ? std::atoi(only) + 1 : 40); ++n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    PixelGrid g(kW, kH);
    std::vector<COLORREF> expected(kW * kH);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        expected[y * kW + x] = rng() & 0xFFFFFF;
        SetPixelV(g.dc(), x, y, expected[y * kW + x]);
      }
    }
    std::vector<RECT> clip;
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) {
      const int left = static_cast<int>(rng() % kW), top = static_cast<int>(rng() % kH);
      const RECT r{left, top, left + 4 + static_cast<int>(rng() % 40), top + 4 + static_cast<int>(rng() % 20)};
      clip.push_back(r);
      const HRGN part = CreateRectRgnIndirect(&r);
      CombineRgn(region, region, part, RGN_OR);
      DeleteObject(part);
    }
    SelectClipRgn(g.dc(), region);
    DeleteObject(region);
    SetBkMode(g.dc(), TRANSPARENT);
    const COLORREF ink = rng() & 0xFFFFFF;
    SetTextColor(g.dc(), ink);
    ScopedFont f(g.dc(), -(9 + static_cast<int>(rng() % 8)), rng() % 2 ? "Arial" : "Times New Roman");
    const std::string text = texts[rng() % std::size(texts)];
    const int x0 = static_cast<int>(rng() % 40) - 10, y0 = static_cast<int>(rng() % 24) - 8;
    ASSERT_TRUE(TextOutA(g.dc(), x0, y0, text.data(), static_cast<int>(text.size())));

    auto face = text::FaceOfSelected(f.handle());
    int pen = x0;
    for (const char ch : text) {
      const text::GlyphImage img = face->Image(static_cast<unsigned char>(ch));
      for (int gy = 0; gy < img.height; ++gy) {
        for (int gx = 0; gx < img.width; ++gx) {
          const int x = pen + img.left + gx, y = y0 + face->Metrics().ascent + img.top + gy;
          const bool visible = x >= 0 && x < kW && y >= 0 && y < kH &&
                               std::any_of(clip.begin(), clip.end(), [&](const RECT& r) {
                                 return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                               });
          if (!visible) continue;
          COLORREF& px = expected[y * kW + x];
          const Pixel mixed = text::BlendText(ToPixel(ink), ToPixel(px), img.coverage[gy * img.width + gx]);
          px = ToColorRef(mixed);
        }
      }
      pen += face->Advance(static_cast<unsigned char>(ch));
    }
    int differing = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) differing += g.At(x, y) != expected[y * kW + x];
    ASSERT_EQ(differing, 0) << "case " << n << " " << text;
  }
}

struct StemCase {
  const char* face;
  int height;
  int weight;
  char glyph;
};

class Stems : public ::testing::TestWithParam<StemCase> {};

// In the middle rows of a glyph drawn black on white, its outermost stems
// each have a pixel at least 200/255 covered: a stem about a pixel wide
// lies in one dark column, not across two grey ones.
TEST_P(Stems, UprightStemsFallOnWholeColumns) {
  const StemCase& c = GetParam();
  PixelGrid g(32, 32);
  PrepareForText(g);
  ScopedFont f(g.dc(), c.height, c.face, c.weight);
  ASSERT_TRUE(TextOutA(g.dc(), 4, 4, &c.glyph, 1));
  const InkBox ink = FindInk(g, kWhite);
  ASSERT_GT(ink.count, 0);
  auto coverage = [&](int x, int y) { return 255 - GetRValue(g.At(x, y)); };
  for (int y = ink.top + ink.Height() * 3 / 8; y < ink.bottom - ink.Height() * 3 / 8; ++y) {
    // The darkest pixel of the first and of the last run of ink in the row.
    int left = 0, right = 0, x = ink.left;
    while (x < ink.right && coverage(x, y) == 0) ++x;
    for (; x < ink.right && coverage(x, y) > 0; ++x) left = std::max(left, coverage(x, y));
    x = ink.right - 1;
    while (x >= ink.left && coverage(x, y) == 0) --x;
    for (; x >= ink.left && coverage(x, y) > 0; --x) right = std::max(right, coverage(x, y));
    EXPECT_GE(left, 200) << "left stem, row " << y;
    EXPECT_GE(right, 200) << "right stem, row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    UiSizes, Stems,
    ::testing::Values(StemCase{"MS Sans Serif", -11, FW_NORMAL, 'O'},  // light hinting left its left stem in two greys
                      StemCase{"MS Sans Serif", -11, FW_NORMAL, 'n'},  // and the right one of "n"
                      StemCase{"MS Sans Serif", -11, FW_NORMAL, 'H'},
                      StemCase{"Tahoma", -11, FW_BOLD, 'O'},
                      StemCase{"Arial", -13, FW_NORMAL, 'u'}),
    [](const auto& info) {
      return std::string(1, info.param.glyph) + std::to_string(-info.param.height) + "px" +
             (info.param.weight == FW_BOLD ? "Bold" : "");
    });

}  // namespace
}  // namespace win

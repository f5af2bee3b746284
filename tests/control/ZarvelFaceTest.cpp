// The painted face: the classic borders pixel by pixel in every state, the
// split button's separator and drop part, the dropdown arrow's column, the
// picture's hot effect, the disabled caption, the focus frame, and the
// themed and visual-styles looks against their own drawing.
#include <set>
#include <utility>

#include "drawing/Canvas.h"
#include "host/values/StdFont.h"
#include "platform/gdi/Gdi.h"
#include "platform/visualstyles/VisualStyles.h"
#include "tests/control/ZarvelFixture.h"
#include "tests/support/PixelGrid.h"
#include "colour/ModColor.h"
#include "theme/ThemedUI.h"
#include "theme/qvoTheme.h"

namespace zarvel {
namespace {

using test::Legend;
using test::PixelGrid;

// The five edge colours and the face, each distinct.
constexpr std::uint32_t kH = 0x0000F0, kh = 0x00F000, kS = 0xF00000, kD = 0x303030, kF = 0x00F0F0, kB = 0xC8C8C8;
const Legend kLegend = {{'H', kH}, {'h', kh}, {'S', kS}, {'D', kD}, {'F', kF}, {'.', kB}};

class ZarvelFaceTest : public ZarvelFixture {
 protected:
  // A classic-look button without caption or picture in the test colours.
  std::shared_ptr<Zarvel> Button(int width, int height) {
    auto z = AddZarvel("cmdFace", width, height);
    z->SetUseVisualStyles(false);
    z->SetCaption("");
    z->SetHighlightColor(kH);
    z->SetHighlightDkColor(kh);
    z->SetShadowColor(kS);
    z->SetShadowDkColor(kD);
    z->SetForeColor(kF);
    z->SetBackColor(kB);
    return z;
  }
  // The surface copied into a grid for comparison.
  static std::unique_ptr<PixelGrid> Face(Zarvel& z) {
    Canvas& c = ZarvelTestAccess::CanvasOf(z);
    auto grid = std::make_unique<PixelGrid>(c.Width(), c.Height());
    win::BitBlt(grid->dc(), 0, 0, c.Width(), c.Height(), c.hDC(), 0, 0, win::SRCCOPY);
    return grid;
  }
  // Every pixel of the colour, as (x, y).
  static std::set<std::pair<int, int>> PixelsOf(Zarvel& z, std::uint32_t colour) {
    std::set<std::pair<int, int>> found;
    Canvas& c = ZarvelTestAccess::CanvasOf(z);
    for (int y = 0; y < c.Height(); ++y) {
      for (int x = 0; x < c.Width(); ++x) {
        if (Pixel(z, x, y) == colour) found.insert({x, y});
      }
    }
    return found;
  }
};

struct BorderCase {
  const char* what;
  std::int32_t borderStyle;
  bool held;
  bool outside;
  bool isDefault;
  std::vector<std::string> grid;
};

class ZarvelBorderTest : public ZarvelFaceTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(ZarvelBorderTest, PaintsItsRings) {
  const BorderCase& c = GetParam();
  auto z = Button(10, 7);
  z->SetBorderStyle(c.borderStyle);
  ZarvelTestAccess::Held(*z) = c.held;
  ZarvelTestAccess::Outside(*z) = c.outside;
  ZarvelTestAccess::Default(*z) = c.isDefault;
  z->Refresh();
  EXPECT_TRUE(Face(*z)->Matches(c.grid, kLegend));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZarvelBorderTest,
    ::testing::Values(
        // Raised: highlight outside top and left (the corner pixel at the
        // bottom left is the dark shadow's), light inside; dark shadow
        // outside bottom and right, shadow inside.
        BorderCase{"Standard", zvBorderStyleStandard, false, false, false,
                   {"HHHHHHHHHD",
                    "HhhhhhhhSD",
                    "Hh......SD",
                    "Hh......SD",
                    "Hh......SD",
                    "HSSSSSSSSD",
                    "DDDDDDDDDD"}},
        // The default frame takes the outermost ring; the border moves in.
        BorderCase{"Default", zvBorderStyleStandard, false, false, true,
                   {"FFFFFFFFFF",
                    "FHHHHHHHDF",
                    "FHhhhhhSDF",
                    "FHh....SDF",
                    "FHSSSSSSDF",
                    "FDDDDDDDDF",
                    "FFFFFFFFFF"}},
        // Held down inside: the flat pressed look.
        BorderCase{"Held", zvBorderStyleStandard, true, false, false,
                   {"FFFFFFFFFF",
                    "FSSSSSSSSF",
                    "FS......SF",
                    "FS......SF",
                    "FS......SF",
                    "FSSSSSSSSF",
                    "FFFFFFFFFF"}},
        // Held and dragged outside: raised again.
        BorderCase{"HeldOutside", zvBorderStyleStandard, true, true, false,
                   {"HHHHHHHHHD",
                    "HhhhhhhhSD",
                    "Hh......SD",
                    "Hh......SD",
                    "Hh......SD",
                    "HSSSSSSSSD",
                    "DDDDDDDDDD"}},
        // Heavy while pressed: sunken, shadow and highlight outside, dark
        // shadow and light inside.
        BorderCase{"HeavyPressed", zvBorderStyleHeavy, true, false, false,
                   {"SSSSSSSSSH",
                    "SDDDDDDDhH",
                    "SD......hH",
                    "SD......hH",
                    "SD......hH",
                    "ShhhhhhhhH",
                    "HHHHHHHHHH"}},
        BorderCase{"Light", zvBorderStyleLight, false, false, false,
                   {"HHHHHHHHHS",
                    "H........S",
                    "H........S",
                    "H........S",
                    "H........S",
                    "H........S",
                    "SSSSSSSSSS"}},
        BorderCase{"LightPressed", zvBorderStyleLight, true, false, false,
                   {"SSSSSSSSSH",
                    "S........H",
                    "S........H",
                    "S........H",
                    "S........H",
                    "S........H",
                    "HHHHHHHHHH"}},
        BorderCase{"FlatInEveryState", zvBorderStyleFlat, true, false, true,
                   {"SSSSSSSSSS",
                    "S........S",
                    "S........S",
                    "S........S",
                    "S........S",
                    "S........S",
                    "SSSSSSSSSS"}},
        BorderCase{"None", zvBorderStyleNone, true, false, true,
                   {"..........",
                    "..........",
                    "..........",
                    "..........",
                    "..........",
                    "..........",
                    ".........."}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ZarvelFaceTest, BackStyleDoesNotChangeThePixels) {
  auto z = Button(10, 7);
  z->SetBackStyle(zvBackStyleTransparent);
  z->Refresh();
  const auto transparent = Face(*z)->Dump(kLegend);
  z->SetBackStyle(zvBackStyleOpaque);
  z->Refresh();
  EXPECT_EQ(Face(*z)->Dump(kLegend), transparent);
}

TEST_F(ZarvelFaceTest, TheSplitButtonsSeparatorRunsFromThreeToSevenAboveTheBottom) {
  auto z = Button(40, 16);
  z->SetStyle(zvStyleSplitDropdown);
  for (int y = 1; y < 14; ++y) {  // inside the border's rings
    const bool on = y >= 3 && y <= 16 - 7;
    EXPECT_EQ(Pixel(*z, 40 - 18, y) == kS, on) << y;
    EXPECT_EQ(Pixel(*z, 40 - 17, y) == kH, on) << y;
  }
  const win::RECT drop = ZarvelTestAccess::DropButton(*z);
  EXPECT_EQ((drop.left == 22 && drop.top == 0 && drop.right == 40 && drop.bottom == 16), true);
}

TEST_F(ZarvelFaceTest, TheArrowStaysInItsColumnAndFollowsPressed) {
  auto z = Button(40, 16);
  z->SetStyle(zvStyleSplitDropdown);
  const auto glyph = PixelsOf(*z, kF);
  ASSERT_FALSE(glyph.empty());
  for (const auto& [x, y] : glyph) EXPECT_GE(x, 40 - 18);
  // Pressed sinks only the drop part: dark shadow and shadow lines left of
  // it, a shadow frame inside it; the glyph moves one pixel right and down.
  z->SetPressed(true);
  for (int y = 1; y < 14; ++y) {  // the lines end above H - 2
    EXPECT_EQ(Pixel(*z, 22, y), kD) << y;
    EXPECT_EQ(Pixel(*z, 21, y), kS) << y;
    EXPECT_EQ(Pixel(*z, 23, y), kS) << y;
  }
  std::set<std::pair<int, int>> moved;
  for (const auto& [x, y] : glyph) moved.insert({x + 1, y + 1});
  EXPECT_EQ(PixelsOf(*z, kF), moved);
  // The main part is not sunk: its raised border is still there.
  EXPECT_EQ(Pixel(*z, 0, 0), kH);
}

TEST_F(ZarvelFaceTest, AnOpenMenuSinksTheDropPart) {
  auto z = Button(40, 16);
  z->SetStyle(zvStyleSplitDropdown);
  ZarvelTestAccess::MenuDown(*z) = true;
  z->Refresh();
  EXPECT_EQ(Pixel(*z, 22, 5), kD);
}

TEST_F(ZarvelFaceTest, ADropdownHasOneFaceAcrossTheWidthAndTheGlyphOnTop) {
  auto z = Button(40, 16);
  z->SetStyle(zvStyleDropdownRight);
  for (int y = 3; y < 10; ++y) EXPECT_NE(Pixel(*z, 22, y), kS) << "no separator";
  EXPECT_EQ(Pixel(*z, 39, 0), kD);
  for (const auto& [x, y] : PixelsOf(*z, kF)) EXPECT_GE(x, 22);
}

TEST_F(ZarvelFaceTest, HotImageEffectsFadeThePictureWhileThePointerIsAway) {
  auto z = Button(30, 20);
  z->SetPicture(SolidPicture(4, 4, 0x404040));
  const int x = 13, y = 8;  // inside the centred picture
  EXPECT_EQ(Pixel(*z, x, y), 0x404040u);
  z->SetHotImageEffects(true);
  EXPECT_EQ(Pixel(*z, x, y), 0x5E5E5Eu);  // 30 lighter a channel
  ZarvelTestAccess::Hot(*z) = true;
  z->Refresh();
  EXPECT_EQ(Pixel(*z, x, y), 0x404040u);
  // Disabled, the picture is one colour whether or not the pointer is over it.
  z->SetEnabled(false);
  const std::uint32_t disabled = Pixel(*z, x, y);
  EXPECT_NE(disabled, 0x404040u);
  ZarvelTestAccess::Hot(*z) = false;
  z->Refresh();
  EXPECT_EQ(Pixel(*z, x, y), disabled);
}

TEST_F(ZarvelFaceTest, ADisabledCaptionIsFlatInTheShadowColourOrEmbossed) {
  auto z = Button(60, 23);
  z->SetCaption("Mmm");
  z->SetEnabled(false);
  z->SetAppearance(zvAppearanceFlat);
  EXPECT_FALSE(PixelsOf(*z, kS).empty());
  EXPECT_TRUE(PixelsOf(*z, kF).empty());
  // Pixels inside the border where the highlight colour outweighs the
  // others (text edges blend it with the face).
  auto highlightInside = [&] {
    int count = 0;
    for (int y = 3; y < 20; ++y) {
      for (int x = 3; x < 57; ++x) {
        const std::uint32_t p = Pixel(*z, x, y);
        count += (p & 0xFF) > 0xD8 && ((p >> 8) & 0xFF) < 0x80 && ((p >> 16) & 0xFF) < 0x80;
      }
    }
    return count;
  };
  EXPECT_EQ(highlightInside(), 0);
  z->SetAppearance(zvAppearance3D);
  EXPECT_GT(highlightInside(), 0);
}

TEST_F(ZarvelFaceTest, TheTextFocusFrameWithoutACaptionSitsAtTheCorner) {
  auto z = Button(10, 7);
  z->SetBorderStyle(zvBorderStyleNone);
  z->SetFocusStyle(zvFocusStyleText);
  ZarvelTestAccess::InFocus(*z) = true;
  z->Refresh();
  const std::uint32_t inverse = static_cast<std::uint32_t>(modColor::InvertColor(kB));
  // The four-by-four frame at (-2, -2): only its right column and bottom row show.
  std::set<std::pair<int, int>> framed;
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 10; ++x) {
      if (Pixel(*z, x, y) == inverse) framed.insert({x, y});
    }
  }
  for (const auto& [x, y] : framed) EXPECT_TRUE((x <= 1 && y <= 1) && (x == 1 || y == 1)) << x << "," << y;
  EXPECT_FALSE(framed.empty());
}

TEST_F(ZarvelFaceTest, TheControlFocusFrameIsDitheredInTheBackColourAndItsInverse) {
  auto z = Button(20, 12);
  ZarvelTestAccess::InFocus(*z) = true;
  z->Refresh();
  const std::uint32_t inverse = static_cast<std::uint32_t>(modColor::InvertColor(kB));
  // (4, 4, 12, 4) for a 20 x 12 button with margin 6.
  int inverted = 0;
  for (int x = 4; x < 16; ++x) inverted += Pixel(*z, x, 4) == inverse;
  EXPECT_GE(inverted, 5);
  EXPECT_EQ(Pixel(*z, 3, 3), kB);
}

class ZarvelThemedLookTest : public ZarvelFaceTest, public ::testing::WithParamInterface<std::int32_t> {};

// The themed border on any style but the split button is the gradient face,
// whatever the visual styles say.
TEST_P(ZarvelThemedLookTest, IsTheGradientFaceOfTheThemeColour) {
  const std::int32_t style = GetParam();
  auto z = Button(40, 20);
  z->SetUseVisualStyles(true);
  z->SetStyle(style);
  z->SetBorderStyle(zvBorderStyleThemed);
  Canvas reference;
  ASSERT_TRUE(reference.Create(40, 20, 0xFFFFFF));
  reference.DrawBox(0, 0, -1, -1, -1, kB);
  ThemedUI ui;
  ui.Initialize(z->ThemeColor(), kB);
  ui.DrawButton(reference, 0, 0, 40, 20, false, true);
  const int columns = style == zvStyleStandard ? 40 : 40 - 18;  // the arrow's column aside
  int differing = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < columns; ++x) differing += Pixel(*z, x, y) != win::GetPixel(reference.hDC(), x, y);
  }
  EXPECT_EQ(differing, 0);
  if (style != zvStyleStandard) {
    EXPECT_FALSE(PixelsOf(*z, static_cast<std::uint32_t>(ui.ThemeForeColor())).empty()) << "the arrow's colour";
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, ZarvelThemedLookTest,
                         ::testing::Values(zvStyleStandard, zvStyleDropdown, zvStyleDropdownRight));

TEST_F(ZarvelFaceTest, AThemedSplitButtonWithoutVisualStylesIsTheClassicOne) {
  auto z = Button(40, 16);
  z->SetStyle(zvStyleSplitDropdown);
  z->SetBorderStyle(zvBorderStyleThemed);
  EXPECT_EQ(Pixel(*z, 0, 0), kH);
  EXPECT_EQ(Pixel(*z, 22, 5), kS);  // the separator
}

TEST_F(ZarvelFaceTest, VisualStylesDrawThePlatformsPartsAndNoGlyphOnASplitButton) {
  auto z = Button(40, 16);
  z->SetUseVisualStyles(true);
  if (!ZarvelTestAccess::ThemeOf(*z).AllowThemes()) GTEST_SKIP() << "no visual styles here";
  z->SetStyle(zvStyleSplitDropdown);
  Canvas reference;
  ASSERT_TRUE(reference.Create(40, 16, 0xFFFFFF));
  reference.DrawBox(0, 0, -1, -1, -1, kB);
  qvoTheme& theme = ZarvelTestAccess::ThemeOf(*z);
  theme.DrawTool(reference.hDC(), 0, 0, 22, 16, 3, false, false, false, true);
  theme.DrawTool(reference.hDC(), 22, 0, 18, 16, 4, false, false, false, true);
  int differing = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 40; ++x) differing += Pixel(*z, x, y) != win::GetPixel(reference.hDC(), x, y);
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace zarvel

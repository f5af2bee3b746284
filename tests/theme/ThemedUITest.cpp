// The themed colour scheme and face: the palette derived from a seed, the
// two gradient halves, the border and the softened ring, the four corner
// blocks, the error report of Initialize, and a sheet of faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "drawing/Canvas.h"
#include "errors/ComponentRegistry.h"
#include "errors/IExternalErrorHandler.h"
#include "errors/modvbQuarrinSupport.h"
#include "host/values/HostObject.h"
#include "host/values/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/MessageBox.h"
#include "platform/user/SystemColors.h"
#include "tests/support/PixelGrid.h"
#include "colour/ModColor.h"
#include "theme/ThemedUI.h"

namespace zarvel {
namespace {

using test::Legend;
using test::PixelGrid;

constexpr std::int32_t kSeed = 0xEA8847;
constexpr std::int32_t kWhite = 0xFFFFFF;
// The sentinel of the pixel grids, as an OLE colour (same byte order).
constexpr auto kUntouched = static_cast<std::int32_t>(PixelGrid::kSentinel);

std::unique_ptr<PixelGrid> Snapshot(Canvas& canvas) {
  auto grid = std::make_unique<PixelGrid>(canvas.Width(), canvas.Height());
  canvas.BitBlt(grid->dc());
  return grid;
}

std::int32_t Pixel(const PixelGrid& grid, int x, int y) { return static_cast<std::int32_t>(grid.At(x, y)); }

class ThemedUITest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Canvas warmUp;  // the platform's stock objects and screen, made once
    warmUp.Create(1, 1, 0);
  }
  void TearDown() override { win::ResetSysColors(); }

  // A face alone on a surface of its own size plus a margin.
  std::unique_ptr<PixelGrid> Face(const ThemedUI& ui, int left, int top, int width, int height, bool isDefault,
                                  bool heavy, int margin = 0) {
    Canvas canvas;
    EXPECT_TRUE(canvas.Create(left + width + margin, top + height + margin, kUntouched));
    ui.DrawButton(canvas, left, top, width, height, isDefault, heavy);
    return Snapshot(canvas);
  }
};

TEST_F(ThemedUITest, PaletteOfTheSeed) {
  ThemedUI ui;
  const std::int32_t before[] = {ui.ThemeForeColor(),         ui.ThemeHotColor(), ui.ThemeBackColor(),
                                 ui.ThemeBackColorGradient(), ui.ThemeColor(),    ui.ThemeBorderColor()};
  for (std::int32_t c : before) EXPECT_EQ(c, 0);

  ui.Initialize(kSeed, kWhite);
  EXPECT_EQ(ui.ThemeColor(), kSeed);
  EXPECT_EQ(ui.ThemeForeColor(), 0x862400);
  EXPECT_EQ(ui.ThemeHotColor(), 0xB85615);
  EXPECT_EQ(ui.ThemeBackColor(), 0xFFD392);
  EXPECT_EQ(ui.ThemeBackColorGradient(), 0xFFFFDD);
  EXPECT_EQ(ui.ThemeBorderColor(), 0xF5C4A3);  // 128 parts white, 127 the seed

  // On black the border leans to the seed by the odd unit.
  ui.Initialize(kSeed, 0);
  EXPECT_EQ(ui.ThemeBorderColor(), modColor::MixColors(0, kSeed, 128));
  EXPECT_EQ(ui.ThemeBorderColor(), 0x754423);
}

TEST_F(ThemedUITest, SystemColoursAreResolvedWhenInitializeRuns) {
  const win::INT indices[] = {win::COLOR_HIGHLIGHT, win::COLOR_BTNFACE};
  const win::COLORREF first[] = {win::RGB(0x47, 0x88, 0xEA), win::RGB(0xFF, 0xFF, 0xFF)};
  ASSERT_TRUE(win::SetSysColors(2, indices, first));
  ThemedUI ui;
  ui.Initialize(static_cast<std::int32_t>(0x8000000D), static_cast<std::int32_t>(0x8000000F));
  EXPECT_EQ(ui.ThemeColor(), kSeed);
  EXPECT_EQ(ui.ThemeBorderColor(), 0xF5C4A3);

  const win::COLORREF second[] = {win::RGB(1, 2, 3), win::RGB(4, 5, 6)};
  ASSERT_TRUE(win::SetSysColors(2, indices, second));
  EXPECT_EQ(ui.ThemeColor(), kSeed) << "no change until Initialize runs again";
  ui.Initialize(static_cast<std::int32_t>(0x8000000D), static_cast<std::int32_t>(0x8000000F));
  EXPECT_EQ(ui.ThemeColor(), 0x030201);
}

TEST_F(ThemedUITest, BeforeInitializeTheFacePaintsInBlack) {
  ThemedUI ui;
  const auto grid = Face(ui, 1, 1, 12, 9, false, true, 1);
  std::vector<std::string> rows(11, std::string(14, '.'));
  for (int y = 1; y < 10; ++y) rows[y].replace(1, 12, 12, 'K');
  EXPECT_TRUE(grid->Matches(rows, {{'K', 0}}));
}

TEST_F(ThemedUITest, GradientHalvesForHeight23) {
  ThemedUI ui;
  ui.Initialize(kSeed, kWhite);
  constexpr int kTop = 3, kWidth = 30, kHeight = 23;
  const auto face = Face(ui, 0, kTop, kWidth, kHeight, false, false, 2);

  // The two halves as the surface paints them on their own: rows Top to
  // Top + 10 from the edge colour to the face colour, rows Top + 11 to
  // Top + 22 back again.
  Canvas reference;
  ASSERT_TRUE(reference.Create(kWidth, kTop + kHeight + 2, kUntouched));
  reference.DrawGradient(0, kTop, kWidth, 11, ui.ThemeBackColorGradient(), ui.ThemeBackColor(), 1, 0);
  reference.DrawGradient(0, kTop + 11, kWidth, 12, ui.ThemeBackColor(), ui.ThemeBackColorGradient(), 1, 0);
  const auto halves = Snapshot(reference);

  const int x = kWidth / 2;  // away from the border and the corners
  for (int y = kTop + 1; y < kTop + kHeight - 1; ++y) {
    EXPECT_EQ(Pixel(*face, x, y), Pixel(*halves, x, y)) << "row " << y - kTop;
  }
  EXPECT_EQ(Pixel(*face, x, kTop + 11), ui.ThemeBackColor()) << "the lower half starts at the face colour";
  EXPECT_NE(Pixel(*face, x, kTop + 10), ui.ThemeBackColor()) << "the upper half stops short of it";
  // Outside the face nothing changed.
  for (int y : {0, kTop - 1, kTop + kHeight, kTop + kHeight + 1}) EXPECT_EQ(Pixel(*face, x, y), kUntouched);
}

TEST_F(ThemedUITest, BorderIsTheSeedOnlyForTheDefaultButton) {
  ThemedUI ui;
  ui.Initialize(kSeed, kWhite);
  for (bool isDefault : {false, true}) {
    SCOPED_TRACE(isDefault);
    const std::int32_t c = isDefault ? ui.ThemeColor() : ui.ThemeBorderColor();
    const auto face = Face(ui, 0, 0, 75, 23, isDefault, false);
    // Straight edges, the corner strokes, and the cut corners in the back colour.
    for (auto [x, y] : {std::pair{10, 0}, {0, 11}, {74, 11}, {40, 22}, {1, 2}, {2, 1}, {72, 1}, {73, 20}}) {
      EXPECT_EQ(Pixel(*face, x, y), c) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {3, 0}, {0, 3}, {74, 22}, {73, 21}, {74, 0}, {0, 22}}) {
      EXPECT_EQ(Pixel(*face, x, y), kWhite) << x << "," << y;
    }
  }
}

// The pixels the softened ring touches on a 75 x 23 face at (left, top).
std::set<std::pair<int, int>> HeavyRing75x23(int left, int top) {
  std::set<std::pair<int, int>> ring;
  for (int x = 4; x <= 70; ++x) {  // top and bottom rows
    ring.insert({x, 1});
    ring.insert({x, 21});
  }
  for (int y = 4; y <= 18; ++y) {  // left and right columns
    ring.insert({1, y});
    ring.insert({73, y});
  }
  // The steps beside each corner stroke, and their mirror images.
  for (auto [x, y] : {std::pair{2, 2},
                      {2, 3},
                      {3, 2},
                      {72, 2},
                      {72, 3},
                      {71, 2},
                      {2, 20},
                      {2, 19},
                      {3, 20},
                      {72, 20},
                      {72, 19},
                      {71, 20}}) {
    ring.insert({x, y});
  }
  std::set<std::pair<int, int>> moved;
  for (auto [x, y] : ring) moved.insert({left + x, top + y});
  return moved;
}

TEST_F(ThemedUITest, HeavyRingOfA75x23Face) {
  ThemedUI ui;
  ui.Initialize(kSeed, kWhite);
  const struct {
    int left, top;
    bool isDefault;
  } cases[] = {
      {0, 0, false},     // the face filling its surface
      {0, 0, true},      // mixed with the seed instead
      {6, 5, false},     // away from the origin
      {-10, -3, false},  // partly off the surface: only the pixels on it change
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << (c.isDefault ? " default" : ""));
    const int margin = 3;
    const auto plain = Face(ui, c.left, c.top, 75, 23, c.isDefault, false, margin);
    const auto heavy = Face(ui, c.left, c.top, 75, 23, c.isDefault, true, margin);
    const std::int32_t border = c.isDefault ? ui.ThemeColor() : ui.ThemeBorderColor();
    std::set<std::pair<int, int>> expected;
    for (auto p : HeavyRing75x23(c.left, c.top)) {
      if (p.first >= 0 && p.second >= 0 && p.first < heavy->width() && p.second < heavy->height()) expected.insert(p);
    }
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < heavy->height(); ++y) {
      for (int x = 0; x < heavy->width(); ++x) {
        if (Pixel(*heavy, x, y) == Pixel(*plain, x, y)) continue;
        changed.insert({x, y});
        EXPECT_EQ(Pixel(*heavy, x, y), modColor::MixColors(Pixel(*plain, x, y), border, 128)) << x << "," << y;
      }
    }
    EXPECT_EQ(changed, expected);
  }
}

// A face partly off the top or left edge of the surface shows exactly the
// pixels of the same face drawn whole and cut: no corner loses its rounding
// when one of its lines would end at -1.
TEST_F(ThemedUITest, AFaceCutByTheSurfaceEdgeShowsTheSamePixels) {
  ThemedUI ui;
  ui.Initialize(kSeed, kWhite);
  constexpr int kWidth = 20, kHeight = 12;
  for (bool heavy : {false, true}) {
    const auto whole = Face(ui, 0, 0, kWidth, kHeight, false, heavy);
    for (int dy = 0; dy < kHeight; ++dy) {
      for (int dx = 0; dx < kWidth; ++dx) {
        if (dx == 0 && dy == 0) continue;
        SCOPED_TRACE(testing::Message() << "cut " << dx << "," << dy << (heavy ? " heavy" : ""));
        Canvas canvas;
        ASSERT_TRUE(canvas.Create(kWidth - dx, kHeight - dy, kUntouched));
        ui.DrawButton(canvas, -dx, -dy, kWidth, kHeight, false, heavy);
        const auto cut = Snapshot(canvas);
        int differing = 0;
        for (int y = 0; y < kHeight - dy; ++y) {
          for (int x = 0; x < kWidth - dx; ++x) differing += Pixel(*cut, x, y) != Pixel(*whole, x + dx, y + dy);
        }
        EXPECT_EQ(differing, 0);
      }
    }
  }
}

// The softened ring is read and written in one piece when the context
// shows the whole surface, else pixel by pixel. A clip region that leaves
// out one pixel the face never reaches sends the same face down the
// second way; both give the same pixels. Seeded cases of random seeds,
// sizes (down to faces whose corner blocks overlap) and places partly off
// the surface; ZARVEL_CASE=<n> replays one.
TEST_F(ThemedUITest, TheRingInOnePieceMatchesTheRingPixelByPixel) {
  constexpr int kWidth = 40, kHeight = 30;
  std::vector<int> cases;
  if (const char* one = std::getenv("ZARVEL_CASE")) {
    cases.push_back(std::atoi(one));
  } else {
    for (int n = 0; n < 120; ++n) cases.push_back(n);
  }
  for (int n : cases) {
    SCOPED_TRACE(testing::Message() << "case " << n);
    std::mt19937 rng(static_cast<unsigned>(n));
    ThemedUI ui;
    ui.Initialize(static_cast<std::int32_t>(rng() & 0xFFFFFF), static_cast<std::int32_t>(rng() & 0xFFFFFF));
    // The face and its 4 x 4 corner blocks stay left of the last column,
    // so the left-out pixel is never one it draws.
    const int left = std::uniform_int_distribution<int>(-6, kWidth - 5)(rng);
    const int top = std::uniform_int_distribution<int>(-6, kHeight - 2)(rng);
    const int width = std::uniform_int_distribution<int>(1, kWidth - 1 - left)(rng);
    const int height = std::uniform_int_distribution<int>(1, kHeight + 4 - top)(rng);
    const bool isDefault = rng() % 2 == 0;

    Canvas whole, pieces;
    ASSERT_TRUE(whole.Create(kWidth, kHeight, kUntouched));
    ASSERT_TRUE(pieces.Create(kWidth, kHeight, kUntouched));
    const win::HRGN clip = win::CreateRectRgn(0, 0, kWidth, kHeight);
    const win::HRGN corner = win::CreateRectRgn(kWidth - 1, kHeight - 1, kWidth, kHeight);
    win::CombineRgn(clip, clip, corner, win::RGN_DIFF);
    win::SelectClipRgn(pieces.hDC(), clip);
    win::DeleteObject(corner);
    win::DeleteObject(clip);
    ui.DrawButton(whole, left, top, width, height, isDefault, true);
    ui.DrawButton(pieces, left, top, width, height, isDefault, true);
    win::SelectClipRgn(pieces.hDC(), 0);
    const auto a = Snapshot(whole), b = Snapshot(pieces);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) differing += Pixel(*a, x, y) != Pixel(*b, x, y);
    }
    EXPECT_EQ(differing, 0) << "face " << left << "," << top << " " << width << "x" << height;
  }
}

// One corner routine on a 6 x 6 surface of the sentinel colour, its block
// at (1, 1) to (4, 4).
struct CornerCase {
  const char* name;
  void (ThemedUI::*draw)(Canvas&, std::int32_t, std::int32_t, bool, bool) const;
  int x, y;
  std::vector<std::string> rows;
};

TEST_F(ThemedUITest, CornerBlocks) {
  const CornerCase cases[] = {
      {"upper left",
       &ThemedUI::DrawUpperLeftCorner,
       1,
       1,
       {"......", ".BBBB.", ".BBCC.", ".BC...", ".BC...", "......"}},
      {"upper right",
       &ThemedUI::DrawUpperRightCorner,
       5,
       1,
       {"......", ".BBBB.", ".CCBB.", "...CB.", "...CB.", "......"}},
      {"lower left",
       &ThemedUI::DrawLowerLeftCorner,
       1,
       5,
       {"......", ".BC...", ".BC...", ".BBCC.", ".BBBB.", "......"}},
      {"lower right",
       &ThemedUI::DrawLowerRightCorner,
       5,
       5,
       {"......", "...CB.", "...CB.", ".CCBB.", ".BBBB.", "......"}},
  };
  ThemedUI ui;
  ui.Initialize(kSeed, 0x00FF00);
  for (const CornerCase& c : cases) {
    for (bool isDefault : {false, true}) {
      for (bool heavy : {false, true}) {  // Heavy makes no difference
        SCOPED_TRACE(testing::Message() << c.name << (isDefault ? " default" : "") << (heavy ? " heavy" : ""));
        Canvas canvas;
        ASSERT_TRUE(canvas.Create(6, 6, kUntouched));
        (ui.*c.draw)(canvas, c.x, c.y, isDefault, heavy);
        const auto stroke = static_cast<win::COLORREF>(isDefault ? ui.ThemeColor() : ui.ThemeBorderColor());
        EXPECT_TRUE(Snapshot(canvas)->Matches(c.rows, {{'B', win::RGB(0, 0xFF, 0)}, {'C', stroke}}));
      }
    }
  }
}

// Records the report the error-handling component is given.
class ReportRecorder : public host::HostObject, public IExternalErrorHandler {
 public:
  std::string TypeName() const override { return "Error"; }
  void ErrorHandler(int32_t, const std::string&, const std::string& module, const std::string& procedure,
                    const std::string&, int32_t, const std::string& variables, const std::string&) override {
    reports.push_back(module + "." + procedure + "\n" + variables);
  }
  host::Variant Action() override { return host::Variant(""); }
  std::vector<std::string> reports;
};

TEST_F(ThemedUITest, AFailingInitializeIsReportedAndRaises65535) {
  ThemedUI ui;
  ui.Initialize(kSeed, kWhite);
  const std::string members = ui.MemberDump();
  EXPECT_EQ(members,
            "<iThemeHotColor>12080661</iThemeHotColor>\r\n<iThemeColor>15370311</iThemeColor>\r\n"
            "<iThemeForeColor>8791040</iThemeForeColor>\r\n<iThemeBackColor>16765842</iThemeBackColor>\r\n"
            "<iThemeBackColorGradient>16777181</iThemeBackColorGradient>\r\n"
            "<iThemeBorderColor>16106659</iThemeBorderColor>\r\n<iBackColor>16777215</iBackColor>\r\n");

  auto recorder = std::make_shared<ReportRecorder>();
  RegisterComponent(kErrorComponentName, [recorder] { return recorder; });
  win::StartMessageBoxCapture();
  const auto failOnce = [&] {
    ThemedUI::FailNextInitialize(5);
    try {
      ui.Initialize(0x123456, 0);
    } catch (const host::RuntimeError& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(failOnce(), 65535);
  RegisterComponent(kErrorComponentName, nullptr);
  EXPECT_EQ(failOnce(), 65535);
  win::StopMessageBoxCapture();

  ASSERT_EQ(recorder->reports.size(), 1u);
  const std::string& report = recorder->reports[0];
  EXPECT_TRUE(
      report.starts_with("ThemedUI.Initialize\n<Variables>\r\n<LocalVariables>\r\n{None}</LocalVariables>\r\n"
                         "<ModuleVariables>\r\n" +
                         members + "</ModuleVariables>\r\n"))
      << report;
  EXPECT_TRUE(
      report.ends_with("<Parameters>\r\n<ThemeColor>{Can't dump UDT parameters}</ThemeColor>"
                       "<BackColor>{Can't dump UDT parameters}</BackColor></Parameters>"))
      << report;

  ASSERT_EQ(win::CapturedMessageBoxes().size(), 1u);
  EXPECT_NE(win::CapturedMessageBoxes()[0].text.find("Module: ThemedUI\r\nProcedure: Initialize\r\n"),
            std::string::npos);
  EXPECT_EQ(vbqnState().vbqnErrorNumber, 5);
  EXPECT_EQ(ui.MemberDump(), members) << "the palette is left as it was";
  // The failure was for one call only.
  ui.Initialize(0x123456, 0);
  EXPECT_EQ(ui.ThemeColor(), 0x123456);
}

TEST_F(ThemedUITest, FacesNearTheEndsOfTheCoordinateRangeAreSkipped) {
  ThemedUI ui;
  ui.Initialize(kSeed, kWhite);
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(8, 8, kUntouched));
  ui.DrawButton(canvas, INT32_MAX - 3, 0, 10, 10, false, true);
  ui.DrawButton(canvas, 0, INT32_MIN, 10, 10, false, true);
  ui.DrawLowerRightCorner(canvas, INT32_MIN, 5);
  // A huge face only touches the pixels on the surface, and quickly.
  ui.DrawButton(canvas, -1000, 2, INT32_MAX - 16, 3, false, true);
  const auto grid = Snapshot(canvas);
  EXPECT_EQ(Pixel(*grid, 0, 0), kUntouched);
  EXPECT_EQ(Pixel(*grid, 0, 2), ui.ThemeBorderColor());
}

// The Must-show sheet: the face at 75 x 23 and 120 x 40, normal and
// default, light and heavy, at its own size and enlarged four times.
TEST_F(ThemedUITest, SheetOfFaces) {
  ThemedUI ui;
  ui.Initialize(kSeed, kWhite);
  constexpr int kGap = 10;
  constexpr int kColumns = 4;
  constexpr int kZoom = 4;
  const int sheetWidth = kGap + kColumns * (120 + kGap);
  const int smallBand = kGap + 40 + kGap + 23 + kGap;
  const int zoomBand = 2 * (23 * kZoom + kGap);
  Canvas sheet;
  ASSERT_TRUE(sheet.Create(std::max(sheetWidth, 2 * (75 * kZoom + kGap) + kGap), smallBand + zoomBand + kGap, kWhite));

  const std::pair<bool, bool> looks[kColumns] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (int i = 0; i < kColumns; ++i) {
    const int x = kGap + i * (120 + kGap);
    ui.DrawButton(sheet, x, kGap, 120, 40, looks[i].first, looks[i].second);
    ui.DrawButton(sheet, x, kGap + 40 + kGap, 75, 23, looks[i].first, looks[i].second);
  }
  // The 75 x 23 faces enlarged, so each pixel of the corners shows.
  for (int i = 0; i < kColumns; ++i) {
    const int x = kGap + i * (120 + kGap);
    const int zx = kGap + (i % 2) * (75 * kZoom + kGap);
    const int zy = smallBand + (i / 2) * (23 * kZoom + kGap);
    win::StretchBlt(sheet.hDC(), zx, zy, 75 * kZoom, 23 * kZoom, sheet.hDC(), x, kGap + 40 + kGap, 75, 23,
                    win::SRCCOPY);
  }
  const std::string path = test::TestOutputDir() + "/themedui-faces.png";
  const win::RECT all{0, 0, sheet.Width(), sheet.Height()};
  EXPECT_TRUE(win::SaveDCAreaPng(sheet.hDC(), all, path)) << path;
}

}  // namespace
}  // namespace zarvel

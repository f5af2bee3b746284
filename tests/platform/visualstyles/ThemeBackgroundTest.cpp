// DrawThemeBackground: every part and state the button's theme wrapper asks
// for, the clip rectangle, the pixels a part leaves alone, bad arguments,
// the call record, and a few pixels of a push button in each state.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/visualstyles/ThemeInspection.h"
#include "platform/visualstyles/VisualStyles.h"
#include "tests/support/PixelGrid.h"

namespace {

using namespace win;
using zarvel::test::PixelGrid;

// Theme data of one class, closed at the end of the scope.
class Theme {
 public:
  explicit Theme(const char16_t* cls) : handle_(OpenThemeData(0, cls)) {}
  ~Theme() { CloseThemeData(handle_); }
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;
  operator HTHEME() const { return handle_; }

 private:
  HTHEME handle_;
};

int Luminance(COLORREF c) { return 299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c); }

class ThemeBackground : public ::testing::Test {
 protected:
  void SetUp() override { ResetVisualStylesSettings(); }
  void TearDown() override { ResetVisualStylesSettings(); }
};

struct PartCase {
  const char16_t* cls;
  int part;
  int firstState, lastState;
  int width, height;
};

// Each part the wrapper draws, with the states it asks for.
constexpr PartCase kParts[] = {
    {u"BUTTON", 1, 1, 5, 75, 23},     // push button: normal, hot, pressed, disabled, defaulted
    {u"BUTTON", 2, 1, 12, 13, 13},    // radio button: unchecked, checked, mixed groups
    {u"BUTTON", 3, 1, 12, 13, 13},    // check box
    {u"BUTTON", 4, 1, 5, 60, 40},     // group box
    {u"TOOLBAR", 0, 0, 0, 40, 24},    // toolbar background (tool part 0, state 0)
    {u"TOOLBAR", 1, 1, 6, 23, 22},    // toolbar button: ... checked, hot checked
    {u"TOOLBAR", 2, 1, 6, 35, 22},    // dropdown button
    {u"TOOLBAR", 3, 1, 6, 23, 22},    // split button
    {u"TOOLBAR", 4, 1, 6, 13, 22},    // split-button dropdown with its arrow
    {u"COMBOBOX", 1, 1, 4, 17, 21},   // combo box dropdown button
    {u"SCROLLBAR", 1, 1, 16, 17, 17}, // arrow buttons up, down, left, right
    {u"SCROLLBAR", 2, 1, 4, 40, 17},  // horizontal thumb
    {u"SCROLLBAR", 3, 1, 4, 17, 40},  // vertical thumb
    {u"SCROLLBAR", 8, 1, 4, 40, 17},  // horizontal gripper
    {u"SCROLLBAR", 9, 1, 4, 17, 40},  // vertical gripper
    {u"WINDOW", 13, 1, 4, 21, 21},    // system menu button
    {u"WINDOW", 15, 1, 4, 21, 21},    // minimize
    {u"WINDOW", 17, 1, 4, 21, 21},    // maximize
    {u"WINDOW", 18, 1, 4, 21, 21},    // close
    {u"WINDOW", 19, 1, 4, 15, 15},    // small close
    {u"WINDOW", 21, 1, 4, 21, 21},    // restore
    {u"WINDOW", 23, 1, 4, 21, 21},    // help
    {u"SPIN", 1, 1, 4, 16, 11},       // up
    {u"SPIN", 2, 1, 4, 16, 11},       // down
    {u"SPIN", 3, 1, 4, 11, 16},       // up, horizontal
    {u"SPIN", 4, 1, 4, 11, 16},       // down, horizontal
    {u"HEADER", 1, 1, 3, 50, 22},     // header item: normal, hot, pressed
    {u"STATUS", 0, 0, 0, 60, 22},     // status bar background
    {u"STATUS", 1, 0, 0, 60, 22},     // pane
    {u"STATUS", 2, 0, 0, 20, 22},     // gripper pane
    {u"STATUS", 3, 0, 0, 12, 12},     // gripper
    {u"PROGRESS", 1, 0, 0, 60, 17},   // bar
    {u"PROGRESS", 2, 0, 0, 17, 60},   // vertical bar
    {u"PROGRESS", 3, 0, 0, 8, 13},    // chunk
    {u"PROGRESS", 4, 0, 0, 13, 8},    // vertical chunk
    {u"REBAR", 0, 0, 0, 60, 28},      // rebar background
    {u"REBAR", 1, 0, 0, 5, 22},       // gripper
    {u"REBAR", 2, 0, 0, 22, 5},       // vertical gripper
    {u"REBAR", 3, 0, 0, 60, 26},      // band
    {u"REBAR", 4, 0, 0, 12, 22},      // chevron
    {u"REBAR", 5, 0, 0, 22, 12},      // vertical chevron
    {u"TREEVIEW", 2, 1, 2, 9, 9},     // glyph: closed, opened
    {u"EDIT", 0, 0, 0, 75, 21},       // edit box (part 0, state 0)
    {u"EXPLORERBAR", 0, 1, 3, 60, 60},  // explorer bar background
    {u"EXPLORERBAR", 1, 1, 3, 60, 25},  // header background
    {u"EXPLORERBAR", 2, 1, 3, 16, 16},  // header close
    {u"EXPLORERBAR", 3, 1, 3, 16, 16},  // header pin
    {u"EXPLORERBAR", 4, 1, 3, 40, 22},  // menu
    {u"EXPLORERBAR", 5, 1, 3, 60, 40},  // normal group background
    {u"EXPLORERBAR", 6, 1, 3, 18, 18},  // normal group collapse
    {u"EXPLORERBAR", 7, 1, 3, 18, 18},  // normal group expand
    {u"EXPLORERBAR", 8, 1, 3, 60, 25},  // normal group head
    {u"EXPLORERBAR", 9, 1, 3, 60, 40},  // special group background
    {u"EXPLORERBAR", 10, 1, 3, 18, 18}, // special group collapse
    {u"EXPLORERBAR", 11, 1, 3, 18, 18}, // special group expand
    {u"EXPLORERBAR", 12, 1, 3, 60, 25}, // special group head
};

class EveryPart : public ThemeBackground, public ::testing::WithParamInterface<PartCase> {};

// Each state draws something inside its rectangle and nothing outside it.
TEST_P(EveryPart, DrawsInsideItsRectangleOnly) {
  const PartCase& c = GetParam();
  Theme theme(c.cls);
  ASSERT_NE(theme, 0u);
  for (int state = c.firstState; state <= c.lastState; ++state) {
    SCOPED_TRACE(state);
    PixelGrid grid(c.width + 6, c.height + 6);
    const RECT r{3, 3, 3 + c.width, 3 + c.height};
    ASSERT_EQ(DrawThemeBackground(theme, grid.dc(), c.part, state, &r, nullptr), S_OK);
    int changed = 0;
    for (int y = 0; y < grid.height(); ++y) {
      for (int x = 0; x < grid.width(); ++x) {
        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        if (grid.At(x, y) == PixelGrid::kSentinel) continue;
        ASSERT_TRUE(inside) << "drawn outside at " << x << "," << y;
        ++changed;
      }
    }
    EXPECT_GT(changed, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(WrapperParts, EveryPart, ::testing::ValuesIn(kParts));

TEST_F(ThemeBackground, TheClipRectangleLimitsThePart) {
  Theme button(u"BUTTON");
  const RECT r{2, 2, 42, 22};
  PixelGrid whole(50, 30);
  ASSERT_EQ(DrawThemeBackground(button, whole.dc(), 1, 1, &r, nullptr), S_OK);

  // clip rectangle -> the area that may change
  const RECT clips[] = {
      {10, 5, 30, 15},   // inside the part
      {30, 0, 60, 40},   // over the part's right edge and beyond the surface
      {44, 0, 50, 30},   // beside the part: nothing changes
      {20, 10, 20, 20},  // empty
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},  // everything: the same as no clip
  };
  for (const RECT& clip : clips) {
    SCOPED_TRACE(clip.left);
    PixelGrid grid(50, 30);
    ASSERT_EQ(DrawThemeBackground(button, grid.dc(), 1, 1, &r, &clip), S_OK);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 50; ++x) {
        const bool inClip = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        ASSERT_EQ(grid.At(x, y), inClip ? whole.At(x, y) : PixelGrid::kSentinel) << x << "," << y;
      }
    }
  }
}

TEST_F(ThemeBackground, TheContextsClipRegionApplies) {
  Theme toolbar(u"TOOLBAR");
  PixelGrid grid(30, 30);
  const HRGN region = CreateRectRgn(0, 0, 12, 30);
  SelectClipRgn(grid.dc(), region);
  const RECT r{0, 0, 30, 30};
  ASSERT_EQ(DrawThemeBackground(toolbar, grid.dc(), 1, 3, &r, nullptr), S_OK);
  EXPECT_NE(grid.At(11, 15), PixelGrid::kSentinel);
  for (int y = 0; y < 30; ++y) {
    for (int x = 12; x < 30; ++x) ASSERT_EQ(grid.At(x, y), PixelGrid::kSentinel) << x << "," << y;
  }
  DeleteObject(region);
}

TEST_F(ThemeBackground, TheViewportOriginMovesThePart) {
  Theme button(u"BUTTON");
  const RECT r{0, 0, 20, 12};
  PixelGrid plain(30, 20), moved(30, 20);
  DrawThemeBackground(button, plain.dc(), 1, 2, &r, nullptr);
  SetViewportOrgEx(moved.dc(), 7, 5, nullptr);
  DrawThemeBackground(button, moved.dc(), 1, 2, &r, nullptr);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      const COLORREF expected = x >= 7 && y >= 5 ? plain.At(x - 7, y - 5) : PixelGrid::kSentinel;
      ASSERT_EQ(moved.At(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(ThemeBackground, PixelsThePartDoesNotCoverKeepTheirColour) {
  Theme button(u"BUTTON");
  const RECT r{0, 0, 60, 40};
  {  // the outside of a push button's rounded corners
    PixelGrid grid(60, 40);
    DrawThemeBackground(button, grid.dc(), 1, 1, &r, nullptr);
    for (auto [x, y] : {std::pair{0, 0}, {59, 0}, {0, 39}, {59, 39}}) EXPECT_EQ(grid.At(x, y), PixelGrid::kSentinel);
    EXPECT_NE(grid.At(30, 0), PixelGrid::kSentinel);
  }
  {  // the inside of a group box: only its one-pixel outline is drawn (and
     // the pixels its rounded corners pass through, up to (2, 2))
    PixelGrid grid(60, 40);
    DrawThemeBackground(button, grid.dc(), 4, 1, &r, nullptr);
    EXPECT_NE(grid.At(30, 0), PixelGrid::kSentinel);
    EXPECT_NE(grid.At(0, 20), PixelGrid::kSentinel);
    for (int y = 1; y < 39; ++y) {
      for (int x = 1; x < 59; ++x) {
        const bool nearCorner = (x < 3 || x > 56) && (y < 3 || y > 36);
        if (nearCorner) continue;
        ASSERT_EQ(grid.At(x, y), PixelGrid::kSentinel) << x << "," << y;
      }
    }
  }
  {  // a check box keeps its size, centred in a larger rectangle
    PixelGrid grid(21, 21);
    const RECT box{0, 0, 21, 21};
    DrawThemeBackground(button, grid.dc(), 3, 5, &box, nullptr);
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) {
        const bool inside = x >= 4 && x < 17 && y >= 4 && y < 17;
        if (inside) continue;
        ASSERT_EQ(grid.At(x, y), PixelGrid::kSentinel) << x << "," << y;
      }
    }
    EXPECT_NE(grid.At(10, 4), PixelGrid::kSentinel);  // its top edge
  }
}

TEST_F(ThemeBackground, BadArgumentsFailAndDrawNothing) {
  Theme button(u"BUTTON");
  PixelGrid grid(20, 20);
  const RECT r{0, 0, 20, 20};
  EXPECT_EQ(DrawThemeBackground(0, grid.dc(), 1, 1, &r, nullptr), E_HANDLE);
  EXPECT_EQ(DrawThemeBackground(0x7fff0001, grid.dc(), 1, 1, &r, nullptr), E_HANDLE);
  EXPECT_EQ(DrawThemeBackground(button, 0, 1, 1, &r, nullptr), E_HANDLE);
  EXPECT_EQ(DrawThemeBackground(button, grid.dc(), 1, 1, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(DrawThemeBackground(button, grid.dc(), 99, 1, &r, nullptr), E_INVALIDARG);  // no such part
  EXPECT_EQ(DrawThemeBackground(button, grid.dc(), -1, 1, &r, nullptr), E_INVALIDARG);
  const RECT huge{INT32_MIN, 0, INT32_MAX, 20};  // its extent does not fit 32 bits
  EXPECT_EQ(DrawThemeBackground(button, grid.dc(), 1, 1, &huge, nullptr), E_INVALIDARG);
  const RECT inverted{20, 20, 0, 0};
  EXPECT_EQ(DrawThemeBackground(button, grid.dc(), 1, 1, &inverted, nullptr), S_OK);  // empty: nothing to draw
  EXPECT_TRUE(grid.Matches(std::vector<std::string>(20, std::string(20, '.'))));
}

TEST_F(ThemeBackground, AStateThePartLacksDrawsItsFirstState) {
  Theme button(u"BUTTON");
  const RECT r{0, 0, 30, 16};
  PixelGrid normal(30, 16);
  DrawThemeBackground(button, normal.dc(), 1, 1, &r, nullptr);
  for (int state : {0, 6, 99, -3}) {
    PixelGrid grid(30, 16);
    EXPECT_EQ(DrawThemeBackground(button, grid.dc(), 1, state, &r, nullptr), S_OK);
    EXPECT_EQ(grid.Pixels(), normal.Pixels()) << state;
  }
}

TEST_F(ThemeBackground, EachCallIsRecordedWithItsPartStateAndRectangles) {
  Theme toolbar(u"TOOLBAR");
  PixelGrid grid(40, 30);
  const RECT r{1, 2, 31, 24}, clip{5, 5, 10, 10};
  StartThemeCapture();
  DrawThemeBackground(toolbar, grid.dc(), 4, 6, &r, nullptr);
  DrawThemeBackground(toolbar, grid.dc(), 1, 5, &r, &clip);
  DrawThemeBackground(toolbar, grid.dc(), 77, 2, &r, nullptr);  // failed calls are recorded too
  StopThemeCapture();
  DrawThemeBackground(toolbar, grid.dc(), 1, 1, &r, nullptr);  // not recorded

  const auto& calls = CapturedThemeCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].function, ThemeFunction::DrawThemeBackground);
  EXPECT_EQ(calls[0].theme, static_cast<HTHEME>(toolbar));
  EXPECT_EQ(calls[0].className, "TOOLBAR");
  EXPECT_EQ(calls[0].part, 4);
  EXPECT_EQ(calls[0].state, 6);
  EXPECT_TRUE(EqualRect(&calls[0].rect, &r));
  EXPECT_FALSE(calls[0].hasClip);
  EXPECT_EQ(calls[1].state, 5);
  EXPECT_TRUE(calls[1].hasClip);
  EXPECT_TRUE(EqualRect(&calls[1].clip, &clip));
  EXPECT_EQ(calls[2].part, 77);
  EXPECT_STREQ(to_string(calls[2].function), "DrawThemeBackground");
}

// A 75 x 23 push button at (0, 0) in each state.
class PushButtonState : public ThemeBackground {
 protected:
  struct Face {
    COLORREF border, top, bottom, ringRow;
  };
  Face Draw(int state) {
    Theme button(u"BUTTON");
    PixelGrid grid(75, 23);
    const RECT r{0, 0, 75, 23};
    DrawThemeBackground(button, grid.dc(), 1, state, &r, nullptr);
    COLORREF border = 0;
    GetThemeColor(button, 1, state, TMT_BORDERCOLOR, &border);
    // The border is one pixel on every straight edge, in the part's border colour.
    for (auto [x, y] : {std::pair{37, 0}, {37, 22}, {0, 11}, {74, 11}, {4, 0}, {70, 22}}) {
      EXPECT_EQ(grid.At(x, y), border) << "state " << state << " at " << x << "," << y;
    }
    EXPECT_EQ(grid.At(0, 0), PixelGrid::kSentinel) << "state " << state;
    return {border, grid.At(37, 3), grid.At(37, 19), grid.At(37, 1)};
  }
};

TEST_F(PushButtonState, StatesLookDifferentInTheWaysThatMatter) {
  const Face normal = Draw(1), hot = Draw(2), pressed = Draw(3), disabled = Draw(4), defaulted = Draw(5);
  EXPECT_GT(Luminance(normal.top), Luminance(normal.bottom)) << "raised: light at the top";
  EXPECT_LT(Luminance(pressed.top), Luminance(pressed.bottom)) << "pressed: sunken, darker at the top";
  EXPECT_LT(Luminance(pressed.top), Luminance(normal.top)) << "pressed is deeper than normal";
  EXPECT_NE(hot.border, normal.border) << "hot has a border of its own";
  EXPECT_NE(hot.bottom, normal.bottom);
  EXPECT_GT(Luminance(disabled.border), Luminance(normal.border)) << "disabled fades";
  // The default button keeps the normal face with a ring just inside the border.
  EXPECT_EQ(defaulted.top, normal.top);
  EXPECT_NE(defaulted.ringRow, normal.ringRow);
  EXPECT_NE(defaulted.ringRow, defaulted.border);
}

}  // namespace

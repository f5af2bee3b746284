// The painter's shortcuts and the parts a theme handle keeps: drawing
// along straight sides by copying, and drawing from a kept image, give the
// pixels of the painter working out every pixel (seeded cases over every part and
// state, clip rectangles, clip regions, surfaces of two depths, parts that
// leave the surface), a kept image is found only for the same recipe and
// the same rectangle, the cache holds no more than its bound and drops the
// part used least recently, and a theme change empties it. A failing case
// names its number; ZARVEL_CASE=<n> replays it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/visualstyles/ThemeInspection.h"
#include "platform/visualstyles/ThemePainter.h"
#include "platform/visualstyles/ThemePartCache.h"
#include "platform/visualstyles/ThemeRecipes.h"
#include "platform/visualstyles/VisualStyles.h"
#include "tests/support/PixelGrid.h"

namespace win {
namespace {

using zarvel::test::PixelGrid;

std::vector<int> Cases(int count) {
  if (const char* one = std::getenv("ZARVEL_CASE")) return {std::atoi(one)};
  std::vector<int> all(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
  return all;
}

// A surface with a random colour in every pixel, so partial coverage shows.
void Scatter(PixelGrid& grid, std::mt19937& rng) {
  for (int y = 0; y < grid.height(); ++y) {
    for (int x = 0; x < grid.width(); ++x) SetPixelV(grid.dc(), x, y, rng() & 0xFFFFFF);
  }
}

RECT RandomRect(std::mt19937& rng, int lo, int hi, int maxSide) {
  std::uniform_int_distribution<int> at(lo, hi), side(1, maxSide);
  const int left = at(rng), top = at(rng);
  return RECT{left, top, left + side(rng), top + side(rng)};
}

RasterTarget TargetOf(HDC dc) { return RasterTarget(*HandleTable::Instance().Lookup<DeviceContext>(dc)); }

class ThemePartCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetVisualStylesSettings(); }
  void TearDown() override { ResetVisualStylesSettings(); }
};

// Every pixel worked out from its distances is the reference; the
// painter's shortcut along straight sides and the kept images match it.
TEST_F(ThemePartCacheTest, ShortcutsAndKeptImagesGiveTheReferencePixels) {
  const auto parts = AllThemeParts();
  for (int n : Cases(300)) {
    SCOPED_TRACE(testing::Message() << "case " << n);
    std::mt19937 rng(static_cast<unsigned>(n));
    const ThemePartRow& row = parts[rng() % parts.size()];
    const int state = static_cast<int>(rng() % (row.looks.size() + 1));
    const ThemeRecipe recipe = ResolveThemeRecipe(row, state);
    const RECT rect = RandomRect(rng, -8, 30, 40);
    const bool clipped = rng() % 2 == 0;
    const RECT area = clipped ? Intersection(rect, RandomRect(rng, -8, 40, 40)) : rect;
    const int depth = rng() % 4 == 0 ? 16 : 32;
    const bool region = rng() % 3 == 0;
    const RECT regionRect = RandomRect(rng, 0, 20, 30);

    PixelGrid expected(40, 36, PixelGrid::kSentinel, depth), painted(40, 36, PixelGrid::kSentinel, depth),
        kept(40, 36, PixelGrid::kSentinel, depth);
    const unsigned ground = rng();
    for (PixelGrid* grid : {&expected, &painted, &kept}) {
      std::mt19937 scatter(ground);
      Scatter(*grid, scatter);
      if (region) {
        const HRGN clip = CreateRectRgnIndirect(&regionRect);
        SelectClipRgn(grid->dc(), clip);
        DeleteObject(clip);
      }
    }
    {
      RasterTarget target = TargetOf(expected.dc());
      PaintThemeRecipeEachPixel(target, recipe, rect, area);
    }
    {
      RasterTarget target = TargetOf(painted.dc());
      PaintThemeRecipe(target, recipe, rect, area);
    }
    // Twice: once as the image is made, once from the kept image.
    ThemePartCache cache;
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) {
        std::mt19937 scatter(ground);
        Scatter(kept, scatter);
      }
      RasterTarget target = TargetOf(kept.dc());
      PaintThemePart(target, cache, recipe, rect, area);
    }
    EXPECT_EQ(painted.Pixels(), expected.Pixels()) << "along the sides";
    EXPECT_EQ(kept.Pixels(), expected.Pixels()) << "kept";
  }
}

ThemeRecipe PushButton(int state) { return ResolveThemeRecipe(*FindThemePart(ThemeClass::Button, BP_PUSHBUTTON), state); }

TEST_F(ThemePartCacheTest, AnImageIsFoundOnlyForItsRecipeAndRectangle) {
  ThemePartCache cache;
  const RECT rect{0, 0, 75, 23};
  cache.Store(PushButton(PBS_NORMAL), rect, ThemePartImage{75, 23, {}, {}});
  EXPECT_NE(cache.Find(PushButton(PBS_NORMAL), rect), nullptr);
  EXPECT_EQ(cache.Find(PushButton(PBS_HOT), rect), nullptr);  // other colours
  ThemeRecipe recoloured = PushButton(PBS_NORMAL);
  recoloured.look.border ^= 1;  // one bit of one colour
  EXPECT_EQ(cache.Find(recoloured, rect), nullptr);
  EXPECT_EQ(cache.Find(PushButton(PBS_NORMAL), RECT{0, 0, 76, 23}), nullptr);  // another size
  EXPECT_EQ(cache.Find(PushButton(PBS_NORMAL), RECT{1, 0, 76, 23}), nullptr);  // the same size elsewhere
}

TEST_F(ThemePartCacheTest, TheLeastRecentlyUsedImageMakesRoom) {
  ThemePartCache cache;
  auto rect = [](int i) { return RECT{0, 0, i + 1, 1}; };
  for (int i = 0; i < static_cast<int>(ThemePartCache::kMaxEntries); ++i) cache.Store(PushButton(1), rect(i), {});
  ASSERT_NE(cache.Find(PushButton(1), rect(0)), nullptr);  // the oldest, used again
  cache.Store(PushButton(1), rect(100), {});
  EXPECT_EQ(cache.Size(), ThemePartCache::kMaxEntries);
  EXPECT_NE(cache.Find(PushButton(1), rect(0)), nullptr);
  EXPECT_EQ(cache.Find(PushButton(1), rect(1)), nullptr);  // now the oldest: dropped
  EXPECT_NE(cache.Find(PushButton(1), rect(100)), nullptr);
}

TEST_F(ThemePartCacheTest, LargePartsAreNotKept) {
  EXPECT_TRUE(ThemePartCache::Keeps(RECT{0, 0, 400, 100}));  // a big button's face
  EXPECT_TRUE(ThemePartCache::Keeps(RECT{0, 0, 256, 256}));
  EXPECT_FALSE(ThemePartCache::Keeps(RECT{0, 0, 257, 256}));
  EXPECT_FALSE(ThemePartCache::Keeps(RECT{0, 0, ThemePartCache::kMaxPixels + 1, 1}));
  EXPECT_FALSE(ThemePartCache::Keeps(RECT{0, 0, 0, 10}));
}

TEST_F(ThemePartCacheTest, LargeImagesMakeRoomUntilTheWholeIsInBounds) {
  ThemePartCache cache;
  auto rect = [](int i) { return RECT{i, 0, i + 256, 256}; };  // as large as an image may be
  const int fit = static_cast<int>(ThemePartCache::kMaxTotalPixels / (256 * 256));
  for (int i = 0; i < fit; ++i) cache.Store(PushButton(1), rect(i), {});
  EXPECT_EQ(cache.Pixels(), ThemePartCache::kMaxTotalPixels);
  ASSERT_NE(cache.Find(PushButton(1), rect(0)), nullptr);  // the oldest, used again
  cache.Store(PushButton(1), rect(100), {});
  EXPECT_EQ(cache.Size(), static_cast<std::size_t>(fit));
  EXPECT_EQ(cache.Pixels(), ThemePartCache::kMaxTotalPixels);
  EXPECT_NE(cache.Find(PushButton(1), rect(0)), nullptr);
  EXPECT_EQ(cache.Find(PushButton(1), rect(1)), nullptr);  // now the oldest: dropped
  cache.Store(PushButton(1), RECT{0, 0, 1, 1}, {});        // one pixel more: one more goes
  EXPECT_EQ(cache.Size(), static_cast<std::size_t>(fit));
  EXPECT_LE(cache.Pixels(), ThemePartCache::kMaxTotalPixels);
  cache.Clear();
  EXPECT_EQ(cache.Pixels(), 0);
}

TEST_F(ThemePartCacheTest, AThemeChangeEmptiesEveryCache) {
  ThemePartCache cache;
  cache.Store(PushButton(1), RECT{0, 0, 4, 4}, {});
  SetAppThemed(false);
  SetAppThemed(true);
  EXPECT_EQ(cache.Find(PushButton(1), RECT{0, 0, 4, 4}), nullptr);
  EXPECT_EQ(cache.Size(), 0u);
  cache.Store(PushButton(1), RECT{0, 0, 4, 4}, {});
  SetThemeLibraryPresent(false);
  SetThemeLibraryPresent(true);
  EXPECT_EQ(cache.Find(PushButton(1), RECT{0, 0, 4, 4}), nullptr);
}

// Through the service: one handle drawing a button in turn in each state,
// size and place gives what a fresh handle gives each time.
TEST_F(ThemePartCacheTest, AHandleRedrawingInOtherStatesAndSizesMatchesAFreshOne) {
  const HTHEME kept = OpenThemeData(0, u"BUTTON");
  const RECT rects[] = {{2, 2, 40, 20}, {2, 2, 41, 20}, {3, 1, 41, 19}};
  for (int round = 0; round < 2; ++round) {
    for (int state = PBS_NORMAL; state <= PBS_DEFAULTED; ++state) {
      for (const RECT& r : rects) {
        SCOPED_TRACE(testing::Message() << "state " << state << " at " << r.left << "," << r.top);
        PixelGrid expected(44, 24), actual(44, 24);
        const HTHEME fresh = OpenThemeData(0, u"BUTTON");
        ASSERT_EQ(DrawThemeBackground(fresh, expected.dc(), BP_PUSHBUTTON, state, &r, nullptr), S_OK);
        CloseThemeData(fresh);
        ASSERT_EQ(DrawThemeBackground(kept, actual.dc(), BP_PUSHBUTTON, state, &r, nullptr), S_OK);
        EXPECT_EQ(actual.Pixels(), expected.Pixels());
      }
    }
  }
  CloseThemeData(kept);
}

}  // namespace
}  // namespace win

// The golden-image check itself: matches, mismatches with their report and
// images, a missing or unreadable golden, sizes that differ, and the update
// switch. Goldens and outputs live in a fresh folder per test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/forms/FormRenderer.h"
#include "host/pictures/PngCodec.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PixelGrid.h"
#include "tests/support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using zarvel::test::GoldenImage;
using zarvel::test::PixelGrid;

// A COLORREF keeps red in its lowest byte, while decoded images are read as 0xRRGGBB. So kBlue is
// 0xFF0000 here but is expected as 0x0000FF once read back from a PNG.
constexpr win::COLORREF kRed = win::RGB(255, 0, 0);
constexpr win::COLORREF kBlue = win::RGB(0, 0, 255);

// Sets or clears UPDATE_GOLDENS for one test.
class UpdateSwitch {
 public:
  explicit UpdateSwitch(const char* value) { ::setenv("UPDATE_GOLDENS", value, 1); }
  // The variable is removed, not put back to an earlier value, so these objects must not be
  // nested.
  ~UpdateSwitch() { ::unsetenv("UPDATE_GOLDENS"); }
};

class GoldenImageTest : public ::testing::Test {
 protected:
  // A run started with UPDATE_GOLDENS=1 would otherwise rewrite the goldens in the tests that
  // expect a mismatch.
  void SetUp() override { ::unsetenv("UPDATE_GOLDENS"); }

  // Each call builds a new object, yet calls with the same name agree on the files because the
  // paths come from the name and folder_ alone.
  GoldenImage Golden(const char* name = "suite/face") const { return GoldenImage(name, folder_ / "golden", folder_ / "out"); }

  // A small picture with something in every corner.
  static void Draw(PixelGrid& grid) {
    // The bottom row swaps the two colours, so a picture mirrored or turned upside down would not
    // match. The dots leave the grid's fill colour, RGB(18,52,86), in place.
    grid.Paint({"R..B",
                "....",
                "B..R"},
               {{'R', kRed}, {'B', kBlue}});
  }

  // Records the grid as the golden through the update switch.
  void Record(const PixelGrid& grid) {
    // The switch lasts until the end of this function, so the checks a test makes afterwards
    // compare instead of recording.
    UpdateSwitch on("1");
    ASSERT_TRUE(Golden().CheckBitmap(grid.bitmap()));
  }

  // A PNG file as read back.
  static host::DecodedImage Read(const fs::path& path) {
    const std::string bytes = zarvel::test::ReadFile(path);
    return host::DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()).image;
  }

  // googletest builds a new fixture object for each test, so this initializer runs again and no
  // golden carries over from one test to the next.
  fs::path folder_ = zarvel::test::FreshFolder("golden-check");
};

TEST_F(GoldenImageTest, AnEqualImageMatchesAsABitmapOrAContextArea) {
  PixelGrid grid(4, 3);
  Draw(grid);
  Record(grid);
  EXPECT_TRUE(Golden().CheckBitmap(grid.bitmap()));
  // The right and bottom of a RECT are exclusive: {0, 0, 4, 3} is the full 4 x 3 grid.
  EXPECT_TRUE(Golden().CheckArea(grid.dc(), win::RECT{0, 0, 4, 3}));
  EXPECT_FALSE(fs::exists(Golden().ActualPath()));  // a match leaves nothing behind
  // The same pixels at another place of a larger surface.
  PixelGrid larger(6, 5);
  larger.Paint({"......",
                ".R..B.",
                "......",
                ".B..R."},
               {{'R', kRed}, {'B', kBlue}});
  // From (1, 1) up to but not including (5, 4) is again 4 x 3 pixels, holding the same picture
  // moved by one each way.
  EXPECT_TRUE(Golden().CheckArea(larger.dc(), win::RECT{1, 1, 5, 4}));
}

TEST_F(GoldenImageTest, OnePixelOffReportsWhereAndHowManyAndWritesTheActualAndAnEnlargedDiff) {
  PixelGrid grid(4, 3);
  Draw(grid);
  Record(grid);
  // The bytes are kept from before the failing check, to prove later that a mismatch does not
  // touch the golden.
  const std::string recorded = zarvel::test::ReadFile(Golden().GoldenPath());
  // The pixel at (2, 1) is a dot in the middle row, which is why the report must give the fill
  // colour RGB(18,52,86) as the golden's value.
  win::SetPixel(grid.dc(), 2, 1, win::RGB(0, 255, 0));
  const ::testing::AssertionResult result = Golden().CheckBitmap(grid.bitmap());
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("1 pixel(s) differ, the first at (2, 1): actual RGB(0,255,0), golden RGB(18,52,86)"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find(Golden().GoldenPath().string()), std::string::npos) << message;
  EXPECT_NE(message.find(Golden().DiffPath().string()), std::string::npos) << message;
  EXPECT_EQ(zarvel::test::ReadFile(Golden().GoldenPath()), recorded);  // the golden stays as it was

  const host::DecodedImage actual = Read(Golden().ActualPath());
  ASSERT_EQ(actual.width, 4);
  // The mask drops the top byte, so only the colour is compared.
  EXPECT_EQ(actual.At(2, 1) & 0xFFFFFF, 0x00FF00u);
  const host::DecodedImage diff = Read(Golden().DiffPath());
  const int s = GoldenImage::kDiffScale;
  ASSERT_EQ(diff.width, 4 * s);
  ASSERT_EQ(diff.height, 3 * s);
  // The whole enlarged block of the differing pixel is red; the rest is grey.
  EXPECT_EQ(diff.At(2 * s, 1 * s) & 0xFFFFFF, 0xFF0000u);
  // The block of pixel (2, 1) spans 2s to 3s - 1 across and s to 2s - 1 down. This is its last
  // pixel, the line above its first.
  EXPECT_EQ(diff.At(3 * s - 1, 2 * s - 1) & 0xFFFFFF, 0xFF0000u);
  // Besides the image's first pixel, these are the start of the block for pixel (3, 0), the pixel
  // just left of the red block and the one just below it, so a block drawn too large to the left
  // or downwards shows up.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{3 * s, 0}, std::pair{2 * s - 1, s}, std::pair{2 * s, 2 * s}}) {
    const std::uint32_t p = diff.At(x, y);
    EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF) << x << "," << y;  // grey: red equals blue
    EXPECT_GE(p & 0xFF, 160u) << x << "," << y;                 // and faded
  }
}

TEST_F(GoldenImageTest, AMissingGoldenFailsNamingTheFileAndHowToRecordItAndIsNotCreated) {
  PixelGrid grid(4, 3);
  // Nothing is painted or recorded, because the check has to fail on the absent file whatever the
  // grid holds.
  const ::testing::AssertionResult result = Golden("suite/new-face").CheckBitmap(grid.bitmap());
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find(Golden("suite/new-face").GoldenPath().string() + " does not exist"), std::string::npos)
      << message;
  EXPECT_NE(message.find("UPDATE_GOLDENS=1"), std::string::npos) << message;
  // The message must carry the name of the running test; only the start of that name is searched
  // for.
  EXPECT_NE(message.find("GoldenImageTest.AMissingGolden"), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(Golden("suite/new-face").GoldenPath()));
  EXPECT_TRUE(fs::exists(Golden("suite/new-face").ActualPath()));  // to look at before recording
}

TEST_F(GoldenImageTest, ASizeMismatchSaysBothSizesAndCountsThePixelsOnlyOneHas) {
  PixelGrid grid(4, 3);
  Draw(grid);
  Record(grid);
  PixelGrid wider(5, 3);
  wider.Paint({"R..B.",
               ".....",
               "B..R."},
              {{'R', kRed}, {'B', kBlue}});
  const ::testing::AssertionResult result = Golden().CheckBitmap(wider.bitmap());
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("size 5x3, golden 4x3"), std::string::npos) << message;
  // The first four columns equal the golden, so what differs is column 4 in each of the three
  // rows: 15 - 12 = 3 pixels. In row order the first is (4, 0).
  EXPECT_NE(message.find("3 pixel(s) differ, the first at (4, 0)"), std::string::npos) << message;
  // The diff takes the width of the wider image, so the extra column is in it.
  EXPECT_EQ(Read(Golden().DiffPath()).width, 5 * GoldenImage::kDiffScale);
}

TEST_F(GoldenImageTest, OnlyUpdateGoldensOneRewritesADifferingGolden) {
  PixelGrid grid(4, 3);
  Draw(grid);
  Record(grid);
  win::SetPixel(grid.dc(), 0, 0, kBlue);
  // Each value is set in turn, and the check must still compare and fail: being set is not enough
  // to switch recording on.
  for (const char* other : {"0", "yes", ""}) {
    UpdateSwitch value(other);
    EXPECT_FALSE(Golden().CheckBitmap(grid.bitmap())) << "UPDATE_GOLDENS=" << other;
  }
  {
    // The inner block ends the switch before the last check. With it still on, that check would
    // record again and pass without comparing anything.
    UpdateSwitch on("1");
    EXPECT_TRUE(Golden().CheckBitmap(grid.bitmap()));
  }
  EXPECT_EQ(Read(Golden().GoldenPath()).At(0, 0) & 0xFFFFFF, 0x0000FFu);
  EXPECT_TRUE(Golden().CheckBitmap(grid.bitmap()));  // a normal run now matches the new golden
}

TEST_F(GoldenImageTest, AnUnreadableGoldenOrNothingToCompareFailsWithAReason) {
  // No golden was recorded in this test, so its folder is made here before the text is written in
  // place of a PNG.
  fs::create_directories(Golden().GoldenPath().parent_path());
  zarvel::test::WriteFile(Golden().GoldenPath(), "not a picture");
  PixelGrid grid(4, 3);
  const ::testing::AssertionResult unreadable = Golden().CheckBitmap(grid.bitmap());
  ASSERT_FALSE(unreadable);
  EXPECT_NE(std::string(unreadable.message()).find("cannot be read"), std::string::npos) << unreadable.message();
  EXPECT_FALSE(Golden().CheckBitmap(win::HBITMAP{0x7777}));
  EXPECT_FALSE(Golden().CheckWindow(win::HWND{0}));
  // The grid is 4 x 3, so an area starting at (10, 10) shares no pixel with it.
  EXPECT_FALSE(Golden().CheckArea(grid.dc(), win::RECT{10, 10, 20, 20}));  // outside the surface
}

}  // namespace

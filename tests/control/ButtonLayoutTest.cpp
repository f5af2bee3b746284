// The face's geometry, worked out without drawing: the worked examples of
// button sizes, pictures and captions, the pressed offsets and the focus
// frames.
#include "control/ButtonLayout.h"

#include <gtest/gtest.h>

#include <limits>

#include "control/ZarvelEnums.h"
#include "host/values/RuntimeError.h"

namespace zarvel {
namespace {

// Checks the layout arithmetic of a button face against hand-worked numbers. Begin turns a
// ButtonState into the pressed flags, the press offset and the width kept for the arrow, and the
// later calls build on those fields. PlacePicture comes before SizeCaption, whose results depend
// on the picture's width; TextHeight is then set by hand, in place of a measurement, before
// PlaceCaption centres the text. CaptionBox, ArrowBox, DropButton and FocusBox derive their
// rectangles from what the earlier calls left in the object.
ButtonLayout Begun(const ButtonState& state) {
  ButtonLayout L;
  L.Begin(state);
  return L;
}

// The margin is 6 a side, so 75 - 12 = 63 is left inside and the caption starts at (63 - 15) / 2 +
// 6 = 30. Its height of 14 exceeds the 23 - 12 = 11 available, which is where the -3 comes from;
// truncation would give a top of 5.
TEST(ButtonLayoutTest, CentredCaptionOnAStandardButtonRoundsDown) {
  ButtonLayout L = Begun({});
  L.SizeCaption(75, 15, zvAlignmentExMiddleCenter, zvAlignmentExMiddleCenter);
  L.TextHeight = 14;
  L.PlaceCaption(75, 23, zvAlignmentExMiddleCenter);
  EXPECT_EQ(L.InnerWidth, 63);
  EXPECT_EQ(L.TextLeft, 30);
  EXPECT_EQ(L.TextTop, 4);  // Int(-3 / 2) + 6: floor, not truncation
}

struct PictureBesideCaption {
  const char* what;
  std::int32_t pictureAlignment;
  std::int32_t pictureWidth;
  std::int32_t pictureLeft;
  std::int32_t textOffset;
  std::int32_t innerWidth;
};

class ButtonLayoutPictureTest : public ::testing::TestWithParam<PictureBesideCaption> {};

// A dropdown button 100 x 24 with a caption 40 wide in the middle centre.
TEST_P(ButtonLayoutPictureTest, TheCaptionMovesAwayFromAPictureAtItsSide) {
  const PictureBesideCaption& c = GetParam();
  ButtonLayout L = Begun({.Style = zvStyleDropdown, .IsDropdown = true});
  // The arrow column takes 18 from the right, leaving 82 for picture and caption, or 70 between
  // the margins.
  EXPECT_EQ(L.SizeOffset, 18);
  L.PlacePicture(100, 24, c.pictureWidth, 16, c.pictureAlignment);
  L.SizeCaption(100, 40, zvAlignmentExMiddleCenter, c.pictureAlignment);
  L.TextHeight = 14;
  L.PlaceCaption(100, 24, zvAlignmentExMiddleCenter);
  EXPECT_EQ(L.PictureLeft, c.pictureLeft);
  EXPECT_EQ(L.PictureTop, 4);  // Int(-4 / 2) + 6
  EXPECT_EQ(L.TextOffset, c.textOffset);
  EXPECT_EQ(L.InnerWidth, c.innerWidth);
  // One value serves all the cases because the caption is centred in the full 70, (70 - 40) / 2 +
  // 6 = 21, and not in the narrowed InnerWidth. The move away from the picture is kept apart in
  // TextOffset, and CaptionBox adds it.
  EXPECT_EQ(L.TextLeft, 21);
  EXPECT_EQ(L.CaptionBox().Left, 21 + c.textOffset);
}

// The generator at the end turns `what` into the test's name, so each text must be unique and made
// of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonLayoutPictureTest,
    ::testing::Values(
        // Left of the caption: 100 - 30 - 24 wide, moved right by 16 / 2 + 4.
        PictureBesideCaption{"MiddleLeft", zvAlignmentExMiddleLeft, 16, 8, 12, 46},
        // Right of it: at 82 - 6 - 2 - 16, the caption moved left.
        PictureBesideCaption{"MiddleRight", zvAlignmentExMiddleRight, 16, 58, -12, 46},
        // An odd width halves before the sign goes on: +-(7 + 4).
        PictureBesideCaption{"OddLeft", zvAlignmentExMiddleLeft, 15, 8, 11, 47},
        PictureBesideCaption{"OddRight", zvAlignmentExMiddleRight, 15, 59, -11, 47},
        // In the centre column too: both centred, nothing taken away.
        PictureBesideCaption{"Centre", zvAlignmentExMiddleCenter, 16, 33, 0, 70}),
    [](const auto& info) { return std::string(info.param.what); });

// A zero size counts as no picture even with a side alignment. Treated as a picture, it would
// still shift the caption by 0 / 2 + 4 = 4 and take 8 from the inner width.
TEST(ButtonLayoutTest, APictureOfNoSizeLeavesTheCaptionAlone) {
  ButtonLayout L = Begun({});
  L.PlacePicture(75, 23, 0, 0, zvAlignmentExMiddleLeft);
  L.SizeCaption(75, 15, zvAlignmentExMiddleCenter, zvAlignmentExMiddleLeft);
  EXPECT_EQ(L.TextOffset, 0);
  EXPECT_EQ(L.InnerWidth, 63);
}

// For the narrow button 8 - 12 = -4 is less than the caption's 20 and is not raised to zero, so
// whatever uses TextWidth has to cope with a negative value.
TEST(ButtonLayoutTest, AWideCaptionIsCutToTheInnerWidthAndANarrowButtonMakesItNegative) {
  ButtonLayout L = Begun({});
  L.SizeCaption(75, 200, zvAlignmentExMiddleCenter, zvAlignmentExMiddleCenter);
  EXPECT_EQ(L.TextWidth, 63);
  L.SizeCaption(8, 20, zvAlignmentExMiddleCenter, zvAlignmentExMiddleCenter);
  EXPECT_EQ(L.TextWidth, -4);
}

// The state is written with designated initialisers, which must follow the declaration order of
// ButtonState's members.
struct PressCase {
  const char* what;
  ButtonState state;
  bool pushed;
  bool dropPushed;
  std::int32_t offset;
  std::int32_t arrowShift;  // how far the arrow glyph moves
};

class ButtonLayoutPressTest : public ::testing::TestWithParam<PressCase> {};

// The arrow follows its own rule, which is why ArrowBox is given the state again: it moves by 1
// where Offset reaches 2, and also by 1 on a split button whose Offset stays 0.
TEST_P(ButtonLayoutPressTest, PressedPartsAndOffsets) {
  const PressCase& c = GetParam();
  ButtonLayout L = Begun(c.state);
  EXPECT_EQ(L.Pushed, c.pushed);
  EXPECT_EQ(L.DropPushed, c.dropPushed);
  EXPECT_EQ(L.Offset, c.offset);
  const LayoutBox arrow = L.ArrowBox(c.state, 100, 24, 14);
  // SizeOffset is read from the layout because the HeldAndPressed case is no dropdown. The 14
  // passed above is the glyph's height, which gives the top of (24 - 14) / 2 = 5.
  EXPECT_EQ(arrow.Left, 100 - L.SizeOffset + c.arrowShift);
  EXPECT_EQ(arrow.Top, 5 + c.arrowShift);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonLayoutPressTest,
    ::testing::Values(
        PressCase{"Idle", {.Style = zvStyleDropdown, .IsDropdown = true}, false, false, 0, 0},
        PressCase{"Held", {.Style = zvStyleDropdown, .IsDropdown = true, .HeldMain = true}, true, false, 1, 1},
        // The Pressed property and a real press add up.
        PressCase{"HeldAndPressed", {.Pressed = true, .HeldMain = true}, true, false, 2, 1},
        // A split button's Pressed sinks only its drop part and moves nothing.
        PressCase{"SplitPressed",
                  {.Style = zvStyleSplitDropdown, .Pressed = true, .IsDropdown = true},
                  false,
                  true,
                  0,
                  1},
        PressCase{"SplitDropHeld",
                  {.Style = zvStyleSplitDropdown, .IsDropdown = true, .HeldDrop = true},
                  false,
                  true,
                  0,
                  1},
        // Dragged outside: nothing drawn pressed, but the arrow still follows the press.
        PressCase{"HeldOutside",
                  {.Style = zvStyleDropdown, .IsDropdown = true, .HeldMain = true, .OutsideButton = true},
                  false,
                  false,
                  0,
                  1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ButtonLayoutTest, ArrowGlyphAndDropPart) {
  ButtonLayout L = Begun({.Style = zvStyleDropdownRight, .IsDropdown = true});
  L.ChooseArrow(zvStyleDropdownRight);
  EXPECT_EQ(L.Character, "8");
  L.ChooseArrow(zvStyleSplitDropdown);
  EXPECT_EQ(L.Character, "9");
  const win::RECT drop = L.DropButton(100, 24);
  EXPECT_EQ((drop.left == 82 && drop.top == 0 && drop.right == 100 && drop.bottom == 24), true);
}

// The margin grows from 6 to 7, and a picture at an edge lies 2 further in: 7 + 2 = 9, against 8
// in the classic look. The switch has to come before PlacePicture, which works with the margin of
// that moment.
TEST(ButtonLayoutTest, VisualStylesWidenTheMargin) {
  ButtonLayout L = Begun({});
  L.UseVisualStyles();
  L.PlacePicture(75, 23, 16, 16, zvAlignmentExTopLeft);
  EXPECT_EQ(L.PictureLeft, 9);
  EXPECT_EQ(L.PictureTop, 9);
}

TEST(ButtonLayoutTest, FocusFrames) {
  ButtonLayout standard = Begun({});
  // The frame starts 2 outside the margin, at 4, and loses 4 on both sides: 75 - 8 = 67 by 23 - 8
  // = 15.
  EXPECT_EQ(standard.FocusBox(zvFocusStyleControl, zvStyleStandard, 75, 23), (LayoutBox{4, 4, 67, 15}));
  ButtonLayout split = Begun({.Style = zvStyleSplitDropdown, .IsDropdown = true});
  // A split button's frame stays within the main part: 100 - 18 - 8 = 74.
  EXPECT_EQ(split.FocusBox(zvFocusStyleControl, zvStyleSplitDropdown, 100, 24), (LayoutBox{4, 4, 74, 16}));
  // The other dropdown styles run the frame across the arrow column.
  ButtonLayout dropdown = Begun({.Style = zvStyleDropdown, .IsDropdown = true});
  EXPECT_EQ(dropdown.FocusBox(zvFocusStyleControl, zvStyleDropdown, 100, 24), (LayoutBox{4, 4, 92, 16}));
  // Without a caption or picture the text and picture frames are built from zeros.
  ButtonLayout held = Begun({.HeldMain = true});
  // The press offset still counts: 0 + 1 - 2 = -1, and 2 on either side of nothing makes 4.
  EXPECT_EQ(held.FocusBox(zvFocusStyleText, zvStyleStandard, 75, 23), (LayoutBox{-1, -1, 4, 4}));
  // The picture's frame lies 3 out instead of 2, hence 0 + 1 - 3 = -2 and a size of 6.
  EXPECT_EQ(held.FocusBox(zvFocusStylePicture, zvStyleStandard, 75, 23), (LayoutBox{-2, -2, 6, 6}));
  EXPECT_EQ(held.FocusBox(zvFocusStyleNone, zvStyleStandard, 75, 23), (LayoutBox{}));
}

TEST(ButtonLayoutTest, TextAndPictureFocusFramesSurroundWhatIsPainted) {
  ButtonLayout L = Begun({.HeldMain = true});
  L.PlacePicture(100, 24, 16, 16, zvAlignmentExMiddleLeft);
  L.SizeCaption(100, 40, zvAlignmentExMiddleCenter, zvAlignmentExMiddleLeft);
  L.TextHeight = 14;
  L.PlaceCaption(100, 24, zvAlignmentExMiddleCenter);
  const LayoutBox caption = L.CaptionBox();
  EXPECT_EQ(L.FocusBox(zvFocusStyleText, 0, 100, 24),
            (LayoutBox{caption.Left - 2, caption.Top - 2, L.TextWidth + 4, L.TextHeight + 4}));
  // The picture at (8, 4) moves by 1 for the press, and 16 + 2 * 3 = 22.
  EXPECT_EQ(L.FocusBox(zvFocusStylePicture, 0, 100, 24), (LayoutBox{8 + 1 - 3, 4 + 1 - 3, 22, 22}));
}

// Taking the margins from the smallest 32-bit width leaves the range. The layout must raise this
// as a runtime error and not wrap round to a large positive width.
TEST(ButtonLayoutTest, AnOverflowIsError6) {
  ButtonLayout L = Begun({.IsDropdown = true});
  const std::int32_t low = std::numeric_limits<std::int32_t>::min();
  try {
    L.SizeCaption(low, 10, zvAlignmentExMiddleCenter, zvAlignmentExMiddleCenter);
    FAIL() << "no overflow";
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

}  // namespace
}  // namespace zarvel

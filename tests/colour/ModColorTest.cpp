// The colour functions: system-colour translation, channel splitting and
// the lighten, shift, mix and invert formulas at their band edges and limits.
#include "colour/ModColor.h"

#include <gtest/gtest.h>

#include "platform/user/SystemColors.h"

namespace zarvel::modColor {
namespace {

class ModColor : public ::testing::Test {
 protected:
  void TearDown() override { win::ResetSysColors(); }
};

TEST_F(ModColor, TranslateResolvesSystemColoursByTheLowByteOnly) {
  EXPECT_EQ(TranslateColor(0x00123456), 0x00123456);
  EXPECT_EQ(TranslateColor(-1), -1);
  EXPECT_EQ(TranslateColor(static_cast<std::int32_t>(0x8000000F)), static_cast<std::int32_t>(win::GetSysColor(15)));
  // Bits 24..30 of a plain value are kept; only the low byte of a system
  // colour counts.
  EXPECT_EQ(TranslateColor(0x7F010203), 0x7F010203);
  EXPECT_EQ(TranslateColor(static_cast<std::int32_t>(0x8012340F)), static_cast<std::int32_t>(win::GetSysColor(15)));
  // An index the platform does not know gives its own answer (0).
  EXPECT_EQ(TranslateColor(static_cast<std::int32_t>(0x800000FE)), 0);
}

TEST_F(ModColor, TranslateFollowsASystemColourChange) {
  const win::INT index = win::COLOR_BTNFACE;
  const win::COLORREF value = win::RGB(1, 2, 3);
  ASSERT_TRUE(win::SetSysColors(1, &index, &value));
  EXPECT_EQ(TranslateColor(static_cast<std::int32_t>(0x8000000F)), 0x030201);
}

TEST_F(ModColor, SplitColor) {
  std::int32_t r = 7, g = 8, b = 9;
  EXPECT_FALSE(SplitColor(-1, r, g, b));
  EXPECT_EQ(r, 7);
  EXPECT_EQ(g, 8);
  EXPECT_EQ(b, 9);
  EXPECT_TRUE(SplitColor(0x00EA8847, r, g, b));
  EXPECT_EQ(r, 0x47);
  EXPECT_EQ(g, 0x88);
  EXPECT_EQ(b, 0xEA);
  // The top byte of a plain value is not a channel.
  EXPECT_TRUE(SplitColor(0x7F000000, r, g, b));
  EXPECT_EQ(r + g + b, 0);
}

TEST_F(ModColor, InvertColor) {
  EXPECT_EQ(InvertColor(0xFFFFFF), 0);
  EXPECT_EQ(InvertColor(0x000000), 0xFFFFFF);
  EXPECT_EQ(InvertColor(0x123456), 0xEDCBA9);
  EXPECT_EQ(InvertColor(static_cast<std::int32_t>(0x80000005)), 0xFFFFFF - static_cast<std::int32_t>(win::GetSysColor(5)));
}

TEST_F(ModColor, LighterStepBands) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {0, 76},   {31, 76},  {32, 57},  {95, 57},  {96, 38},
      {159, 38}, {160, 19}, {223, 19}, {224, 0},  {255, 0},
      {-33, 95},  // Int() is the floor below zero, not a truncation
  };
  for (auto [channel, step] : cases) EXPECT_EQ(LighterStep(channel), step) << "channel " << channel;
}

TEST_F(ModColor, LightenColor) {
  EXPECT_EQ(LightenColor(0x000000), 0x4C4C4C);
  EXPECT_EQ(LightenColor(0x808080), 0xA6A6A6);
  EXPECT_EQ(LightenColor(0xFFFFFF), 0xFFFFFF);
  // Channels in different bands lighten independently.
  EXPECT_EQ(LightenColor(0xE0A01F), 0xE0B36B);
  // A system colour is lightened from its translated value.
  const std::int32_t face = static_cast<std::int32_t>(win::GetSysColor(15));
  EXPECT_EQ(LightenColor(static_cast<std::int32_t>(0x8000000F)), LightenColor(face));
}

TEST_F(ModColor, ShiftColor) {
  EXPECT_EQ(ShiftColor(0xEA8847, -100), 0x862400);
  EXPECT_EQ(ShiftColor(0xEA8847, 150), 0xFFFFDD);
  EXPECT_EQ(ShiftColor(0x000000, 1000), 0xFFFFFF);  // the amount is held at 255
  EXPECT_EQ(ShiftColor(0x808080, 1000), ShiftColor(0x808080, 255));
  EXPECT_EQ(ShiftColor(0xFFFFFF, -1000), 0x000000);
  EXPECT_EQ(ShiftColor(-1, 75), 0x4B4B4B);  // no colour shifts from black
}

TEST_F(ModColor, MixColors) {
  EXPECT_EQ(MixColors(0xFFFFFF, 0x000000, 128), 0x808080);
  EXPECT_EQ(MixColors(0x000000, 0xFFFFFF, 128), 0x7F7F7F);
  EXPECT_EQ(MixColors(0xFFFFFF, 0xEA8847, 128), 0xF5C4A3);
  EXPECT_EQ(MixColors(0x123456, 0xABCDEF, 255), 0x123456);
  EXPECT_EQ(MixColors(0x123456, 0xABCDEF, 0), 0xABCDEF);
  // Just under and just over half of one step.
  EXPECT_EQ(MixColors(0x000001, 0x000000, 127), 0);
  EXPECT_EQ(MixColors(0x000001, 0x000000, 128), 1);
  // A rejected colour: the first mixes as black, the second as the first.
  EXPECT_EQ(MixColors(-1, 0xFFFFFF, 255), 0x000000);
  EXPECT_EQ(MixColors(0x204060, -1, 100), 0x204060);
  // Weights beyond a byte keep every channel within a byte.
  EXPECT_EQ(MixColors(0xFFFFFF, 0x000000, 1000), 0xFFFFFF);
  EXPECT_EQ(MixColors(0xFFFFFF, 0x000000, -1000), 0x000000);
}

TEST_F(ModColor, ColorToRGBQuadAndToColor16) {
  EXPECT_EQ(ColorToRGBQuad(0x00EA8847), (ColorRecord{0x47, 0x88, 0xEA, 0x00}));
  EXPECT_EQ(ColorToRGBQuad(0x7F010203), (ColorRecord{0x03, 0x02, 0x01, 0x7F}));
  const auto face = win::GetSysColor(15);
  EXPECT_EQ(ColorToRGBQuad(static_cast<std::int32_t>(0x8000000F)),
            (ColorRecord{win::GetRValue(face), win::GetGValue(face), win::GetBValue(face), 0}));
  EXPECT_EQ(ToColor16(0x00), 0);
  EXPECT_EQ(ToColor16(0x7F), 32512);
  EXPECT_EQ(ToColor16(0x80), -32768);
  EXPECT_EQ(ToColor16(0xFF), -256);
}

}  // namespace
}  // namespace zarvel::modColor

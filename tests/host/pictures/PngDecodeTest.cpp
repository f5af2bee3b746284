// PNG decoding against files built from known samples: every colour type at
// 16 bits (and palettes), interlaced or not, must give the 8-bit values the
// samples themselves round to, with no gamma change unless the file states
// a gamma; chunks that claim more data than the file holds are refused
// without being read into memory, alone or inside an icon.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "host/pictures/IcoDecoder.h"
#include "host/pictures/ImageLoader.h"
#include "host/pictures/PngCodec.h"
#include "tests/host/pictures/ImageFixtures.h"
#include "tests/support/PngFile.h"

namespace host {
namespace {

using zarvel::test::MakePngFile;
using zarvel::test::PngBytes;
using zarvel::test::PngChannels;
using zarvel::test::PngChunk;
using zarvel::test::PngPlan;

// The nearest 8-bit value to a 16-bit sample: v * 255 / 65535, rounded.
std::uint32_t To8(std::uint32_t v) { return (v * 255 + 32767) / 65535; }

// Spread-out samples with the extremes and values either side of a
// rounding step among them.
std::uint16_t Sample(int x, int y, int c) {
  static constexpr std::uint16_t kEdges[] = {0x0000, 0xFFFF, 0x0080, 0x0081, 0x7F7F, 0x8080, 0xFF7F, 0xFF80};
  const std::uint32_t i = static_cast<std::uint32_t>(y * 131 + x * 17 + c * 5);
  if (i % 7 == 0) return kEdges[(i / 7) % 8];
  return static_cast<std::uint16_t>((i * 2654435761u) >> 16);
}

// What a decoder must give for pixel (x, y) of the planned file, worked out from its samples.
std::uint32_t Expected(const PngPlan& s, int x, int y) {
  const int n = PngChannels(s.colour);
  const std::uint16_t* p = &s.samples[(static_cast<std::size_t>(y) * s.width + x) * n];
  auto v = [&](int c) { return s.depth == 16 ? To8(p[c]) : std::uint32_t{p[c]}; };
  std::uint32_t a = 255, r = 0, g = 0, b = 0;
  switch (s.colour) {
    case 0: r = g = b = v(0); break;
    case 4: r = g = b = v(0), a = v(1); break;
    case 2: r = v(0), g = v(1), b = v(2); break;
    case 6: r = v(0), g = v(1), b = v(2), a = v(3); break;
    case 3:
      r = s.palette[p[0] * 3], g = s.palette[p[0] * 3 + 1], b = s.palette[p[0] * 3 + 2];
      if (p[0] < s.transparency.size()) a = s.transparency[p[0]];
      break;
  }
  if (s.colour == 2 && s.transparency.size() == 6) {
    // An RGB transparency chunk names one colour in full 16 bits.
    const auto key = [&](int c) { return std::uint16_t((s.transparency[2 * c] << 8) | s.transparency[2 * c + 1]); };
    if (p[0] == key(0) && p[1] == key(1) && p[2] == key(2)) a = 0;
  }
  return (a << 24) | (r << 16) | (g << 8) | b;
}

PngPlan Filled(int colour, int depth, int width, int height) {
  PngPlan s;
  s.width = width, s.height = height, s.depth = depth, s.colour = colour;
  const int n = PngChannels(colour);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < n; ++c) s.samples.push_back(colour == 3 ? (x + 3 * y) % 5 : Sample(x, y, c) >> (16 - depth));
  return s;
}

::testing::AssertionResult DecodesToSamples(const PngPlan& plan) {
  const PngBytes file = MakePngFile(plan);
  const DecodeResult r = DecodePng(file.data(), file.size());
  if (!r.Ok()) return ::testing::AssertionFailure() << r.error;
  if (r.image.width != plan.width || r.image.height != plan.height)
    return ::testing::AssertionFailure() << "size " << r.image.width << " x " << r.image.height;
  const bool alpha = plan.colour == 4 || plan.colour == 6 || !plan.transparency.empty();
  if (r.image.hasAlpha != alpha) return ::testing::AssertionFailure() << "hasAlpha " << r.image.hasAlpha;
  for (int y = 0; y < plan.height; ++y)
    for (int x = 0; x < plan.width; ++x)
      if (r.image.At(x, y) != Expected(plan, x, y))
        return ::testing::AssertionFailure() << "(" << x << ", " << y << "): " << std::hex << r.image.At(x, y)
                                             << ", expected " << Expected(plan, x, y);
  return ::testing::AssertionSuccess();
}

struct KindCase {
  const char* name;
  int colour;
  int depth;
};

class PngSamples : public ::testing::TestWithParam<std::tuple<KindCase, bool>> {};

TEST_P(PngSamples, DecodeToTheirRoundedValues) {
  const auto& [kind, interlaced] = GetParam();
  // Odd sizes leave some Adam7 passes short and one empty column of them.
  PngPlan plan = Filled(kind.colour, kind.depth, 13, 11);
  plan.interlaced = interlaced;
  if (kind.colour == 3) {
    plan.palette = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 250, 240, 230};
    plan.transparency = {0, 128};  // entry 0 clear, 1 half, the rest opaque
  }
  if (std::string(kind.name) == "RgbTransparentColour16") {
    const std::uint16_t* key = &plan.samples[(2 * 13 + 5) * 3];  // the colour of pixel (5, 2)
    for (int c = 0; c < 3; ++c) plan.transparency.insert(plan.transparency.end(), {std::uint8_t(key[c] >> 8), std::uint8_t(key[c])});
  }
  EXPECT_TRUE(DecodesToSamples(plan));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PngSamples,
    ::testing::Combine(::testing::Values(KindCase{"Grey16", 0, 16},       // one channel, no alpha
                                         KindCase{"GreyAlpha16", 4, 16},  // alpha from its own channel
                                         KindCase{"Rgb16", 2, 16},
                                         KindCase{"Rgba16", 6, 16},
                                         KindCase{"RgbTransparentColour16", 2, 16},  // tRNS names one 16-bit colour
                                         KindCase{"Palette8", 3, 8},                 // tRNS alpha per entry
                                         KindCase{"Rgba8", 6, 8}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Interlaced" : "");
    });

TEST(PngDecode, EverySixteenBitGreyRoundsToTheNearestEightBitValue) {
  PngPlan plan;
  plan.width = plan.height = 256, plan.depth = 16, plan.colour = 0;
  for (std::uint32_t v = 0; v < 65536; ++v) plan.samples.push_back(static_cast<std::uint16_t>(v));
  EXPECT_TRUE(DecodesToSamples(plan));
}

TEST(PngDecode, GammaChangesColoursOnlyWhenTheFileAsksForIt) {
  // A gamma of 1/2.2 is what the display has: nothing changes.
  PngPlan plan = Filled(2, 16, 5, 3);
  plan.beforeData = PngChunk("gAMA", {0, 0, 0xB1, 0x8F});  // 45455
  EXPECT_TRUE(DecodesToSamples(plan));

  // A linear file (gamma 1.0) is brightened for the display.
  PngPlan linear;
  linear.colour = 0, linear.samples = {64};
  linear.beforeData = PngChunk("gAMA", {0, 0x01, 0x86, 0xA0});  // 100000
  const PngBytes file = MakePngFile(linear);
  const DecodeResult r = DecodePng(file.data(), file.size());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_NEAR(static_cast<int>(r.image.At(0, 0) & 0xFF), 136, 2);  // 255 * (64 / 255)^(1 / 2.2)
}

TEST(PngDecode, DescriptiveChunksAreSkippedAndTheImageStillReads) {
  // Large text, profile and suggested-palette chunks before the image data.
  PngBytes big(1 << 20, 'x');
  big[3] = 0;
  PngPlan plan = Filled(6, 16, 4, 4);
  for (const char* name : {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "eXIf"}) {
    const PngBytes chunk = PngChunk(name, big);
    plan.beforeData.insert(plan.beforeData.end(), chunk.begin(), chunk.end());
  }
  EXPECT_TRUE(DecodesToSamples(plan));
}

// A 1 x 1 header, then a chunk that claims 2^31 - 1 bytes and holds 500.
class LyingChunk : public ::testing::TestWithParam<const char*> {
 protected:
  PngBytes File() const {
    PngBytes data = {'k', 'e', 'y', 0};
    data.resize(504, 'A');
    return zarvel::test::PngWithTrailingChunk(PngChunk(GetParam(), data, 0x7FFFFFFF));
  }
};

TEST_P(LyingChunk, IsRefusedWhenItsDataRunsOut) {
  const PngBytes png = File();
  const DecodeResult alone = DecodePng(png.data(), png.size());
  EXPECT_FALSE(alone.Ok());
  EXPECT_NE(alone.error.find("ends early"), std::string::npos) << alone.error;

  const fixtures::Bytes ico = fixtures::MakeIco({{1, 1, 32, png}});
  const DecodeResult inIcon = DecodeIco(ico.data(), ico.size());
  EXPECT_FALSE(inIcon.Ok());
  EXPECT_NE(inIcon.error.find("ends early"), std::string::npos) << inIcon.error;
}

INSTANTIATE_TEST_SUITE_P(Chunks, LyingChunk, ::testing::Values("tEXt", "zTXt", "iTXt", "sPLT", "iCCP", "prVt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace host

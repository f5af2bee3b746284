// The colour functions of modColor.
#include "colour/ModColor.h"

#include <algorithm>
#include <cmath>

#include "platform/system/OleColor.h"
#include "platform/user/SystemColors.h"

namespace zarvel::modColor {
namespace {

constexpr std::int32_t Rgb(std::int32_t r, std::int32_t g, std::int32_t b) { return r + 256 * g + 65536 * b; }

// One channel of a mix: the two weighted shares are divided separately and
// summed in floating point, then rounded to nearest with ties to even.
// Weights outside 0..255 would give channels outside a byte; they are kept
// to a byte so the result is always an RGB value.
std::int32_t MixChannel(std::int64_t c1, std::int64_t c2, std::int64_t weight) {
  double share = static_cast<double>(c1 * weight) / 255.0 + static_cast<double>(c2 * (255 - weight)) / 255.0;
  double rounded = std::nearbyint(share);  // the default rounding mode rounds ties to even
  return static_cast<std::int32_t>(std::clamp(rounded, 0.0, 255.0));
}

}  // namespace

std::int32_t TranslateColor(std::int32_t color) {
  if (color == kNoColor) return kNoColor;
  if (color < 0) return static_cast<std::int32_t>(win::GetSysColor(color & 0xFF));
  return color;
}

bool SplitColor(std::int32_t color, std::int32_t& red, std::int32_t& green, std::int32_t& blue) {
  if (color == kNoColor) return false;
  std::int32_t c = TranslateColor(color);
  red = c & 0xFF;
  green = (c & 0xFF00) / 256;
  blue = (c & 0xFF0000) / 65536;
  return true;
}

std::int32_t InvertColor(std::int32_t color) { return 0xFFFFFF - TranslateColor(color); }

std::int32_t LighterStep(std::int32_t channel) {
  // Int() is the floor, also for channels below -32.
  std::int64_t band = (static_cast<std::int64_t>(channel) + 32);
  band = band >= 0 ? band / 64 : -((-band + 63) / 64);
  return static_cast<std::int32_t>(76 - 19 * band);
}

std::int32_t LightenColor(std::int32_t color) {
  std::int32_t c = TranslateColor(color);
  std::int32_t r = 0, g = 0, b = 0;
  SplitColor(color, r, g, b);
  // Each step keeps its channel within 255, so nothing carries; the sum is
  // taken modulo 2^32 so odd inputs (-1, bits 24..30 set) cannot overflow.
  std::uint32_t steps = static_cast<std::uint32_t>(Rgb(LighterStep(r), LighterStep(g), LighterStep(b)));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(c) + steps);
}

std::int32_t ShiftColor(std::int32_t color, std::int32_t amount) {
  amount = std::clamp(amount, -255, 255);
  std::int32_t r = 0, g = 0, b = 0;
  SplitColor(color, r, g, b);
  auto shift = [amount](std::int32_t channel) { return std::clamp(channel + amount, 0, 255); };
  return Rgb(shift(r), shift(g), shift(b));
}

std::int32_t MixColors(std::int32_t color1, std::int32_t color2, std::int32_t weight) {
  // A colour the translation rejects keeps what the output held before:
  // 0 for the first, the first colour's value for the second.
  win::COLORREF value = 0;
  win::OleTranslateColor(static_cast<win::OLE_COLOR>(color1), 0, &value);
  const win::COLORREF c1 = value;
  win::OleTranslateColor(static_cast<win::OLE_COLOR>(color2), 0, &value);
  const win::COLORREF c2 = value;
  auto channel = [&](int shift) { return MixChannel((c1 >> shift) & 0xFF, (c2 >> shift) & 0xFF, weight); };
  return Rgb(channel(0), channel(8), channel(16));
}

ColorRecord ColorToRGBQuad(std::int32_t color) {
  auto c = static_cast<std::uint32_t>(TranslateColor(color));
  return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c >> 16),
          static_cast<std::uint8_t>(c >> 24)};
}

std::int16_t ToColor16(std::uint8_t channel) { return static_cast<std::int16_t>(channel << 8); }

}  // namespace zarvel::modColor

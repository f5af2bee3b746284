// modColor: the colour arithmetic shared by the drawing surface, the button
// face and the themed colour scheme. Every function is pure apart from
// reading the platform's current system colours.
//
// An OLE colour is 0x00BBGGRR, or 0x800000nn for system colour nn, or -1 for
// "no colour". Colours are signed 32-bit values here because -1 is a value.
#pragma once

#include <cstdint>

namespace zarvel::modColor {

// Four bytes laid out as an RGB value is in memory: red, green, blue, then
// the value's top byte.
struct ColorRecord {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Extra = 0;
  bool operator==(const ColorRecord&) const = default;
};

constexpr std::int32_t kNoColor = -1;

// -1 stays -1; a value with the top bit set is the system colour named by
// its low byte; anything else comes back unchanged.
std::int32_t TranslateColor(std::int32_t color);
// False (the channels untouched) for -1; otherwise the translated channels.
bool SplitColor(std::int32_t color, std::int32_t& red, std::int32_t& green, std::int32_t& blue);
std::int32_t InvertColor(std::int32_t color);
// The amount the banded lightening adds to one channel; no channel passes 255.
std::int32_t LighterStep(std::int32_t channel);
std::int32_t LightenColor(std::int32_t color);
// Every channel moved by the same amount (limited to -255..255), each
// channel stopping at 0 or 255.
std::int32_t ShiftColor(std::int32_t color, std::int32_t amount);
// Weight 255 gives color1, 0 gives color2.
std::int32_t MixColors(std::int32_t color1, std::int32_t color2, std::int32_t weight);
ColorRecord ColorToRGBQuad(std::int32_t color);
// A channel as the high byte of a signed 16-bit gradient component.
std::int16_t ToColor16(std::uint8_t channel);

}  // namespace zarvel::modColor

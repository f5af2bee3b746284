// Drawing and measuring one line of text in a realised face: the glyph
// run, its background, underline and strike-out, and marked characters
// (access keys). TextOut and DrawText both draw through here, so text
// measures exactly as it draws.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/RasterTarget.h"

namespace win::text {

struct RunStyle {
  COLORREF textColor = 0;
  bool opaque = false;  // fill the cell with bkColor first
  COLORREF bkColor = 0xFFFFFF;
  bool underline = false;
  bool strikeOut = false;
  const RECT* clip = nullptr;  // logical; further limits what is drawn
  // Characters underlined on their own (by index into the run).
  const std::vector<std::size_t>* marked = nullptr;
  bool marksOnly = false;  // draw only the marks
};

// The context's colours, background mode and the font's lines.
RunStyle StyleOf(const DeviceContext& dc, const LOGFONTA& font);

// Sum of the advances.
long long RunWidth(FontFace& face, std::u32string_view text);

// Draws the run with its cell's top-left at (x, y), turned about that point
// by the face's angle.
void DrawRun(RasterTarget& target, FontFace& face, std::u32string_view text, int x, int y, const RunStyle& style);

// The blend of BlendText below for coverage 0..255 without a branch: the
// rounding is exact, so coverage 0 gives the pixel's channels and 255 the
// text's (without the pixel's top byte).
constexpr Pixel BlendTextChannels(Pixel text, Pixel under, int coverage) {
  // Two channels at once, 16 bits apart: each product sum stays below
  // 65536, so no channel carries into the next.
  const std::uint32_t a = static_cast<std::uint32_t>(coverage), b = 255 - a;
  auto mix = [a, b](std::uint32_t t, std::uint32_t u) {
    const std::uint32_t v = t * a + u * b + 0x00800080u;
    return ((v + ((v >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;  // each / 255, rounded
  };
  return mix(text & 0xFF00FFu, under & 0xFF00FFu) | (mix((text >> 8) & 0xFFu, (under >> 8) & 0xFFu) << 8);
}

// Mixes text into a pixel by its glyph coverage (0..255): each channel
// moves from the pixel's value towards the text's by coverage / 255, in the
// surface's own gamma-encoded values, rounded to nearest. Every glyph pixel
// any text call writes comes from here.
constexpr Pixel BlendText(Pixel text, Pixel under, int coverage) {
  if (coverage <= 0) return under;
  if (coverage >= 255) return text;
  return BlendTextChannels(text, under, coverage);
}

}  // namespace win::text

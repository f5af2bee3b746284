// Drawing and measuring one line of text in a realised face: the glyph
// run, its background, underline and strike-out, and marked characters
// (access keys). TextOut and DrawText both draw through here, so text
// measures exactly as it draws.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/GlyphBlend.h"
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

}  // namespace win::text

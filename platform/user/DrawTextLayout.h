// The layout of DrawText, apart from any drawing: access-key prefixes, tab
// expansion, line breaks, word wrapping and the three ellipsis kinds, giving
// the lines exactly as they will be drawn (their characters, the advance of
// each, their widths and the access-key marks).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/gdi/FontFace.h"

namespace win::text {

struct LaidLine {
  std::u32string text;
  std::vector<int> advances;         // one per character (a tab's reaches its stop)
  std::vector<std::size_t> marks;    // characters underlined as access keys
  long long width = 0;
  bool shortened = false;            // an ellipsis replaced part of it
};

struct LayoutRequest {
  UINT format = 0;
  long long width = 0;  // of the formatting rectangle
  int tabChars = 8;     // tab stops, in average character widths
};

// Lines as DrawText draws them. A one-line format always gives one line,
// an empty one for an empty text. Measuring (DT_CALCRECT) neither shortens
// nor breaks a word: a word wider than the rectangle widens the result
// instead, so that drawing into the measured rectangle lays out the same
// lines; with DT_EDITCONTROL such a word is broken, measured or drawn, as a
// multiline edit control breaks it.
std::vector<LaidLine> LayOutText(FontFace& face, std::u32string_view text, const LayoutRequest& request);

// The line written as DrawText's input again: with prefixes, an "&" before
// each access key and every "&" doubled, so it lays out as the line shows.
std::u32string SourceOf(const LaidLine& line, bool prefixes);

}  // namespace win::text

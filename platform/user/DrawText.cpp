// DrawText: lays the text out (DrawTextLayout) and draws each line as a
// glyph run, or with DT_CALCRECT only measures it.
//
// Implementation notes: lines are tmHeight apart (plus the external leading
// with DT_EXTERNALLEADING). A centred line starts at left + (width - line
// width) / 2, a right-aligned one ends at the right edge; vertical centring
// and bottom alignment apply to one-line formats only. Each line is laid out
// in stored order and drawn in display order (right-to-left runs turned);
// alignment does not change with the reading order. Drawing is clipped to
// the rectangle unless DT_NOCLIP. Measuring sets Right to Left plus the
// widest line and Bottom to Top plus the text's height (margins included);
// an empty text measures no lines, or one in one-line mode.
//
// One line of plain left-to-right text (no tabs, no prefixes, nothing to
// shorten, no right-to-left characters), the usual caption, is laid out
// right here: its one line is the text itself at the sum of its advances.
// It is drawn by the same glyph-run drawer as every other line. A short
// UTF-16 caption is decoded without allocating.
#include "platform/user/DrawText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/TextBidi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/gdi/TextRun.h"
#include "platform/user/DrawTextLayout.h"

namespace win {

namespace {

LONG Clamp32(long long v) { return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

// Draws one laid-out line at (x, y), tab by tab, so each piece starts where
// the layout put it.
void DrawLine(RasterTarget& target, text::FontFace& face, const text::LaidLine& line, long long x, long long y,
              text::RunStyle style) {
  std::size_t begin = 0;
  long long u = 0;
  while (begin <= line.text.size()) {
    std::size_t end = line.text.find(U'\t', begin);
    if (end == std::u32string::npos) end = line.text.size();
    std::vector<std::size_t> marks;
    for (std::size_t m : line.marks) {
      if (m >= begin && m < end) marks.push_back(m - begin);
    }
    style.marked = marks.empty() ? nullptr : &marks;
    const long long px = x + std::llround(u * face.DirX()), py = y + std::llround(u * face.DirY());
    text::DrawRun(target, face, std::u32string_view(line.text).substr(begin, end - begin), Clamp32(px), Clamp32(py),
                  style);
    for (std::size_t i = begin; i < end && i < line.advances.size(); ++i) u += line.advances[i];
    if (end < line.advances.size()) u += line.advances[end];  // the tab
    begin = end + 1;
  }
}

// The line as it shows: right-to-left runs turned (the marks and advances
// go with their characters), and no marks when they are hidden. Either
// `line` itself or `scratch`.
const text::LaidLine& Displayed(const text::LaidLine& line, bool rtlReading, bool hideMarks, text::LaidLine& scratch) {
  const text::BidiOrder bidi = text::ResolveBidi(line.text, rtlReading);
  if (bidi.order.empty() && !(hideMarks && !line.marks.empty())) return line;
  scratch = line;
  scratch.marks.clear();
  if (bidi.order.empty()) return scratch;
  scratch.text = text::InDisplayOrder(line.text, bidi);
  std::vector<std::size_t> shownAt(bidi.order.size());
  for (std::size_t i = 0; i < bidi.order.size(); ++i) {
    scratch.advances[i] = line.advances[bidi.order[i]];
    shownAt[bidi.order[i]] = i;
  }
  if (!hideMarks) {
    for (std::size_t m : line.marks) scratch.marks.push_back(shownAt[m]);
  }
  return scratch;
}

// True when the layout of `text` is the text itself on one line: nothing in
// the format or the characters can break, expand, mark, reorder or shorten
// it (shortening is ruled out once the width is known).
bool PlainLine(std::u32string_view text, UINT format, const DRAWTEXTPARAMS* params) {
  constexpr UINT kNeedsLayout = DT_CALCRECT | DT_TABSTOP | DT_RTLREADING | DT_PREFIXONLY;
  if (params || text.empty() || !(format & DT_SINGLELINE) || (format & kNeedsLayout)) return false;
  const bool prefixes = (format & DT_NOPREFIX) == 0;
  for (char32_t c : text) {
    // Below U+0590 (the Hebrew block) no character reads right to left.
    if (c == U'\t' || c >= 0x0590 || (prefixes && c == U'&')) return false;
  }
  return true;
}

// Draws a PlainLine text; false (nothing drawn) when it would need shortening.
bool DrawPlainLine(DeviceContext& dc, text::FontFace& face, const LOGFONTA& lf, std::u32string_view text, RECT* rect,
                   UINT format, int* result) {
  const long long width = text::RunWidth(face, text);
  const RECT box = *rect;
  const bool ellipses = (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0;
  if (ellipses && width > static_cast<long long>(box.right) - box.left) return false;
  const text::FaceMetrics& m = face.Metrics();
  const long long height = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
  long long top = box.top;
  if (format & DT_VCENTER) {
    top = box.top + (static_cast<long long>(box.bottom) - box.top - height) / 2;
  } else if (format & DT_BOTTOM) {
    top = box.bottom - height;
  }
  long long x = box.left;
  if (format & DT_CENTER) {
    x = box.left + (static_cast<long long>(box.right) - box.left - width) / 2;
  } else if (format & DT_RIGHT) {
    x = box.right - width;
  }
  RasterTarget target(dc);
  text::RunStyle style = text::StyleOf(dc, lf);
  if (!(format & DT_NOCLIP)) style.clip = rect;
  text::DrawRun(target, face, text, Clamp32(x), Clamp32(top), style);
  *result = Clamp32((format & (DT_VCENTER | DT_BOTTOM)) ? top - rect->top + height : height);
  return true;
}

// Draws or measures the decoded text. `modified` receives the line as
// shown when DT_MODIFYSTRING asks for it and an ellipsis shortened the text
// (which is then one line); it is left empty otherwise.
int Draw(DeviceContext& dc, std::u32string_view text, std::size_t units, RECT* rect, UINT format,
         DRAWTEXTPARAMS* params, std::u32string* modified) {
  LOGFONTA lf;
  auto face = text::FaceOfSelected(dc.state.font, &lf);
  if (int result = 0; PlainLine(text, format, params) && DrawPlainLine(dc, *face, lf, text, rect, format, &result)) {
    return result;
  }
  const text::FaceMetrics& m = face->Metrics();

  // With DT_TABSTOP the second byte is the tab length, not format bits;
  // DrawTextEx with a parameter record takes the length from the record and
  // keeps those bits as formats.
  const bool tabInFormat = (format & DT_TABSTOP) && !params;
  const int tabStop = tabInFormat ? static_cast<int>((format >> 8) & 0xFF) : 0;
  if (tabInFormat) format &= ~0xFF00u;
  RECT box = *rect;
  if (params) {
    box.left = Clamp32(static_cast<long long>(box.left) + params->iLeftMargin);
    box.right = Clamp32(static_cast<long long>(box.right) - params->iRightMargin);
  }
  text::LayoutRequest request;
  request.format = format;
  request.width = static_cast<long long>(box.right) - box.left;
  if (tabStop > 0) request.tabChars = tabStop;
  if (params && params->iTabLength > 0) request.tabChars = params->iTabLength;
  if (request.tabChars <= 0) request.tabChars = 8;

  const std::vector<text::LaidLine> lines = text::LayOutText(*face, text, request);
  if (params) params->uiLengthDrawn = static_cast<UINT>(units);
  const long long lineHeight = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);
  const long long height = lineHeight * static_cast<long long>(lines.size());
  long long widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);

  if (format & DT_CALCRECT) {
    rect->right = Clamp32(static_cast<long long>(box.left) + widest + (params ? params->iRightMargin : 0));
    rect->bottom = Clamp32(static_cast<long long>(rect->top) + height);
    // Measured for the bottom, the platform reports 1, not the height.
    return (format & DT_BOTTOM) ? 1 : Clamp32(height);
  }
  if ((format & DT_MODIFYSTRING) && (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) && lines.size() == 1 &&
      lines[0].shortened) {
    *modified = text::SourceOf(lines[0], (format & DT_NOPREFIX) == 0);
  }

  long long top = box.top;
  const bool single = (format & DT_SINGLELINE) != 0;
  if (single && (format & DT_VCENTER)) {
    top = box.top + (static_cast<long long>(box.bottom) - box.top - height) / 2;
  } else if (single && (format & DT_BOTTOM)) {
    top = box.bottom - height;
  }

  RasterTarget target(dc);
  text::RunStyle style = text::StyleOf(dc, lf);
  style.marksOnly = (format & DT_PREFIXONLY) != 0;
  if (!(format & DT_NOCLIP)) style.clip = rect;
  const bool hideMarks = (format & DT_HIDEPREFIX) != 0;
  const bool rtlReading = (format & DT_RTLREADING) != 0;
  text::LaidLine scratch;

  long long y = top;
  for (const auto& line : lines) {
    long long x = box.left;
    if (format & DT_CENTER) {
      x = box.left + (static_cast<long long>(box.right) - box.left - line.width) / 2;
    } else if (format & DT_RIGHT) {
      x = box.right - line.width;
    }
    DrawLine(target, *face, Displayed(line, rtlReading, hideMarks, scratch), x, y, style);
    y += lineHeight;
    if (y > INT32_MAX) break;
  }
  const long long result = (single && (format & (DT_VCENTER | DT_BOTTOM))) ? top - rect->top + height : height;
  return Clamp32(result);
}

template <class Char>
std::size_t Units(const Char* text, int count) {
  if (count >= 0) return static_cast<std::size_t>(count);
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

std::u32string Decode(const char* text, int count) { return text::FromCp1252(text, count); }
// A short UTF-16 caption is decoded without allocating.
text::Utf16Text Decode(const WCHAR* text, int count) { return text::Utf16Text(text, count); }
std::string Encode(const std::u32string& text, const char*) { return text::ToCp1252(text); }
std::u16string Encode(const std::u32string& text, const WCHAR*) { return text::ToUtf16(text); }

// The shown text written over the caller's: the platform lets it grow by up
// to four characters past the text (a NUL-terminated text keeps its NUL's
// place too), and ends it with a NUL where that still fits.
template <class Char>
void WriteBack(Char* to, std::size_t units, bool terminated, const std::u32string& shown) {
  const auto encoded = Encode(shown, to);
  const std::size_t room = units + 4 + (terminated ? 1 : 0);
  const std::size_t n = std::min(encoded.size(), room);
  std::copy_n(encoded.data(), n, to);
  if (n < room) to[n] = 0;
}

template <class Char>
int DrawChars(HDC h, Char* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  // The context comes first: on a bad one nothing else is read, the text
  // included.
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc || !rect || count < -1 || (!text && count != 0)) return 0;
  if (params && params->cbSize != sizeof(DRAWTEXTPARAMS)) return 0;
  // No characters at all: nothing is drawn or measured, and the rectangle
  // stays as it was. (An empty NUL-terminated text is still laid out: in
  // one-line mode it measures one line.)
  if (count == 0) return 0;
  const std::size_t units = Units(text, count);
  std::u32string modified;
  const int result = Draw(*dc, Decode(text, count), units, rect, format, params, &modified);
  if (!modified.empty()) WriteBack(text, units, count == -1, modified);
  return result;
}

}  // namespace

// DT_MODIFYSTRING writes into the text, as on the platform; a caller asking
// for it passes a buffer of its own, whatever constness the signatures show.
int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format) {
  return DrawChars(dc, const_cast<char*>(text), count, rect, format, nullptr);
}

int DrawTextW(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format) {
  return DrawChars(dc, const_cast<WCHAR*>(text), count, rect, format, nullptr);
}

int DrawTextExA(HDC dc, const char* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  return DrawChars(dc, const_cast<char*>(text), count, rect, format, params);
}

int DrawTextExW(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  return DrawChars(dc, const_cast<WCHAR*>(text), count, rect, format, params);
}

}  // namespace win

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
// One line of plain left-to-right text (no tabs, no prefixes, no line
// breaks, nothing to wrap or shorten, no right-to-left characters), the
// usual caption, is laid out right here, measured or drawn: its one line is
// the text itself at the sum of its advances. It is drawn by the same
// glyph-run drawer as every other line. A short UTF-16 caption is decoded
// without allocating. Other texts are laid out once per distinct request
// and then taken from a small cache of recent layouts (LayoutCache).
#include "platform/user/DrawText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/TextBidi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/gdi/TextRun.h"
#include "platform/user/DrawTextLayout.h"
#include "platform/user/LayoutCache.h"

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

// True when nothing in the format or the characters can break, expand,
// mark or reorder the text: then its layout is the text itself on one line,
// unless it is too wide for what the format does with a wide line (see
// FitsAsOneLine).
constexpr UINT kNeedsLayout = DT_TABSTOP | DT_RTLREADING | DT_PREFIXONLY;

// What the format makes of single characters.
// The characters that need the layout are all below 64: a tab, and with
// the format's say line breaks and the prefix "&". Below U+0590 (the
// Hebrew block) no character reads right to left.
struct PlainRule {
  explicit PlainRule(UINT format)
      : special(Bit(U'\t') | ((format & DT_NOPREFIX) ? 0 : Bit(U'&')) |
                ((format & DT_SINGLELINE) ? 0 : Bit(U'\r') | Bit(U'\n'))),
        wordBreaks((format & DT_SINGLELINE) == 0 && (format & DT_WORDBREAK)) {}
  static constexpr std::uint64_t Bit(char32_t c) { return std::uint64_t{1} << c; }
  bool Plain(char32_t c) const { return c < 64 ? (special & Bit(c)) == 0 : c < 0x0590; }
  // Word wrapping drops the spaces that end a line, even the last one.
  bool PlainEnd(char32_t last) const { return !(wordBreaks && last == U' '); }
  std::uint64_t special;
  bool wordBreaks;
};

bool PlainCharacters(std::u32string_view text, UINT format) {
  if (text.empty() || (format & kNeedsLayout)) return false;
  const PlainRule rule(format);
  for (char32_t c : text) {
    if (!rule.Plain(c)) return false;
  }
  return rule.PlainEnd(text.back());
}

// Whether a plain text of this width stays one line, as it is, in a
// rectangle `room` wide: wrapping breaks a line once a character does not
// fit, and an ellipsis (when drawing) shortens a line wider than the room.
bool FitsAsOneLine(long long widest, long long width, long long room, UINT format) {
  const bool wraps = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
  const bool shortens = (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) && !(format & DT_CALCRECT);
  return !((wraps && widest > room) || (shortens && width > room));
}

// The width of a run, and the widest any of its beginnings reaches (which
// is more than the width only where an advance is negative).
struct RunReach {
  long long width = 0;
  long long widest = 0;

  void Add(long long advance) {
    width += advance;
    widest = std::max(widest, width);
  }
};

RunReach ReachOf(text::FontFace& face, std::u32string_view text) {
  RunReach r;
  for (char32_t c : text) r.Add(face.Advance(c));
  return r;
}

// Where lines go. The first line's top: vertical centring and bottom
// alignment apply to one-line formats only.
long long FirstLineTop(const RECT& box, long long height, UINT format) {
  if (!(format & DT_SINGLELINE)) return box.top;
  if (format & DT_VCENTER) return box.top + (static_cast<long long>(box.bottom) - box.top - height) / 2;
  if (format & DT_BOTTOM) return box.bottom - height;
  return box.top;
}

long long LineLeft(const RECT& box, long long lineWidth, UINT format) {
  if (format & DT_CENTER) return box.left + (static_cast<long long>(box.right) - box.left - lineWidth) / 2;
  if (format & DT_RIGHT) return box.right - lineWidth;
  return box.left;
}

// What drawing returns: the height, or with a one-line format centred or at
// the bottom, the distance from the rectangle's top to the text's bottom.
int DrawnResult(const RECT& rect, long long top, long long height, UINT format) {
  const bool offset = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
  return Clamp32(offset ? top - rect.top + height : height);
}

// Measuring: the rectangle grows or shrinks to the text.
int Measured(RECT* rect, const RECT& box, long long widest, long long height, UINT format,
             const DRAWTEXTPARAMS* params) {
  rect->right = Clamp32(static_cast<long long>(box.left) + widest + (params ? params->iRightMargin : 0));
  rect->bottom = Clamp32(static_cast<long long>(rect->top) + height);
  // Measured for the bottom, the platform reports 1, not the height.
  return (format & DT_BOTTOM) ? 1 : Clamp32(height);
}

// The context's colours and the font's lines; drawing is clipped to the
// rectangle unless DT_NOCLIP.
text::RunStyle StyleOf(const DeviceContext& dc, const LOGFONTA& font, const RECT* rect, UINT format) {
  text::RunStyle style = text::StyleOf(dc, font);
  style.marksOnly = (format & DT_PREFIXONLY) != 0;
  if (!(format & DT_NOCLIP)) style.clip = rect;
  return style;
}

// How the text is laid out: by the one-line shortcut for plain text when it
// applies, else by the general layout or from the recent layouts; or by the
// general layout alone, every time.
enum class Layout { Any, General };

text::LayoutCache& RecentLayouts() {
  static text::LayoutCache cache;
  return cache;
}

// The formatting rectangle less the margins, and the height of a line.
struct Frame {
  RECT box;
  long long room;
  long long lineHeight;
};

Frame FrameOf(const RECT& rect, UINT format, const DRAWTEXTPARAMS* params, const text::FaceMetrics& m) {
  Frame f{rect, 0, m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0)};
  if (params) {
    f.box.left = Clamp32(static_cast<long long>(f.box.left) + params->iLeftMargin);
    f.box.right = Clamp32(static_cast<long long>(f.box.right) - params->iRightMargin);
  }
  f.room = static_cast<long long>(f.box.right) - f.box.left;
  return f;
}

// Measures or draws a text that is its own one line, `width` wide.
int OneLine(DeviceContext& dc, const text::ContextFont& font, std::u32string_view text, std::size_t units,
            long long width, const Frame& frame, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  if (params) params->uiLengthDrawn = static_cast<UINT>(units);
  if (format & DT_CALCRECT) return Measured(rect, frame.box, width, frame.lineHeight, format, params);
  const long long top = FirstLineTop(frame.box, frame.lineHeight, format);
  RasterTarget target(dc);
  text::DrawRun(target, font.face, text, Clamp32(LineLeft(frame.box, width, format)), Clamp32(top),
                StyleOf(dc, font.logical, rect, format));
  return DrawnResult(*rect, top, frame.lineHeight, format);
}

// Draws or measures the decoded text. `modified` receives the line as
// shown when DT_MODIFYSTRING asks for it and an ellipsis shortened the text
// (which is then one line); it is left empty otherwise.
int Draw(DeviceContext& dc, std::u32string_view text, std::size_t units, RECT* rect, UINT format,
         DRAWTEXTPARAMS* params, std::u32string* modified, Layout layout) {
  const text::ContextFont font = text::FontOf(dc);
  text::FontFace& face = font.face;
  const text::FaceMetrics& m = face.Metrics();

  // With DT_TABSTOP the second byte is the tab length, not format bits;
  // DrawTextEx with a parameter record takes the length from the record and
  // keeps those bits as formats.
  const bool tabInFormat = (format & DT_TABSTOP) && !params;
  const int tabStop = tabInFormat ? static_cast<int>((format >> 8) & 0xFF) : 0;
  if (tabInFormat) format &= ~0xFF00u;
  const Frame frame = FrameOf(*rect, format, params, m);
  const RECT& box = frame.box;
  const long long room = frame.room, lineHeight = frame.lineHeight;

  if (layout == Layout::Any && PlainCharacters(text, format)) {
    if (const RunReach run = ReachOf(face, text); FitsAsOneLine(run.widest, run.width, room, format)) {
      return OneLine(dc, font, text, units, run.width, frame, rect, format, params);
    }
  }

  text::LayoutRequest request;
  request.format = format;
  request.width = room;
  if (tabStop > 0) request.tabChars = tabStop;
  if (params && params->iTabLength > 0) request.tabChars = params->iTabLength;
  if (request.tabChars <= 0) request.tabChars = 8;

  std::vector<text::LaidLine> fresh;
  const std::vector<text::LaidLine>& lines = layout == Layout::General
                                                  ? (fresh = text::LayOutText(face, text, request))
                                                  : RecentLayouts().Lines(face, text, request);
  if (params) params->uiLengthDrawn = static_cast<UINT>(units);
  const long long height = lineHeight * static_cast<long long>(lines.size());
  long long widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);

  if (format & DT_CALCRECT) return Measured(rect, box, widest, height, format, params);
  if ((format & DT_MODIFYSTRING) && (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) && lines.size() == 1 &&
      lines[0].shortened) {
    *modified = text::SourceOf(lines[0], (format & DT_NOPREFIX) == 0);
  }

  const long long top = FirstLineTop(box, height, format);
  RasterTarget target(dc);
  const text::RunStyle style = StyleOf(dc, font.logical, rect, format);
  const bool hideMarks = (format & DT_HIDEPREFIX) != 0;
  const bool rtlReading = (format & DT_RTLREADING) != 0;
  text::LaidLine scratch;
  long long y = top;
  for (const auto& line : lines) {
    DrawLine(target, face, Displayed(line, rtlReading, hideMarks, scratch), LineLeft(box, line.width, format), y,
             style);
    y += lineHeight;
    if (y > INT32_MAX) break;
  }
  return DrawnResult(*rect, top, height, format);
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

// A short caption that is one plain line, read straight from the caller's
// characters: decoded, checked and measured in one pass, with nothing
// allocated. Characters that need the general decoding (a surrogate pair,
// a byte the code page moves, anything from U+0590 up) send the text the
// long way, as does a text longer than the pass keeps.
constexpr std::size_t kShortLine = 64;

struct ShortLine {
  char32_t chars[kShortLine];
  std::size_t units = 0;
  RunReach reach;
};

char32_t PlainUnit(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 && b < 0xA0 ? 0x0590 : b;  // the code page's own characters there
}
char32_t PlainUnit(WCHAR u) { return u; }

template <class Char>
bool ReadShortLine(text::FontFace& face, const Char* text, int count, UINT format, ShortLine& line) {
  if (format & kNeedsLayout) return false;
  const PlainRule rule(format);
  const std::size_t limit = count >= 0 ? static_cast<std::size_t>(count) : kShortLine + 1;
  std::size_t n = 0;
  for (; n < limit && (count >= 0 || text[n] != 0); ++n) {
    const char32_t c = PlainUnit(text[n]);
    if (n == kShortLine || !rule.Plain(c)) return false;
    line.chars[n] = c;
    line.reach.Add(face.Advance(c));
  }
  line.units = n;
  return n > 0 && rule.PlainEnd(line.chars[n - 1]);
}

template <class Char>
std::optional<int> DrawShortLine(DeviceContext& dc, const Char* text, int count, RECT* rect, UINT format,
                                 DRAWTEXTPARAMS* params) {
  const text::ContextFont font = text::FontOf(dc);
  ShortLine line;
  if (!ReadShortLine(font.face, text, count, format, line)) return std::nullopt;
  const Frame frame = FrameOf(*rect, format, params, font.face.Metrics());
  if (!FitsAsOneLine(line.reach.widest, line.reach.width, frame.room, format)) return std::nullopt;
  return OneLine(dc, font, std::u32string_view(line.chars, line.units), line.units, line.reach.width, frame, rect,
                 format, params);
}

template <class Char>
int DrawChars(HDC h, Char* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params,
              Layout layout = Layout::Any) {
  // The context comes first: on a bad one nothing else is read, the text
  // included.
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc || !rect || count < -1 || (!text && count != 0)) return 0;
  if (params && params->cbSize != sizeof(DRAWTEXTPARAMS)) return 0;
  // No characters at all: nothing is drawn or measured, and the rectangle
  // stays as it was. (An empty NUL-terminated text is still laid out: in
  // one-line mode it measures one line.)
  if (count == 0) return 0;
  if (layout == Layout::Any) {
    if (const std::optional<int> drawn = DrawShortLine(*dc, text, count, rect, format, params)) return *drawn;
  }
  const std::size_t units = Units(text, count);
  std::u32string modified;
  const int result = Draw(*dc, Decode(text, count), units, rect, format, params, &modified, layout);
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

namespace text {
int DrawTextExWGeneral(HDC dc, const WCHAR* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
  return DrawChars(dc, const_cast<WCHAR*>(text), count, rect, format, params, Layout::General);
}
}  // namespace text

}  // namespace win

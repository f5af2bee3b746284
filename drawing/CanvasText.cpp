// Canvas text: caption format flags, painting text enabled, flat-disabled
// and embossed, measuring, shortening with an ellipsis, text at right
// angles, and the Canvas font (made from a font object, its angle, the
// per-attribute font properties).
//
// Implementation notes: every text goes to the DC wrapper, which draws it
// up to its first NUL. Sizes are points; a font is asked for by character
// height in pixels, -20 x points / twips per pixel, rounded to nearest with
// ties to even (12 points at 15 twips per pixel: -16). Rectangles are added
// up in 64 bits and clamped, so no edge overflows.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "drawing/Canvas.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/TextEncoding.h"
#include "platform/user/SystemMetrics.h"
#include "colour/ModColor.h"

namespace zarvel {
namespace {

constexpr win::UINT kEllipses = win::DT_END_ELLIPSIS | win::DT_PATH_ELLIPSIS | win::DT_WORD_ELLIPSIS;
constexpr std::int32_t kHighlight = static_cast<std::int32_t>(0x80000014);
constexpr std::int32_t kShadow = static_cast<std::int32_t>(0x80000010);
constexpr float kDefaultSize = 8.25f;
constexpr int kPitchAndFamily = 4;  // what every Canvas font asks for

// The screen's vertical twips per pixel, used only to convert font sizes.
constexpr int TwipsPerPixelY() { return win::kTwipsPerPixel; }

int Clamp32(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
int Add(long long a, long long b) { return Clamp32(a + b); }

// Int(v / 2): the largest integer not above half of v.
long long FloorHalf(long long v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

win::COLORREF Translated(std::int32_t color) {
  return static_cast<win::COLORREF>(modColor::TranslateColor(color));
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string TrimSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The measured string always carries one NUL of its own.
std::string WithNul(const std::string& text) { return text + '\0'; }

}  // namespace

// Flags.

std::int32_t Canvas::GetTextFlags(std::int32_t alignment, bool wordWrap, bool expandTabs, bool isPath,
                                  bool supportsPrefix, bool rightToLeft) {
  win::UINT flags = isPath ? win::DT_PATH_ELLIPSIS : wordWrap ? win::DT_WORD_ELLIPSIS : win::DT_END_ELLIPSIS;
  if (!supportsPrefix) flags |= win::DT_NOPREFIX;
  if (rightToLeft) flags |= win::DT_RTLREADING;
  if (expandTabs) flags |= win::DT_EXPANDTABS;
  flags |= wordWrap ? win::DT_WORDBREAK : win::DT_SINGLELINE | win::DT_VCENTER;
  if (alignment == 1) flags |= win::DT_RIGHT;
  if (alignment == 2) flags |= win::DT_CENTER;
  return static_cast<std::int32_t>(flags);
}

// Painting and measuring.

win::RECT Canvas::PaintText(const std::string& text, std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height, std::int32_t flags, std::int32_t foreColor, bool enabled,
                            std::int32_t disabledHighlightColor, std::int32_t disabledShadowColor,
                            std::int32_t appearance) {
  if (text.empty()) return {0, 0, 0, 0};
  const auto format = static_cast<win::UINT>(flags);
  if (width < 0) width = TextWidth(text, (format & win::DT_NOPREFIX) != 0);
  if (height < 0) height = TextHeight(text);

  // Flat disabled text is the shadow colour; -1 keeps the current colour.
  const std::int32_t colour = appearance == 0 && !enabled ? disabledShadowColor : foreColor;
  std::optional<win::COLORREF> replaced;
  if (colour != modColor::kNoColor) {
    replaced = pDC.TextColor();
    pDC.SetTextColor(Translated(colour));
  }

  win::RECT r{left, top, Add(left, width), Add(top, height)};
  if (enabled || appearance == 0) {
    if (format & kEllipses) {
      win::DRAWTEXTPARAMS params;  // size 20, no tabs length, no margins
      pDC.DrawTextEx(text, r, format, params);
    } else {
      pDC.DrawText(text, r, format);
    }
  } else {
    // Embossed: the highlight one pixel right and down, the shadow over it.
    // The shadow pass sits at the true position, so its rectangle is the
    // result (measured like a plain pass when Flags ask for measuring).
    PaintText(text, Add(left, 1), Add(top, 1), width, height, flags, disabledHighlightColor, true, kHighlight,
              kShadow, 1);
    r = PaintText(text, left, top, width, height, flags, disabledShadowColor, true, kHighlight, kShadow, 1);
  }
  if (replaced) pDC.SetTextColor(*replaced);
  return r;
}

std::int32_t Canvas::TextWidth(const std::string& text, bool noPrefix) {
  win::RECT r{};
  pDC.DrawText(text, r, win::DT_CALCRECT | win::DT_EXPANDTABS | (noPrefix ? win::DT_NOPREFIX : 0));
  return r.right - r.left;
}

std::int32_t Canvas::TextHeight(const std::string& text, std::int32_t regionWidth, std::int32_t regionHeight) {
  if (regionWidth == 0) return pDC.GetTextExtentPoint32(text).cy;
  win::RECT r{0, 0, regionWidth, regionHeight};
  pDC.DrawText(text, r, win::DT_CALCRECT | win::DT_EXPANDTABS | win::DT_WORDBREAK);
  return r.bottom - r.top;
}

// Each pass of the shortening leaves the trimmed start of the text up to a
// character boundary, plus the suffix, one boundary shorter than the pass
// before; those candidates only widen as the cut moves right. So the cut
// where the passes would stop is found by bisection over the boundaries: a
// long text costs a few dozen measurements instead of one per character.
std::string Canvas::FitText(std::string text, std::int32_t width, const std::string& suffix) const {
  if (!pDC.IsValid()) return text;
  const auto fits = [&](const std::string& s) { return pDC.GetTextExtentPoint32(WithNul(s)).cx <= width; };
  if (fits(text)) return text;
  if (EndsWith(text, suffix)) text.erase(text.size() - suffix.size());
  if (text.empty()) return suffix;
  // Where a pass may cut: the start, and every byte that begins a character
  // (so a stray continuation byte goes with the character before it).
  std::vector<std::size_t> cuts{0};
  for (std::size_t i = 1; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
  }
  const auto candidate = [&](std::size_t cut) { return TrimSpaces(text.substr(0, cut)) + suffix; };
  // The passes stop at the first candidate that fits or is the suffix alone.
  const auto stops = [&](std::size_t cut) {
    const std::string c = candidate(cut);
    return c == suffix || fits(c);
  };
  std::size_t lo = 0, hi = cuts.size();  // stops at cuts[lo]; not at cuts[hi] and beyond
  while (hi - lo > 1) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (stops(cuts[mid])) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return candidate(cuts[lo]);
}

std::int32_t Canvas::PaintRotatedText(const std::shared_ptr<host::StdFont>& font, std::string text,
                                      std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                      std::int32_t direction, std::int32_t foreColor, bool enabled,
                                      std::int32_t disabledHighlightColor, std::int32_t disabledShadowColor,
                                      std::int32_t appearance) {
  std::erase(text, '&');
  ResolveSize(width, height);
  SetAngle(direction);
  if (direction == 0 || direction == 180) text = FitText(text, width, "...");
  if (direction == 90 || direction == 270) text = FitText(text, height, "...");
  const win::SIZE extent = pDC.GetTextExtentPoint32(WithNul(text));

  // Set through ForeColor and left so afterwards.
  const std::int32_t colour = appearance == 0 && !enabled ? disabledShadowColor : foreColor;
  if (colour != modColor::kNoColor) SetForeColor(colour);

  if (!enabled && appearance != 0) {
    PaintRotatedText(font, text, Add(left, 1), Add(top, 1), width, height, direction, disabledHighlightColor, true,
                     kHighlight, kShadow, 1);
    PaintRotatedText(font, text, left, top, width, height, direction, disabledShadowColor, true, kHighlight,
                     kShadow, 1);
  } else {
    // The start point is the text cell's top-left, turned with the text
    // counter-clockwise about itself.
    const long long l = left, t = top, w = width, h = height, cx = extent.cx, cy = extent.cy;
    std::optional<std::pair<long long, long long>> start;
    switch (direction) {
      case 0: start = {l + FloorHalf(w - cx), t + FloorHalf(h - cy)}; break;
      case 90: start = {l + FloorHalf(w - cy), t + h - FloorHalf(h - cx)}; break;
      case 180: start = {l + w - FloorHalf(w - cx), t + h - FloorHalf(h - cy)}; break;
      case 270: start = {l + w - FloorHalf(w - cy), t + FloorHalf(h - cx)}; break;
      default: break;  // not a right angle: nothing is written
    }
    if (start) pDC.TextOut(Clamp32(start->first), Clamp32(start->second), text);
  }
  SetAngle(0);
  return 0;
}

// The Canvas font.

void Canvas::SetAngle(std::int32_t angle) {
  if (angle == pAngle) return;
  pAngle = angle;
  CreateFont(Font());
}

win::HFONT Canvas::CreateFont(const std::shared_ptr<host::StdFont>& font, const std::string& name, float size,
                              bool bold, bool italic, bool underline, bool strikethrough) {
  win::HFONT made = MakeFont(font, name, size, bold, italic, underline, strikethrough, pAngle);
  if (made == 0) return 0;
  pDC.SelectFont(made);  // the successor goes in before the old font is deleted
  if (iFont != 0) pDC.DeleteFont(iFont);
  iFont = made;
  return made;
}

win::HFONT Canvas::MakeFont(const std::shared_ptr<host::StdFont>& font, const std::string& name, float size,
                            bool bold, bool italic, bool underline, bool strikethrough, std::int32_t angle) {
  // A copy: the caller's font object never changes.
  const std::shared_ptr<host::StdFont> work = font ? font->Clone() : host::StdFont::Create();
  if (!name.empty()) work->SetName(name);
  if (size != 0) {
    try {
      work->SetSize(static_cast<double>(size));
    } catch (const host::RuntimeError&) {
      return 0;  // a size no font can have (negative, not a number)
    }
  }
  if (bold) work->SetBold(true);
  if (italic) work->SetItalic(true);
  if (underline) work->SetUnderline(true);
  if (strikethrough) work->SetStrikethrough(true);

  const int pixelHeight = Clamp32(std::llrint(std::clamp(-20.0 * work->SizePoints() / TwipsPerPixelY(),
                                                         static_cast<double>(INT_MIN), static_cast<double>(INT_MAX))));
  const int tenths = Clamp32(static_cast<long long>(angle) * 10);
  return pDC.CreateFont(pixelHeight, 0, tenths, tenths, work->Bold() ? win::FW_BOLD : win::FW_NORMAL, work->Italic(),
                        work->Underline(), work->Strikethrough(), work->Charset(), win::OUT_DEFAULT_PRECIS,
                        win::CLIP_DEFAULT_PRECIS, win::DEFAULT_QUALITY, kPitchAndFamily, work->Name());
}

std::shared_ptr<host::StdFont> Canvas::Font() const {
  win::LOGFONTA lf{};
  win::GetObjectA(pDC.GetCurrentFont(), sizeof lf, &lf);
  auto font = host::StdFont::Create();
  font->SetBold(lf.lfWeight >= 401);
  font->SetItalic(lf.lfItalic != 0);
  font->SetUnderline(lf.lfUnderline != 0);
  font->SetStrikethrough(lf.lfStrikeOut != 0);
  font->SetCharset(0);
  font->SetName(win::text::ToUtf8(win::text::FromCp1252(lf.lfFaceName, static_cast<int>(strnlen(
                                                                            lf.lfFaceName, sizeof lf.lfFaceName)))));
  // A positive cell height, or none, reads as the default size.
  float size = static_cast<float>(static_cast<double>(TwipsPerPixelY()) * lf.lfHeight / -20.0);
  if (!(size >= 1)) size = kDefaultSize;
  font->SetSize(static_cast<double>(size));
  return font;
}

// The font properties: read from, or set on, a fresh description of the
// current font. That description has Charset 0, so every let resets it.

bool Canvas::FontBold() const { return Font()->Bold(); }
bool Canvas::FontItalic() const { return Font()->Italic(); }
bool Canvas::FontUnderline() const { return Font()->Underline(); }
bool Canvas::FontStrikethrough() const { return Font()->Strikethrough(); }
std::int32_t Canvas::FontSize() const { return Clamp32(std::llrint(Font()->SizePoints())); }
std::string Canvas::FontName() const { return Font()->Name(); }

void Canvas::SetFontBold(bool value) {
  auto font = Font();
  font->SetBold(value);
  CreateFont(font);
}

void Canvas::SetFontItalic(bool value) {
  auto font = Font();
  font->SetItalic(value);
  CreateFont(font);
}

void Canvas::SetFontUnderline(bool value) {
  auto font = Font();
  font->SetUnderline(value);
  CreateFont(font);
}

void Canvas::SetFontStrikethrough(bool value) {
  auto font = Font();
  font->SetStrikethrough(value);
  CreateFont(font);
}

void Canvas::SetFontSize(std::int32_t points) {
  if (points < 1) return;  // no font has that size: the font stays
  auto font = Font();
  font->SetSize(static_cast<double>(points));
  CreateFont(font);
}

void Canvas::SetFontName(const std::string& name) {
  auto font = Font();
  font->SetName(name);
  CreateFont(font);
}

bool Canvas::CompareFont(const std::shared_ptr<host::StdFont>& font1, const std::shared_ptr<host::StdFont>& font2) {
  return font1 && font2 && font1->SameAttributes(*font2);
}

}  // namespace zarvel

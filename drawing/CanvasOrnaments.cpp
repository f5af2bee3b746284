// Canvas: the ornaments controls are made of. Dithered boxes and lines,
// three-dimensional frames, the border styles and their widths, placing an
// element inside a border, focus rectangles, frame controls and edges,
// chevrons, sort arrows and check boxes. Gradients are in CanvasGradients.cpp.
//
// Implementation notes
// - The dither brush is a one-pixel checkerboard aligned to the surface's
//   origin: set bits in the DC's text colour, clear bits in its background
//   colour. Both are set for the drawing and put back afterwards.
// - A solid dithered box fills Width - 1 x Height - 1 pixels (right and
//   bottom exclusive); the frame form is four pattern copies, the right and
//   bottom ones starting on the last column and row, so with a DrawWidth
//   above 1 they grow outward.
// - A 3-D frame's outline starts at the top-right corner, runs to the
//   top-left and down the left in the first colour, then along the bottom
//   and up the right, past the top, in the second: the bottom-left and
//   top-right corner pixels belong to the second colour.
// - The inner parts of a border (the inner frame of a two-pixel style, the
//   offset box of an etched one) are drawn only when they have a size of at
//   least one pixel: a size that works out at 0 or below must not be taken
//   for "the full surface".
#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/SystemMetrics.h"
#include "colour/ModColor.h"

namespace zarvel {
namespace {

using modColor::kNoColor;
using modColor::TranslateColor;

constexpr std::int32_t kButtonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t kHighlight = static_cast<std::int32_t>(0x80000014);
constexpr std::int32_t kShadow = static_cast<std::int32_t>(0x80000010);
constexpr std::int32_t kCheckFlags = 5;  // centred both ways
constexpr int kCheckFontPoints = 10;

win::COLORREF Translated(std::int32_t color) { return static_cast<win::COLORREF>(TranslateColor(color)); }

bool Empty(std::int32_t width, std::int32_t height) { return width <= 0 || height <= 0; }

// Int(x / 2): the largest integer not above half of x.
std::int64_t HalfDown(std::int64_t x) { return x >= 0 ? x / 2 : -((-x + 1) / 2); }

std::int32_t Clamp32(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// The dither brush's two colours (-1 keeps the DC's), put back at the end
// of the drawing.
class DitherColours {
 public:
  DitherColours(DC& dc, std::int32_t backColor, std::int32_t foreColor) : dc_(dc) {
    if (backColor != kNoColor) {
      back_ = dc.BackColor();
      dc.SetBackColor(Translated(backColor));
    }
    if (foreColor != kNoColor) {
      text_ = dc.TextColor();
      dc.SetTextColor(Translated(foreColor));
    }
  }
  ~DitherColours() {
    if (back_) dc_.SetBackColor(*back_);
    if (text_) dc_.SetTextColor(*text_);
  }
  DitherColours(const DitherColours&) = delete;
  DitherColours& operator=(const DitherColours&) = delete;

 private:
  DC& dc_;
  std::optional<win::COLORREF> back_, text_;
};

// The border widths of the extended styles 0..14.
constexpr std::int32_t kExtendedBorderWidths[] = {0, 2, 1, 2, 1, 1, 1, 2, 2, 2, 2, 2, 4, 2, 2};

}  // namespace

// Dithering.

std::int32_t Canvas::DrawDitheredBox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                     std::int32_t backColor, std::int32_t foreColor, std::int32_t drawWidth,
                                     bool solid) {
  ResolveSize(width, height);
  if (Empty(width, height) || iBrush == 0) return 0;
  pDC.SelectBrush(iBrush);
  const DitherColours colours(pDC, backColor, foreColor);
  std::int32_t result = 0;
  if (solid) {
    result = pDC.FillRect(win::RECT{left, top, left + width - 1, top + height - 1}, iBrush);
  } else {
    pDC.PatBlt(left, top, width, drawWidth, win::PATCOPY);               // top
    pDC.PatBlt(left + width - 1, top, drawWidth, height, win::PATCOPY);  // right
    pDC.PatBlt(left, top + height - 1, width, drawWidth, win::PATCOPY);  // bottom
    pDC.PatBlt(left, top, drawWidth, height, win::PATCOPY);              // left
  }
  pDC.DeselectBrush();
  return result;
}

void Canvas::DrawDitheredLine(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                              win::DWORD rop, std::int32_t backColor, std::int32_t foreColor) {
  if (iBrush == 0) return;
  pDC.SelectBrush(iBrush);
  const DitherColours colours(pDC, backColor, foreColor);
  pDC.PatBlt(left, top, width, height, rop);
}

// Frames and borders.

void Canvas::Draw3DFrame(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                         std::int32_t topLeftColor, std::int32_t bottomRightColor, std::int32_t fillColor) {
  ResolveSize(width, height);
  if (Empty(width, height)) return;
  if (fillColor != kNoColor) DrawBox(left, top, width, height, -1, fillColor);
  const std::int32_t right = left + width - 1;
  const std::int32_t bottom = top + height - 1;

  // A side whose pen cannot be made is left out; the outline goes on from
  // where that side would have ended.
  auto side = [this](win::HPEN pen, std::int32_t x, std::int32_t y) {
    if (pen != 0) {
      pDC.LineTo(x, y);
    } else {
      win::POINT previous;
      pDC.MoveToEx(x, y, previous);
    }
  };
  auto makePen = [this](std::int32_t color) -> win::HPEN {
    return color == kNoColor ? 0 : pDC.CreatePen(win::PS_SOLID, 1, Translated(color));
  };

  win::POINT previous;
  pDC.MoveToEx(right, top, previous);
  win::HPEN pen = makePen(topLeftColor);
  if (pen != 0) pDC.SelectPen(pen);
  side(pen, left, top);    // top, right to left
  side(pen, left, bottom); // left
  if (pen != 0) pDC.DeletePen(pen);

  pen = makePen(bottomRightColor);
  if (pen != 0) pDC.SelectPen(pen);
  side(pen, right, bottom);   // bottom
  side(pen, right, top - 1);  // right, up past the top so its corner is drawn
  if (pen != 0) pDC.DeletePen(pen);
}

void Canvas::DrawBorder(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                        std::int32_t style, bool inset, std::int32_t backColor, std::int32_t highlightColor,
                        std::int32_t highlightDkColor, std::int32_t shadowColor, std::int32_t shadowDkColor,
                        std::int32_t borderColor, bool lightHeavy) {
  ResolveSize(width, height);
  if (Empty(width, height)) return;
  if (inset) {
    std::swap(highlightColor, shadowColor);
    std::swap(highlightDkColor, shadowDkColor);
    // A sunken heavy border keeps its darkest shadow inside.
    if (style == 1 && lightHeavy) std::swap(shadowColor, shadowDkColor);
  }
  if (backColor != kNoColor) DrawBox(left, top, width, height, -1, backColor);

  switch (style) {
    case 1:
      Draw3DFrame(left, top, width, height, highlightColor, shadowDkColor);
      if (!Empty(width - 2, height - 2))
        Draw3DFrame(left + 1, top + 1, width - 2, height - 2, highlightDkColor, shadowColor);
      break;
    case 2:
      Draw3DFrame(left, top, width, height, highlightColor, shadowColor);
      break;
    case 3:
      DrawBox(left, top, width, height, borderColor, -1);
      break;
    case 4:
      // Etched: the highlight box one pixel down and right, the shadow box over it.
      if (!Empty(width - 1, height - 1)) {
        DrawBox(left + 1, top + 1, width - 1, height - 1, highlightColor, -1);
        DrawBox(left, top, width - 1, height - 1, shadowColor, -1);
      }
      break;
    default:
      break;
  }
}

void Canvas::DrawExtendedBorder(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                std::int32_t style, std::int32_t backColor, std::int32_t highlightColor,
                                std::int32_t highlightDkColor, std::int32_t shadowColor, std::int32_t shadowDkColor,
                                std::int32_t borderColor, bool lightHeavy) {
  ResolveSize(width, height);
  if (Empty(width, height) || style < 0) return;
  if (style <= 5) {
    // The plain styles are DrawBorder's: (style, sunken) by extended style.
    constexpr struct {
      std::int32_t Style;
      bool Inset;
    } kPlain[] = {{0, false}, {1, true}, {2, true}, {1, false}, {2, false}, {3, false}};
    DrawBorder(left, top, width, height, kPlain[style].Style, kPlain[style].Inset, backColor, highlightColor,
               highlightDkColor, shadowColor, shadowDkColor, borderColor, lightHeavy);
    return;
  }
  if (style == 6) {
    DrawDitheredBox(left, top, width, height, backColor, borderColor, 1, false);
    return;
  }
  if (backColor != kNoColor && style != 12) DrawBox(left, top, width, height, -1, backColor);
  const std::int32_t right = left + width, bottom = top + height;
  switch (style) {
    case 7:  // etched frame
      if (!Empty(width - 1, height - 1)) {
        DrawBox(left + 1, top + 1, width - 1, height - 1, highlightColor, -1);
        DrawBox(left, top, width - 1, height - 1, shadowColor, -1);
      }
      break;
    case 8:  // etched line along the top
      DrawLine(left, top, right, top, shadowColor);
      DrawLine(left, top + 1, right, top + 1, highlightColor);
      break;
    case 9:  // along the bottom
      DrawLine(left, bottom - 2, right, bottom - 2, shadowColor);
      DrawLine(left, bottom - 1, right, bottom - 1, highlightColor);
      break;
    case 10:  // along the left
      DrawLine(left, top, left, bottom, shadowColor);
      DrawLine(left + 1, top, left + 1, bottom, highlightColor);
      break;
    case 11:  // along the right
      DrawLine(right - 1, top, right - 1, bottom, highlightColor);
      DrawLine(right - 2, top, right - 2, bottom, shadowColor);
      break;
    case 12:
      DrawRoundRect(left, top, width, height, borderColor, backColor, 10, 1, 0, 0);
      break;
    case 13: {
      // Double frame: shadow and highlight outside, the face and the shadow inside.
      const std::int32_t face = backColor == kNoColor ? kButtonFace : backColor;
      DrawBorder(left, top, width, height, 1, false, face, shadowColor, face, shadowColor, highlightColor, borderColor,
                 lightHeavy);
      break;
    }
    default:  // 14 and above: the background only
      break;
  }
}

std::int32_t Canvas::GetBorderWidth(std::int32_t style, std::int32_t extra, bool extended) {
  std::int32_t width = 0;
  if (!extended)
    width = style != 0 ? 1 : 0;
  else if (style >= 0 && style < static_cast<std::int32_t>(std::size(kExtendedBorderWidths)))
    width = kExtendedBorderWidths[style];
  return Clamp32(std::int64_t{width} + extra);
}

void Canvas::GetAlignment(std::int32_t alignment, std::int32_t& left, std::int32_t& top, std::int32_t width,
                          std::int32_t height, std::int32_t regionWidth, std::int32_t regionHeight,
                          std::int32_t offsetX, std::int32_t offsetY, std::int32_t borderStyle,
                          std::int32_t margin) {
  const std::int64_t inset = std::int64_t{GetBorderWidth(borderStyle, 0, true)} + 2;
  const std::int64_t w = std::int64_t{regionWidth} - 2 * std::int64_t{margin};
  const std::int64_t h = std::int64_t{regionHeight} - 2 * std::int64_t{margin};
  if (alignment == 9) alignment = 0;
  std::int64_t x = left, y = top;
  if (alignment >= 0 && alignment <= 8) {
    const int column = alignment % 3, row = alignment / 3;
    x = column == 0 ? inset : column == 1 ? HalfDown(w - width) : w - (width + inset);
    y = row == 0 ? inset : row == 1 ? HalfDown(h - height) : h - (height + inset);
  }
  left = Clamp32(x + offsetX + margin);
  top = Clamp32(y + offsetY + margin);
}

// Platform frames.

std::int32_t Canvas::DrawFocus(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  ResolveSize(width, height);
  return pDC.DrawFocusRect(win::RECT{left, top, left + width, top + height});
}

std::int32_t Canvas::DrawControl(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                 std::int32_t control, std::int32_t flags) {
  ResolveSize(width, height);
  win::RECT r{left, top, left + width, top + height};
  return pDC.DrawFrameControl(r, static_cast<win::UINT>(control), static_cast<win::UINT>(flags));
}

std::int32_t Canvas::DrawEdge(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                              std::int32_t edge, std::int32_t style, bool solid) {
  ResolveSize(width, height);
  if (solid) DrawBox(left, top, width, height, -1, kButtonFace);
  win::RECT r{left, top, left + width, top + height};
  return pDC.DrawEdge(r, static_cast<win::UINT>(edge), static_cast<win::UINT>(style));
}

// Small glyphs.

void Canvas::DrawChevron(std::int32_t left, std::int32_t top, std::int32_t size, bool enabled, std::int32_t foreColor,
                         std::int32_t disabledHighlightColor, std::int32_t disabledShadowColor, bool doubleChevron) {
  const std::int32_t colour = enabled ? foreColor : disabledShadowColor;
  DrawLine(left + 1, top, left + size + 1, top + size, colour);                 // down-stroke
  DrawLine(left + 1, top + 2 * size - 1, left + size + 1, top + size - 1, colour);  // up-stroke
  if (!enabled) {
    // The highlight one pixel left of the down-stroke and under the up-stroke.
    DrawLine(left, top, left + size, top + size, disabledHighlightColor);
    DrawLine(left + 1, top + 2 * size, left + size + 2, top + size - 1, disabledHighlightColor);
  }
  if (doubleChevron)
    DrawChevron(left + size + 1, top, size, enabled, foreColor, disabledHighlightColor, disabledShadowColor, false);
}

void Canvas::DrawSortArrow(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                           bool ascending, std::int32_t appearance, std::int32_t /*backColor*/,
                           std::int32_t highlightColor, std::int32_t shadowColor) {
  // The apex columns: the middle, rounded from the left and from the right.
  const auto apex = static_cast<std::int32_t>(std::nearbyint(left + width / 2.0));
  const auto apexRight = static_cast<std::int32_t>(std::nearbyint(left + width - width / 2.0));
  const std::int32_t right = left + width, bottom = top + height;
  if (appearance == 0) {
    // An arrow too small to have an inside is not filled: the seed of the
    // fill would lie outside it and flood the surroundings.
    const bool fill = width > 0 && height >= 3;
    if (ascending) {
      DrawLine(left, bottom, right, bottom, shadowColor);
      DrawLine(apexRight, top, right, bottom, shadowColor);
      DrawLine(apex, top, left, bottom, shadowColor);
      if (fill) FillArea(apex, bottom - 2, shadowColor);
    } else {
      DrawLine(left, top, right, top, shadowColor);
      DrawLine(left, top, apex, bottom, shadowColor);
      DrawLine(right, top, apexRight, bottom, shadowColor);
      // The sides stop short of the point; the point closes the outline so
      // that the fill cannot run out through it.
      Plot(apex, bottom, shadowColor);
      Plot(apexRight, bottom, shadowColor);
      if (fill) FillArea(apex, top + 2, shadowColor);
    }
    return;
  }
  // Lit from the top left: faces turned that way are in the highlight.
  if (ascending) {
    DrawLine(left, bottom, right, bottom, highlightColor);
    DrawLine(apexRight, top, right, bottom, highlightColor);
    DrawLine(apex, top, left, bottom, shadowColor);
  } else {
    DrawLine(left, top, right, top, shadowColor);
    DrawLine(left, top, apex, bottom, shadowColor);
    DrawLine(right, top, apexRight, bottom, highlightColor);
  }
}

void Canvas::DrawCheckbox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, bool checked,
                          bool grayed, std::int32_t backColor, std::int32_t borderColor, std::int32_t tickColor,
                          std::int32_t grayColor) {
  if (width == 0) width = win::GetSystemMetrics(win::SM_CXMENUCHECK);
  if (height == 0) height = win::GetSystemMetrics(win::SM_CYMENUCHECK);
  if (Empty(width, height)) return;
  DrawBox(left, top, width, height, borderColor, backColor);
  if (grayed) {
    DrawDitheredBox(left + 1, top + 1, width - 1, height - 1, backColor, grayColor, 1, true);
    tickColor = modColor::LightenColor(modColor::LightenColor(tickColor));
  }
  if (!checked) return;
  // The letter "a" of the symbol face is the check mark.
  const win::HFONT previous = pDC.GetCurrentFont();
  win::HFONT mark = MakeFont(nullptr, "Marlett", kCheckFontPoints, false, false, false, false, 0);
  if (mark == 0) return;
  pDC.SelectFont(mark);
  PaintText("a", left, top - 1, width, height, kCheckFlags, tickColor, true, kHighlight, kShadow, 1);
  pDC.SelectFont(previous);
  pDC.DeleteFont(mark);
}

}  // namespace zarvel

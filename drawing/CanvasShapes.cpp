// Canvas: the plain shapes (boxes, round rectangles, ellipses, polygons,
// lines), flood fills, single pixels and the copy of the surface out.
//
// Implementation notes
// - Sizes below 0 are resolved to the surface's before any arithmetic, so a
//   full-size shape with a non-zero Left runs past the right edge and is
//   clipped by the platform.
// - DrawBox fills exactly Width x Height pixels (right and bottom edges
//   exclusive) and draws its outline on the outermost ring: counter-clockwise
//   from the top-right corner, ending one pixel above the top so that the
//   top-right pixel itself is drawn.
// - DrawRoundRect fills a region one pixel wider and taller than the
//   outline's box, which is where the platform's rounded region and rounded
//   outline meet.
// - Every pen, brush and region made here is deleted before returning; a
//   stock brush is only taken out of the context again, never deleted.
#include "drawing/Canvas.h"

#include "platform/gdi/Coordinates.h"
#include "platform/gdi/Gdi.h"
#include "colour/ModColor.h"

namespace zarvel {
namespace {

using modColor::kNoColor;
using modColor::TranslateColor;

win::COLORREF Translated(std::int32_t color) { return static_cast<win::COLORREF>(TranslateColor(color)); }

// Left + Width and the like, worked out in 64 bits and held within the
// coordinate range: a shape reaching past the end of the range is clipped
// by the platform like any other that runs off the surface.
std::int32_t Plus(std::int64_t a, std::int64_t b) { return win::HeldCoordinate(a + b); }

}  // namespace

win::HBRUSH Canvas::zShapeBrush(std::int32_t color, std::int32_t fillStyle) {
  const auto rgb = static_cast<win::COLORREF>(color);
  // Hatch gaps follow the DC's background mode (transparent from Create on).
  return fillStyle == 0 ? pDC.CreateSolidBrush(rgb) : pDC.CreateHatchBrush(GetHatchStyle(fillStyle), rgb);
}

win::HPEN Canvas::zShapePen(std::int32_t style, std::int32_t width, std::int32_t color) {
  return pDC.CreatePen(style, width, static_cast<win::COLORREF>(color));
}

std::int32_t Canvas::DrawBox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                             std::int32_t borderColor, std::int32_t fillColor, std::int32_t borderWidth,
                             std::int32_t borderStyle, std::int32_t fillStyle) {
  ResolveSize(width, height);
  std::int32_t result = 0;
  if (fillColor != kNoColor) {
    win::HBRUSH brush = zShapeBrush(TranslateColor(fillColor), fillStyle);
    if (brush != 0) {
      result = pDC.FillRect(win::RECT{left, top, Plus(left, width), Plus(top, height)}, brush);
      pDC.DeleteBrush(brush);
    }
  }
  if (borderColor != kNoColor) {
    win::HPEN pen = zShapePen(borderStyle, borderWidth, TranslateColor(borderColor));
    if (pen != 0) {
      const std::int32_t right = Plus(left, std::int64_t{width} - 1);
      const std::int32_t bottom = Plus(top, std::int64_t{height} - 1);
      win::POINT previous;
      pDC.SelectPen(pen);
      pDC.MoveToEx(right, top, previous);
      pDC.LineTo(left, top);        // top, right to left
      pDC.LineTo(left, bottom);     // left
      pDC.LineTo(right, bottom);    // bottom
      pDC.LineTo(right, Plus(top, -1));  // right, up past the top so its corner is drawn
      pDC.DeletePen(pen);
      result = -1;
    }
  }
  return result;
}

std::int32_t Canvas::DrawRoundRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                   std::int32_t borderColor, std::int32_t fillColor, std::int32_t cornerSize,
                                   std::int32_t borderWidth, std::int32_t borderStyle, std::int32_t fillStyle) {
  ResolveSize(width, height);
  if (fillColor != kNoColor) {
    win::HBRUSH brush = zShapeBrush(TranslateColor(fillColor), fillStyle);
    if (brush != 0) {
      win::HRGN region = pDC.CreateRoundedRectangularRegion(left, top, Plus(left, std::int64_t{width} + 1),
                                                            Plus(top, std::int64_t{height} + 1), cornerSize, cornerSize);
      pDC.FillRegion(region, brush);
      pDC.DeleteRegion(region);
      pDC.DeleteBrush(brush);
    }
  }
  if (borderColor != kNoColor) {
    win::HPEN pen = zShapePen(borderStyle, borderWidth, TranslateColor(borderColor));
    if (pen != 0) {
      pDC.SelectBrush(pDC.GetStockObject(win::NULL_BRUSH));
      pDC.SelectPen(pen);
      pDC.RoundRect(left, top, Plus(left, width), Plus(top, height), cornerSize);
      pDC.DeselectBrush();
      pDC.DeletePen(pen);
    }
  }
  return 0;
}

template <class Draw>
std::int32_t Canvas::zOutlinedShape(std::int32_t borderColor, std::int32_t fillColor, std::int32_t borderWidth,
                                    std::int32_t borderStyle, std::int32_t fillStyle, Draw draw) {
  const bool ownBrush = fillColor != kNoColor;
  win::HBRUSH brush = ownBrush ? zShapeBrush(TranslateColor(fillColor), fillStyle)
                               : pDC.GetStockObject(win::NULL_BRUSH);
  if (brush != 0) pDC.SelectBrush(brush);
  // With no border colour the outline takes whatever pen the DC holds now:
  // its initial pen, since every primitive takes its own pens out again.
  win::HPEN pen = 0;
  if (borderColor != kNoColor) {
    pen = zShapePen(borderStyle, borderWidth, TranslateColor(borderColor));
    if (pen != 0) pDC.SelectPen(pen);
  }
  const std::int32_t result = draw();
  if (pen != 0) pDC.DeletePen(pen);
  if (ownBrush && brush != 0)
    pDC.DeleteBrush(brush);
  else if (brush != 0)
    pDC.DeselectBrush();  // the null brush is the platform's: taken out, never deleted
  return result;
}

std::int32_t Canvas::DrawEllipse(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                 std::int32_t borderColor, std::int32_t fillColor, std::int32_t borderWidth,
                                 std::int32_t borderStyle, std::int32_t fillStyle) {
  ResolveSize(width, height);
  return zOutlinedShape(borderColor, fillColor, borderWidth, borderStyle, fillStyle,
                        [&] { return pDC.Ellipse(left, top, Plus(left, width), Plus(top, height)); });
}

std::int32_t Canvas::DrawPolygon(const std::vector<win::POINT>& points, std::int32_t borderColor,
                                 std::int32_t fillColor, std::int32_t borderWidth, std::int32_t borderStyle,
                                 std::int32_t fillStyle) {
  if (points.empty()) return 0;  // there is no first point to start from
  return zOutlinedShape(borderColor, fillColor, borderWidth, borderStyle, fillStyle,
                        [&] { return pDC.Polygon(points.data(), static_cast<int>(points.size())); });
}

std::int32_t Canvas::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t color,
                              std::int32_t drawWidth, std::int32_t drawStyle) {
  if (x2 == -1) x2 = x1;
  if (y2 == -1) y2 = y1;
  const std::int32_t rgb = color == kNoColor ? static_cast<std::int32_t>(pDC.TextColor()) : TranslateColor(color);
  win::HPEN pen = zShapePen(drawStyle, drawWidth, rgb);
  if (pen == 0) return 0;
  win::POINT previous;
  pDC.SelectPen(pen);
  pDC.MoveToEx(x1, y1, previous);
  const std::int32_t result = pDC.LineTo(x2, y2);
  pDC.DeletePen(pen);
  return result;
}

std::int32_t Canvas::FillArea(std::int32_t x, std::int32_t y, std::int32_t fillColor, std::int32_t fillStyle) {
  win::HBRUSH brush = zShapeBrush(TranslateColor(fillColor), fillStyle);
  if (brush == 0) return 0;
  pDC.SelectBrush(brush);
  const win::COLORREF area = pDC.GetPixelColor(x, y);
  const std::int32_t result = pDC.ExtFloodFill(x, y, area, win::FLOODFILLSURFACE);
  pDC.DeleteBrush(brush);
  return result;
}

std::int32_t Canvas::Plot(std::int32_t x1, std::int32_t y1, std::int32_t color) {
  return pDC.SetPixelColor(x1, y1, Translated(color));
}

std::int32_t Canvas::Point(std::int32_t x, std::int32_t y) const {
  return static_cast<std::int32_t>(pDC.GetPixelColor(x, y));
}

std::int32_t Canvas::BitBlt(win::HDC hDC, std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height) {
  ResolveSize(width, height);
  return pDC.BitBlt(hDC, left, top, width, height, 0, 0, win::SRCCOPY);
}

}  // namespace zarvel

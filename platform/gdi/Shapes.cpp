// Filled shapes: Rectangle, Ellipse, RoundRect and Polygon, outlined with
// the selected pen and filled with the selected brush through the mix mode.
//
// Implementation notes:
// - Reversed corners are swapped. With a one-pixel pen a shape covers
//   left..right-1 and top..bottom-1: the outline is its boundary and the
//   brush fills the rest. With the null pen there is no outline and the
//   fill covers one pixel less to the right and at the bottom.
// - A wide pen (width w) is centred on that one-pixel outline, reaching
//   w / 2 pixels out and (w - 1) / 2 in; PS_INSIDEFRAME first shrinks the
//   figure by w / 2 so that the stroke stays inside the bounds. Rectangle
//   and Polygon strokes are round-joined paths (PenStroker); ellipse and
//   rounded-rectangle strokes are the ring between the grown and the shrunk
//   shape.
// - Interior and outline never overlap: ShapeCanvas writes each pixel once.
// - Styled pens draw Rectangle and Polygon outlines with their pattern;
//   curved outlines are drawn solid. A Rectangle outline is walked the way
//   the platform lays out a rectangle's figure: from the top-right corner
//   leftwards along the top, down the left side, along the bottom and up
//   the right side, so the pattern counts from the top-right corner.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/PenStroker.h"
#include "platform/gdi/PolygonFill.h"
#include "platform/gdi/RoundShape.h"

namespace win {

namespace {

// What every shape call needs: context, its pen and brush, the target.
struct ShapeCall {
  explicit ShapeCall(HDC h)
      : dc(HandleTable::Instance().Lookup<DeviceContext>(h)),
        pen(dc ? dc->Selected().pen : nullptr),
        brushObject(dc ? dc->Selected().brush : nullptr) {}

  bool Ok() const { return dc && pen && brushObject; }

  DeviceContext* dc;
  const Pen* pen;
  const Brush* brushObject;
};

Box64 Ordered(int left, int top, int right, int bottom) {
  return Box64{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// How far a wide pen reaches out of and into the outline it is centred on.
i64 ReachOut(int width) { return width / 2; }
i64 ReachIn(int width) { return (width - 1) / 2; }

// Ellipse and RoundRect: the shape in the box, stroked and filled.
BOOL DrawRoundShape(HDC h, const Box64& box, i64 cornerWidth, i64 cornerHeight) {
  ShapeCall call(h);
  if (!call.Ok()) return FALSE;
  if (box.Empty()) return TRUE;
  RasterTarget target(*call.dc);
  ShapeCanvas canvas(target);
  BrushPainter brush(*call.dc, *call.brushObject, target);
  PenStroker pen(*call.dc, *call.pen, target);
  const RoundShape shape(box, cornerWidth, cornerHeight);
  const Box64& visible = canvas.Visible();

  if (pen.IsNull()) {
    const RoundShape smaller(Box64{box.left, box.top, box.right - 1, box.bottom - 1}, cornerWidth, cornerHeight);
    canvas.Paint(&brush, 0, visible.top, visible.bottom, [&](i64 y, std::vector<Span64>& spans) {
      Span64 s;
      if (smaller.Row(y, &s)) spans.push_back(s);
    });
    return TRUE;
  }
  RoundShape outer = shape, inner = shape;
  if (pen.IsWide()) {
    const RoundShape centre = call.pen->Style() == PS_INSIDEFRAME ? shape.Inflated(-ReachOut(pen.Width())) : shape;
    outer = centre.Inflated(ReachOut(pen.Width()));
    inner = centre.Inflated(-ReachIn(pen.Width()));
  }
  const Box64 rows = Intersect(outer.Box(), visible);
  for (i64 y = rows.top; y < rows.bottom; ++y) {
    // The ring: the outer shape less the inner one's interior.
    Span64 whole, hole;
    if (!outer.Row(y, &whole)) continue;
    if (!inner.InteriorRow(y, &hole) || hole.x0 >= hole.x1) {
      canvas.AddPenSpan(y, whole.x0, whole.x1);
      continue;
    }
    canvas.AddPenSpan(y, whole.x0, hole.x0);
    canvas.AddPenSpan(y, hole.x1, whole.x1);
  }
  canvas.Paint(&brush, pen.Colour(), rows.top, rows.bottom, [&](i64 y, std::vector<Span64>& spans) {
    Span64 s;
    if (inner.InteriorRow(y, &s)) spans.push_back(s);
  });
  return TRUE;
}

}  // namespace

BOOL Rectangle(HDC h, int left, int top, int right, int bottom) {
  ShapeCall call(h);
  if (!call.Ok()) return FALSE;
  Box64 box = Ordered(left, top, right, bottom);
  if (box.Empty()) return TRUE;
  RasterTarget target(*call.dc);
  ShapeCanvas canvas(target);
  BrushPainter brush(*call.dc, *call.brushObject, target);
  PenStroker pen(*call.dc, *call.pen, target);
  auto fillBox = [&](const Box64& fill) {
    canvas.Paint(&brush, pen.Colour(), fill.top, fill.bottom, [&](i64, std::vector<Span64>& spans) {
      spans.push_back(Span64{fill.left, fill.right});
    });
  };
  if (pen.IsNull()) {
    fillBox(Box64{box.left, box.top, box.right - 1, box.bottom - 1});
    return TRUE;
  }
  if (pen.IsWide() && call.pen->Style() == PS_INSIDEFRAME) {
    const i64 out = ReachOut(pen.Width()), in = ReachIn(pen.Width());
    box = Box64{box.left + out, box.top + out, box.right - in, box.bottom - in};
    if (box.right <= box.left) box.right = box.left + 1;
    if (box.bottom <= box.top) box.bottom = box.top + 1;
  }
  // The outline runs through the corner pixels; the fill is what it encloses.
  const i64 r = box.right - 1, b = box.bottom - 1;
  if (!pen.IsWide() && (box.right - box.left <= 2 || box.bottom - box.top <= 2)) {
    // Too thin for an interior: every pixel is outline.
    const Box64& v = canvas.Visible();
    for (i64 y = std::max(box.top, v.top); y <= std::min(b, v.bottom - 1); ++y) {
      canvas.AddDot(box.left, y, pen.Colour());
      canvas.AddDot(r, y, pen.Colour());
    }
    for (i64 x = std::max(box.left, v.left); x <= std::min(r, v.right - 1); ++x) {
      canvas.AddDot(x, box.top, pen.Colour());
      canvas.AddDot(x, b, pen.Colour());
    }
    canvas.Paint(pen.Colour());
    return TRUE;
  }
  pen.Stroke(canvas, {{r, box.top}, {box.left, box.top}, {box.left, b}, {r, b}}, true);
  fillBox(Box64{box.left + 1, box.top + 1, r, b});
  return TRUE;
}

BOOL Ellipse(HDC h, int left, int top, int right, int bottom) {
  const Box64 box = Ordered(left, top, right, bottom);
  return DrawRoundShape(h, box, box.right - box.left, box.bottom - box.top);
}

BOOL RoundRect(HDC h, int left, int top, int right, int bottom, int width, int height) {
  return DrawRoundShape(h, Ordered(left, top, right, bottom), std::abs(i64{width}), std::abs(i64{height}));
}

BOOL Polygon(HDC h, const POINT* points, int count) {
  ShapeCall call(h);
  if (!call.Ok() || !points || count < 2) return FALSE;
  std::vector<Point64> path;
  path.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) path.push_back(Point64{points[i].x, points[i].y});
  RasterTarget target(*call.dc);
  ShapeCanvas canvas(target);
  BrushPainter brush(*call.dc, *call.brushObject, target);
  PenStroker pen(*call.dc, *call.pen, target);
  pen.Stroke(canvas, path, true);
  const PolygonFill fill(path, call.dc->state.polyFillMode);
  canvas.Paint(&brush, pen.Colour(), fill.Top(), fill.Bottom(),
               [&](i64 y, std::vector<Span64>& spans) { fill.Row(y, spans); });
  return TRUE;
}

}  // namespace win

// Turns a path (a polyline, open or closed) into the pen's pixels on a
// ShapeCanvas.
//
// Implementation notes:
// - Width 0 and 1 are one-pixel pens: each segment is
//   a LineRasterizer walk without its end point, which is where the next
//   segment starts. Styles PS_DASH (18 on, 6 off), PS_DOT (3, 3),
//   PS_DASHDOT (9, 6, 3, 6) and PS_DASHDOTDOT (9, 3, 3, 3, 3, 3) count
//   pixels along the path and carry on from one segment to the next; the
//   gaps take the background colour in OPAQUE mode and are skipped in
//   TRANSPARENT mode.
// - Wider pens are round and solid, whatever their style: the stroke is
//   every pixel whose centre lies within width / 2 of a segment's body,
//   plus round caps and joins. The caps and joins are the platform's pen
//   dot, a little inside the true circle: a pixel counts when its centre is
//   nearer than sqrt((width / 2)^2 - 1/4). With width 3 the dot is a plus,
//   so a 3-pixel line's ends and a rectangle's corners leave out their
//   diagonal pixels; widths 2, 4 and 5 come out as the circle would. An
//   even width is centred half a pixel up and left of the path, so that a
//   horizontal line covers exactly `width` rows.
// - Widths above kMaxWidth are drawn at kMaxWidth, already wider than any
//   surface.
#pragma once

#include <vector>

#include "platform/gdi/Pen.h"
#include "platform/gdi/ShapeCanvas.h"

namespace win {

struct Point64 {
  i64 x = 0;
  i64 y = 0;
};

class PenStroker {
 public:
  static constexpr int kMaxWidth = 1 << 16;

  PenStroker(const DeviceContext& dc, const Pen& pen, const RasterTarget& target);

  bool IsNull() const { return null_; }
  bool IsWide() const { return width_ > 1; }
  int Width() const { return width_; }
  Pixel Colour() const { return colour_; }

  void Stroke(ShapeCanvas& canvas, const std::vector<Point64>& points, bool closed);
  // One segment of a one-pixel pen written straight to the target: its
  // walk meets each pixel once, so nothing needs collecting first.
  void ThinSegmentDirect(RasterTarget& target, const Point64& a, const Point64& b);

  // True when the one-pixel pen is "on" at a position along the path.
  static bool StyleOn(int style, i64 position);

 private:
  void ThinSegment(ShapeCanvas& canvas, const Point64& a, const Point64& b);
  // Walks a one-pixel segment through the visible box, calling put(x, y,
  // colour) for every pixel the style draws.
  template <class Put>
  void WalkThin(const Box64& visible, const Point64& a, const Point64& b, Put put);
  void WideStroke(ShapeCanvas& canvas, const std::vector<Point64>& points, bool closed);

  bool null_ = false;
  int style_ = PS_SOLID;
  int width_ = 1;
  Pixel colour_ = 0;
  Pixel background_ = 0;
  bool opaque_ = true;
  i64 position_ = 0;  // pixels walked so far, for the style pattern
};

}  // namespace win

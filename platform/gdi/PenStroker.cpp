// Pen strokes: one-pixel styled lines and round wide lines.
#include "platform/gdi/PenStroker.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/LineRasterizer.h"

namespace win {

namespace {

using i128 = __int128;

struct StylePattern {
  int style;
  int count;
  int runs[6];  // on, off, on, off ...
};

constexpr StylePattern kStyles[] = {
    {PS_DASH, 2, {18, 6}},
    {PS_DOT, 2, {3, 3}},
    {PS_DASHDOT, 4, {9, 6, 3, 6}},
    {PS_DASHDOTDOT, 6, {9, 3, 3, 3, 3, 3}},
};

// A round-capped segment in doubled coordinates: the centre of pixel
// (x, y) is (2x, 2y) and the radius is the pen width.
struct Capsule {
  i64 ax, ay, bx, by, r;
  bool exact;  // small enough for the exact integer test

  // The end discs keep a pixel whose centre is nearer than r^2 - 1 (a
  // quarter pixel squared inside the circle, in doubled units): see the
  // notes in the header.
  i64 CapR2() const { return r * r - 1; }

  bool Inside(i64 px, i64 py) const {
    const i64 dx = bx - ax, dy = by - ay;
    const i64 vx = px - ax, vy = py - ay;
    const i64 t = vx * dx + vy * dy;
    const i64 len = dx * dx + dy * dy;
    if (len == 0 || t <= 0) return vx * vx + vy * vy < CapR2();
    if (t >= len) {
      const i64 wx = px - bx, wy = py - by;
      return wx * wx + wy * wy < CapR2();
    }
    const i128 cross = i128{dx} * vy - i128{dy} * vx;
    return cross * cross <= i128{r * r} * len;
  }

  // The doubled x extent of row y (doubled) in floating point, or false.
  bool Extent(long double y, long double* lo, long double* hi) const {
    *lo = HUGE_VALL;
    *hi = -HUGE_VALL;
    const long double R = static_cast<long double>(r);
    const long double capR2 = static_cast<long double>(CapR2());
    for (auto [cx, cy] : {std::pair<i64, i64>{ax, ay}, std::pair<i64, i64>{bx, by}}) {
      const long double d = y - static_cast<long double>(cy);
      if (d * d <= capR2) {
        const long double s = std::sqrt(capR2 - d * d);
        *lo = std::min(*lo, cx - s);
        *hi = std::max(*hi, cx + s);
      }
    }
    const long double dx = static_cast<long double>(bx - ax), dy = static_cast<long double>(by - ay);
    const long double len = dx * dx + dy * dy;
    if (len > 0) {
      const long double vy = y - static_cast<long double>(ay);
      long double from = -HUGE_VALL, to = HUGE_VALL;
      // Projection within the segment: 0 <= dx (X - ax) + dy vy <= len.
      if (dx != 0) {
        long double p = (0 - dy * vy) / dx, q = (len - dy * vy) / dx;
        if (p > q) std::swap(p, q);
        from = std::max(from, p);
        to = std::min(to, q);
      } else if (dy * vy < 0 || dy * vy > len) {
        from = HUGE_VALL;
      }
      // Distance from the line: |dx vy - dy (X - ax)| <= r sqrt(len).
      const long double reach = R * std::sqrt(len);
      if (dy != 0) {
        long double p = (dx * vy - reach) / dy, q = (dx * vy + reach) / dy;
        if (p > q) std::swap(p, q);
        from = std::max(from, p);
        to = std::min(to, q);
      } else if (std::fabs(dx * vy) > reach) {
        from = HUGE_VALL;
      }
      if (from <= to) {
        *lo = std::min(*lo, static_cast<long double>(ax) + from);
        *hi = std::max(*hi, static_cast<long double>(ax) + to);
      }
    }
    return *lo <= *hi;
  }
};

// Adds the row spans of a capsule to the canvas.
void AddCapsule(ShapeCanvas& canvas, const Capsule& c) {
  const Box64& v = canvas.Visible();
  const i64 top = std::max(v.top, CeilDiv(std::min(c.ay, c.by) - c.r, 2));
  const i64 bottom = std::min(v.bottom, FloorDiv(std::max(c.ay, c.by) + c.r, 2) + 1);
  for (i64 y = top; y < bottom; ++y) {
    long double lo, hi;
    const bool any = c.Extent(2.0L * y, &lo, &hi);
    if (!c.exact) {
      if (any) canvas.AddPenSpan(y, static_cast<i64>(std::ceil(lo / 2)), static_cast<i64>(std::floor(hi / 2)) + 1);
      continue;
    }
    // Round the floating extent, then settle each end with the exact test.
    i64 x0 = 0, x1 = -1;
    if (any) {
      x0 = static_cast<i64>(std::ceil(lo / 2));
      x1 = static_cast<i64>(std::floor(hi / 2));
    } else {
      // Rounding may hide a pixel exactly on the tip of a cap.
      for (i64 cx : {c.ax, c.bx}) {
        for (i64 x : {FloorDiv(cx, 2), FloorDiv(cx, 2) + 1}) {
          if (c.Inside(2 * x, 2 * y)) x0 = x1 = x;
        }
      }
    }
    while (c.Inside(2 * (x0 - 1), 2 * y)) --x0;
    while (x0 <= x1 && !c.Inside(2 * x0, 2 * y)) ++x0;
    while (c.Inside(2 * (x1 + 1), 2 * y)) ++x1;
    while (x1 >= x0 && !c.Inside(2 * x1, 2 * y)) --x1;
    if (x0 <= x1) canvas.AddPenSpan(y, x0, x1 + 1);
  }
}

// Gathers the pixels of a one-pixel walk into runs: neighbours of one
// colour in a row or in a column become one clipped run of the target, so a
// line costs a call per run, not per pixel. Each pixel still reaches the
// target exactly once.
class RunCollector {
 public:
  explicit RunCollector(RasterTarget& target) : target_(target) {}
  ~RunCollector() { Flush(); }

  void Add(int x, int y, Pixel colour) {
    if (open_ && colour == colour_) {
      if (kind_ != Kind::Column && y == y_ && (x == hi_ + 1 || x == lo_ - 1)) {
        kind_ = Kind::Row;
        (x > hi_ ? hi_ : lo_) = x;
        return;
      }
      if (kind_ != Kind::Row && x == x_) {
        // A single pixel may grow either way: as a column its range is in y.
        const int lo = kind_ == Kind::Single ? y_ : lo_, hi = kind_ == Kind::Single ? y_ : hi_;
        if (y == hi + 1 || y == lo - 1) {
          kind_ = Kind::Column;
          lo_ = std::min(lo, y);
          hi_ = std::max(hi, y);
          return;
        }
      }
    }
    Flush();
    open_ = true;
    kind_ = Kind::Single;
    x_ = x;
    y_ = y;
    lo_ = hi_ = x;
    colour_ = colour;
  }

  void Flush() {
    if (!open_) return;
    open_ = false;
    if (kind_ == Kind::Column) {
      target_.Column(x_, lo_, hi_ + 1, colour_);
    } else {
      target_.Span(y_, lo_, hi_ + 1, colour_);
    }
  }

 private:
  enum class Kind { Single, Row, Column };
  RasterTarget& target_;
  bool open_ = false;
  Kind kind_ = Kind::Single;
  int x_ = 0, y_ = 0;
  int lo_ = 0, hi_ = 0;  // inclusive, along the run
  Pixel colour_ = 0;
};

}  // namespace

bool PenStroker::StyleOn(int style, i64 position) {
  for (const StylePattern& p : kStyles) {
    if (p.style != style) continue;
    int total = 0;
    for (int i = 0; i < p.count; ++i) total += p.runs[i];
    i64 at = position % total;
    for (int i = 0; i < p.count; ++i) {
      if (at < p.runs[i]) return i % 2 == 0;
      at -= p.runs[i];
    }
  }
  return true;
}

PenStroker::PenStroker(const DeviceContext& dc, const Pen& pen, const RasterTarget& target) {
  style_ = pen.Style();
  null_ = pen.IsNull();
  width_ = std::clamp(pen.Width(), 1, kMaxWidth);
  if (width_ > 1 || style_ == PS_INSIDEFRAME) style_ = PS_SOLID;  // wide pens draw solid
  colour_ = target.Convert(pen.logical.lopnColor);
  background_ = target.Convert(dc.state.bkColor);
  opaque_ = dc.state.bkMode != TRANSPARENT;
}

void PenStroker::Stroke(ShapeCanvas& canvas, const std::vector<Point64>& points, bool closed) {
  if (null_ || points.empty()) return;
  if (IsWide()) {
    WideStroke(canvas, points, closed);
    return;
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) ThinSegment(canvas, points[i], points[i + 1]);
  if (closed && points.size() > 1) ThinSegment(canvas, points.back(), points.front());
}

template <class Put>
void PenStroker::WalkThin(const Box64& visible, const Point64& a, const Point64& b, Put put) {
  const LineRasterizer line(a.x, a.y, b.x, b.y);
  const i64 base = position_;
  line.Walk(visible, [&](i64 i, i64 x, i64 y) {
    if (style_ == PS_SOLID || StyleOn(style_, base + i)) {
      put(x, y, colour_);
    } else if (opaque_) {
      put(x, y, background_);
    }
  });
  position_ += line.Steps();
}

void PenStroker::ThinSegment(ShapeCanvas& canvas, const Point64& a, const Point64& b) {
  WalkThin(canvas.Visible(), a, b, [&](i64 x, i64 y, Pixel colour) { canvas.AddDot(x, y, colour); });
}

void PenStroker::ThinSegmentDirect(RasterTarget& target, const Point64& a, const Point64& b) {
  const Box64 visible = VisibleBox(target);
  // The visible box keeps every coordinate within int.
  RunCollector runs(target);
  WalkThin(visible, a, b, [&](i64 x, i64 y, Pixel colour) {
    runs.Add(static_cast<int>(x), static_cast<int>(y), colour);
  });
}

void PenStroker::WideStroke(ShapeCanvas& canvas, const std::vector<Point64>& points, bool closed) {
  const i64 shift = width_ % 2 == 0 ? 1 : 0;
  // The exact test needs doubled coordinates within 2^26.
  constexpr i64 kExactLimit = i64{1} << 25;
  auto capsule = [&](const Point64& a, const Point64& b) {
    Capsule c{2 * a.x - shift, 2 * a.y - shift, 2 * b.x - shift, 2 * b.y - shift, width_, true};
    for (i64 v : {a.x, a.y, b.x, b.y}) c.exact = c.exact && v > -kExactLimit && v < kExactLimit;
    return c;
  };
  if (points.size() == 1) AddCapsule(canvas, capsule(points[0], points[0]));
  for (std::size_t i = 0; i + 1 < points.size(); ++i) AddCapsule(canvas, capsule(points[i], points[i + 1]));
  if (closed && points.size() > 2) AddCapsule(canvas, capsule(points.back(), points.front()));
}

}  // namespace win

// The glyph-run drawer.
//
// Implementation notes: coverage is blended in the surface's own
// gamma-encoded values (BlendText), the way desktop text renderers
// composite their glyphs: a pixel a quarter covered by black text over
// white keeps three quarters of the white's value. Blending in linear light
// instead makes small captions look about a quarter lighter than the same
// glyphs anywhere else on the desktop. Full coverage writes the text colour
// itself.
//
// Positions: the run's start point is the top-left of its cell; the
// baseline origin lies `ascent` below it (along the turned "down" vector);
// each glyph sits at the origin plus the advances so far along the run
// direction, rounded to whole pixels (exact for quarter turns).
//
// Lines: the font's underline and strike-out sit where its metrics put
// them. An access-key line leaves the baseline row (the first below the
// letters' bodies) free, so it never touches a letter's bottom, and stays
// inside the cell.
#include "platform/gdi/TextRun.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/gdi/PixelStore.h"
#include "platform/gdi/PolygonRaster.h"

namespace win::text {

namespace {

struct Bounds {
  long left, top, right, bottom;  // logical, exclusive
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(long x, long y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Bounds VisibleBounds(const RasterTarget& target, const RECT* clip) {
  Bounds b{0, 0, 0, 0};
  const bool any = !target.Clip().empty();
  if (any) {
    const RECT& c = target.ClipBounds();
    const POINT off = target.Offset();
    b = {long{c.left} - off.x, long{c.top} - off.y, long{c.right} - off.x, long{c.bottom} - off.y};
  }
  if (any && clip) {
    b = {std::max(b.left, long{clip->left}), std::max(b.top, long{clip->top}), std::min(b.right, long{clip->right}),
         std::min(b.bottom, long{clip->bottom})};
  }
  return b;
}

// Glyph coverage rows bound for a surface rectangle [left, right) x [top,
// bottom): `rows` is the coverage of the rectangle's top-left pixel, `stride`
// apart from one row to the next.
struct CoverageBlock {
  const std::uint8_t* rows;
  std::size_t stride;
  long left, top, right, bottom;
  // The block blended over one colour, `tintedStride` apart, from the
  // glyph's padded tint; null when there is none (see GlyphTint).
  const Pixel* tinted = nullptr;
  std::size_t tintedStride = 0;
  Pixel under = 0;
};

// Blends the part of a block inside one clip rectangle; a pixel with no
// coverage stays untouched.
template <class Store>
void Composite(Bitmap& surface, const CoverageBlock& block, const RECT& clip, Pixel ink, Store store) {
  const long from = std::max(block.left, long{clip.left}), to = std::min(block.right, long{clip.right});
  const long top = std::max(block.top, long{clip.top}), bottom = std::min(block.bottom, long{clip.bottom});
  if (from >= to || top >= bottom) return;
  ZARVEL_ASSERT(top >= 0 && bottom <= surface.Height() && from >= 0 && to <= surface.Width());
  const std::size_t skipped = static_cast<std::size_t>(top - block.top) * block.stride + (from - block.left);
  const std::uint8_t* first = block.rows + skipped;
  if constexpr (std::is_same_v<Store, TrueColourStore>) {
    const int firstRow = static_cast<int>(top);
    Pixel* pixels = surface.Row(firstRow) + from;
    const std::ptrdiff_t pixelStride = bottom - top > 1 ? surface.Row(firstRow + 1) - surface.Row(firstRow) : 0;
    const CoverageRows rows{pixels, pixelStride, first, static_cast<std::ptrdiff_t>(block.stride),
                            static_cast<std::size_t>(to - from), static_cast<std::size_t>(bottom - top)};
    if (block.tinted) {
      const bool roomPast = surface.Width() - to >= static_cast<long>(GlyphTint::kPadding);
      const Pixel* tinted = block.tinted + static_cast<std::size_t>(top - block.top) * block.tintedStride +
                            static_cast<std::size_t>(from - block.left);
      BlendCoverageRowsOver(rows, ink, {tinted, static_cast<std::ptrdiff_t>(block.tintedStride), block.under, roomPast});
    } else {
      BlendCoverageRows(rows, ink);
    }
  } else {
    for (long y = top; y < bottom; ++y) {
      const std::uint8_t* coverage = first + static_cast<std::size_t>(y - top) * block.stride;
      Pixel* row = surface.Row(static_cast<int>(y)) + from;
      for (long x = 0; x < to - from; ++x) {
        if (coverage[x] != 0) row[x] = store(BlendText(ink, row[x], coverage[x]));
      }
    }
  }
}

class Painter {
 public:
  Painter(RasterTarget& target, const Bounds& bounds) : target_(target), bounds_(bounds) {
    target_.SetRop2(R2_COPYPEN);  // text output is not mixed with the pen's mode
  }

  void Image(const GlyphImage& img, long ox, long oy, Pixel p) {
    const long x0 = ox + img.left, y0 = oy + img.top;
    const long from = std::max(x0, bounds_.left), to = std::min(x0 + img.width, bounds_.right);
    const long top = std::max(y0, bounds_.top), bottom = std::min(y0 + img.height, bounds_.bottom);
    if (from >= to || top >= bottom || !target_.Valid()) return;
    const POINT off = target_.Offset();
    CoverageBlock block{img.coverage.data() + static_cast<std::size_t>(top - y0) * img.width + (from - x0),
                        static_cast<std::size_t>(img.width), from + off.x, top + off.y, to + off.x, bottom + off.y};
    Bitmap& surface = *target_.Surface();
    VisitStore(surface, [&](auto store) {
      if constexpr (std::is_same_v<decltype(store), TrueColourStore>) {
        Tint(img, surface, block, p, top - y0, from - x0);
      }
      for (const RECT& c : target_.Clip()) Composite(surface, block, c, p, store);
    });
  }

  // Text drawn over a plain background: the colour under the block's first
  // pixel is taken for the background, and the glyph's pixels blended over
  // it are kept with the glyph for the next time (pixels of any other
  // colour are blended as usual).
  // (`row` and `column` say where in the glyph the block starts.)
  static void Tint(const GlyphImage& img, const Bitmap& surface, CoverageBlock& block, Pixel ink, long row,
                   long column) {
    if (block.left < 0 || block.top < 0 || block.left >= surface.Width() || block.top >= surface.Height()) return;
    const auto width = static_cast<std::size_t>(img.width), height = static_cast<std::size_t>(img.height);
    if (width * height != img.coverage.size()) return;
    const Pixel under = surface.Row(static_cast<int>(block.top))[block.left];
    if (const Pixel* tinted = img.tint.Over(img.coverage.data(), width, height, ink, under)) {
      block.tintedStride = GlyphTint::Stride(width);
      block.tinted = tinted + static_cast<std::size_t>(row) * block.tintedStride + static_cast<std::size_t>(column);
      block.under = under;
    }
  }

  // A rectangle (u along the run, v down from the baseline origin at o),
  // turned with the run. Quarter turns are whole-pixel fills.
  void TurnedRect(FontFace& face, double ox, double oy, double u0, double v0, double u1, double v1, Pixel p) {
    if (u1 <= u0 || v1 <= v0) return;
    const double dx = face.DirX(), dy = face.DirY();
    // Only the part of the line that can be seen is rasterised.
    double lo = 1e18, hi = -1e18;
    for (const auto& [cx, cy] : {std::pair{bounds_.left, bounds_.top}, std::pair{bounds_.right, bounds_.top},
                                 std::pair{bounds_.left, bounds_.bottom}, std::pair{bounds_.right, bounds_.bottom}}) {
      const double proj = (cx - ox) * dx + (cy - oy) * dy;
      lo = std::min(lo, proj), hi = std::max(hi, proj);
    }
    u0 = std::max(u0, std::floor(lo) - 2), u1 = std::min(u1, std::ceil(hi) + 2);
    if (u1 <= u0) return;
    const Polygon poly = Turned(Polygon{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, dx, dy);
    if (face.Angle() % 900 == 0) {
      double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
      for (const PointF& q : poly) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
      }
      const long l = std::max(bounds_.left, std::lround(ox + x0)), r = std::min(bounds_.right, std::lround(ox + x1));
      const long t = std::max(bounds_.top, std::lround(oy + y0)), b = std::min(bounds_.bottom, std::lround(oy + y1));
      for (long y = t; y < b; ++y) target_.Span(static_cast<int>(y), static_cast<int>(l), static_cast<int>(r), p);
      return;
    }
    Polygon moved = poly;
    for (PointF& q : moved) q.x += ox, q.y += oy;
    Image(RasterisePolygons({Shape{moved}}, face.Mono()), 0, 0, p);
  }

 private:
  RasterTarget& target_;
  Bounds bounds_;
};

}  // namespace

RunStyle StyleOf(const DeviceContext& dc, const LOGFONTA& font) {
  RunStyle style;
  style.textColor = dc.state.textColor;
  style.opaque = dc.state.bkMode == OPAQUE;
  style.bkColor = dc.state.bkColor;
  style.underline = font.lfUnderline != 0;
  style.strikeOut = font.lfStrikeOut != 0;
  return style;
}

long long RunWidth(FontFace& face, std::u32string_view text) {
  long long w = 0;
  for (char32_t cp : text) w += face.Advance(cp);
  return w;
}

void DrawRun(RasterTarget& target, FontFace& face, std::u32string_view text, int x, int y, const RunStyle& style) {
  if (!target.Valid()) return;
  const Bounds bounds = VisibleBounds(target, style.clip);
  if (bounds.Empty()) return;
  Painter painter(target, bounds);
  const FaceMetrics& m = face.Metrics();
  const double dx = face.DirX(), dy = face.DirY();
  // Baseline origin: `ascent` down the turned cell from the start point.
  const double ox = x - m.ascent * dy, oy = y + m.ascent * dx;
  // The run's width is needed only for what is drawn along the whole run.
  const bool alongRun = (style.opaque && !style.marksOnly) || style.underline || style.strikeOut;
  const double width = alongRun ? static_cast<double>(RunWidth(face, text)) : 0.0;
  const Pixel ink = ToPixel(style.textColor);

  if (style.opaque && !style.marksOnly) {
    painter.TurnedRect(face, ox, oy, 0, -m.ascent, width, m.descent, ToPixel(style.bkColor));
  }
  if (!style.marksOnly) {
    // Glyphs further than this from the visible area cannot touch it.
    const long reach = 2L * (m.height + m.maxCharWidth) + 2;
    auto draw = [&](char32_t cp, long px, long py) {
      if (px + reach > bounds.left && px - reach < bounds.right && py + reach > bounds.top &&
          py - reach < bounds.bottom) {
        painter.Image(face.Image(cp), px, py, ink);
      }
    };
    if (face.Angle() % 900 == 0) {
      // Quarter turns: the origin and every pen position are whole pixels
      // (upright, the origin is `ascent` below the start point).
      const bool upright = face.Angle() == 0;
      const long stepX = upright ? 1 : std::lround(dx), stepY = upright ? 0 : std::lround(dy);
      long px = upright ? long{x} : std::lround(ox), py = upright ? long{y} + m.ascent : std::lround(oy);
      for (char32_t cp : text) {
        draw(cp, px, py);
        const long advance = face.Advance(cp);
        px += advance * stepX, py += advance * stepY;
      }
    } else {
      double u = 0;
      for (char32_t cp : text) {
        draw(cp, std::lround(ox + u * dx), std::lround(oy + u * dy));
        u += face.Advance(cp);
      }
    }
    if (style.underline) {
      painter.TurnedRect(face, ox, oy, 0, m.underlineOffset, width, m.underlineOffset + m.underlineThickness, ink);
    }
    if (style.strikeOut) {
      painter.TurnedRect(face, ox, oy, 0, m.strikeOffset, width, m.strikeOffset + m.strikeThickness, ink);
    }
  }
  if (style.marked && !style.marked->empty()) {
    const int markTop = std::min(std::max(m.underlineOffset, 1), std::max(0, m.descent - m.underlineThickness));
    double u = 0;
    std::size_t next = 0;
    std::vector<std::size_t> marks = *style.marked;
    std::sort(marks.begin(), marks.end());
    for (std::size_t i = 0; i < text.size() && next < marks.size(); ++i) {
      const int adv = face.Advance(text[i]);
      if (marks[next] == i) {
        painter.TurnedRect(face, ox, oy, u, markTop, u + adv, markTop + m.underlineThickness, ink);
        ++next;
      }
      u += adv;
    }
  }
}

}  // namespace win::text

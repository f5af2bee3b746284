// What one drawing call paints, gathered before anything is written: the
// pen's pixels (one-pixel pens, each with its colour: the pen's, or the
// background colour in the gaps of a styled pen) and spans (wide pens), and
// the brush's rows. Painting then writes every pixel once: the interior
// where the pen does not cover it, then the pen. That keeps R2_XORPEN and
// R2_NOT outlines right and lets fill and outline meet without overlap.
// Only pixels inside the visible box are kept, so memory follows what can
// be seen, not the size of the shape.
#pragma once

#include <vector>

#include "platform/gdi/BrushPainter.h"
#include "platform/gdi/SpanMath.h"

namespace win {

class ShapeCanvas {
 public:
  explicit ShapeCanvas(RasterTarget& target);

  RasterTarget& Target() { return target_; }
  const Box64& Visible() const { return visible_; }

  // A pen pixel; the first colour given for a pixel wins.
  void AddDot(i64 x, i64 y, Pixel colour);
  // A run of wide-pen pixels in row y.
  void AddPenSpan(i64 y, i64 x0, i64 x1);

  // Writes everything. fillRow(y, spans) appends the interior spans of row y
  // (any order, may overlap) for rows in [fillTop, fillBottom); brush may be
  // null for no interior.
  template <class FillRow>
  void Paint(BrushPainter* brush, Pixel penColour, i64 fillTop, i64 fillBottom, FillRow fillRow);
  void Paint(Pixel penColour) { Paint(nullptr, penColour, 0, 0, [](i64, std::vector<Span64>&) {}); }

 private:
  struct Dot {
    i64 y, x;
    Pixel colour;
  };
  struct RowSpan {
    i64 y;
    Span64 span;
  };

  void SortPen();

  RasterTarget& target_;
  Box64 visible_;
  std::vector<Dot> dots_;
  std::vector<RowSpan> spans_;
};

template <class FillRow>
void ShapeCanvas::Paint(BrushPainter* brush, Pixel penColour, i64 fillTop, i64 fillBottom, FillRow fillRow) {
  SortPen();
  if (brush && brush->IsNull()) brush = nullptr;
  if (!brush) fillTop = fillBottom = 0;
  fillTop = std::max(fillTop, visible_.top);
  fillBottom = std::min(fillBottom, visible_.bottom);
  i64 top = fillTop < fillBottom ? fillTop : visible_.bottom;
  i64 bottom = fillTop < fillBottom ? fillBottom : visible_.top;
  if (!dots_.empty()) {
    top = std::min(top, dots_.front().y);
    bottom = std::max(bottom, dots_.back().y + 1);
  }
  if (!spans_.empty()) {
    top = std::min(top, spans_.front().y);
    bottom = std::max(bottom, spans_.back().y + 1);
  }
  std::size_t d = 0, s = 0;
  std::vector<Span64> pen, fill;
  auto write = [&](int y, int x0, int x1) { brush->Span(y, x0, x1); };
  for (i64 y = top; y < bottom; ++y) {
    pen.clear();
    const std::size_t d0 = d, s0 = s;
    for (; s < spans_.size() && spans_[s].y == y; ++s) pen.push_back(spans_[s].span);
    for (; d < dots_.size() && dots_[d].y == y; ++d) pen.push_back(Span64{dots_[d].x, dots_[d].x + 1});
    MergeSpans(pen);
    if (y >= fillTop && y < fillBottom) {
      fill.clear();
      fillRow(y, fill);
      MergeSpans(fill);
      for (const Span64& f : SubtractSpans(fill, pen)) ForClippedSpan(visible_, y, f.x0, f.x1, write);
    }
    for (std::size_t k = s0; k < s; ++k) {
      ForClippedSpan(visible_, y, spans_[k].span.x0, spans_[k].span.x1,
                     [&](int yy, int x0, int x1) { target_.Span(yy, x0, x1, penColour); });
    }
    // Neighbouring dots of one colour (sorted, one per pixel) go as one run.
    for (std::size_t k = d0; k < d;) {
      std::size_t e = k + 1;
      while (e < d && dots_[e].x == dots_[e - 1].x + 1 && dots_[e].colour == dots_[k].colour) ++e;
      target_.Span(static_cast<int>(y), static_cast<int>(dots_[k].x), static_cast<int>(dots_[e - 1].x + 1), dots_[k].colour);
      k = e;
    }
  }
}

}  // namespace win

// The pixel writer every drawing primitive goes through. An entry point
// builds one RasterTarget from its context (surface, effective clip, offset,
// mix mode) after validating handles; the span and pixel routines here take
// logical coordinates and clip them, so nothing below ever touches a pixel
// outside the surface or the clip.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/Assert.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PixelFormat.h"
#include "platform/gdi/PixelStore.h"
#include "platform/gdi/Rop2.h"
#include <algorithm>
#include <cstdint>

namespace win {

// The index of a position in a tile of n repeating along an axis: value mod
// n, never negative.
inline int TileIndex(long long value, int n) {
  const long long m = value % n;
  return static_cast<int>(m < 0 ? m + n : m);
}

class RasterTarget {
 public:
  // Empty (draws nothing) when the context has no surface. Made several
  // times a paint: the context keeps what it needs ready, so this copies.
  explicit RasterTarget(const DeviceContext& dc) : RasterTarget(dc.Raster(), dc.state.rop2) {}

  bool Valid() const { return surface_ != nullptr; }
  Bitmap* Surface() const { return surface_; }
  // Surface coordinates; the context's own list, valid while the call that
  // made this target runs.
  std::span<const RECT> Clip() const { return clip_; }
  const RECT& ClipBounds() const { return clipBounds_; }  // {} when nothing is visible
  POINT Offset() const { return offset_; }                 // logical -> surface
  int Rop2() const { return rop2_; }
  void SetRop2(int mode) { rop2_ = mode; }

  // The surface's form of a colour.
  Pixel Convert(COLORREF c) const { return surface_ ? surface_->Quantize(ToPixel(c)) : 0; }

  // Writes [x0, x1) of row y (logical) with the mix mode.
  void Span(int y, int x0, int x1, Pixel p) { Straight<Axis::Horizontal>(y, x0, x1, p); }
  // Writes [y0, y1) of column x (logical) with the mix mode.
  void Column(int x, int y0, int y1, Pixel p) { Straight<Axis::Vertical>(x, y0, y1, p); }
  // The same, writing only the pixels whose surface coordinates add up to an
  // even number: a dotted run fixed to the surface.
  void DottedSpan(int y, int x0, int x1, Pixel p);
  void DottedColumn(int x, int y0, int y1, Pixel p);
  // Writes the rectangle [x0, x1) x [y0, y1) (logical) with the mix mode.
  void Fill(int x0, int y0, int x1, int y1, Pixel p);
  // Writes one pixel (logical) with the mix mode.
  void Plot(int x, int y, Pixel p) { Span(y, x, x + 1, p); }
  // Writes [x0, x1) of row y taking each pixel from a source by its
  // surface coordinates: source(sx, sy) -> Pixel. Used by gradients, icons
  // and drawn states; pattern brushes go through TileFiller.
  template <class Source>
  void SpanFrom(int y, int x0, int x1, Source source);
  // Mixes a colour into one pixel with coverage alpha 0..255 (antialiased
  // text); the mix mode does not apply.
  void Blend(int x, int y, Pixel p, int alpha);
  // Blend over a run: pixel i of [x0, x0 + n) of row y (logical) takes
  // colours[i] with coverage alphas[i]; a coverage of 0 leaves it alone.
  void BlendRun(int y, int x0, int n, const Pixel* colours, const std::uint8_t* alphas);
  // Mixes a run of coverage values into [x0, x0 + n) of row y (logical):
  // each visible pixel with coverage c > 0 becomes mix(old, c). Used by
  // antialiased text; the mix mode does not apply.
  template <class Mix>
  void CoverageRun(int y, int x0, int n, const std::uint8_t* coverage, Mix mix);
  // Reads a pixel (logical); false outside the surface. Reading ignores the clip.
  bool Read(int x, int y, Pixel* out) const;
  // True when the logical point is inside the clip.
  bool Visible(int x, int y) const;

 private:
  RasterTarget(const DeviceContext::RasterSetup& setup, int rop2)
      : surface_(setup.surface), clip_(setup.clip), clipBounds_(setup.clipBounds), offset_(setup.offset), rop2_(rop2) {}

  enum class Axis { Horizontal, Vertical };
  // A piece [lo, hi) of a run along a row or column, surface coordinates.
  struct Extent {
    long lo, hi;
  };

  // True for a solid colour copied onto a true-colour surface with one clip
  // rectangle, the usual case: its pixels are written without a store, a
  // mode or a clip loop. The surface must be there.
  bool CopiesDirectly() const {
    return rop2_ == R2_COPYPEN && clip_.size() == 1 && surface_->KeepsEveryColour();
  }
  // A solid run. Most runs are pens and edges copied onto a true-colour
  // surface with one clip rectangle: they are written here, at the caller,
  // and only the others go through Run.
  template <Axis kAxis>
  [[gnu::always_inline]] void Straight(int fixed, int from, int to, Pixel p);
  // Any run (kStep 2: dotted), in any store, mix mode and clip.
  template <Axis kAxis, int kStep>
  void Run(int fixed, int from, int to, Pixel p);
  // The part of [lo, hi) of row or column `fixed` inside c (surface
  // coordinates); empty when the row or column misses c.
  template <Axis kAxis>
  static Extent CutToRect(const RECT& c, long fixed, long lo, long hi);
  // Sets the visible, non-empty [lo, hi) of row or column `fixed` to a
  // colour already in the surface's form.
  // Out of line: the pixel loops would keep Straight from being inlined.
  template <Axis kAxis>
  static void CopyStraight(Bitmap& surface, long fixed, long lo, long hi, Pixel colour);
  template <class Store, Axis kAxis, int kStep>
  void RunAs(Store store, long fixed, long from, long to, Pixel p);
  template <class Store>
  void FillAs(Store store, long x0, long y0, long x1, long y1, Pixel p);
  // body(store, row, from, to, start) for each piece of [x0, x0 + n) of row
  // y (logical) inside a clip rectangle: `row` the surface row, [from, to)
  // the piece and `start` where x0 lies, all in surface columns.
  template <class Body>
  void ClippedRun(int y, int x0, int n, Body body);

  Bitmap* surface_;  // the context's selected bitmap or window surface: alive for the call
  std::span<const RECT> clip_;
  RECT clipBounds_{};
  POINT offset_{};
  int rop2_ = 13;
};

template <RasterTarget::Axis kAxis>
RasterTarget::Extent RasterTarget::CutToRect(const RECT& c, long fixed, long lo, long hi) {
  constexpr bool kLevel = kAxis == Axis::Horizontal;
  if (fixed < (kLevel ? c.top : c.left) || fixed >= (kLevel ? c.bottom : c.right)) return Extent{0, 0};
  return Extent{std::max(lo, long{kLevel ? c.left : c.top}), std::min(hi, long{kLevel ? c.right : c.bottom})};
}

template <RasterTarget::Axis kAxis>
inline void RasterTarget::Straight(int fixed, int from, int to, Pixel p) {
  if (!surface_ || !CopiesDirectly()) {
    Run<kAxis, 1>(fixed, from, to, p);
    return;
  }
  constexpr bool kLevel = kAxis == Axis::Horizontal;
  const long along = kLevel ? offset_.x : offset_.y;
  const long across = long{fixed} + (kLevel ? offset_.y : offset_.x);
  const Extent visible = CutToRect<kAxis>(clip_.front(), across, from + along, to + along);
  if (visible.lo < visible.hi) CopyStraight<kAxis>(*surface_, across, visible.lo, visible.hi, TrueColourStore{}(p));
}

template <class Source>
void RasterTarget::SpanFrom(int y, int x0, int x1, Source source) {
  if (!surface_ || x1 <= x0) return;
  const int sy = y + offset_.y;
  for (const RECT& c : clip_) {
    if (sy < c.top || sy >= c.bottom) continue;
    const int from = std::max(x0 + offset_.x, static_cast<int>(c.left));
    const int to = std::min(x1 + offset_.x, static_cast<int>(c.right));
    Pixel* row = surface_->Row(sy);
    for (int sx = from; sx < to; ++sx) {
      row[sx] = surface_->Quantize(ApplyRop2(rop2_, source(sx, sy), row[sx]));
    }
  }
}

template <class Body>
void RasterTarget::ClippedRun(int y, int x0, int n, Body body) {
  const long sy = long{y} + offset_.y;
  const long sx0 = long{x0} + offset_.x;
  VisitStore(*surface_, [&](auto store) {
    for (const RECT& c : clip_) {
      if (sy < c.top || sy >= c.bottom) continue;
      const long from = std::max(sx0, long{c.left});
      const long to = std::min(sx0 + n, long{c.right});
      if (from >= to) continue;
      ZARVEL_ASSERT(sy >= 0 && sy < surface_->Height() && from >= 0 && to <= surface_->Width());
      body(store, surface_->Row(static_cast<int>(sy)), from, to, sx0);
    }
  });
}

template <class Mix>
void RasterTarget::CoverageRun(int y, int x0, int n, const std::uint8_t* coverage, Mix mix) {
  if (!surface_ || n <= 0) return;
  ClippedRun(y, x0, n, [&](auto store, Pixel* row, long from, long to, long sx0) {
    for (long sx = from; sx < to; ++sx) {
      const int cov = coverage[sx - sx0];
      if (cov != 0) row[sx] = store(mix(row[sx], cov));
    }
  });
}

}  // namespace win

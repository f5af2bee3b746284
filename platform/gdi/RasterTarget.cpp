// The pixel writer.
//
// Implementation notes: a run is clipped against each clip rectangle once,
// and its mix mode is reduced once to an and-mask and an xor-mask
// (ReduceRop2), so the pixel loop neither looks at the mode nor at the
// clip. The loops are written once and instantiated per way of storing a
// value (PixelStore.h).
#include "platform/gdi/RasterTarget.h"

#include <algorithm>

#include "platform/Assert.h"
#include "platform/gdi/PixelStorage.h"
#include "platform/gdi/PixelStore.h"
#include "platform/gdi/Rop2.h"

namespace win {

template <RasterTarget::Axis kAxis>
void RasterTarget::CopyStraight(Bitmap& surface, long fixed, long lo, long hi, Pixel colour) {
  if constexpr (kAxis == Axis::Horizontal) {
    ZARVEL_ASSERT(fixed >= 0 && fixed < surface.Height() && lo >= 0 && lo < hi && hi <= surface.Width());
    FillPixels(surface.Row(static_cast<int>(fixed)) + lo, static_cast<std::size_t>(hi - lo), colour);
  } else {
    ZARVEL_ASSERT(fixed >= 0 && fixed < surface.Width() && lo >= 0 && lo < hi && hi <= surface.Height());
    FillColumn(surface.Row(static_cast<int>(lo)) + fixed, surface.Width(), static_cast<std::size_t>(hi - lo), colour);
  }
}

template void RasterTarget::CopyStraight<RasterTarget::Axis::Horizontal>(Bitmap&, long, long, long, Pixel);
template void RasterTarget::CopyStraight<RasterTarget::Axis::Vertical>(Bitmap&, long, long, long, Pixel);

template <class Store, RasterTarget::Axis kAxis, int kStep>
void RasterTarget::RunAs(Store store, long fixed, long from, long to, Pixel p) {
  constexpr bool kLevel = kAxis == Axis::Horizontal;
  const bool copy = Rop2Copies(rop2_);
  const Pixel colour = store(p);
  const Rop2Masks mix = copy ? Rop2Masks{} : ReduceRop2(rop2_, p);
  for (const RECT& c : clip_) {
    auto [lo, hi] = CutToRect<kAxis>(c, fixed, from, to);
    if (kStep == 2 && ((lo + fixed) & 1) != 0) ++lo;  // dots where x + y is even
    if (lo >= hi) continue;
    if (copy && kStep == 1) {
      CopyStraight<kAxis>(*surface_, fixed, lo, hi, colour);
    } else if constexpr (kLevel) {
      ZARVEL_ASSERT(fixed >= 0 && fixed < surface_->Height() && lo >= 0 && hi <= surface_->Width());
      Pixel* row = surface_->Row(static_cast<int>(fixed));
      if (copy) {
        for (long x = lo; x < hi; x += kStep) row[x] = colour;
      } else {
        for (long x = lo; x < hi; x += kStep) row[x] = store(mix.Apply(row[x]));
      }
    } else {
      ZARVEL_ASSERT(fixed >= 0 && fixed < surface_->Width() && lo >= 0 && hi <= surface_->Height());
      const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(surface_->Width()) * kStep;
      Pixel* px = surface_->Row(static_cast<int>(lo)) + fixed;
      const long n = (hi - lo + kStep - 1) / kStep;
      if (copy) {
        for (long i = 0; i < n; ++i, px += stride) *px = colour;
      } else {
        for (long i = 0; i < n; ++i, px += stride) *px = store(mix.Apply(*px));
      }
    }
  }
}

template <RasterTarget::Axis kAxis, int kStep>
void RasterTarget::Run(int fixed, int from, int to, Pixel p) {
  if (!surface_ || to <= from) return;
  constexpr bool kLevel = kAxis == Axis::Horizontal;
  const long along = kLevel ? offset_.x : offset_.y;
  const long across = long{fixed} + (kLevel ? offset_.y : offset_.x);
  VisitStore(*surface_, [&](auto store) {
    RunAs<decltype(store), kAxis, kStep>(store, across, from + along, to + along, p);
  });
}

template void RasterTarget::Run<RasterTarget::Axis::Horizontal, 1>(int, int, int, Pixel);
template void RasterTarget::Run<RasterTarget::Axis::Vertical, 1>(int, int, int, Pixel);

namespace {

// Sets the visible, non-empty rectangle `box` (surface coordinates) to a
// colour already in the surface's form.
void CopyBox(Bitmap& surface, long left, long top, long right, long bottom, Pixel colour) {
  ZARVEL_ASSERT(left >= 0 && top >= 0 && left < right && top < bottom && right <= surface.Width() &&
                bottom <= surface.Height());
  const std::ptrdiff_t stride = surface.Width();
  const std::size_t width = static_cast<std::size_t>(right - left);
  Pixel* row = surface.Row(static_cast<int>(top)) + left;
  // Whole rows lie end to end: one fill writes them all (a button's
  // background is most of its repaint's stores).
  if (static_cast<std::ptrdiff_t>(width) == stride) {
    FillPixels(row, width * static_cast<std::size_t>(bottom - top), colour);
    return;
  }
  for (long y = top; y < bottom; ++y, row += stride) FillPixels(row, width, colour);
}

}  // namespace

template <class Store>
void RasterTarget::FillAs(Store store, long x0, long y0, long x1, long y1, Pixel p) {
  const bool copy = Rop2Copies(rop2_);
  const Pixel colour = store(p);
  const Rop2Masks mix = copy ? Rop2Masks{} : ReduceRop2(rop2_, p);
  for (const RECT& c : clip_) {
    const long left = std::max(x0, long{c.left}), right = std::min(x1, long{c.right});
    const long top = std::max(y0, long{c.top}), bottom = std::min(y1, long{c.bottom});
    if (left >= right || top >= bottom) continue;
    if (copy) {
      CopyBox(*surface_, left, top, right, bottom, colour);
      continue;
    }
    ZARVEL_ASSERT(left >= 0 && top >= 0 && right <= surface_->Width() && bottom <= surface_->Height());
    for (long y = top; y < bottom; ++y) {
      Pixel* row = surface_->Row(static_cast<int>(y));
      for (long x = left; x < right; ++x) row[x] = store(mix.Apply(row[x]));
    }
  }
}

void RasterTarget::Fill(int x0, int y0, int x1, int y1, Pixel p) {
  if (!surface_ || x1 <= x0 || y1 <= y0) return;
  const long left = long{x0} + offset_.x, top = long{y0} + offset_.y;
  const long right = long{x1} + offset_.x, bottom = long{y1} + offset_.y;
  // The usual case needs no store, mode or clip loop.
  if (CopiesDirectly()) {
    const RECT& c = clip_.front();
    const long l = std::max(left, long{c.left}), r = std::min(right, long{c.right});
    const long t = std::max(top, long{c.top}), b = std::min(bottom, long{c.bottom});
    if (l < r && t < b) CopyBox(*surface_, l, t, r, b, TrueColourStore{}(p));
    return;
  }
  VisitStore(*surface_, [&](auto store) { FillAs(store, left, top, right, bottom, p); });
}

void RasterTarget::DottedSpan(int y, int x0, int x1, Pixel p) { Run<Axis::Horizontal, 2>(y, x0, x1, p); }
void RasterTarget::DottedColumn(int x, int y0, int y1, Pixel p) { Run<Axis::Vertical, 2>(x, y0, y1, p); }

bool RasterTarget::Visible(int x, int y) const {
  const long sx = long{x} + offset_.x;
  const long sy = long{y} + offset_.y;
  for (const RECT& c : clip_) {
    if (sx >= c.left && sx < c.right && sy >= c.top && sy < c.bottom) return true;
  }
  return false;
}

namespace {

// The colour p mixed into d at coverage alpha (1..255), before storing.
inline Pixel MixAt(Pixel d, Pixel p, int alpha) {
  if (alpha >= 255) return p;
  auto mix = [alpha](int src, int dst) { return (src * alpha + dst * (255 - alpha) + 127) / 255; };
  return MakePixel(mix(PixelRed(p), PixelRed(d)), mix(PixelGreen(p), PixelGreen(d)), mix(PixelBlue(p), PixelBlue(d)));
}

}  // namespace

void RasterTarget::Blend(int x, int y, Pixel p, int alpha) {
  if (!surface_ || alpha <= 0 || !Visible(x, y)) return;
  Pixel* px = surface_->Row(y + offset_.y) + (x + offset_.x);
  *px = surface_->Quantize(MixAt(*px, p, alpha));
}

void RasterTarget::BlendRun(int y, int x0, int n, const Pixel* colours, const std::uint8_t* alphas) {
  if (!surface_ || n <= 0) return;
  ClippedRun(y, x0, n, [&](auto store, Pixel* row, long from, long to, long sx0) {
    for (long sx = from; sx < to; ++sx) {
      const int alpha = alphas[sx - sx0];
      if (alpha != 0) row[sx] = store(MixAt(row[sx], colours[sx - sx0], alpha));
    }
  });
}

bool RasterTarget::Read(int x, int y, Pixel* out) const {
  if (!surface_) return false;
  const long sx = long{x} + offset_.x;
  const long sy = long{y} + offset_.y;
  if (sx < 0 || sy < 0 || sx >= surface_->Width() || sy >= surface_->Height()) return false;
  *out = surface_->At(static_cast<int>(sx), static_cast<int>(sy));
  return true;
}

}  // namespace win

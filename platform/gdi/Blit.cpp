// Block transfers: BitBlt and StretchBlt with any of the 256 ternary raster
// operations.
//
// Implementation notes
// - All geometry is worked out once in surface coordinates (64-bit, so no
//   argument can overflow), then clipped: the destination by its context's
//   effective clip (RasterTarget), the source by what may be read of its
//   surface. A destination pixel whose source pixel lies outside the source
//   surface is left untouched. The row loops below only see clipped,
//   non-empty runs.
// - Negative extents of BitBlt name the same rectangle from its other corner;
//   StretchBlt mirrors when the destination and source extents differ in sign.
// - StretchBlt takes for each destination pixel the source pixel under its
//   centre (nearest neighbour); every stretch mode samples this way.
// - A source on the destination's own surface is copied before anything is
//   written, so overlapping areas move as a whole.
// - A plain copy between words of the same meaning copies the words as
//   they are (PixelCopy.h).
// - The operations of a masked copy (SRCCOPY, SRCINVERT, SRCAND, SRCPAINT
//   and their kin, with no pattern) run a row loop made for the operation,
//   the source's depth conversion and the destination's way of storing
//   values; every other operation goes through the general truth table.
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/Assert.h"
#include "platform/gdi/BlitPattern.h"
#include "platform/gdi/BlitSource.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelCopy.h"
#include "platform/gdi/PixelStore.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/gdi/RopTable.h"

namespace win {

namespace {

struct Box {
  std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};

// [origin, origin + extent) from whichever end the extent starts.
void Span1D(std::int64_t origin, std::int64_t extent, std::int64_t* from, std::int64_t* to) {
  *from = extent < 0 ? origin + extent : origin;
  *to = extent < 0 ? origin : origin + extent;
}

Box MakeBox(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  Box b;
  Span1D(x, w, &b.left, &b.right);
  Span1D(y, h, &b.top, &b.bottom);
  return b;
}

Box Shifted(const RECT& r, std::int64_t dx, std::int64_t dy) {
  return Box{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

Box Shifted(const Box& b, std::int64_t dx, std::int64_t dy) {
  return Box{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

Box Intersect(const Box& a, const Box& b) {
  return Box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The part of a box inside a clip rectangle; fits in int because the clip
// does. Every transfer asks once per clip rectangle: worked out in place.
[[gnu::always_inline]] inline RECT Within(const Box& b, const RECT& c) {
  const Box r = Intersect(b, Box{c.left, c.top, c.right, c.bottom});
  if (r.left >= r.right || r.top >= r.bottom) return RECT{};
  return RECT{static_cast<LONG>(r.left), static_cast<LONG>(r.top), static_cast<LONG>(r.right), static_cast<LONG>(r.bottom)};
}

// dst[i] = rop(P, S, D) in the destination's depth; null src or pat read as
// 0; pixels whose `valid` entry is 0 are skipped. True colour keeps every
// result as it is, so only the lower depths pay for quantizing.
template <bool kTrueColour>
void CombineRowAs(BYTE rop, const Bitmap& dest, Pixel* dst, const Pixel* src, const Pixel* pat, const std::uint8_t* valid,
                  int n) {
  for (int i = 0; i < n; ++i) {
    if (valid && !valid[i]) continue;
    const Pixel v = ApplyRop3(rop, pat ? pat[i] : 0, src ? src[i] : 0, dst[i]);
    dst[i] = kTrueColour ? (v & kPixelMask) : dest.Quantize(v);
  }
}

void CombineRow(BYTE rop, const Bitmap& dest, Pixel* dst, const Pixel* src, const Pixel* pat, const std::uint8_t* valid, int n) {
  if (dest.BitsPerPixel() >= 24) {
    CombineRowAs<true>(rop, dest, dst, src, pat, valid, n);
  } else {
    CombineRowAs<false>(rop, dest, dst, src, pat, valid, n);
  }
}

struct Transfer {
  Bitmap* dest = nullptr;
  std::span<const RECT> clip;
  BYTE rop = 0;
  const BlitPattern* pattern = nullptr;  // null when the operation ignores it
  BlitSource* source = nullptr;          // null when the operation ignores it
};

// dst = store(op(convert(S), D)) over the visible part of `area`, source
// pixel (x + dx, y + dy) for destination pixel (x, y).
template <class Store, class Convert, class Op>
void SourceRows(const Transfer& t, const Box& area, std::int64_t dx, std::int64_t dy, Store store, Convert convert,
                Op op) {
  const RECT readable = t.source->Readable();
  for (const RECT& c : t.clip) {
    const RECT r = Within(area, c);
    if (Empty(r)) continue;
    ZARVEL_ASSERT(r.left >= 0 && r.top >= 0 && r.right <= t.dest->Width() && r.bottom <= t.dest->Height());
    ZARVEL_ASSERT(r.left + dx >= readable.left && r.right + dx <= readable.right && r.top + dy >= readable.top &&
                  r.bottom + dy <= readable.bottom);
    const int n = Width(r);
    const Pixel* from = t.source->At(static_cast<int>(r.left + dx), static_cast<int>(r.top + dy));
    const std::ptrdiff_t stride = t.source->RowStride();
    for (int y = r.top; y < r.bottom; ++y, from += stride) {
      // A source on the destination's surface was copied aside first, so
      // the rows never overlap.
      Pixel* __restrict d = t.dest->Row(y) + r.left;
      const Pixel* __restrict s = from;
      int i = 0;
      for (; i + 4 <= n; i += 4) {  // four pixels loaded, mixed and stored together: one vector
        Pixel v[4], w[4];
        std::memcpy(v, s + i, sizeof v);
        std::memcpy(w, d + i, sizeof w);
        for (int k = 0; k < 4; ++k) w[k] = store(op(convert(v[k]), w[k]));
        std::memcpy(d + i, w, sizeof w);
      }
      for (; i < n; ++i) d[i] = store(op(convert(s[i]), d[i]));
    }
  }
  (void)readable;
}

// The source's words copied as they are over the visible part of `area`.
void CopyRows(const Transfer& t, const Box& area, std::int64_t dx, std::int64_t dy) {
  for (const RECT& c : t.clip) {
    const RECT r = Within(area, c);
    if (Empty(r)) continue;
    ZARVEL_ASSERT(r.left >= 0 && r.top >= 0 && r.right <= t.dest->Width() && r.bottom <= t.dest->Height());
    const Pixel* s = t.source->At(static_cast<int>(r.left + dx), static_cast<int>(r.top + dy));
    CopyPixelRows(t.dest->Row(r.top) + r.left, t.dest->Width(), s, t.source->RowStride(), Width(r), Height(r));
  }
}

// The masked-copy operations through their own loops; false for any other.
bool SourceOnlyTransfer(const Transfer& t, const Box& area, std::int64_t dx, std::int64_t dy) {
  if (t.pattern || !t.source) return false;
  auto run = [&](auto op) {
    t.source->VisitConversion([&](auto convert) {
      // Into a monochrome surface every source word arrives black or white
      // (converted, or from another monochrome surface), and and, or, xor
      // and not of such words stay black or white: nothing to quantize.
      if (t.dest->IsMonochrome()) {
        SourceRows(t, area, dx, dy, TrueColourStore{}, convert, op);
      } else {
        VisitStore(*t.dest, [&](auto store) { SourceRows(t, area, dx, dy, store, convert, op); });
      }
    });
  };
  switch (t.rop) {
    case 0xCC: run([](Pixel s, Pixel) { return s; }); return true;       // SRCCOPY     S
    case 0x66: run([](Pixel s, Pixel d) { return s ^ d; }); return true;  // SRCINVERT   DSx
    case 0x88: run([](Pixel s, Pixel d) { return s & d; }); return true;  // SRCAND      DSa
    case 0xEE: run([](Pixel s, Pixel d) { return s | d; }); return true;  // SRCPAINT    DSo
    case 0x22: run([](Pixel s, Pixel d) { return d & ~s; }); return true;  // 0x220326    DSna
    case 0x33: run([](Pixel s, Pixel) { return ~s; }); return true;       // NOTSRCCOPY  Sn
    default: return false;
  }
}

// Source and destination the same size: destination pixel (x, y) takes
// source pixel (x + delta.x, y + delta.y).
void RectangleTransfer(const Transfer& t, const Box& dest, std::int64_t dx, std::int64_t dy) {
  BlitSource* src = t.source;
  // Only pixels whose source may be read are written.
  Box area = dest;
  if (src) {
    if (&src->Surface() == t.dest) src->Snapshot(Within(Shifted(dest, dx, dy), src->Readable()));
    area = Intersect(area, Shifted(src->Readable(), -dx, -dy));
    if (t.rop == 0xCC && src->CopiesVerbatim(*t.dest)) {
      CopyRows(t, area, dx, dy);
      return;
    }
    if (SourceOnlyTransfer(t, area, dx, dy)) return;
  }
  std::vector<Pixel> sbuf, pbuf;
  for (const RECT& c : t.clip) {
    const RECT r = Within(area, c);
    if (Empty(r)) continue;
    const int n = Width(r);
    sbuf.resize(static_cast<std::size_t>(n));
    pbuf.resize(static_cast<std::size_t>(n));
    for (int y = r.top; y < r.bottom; ++y) {
      Pixel* d = t.dest->Row(y) + r.left;
      const Pixel* s = src ? src->At(static_cast<int>(r.left + dx), static_cast<int>(y + dy)) : nullptr;
      if (src && src->Converts()) {
        src->ConvertRow(s, n, sbuf.data());
        s = sbuf.data();
      }
      if (t.pattern) t.pattern->Row(y, r.left, n, pbuf.data());
      CombineRow(t.rop, *t.dest, d, s, t.pattern ? pbuf.data() : nullptr, nullptr, n);
    }
  }
}

// For each destination coordinate in [from, to): the source coordinate under
// its centre, or -1 where that is outside [readFrom, readTo).
std::vector<int> SampleMap(std::int64_t from, std::int64_t to, const std::int64_t destFrom, std::int64_t destExtent,
                           std::int64_t srcFrom, std::int64_t srcExtent, bool mirror, std::int64_t readFrom,
                           std::int64_t readTo) {
  std::vector<int> map(static_cast<std::size_t>(std::max<std::int64_t>(0, to - from)), -1);
  for (std::int64_t v = from; v < to; ++v) {
    const std::int64_t i = v - destFrom;
    std::int64_t j = (2 * i + 1) * srcExtent / (2 * destExtent);
    if (mirror) j = srcExtent - 1 - j;
    const std::int64_t s = srcFrom + j;
    if (s >= readFrom && s < readTo) map[static_cast<std::size_t>(v - from)] = static_cast<int>(s);
  }
  return map;
}

void StretchTransfer(const Transfer& t, const Box& dest, const Box& src, bool mirrorX, bool mirrorY) {
  // Only the part of the destination inside the clip needs sampling.
  Box bound{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
  for (const RECT& c : t.clip) {
    const RECT r = Within(dest, c);
    if (Empty(r)) continue;
    bound = Box{std::min<std::int64_t>(bound.left, r.left), std::min<std::int64_t>(bound.top, r.top),
                std::max<std::int64_t>(bound.right, r.right), std::max<std::int64_t>(bound.bottom, r.bottom)};
  }
  if (bound.left >= bound.right || bound.top >= bound.bottom) return;
  BlitSource& s = *t.source;
  const RECT readable = s.Readable();
  const std::vector<int> cols = SampleMap(bound.left, bound.right, dest.left, dest.right - dest.left, src.left,
                                          src.right - src.left, mirrorX, readable.left, readable.right);
  const std::vector<int> rows = SampleMap(bound.top, bound.bottom, dest.top, dest.bottom - dest.top, src.top,
                                          src.bottom - src.top, mirrorY, readable.top, readable.bottom);
  if (&s.Surface() == t.dest) s.Snapshot(Within(src, readable));
  std::vector<Pixel> sbuf, pbuf;
  std::vector<std::uint8_t> valid;
  for (const RECT& c : t.clip) {
    const RECT r = Within(dest, c);
    if (Empty(r)) continue;
    const int n = Width(r);
    sbuf.assign(static_cast<std::size_t>(n), 0);
    pbuf.resize(static_cast<std::size_t>(n));
    valid.assign(static_cast<std::size_t>(n), 0);
    for (int y = r.top; y < r.bottom; ++y) {
      const int sy = rows[static_cast<std::size_t>(y - bound.top)];
      if (sy < 0) continue;
      for (int i = 0; i < n; ++i) {
        const int sx = cols[static_cast<std::size_t>(r.left + i - bound.left)];
        valid[static_cast<std::size_t>(i)] = sx >= 0;
        if (sx >= 0) sbuf[static_cast<std::size_t>(i)] = s.Convert(*s.At(sx, sy));
      }
      if (t.pattern) t.pattern->Row(y, r.left, n, pbuf.data());
      CombineRow(t.rop, *t.dest, t.dest->Row(y) + r.left, sbuf.data(), t.pattern ? pbuf.data() : nullptr,
                 valid.data(), n);
    }
  }
}

BOOL Blit(HDC destDC, int x, int y, int w, int h, HDC srcDC, int sx, int sy, int sw, int sh, DWORD rop) {
  DeviceContext* dest = HandleTable::Instance().Lookup<DeviceContext>(destDC);
  if (!dest) return FALSE;
  RasterTarget target(*dest);
  if (!target.Valid()) return FALSE;
  const BYTE index = RopIndex(rop);
  BlitSource source;
  const bool usesSource = RopUsesSource(index);
  if (usesSource && !source.Prepare(srcDC, *dest, *target.Surface())) return FALSE;
  // The brush is looked at only by the operations that use it.
  std::optional<BlitPattern> pattern;
  if (RopUsesPattern(index)) {
    pattern.emplace(*dest, *target.Surface());
    if (!pattern->Paints()) return TRUE;  // a null brush paints nothing
  }
  if (w == 0 || h == 0) return TRUE;

  Transfer t;
  t.dest = target.Surface();
  t.clip = target.Clip();
  t.rop = index;
  t.pattern = pattern ? &*pattern : nullptr;
  t.source = usesSource ? &source : nullptr;
  const POINT off = target.Offset();
  const Box destBox = MakeBox(std::int64_t{x} + off.x, std::int64_t{y} + off.y, w, h);
  if (!usesSource) {
    RectangleTransfer(t, destBox, 0, 0);
    return TRUE;
  }
  if (sw == 0 || sh == 0) return FALSE;  // nothing to sample from
  const POINT soff = source.Offset();
  const Box srcBox = MakeBox(std::int64_t{sx} + soff.x, std::int64_t{sy} + soff.y, sw, sh);
  const bool mirrorX = (w < 0) != (sw < 0);
  const bool mirrorY = (h < 0) != (sh < 0);
  const bool sameSize = destBox.right - destBox.left == srcBox.right - srcBox.left &&
                        destBox.bottom - destBox.top == srcBox.bottom - srcBox.top;
  if (sameSize && !mirrorX && !mirrorY) {
    RectangleTransfer(t, destBox, srcBox.left - destBox.left, srcBox.top - destBox.top);
  } else {
    StretchTransfer(t, destBox, srcBox, mirrorX, mirrorY);
  }
  return TRUE;
}

}  // namespace

BOOL BitBlt(HDC destDC, int x, int y, int w, int h, HDC srcDC, int sx, int sy, DWORD rop) {
  const BYTE index = RopIndex(rop);
  if (RopUsesPattern(index) || !RopUsesSource(index)) return Blit(destDC, x, y, w, h, srcDC, sx, sy, w, h, rop);
  // The operations of a masked copy, the most common blits, go without the
  // pattern and the stretching: the source has the destination's extents,
  // so the two boxes lie the same way round and one offset maps them.
  DeviceContext* dest = HandleTable::Instance().Lookup<DeviceContext>(destDC);
  if (!dest) return FALSE;
  RasterTarget target(*dest);
  if (!target.Valid()) return FALSE;
  BlitSource source;
  if (!source.Prepare(srcDC, *dest, *target.Surface())) return FALSE;
  if (w == 0 || h == 0) return TRUE;
  Transfer t;
  t.dest = target.Surface();
  t.clip = target.Clip();
  t.rop = index;
  t.source = &source;
  const POINT off = target.Offset(), soff = source.Offset();
  const std::int64_t left = std::int64_t{x} + off.x, top = std::int64_t{y} + off.y;
  RectangleTransfer(t, MakeBox(left, top, w, h), std::int64_t{sx} + soff.x - left, std::int64_t{sy} + soff.y - top);
  return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
  return Blit(dest, x, y, w, h, src, sx, sy, sw, sh, rop);
}

}  // namespace win

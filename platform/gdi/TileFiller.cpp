// Tiled fills.
#include "platform/gdi/TileFiller.h"

#include <algorithm>
#include <cstring>

#include "platform/Assert.h"
#include "platform/gdi/PixelStore.h"
#include "platform/gdi/Rop2.h"

namespace win {

namespace {

// The pen of a tile already in the surface's form: its runs are copied as
// they are.
struct AsStored {
  Pixel operator()(Pixel v) const { return v; }
};

template <class Pen>
void CopyRun(Pixel* dst, const Pixel* src, int n, Pen pen) {
  for (int i = 0; i < n; ++i) dst[i] = pen(src[i]);
}

void CopyRun(Pixel* dst, const Pixel* src, int n, AsStored) {
  std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(Pixel));
}

}  // namespace

void TileFiller::Fill(int x0, int y0, int x1, int y1) {
  Bitmap* surface = target_.Surface();
  if (!surface || x1 <= x0 || y1 <= y0) return;
  ZARVEL_ASSERT(tile_.pixels && tile_.width > 0 && tile_.pixels->Height() > 0 &&
                tile_.pixels->Width() % tile_.width == 0);
  const POINT off = target_.Offset();
  const long left = long{x0} + off.x, top = long{y0} + off.y;
  const long right = long{x1} + off.x, bottom = long{y1} + off.y;
  const bool copies = Rop2Copies(target_.Rop2());
  for (const RECT& c : target_.Clip()) {
    const RECT box{static_cast<LONG>(std::max(left, long{c.left})), static_cast<LONG>(std::max(top, long{c.top})),
                   static_cast<LONG>(std::min(right, long{c.right})), static_cast<LONG>(std::min(bottom, long{c.bottom}))};
    if (box.left >= box.right || box.top >= box.bottom) continue;
    ZARVEL_ASSERT(box.left >= 0 && box.top >= 0 && box.right <= surface->Width() && box.bottom <= surface->Height());
    if (copies && tile_.stored) {
      CopyBox(box, AsStored{});
    } else if (copies) {
      VisitStore(*surface, [&](auto store) { CopyBox(box, store); });
    } else {
      VisitStore(*surface, [&](auto store) { MixBox(store, box); });
    }
  }
}

template <class Pen>
void TileFiller::CopyBox(RECT box, Pen pen) {
  const int column = TileIndex(static_cast<long long>(box.left) - phase_.x, tile_.width);
  const int tileRow = TileIndex(static_cast<long long>(box.top) - phase_.y, tile_.pixels->Height());
  if (box.right - box.left == 1) {
    CopyColumn(box, column, tileRow, pen);
  } else {
    CopyRows(box, column, tileRow, pen);
  }
}

template <class Pen>
void TileFiller::CopyRows(RECT box, int column, int tileRow, Pen pen) {
  Bitmap& surface = *target_.Surface();
  const int w = tile_.width, h = tile_.pixels->Height();
  const int width = box.right - box.left, rows = box.bottom - box.top;
  const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(Pixel);
  const std::ptrdiff_t stride = surface.Width();
  // The periods after the first give a run from any column of it in one
  // piece; a tile of one period gives one period, wrapping.
  const int spare = tile_.pixels->Width() - w;
  const bool wraps = spare == 0;
  const int run = std::min(width, wraps ? w : spare);
  Pixel* dst = surface.Row(box.top) + box.left;
  for (int i = 0; i < rows; ++i, dst += stride) {
    if (i >= h) {
      std::memcpy(dst, dst - h * stride, bytes);
      continue;
    }
    const Pixel* src = tile_.pixels->Row(tileRow);
    if (wraps) {
      const int head = std::min(run, w - column);
      CopyRun(dst, src + column, head, pen);
      CopyRun(dst + head, src, run - head, pen);
    } else {
      CopyRun(dst, src + column, run, pen);
    }
    for (int done = run; done < width;) {
      const int n = std::min(done, width - done);
      std::memcpy(dst + done, dst, static_cast<std::size_t>(n) * sizeof(Pixel));
      done += n;
    }
    if (++tileRow == h) tileRow = 0;
  }
}

// Down the tile from the first row to its bottom, on from its top, then
// the pixel a tile height up again: no loop looks at where the tile wraps.
template <class Pen>
void TileFiller::CopyColumn(RECT box, int column, int tileRow, Pen pen) {
  Bitmap& surface = *target_.Surface();
  const int h = tile_.pixels->Height();
  const std::ptrdiff_t stride = surface.Width();
  const std::ptrdiff_t tileStride = tile_.pixels->Width();
  const int rows = box.bottom - box.top;
  const Pixel* src = tile_.pixels->Row(tileRow) + column;
  Pixel* dst = surface.Row(box.top) + box.left;
  int i = 0;
  for (const int n = std::min(rows, h - tileRow); i < n; ++i, dst += stride, src += tileStride) *dst = pen(*src);
  src = tile_.pixels->Row(0) + column;
  for (const int n = std::min(rows, h); i < n; ++i, dst += stride, src += tileStride) *dst = pen(*src);
  const std::ptrdiff_t period = h * stride;
  for (; i < rows; ++i, dst += stride) *dst = dst[-period];
}

template <class Store>
void TileFiller::MixBox(Store store, const RECT& box) {
  Bitmap& surface = *target_.Surface();
  const int w = tile_.width, h = tile_.pixels->Height();
  int tileRow = TileIndex(static_cast<long long>(box.top) - phase_.y, h);
  const int column = TileIndex(static_cast<long long>(box.left) - phase_.x, w);
  const Rop2Mix mix = MixOfRop2(target_.Rop2());
  for (int y = box.top; y < box.bottom; ++y) {
    const Pixel* src = tile_.pixels->Row(tileRow);
    Pixel* row = surface.Row(y);
    int c = column;
    for (int x = box.left; x < box.right; ++x) {
      row[x] = store(mix.Apply(src[c], row[x]));
      if (++c == w) c = 0;
    }
    if (++tileRow == h) tileRow = 0;
  }
}

}  // namespace win

// Regions.
//
// Implementation notes: a region is normalised into horizontal bands. Each
// band is a run of rows in which every rectangle has the same top and bottom;
// inside a band rectangles are sorted by left, do not touch, and adjacent
// bands with identical spans are merged. Two regions with the same pixels
// therefore have the same rectangles, which makes EqualRgn a comparison.
#include "platform/gdi/Region.h"

#include <algorithm>

#include "platform/Rect.h"

namespace win {

namespace {

bool RowCovered(const std::vector<RECT>& rects, int x, int y) {
  for (const RECT& r : rects) {
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

bool Apply(int mode, bool a, bool b) {
  switch (mode) {
    case RGN_AND: return a && b;
    case RGN_OR: return a || b;
    case RGN_XOR: return a != b;
    case RGN_DIFF: return a && !b;
    default: return a;
  }
}

// A rectangle of one of the two operands of a sweep.
struct Operand {
  RECT rect;
  int which;  // 0 or 1
};

// Appends the spans of the band [top, bottom) where keep(count0 > 0,
// count1 > 0) holds, counting the active rectangles that cover each cell.
template <class Keep>
void SweepBand(const std::vector<Operand>& active, int top, int bottom, Keep keep, std::vector<RECT>& band) {
  struct Edge {
    int x, which, delta;
  };
  std::vector<Edge> edges;
  edges.reserve(active.size() * 2);
  for (const Operand& o : active) {
    edges.push_back(Edge{o.rect.left, o.which, 1});
    edges.push_back(Edge{o.rect.right, o.which, -1});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.x < b.x; });
  int count[2] = {0, 0};
  bool open = false;
  int start = 0;
  for (std::size_t i = 0; i < edges.size();) {
    const int x = edges[i].x;
    for (; i < edges.size() && edges[i].x == x; ++i) count[edges[i].which] += edges[i].delta;
    const bool in = keep(count[0] > 0, count[1] > 0);
    if (in && !open) start = x;
    if (!in && open) band.push_back(RECT{start, top, x, bottom});
    open = in;
  }
}

// Sweeps the bands between all distinct tops and bottoms of both operands
// and keeps the cells the predicate selects, merged into bands. Each band
// looks only at the rectangles that cross it.
template <class Keep>
std::vector<RECT> Sweep(const std::vector<RECT>& first, const std::vector<RECT>& second, Keep keep) {
  std::vector<Operand> all;
  std::vector<int> ys;
  for (int which = 0; which < 2; ++which) {
    for (const RECT& r : which == 0 ? first : second) {
      all.push_back(Operand{r, which});
      ys.push_back(r.top);
      ys.push_back(r.bottom);
    }
  }
  std::sort(all.begin(), all.end(), [](const Operand& a, const Operand& b) { return a.rect.top < b.rect.top; });
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  std::vector<RECT> out;
  std::vector<RECT> previousBand, band;
  std::vector<Operand> active;
  std::size_t next = 0;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    std::erase_if(active, [&](const Operand& o) { return o.rect.bottom <= ys[j]; });
    for (; next < all.size() && all[next].rect.top <= ys[j]; ++next) active.push_back(all[next]);
    band.clear();
    SweepBand(active, ys[j], ys[j + 1], keep, band);
    // Merge with the band above when the spans match exactly.
    bool same = !band.empty() && band.size() == previousBand.size() && previousBand.front().bottom == ys[j];
    for (std::size_t k = 0; same && k < band.size(); ++k) {
      same = band[k].left == previousBand[k].left && band[k].right == previousBand[k].right;
    }
    if (same) {
      for (std::size_t k = 0; k < band.size(); ++k) out[out.size() - band.size() + k].bottom = ys[j + 1];
      for (RECT& r : previousBand) r.bottom = ys[j + 1];
    } else {
      out.insert(out.end(), band.begin(), band.end());
      previousBand = band;
    }
  }
  return out;
}

}  // namespace

Region::Region(const RECT& r) { Normalise({r}); }

Region::Region(std::vector<RECT> rects) { Normalise(std::move(rects)); }

void Region::Normalise(std::vector<RECT> rects) {
  std::vector<RECT> valid;
  for (const RECT& r : rects) {
    const RECT n = Normalized(r);
    if (!Empty(n)) valid.push_back(n);
  }
  if (valid.size() <= 1) {
    rects_ = valid;
    return;
  }
  rects_ = Sweep(valid, {}, [](bool covered, bool) { return covered; });
}

RECT Region::Box() const { return BoundingBox(rects_); }

int Region::Complexity() const {
  if (rects_.empty()) return NULLREGION;
  return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(int x, int y) const { return RowCovered(rects_, x, y); }

bool Region::Intersects(const RECT& r) const {
  for (const RECT& own : rects_) {
    if (!Empty(Intersection(own, r))) return true;
  }
  return false;
}

void Region::Offset(int dx, int dy) {
  for (RECT& r : rects_) OffsetRect(&r, dx, dy);
}

Region Region::Combine(const Region& a, const Region& b, int mode) {
  if (mode == RGN_COPY) return a;
  Region result;
  result.rects_ = Sweep(a.rects_, b.rects_, [mode](bool inA, bool inB) { return Apply(mode, inA, inB); });
  return result;
}

Region Region::FromRows(const std::vector<RECT>& rows) {
  Region result;
  std::size_t bandStart = 0;  // first rectangle of the last band in the result
  std::size_t i = 0;
  while (i < rows.size()) {
    std::size_t j = i;
    while (j < rows.size() && rows[j].top == rows[i].top) ++j;
    // rows[i, j) is one band; merge it into the previous one when the spans
    // match and the bands touch.
    const std::size_t previous = result.rects_.size() - bandStart;
    bool same = bandStart < result.rects_.size() && previous == j - i && result.rects_[bandStart].bottom == rows[i].top;
    for (std::size_t k = 0; same && k < j - i; ++k) {
      same = result.rects_[bandStart + k].left == rows[i + k].left && result.rects_[bandStart + k].right == rows[i + k].right;
    }
    if (same) {
      for (std::size_t k = bandStart; k < result.rects_.size(); ++k) result.rects_[k].bottom = rows[i].bottom;
    } else {
      bandStart = result.rects_.size();
      for (std::size_t k = i; k < j; ++k) {
        if (!Empty(rows[k])) result.rects_.push_back(rows[k]);
      }
    }
    i = j;
  }
  return result;
}

Region Region::Intersected(const RECT& r) const {
  if (rects_.size() == 1) {
    Region result;
    const RECT i = Intersection(rects_.front(), r);
    if (!Empty(i)) result.rects_.push_back(i);
    return result;
  }
  return Combine(*this, Region(r), RGN_AND);
}

}  // namespace win

// A region: a set of pixels held as disjoint rectangles sorted by top, then
// left. Boolean combinations sweep the union of both operands' edges, so any
// result is exact.
#pragma once

#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/GdiTypes.h"

namespace win {

class Region : public HandleObject {
 public:
  Region() = default;
  explicit Region(const RECT& r);
  explicit Region(std::vector<RECT> rects);  // any rectangles; normalised here

  ObjectKind Kind() const override { return ObjectKind::Region; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Region; }

  const std::vector<RECT>& Rects() const { return rects_; }
  bool IsEmpty() const { return rects_.empty(); }
  RECT Box() const;
  int Complexity() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
  bool Contains(int x, int y) const;
  bool Intersects(const RECT& r) const;
  void Offset(int dx, int dy);

  // The result of a RGN_ combine mode on two regions.
  static Region Combine(const Region& a, const Region& b, int mode);
  // A region from rows of spans, top to bottom: each RECT one row band
  // whose spans are sorted by left and do not touch, bands in increasing
  // rows without overlap. Equal neighbouring bands merge here, in linear
  // time (shape regions have one band per row).
  static Region FromRows(const std::vector<RECT>& rows);
  Region Intersected(const RECT& r) const;

  bool operator==(const Region& other) const { return rects_ == other.rects_; }

 private:
  void Normalise(std::vector<RECT> rects);

  std::vector<RECT> rects_;
};

}  // namespace win

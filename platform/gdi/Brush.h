// A brush: solid, hatched, null, or a pattern of its own copy of a bitmap.
#pragma once

#include <memory>

#include "platform/HandleTable.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiTypes.h"

namespace win {

class Brush : public HandleObject {
 public:
  explicit Brush(const LOGBRUSH& lb) : logical(lb) {}
  ObjectKind Kind() const override { return ObjectKind::Brush; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Brush; }

  bool IsNull() const { return logical.lbStyle == BS_NULL; }

  LOGBRUSH logical;
  // BS_PATTERN: the brush's own copy of the bitmap it was made from, so
  // deleting that bitmap leaves the brush intact.
  std::shared_ptr<const Bitmap> pattern;

  // A one-bit pattern in the two colours it was last painted with, as the
  // surface stores them: a dither brush is painted in the same colours
  // paint after paint, so its pixels are worked out once (BrushPainter).
  // Its rows hold the pattern's row several times over, so that a fill
  // copies a long run of a row in one piece (TileFiller).
  struct ColouredPattern {
    Pixel text = 0;        // the colour of white bits
    Pixel background = 0;  // the colour of black bits
    std::unique_ptr<Bitmap> tile;
  };
  mutable ColouredPattern coloured;
};

}  // namespace win

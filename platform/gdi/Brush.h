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
};

}  // namespace win

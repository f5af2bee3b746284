// A pen: style, width and colour.
#pragma once

#include "platform/HandleTable.h"
#include "platform/gdi/GdiTypes.h"

namespace win {

class Pen : public HandleObject {
 public:
  explicit Pen(const LOGPEN& lp) : logical(lp) {}
  ObjectKind Kind() const override { return ObjectKind::Pen; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Pen; }

  int Style() const { return static_cast<int>(logical.lopnStyle & PS_STYLE_MASK); }
  int Width() const { return logical.lopnWidth.x; }
  bool IsNull() const { return Style() == PS_NULL; }

  LOGPEN logical;
};

}  // namespace win

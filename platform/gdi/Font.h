// A logical font: the record it was asked for with. The rasterizer attaches
// what it resolved (face, size, glyph cache) through `resolved`.
#pragma once

#include <memory>

#include "platform/HandleTable.h"
#include "platform/gdi/GdiTypes.h"

namespace win {

class Font : public HandleObject {
 public:
  explicit Font(const LOGFONTA& lf) : logical(lf) {}
  ObjectKind Kind() const override { return ObjectKind::Font; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Font; }

  LOGFONTA logical;
  std::shared_ptr<void> resolved;  // owned by the text rasterizer
};

}  // namespace win

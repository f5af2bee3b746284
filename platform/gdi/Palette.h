// A logical palette.
#pragma once

#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/GdiTypes.h"

namespace win {

class Palette : public HandleObject {
 public:
  explicit Palette(std::vector<PALETTEENTRY> e) : entries(std::move(e)) {}
  ObjectKind Kind() const override { return ObjectKind::Palette; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Palette; }

  std::vector<PALETTEENTRY> entries;
};

}  // namespace win

// The handle object OpenThemeData hands out: the window class it draws
// for, the window it was opened for, and the parts it has drawn.
#pragma once

#include "platform/HandleTable.h"
#include "platform/visualstyles/ThemeClasses.h"
#include "platform/visualstyles/ThemePartCache.h"

namespace win {

class ThemeData : public HandleObject {
 public:
  ThemeData(ThemeClass c, HWND w) : cls(c), window(w) {}
  ObjectKind Kind() const override { return ObjectKind::Theme; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Theme; }

  ThemeClass cls;
  HWND window;
  ThemePartCache parts;  // what this handle has drawn; freed with it
};

}  // namespace win

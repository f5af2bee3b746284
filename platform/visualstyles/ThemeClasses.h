// The window classes that have theme data, and the handle object that
// OpenThemeData hands out for one of them.
#pragma once

#include <optional>
#include <string_view>

#include "platform/HandleTable.h"

namespace win {

// The class list: enum name, the class name as callers spell it.
#define ZARVEL_THEME_CLASSES(X) \
  X(Scrollbar, "SCROLLBAR")     \
  X(Button, "BUTTON")           \
  X(ComboBox, "COMBOBOX")       \
  X(Window, "WINDOW")           \
  X(Spin, "SPIN")               \
  X(ListView, "LISTVIEW")       \
  X(Toolbar, "TOOLBAR")         \
  X(Status, "STATUS")           \
  X(TreeView, "TREEVIEW")       \
  X(Header, "HEADER")           \
  X(Rebar, "REBAR")             \
  X(Progress, "PROGRESS")       \
  X(Edit, "EDIT")               \
  X(ExplorerBar, "EXPLORERBAR")

enum class ThemeClass : int {
#define ZARVEL_THEME_CLASS_ENUM(name, text) name,
  ZARVEL_THEME_CLASSES(ZARVEL_THEME_CLASS_ENUM)
#undef ZARVEL_THEME_CLASS_ENUM
};

const char* ThemeClassName(ThemeClass cls);
// The first class of a ';'-separated list that has theme data, matched
// without regard to case; surrounding spaces are ignored.
std::optional<ThemeClass> FindThemeClass(std::u16string_view classList);

class ThemeData : public HandleObject {
 public:
  ThemeData(ThemeClass c, HWND w) : cls(c), window(w) {}
  ObjectKind Kind() const override { return ObjectKind::Theme; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Theme; }

  ThemeClass cls;
  HWND window;
};

}  // namespace win

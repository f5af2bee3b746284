// The window classes that have theme data.
#pragma once

#include <optional>
#include <string_view>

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

}  // namespace win

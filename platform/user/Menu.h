// A menu object of the handle table: its items in order. The calls that edit
// it are in Menus.cpp; the popup that shows it is MenuWindow.
#pragma once

#include <string>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/user/Menus.h"

namespace win {

struct MenuItem {
  UINT type = MFT_STRING;  // MFT_ bits
  UINT state = 0;          // MFS_ bits
  UINT id = 0;
  HMENU subMenu = 0;
  DWORD data = 0;
  std::string text;  // Windows-1252, '&' marks the access key

  bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
  bool IsGrayed() const { return (state & MFS_GRAYED) != 0; }
  bool IsChecked() const { return (state & MFS_CHECKED) != 0; }
  bool IsDefault() const { return (state & MFS_DEFAULT) != 0; }
  // An entry the user can choose.
  bool IsChoosable() const { return !IsSeparator() && !IsGrayed(); }
};

class Menu : public HandleObject {
 public:
  explicit Menu(bool popup) : popup(popup) {}
  ObjectKind Kind() const override { return ObjectKind::Menu; }
  static bool HasKind(ObjectKind kind) { return kind == ObjectKind::Menu; }

  static std::shared_ptr<Menu> Find(HMENU h) { return HandleTable::Instance().Get<Menu>(h); }

  // The item named by position, or by command id (searched in submenus
  // too); null when there is none. `owner` receives the menu holding it.
  MenuItem* Locate(UINT item, bool byPosition, Menu** owner = nullptr);
  int IndexOf(const MenuItem* item) const;

  bool popup;
  std::vector<MenuItem> items;
};

}  // namespace win

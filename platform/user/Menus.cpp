// The menu calls that create, edit and query menus. Tracking is in
// TrackPopupMenu.cpp and MenuTracker.cpp.
#include "platform/user/Menus.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/system/LastError.h"
#include "platform/user/Menu.h"

namespace win {

namespace {

constexpr UINT kNotFound = 0xFFFFFFFF;
// Submenus may be shared and even form cycles; searches stop this deep.
constexpr int kMaxDepth = 32;

MenuItem* LocateIn(Menu& menu, UINT id, Menu** owner, int depth) {
  for (MenuItem& item : menu.items) {
    if (!item.subMenu && !item.IsSeparator() && item.id == id) {
      if (owner) *owner = &menu;
      return &item;
    }
  }
  if (depth >= kMaxDepth) return nullptr;
  for (MenuItem& item : menu.items) {
    auto sub = item.subMenu ? Menu::Find(item.subMenu) : nullptr;
    if (!sub) continue;
    if (MenuItem* found = LocateIn(*sub, id, owner, depth + 1)) return found;
  }
  return nullptr;
}

std::shared_ptr<Menu> FindMenu(HMENU h) {
  auto menu = Menu::Find(h);
  if (!menu) SetLastError(ERROR_INVALID_MENU_HANDLE);
  return menu;
}

MenuItem* FindItem(HMENU h, UINT item, bool byPosition, Menu** owner = nullptr) {
  auto menu = FindMenu(h);
  if (!menu) return nullptr;
  MenuItem* found = menu->Locate(item, byPosition, owner);
  if (!found) SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
  return found;
}

// The item AppendMenu, InsertMenu and ModifyMenu describe; false when the
// submenu of MF_POPUP is not a menu.
bool ItemFromFlags(HMENU menu, UINT flags, UINT idOrMenu, const char* caption, MenuItem* out) {
  MenuItem item;
  item.type = flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY);
  item.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE);
  if (flags & MF_POPUP) {
    if (idOrMenu == menu || !Menu::Find(idOrMenu)) {
      SetLastError(ERROR_INVALID_MENU_HANDLE);
      return false;
    }
    item.subMenu = idOrMenu;
  } else {
    item.id = idOrMenu;
  }
  // Bitmap and owner-drawn entries carry a handle or a value in `caption`,
  // never text.
  if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && caption) item.text = caption;
  *out = std::move(item);
  return true;
}

// The platform's record sizes (without and with hbmpItem), and this
// record's own, whose caption pointer may be wider than the platform's.
bool ValidInfoSize(UINT size) { return size == 44 || size == 48 || size == sizeof(MENUITEMINFOA); }

// Applies the members of `info` that fMask names.
bool ApplyInfo(HMENU menu, const MENUITEMINFOA& info, MenuItem* item) {
  if (info.fMask & MIIM_SUBMENU) {
    if (info.hSubMenu != 0 && (info.hSubMenu == menu || !Menu::Find(info.hSubMenu))) {
      SetLastError(ERROR_INVALID_MENU_HANDLE);
      return false;
    }
    item->subMenu = info.hSubMenu;
  }
  if (info.fMask & (MIIM_FTYPE | MIIM_TYPE)) item->type = info.fType;
  const bool typeString = (info.fMask & MIIM_TYPE) && !(info.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW));
  if ((info.fMask & MIIM_STRING) || typeString) item->text = info.dwTypeData ? info.dwTypeData : "";
  if (info.fMask & MIIM_STATE) item->state = info.fState;
  if (info.fMask & MIIM_ID) item->id = info.wID;
  if (info.fMask & MIIM_DATA) item->data = info.dwItemData;
  return true;
}

bool Insert(HMENU h, UINT position, bool byPosition, MenuItem item) {
  auto menu = FindMenu(h);
  if (!menu) return false;
  std::size_t index = menu->items.size();
  if (byPosition) {
    index = std::min<std::size_t>(position, index);  // -1 and beyond the end append
  } else if (position != kNotFound) {
    Menu* owner = nullptr;
    MenuItem* before = menu->Locate(position, false, &owner);
    if (!before) {
      SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
      return false;
    }
    const int at = owner->IndexOf(before);
    owner->items.insert(owner->items.begin() + at, std::move(item));
    return true;
  }
  menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return true;
}

void Destroy(HMENU h, std::set<HMENU>& seen) {
  if (!seen.insert(h).second) return;
  auto menu = Menu::Find(h);
  if (!menu) return;
  for (const MenuItem& item : menu->items)
    if (item.subMenu) Destroy(item.subMenu, seen);
  HandleTable::Instance().Remove(h);
}

bool Take(HMENU h, UINT position, UINT flags, bool destroySubmenu) {
  Menu* owner = nullptr;
  MenuItem* item = FindItem(h, position, (flags & MF_BYPOSITION) != 0, &owner);
  if (!item) return false;
  const HMENU sub = item->subMenu;
  owner->items.erase(owner->items.begin() + owner->IndexOf(item));
  if (destroySubmenu && sub) DestroyMenu(sub);
  return true;
}

}  // namespace

MenuItem* Menu::Locate(UINT item, bool byPosition, Menu** owner) {
  if (byPosition) {
    if (item >= items.size()) return nullptr;
    if (owner) *owner = this;
    return &items[item];
  }
  return LocateIn(*this, item, owner, 0);
}

int Menu::IndexOf(const MenuItem* item) const { return static_cast<int>(item - items.data()); }

HMENU CreatePopupMenu() { return HandleTable::Instance().Add(std::make_shared<Menu>(true)); }
HMENU CreateMenu() { return HandleTable::Instance().Add(std::make_shared<Menu>(false)); }

BOOL DestroyMenu(HMENU h) {
  if (!FindMenu(h)) return FALSE;
  std::set<HMENU> seen;
  Destroy(h, seen);
  return TRUE;
}

BOOL IsMenu(HMENU h) { return Menu::Find(h) ? TRUE : FALSE; }

BOOL AppendMenuA(HMENU h, UINT flags, UINT idOrMenu, const char* caption) {
  return InsertMenuA(h, kNotFound, flags | MF_BYPOSITION, idOrMenu, caption);
}

BOOL InsertMenuA(HMENU h, UINT position, UINT flags, UINT idOrMenu, const char* caption) {
  if (!FindMenu(h)) return FALSE;
  MenuItem item;
  if (!ItemFromFlags(h, flags, idOrMenu, caption, &item)) return FALSE;
  return Insert(h, position, (flags & MF_BYPOSITION) != 0, std::move(item)) ? TRUE : FALSE;
}

BOOL InsertMenuItemA(HMENU h, UINT position, BOOL byPosition, const MENUITEMINFOA* info) {
  if (!FindMenu(h)) return FALSE;
  if (!info || !ValidInfoSize(info->cbSize)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MenuItem item;
  if (!ApplyInfo(h, *info, &item)) return FALSE;
  return Insert(h, position, byPosition != FALSE, std::move(item)) ? TRUE : FALSE;
}

BOOL ModifyMenuA(HMENU h, UINT position, UINT flags, UINT idOrMenu, const char* caption) {
  MenuItem* item = FindItem(h, position, (flags & MF_BYPOSITION) != 0);
  if (!item) return FALSE;
  MenuItem replacement;
  if (!ItemFromFlags(h, flags, idOrMenu, caption, &replacement)) return FALSE;
  replacement.state |= item->state & MFS_DEFAULT;
  replacement.data = item->data;
  *item = std::move(replacement);
  return TRUE;
}

BOOL SetMenuItemInfoA(HMENU h, UINT position, BOOL byPosition, const MENUITEMINFOA* info) {
  MenuItem* item = FindItem(h, position, byPosition != FALSE);
  if (!item) return FALSE;
  if (!info || !ValidInfoSize(info->cbSize)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MenuItem changed = *item;
  if (!ApplyInfo(h, *info, &changed)) return FALSE;
  *item = std::move(changed);
  return TRUE;
}

BOOL GetMenuItemInfoA(HMENU h, UINT position, BOOL byPosition, MENUITEMINFOA* info) {
  MenuItem* item = FindItem(h, position, byPosition != FALSE);
  if (!item) return FALSE;
  if (!info || !ValidInfoSize(info->cbSize)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (info->fMask & (MIIM_FTYPE | MIIM_TYPE)) info->fType = item->type;
  if (info->fMask & MIIM_STATE) info->fState = item->state;
  if (info->fMask & MIIM_ID) info->wID = item->id;
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = item->subMenu;
  if (info->fMask & MIIM_DATA) info->dwItemData = item->data;
  if (info->fMask & (MIIM_STRING | MIIM_TYPE)) {
    const UINT length = static_cast<UINT>(item->text.size());
    if (info->dwTypeData && info->cch > 0) {
      const UINT copied = std::min(length, info->cch - 1);
      std::memcpy(info->dwTypeData, item->text.data(), copied);
      info->dwTypeData[copied] = '\0';
      info->cch = copied;
    } else {
      info->cch = length;
    }
  }
  return TRUE;
}

BOOL RemoveMenu(HMENU h, UINT position, UINT flags) { return Take(h, position, flags, false) ? TRUE : FALSE; }
BOOL DeleteMenu(HMENU h, UINT position, UINT flags) { return Take(h, position, flags, true) ? TRUE : FALSE; }

int GetMenuItemCount(HMENU h) {
  auto menu = FindMenu(h);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU h, int position) {
  auto menu = FindMenu(h);
  if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) return kNotFound;
  const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
  return item.subMenu ? kNotFound : item.id;
}

HMENU GetSubMenu(HMENU h, int position) {
  auto menu = FindMenu(h);
  if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) return 0;
  return menu->items[static_cast<std::size_t>(position)].subMenu;
}

UINT GetMenuState(HMENU h, UINT position, UINT flags) {
  MenuItem* item = FindItem(h, position, (flags & MF_BYPOSITION) != 0);
  if (!item) return kNotFound;
  const UINT bits = item->state | item->type;
  if (!item->subMenu) return bits;
  auto sub = Menu::Find(item->subMenu);
  const UINT count = sub ? static_cast<UINT>(std::min<std::size_t>(sub->items.size(), 0xFF)) : 0;
  return (count << 8) | (bits & 0xFF) | MF_POPUP;
}

int GetMenuStringA(HMENU h, UINT position, char* buffer, int size, UINT flags) {
  MenuItem* item = FindItem(h, position, (flags & MF_BYPOSITION) != 0);
  if (!item) return 0;
  const int length = static_cast<int>(item->text.size());
  if (!buffer || size <= 0) return length;
  const int copied = std::min(length, size - 1);
  std::memcpy(buffer, item->text.data(), static_cast<std::size_t>(copied));
  buffer[copied] = '\0';
  return copied;
}

DWORD CheckMenuItem(HMENU h, UINT position, UINT check) {
  MenuItem* item = FindItem(h, position, (check & MF_BYPOSITION) != 0);
  if (!item) return kNotFound;
  const DWORD previous = item->state & MF_CHECKED;
  item->state = (item->state & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

BOOL EnableMenuItem(HMENU h, UINT position, UINT enable) {
  MenuItem* item = FindItem(h, position, (enable & MF_BYPOSITION) != 0);
  if (!item) return -1;
  const BOOL previous = static_cast<BOOL>(item->state & (MF_GRAYED | MF_DISABLED));
  item->state = (item->state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

BOOL SetMenuDefaultItem(HMENU h, UINT position, UINT byPosition) {
  auto menu = FindMenu(h);
  if (!menu) return FALSE;
  MenuItem* chosen = nullptr;
  if (position != kNotFound) {
    // Only the menu's own items can be its default.
    if (byPosition) {
      chosen = menu->Locate(position, true);
    } else {
      for (MenuItem& item : menu->items)
        if (!chosen && !item.IsSeparator() && item.id == position) chosen = &item;
    }
    if (!chosen) {
      SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
      return FALSE;
    }
  }
  for (MenuItem& item : menu->items) item.state &= ~MFS_DEFAULT;
  if (chosen) chosen->state |= MFS_DEFAULT;
  return TRUE;
}

UINT GetMenuDefaultItem(HMENU h, UINT byPosition, UINT flags) {
  constexpr UINT GMDI_USEDISABLED = 0x0001;
  auto menu = FindMenu(h);
  if (!menu) return kNotFound;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (!item.IsDefault()) continue;
    if (item.IsGrayed() && !(flags & GMDI_USEDISABLED)) return kNotFound;
    return byPosition ? static_cast<UINT>(i) : item.id;
  }
  return kNotFound;
}

}  // namespace win

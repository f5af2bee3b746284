// Popup menus: creating and editing menus, item state, and tracking a popup
// menu modally until the user chooses an entry or dismisses it. Every call
// validates its menu handle; an invalid or destroyed handle gets the
// platform's failure value (and the thread's last error) and changes nothing.
// Values and records are the platform's own.
#pragma once

#include <string>

#include "platform/Types.h"

namespace win {

// Item flags (AppendMenu, InsertMenu, ModifyMenu, CheckMenuItem, ...).
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MF_RIGHTJUSTIFY = 0x4000;

// MENUITEMINFO types and states.
constexpr UINT MFT_STRING = MF_STRING;
constexpr UINT MFT_BITMAP = MF_BITMAP;
constexpr UINT MFT_MENUBARBREAK = MF_MENUBARBREAK;
constexpr UINT MFT_MENUBREAK = MF_MENUBREAK;
constexpr UINT MFT_OWNERDRAW = MF_OWNERDRAW;
constexpr UINT MFT_RADIOCHECK = 0x0200;
constexpr UINT MFT_SEPARATOR = MF_SEPARATOR;
constexpr UINT MFT_RIGHTORDER = 0x2000;
constexpr UINT MFT_RIGHTJUSTIFY = MF_RIGHTJUSTIFY;
constexpr UINT MFS_ENABLED = 0x0000;
constexpr UINT MFS_GRAYED = 0x0003;
constexpr UINT MFS_DISABLED = MFS_GRAYED;
constexpr UINT MFS_UNCHECKED = 0x0000;
constexpr UINT MFS_CHECKED = MF_CHECKED;
constexpr UINT MFS_UNHILITE = 0x0000;
constexpr UINT MFS_HILITE = MF_HILITE;
constexpr UINT MFS_DEFAULT = MF_DEFAULT;

// MENUITEMINFO members to read or write.
constexpr UINT MIIM_STATE = 0x0001;
constexpr UINT MIIM_ID = 0x0002;
constexpr UINT MIIM_SUBMENU = 0x0004;
constexpr UINT MIIM_CHECKMARKS = 0x0008;
constexpr UINT MIIM_TYPE = 0x0010;
constexpr UINT MIIM_DATA = 0x0020;
constexpr UINT MIIM_STRING = 0x0040;
constexpr UINT MIIM_BITMAP = 0x0080;
constexpr UINT MIIM_FTYPE = 0x0100;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_HORIZONTAL = 0x0000;
constexpr UINT TPM_VERTICAL = 0x0040;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;
constexpr UINT TPM_RECURSE = 0x0001;
constexpr UINT TPM_NOANIMATION = 0x4000;

// Last-error codes of the menu calls.
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
constexpr DWORD ERROR_POPUP_ALREADY_ACTIVE = 1446;
constexpr DWORD ERROR_MENU_ITEM_NOT_FOUND = 1456;

// An item's description. dwTypeData points at the caption (Windows-1252);
// when reading, it is the buffer of cch bytes to fill. The calls take cbSize
// as the platform's sizes or as sizeof(MENUITEMINFOA).
struct MENUITEMINFOA {
  UINT cbSize = 48;  // the record's size on the platform (44 without hbmpItem)
  UINT fMask = 0;
  UINT fType = 0;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = 0;
  HBITMAP hbmpChecked = 0;
  HBITMAP hbmpUnchecked = 0;
  DWORD dwItemData = 0;
  char* dwTypeData = nullptr;
  UINT cch = 0;
  HBITMAP hbmpItem = 0;
};

struct TPMPARAMS {
  UINT cbSize = 20;
  RECT rcExclude{};  // screen area the menu should not cover
};

// Menus.
HMENU CreatePopupMenu();
HMENU CreateMenu();
BOOL DestroyMenu(HMENU menu);  // destroys its submenus too
BOOL IsMenu(HMENU menu);

// Items. uIDNewItem is the command id, or the submenu with MF_POPUP.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT uIDNewItem, const char* caption);
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT uIDNewItem, const char* caption);
BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info);
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT uIDNewItem, const char* caption);
BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info);
BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);  // keeps a submenu alive
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);  // destroys a submenu
int GetMenuItemCount(HMENU menu);                        // -1 on failure
UINT GetMenuItemID(HMENU menu, int position);            // 0xFFFFFFFF: none or a submenu
HMENU GetSubMenu(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);    // 0xFFFFFFFF when the item does not exist
int GetMenuStringA(HMENU menu, UINT item, char* buffer, int size, UINT flags);

// State. CheckMenuItem and EnableMenuItem return the previous state of the
// flag they change, or 0xFFFFFFFF when the item does not exist.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);  // item -1: no default
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);  // -1: none

// Tracking. The menu opens at (x, y) in screen coordinates, aligned as the
// flags say and kept on the screen, and runs its own message loop until the
// user chooses an entry or dismisses it. With TPM_RETURNCMD the result is
// the chosen command (0 for none); otherwise WM_COMMAND is posted to the
// owner (not with TPM_NONOTIFY) and the result is TRUE on success.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* reservedRect);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);
// Closes the menu being tracked, as if dismissed.
BOOL EndMenu();

}  // namespace win

// TrackPopupMenu and EndMenu: the checks, the owner's notifications around
// one tracking (WM_ENTERMENULOOP, WM_INITMENU and WM_INITMENUPOPUP before it
// shows; WM_MENUSELECT for its close and WM_EXITMENULOOP after it), and how
// the choice is reported.
#include "platform/system/LastError.h"
#include "platform/user/MenuTracker.h"
#include "platform/user/Menus.h"
#include "platform/user/Windows.h"

namespace win {

BOOL TrackPopupMenuEx(HMENU h, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
  if (!IsMenu(h)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!IsWindow(owner)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (params && params->cbSize != sizeof(TPMPARAMS)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (MenuTracker::Current() && !(flags & TPM_RECURSE)) {
    SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
    return FALSE;
  }
  const bool notify = !(flags & TPM_NONOTIFY);
  if (notify) {
    SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageA(owner, WM_INITMENU, static_cast<WPARAM>(h), 0);
    SendMessageA(owner, WM_INITMENUPOPUP, static_cast<WPARAM>(h), 0);
  }
  // The owner may have emptied or destroyed the menu while it was prepared:
  // nothing is shown, nothing selected, and the call fails.
  if (GetMenuItemCount(h) <= 0 || !IsWindow(owner)) {
    if (notify && IsWindow(owner)) SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
    return FALSE;
  }
  MenuTracker tracker(h, owner, flags);
  const UINT chosen = tracker.Run(POINT{x, y}, params ? &params->rcExclude : nullptr);
  if (notify && IsWindow(owner)) {
    SendMessageA(owner, WM_MENUSELECT, MAKELONG(0, 0xFFFF), 0);  // the menu closed
    SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
  }
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen != 0 && notify && IsWindow(owner)) PostMessageA(owner, WM_COMMAND, LOWORD(chosen), 0);
  return TRUE;
}

BOOL TrackPopupMenu(HMENU h, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(h, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  MenuTracker* tracker = MenuTracker::Current();
  if (tracker) tracker->Cancel();
  return TRUE;
}

}  // namespace win

// Where the focus, the activation and the capture go when the windows
// holding them hide or go, and the capture a tracked menu holds.
#pragma once

#include "platform/user/UserTypes.h"

namespace win {

class FocusAndCapture {
 public:
  // The focus leaves a window that hides or goes, and its descendants: a
  // child hands it to its parent, a top-level window to none.
  static void FocusLeaves(HWND h);
  // When `h` is the active window and hides or goes, the window active
  // before it (still there, shown and enabled) is activated again, else none.
  static void ActivateOtherThan(HWND h);
  // While a menu tracks, the capture is its owner's and SetCapture by
  // anyone leaves it there; 0 ends that and releases the capture.
  static void HoldForMenu(HWND owner);
};

}  // namespace win

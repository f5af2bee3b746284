// Creating and destroying windows, shared by the entry points and the
// inspection reset.
#pragma once

#include "platform/user/Window.h"

namespace win {

class WindowLifecycle {
 public:
  // Destroys the windows it owns, then the window and its descendants:
  // WM_DESTROY to each, parents before children, then WM_NCDESTROY to each,
  // children before parents, as its last message; the handles are invalid
  // afterwards. `force` also destroys windows of other processes (the reset).
  static bool Destroy(HWND h, bool force);
  // The top-level window's surface follows its size (content kept where it overlaps).
  static bool ResizeSurface(Window& w);
  // Connects the window manager to the services that broadcast to it.
  static void ConnectOnce();
};

}  // namespace win

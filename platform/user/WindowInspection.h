// The window manager's inspection API for tests and displays: window
// surfaces, the stacking order, ownership by another process, recorded
// cursors, and a reset that returns the window manager to its start state.
#pragma once

#include <memory>
#include <vector>

#include "platform/Types.h"

namespace win {

class Bitmap;

// The surface a window draws into: its top-level window's 32-bpp surface
// (the window's own when it is top-level). Null for an invalid handle.
std::shared_ptr<Bitmap> WindowSurface(HWND window);
// The window's offset inside that surface.
POINT WindowSurfaceOrigin(HWND window);
// Top-level windows, topmost first (visible or not).
std::vector<HWND> TopLevelWindows();
// Makes a window count as belonging to another process (and thread).
BOOL MarkWindowForeign(HWND window, DWORD processId);
// The cursor last set while the pointer was over the window (0: none).
HCURSOR WindowCursor(HWND window);
// The standard cursor (IDC_...) a cursor handle is; 0 for none or another.
UINT StandardCursorId(HCURSOR cursor);
// Destroys every window and clears the queue, timers, input state, tracking
// and the clock's manual mode; procedures and classes stay registered.
void ResetUserState();

}  // namespace win

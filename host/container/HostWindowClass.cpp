// The host's window classes.
#include "host/container/HostWindowClass.h"

#include "platform/user/Windows.h"

namespace host {

// Registers a window class under a name once; if the name is already known, the existing class
// stays and the given procedure is ignored.
void EnsureWindowClass(const char* className, win::WNDPROC procedure) {
  win::WNDCLASSA wc;
  if (win::GetClassInfoA(0, className, &wc)) return;
  wc.lpszClassName = className;
  wc.lpfnWndProc = procedure;
  wc.hCursor = win::LoadCursorA(0, win::IDC_ARROW);
  win::RegisterClassA(&wc);
}

}  // namespace host

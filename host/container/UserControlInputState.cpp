// The modifier-key and mouse-button masks of the host's notifications.
#include "host/container/UserControlInputState.h"

#include "platform/user/Windows.h"

namespace host {

int16_t CurrentShiftState() {
  int16_t shift = 0;
  // The high bit means the key is down; the low bit is only the toggle state, so it is masked off.
  if (win::GetKeyState(win::VK_SHIFT) & 0x8000) shift |= vbShiftMask;
  if (win::GetKeyState(win::VK_CONTROL) & 0x8000) shift |= vbCtrlMask;
  if (win::GetKeyState(win::VK_MENU) & 0x8000) shift |= vbAltMask;
  return shift;
}

int16_t HeldMouseButtons(win::WPARAM keyFlags) {
  int16_t mask = 0;
  if (keyFlags & win::MK_LBUTTON) mask |= 1;
  if (keyFlags & win::MK_RBUTTON) mask |= 2;
  // MK_MBUTTON is 0x10 and 4 is MK_SHIFT, so the flags cannot be passed through: 0x15 (left,
  // Shift, middle) gives 5.
  if (keyFlags & win::MK_MBUTTON) mask |= 4;
  return mask;
}

}  // namespace host

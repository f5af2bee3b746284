// The input state.
#include "platform/user/Input.h"

#include <algorithm>

#include "platform/VirtualKeys.h"

namespace win {

Input& Input::Instance() {
  static Input input;
  return input;
}

WPARAM Input::MouseKeyFlags() const {
  WPARAM flags = 0;
  if (IsDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (IsDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (IsDown(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (IsDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (IsDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

void Input::SetKey(int vk, bool down) {
  if (vk < 0 || vk >= 256) return;
  BYTE& k = keys[static_cast<std::size_t>(vk)];
  if (down) {
    if ((k & 0x80) == 0) k ^= 0x01;
    k |= 0x80;
  } else {
    k &= static_cast<BYTE>(~0x80);
  }
}

void Input::ForgetWindow(HWND h) {
  if (focus == h) focus = 0;
  if (active == h) active = 0;
  if (capture == h) {
    capture = 0;
    menuHoldsCapture = false;
  }
  activations.erase(std::remove(activations.begin(), activations.end(), h), activations.end());
  if (lastPress.window == h) lastPress = Press{};
}

void Input::Clear() {
  const POINT keep = cursorPos;
  *this = Input{};
  cursorPos = keep;
}

}  // namespace win

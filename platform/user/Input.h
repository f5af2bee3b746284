// The input state of the thread: focus, active window, capture, the pointer
// position, the key and button state, the last press (for double clicks) and
// the cursor shape.
#pragma once

#include <array>
#include <vector>

#include "platform/user/Messages.h"
#include "platform/user/UserTypes.h"

namespace win {

class Input {
 public:
  static Input& Instance();

  // The MK_ flags of the buttons and modifier keys now held.
  WPARAM MouseKeyFlags() const;
  bool IsDown(int vk) const { return vk >= 0 && vk < 256 && (keys[static_cast<std::size_t>(vk)] & 0x80) != 0; }
  bool WasDown(int vk) const {
    return vk >= 0 && vk < 256 && (threadKeys[static_cast<std::size_t>(vk)] & 0x80) != 0;
  }
  // Presses or releases a key; a press flips its toggle state.
  void SetKey(int vk, bool down);
  // Drops every reference to a window that is going away.
  void ForgetWindow(HWND h);
  void Clear();

  HWND focus = 0;
  HWND active = 0;
  HWND capture = 0;
  bool menuHoldsCapture = false;  // a tracked menu owns the capture
  // Top-level windows in the order they were last activated, the latest last.
  std::vector<HWND> activations;
  POINT cursorPos{};
  HCURSOR cursor = 0;
  std::array<BYTE, 256> keys{};  // as the device has them now: 0x80 down, 0x01 toggled
  // As of the input message read last (GetKeyState, TranslateMessage).
  std::array<BYTE, 256> threadKeys{};

  // The last button press, for double clicks.
  struct Press {
    HWND window = 0;
    UINT button = 0;  // the WM_xBUTTONDOWN message
    DWORD time = 0;
    POINT pos{};      // screen
    bool valid = false;
  } lastPress;

  UINT doubleClickTime = kDefaultDoubleClickTime;
  static constexpr UINT kDefaultDoubleClickTime = 500;
};

}  // namespace win

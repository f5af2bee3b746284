// The tooltip the container shows for a control: a small pop-up window in
// the information colours with the control's ToolTipText, shown once the
// pointer has rested on the control and hidden when it leaves, a button is
// pressed or a key is pressed. There is one per thread; showing it for a
// control takes it from any other.
#pragma once

#include <string>

#include "platform/Types.h"

namespace host {

class UserControlToolTip {
 public:
  // Shows `text` with its top-left corner at the screen point, for `owner`.
  static void Show(win::HWND owner, const std::string& text, win::POINT screen);
  // Hides the tooltip if it is shown for `owner` (any owner for 0).
  static void Hide(win::HWND owner = 0);

  // For tests: the pop-up window while it is shown (else 0), its owner and text.
  static win::HWND Window();
  static win::HWND Owner();
  static const std::string& Text();

 private:
  static win::LRESULT WindowProcedure(win::HWND h, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  static void Paint(win::HWND h);
};

}  // namespace host

// The modal message box window MessageBoxA shows on a display with real
// input (tests may install it on any): a title band, the icon of the box's type beside the
// text, and the buttons of the type in a row; Enter presses the focused button (first the default one),
// Escape answers Cancel when the box has it (OK for a box with OK alone),
// Tab and the arrow keys move between buttons, access keys choose. The
// owner is disabled while the box is up.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

namespace win {

class MessageBoxWindow {
 public:
  static constexpr const char* kClassName = "#32770";

  struct Button {
    int id;
    const char* label;  // with the access-key marker
    RECT rect;          // client coordinates
  };
  // The box's geometry, a pure function of the text measurements.
  struct Layout {
    SIZE size{};
    RECT title{}, text{};
    RECT icon{};  // empty for a box without an icon
    std::vector<Button> buttons;
  };
  static constexpr int kMargin = 12;
  static constexpr int kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6;
  static constexpr int kMaxTextWidth = 400, kMinWidth = 160;
  static Layout MakeLayout(UINT type, SIZE textSize, SIZE captionSize, int lineHeight);

  // Shows the box and runs its loop; the answer, 0 for a type with no
  // known buttons. Without any input source the default answer.
  static int Show(HWND owner, const std::string& text, const std::string& caption, UINT type);
  // The box showing now, for tests (0: none); its button under a client point.
  static HWND Current();
  static const Layout* CurrentLayout();
};

void InstallMessageBoxWindow();
void UninstallMessageBoxWindow();

}  // namespace win

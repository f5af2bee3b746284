// The system colour table: the constants, names and standard values of the
// desktop's colours, and the values in force now. It sits below both the
// window manager (GetSysColor, SetSysColors and their brushes in
// platform/user/SystemColors.h) and the OLE colour translation, which reads
// system colours without reaching up into the window layer.
#pragma once

#include <string_view>

#include "platform/Types.h"

namespace win {

// The colour table. Each row: constant, index, name, red, green, blue (U:
// a colour with no constant of its own). The values are the classic
// standard scheme of the desktop: grey-beige 3-D surfaces (212, 208, 200),
// navy captions and selection, a slate-blue desktop.
#define ZARVEL_SYSTEM_COLORS(X, U)                            \
  X(COLOR_SCROLLBAR, 0, "Scrollbar", 212, 208, 200)          \
  X(COLOR_BACKGROUND, 1, "Background", 58, 110, 165)         \
  X(COLOR_ACTIVECAPTION, 2, "ActiveTitle", 10, 36, 106)      \
  X(COLOR_INACTIVECAPTION, 3, "InactiveTitle", 128, 128, 128) \
  X(COLOR_MENU, 4, "Menu", 212, 208, 200)                    \
  X(COLOR_WINDOW, 5, "Window", 255, 255, 255)                \
  X(COLOR_WINDOWFRAME, 6, "WindowFrame", 0, 0, 0)            \
  X(COLOR_MENUTEXT, 7, "MenuText", 0, 0, 0)                  \
  X(COLOR_WINDOWTEXT, 8, "WindowText", 0, 0, 0)              \
  X(COLOR_CAPTIONTEXT, 9, "TitleText", 255, 255, 255)        \
  X(COLOR_ACTIVEBORDER, 10, "ActiveBorder", 212, 208, 200)   \
  X(COLOR_INACTIVEBORDER, 11, "InactiveBorder", 212, 208, 200) \
  X(COLOR_APPWORKSPACE, 12, "AppWorkspace", 128, 128, 128)   \
  X(COLOR_HIGHLIGHT, 13, "Hilight", 10, 36, 106)             \
  X(COLOR_HIGHLIGHTTEXT, 14, "HilightText", 255, 255, 255)   \
  X(COLOR_BTNFACE, 15, "ButtonFace", 212, 208, 200)          \
  X(COLOR_BTNSHADOW, 16, "ButtonShadow", 128, 128, 128)      \
  X(COLOR_GRAYTEXT, 17, "GrayText", 128, 128, 128)           \
  X(COLOR_BTNTEXT, 18, "ButtonText", 0, 0, 0)                \
  X(COLOR_INACTIVECAPTIONTEXT, 19, "InactiveTitleText", 212, 208, 200) \
  X(COLOR_BTNHIGHLIGHT, 20, "ButtonHilight", 255, 255, 255)  \
  X(COLOR_3DDKSHADOW, 21, "ButtonDkShadow", 64, 64, 64)      \
  X(COLOR_3DLIGHT, 22, "ButtonLight", 212, 208, 200)         \
  X(COLOR_INFOTEXT, 23, "InfoText", 0, 0, 0)                 \
  X(COLOR_INFOBK, 24, "InfoWindow", 255, 255, 225)           \
  U(25, "ButtonAlternateFace", 181, 181, 181)               \
  X(COLOR_HOTLIGHT, 26, "HotTrackingColor", 0, 0, 128)       \
  X(COLOR_GRADIENTACTIVECAPTION, 27, "GradientActiveTitle", 166, 202, 240) \
  X(COLOR_GRADIENTINACTIVECAPTION, 28, "GradientInactiveTitle", 192, 192, 192) \
  X(COLOR_MENUHILIGHT, 29, "MenuHilight", 10, 36, 106)       \
  X(COLOR_MENUBAR, 30, "MenuBar", 212, 208, 200)

#define ZARVEL_COLOR_CONSTANT(constant, index, name, r, g, b) constexpr int constant = index;
#define ZARVEL_COLOR_NO_CONSTANT(index, name, r, g, b)
ZARVEL_SYSTEM_COLORS(ZARVEL_COLOR_CONSTANT, ZARVEL_COLOR_NO_CONSTANT)
#undef ZARVEL_COLOR_CONSTANT
#undef ZARVEL_COLOR_NO_CONSTANT

// The other names of the same colours.
constexpr int COLOR_DESKTOP = COLOR_BACKGROUND;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT;

constexpr int kSystemColorCount = 31;

// The colour of an index; 0 for an index that names no colour.
DWORD GetSysColor(int index);
// The table's name of a colour ("ButtonFace"); empty for a bad index.
std::string_view SysColorName(int index);
bool IsSysColorIndex(int index);

// Sets one colour of the table; the index must be valid. SetSysColors checks
// its arguments and keeps the brushes in step.
void StoreSysColor(int index, COLORREF colour);
// Back to the standard scheme.
void ResetSysColorTable();

}  // namespace win

// Screenshots as PNG files: one window (its area of its top-level window's
// surface), or the whole screen as the display composed it.
#pragma once

#include <string>

#include "platform/Types.h"

namespace win {

// False (and nothing written) for an invalid window, an empty window or a
// file that cannot be written.
bool SaveWindowPng(HWND window, const std::string& path);
bool SaveScreenPng(const std::string& path);
// A screen area (clipped to the screen) as the headless display composes
// it, popups over their owners included; false on a display that keeps no
// composed screen of its own (X11) and for an area off the screen.
bool SaveScreenAreaPng(const RECT& area, const std::string& path);

}  // namespace win

// Zarvel: mouse, keyboard, focus, access keys and the mouse tracker move the
// input state, repaint, and raise the events; zClick reports a click.
//
// Implementation notes:
// - A held part shows pressed only while the pointer is inside; the
//   client edges themselves count as inside.
// - The hot state is decided on the move that enters the control, the
//   first move while the tracker is not tracking; the tracker's leave ends it.
// - For 100 ms after the dropdown menu closed a press raises MouseDown
//   only and host clicks are ignored, so the click that closed the menu
//   over the button does not open it again. Keys are not held back.
#include <cmath>

#include "control/Zarvel.h"
#include "control/ZarvelEvents.h"
#include "drawing/Canvas.h"
#include "host/container/DesignTimer.h"
#include "platform/Rect.h"
#include "platform/user/Windows.h"
#include "subclass/qvoMouseEvents.h"
#include "theme/qvoTheme.h"

namespace zarvel {
namespace {

constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kRightButton = 2;
constexpr std::int16_t kSpaceKey = 32;
constexpr std::int16_t kContextMenuKey = 93;

// To the nearest whole pixel, a half to the even neighbour.
std::int32_t NearestPixel(float v) {
  const double r = std::nearbyint(static_cast<double>(v));
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return v < 0 ? INT32_MIN : INT32_MAX;
  return static_cast<std::int32_t>(r);
}

}  // namespace

// The click report: Click, or ContextClick after a right-button release,
// or on the dropdown path Dropdown and then, unless a handler cancels, the
// menu. A handler's failure does not stop the report.
void Zarvel::zClick(bool dropdown) {
  iValue = true;
  try {
    const auto e = zEvents();
    if (dropdown) {
      bool CancelDefault = false;
      if (e) e->Dropdown(CancelDefault);
      if (!CancelDefault) ShowDropdown();
    } else if (e) {
      iLastButton == kRightButton ? e->ContextClick() : e->Click();
    }
  } catch (...) {
  }
  iValue = false;
  iLastButton = kLeftButton;
}

bool Zarvel::zDropdownRule() const { return pStyle == zvStyleSplitDropdown ? false : iIsDropdown; }

bool Zarvel::zOverDropPart(float x, float y) const {
  return win::PtInRect(&iDropButton, win::POINT{NearestPixel(x), NearestPixel(y)}) != 0;
}

void Zarvel::OnMouseDown(std::int16_t& button, std::int16_t& shift, float& x, float& y) {
  if (auto e = zEvents()) e->MouseDown(button, shift, x, y);
  if (iDisallowClick) return;
  iOutsideButton = iPressed = iDropPressed = false;
  win::SetCapture(hWnd());
  if (!iInFocus) win::SetFocus(hWnd());
  if (button == kLeftButton) {
    (pStyle == zvStyleSplitDropdown && zOverDropPart(x, y) ? iDropPressed : iPressed) = true;
    Refresh();
  } else if (!iInFocus) {
    Refresh();
  }
}

void Zarvel::OnMouseMove(std::int16_t& button, std::int16_t& shift, float& x, float& y) {
  if (ioeTracking && !ioeTracking->Tracking()) {  // the pointer has just come in
    iHot = true;
    iDropHot = pStyle == zvStyleSplitDropdown && zOverDropPart(x, y);
    if (pHotEffects && ioCanvas) ioCanvas->SetFontUnderline(true);
    ioeTracking->Track();
    Refresh();
    if (auto e = zEvents()) e->MouseEnter();
  }
  if (iPressed || iDropPressed) {
    const bool outside = x < 0 || x > ScaleWidth() || y < 0 || y > ScaleHeight();
    if (outside != iOutsideButton) {
      iOutsideButton = outside;
      Refresh();
    }
  }
  if (auto e = zEvents()) e->MouseMove(button, shift, x, y);
}

void Zarvel::OnMouseUp(std::int16_t& button, std::int16_t& shift, float& x, float& y) {
  if (iOutsideButton) {
    iPressed = iDropPressed = false;
    Refresh();
  }
  if (auto e = zEvents()) e->MouseUp(button, shift, x, y);
  iLastButton = button;
}

void Zarvel::OnClick() {
  if (iDisallowClick) return;
  if (pStyle != zvStyleSplitDropdown) {
    zClick(iIsDropdown);
  } else {
    // Where the pointer is now decides: a press on the main part released
    // over the drop part opens the menu.
    win::POINT at{};
    win::GetCursorPos(&at);
    win::ScreenToClient(hWnd(), &at);
    zClick(win::PtInRect(&iDropButton, at) != 0);
  }
  iPressed = iDropPressed = false;
  Refresh();
}

void Zarvel::OnKeyDown(std::int16_t& keyCode, std::int16_t& shift) {
  if (auto e = zEvents()) e->KeyDown(keyCode, shift);
  if (keyCode == kSpaceKey) {
    iPressed = true;
    Refresh();
  } else if (keyCode == kContextMenuKey) {
    iLastButton = kRightButton;
    zClick(false);
  }
}

void Zarvel::OnKeyPress(std::int16_t& keyAscii) {
  if (auto e = zEvents()) e->KeyPress(keyAscii);
}

void Zarvel::OnKeyUp(std::int16_t& keyCode, std::int16_t& shift) {
  if (auto e = zEvents()) e->KeyUp(keyCode, shift);
  // The release clicks whether or not the press reached this control.
  if (keyCode != kSpaceKey) return;
  iPressed = iDropPressed = false;
  Refresh();
  zClick(zDropdownRule());
}

void Zarvel::OnAccessKeyPress(std::int16_t&) { zClick(zDropdownRule()); }

void Zarvel::OnGotFocus() {
  iInFocus = true;
  Refresh();
}

void Zarvel::OnLostFocus() {
  iPressed = iDropPressed = iInFocus = false;
  Refresh();
}

void Zarvel::ioeTracking_MouseHover() {
  if (ioeTracking) ioeTracking->Track();  // tracking goes on
}

void Zarvel::ioeTracking_MouseLeave() {
  iHot = iDropHot = false;
  iOutsideButton = true;
  if (pHotEffects && ioCanvas) ioCanvas->SetFontUnderline(false);
  // While the menu is open the face keeps its look.
  if (!iMenuDown) Refresh();
  if (auto e = zEvents()) e->MouseExit();
}

void Zarvel::ioeTracking_SysColorChange() {
  if (!ioTheme) return;
  ioTheme->Initialise();
  // Initialise allows visual styles wherever the platform has them; the
  // look follows the property again, so it never contradicts what
  // UseVisualStyles reads.
  ioTheme->SetAllowThemes(pUseVisualStyles);
  Refresh();
}

void Zarvel::OnTimer(host::DesignTimer& timer) {
  // The only timer: clicks are taken again once it ticks.
  timer.SetEnabled(false);
  iDisallowClick = false;
}

}  // namespace zarvel

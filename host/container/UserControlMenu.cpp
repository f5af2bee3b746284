// The control container's popup-menu service.
#include <cmath>

#include "host/container/PopupMenuService.h"
#include "host/values/RuntimeError.h"
#include "host/container/UserControl.h"
#include "host/container/UserControlToolTip.h"
#include "platform/user/Windows.h"

namespace host {

int UserControl::PopupMenu(PopupMenuService& menu, float x, float y, int defaultIndex) {
  // Client pixels to the screen, rounding halves to even like every
  // conversion of the host; a point no pixel can hold overflows.
  for (float v : {x, y}) {
    if (!(std::fabs(v) < 1e9f)) Raise(err::Overflow, typeName_);
  }
  if (window_ == 0) return -1;
  UserControlToolTip::Hide(window_);
  win::POINT at{static_cast<win::LONG>(std::nearbyint(x)), static_cast<win::LONG>(std::nearbyint(y))};
  win::ClientToScreen(window_, &at);
  if (win::GetCapture() == window_) win::ReleaseCapture();
  const int chosen = menu.Track(window_, at.x, at.y, defaultIndex);
  if (chosen >= 0 && menu.IsLoaded(static_cast<int16_t>(chosen))) OnMenuClick(menu, static_cast<int16_t>(chosen));
  return chosen;
}

}  // namespace host

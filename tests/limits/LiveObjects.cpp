// Taking a snapshot of the live objects.
#include "tests/limits/LiveObjects.h"

#include "host/values/HostObject.h"
#include "platform/HandleTable.h"
#include "platform/user/Timers.h"

namespace zarvel::test {

using win::ObjectKind;

LiveObjects LiveObjects::Now() {
  const win::HandleTable& table = win::HandleTable::Instance();
  LiveObjects live;
  // Fonts are summed here as well as counted alone below, so the fonts field is a part of
  // gdiObjects, not an addition to it.
  for (ObjectKind kind : {ObjectKind::Pen, ObjectKind::Brush, ObjectKind::DC, ObjectKind::Palette, ObjectKind::Font,
                          ObjectKind::Bitmap, ObjectKind::Region, ObjectKind::MemDC})
    live.gdiObjects += table.CountOfKind(kind);
  live.fonts = table.CountOfKind(ObjectKind::Font);
  live.windows = table.CountOfKind(ObjectKind::Window);
  live.menus = table.CountOfKind(ObjectKind::Menu);
  live.themes = table.CountOfKind(ObjectKind::Theme);
  // What remains once the named kinds are taken out; fonts are not subtracted again, since
  // gdiObjects holds them. With 10 handles, 4 of them drawing objects, 2 windows, 1 menu and 1
  // theme, 2 are left. A kind not named above lands here.
  live.otherHandles = table.Count() - live.gdiObjects - live.windows - live.menus - live.themes;
  live.timers = win::Timers::Instance().Count();
  live.hostObjects = host::HostObject::LiveCount();
  return live;
}

std::ostream& operator<<(std::ostream& out, const LiveObjects& live) {
  return out << "{gdi " << live.gdiObjects << " (fonts " << live.fonts << "), windows " << live.windows << ", menus "
             << live.menus << ", themes " << live.themes << ", timers " << live.timers << ", other handles "
             << live.otherHandles << ", host objects " << live.hostObjects << "}";
}

}  // namespace zarvel::test

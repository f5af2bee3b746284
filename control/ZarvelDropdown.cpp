// Zarvel: the dropdown menu, rebuilt from the items at every showing, and
// the choice reported as DropdownItemClick.
//
// Implementation notes: entry 0 of the menu exists from design time and
// keeps the menu non-empty while it is rebuilt; entry k shows the item at
// position k. Every step ignores its own failure and goes on, so an entry
// that cannot be loaded or set keeps what it had.
#include "control/Zarvel.h"
#include "control/ZarvelEvents.h"
#include "control/IgnoringFailures.h"
#include "host/container/DesignTimer.h"
#include "host/container/PopupMenuService.h"
#include "host/values/Variant.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"

namespace zarvel {

void Zarvel::ShowDropdown() {
  if (!pDropdownItems) return;  // the program never asked for items
  iMenuDown = true;
  if (!iInFocus) IgnoringFailures([&] { SetFocus(); });
  host::PopupMenuService& menu = *mnuDropdown;
  IgnoringFailures([&] { menu.Item(0).visible = true; });
  IgnoringFailures([&] {
    for (std::int16_t k = menu.UBound(); k >= 1; --k) {
      IgnoringFailures([&] { menu.Unload(k); });
    }
  });
  int visibleCount = 0;
  int defaultIndex = -1;
  IgnoringFailures([&] {
    auto items = pDropdownItems->NewEnum();
    for (host::Variant v; items.Next(v);) {
      IgnoringFailures([&] {
        const auto item = std::dynamic_pointer_cast<DropDownItem>(v.Object());
        if (!item || item->Index() < 1 || item->Index() > INT16_MAX) return;
        const auto index = static_cast<std::int16_t>(item->Index());
        host::MenuEntry& entry = menu.Load(index);
        if (item->Visible()) ++visibleCount;
        entry.visible = item->Visible();
        entry.caption = item->Caption();
        entry.enabled = item->Enabled();
        entry.checked = item->Checked();
        if (item->Default()) defaultIndex = index;  // a later default replaces an earlier one
      });
    }
  });
  // Below the button, or to its right for the dropdown-right style.
  const float x = pStyle == zvStyleDropdownRight ? static_cast<float>(ScaleWidth()) : 0.0f;
  const float y = pStyle == zvStyleDropdownRight ? 0.0f : static_cast<float>(ScaleHeight());
  if (visibleCount > 0) {
    IgnoringFailures([&] {
      menu.Item(0).visible = false;
      PopupMenu(menu, x, y, defaultIndex);
    });
  }
  iMenuDown = false;
  iDisallowClick = true;
  tmrDisallowClick->SetEnabled(false);
  tmrDisallowClick->SetEnabled(true);  // the interval starts anew
}

void Zarvel::OnMenuClick(host::PopupMenuService&, std::int16_t index) { mnuDropdownItem_Click(index); }

void Zarvel::mnuDropdownItem_Click(std::int16_t Index) {
  IgnoringFailures([&] {
    if (!pDropdownItems) return;
    const auto item = pDropdownItems->Item(host::Variant(static_cast<std::int32_t>(Index)));
    if (auto e = zEvents()) e->DropdownItemClick(item);
  });
}

}  // namespace zarvel

// Popup menus of controls: the entry array and its showing through the
// platform's popup menus.
#include "host/container/PopupMenuService.h"

#include "host/values/RuntimeError.h"
#include "platform/user/Menus.h"

namespace host {

namespace {
// Keeps menu entries in a map sorted by index and builds a fresh platform menu from them on each
// Track call. Element 0 is made by the constructor and cannot be unloaded, so the map is not empty
// and Load has a pattern to copy. Errors are raised with the control-array numbers below.
constexpr int32_t kNoSuchElement = 340;
constexpr int32_t kAlreadyLoaded = 360;
constexpr int32_t kDesignTimeElement = 362;
// Command ids are the entry's index plus this, so that index 0 is never id 0 ("nothing chosen").
constexpr int kIdBase = 1;
}  // namespace

PopupMenuService::PopupMenuService(std::string name, std::string firstCaption) : name_(std::move(name)) {
  // Indexing the empty map creates element 0, on which LBound, UBound and Load rely.
  entries_[0].caption = std::move(firstCaption);
}

void PopupMenuService::NoSuchElement(int16_t index) {
  throw RuntimeError(kNoSuchElement, "PopupMenuService",
                     "Control array element '" + std::to_string(index) + "' doesn't exist");
}

MenuEntry& PopupMenuService::Load(int16_t index) {
  if (index < 0) NoSuchElement(index);
  if (IsLoaded(index)) throw RuntimeError(kAlreadyLoaded, "PopupMenuService", "Object already loaded");
  MenuEntry entry = entries_.at(0);
  entry.visible = true;
  return entries_[index] = entry;
}

void PopupMenuService::Unload(int16_t index) {
  if (index == 0)
    throw RuntimeError(kDesignTimeElement, "PopupMenuService", "Can't unload controls created at design time");
  if (entries_.erase(index) == 0) NoSuchElement(index);
}

MenuEntry& PopupMenuService::Item(int16_t index) {
  auto it = entries_.find(index);
  if (it == entries_.end()) NoSuchElement(index);
  return it->second;
}

const MenuEntry& PopupMenuService::Item(int16_t index) const {
  auto it = entries_.find(index);
  if (it == entries_.end()) NoSuchElement(index);
  return it->second;
}

int PopupMenuService::Track(win::HWND owner, int x, int y, int defaultIndex) const {
  using namespace win;
  const HMENU menu = CreatePopupMenu();
  if (menu == 0) return -1;
  int shown = 0;
  for (const auto& [index, entry] : entries_) {
    if (!entry.visible) continue;
    // Separators do not count as shown, so a menu of nothing but lines is not opened and the
    // answer is -1.
    if (entry.caption == "-") {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = MF_STRING;
    if (!entry.enabled) flags |= MF_GRAYED;
    if (entry.checked) flags |= MF_CHECKED;
    // Index 4 gets id 5, and a returned command of 5 becomes index 4 again below.
    AppendMenuA(menu, flags, static_cast<UINT>(index + kIdBase), entry.caption.c_str());
    if (index == defaultIndex) SetMenuDefaultItem(menu, static_cast<UINT>(index + kIdBase), FALSE);
    ++shown;
  }
  int chosen = -1;
  if (shown > 0) {
    // TPM_RETURNCMD makes the call answer the chosen id instead of posting a command to the owner.
    // Dismissing the menu gives 0, which leaves the answer at -1.
    const UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    const BOOL command = TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
    if (command > 0) chosen = command - kIdBase;
  }
  // The menu is not attached to a window, so nothing else would free it; this runs also when no
  // entry was shown.
  DestroyMenu(menu);
  return chosen;
}

}  // namespace host

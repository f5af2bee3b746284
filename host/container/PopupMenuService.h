// A control's popup menu made at design time: an array of entries indexed
// by number, each with Caption, Enabled, Visible and Checked. Element 0
// exists from the start; the others are loaded and unloaded by index at run
// time. The control shows the menu through UserControl::PopupMenu.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/Types.h"

namespace host {

struct MenuEntry {
  std::string caption;  // "-" is a separator line
  bool enabled = true;
  bool visible = true;
  bool checked = false;
};

class PopupMenuService {
 public:
  // `firstCaption` is element 0's caption as designed.
  explicit PopupMenuService(std::string name, std::string firstCaption = {});

  const std::string& Name() const { return name_; }

  // A new entry at the index, a copy of element 0's settings except that it
  // starts visible; error 360 "Object already loaded" when the index is in
  // use, 340 for a negative index.
  MenuEntry& Load(int16_t index);
  // Error 362 for element 0, which was made at design time; 340 for an index
  // that is not loaded.
  void Unload(int16_t index);
  bool IsLoaded(int16_t index) const { return entries_.count(index) != 0; }
  // Error 340 "Control array element 'n' doesn't exist" when not loaded.
  MenuEntry& Item(int16_t index);
  const MenuEntry& Item(int16_t index) const;
  int16_t LBound() const { return entries_.begin()->first; }
  int16_t UBound() const { return entries_.rbegin()->first; }
  int Count() const { return static_cast<int>(entries_.size()); }
  const std::map<int16_t, MenuEntry>& Entries() const { return entries_; }

  // Shows the visible entries at (x, y) in screen pixels, the menu's
  // top-left corner at the point, and waits until an entry is chosen or the
  // menu is dismissed. Answers the chosen index, or -1.
  int Track(win::HWND owner, int x, int y, int defaultIndex) const;

 private:
  [[noreturn]] static void NoSuchElement(int16_t index);

  std::string name_;
  std::map<int16_t, MenuEntry> entries_;
};

}  // namespace host

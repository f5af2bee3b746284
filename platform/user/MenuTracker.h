// One tracking of a popup menu: the modal loop's input handling over the
// popups open now, the tracked menu's first and each open submenu after it.
// The mouse highlights the entry under it (none once it moves off the
// popups), opens the submenu of an entry it rests on, and chooses an entry
// when a button is released over it; a press outside every popup dismisses.
// The keyboard works on the innermost popup: the arrows move the highlight
// over the choosable entries (separators and grayed entries are skipped),
// Right and Enter open a submenu, Left and Escape close it again, Enter
// chooses, Escape on the first popup and Alt dismiss, an access key chooses
// its entry or opens its submenu (or steps through the entries sharing it).
// While it tracks, the capture is the owner's, and the owner hears of each
// time the menu waits for input (WM_ENTERIDLE).
#pragma once

#include <memory>
#include <vector>

#include "platform/user/MenuWindow.h"
#include "platform/user/Messages.h"

namespace win {

class MenuTracker {
 public:
  MenuTracker(HMENU menu, HWND owner, UINT flags);

  // Shows the popup at the point and runs until a choice or a dismissal.
  // Returns the chosen command, 0 for none.
  UINT Run(POINT at, const RECT* exclude);

  // The tracker running now (null: none).
  static MenuTracker* Current();
  void Cancel() { finished_ = true; }
  HWND Owner() const { return owner_; }
  // The popup window of an open level (0: the tracked menu's), 0 when that
  // level is not open.
  HWND Popup(std::size_t level) const;

 private:
  struct Level {
    HMENU menu;
    std::unique_ptr<MenuWindow> window;
    int openedFrom;  // the entry of the level above whose submenu this is
  };

  bool Filter(MSG& msg);
  bool OnMouse(const MSG& msg);
  bool OnKey(const MSG& msg);
  void OnCharacter(char ch);
  // The innermost level whose popup holds a screen point, -1 for none.
  int LevelAt(POINT screen) const;
  void Highlight(std::size_t level, int index);
  // Chooses an entry, or opens its submenu.
  void Choose(std::size_t level, int index, bool selectFirst);
  void OpenSubmenu(std::size_t level, int index, bool selectFirst);
  void CloseBelow(std::size_t level);  // closes the levels inside `level`
  bool Choosable(std::size_t level, int index) const;
  bool Finished() const;
  void EnterIdle();  // tells the owner the menu waits for input

  HMENU menu_;
  HWND owner_;
  UINT flags_;
  std::vector<Level> levels_;
  POINT openedAt_{};
  POINT lastMove_{};
  bool moved_ = false;          // the pointer moved since the popup opened
  bool pressedInside_ = false;  // a button went down on a popup
  bool finished_ = false;
  UINT chosen_ = 0;
};

}  // namespace win

// Popup menu tracking: mouse and keyboard over the open popups.
#include "platform/user/MenuTracker.h"

#include <cctype>

#include "platform/user/FocusAndCapture.h"
#include "platform/user/Input.h"
#include "platform/user/Menu.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

MenuTracker* gCurrent = nullptr;

bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
         m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK;
}

}  // namespace

MenuTracker::MenuTracker(HMENU menu, HWND owner, UINT flags) : menu_(menu), owner_(owner), flags_(flags) {}

MenuTracker* MenuTracker::Current() { return gCurrent; }

HWND MenuTracker::Popup(std::size_t level) const {
  return level < levels_.size() ? levels_[level].window->Handle() : 0;
}

bool MenuTracker::Finished() const {
  return finished_ || !IsMenu(menu_) || !IsWindow(owner_) || levels_.empty() ||
         !IsWindow(levels_.front().window->Handle());
}

UINT MenuTracker::Run(POINT at, const RECT* exclude) {
  auto menu = Menu::Find(menu_);
  if (!menu) return 0;
  auto window = std::make_unique<MenuWindow>(menu->items);
  if (!window->Open(at, flags_, exclude, owner_)) return 0;
  const HWND popup = window->Handle();
  levels_.push_back(Level{menu_, std::move(window), -1});
  MenuTracker* outer = gCurrent;
  gCurrent = this;
  openedAt_ = lastMove_ = Input::Instance().cursorPos;
  FocusAndCapture::HoldForMenu(owner_);
  ModalLoop::Run(
      popup, [this] { return Finished(); }, [this](MSG& msg) { return Filter(msg); }, [this] { EnterIdle(); });
  levels_.clear();
  gCurrent = outer;
  // A menu tracked inside another hands the capture back to the outer one.
  FocusAndCapture::HoldForMenu(outer ? outer->owner_ : 0);
  return chosen_;
}

void MenuTracker::EnterIdle() {
  if ((flags_ & TPM_NONOTIFY) || levels_.empty() || !IsWindow(owner_)) return;
  SendMessageA(owner_, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(levels_.back().window->Handle()));
}

bool MenuTracker::Filter(MSG& msg) {
  if (levels_.empty()) return false;
  if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) return OnMouse(msg);
  if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) return OnKey(msg);
  return false;
}

int MenuTracker::LevelAt(POINT screen) const {
  for (int i = static_cast<int>(levels_.size()) - 1; i >= 0; --i)
    if (levels_[static_cast<std::size_t>(i)].window->Contains(screen)) return i;
  return -1;
}

bool MenuTracker::Choosable(std::size_t level, int index) const {
  const auto& items = levels_[level].window->Items();
  return index >= 0 && static_cast<std::size_t>(index) < items.size() &&
         items[static_cast<std::size_t>(index)].IsChoosable();
}

bool MenuTracker::OnMouse(const MSG& msg) {
  const POINT pt = msg.pt;
  const int at = LevelAt(pt);
  const std::size_t level = at < 0 ? levels_.size() - 1 : static_cast<std::size_t>(at);
  const int index = at < 0 ? -1 : levels_[level].window->HitTest(pt);
  const bool choosable = at >= 0 && Choosable(level, index);
  if (msg.message == WM_MOUSEMOVE) {
    const bool moved = !(pt == openedAt_) && !(pt == lastMove_);
    moved_ = moved_ || !(pt == openedAt_);
    lastMove_ = pt;
    if (at < 0) {
      // Off the popups the innermost highlight goes; a repeat of the last
      // position leaves a keyboard highlight alone.
      if (moved) Highlight(level, -1);
      return true;
    }
    // Resting on an entry of an outer popup closes what was opened from another.
    const bool onOpenParent = level + 1 < levels_.size() && levels_[level + 1].openedFrom == index;
    if (!onOpenParent) CloseBelow(level);
    Highlight(level, choosable ? index : -1);
    if (choosable && !onOpenParent && levels_[level].window->Items()[static_cast<std::size_t>(index)].subMenu)
      OpenSubmenu(level, index, false);
    return true;
  }
  if (IsButtonDown(msg.message)) {
    if (at < 0) {
      finished_ = true;  // a press anywhere else closes the menu and is not passed on
      return true;
    }
    pressedInside_ = true;
    Highlight(level, choosable ? index : -1);
    return true;
  }
  const bool release = msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP;
  const bool allowed = msg.message == WM_LBUTTONUP || (flags_ & TPM_RIGHTBUTTON);
  // The release of the press that opened the menu, where it opened, chooses nothing.
  if (release && allowed && choosable && (pressedInside_ || moved_)) Choose(level, index, false);
  return true;
}

bool MenuTracker::OnKey(const MSG& msg) {
  if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
    OnCharacter(static_cast<char>(msg.wParam));
    return true;
  }
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return true;
  const std::size_t level = levels_.size() - 1;
  const MenuWindow& window = *levels_[level].window;
  const auto& items = window.Items();
  const int hot = window.Hot();
  switch (static_cast<int>(msg.wParam)) {
    case VK_DOWN: Highlight(level, MenuLayout::Next(items, hot, +1)); break;
    case VK_UP: Highlight(level, MenuLayout::Next(items, hot, -1)); break;
    case VK_HOME: Highlight(level, MenuLayout::Next(items, -1, +1)); break;
    case VK_END: Highlight(level, MenuLayout::Next(items, -1, -1)); break;
    case VK_RIGHT:
      if (Choosable(level, hot) && items[static_cast<std::size_t>(hot)].subMenu) OpenSubmenu(level, hot, true);
      break;
    case VK_RETURN:
      if (hot >= 0) Choose(level, hot, true);
      break;
    case VK_LEFT:
    case VK_ESCAPE:
      if (level > 0) CloseBelow(level - 1);
      else if (msg.wParam == VK_ESCAPE) finished_ = true;
      break;
    case VK_MENU:
    case VK_F10: finished_ = true; break;
    default: TranslateMessage(&msg); break;  // characters come back as WM_CHAR
  }
  return true;
}

void MenuTracker::OnCharacter(char ch) {
  const std::size_t level = levels_.size() - 1;
  const MenuWindow& window = *levels_[level].window;
  const auto& items = window.Items();
  const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (key == 0) return;
  int first = -1, after = -1, count = 0;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const MenuItem& item = items[static_cast<std::size_t>(i)];
    if (!item.IsChoosable() || MenuLayout::AccessKey(item.text) != key) continue;
    ++count;
    if (first < 0) first = i;
    if (after < 0 && i > window.Hot()) after = i;
  }
  if (count == 1) Choose(level, first, true);
  else if (count > 1) Highlight(level, after >= 0 ? after : first);
}

void MenuTracker::Highlight(std::size_t level, int index) {
  MenuWindow& window = *levels_[level].window;
  if (index == window.Hot()) return;
  window.SetHot(index);
  if (flags_ & TPM_NONOTIFY) return;
  const LPARAM menu = static_cast<LPARAM>(levels_[level].menu);
  if (index < 0) {
    SendMessageA(owner_, WM_MENUSELECT, MAKELONG(0, 0), menu);
    return;
  }
  const MenuItem& item = window.Items()[static_cast<std::size_t>(index)];
  const WORD id = item.subMenu ? static_cast<WORD>(index) : static_cast<WORD>(item.id);
  const WORD bits = static_cast<WORD>(item.state | item.type | MF_HILITE | (item.subMenu ? MF_POPUP : 0));
  SendMessageA(owner_, WM_MENUSELECT, static_cast<WPARAM>(MAKELONG(id, bits)), menu);
}

void MenuTracker::Choose(std::size_t level, int index, bool selectFirst) {
  if (!Choosable(level, index)) return;
  const MenuItem& item = levels_[level].window->Items()[static_cast<std::size_t>(index)];
  if (item.subMenu) {
    Highlight(level, index);
    if (level + 1 >= levels_.size() || levels_[level + 1].openedFrom != index) OpenSubmenu(level, index, selectFirst);
    return;
  }
  chosen_ = item.id;
  finished_ = true;
}

void MenuTracker::OpenSubmenu(std::size_t level, int index, bool selectFirst) {
  CloseBelow(level);
  const HMENU sub = levels_[level].window->Items()[static_cast<std::size_t>(index)].subMenu;
  if (!(flags_ & TPM_NONOTIFY))
    SendMessageA(owner_, WM_INITMENUPOPUP, static_cast<WPARAM>(sub), MAKELPARAM(index, 0));
  // The owner may have changed anything while it prepared the submenu.
  auto menu = Menu::Find(sub);
  if (Finished() || !menu || menu->items.empty() || level >= levels_.size()) return;
  RECT parent, row = levels_[level].window->Layout().Rows()[static_cast<std::size_t>(index)];
  GetWindowRect(levels_[level].window->Handle(), &parent);
  // Beside the parent popup, its first entry level with the entry it opens from.
  const POINT at{parent.right, parent.top + row.top - MenuLayout::kInset};
  auto window = std::make_unique<MenuWindow>(menu->items);
  if (!window->Open(at, 0, &parent, owner_)) return;
  levels_.push_back(Level{sub, std::move(window), index});
  if (selectFirst) Highlight(levels_.size() - 1, MenuLayout::Next(levels_.back().window->Items(), -1, +1));
}

void MenuTracker::CloseBelow(std::size_t level) {
  while (levels_.size() > level + 1) levels_.pop_back();
}

}  // namespace win

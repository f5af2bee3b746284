// The keys a form handles before its controls: Tab and Shift+Tab, Enter for
// the button shown as default, and access keys.
#include <cctype>

#include "host/forms/Form.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {

bool Held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

bool IsAccessCharacter(WPARAM ch) { return ch < 128 && std::isalnum(static_cast<int>(ch)); }

}  // namespace

bool Form::PreviewKey(UINT msg, WPARAM wParam) {
  switch (msg) {
    case WM_KEYDOWN: {
      swallowChar_ = -1;
      if (Held(VK_CONTROL) || Held(VK_MENU)) return false;
      if (wParam == static_cast<WPARAM>(VK_TAB)) {
        FocusNext(Held(VK_SHIFT));
        swallowChar_ = '\t';
        return true;
      }
      if (wParam == static_cast<WPARAM>(VK_RETURN) && ClickDefaultButton()) {
        swallowChar_ = '\r';
        return true;
      }
      return false;
    }
    case WM_CHAR: {
      if (swallowChar_ >= 0 && wParam == static_cast<WPARAM>(swallowChar_)) {
        swallowChar_ = -1;
        return true;
      }
      const std::shared_ptr<UserControl> focused = ActiveControl();
      if (focused && focused->DefaultCancel() && IsAccessCharacter(wParam) && !Held(VK_CONTROL))
        return DeliverAccessKey(static_cast<char>(wParam));
      return false;
    }
    case WM_SYSCHAR:
      return IsAccessCharacter(wParam) && DeliverAccessKey(static_cast<char>(wParam));
    default: return false;
  }
}

bool Form::ClickDefaultButton() {
  const std::shared_ptr<UserControl> button = EffectiveDefault();
  if (!button || !IsReady(*button) || !button->Enabled() || !button->Visible()) return false;
  int16_t keyAscii = '\r';
  button->OnAccessKeyPress(keyAscii);
  return true;
}

// The search starts after the control with the focus, so that pressing the
// same key again reaches the next control that holds it.
bool Form::DeliverAccessKey(char typed) {
  const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  const std::vector<std::shared_ptr<UserControl>> order = TabOrder();
  const int n = static_cast<int>(order.size());
  const std::shared_ptr<UserControl> current = ActiveControl();
  int start = -1;
  for (int i = 0; i < n; ++i) {
    if (order[static_cast<std::size_t>(i)] == current) start = i;
  }
  for (int step = 1; step <= n; ++step) {
    const int at = (start + step) % n;
    const std::shared_ptr<UserControl> c = order[static_cast<std::size_t>(at)];
    if (!IsReady(*c) || !c->Enabled() || !c->Visible() || c->AccessKeys().find(key) == std::string::npos) continue;
    if (c->ForwardFocus()) {
      // A label hands its key on: the focus goes to the next control after it.
      for (int k = 1; k < n; ++k) {
        const auto& next = order[static_cast<std::size_t>((at + k) % n)];
        if (Focusable(*next) && next->TabStop()) {
          next->SetFocus();
          break;
        }
      }
      return true;
    }
    if (Focusable(*c)) c->SetFocus();
    int16_t keyAscii = static_cast<int16_t>(static_cast<unsigned char>(typed));
    c->OnAccessKeyPress(keyAscii);
    return true;
  }
  return false;
}

}  // namespace host

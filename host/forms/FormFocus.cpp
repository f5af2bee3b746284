// A form's focus, tab order and default button.
#include <algorithm>

#include "host/forms/Form.h"
#include "host/values/RuntimeError.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

// Decides which control gets the focus next and which button shows as default. The tab order is
// not stored as a list: TabOrder derives it from the controls' indexes on each call, and
// SetTabIndex and FocusNext both start from it. The focus is not stored either; ActiveControl asks
// the platform and maps the window back to a control, or to null.
std::shared_ptr<UserControl> Form::ActiveControl() const { return ControlFromWindow(GetFocus()); }

bool Form::Focusable(const UserControl& control) {
  return IsReady(control) && control.CanGetFocus() && control.Enabled() && control.Visible();
}

// Sorts a copy, so controls_ stays in creation order. Equal indexes keep that order too: indexes
// 4, 1, 1 give the second, third, then first control.
std::vector<std::shared_ptr<UserControl>> Form::TabOrder() const {
  std::vector<std::shared_ptr<UserControl>> order = controls_;
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a->TabIndex() < b->TabIndex(); });
  return order;
}

void Form::SetTabIndex(UserControl& control, int index) {
  std::vector<std::shared_ptr<UserControl>> order = TabOrder();
  auto it = std::find_if(order.begin(), order.end(), [&](const auto& c) { return c.get() == &control; });
  if (it == order.end()) Raise(err::InvalidProcedureCall, "Form");
  if (index < 0) Raise(err::InvalidPropertyValue, "Form");
  std::shared_ptr<UserControl> moving = *it;
  order.erase(it);
  // The control is already out of the list, so the size is the last valid place. Moving A in A, B,
  // C to index 9 gives min(9, 2) = 2, hence B, C, A.
  const auto place = std::min<std::size_t>(static_cast<std::size_t>(index), order.size());
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(place), moving);
  for (std::size_t i = 0; i < order.size(); ++i) SetTabIndexValue(*order[i], static_cast<int>(i));
  changed_ = true;
}

bool Form::FocusNext(bool backward) {
  const std::vector<std::shared_ptr<UserControl>> order = TabOrder();
  const int n = static_cast<int>(order.size());
  if (n == 0) return false;
  const std::shared_ptr<UserControl> current = ActiveControl();
  int start = backward ? 0 : -1;  // with no focus: the first (or the last) in order
  for (int i = 0; i < n; ++i) {
    if (order[static_cast<std::size_t>(i)] == current) start = i;
  }
  for (int step = 1; step <= n; ++step) {
    // Adding n keeps the result from being negative: backward with no focus and n = 3, step 1
    // gives (-1 % 3 + 3) % 3 = 2, the last control.
    const int i = ((start + (backward ? -step : step)) % n + n) % n;
    const auto& candidate = order[static_cast<std::size_t>(i)];
    if (candidate == current) break;
    if (Focusable(*candidate) && candidate->TabStop()) {
      candidate->SetFocus();
      return true;
    }
  }
  return false;
}

void Form::SetDefaultButton(const std::shared_ptr<UserControl>& button) {
  if (button && (!button->DefaultCancel() || button->Parent().get() != this))
    throw RuntimeError(err::InvalidPropertyValue, "Form", "Only a button of this form can be its default button");
  if (button == defaultButton_.lock()) return;
  defaultButton_ = button;
  changed_ = true;
  UpdateDefaultDisplay(GetFocus());
}

std::shared_ptr<UserControl> Form::EffectiveDefault() const {
  const std::shared_ptr<UserControl> focused = ActiveControl();
  if (focused && focused->DefaultCancel()) return focused;
  return defaultButton_.lock();
}

void Form::UpdateDefaultDisplay(HWND focus) {
  const std::shared_ptr<UserControl> focused = ControlFromWindow(focus);
  const UserControl* focusedButton = focused && focused->DefaultCancel() ? focused.get() : nullptr;
  const std::shared_ptr<UserControl> byDefault = defaultButton_.lock();
  // Loops over a copy because OnAmbientChanged runs control code, which could add or remove
  // controls meanwhile.
  const std::vector<std::shared_ptr<UserControl>> controls = controls_;
  for (const auto& c : controls) {
    const bool shown = c->DefaultCancel() && (c.get() == focusedButton || (!focusedButton && c == byDefault));
    if (MutableAmbient(*c).SetDisplayAsDefault(shown) && IsReady(*c))
      c->OnAmbientChanged(AmbientProperties::kDisplayAsDefault);
  }
}

}  // namespace host

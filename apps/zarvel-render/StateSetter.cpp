// The states zarvel-render draws.
#include "apps/zarvel-render/StateSetter.h"

#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/Windows.h"

namespace zarvel::render {
namespace {

constexpr int kArrowColumn = 18;

bool HoldsButton(const std::string& state) {
  return state == "pressed" || state == "outside" || state == "drop-pressed";
}

}  // namespace

ClientPoint Middle(const Zarvel& control) { return {control.ScaleWidth() / 2, control.ScaleHeight() / 2}; }

ClientPoint DropPart(const Zarvel& control) {
  return {control.ScaleWidth() - kArrowColumn / 2, control.ScaleHeight() / 2};
}

void PointAt(const Zarvel& control, ClientPoint at) {
  win::POINT screen{at.x, at.y};
  win::ClientToScreen(control.hWnd(), &screen);
  win::MouseMoveTo(screen.x, screen.y);
  host::FormRenderer::DispatchPending();
}

bool ApplyState(host::Form& form, const std::shared_ptr<Zarvel>& control, const std::string& state) {
  // A shown form gives the focus to its first control (and a focused button
  // shows as the default one); every state but focus takes the focus away,
  // so only the state asked for shows.
  host::FormRenderer::DispatchPending();
  if (state == "focus") {
    control->SetFocus();
    return true;
  }
  win::SetFocus(0);
  host::FormRenderer::DispatchPending();
  if (state == "normal") return true;
  if (state == "default") {
    form.SetDefaultButton(control);
    return true;
  }
  if (state == "disabled") {
    control->SetEnabled(false);
    return true;
  }
  if (state == "hot") {
    PointAt(*control, Middle(*control));
    return true;
  }
  if (HoldsButton(state)) {
    PointAt(*control, state == "drop-pressed" ? DropPart(*control) : Middle(*control));
    win::MouseDown(win::MouseButton::Left);
    host::FormRenderer::DispatchPending();
    // Outside, below the control: the held button follows the pointer there.
    if (state == "outside") PointAt(*control, {control->ScaleWidth() / 2, control->ScaleHeight() + 12});
    return true;
  }
  return false;
}

void EndState(const std::string& state) {
  if (!HoldsButton(state)) return;
  win::MouseUp(win::MouseButton::Left);
  host::FormRenderer::DispatchPending();
}

}  // namespace zarvel::render

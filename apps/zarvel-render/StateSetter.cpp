// The states zarvel-render draws without input.
#include "apps/zarvel-render/StateSetter.h"

#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "platform/user/Windows.h"

namespace zarvel::render {

bool ApplyState(host::Form& form, const std::shared_ptr<Zarvel>& control, const std::string& state) {
  // A shown form gives the focus to its first control; every state but
  // focus parks it on the form itself, so only the state asked for shows.
  if (state == "focus") {
    control->SetFocus();
    return true;
  }
  win::SetFocus(form.hWnd());
  if (state == "normal") return true;
  if (state == "default") {
    form.SetDefaultButton(control);
    return true;
  }
  if (state == "disabled") {
    control->SetEnabled(false);
    return true;
  }
  return false;
}

}  // namespace zarvel::render

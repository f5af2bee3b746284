// The site of a control: what the container holding it (a form) does for
// it. A control reaches its container only through here, so the container
// layer never depends on the forms built on it; the form implements it.
//
// A site also places its controls, which only a site may do: it sites and
// unsites them, numbers their tab order, fills their ambient properties and
// says when their notifications begin. Those parts of UserControl are
// reached through the protected helpers below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/user/UserTypes.h"

namespace host {

class AmbientProperties;
class UserControl;

class ControlSite {
 public:
  // Run mode (true) or design mode.
  virtual bool UserMode() const = 0;
  // The controls the container holds, in the order they were sited (bottom first).
  virtual const std::vector<std::shared_ptr<UserControl>>& Controls() const = 0;
  // The control behind a window of the container, or null.
  virtual std::shared_ptr<UserControl> ControlFromWindow(win::HWND window) const = 0;
  // Gives the focus to the next (or previous) control in tab order that can take it.
  virtual bool FocusNext(bool backward = false) = 0;
  // The container counts as changed (a property of a control changed).
  virtual void SetChanged(bool changed) = 0;
  // A control reports a click to the program holding the container.
  virtual void ControlClicked(UserControl& control) = 0;

 protected:
  ~ControlSite() = default;

  // Sites the control in this container, at a box in the container's
  // client pixels, as a child window of `parent`.
  static void SiteControl(UserControl& control, const std::shared_ptr<ControlSite>& site, const std::string& name,
                          win::HWND parent, int left, int top, int width, int height);
  // Terminate, then the control's window goes.
  static void UnsiteControl(UserControl& control);
  static void SetTabIndexValue(UserControl& control, int index);
  static AmbientProperties& MutableAmbient(UserControl& control);
  // After the property notification: notifications flow from here on.
  static void MarkReady(UserControl& control);
  static bool IsReady(const UserControl& control);

 private:
  friend class UserControl;

  // What a control's own input handling tells its site.
  // In design mode a press selects the control.
  virtual void Select(UserControl& control) = 0;
  // The focus is moving to `focus`: the default button may look different.
  virtual void UpdateDefaultDisplay(win::HWND focus) = 0;
  // Keys the site handles before the control with the focus; true when consumed.
  virtual bool PreviewKey(win::UINT msg, win::WPARAM wParam) = 0;
};

}  // namespace host

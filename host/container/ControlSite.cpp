// The parts of a control only its site may touch.
#include "host/container/ControlSite.h"

#include <algorithm>

#include "host/container/UserControl.h"

namespace host {

// Gives a container its way into the parts of UserControl that only a site may use; each helper
// passes the call on to the control. A control is sited first, then its ambient properties can be
// filled in, and MarkReady opens the flow of notifications until UnsiteControl ends it.
void ControlSite::SiteControl(UserControl& control, const std::shared_ptr<ControlSite>& site, const std::string& name,
                              win::HWND parent, int left, int top, int width, int height) {
  // The box is stored before Site runs, because Site creates the window from these fields.
  control.left_ = left;
  control.top_ = top;
  control.width_ = std::max(0, width);
  control.height_ = std::max(0, height);
  control.Site(site, name, parent);
}

void ControlSite::UnsiteControl(UserControl& control) { control.Unsite(); }

void ControlSite::SetTabIndexValue(UserControl& control, int index) { control.SetTabIndexValue(index); }

AmbientProperties& ControlSite::MutableAmbient(UserControl& control) { return control.MutableAmbient(); }

void ControlSite::MarkReady(UserControl& control) { control.MarkReady(); }

bool ControlSite::IsReady(const UserControl& control) { return control.Ready(); }

}  // namespace host

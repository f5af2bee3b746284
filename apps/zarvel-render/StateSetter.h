// Puts a Zarvel on its shown form into one of the states zarvel-render
// draws. The plain states are set through the control and its form: normal,
// focus (the control has the focus), default (the form's default button),
// disabled (Enabled false). The others are reached through input to the
// platform, as a user would: hot (the pointer rests over the control),
// pressed (the left button held inside), outside (held, then dragged
// outside), drop-pressed (held on the drop part of a split button).
// menu-open is rendered by MenuRenderer.
#pragma once

#include <memory>
#include <string>

namespace host {
class Form;
}

namespace zarvel {
class Zarvel;
}

namespace zarvel::render {

// False for a state name it does not know.
bool ApplyState(host::Form& form, const std::shared_ptr<Zarvel>& control, const std::string& state);
// Lets go of what the state holds (a mouse button).
void EndState(const std::string& state);

// The point of the control's client area the pointer goes to: its middle,
// or the middle of its drop part.
struct ClientPoint {
  int x, y;
};
ClientPoint Middle(const Zarvel& control);
ClientPoint DropPart(const Zarvel& control);
// Moves the pointer there and lets the messages it causes be handled.
void PointAt(const Zarvel& control, ClientPoint at);

}  // namespace zarvel::render

// Puts a Zarvel on its shown form into one of the states zarvel-render
// draws without input: normal, focus (the control has the focus), default
// (the form's default button), disabled (Enabled false).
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

}  // namespace zarvel::render

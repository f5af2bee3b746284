// The menu-open state: the control clicked (on its drop part, for a split
// button) so that its dropdown menu opens, the control and the open menu
// each written as a PNG while the menu is up, then the menu dismissed.
//
// Dropdown items are not saved with a form, so a control that has none is
// given three sample entries first (one checked, one the default, one
// greyed) to have a menu to show.
#pragma once

#include <memory>
#include <string>

namespace zarvel {
class Zarvel;
}

namespace zarvel::render {

// False when the menu did not open (the control's style shows none) or a
// file could not be written; `error` says which.
bool RenderMenuOpen(const std::shared_ptr<Zarvel>& control, const std::string& controlPath,
                    const std::string& menuPath, std::string& error);

}  // namespace zarvel::render

// A button's events in the demo's log.
#include "apps/zarvel-demo/ButtonLog.h"

#include "apps/zarvel-demo/EventLog.h"
#include "control/Zarvel.h"
#include "items/DropDownItem.h"

namespace demo {

void ButtonLog::Write(const std::string& what) { log_.Add(name_ + ": " + what); }

void ButtonLog::Click() {
  Write("Click");
  if (!opensAbout_) return;
  // Logged before the box opens: the box runs its own loop until closed.
  Write("About box");
  if (auto button = button_.lock()) button->About();
  Write("About box closed");
}

void ButtonLog::ContextClick() { Write("ContextClick"); }
void ButtonLog::MouseEnter() { Write("MouseEnter"); }
void ButtonLog::MouseExit() { Write("MouseExit"); }
void ButtonLog::Dropdown(bool&) { Write("Dropdown"); }

void ButtonLog::DropdownItemClick(const std::shared_ptr<zarvel::DropDownItem>& Item) {
  Write("DropdownItemClick " + (Item ? Item->Key() : std::string("(none)")));
}

}  // namespace demo

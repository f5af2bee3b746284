// The demo's form.
#include "apps/zarvel-demo/DemoForm.h"

#include "apps/zarvel-demo/ButtonLog.h"
#include "control/Zarvel.h"
#include "host/controls/Label.h"
#include "host/forms/Form.h"
#include "items/DropDownItems.h"

namespace demo {

namespace {

// One of each kind of entry: the default (bold), a checked one, a greyed
// one and a plain one.
void AddItems(zarvel::DropDownItems& items) {
  items.Add("open", "&Open", true, true, false, true);
  items.Add("autosave", "&Auto save", true, true, true);
  items.Add("print", "&Print", false);
  items.Add("close", "&Close");
}

bool IsDropdownStyle(zarvel::ZarvelStyleConstants style) {
  return style == zarvel::zvStyleDropdown || style == zarvel::zvStyleDropdownRight ||
         style == zarvel::zvStyleSplitDropdown;
}

}  // namespace

// The order matters. The control class is registered before the form file is loaded, and the log
// exists before WireButtons, which hands `*log_` to each sink. When kLogLabel is not a Label the
// cast gives null, and the log then only prints.
DemoForm::DemoForm(const std::string& path) {
  zarvel::Zarvel::Register();
  form_ = host::Form::Load(path);
  log_ = std::make_unique<EventLog>(std::dynamic_pointer_cast<host::controls::Label>(form_->Control(kLogLabel)));
  WireButtons();
  form_->Show();
}

DemoForm::~DemoForm() {
  // Unloading here, in the destructor's body, comes before the members are destroyed, so an event
  // raised while the form goes still finds its sink and the log alive.
  if (form_) form_->Unload();
}

void DemoForm::WireButtons() {
  for (const auto& control : form_->Controls()) {
    auto button = std::dynamic_pointer_cast<zarvel::Zarvel>(control);
    if (!button) continue;
    auto sink = std::make_shared<ButtonLog>(button, button->Name(), *log_, button->Name() == kAboutButton);
    button->SetEvents(sink);
    sinks_.push_back(sink);
    // The items go in after the sink is set. Buttons of other styles are left without entries.
    if (IsDropdownStyle(button->Style())) AddItems(*button->DropDownItems());
  }
}

}  // namespace demo

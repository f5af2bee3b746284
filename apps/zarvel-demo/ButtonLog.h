// One button's events, written to the demo's event log as
// "<button>: <event> [detail]". The About button also opens the About box.
#pragma once

#include <memory>
#include <string>

#include "control/ZarvelEvents.h"

namespace zarvel {
class Zarvel;
}

namespace demo {

class EventLog;

class ButtonLog : public zarvel::ZarvelEvents {
 public:
  ButtonLog(std::weak_ptr<zarvel::Zarvel> button, std::string name, EventLog& log, bool opensAbout)
      : button_(std::move(button)), name_(std::move(name)), log_(log), opensAbout_(opensAbout) {}

  void Click() override;
  void ContextClick() override;
  void MouseEnter() override;
  void MouseExit() override;
  void Dropdown(bool& CancelDefault) override;
  void DropdownItemClick(const std::shared_ptr<zarvel::DropDownItem>& Item) override;

 private:
  void Write(const std::string& what);

  std::weak_ptr<zarvel::Zarvel> button_;
  std::string name_;
  EventLog& log_;
  bool opensAbout_;
};

}  // namespace demo

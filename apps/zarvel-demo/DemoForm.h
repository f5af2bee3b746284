// The demo's form: loaded from its form file, each Zarvel on it wired to the
// event log, the dropdown buttons given their items (items are not saved in
// a form file, so the program adds them at start).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/zarvel-demo/EventLog.h"

namespace host {
class Form;
}

namespace demo {

class ButtonLog;

class DemoForm {
 public:
  // The control that shows the log and the one that opens the About box.
  static constexpr const char* kLogLabel = "lblLog";
  static constexpr const char* kAboutButton = "cmdAbout";

  // Loads the form (a fault in the file is a host::FormFileError) and shows it.
  explicit DemoForm(const std::string& path);
  ~DemoForm();
  DemoForm(const DemoForm&) = delete;
  DemoForm& operator=(const DemoForm&) = delete;

  host::Form& Form() { return *form_; }
  EventLog& Log() { return *log_; }

 private:
  void WireButtons();

  std::shared_ptr<host::Form> form_;
  std::unique_ptr<EventLog> log_;
  // The sinks live here: a control holds its sink weakly.
  std::vector<std::shared_ptr<ButtonLog>> sinks_;
};

}  // namespace demo

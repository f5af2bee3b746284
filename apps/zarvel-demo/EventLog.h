// The demo's live event log: every line goes to standard output at once
// (a test reading the pipe sees it as it happens) and the last few show in
// a label on the form.
#pragma once

#include <deque>
#include <memory>
#include <string>

namespace host::controls {
class Label;
}

namespace demo {

class EventLog {
 public:
  static constexpr std::size_t kShownLines = 5;

  explicit EventLog(std::shared_ptr<host::controls::Label> label) : label_(std::move(label)) {}

  void Add(const std::string& line);
  // The lines the label shows, oldest first.
  const std::deque<std::string>& Shown() const { return shown_; }

 private:
  std::shared_ptr<host::controls::Label> label_;
  std::deque<std::string> shown_;
};

}  // namespace demo

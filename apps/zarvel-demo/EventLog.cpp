// The demo's event log.
#include "apps/zarvel-demo/EventLog.h"

#include <cstdio>

#include "host/controls/Label.h"

namespace demo {

// The sixth line pushes out the oldest of five, and the caption is rebuilt from those left.
// Without a label, printing and keeping still happen.
void EventLog::Add(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  shown_.push_back(line);
  while (shown_.size() > kShownLines) shown_.pop_front();
  if (!label_) return;
  std::string caption;
  for (const std::string& l : shown_) caption += (caption.empty() ? "" : "\n") + l;
  label_->SetCaption(caption);
}

}  // namespace demo

// Timers: per window (by id) or per thread (with a timer procedure). A due
// timer is reported as one WM_TIMER when the queue has nothing else; it is
// then due again a full interval later, so a slow loop never sees a backlog.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/user/Messages.h"
#include "platform/user/UserTypes.h"

namespace win {

class Timers {
 public:
  static Timers& Instance();

  UINT_PTR Set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
  bool Kill(HWND window, UINT_PTR id);
  void RemoveWindow(HWND window);
  // The earliest due timer that matches the filter, as its WM_TIMER message;
  // rescheduled when `remove`.
  bool TakeDue(MSG* out, HWND filter, UINT min, UINT max, bool remove);
  std::optional<DWORD> NextDue() const;
  // Timers set and not yet killed, of windows and threads together.
  std::size_t Count() const { return timers_.size(); }
  void Clear();

 private:
  struct Timer {
    HWND window;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    DWORD due;
  };
  std::vector<Timer>::iterator FindTimer(HWND window, UINT_PTR id);

  std::vector<Timer> timers_;
  UINT_PTR nextThreadId_ = 1;
};

}  // namespace win

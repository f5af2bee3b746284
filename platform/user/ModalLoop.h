// The message loop of a modal popup (a tracked menu, a message box): it reads
// and dispatches messages until the popup is finished, letting the popup see
// each message first. Tests act while such a loop runs through a hook that
// the loop calls whenever it has read everything there is.
#pragma once

#include <functional>

#include "platform/user/Messages.h"

namespace win {

// Called with the popup's window each time its loop has nothing left to
// read, before it waits. When the hook produced nothing to read either and
// nothing can ever arrive (headless, no timer due), the popup is dismissed.
using ModalLoopHook = std::function<void(HWND popup)>;
void SetModalLoopHook(ModalLoopHook hook);

class ModalLoop {
 public:
  // Sees each message first; true when it consumed it (it is not dispatched).
  using Filter = std::function<bool(MSG& msg)>;

  // Runs until `finished` answers true. False when the loop stopped because
  // nothing could arrive any more or WM_QUIT came (which is posted again for
  // the caller's own loop). `idle` runs when the loop finds nothing left to
  // read, once each time it had read something before (and the first time).
  static bool Run(HWND popup, const std::function<bool()>& finished, const Filter& filter,
                  const std::function<void()>& idle = {});
  // True while any modal popup loop runs.
  static bool Active();
};

}  // namespace win

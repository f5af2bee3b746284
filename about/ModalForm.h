// Showing a host form modally: the form is shown and every other window of
// the program is disabled until the form is unloaded (by its own code or by
// closing it); the caller's code waits in the form's message loop.
#pragma once

#include <functional>

#include "host/forms/Form.h"

namespace zarvel {

class ModalForm {
 public:
  // Returns once the form is unloaded. A loop that ends because nothing can
  // ever arrive (no input source, no timer due) unloads the form itself, so
  // that no shown form outlives the wait; the answer is then false.
  // `activated` runs once the form is shown and active, before the wait.
  static bool Show(host::Form& form, const std::function<void()>& activated = {});
};

}  // namespace zarvel

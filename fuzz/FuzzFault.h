// What a fuzz case throws when the code broke one of its promises (an
// unexpected exception, an error without a number or text, a result that
// disagrees with the reference model). The fuzzer aborts on it, so that
// the input is kept; the replay test reports it as a failure.
#pragma once

#include <stdexcept>
#include <string>

#include "host/values/RuntimeError.h"
#include "items/ItemErrors.h"

namespace zarvel::fuzz {

class FuzzFault : public std::logic_error {
 public:
  explicit FuzzFault(const std::string& what) : std::logic_error(what) {}

  // A run-time error must carry a number the host or the library defines
  // (65535 being what a reported failure reaches its caller as) and a text.
  static void CheckError(const host::RuntimeError& e, const std::string& context) {
    const int n = e.Number();
    const bool known = host::err::IsStandard(n) || n == host::err::ApplicationDefined || n == items::kNoParent;
    if (!known || e.Description().empty()) {
      throw FuzzFault(context + " raised error " + std::to_string(n) + " '" + e.Description() + "'");
    }
  }
};

}  // namespace zarvel::fuzz

// Runs a test with a small handle space: only `spare` more objects may be
// made while it lives, and a freed slot is reused at once (or after
// `reuseDelay` others), so running out and slot reuse are cheap to reach.
#pragma once

#include <cstddef>

#include "platform/HandleTable.h"

namespace zarvel::test {

class HandleLimit {
 public:
  explicit HandleLimit(std::size_t spare, std::size_t reuseDelay = 0) {
    win::HandleTable& table = win::HandleTable::Instance();
    table.SetLimitsForTesting(table.Count() + spare, reuseDelay);
  }
  ~HandleLimit() { win::HandleTable::Instance().ResetLimits(); }
  HandleLimit(const HandleLimit&) = delete;
  HandleLimit& operator=(const HandleLimit&) = delete;
};

}  // namespace zarvel::test

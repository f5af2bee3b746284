// modZarvel: the access-key letters of a caption.
#pragma once

#include <cstdint>
#include <string>

namespace zarvel::modZarvel {

// The letters and digits that follow an ampersand in `Data`, upper case, in
// order: "&Save" gives "S", "A&b c&D" gives "BD", "a&&b" gives "B" (the
// second ampersand of a pair is itself looked at). An unexpected failure is
// reported (procedure "GetAccessKeys" of "modZarvel") and reaches the
// caller as run-time error 65535.
std::string GetAccessKeys(const std::string& Data);

// For tests of the error report: the next GetAccessKeys on this thread
// fails with this run-time error once it has started.
void FailNextGetAccessKeys(std::int32_t errorNumber);

}  // namespace zarvel::modZarvel

// Late-bound calls as fuzz input: a button on a shown form, its dropdown
// items and the items made from them take calls chosen by the bytes: any
// member of the three interfaces (and names and dispatch identifiers none
// of them has), any call kind, any count of arguments of any kind. Each
// call succeeds or raises one of the host's run-time errors with its number
// and text; the form is painted every few calls. Anything else (another
// exception, an error without a number or text) is a FuzzFault.
#pragma once

#include <cstdint>
#include <span>

namespace zarvel::fuzz {

class LateBoundCase {
 public:
  static void Run(std::span<const std::uint8_t> bytes);
};

}  // namespace zarvel::fuzz

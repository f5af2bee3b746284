// A whole form file as fuzz input: it is loaded into a form in run mode,
// shown without a screen, painted, given a few keys and clicks chosen by
// the input, saved, loaded from what it saved, saved again (to the same
// text) and unloaded. A file the loader refuses must be refused with a
// FormFileError that says what is wrong; anything else is a FuzzFault.
#pragma once

#include <cstdint>
#include <span>

#include "host/persistence/FormFile.h"

namespace zarvel::fuzz {

class ZarvelFormCase {
 public:
  // The loader's limits for fuzzing: small pictures and few controls, so
  // that one run stays fast.
  static host::FormFileOptions Options();
  static void Run(std::span<const std::uint8_t> bytes);
};

}  // namespace zarvel::fuzz

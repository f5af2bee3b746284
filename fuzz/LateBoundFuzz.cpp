// Fuzz target: late-bound calls on a button, its items and an item (fuzz/LateBoundCase.h).
#include "fuzz/LateBoundCase.h"
#include "fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return zarvel::fuzz::RunOrAbort(&zarvel::fuzz::LateBoundCase::Run, data, size);
}

// Fuzz target: sequences of item operations against the reference model (fuzz/DropDownItemsCase.h).
#include "fuzz/DropDownItemsCase.h"
#include "fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return zarvel::fuzz::RunOrAbort(&zarvel::fuzz::DropDownItemsCase::Run, data, size);
}

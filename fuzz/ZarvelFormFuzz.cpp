// Fuzz target: form files with buttons, loaded, shown, painted, clicked, saved (fuzz/ZarvelFormCase.h).
#include "fuzz/ZarvelFormCase.h"
#include "fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return zarvel::fuzz::RunOrAbort(&zarvel::fuzz::ZarvelFormCase::Run, data, size);
}

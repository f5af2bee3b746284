// Fuzz target: form files from bytes. Whatever loads must save, and what
// it saves must load again and save to the same bytes; anything else must
// be refused with a FormFileError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "host/persistence/FormFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::FormFileOptions options;
  // Small pictures, so that a lying size cannot make each run slow.
  options.limits.imageLimits.maxSide = 256;
  options.limits.imageLimits.maxPixels = std::int64_t{1} << 14;
  host::FormDocument document;
  try {
    document = host::ParseFormFile(std::span<const std::uint8_t>(data, size), "fuzz.json", options);
  } catch (const host::FormFileError& e) {
    if (e.Problem().empty()) std::abort();
    return 0;
  }
  const std::string saved = host::FormFileText(document, "fuzz.json", options.limits);
  const host::FormDocument again = host::ParseFormFile(saved, "saved.json", options);
  if (host::FormFileText(again, "saved.json", options.limits) != saved) std::abort();
  return 0;
}

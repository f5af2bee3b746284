// The body of every libFuzzer entry point over a fuzz case: a broken
// promise (FuzzFault) or any exception that escapes is printed and ends
// the process, so that libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>

namespace zarvel::fuzz {

inline int RunOrAbort(void (*run)(std::span<const std::uint8_t>), const std::uint8_t* data, std::size_t size) {
  try {
    run(std::span<const std::uint8_t>(data, size));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz case failed: %s\n", e.what());
    std::abort();
  } catch (...) {
    std::fprintf(stderr, "fuzz case failed: an exception of unknown type\n");
    std::abort();
  }
  return 0;
}

}  // namespace zarvel::fuzz

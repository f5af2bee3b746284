// The host's run-time error: the one exception type every run-time error of
// the host and of the controls it carries is thrown as.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "host/values/ErrorNumbers.h"
#include "host/values/ErrorFields.h"

namespace host {

class RuntimeError : public std::exception, public ErrorFields {
 public:
  // An empty description takes the host's standard text for the number.
  explicit RuntimeError(int32_t number, std::string source = {}, std::string description = {},
                        std::string helpFile = {}, int32_t helpContext = 0, int32_t line = 0);

  // The record as it is; an empty description takes the standard text.
  explicit RuntimeError(ErrorRecord record);

  const char* what() const noexcept override { return record_.description.c_str(); }
};

// Throws the error with the standard description of its number.
[[noreturn]] void Raise(int32_t number, std::string source = {});

}  // namespace host

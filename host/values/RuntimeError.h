// The host's run-time error: the one exception type every run-time error of
// the host and of the controls it carries is thrown as.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "host/values/ErrorNumbers.h"
#include "host/values/ErrorRecord.h"

namespace host {

class RuntimeError : public std::exception {
 public:
  // An empty description takes the host's standard text for the number.
  explicit RuntimeError(int32_t number, std::string source = {}, std::string description = {},
                        std::string helpFile = {}, int32_t helpContext = 0, int32_t line = 0);

  // The record as it is; an empty description takes the standard text.
  explicit RuntimeError(ErrorRecord record);

  const ErrorRecord& Record() const { return record_; }
  int32_t Number() const { return record_.number; }
  const std::string& Source() const { return record_.source; }
  const std::string& Description() const { return record_.description; }
  const std::string& HelpFile() const { return record_.helpFile; }
  int32_t HelpContext() const { return record_.helpContext; }
  // The line number recorded for the failing statement; 0 when none is.
  int32_t Line() const { return record_.line; }

  void SetSource(std::string source) { record_.source = std::move(source); }
  void SetLine(int32_t line) { record_.line = line; }

  const char* what() const noexcept override { return record_.description.c_str(); }

 private:
  ErrorRecord record_;
};

// Throws the error with the standard description of its number.
[[noreturn]] void Raise(int32_t number, std::string source = {});

}  // namespace host

// The host's run-time error: the one exception type every run-time error of
// the host and of the controls it carries is thrown as.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "host/values/ErrorNumbers.h"

namespace host {

class RuntimeError : public std::exception {
 public:
  // An empty description takes the host's standard text for the number.
  explicit RuntimeError(int32_t number, std::string source = {}, std::string description = {},
                        std::string helpFile = {}, int32_t helpContext = 0, int32_t line = 0);

  int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }
  const std::string& HelpFile() const { return helpFile_; }
  int32_t HelpContext() const { return helpContext_; }
  // The line number recorded for the failing statement; 0 when none is.
  int32_t Line() const { return line_; }

  void SetSource(std::string source) { source_ = std::move(source); }
  void SetLine(int32_t line) { line_ = line; }

  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
  std::string helpFile_;
  int32_t helpContext_;
  int32_t line_;
};

// Throws the error with the standard description of its number.
[[noreturn]] void Raise(int32_t number, std::string source = {});

}  // namespace host

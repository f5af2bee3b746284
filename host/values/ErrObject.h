// The current-error object: what an error handler reads after a run-time
// error (number, source, description, help, line) and how code raises one.
// There is one per thread, as the host keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/values/RuntimeError.h"

namespace host {

class ErrObject {
 public:
  const ErrorRecord& Record() const { return record_; }
  int32_t Number() const { return record_.number; }
  const std::string& Source() const { return record_.source; }
  const std::string& Description() const { return record_.description; }
  const std::string& HelpFile() const { return record_.helpFile; }
  int32_t HelpContext() const { return record_.helpContext; }
  // The line of the failing statement (the host's Erl); 0 when none was recorded.
  int32_t Line() const { return record_.line; }

  void SetNumber(int32_t number) { record_.number = number; }
  void SetSource(std::string source) { record_.source = std::move(source); }
  void SetDescription(std::string description) { record_.description = std::move(description); }
  void SetLine(int32_t line) { record_.line = line; }

  // Back to "no error": number 0, every text empty, line 0.
  void Clear();

  // Raises the error. As the host documents, an argument left out takes the
  // value the object still holds from an error that was not cleared; a
  // description still empty then takes the standard text of the number.
  [[noreturn]] void Raise(int32_t number, std::optional<std::string> source = std::nullopt,
                          std::optional<std::string> description = std::nullopt,
                          std::optional<std::string> helpFile = std::nullopt,
                          std::optional<int32_t> helpContext = std::nullopt);

  // What an error handler does on entry: the object takes the caught error.
  void Capture(const RuntimeError& error);
  // Inside a catch block: takes whatever is in flight. A run-time error is
  // taken as it is; running out of memory is error 7; any other exception
  // is error 51 "Internal error" with the exception's text as description.
  void CaptureCurrentException();

  // The held error as an exception, to raise it again.
  RuntimeError ToError() const;

 private:
  ErrorRecord record_;
};

// This thread's current-error object.
ErrObject& Err();

}  // namespace host

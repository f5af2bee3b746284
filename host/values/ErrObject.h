// The current-error object: what an error handler reads after a run-time
// error (number, source, description, help, line) and how code raises one.
// There is one per thread, as the host keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/values/RuntimeError.h"

namespace host {

class ErrObject : public ErrorFields {
 public:
  void SetNumber(int32_t number) { record_.number = number; }
  void SetDescription(std::string description) { record_.description = std::move(description); }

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
};

// This thread's current-error object.
ErrObject& Err();

}  // namespace host

// The read side of a held error record, by the names an error handler
// uses: what the run-time error exception and the current-error object
// both offer, written once.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "host/values/ErrorRecord.h"

namespace host {

class ErrorFields {
 public:
  const ErrorRecord& Record() const { return record_; }
  int32_t Number() const { return record_.number; }
  const std::string& Source() const { return record_.source; }
  const std::string& Description() const { return record_.description; }
  const std::string& HelpFile() const { return record_.helpFile; }
  int32_t HelpContext() const { return record_.helpContext; }
  // The line of the failing statement (the host's Erl); 0 when none was recorded.
  int32_t Line() const { return record_.line; }

  void SetSource(std::string source) { record_.source = std::move(source); }
  void SetLine(int32_t line) { record_.line = line; }

 protected:
  ErrorFields() = default;
  explicit ErrorFields(ErrorRecord record) : record_(std::move(record)) {}

  ErrorRecord record_;
};

}  // namespace host

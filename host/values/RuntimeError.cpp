// The run-time error exception.
#include "host/values/RuntimeError.h"

namespace host {

// Both constructors end in the ErrorRecord one, which fills in missing text, so an error thrown by
// Raise carries the standard description too.
RuntimeError::RuntimeError(int32_t number, std::string source, std::string description,
                           std::string helpFile, int32_t helpContext, int32_t line)
    : RuntimeError(ErrorRecord{number, std::move(source), std::move(description), std::move(helpFile), helpContext,
                               line}) {}

RuntimeError::RuntimeError(ErrorRecord record) : ErrorFields(std::move(record)) {
  // Reads the number from record_, because record has already been moved from.
  if (record_.description.empty()) record_.description = std::string(err::StandardDescription(record_.number));
}

void Raise(int32_t number, std::string source) { throw RuntimeError(number, std::move(source)); }

}  // namespace host

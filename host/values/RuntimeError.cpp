// The run-time error exception.
#include "host/values/RuntimeError.h"

namespace host {

RuntimeError::RuntimeError(int32_t number, std::string source, std::string description,
                           std::string helpFile, int32_t helpContext, int32_t line)
    : number_(number),
      source_(std::move(source)),
      description_(description.empty() ? std::string(err::StandardDescription(number))
                                       : std::move(description)),
      helpFile_(std::move(helpFile)),
      helpContext_(helpContext),
      line_(line) {}

void Raise(int32_t number, std::string source) { throw RuntimeError(number, std::move(source)); }

}  // namespace host

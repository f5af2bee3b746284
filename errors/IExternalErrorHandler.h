// What the library relies on of the separately installed error-handling
// component: it takes a report through ErrorHandler and answers through its
// Action property. The component is created by its registered name
// (ComponentRegistry.h); an object created under that name that does not
// offer these members counts as absent.
#pragma once

#include <cstdint>
#include <string>

#include "host/values/Variant.h"

namespace zarvel {

class IExternalErrorHandler {
 public:
  virtual ~IExternalErrorHandler() = default;

  virtual void ErrorHandler(int32_t number, const std::string& project, const std::string& module,
                            const std::string& procedure, const std::string& description, int32_t line,
                            const std::string& variables, const std::string& version) = 0;
  virtual host::Variant Action() = 0;
};

}  // namespace zarvel

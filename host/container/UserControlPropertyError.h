// The error a control raises when a saved property cannot be taken as it
// is: the run-time error it met, and the name of the property, so that the
// form loading the control can say where in its file the fault lies.
#pragma once

#include <string>
#include <utility>

#include "host/values/RuntimeError.h"

namespace host {

class UserControlPropertyError : public RuntimeError {
 public:
  UserControlPropertyError(std::string property, const RuntimeError& cause)
      : RuntimeError(cause.Number(), cause.Source(), cause.Description()), property_(std::move(property)) {}

  const std::string& Property() const { return property_; }

  // Runs `read` (which takes one property from a bag); a run-time error it
  // raises comes out as this error naming the property.
  template <class Read>
  static auto Reading(const std::string& property, Read&& read) -> decltype(read()) {
    try {
      return read();
    } catch (const UserControlPropertyError&) {
      throw;
    } catch (const RuntimeError& e) {
      throw UserControlPropertyError(property, e);
    }
  }

 private:
  std::string property_;
};

}  // namespace host

// The dropdown items' errors.
#include "items/ItemErrors.h"

#include <string>

#include "errors/modvbQuarrinSupport.h"
#include "host/values/RuntimeError.h"

namespace zarvel::items {
namespace {

// The views point at string literals, so they stay valid after the return.
std::string_view Message(std::int32_t number) {
  switch (number) {
    case kIndexOutOfBounds:
      return "Index out of bounds";
    case kKeyNotUnique:
      return "Key is not unique in collection";
    case kInvalidKey:
      return "Invalid Key";
    case kNoParent:
      return "Object has no Parent";
    // A number not listed above is still thrown, only with an empty message.
    default:
      return "";
  }
}

}  // namespace

// Callers count on this not returning: DropDownItems::Item calls zAt right after its range check.
void RaiseItemError(std::int32_t number, std::string_view className) {
  throw host::RuntimeError(number, std::string(kProjectName) + "." + std::string(className), std::string(Message(number)));
}

}  // namespace zarvel::items

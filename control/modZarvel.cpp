// modZarvel: the access-key letters of a caption.
#include "control/modZarvel.h"

#include <utility>

#include "errors/ErrorReporting.h"
#include "errors/StateDump.h"
#include "host/values/RuntimeError.h"
#include "host/values/Variant.h"

namespace zarvel::modZarvel {
namespace {

thread_local std::int32_t tFailNext = 0;

bool IsAccessKeyCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string GetAccessKeys(const std::string& Data) {
  // Position is 1-based, as the search reports it; 0 means no more ampersands.
  std::int32_t Position = 0;
  std::int32_t Character = 0;
  std::string Keys;
  return RunWithErrorReport(
      "modZarvel", "GetAccessKeys",
      {.locals =
           [&] {
             return StateDump()
                 .Add("Position", host::Variant(Position))
                 .Add("Character", host::Variant(Character))
                 .Add("Keys", host::Variant(Keys))
                 .Str();
           },
       .parameters = [&] { return StateDump().Add("Data", host::Variant(Data)).Str(); }},
      [&] {
        if (const std::int32_t failure = std::exchange(tFailNext, 0)) throw host::RuntimeError(failure);
        for (;;) {
          const std::size_t found = Data.find('&', static_cast<std::size_t>(Position));
          Position = found == std::string::npos ? 0 : static_cast<std::int32_t>(found) + 1;
          if (Position == 0) return Keys;
          // An ampersand that ends the text reads no character.
          if (static_cast<std::size_t>(Position) >= Data.size()) continue;
          Character = static_cast<unsigned char>(Data[static_cast<std::size_t>(Position)]);
          if (IsAccessKeyCharacter(static_cast<unsigned char>(Character))) {
            Keys += static_cast<char>(Character >= 'a' && Character <= 'z' ? Character - 'a' + 'A' : Character);
          }
        }
      });
}

void FailNextGetAccessKeys(std::int32_t errorNumber) { tFailNext = errorNumber; }

}  // namespace zarvel::modZarvel

// Currency rounding.
#include "host/values/Currency.h"

#include <cmath>

#include "host/values/RuntimeError.h"

namespace host {

Currency Currency::FromDouble(double value) {
  // nearbyint under the default rounding mode takes halves to even.
  const double scaled = std::nearbyint(value * static_cast<double>(kScale));
  // 2^63 is exactly representable; anything at or above it does not fit.
  if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) Raise(err::Overflow);
  return FromScaled(static_cast<int64_t>(scaled));
}

}  // namespace host

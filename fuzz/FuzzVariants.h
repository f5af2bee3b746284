// Host values of every kind the host's Variant holds, chosen by the bytes:
// Empty, Null, the missing marker and other error values, Booleans, Bytes,
// Integers, Longs, Singles and Doubles (NaN, infinities, huge, halves),
// Currency, Dates, strings (empty, numeric, long, any bytes), objects from
// a pool (and Nothing), records and small arrays of all of these.
#pragma once

#include <vector>

#include "fuzz/FuzzBytes.h"
#include "host/values/Variant.h"

namespace zarvel::fuzz {

class FuzzVariants {
 public:
  // `objects` are what an object value may be; it may be empty.
  FuzzVariants(FuzzBytes& bytes, const std::vector<host::ObjectRef>& objects) : bytes_(bytes), objects_(objects) {}

  host::Variant Any() { return Any(0); }
  // A double chosen for its edges more often than not.
  double AnyDouble();
  // Text that is empty, a number, a key-like word, long, or any bytes.
  std::string AnyText();

 private:
  host::Variant Any(int depth);
  host::Variant AnyArray(int depth);

  FuzzBytes& bytes_;
  const std::vector<host::ObjectRef>& objects_;
};

}  // namespace zarvel::fuzz

// The description lookup over the host's error list.
#include "host/values/ErrorNumbers.h"

#include <algorithm>
#include <array>

namespace host::err {
namespace {

// Builds a constant table of numbers and texts from the error list and searches it by bisection.
// Both public functions go through Find, which yields null for a number without a row.
struct Row {
  int32_t number;
  std::string_view text;
};

constexpr std::array kRows = {
#define HOST_ERROR_ROW(name, number, text) Row{number, text},
    HOST_ERROR_LIST(HOST_ERROR_ROW)
#undef HOST_ERROR_ROW
};

static_assert(std::is_sorted(kRows.begin(), kRows.end(),
                             [](const Row& a, const Row& b) { return a.number < b.number; }),
              "the error list is kept in number order so the lookup can bisect it");

const Row* Find(int32_t number) {
  const auto it = std::lower_bound(kRows.begin(), kRows.end(), number,
                                   [](const Row& r, int32_t n) { return r.number < n; });
  // The bisection stops at the first number not below the one sought, so 8 lands on the row for 9
  // and must be rejected.
  return it != kRows.end() && it->number == number ? &*it : nullptr;
}

}  // namespace

std::string_view StandardDescription(int32_t number) {
  const Row* row = Find(number);
  return row ? row->text : std::string_view("Application-defined or object-defined error");
}

// 65535 has a row but counts as the program's own.
bool IsStandard(int32_t number) { return Find(number) != nullptr && number != ApplicationDefined; }

}  // namespace host::err

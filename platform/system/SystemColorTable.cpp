// The system colour table and the values in force.
#include "platform/system/SystemColorTable.h"

#include <array>

namespace win {

namespace {

struct ColorRow {
  std::string_view name;
  COLORREF standard;
};

constexpr std::array<ColorRow, kSystemColorCount> kTable = {{
#define ZARVEL_COLOR_ROW(constant, index, text, r, g, b) {text, RGB(r, g, b)},
#define ZARVEL_COLOR_ROW_U(index, text, r, g, b) {text, RGB(r, g, b)},
    ZARVEL_SYSTEM_COLORS(ZARVEL_COLOR_ROW, ZARVEL_COLOR_ROW_U)
#undef ZARVEL_COLOR_ROW
#undef ZARVEL_COLOR_ROW_U
}};

// The rows are in index order; this catches a row out of place.
#define ZARVEL_COLOR_CHECK(constant, index, text, r, g, b) static_assert(kTable[index].name == text);
#define ZARVEL_COLOR_CHECK_U(index, text, r, g, b) static_assert(kTable[index].name == text);
ZARVEL_SYSTEM_COLORS(ZARVEL_COLOR_CHECK, ZARVEL_COLOR_CHECK_U)
#undef ZARVEL_COLOR_CHECK
#undef ZARVEL_COLOR_CHECK_U

struct Colors {
  std::array<COLORREF, kSystemColorCount> values{};
  Colors() { Reset(); }
  void Reset() {
    for (int i = 0; i < kSystemColorCount; ++i) values[static_cast<std::size_t>(i)] = kTable[static_cast<std::size_t>(i)].standard;
  }
};

Colors& Current() {
  static Colors colors;
  return colors;
}

}  // namespace

bool IsSysColorIndex(int index) { return index >= 0 && index < kSystemColorCount; }

DWORD GetSysColor(int index) {
  return IsSysColorIndex(index) ? Current().values[static_cast<std::size_t>(index)] : 0;
}

std::string_view SysColorName(int index) {
  return IsSysColorIndex(index) ? kTable[static_cast<std::size_t>(index)].name : std::string_view{};
}

void StoreSysColor(int index, COLORREF colour) { Current().values[static_cast<std::size_t>(index)] = colour; }

void ResetSysColorTable() { Current().Reset(); }

}  // namespace win

// The system colours.
#include "platform/user/SystemColors.h"

#include <array>
#include <memory>

#include "platform/HandleTable.h"
#include "platform/gdi/Brush.h"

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

struct State {
  std::array<COLORREF, kSystemColorCount> colors{};
  std::array<HBRUSH, kSystemColorCount> brushes{};
  std::function<void()> hook;
  State() {
    for (int i = 0; i < kSystemColorCount; ++i) colors[static_cast<std::size_t>(i)] = kTable[static_cast<std::size_t>(i)].standard;
  }
};

State& Current() {
  static State state;
  return state;
}

void UpdateBrush(int index) {
  State& s = Current();
  const HBRUSH h = s.brushes[static_cast<std::size_t>(index)];
  if (auto* brush = HandleTable::Instance().Lookup<Brush>(h)) brush->logical.lbColor = s.colors[static_cast<std::size_t>(index)];
}

}  // namespace

bool IsSysColorIndex(int index) { return index >= 0 && index < kSystemColorCount; }

DWORD GetSysColor(int index) {
  return IsSysColorIndex(index) ? Current().colors[static_cast<std::size_t>(index)] : 0;
}

BOOL SetSysColors(int count, const INT* elements, const COLORREF* values) {
  if (count <= 0 || !elements || !values) return FALSE;
  for (int i = 0; i < count; ++i) {
    if (!IsSysColorIndex(elements[i])) return FALSE;
  }
  State& s = Current();
  for (int i = 0; i < count; ++i) {
    s.colors[static_cast<std::size_t>(elements[i])] = values[i] & 0x00FFFFFF;
    UpdateBrush(elements[i]);
  }
  if (s.hook) s.hook();
  return TRUE;
}

HBRUSH GetSysColorBrush(int index) {
  if (!IsSysColorIndex(index)) return 0;
  State& s = Current();
  HBRUSH& h = s.brushes[static_cast<std::size_t>(index)];
  if (!HandleTable::Instance().Lookup<Brush>(h)) {
    LOGBRUSH lb;
    lb.lbStyle = BS_SOLID;
    lb.lbColor = s.colors[static_cast<std::size_t>(index)];
    auto brush = std::make_shared<Brush>(lb);
    brush->stock = true;  // DeleteObject leaves it alone
    h = HandleTable::Instance().Add(brush);
  }
  return h;
}

std::string_view SysColorName(int index) {
  return IsSysColorIndex(index) ? kTable[static_cast<std::size_t>(index)].name : std::string_view{};
}

void SetSysColorsChangedHook(std::function<void()> hook) { Current().hook = std::move(hook); }

void ResetSysColors() {
  State& s = Current();
  for (int i = 0; i < kSystemColorCount; ++i) {
    s.colors[static_cast<std::size_t>(i)] = kTable[static_cast<std::size_t>(i)].standard;
    UpdateBrush(i);
  }
}

}  // namespace win

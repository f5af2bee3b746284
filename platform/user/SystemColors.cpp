// The system colours: SetSysColors and the brushes that follow the table.
#include "platform/user/SystemColors.h"

#include <array>
#include <memory>

#include "platform/HandleTable.h"
#include "platform/gdi/Brush.h"

namespace win {

namespace {

struct State {
  std::array<HBRUSH, kSystemColorCount> brushes{};
  std::function<void()> hook;
};

State& Current() {
  static State state;
  return state;
}

void UpdateBrush(int index) {
  const HBRUSH h = Current().brushes[static_cast<std::size_t>(index)];
  if (auto* brush = HandleTable::Instance().Lookup<Brush>(h)) brush->logical.lbColor = GetSysColor(index);
}

}  // namespace

BOOL SetSysColors(int count, const INT* elements, const COLORREF* values) {
  if (count <= 0 || !elements || !values) return FALSE;
  for (int i = 0; i < count; ++i) {
    if (!IsSysColorIndex(elements[i])) return FALSE;
  }
  for (int i = 0; i < count; ++i) {
    StoreSysColor(elements[i], values[i] & 0x00FFFFFF);
    UpdateBrush(elements[i]);
  }
  if (Current().hook) Current().hook();
  return TRUE;
}

HBRUSH GetSysColorBrush(int index) {
  if (!IsSysColorIndex(index)) return 0;
  HBRUSH& h = Current().brushes[static_cast<std::size_t>(index)];
  if (!HandleTable::Instance().Lookup<Brush>(h)) {
    LOGBRUSH lb;
    lb.lbStyle = BS_SOLID;
    lb.lbColor = GetSysColor(index);
    auto brush = std::make_shared<Brush>(lb);
    brush->stock = true;  // DeleteObject leaves it alone
    h = HandleTable::Instance().Add(brush);
  }
  return h;
}

void SetSysColorsChangedHook(std::function<void()> hook) { Current().hook = std::move(hook); }

void ResetSysColors() {
  ResetSysColorTable();
  for (int i = 0; i < kSystemColorCount; ++i) UpdateBrush(i);
}

}  // namespace win

// The control's nine public enumerations. Each is one list below: the C++
// enumeration and the table that names its members for the type library and
// for late-bound code both come from it, so they cannot drift apart.
// Enumerated properties are stored as 32-bit signed integers; a value no
// member names can still be held (Style keeps any value it is given).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zarvel {

// X(enumeration, member, value)
#define ZARVEL_ENUMERATIONS(X)                                          \
  X(ZarvelAppearanceConstants, zvAppearanceFlat, 0)                     \
  X(ZarvelAppearanceConstants, zvAppearance3D, 1)                       \
  X(ZarvelStyleConstants, zvStyleStandard, 0)                           \
  X(ZarvelStyleConstants, zvStyleDropdown, 2)                           \
  X(ZarvelStyleConstants, zvStyleDropdownRight, 3)                      \
  X(ZarvelStyleConstants, zvStyleSplitDropdown, 4)                      \
  X(ZarvelBorderStyleConstants, zvBorderStyleNone, 0)                   \
  X(ZarvelBorderStyleConstants, zvBorderStyleStandard, 1)               \
  X(ZarvelBorderStyleConstants, zvBorderStyleFlat, 2)                   \
  X(ZarvelBorderStyleConstants, zvBorderStyleHeavy, 3)                  \
  X(ZarvelBorderStyleConstants, zvBorderStyleLight, 4)                  \
  X(ZarvelBorderStyleConstants, zvBorderStyleThemed, 5)                 \
  X(ZarvelOLEDropModeConstants, zvOLEDropModeNone, 0)                   \
  X(ZarvelOLEDropModeConstants, zvOLEDropModeManual, 1)                 \
  X(ZarvelMousePointerConstants, zvMousePointerDefault, 0)              \
  X(ZarvelMousePointerConstants, zvMousePointerArrow, 1)                \
  X(ZarvelMousePointerConstants, zvMousePointerCrosshair, 2)            \
  X(ZarvelMousePointerConstants, zvMousePointerIbeam, 3)                \
  X(ZarvelMousePointerConstants, zvMousePointerIcon, 4)                 \
  X(ZarvelMousePointerConstants, zvMousePointerSize, 5)                 \
  X(ZarvelMousePointerConstants, zvMousePointerSizeNESW, 6)             \
  X(ZarvelMousePointerConstants, zvMousePointerSizeNS, 7)               \
  X(ZarvelMousePointerConstants, zvMousePointerSizeNWSE, 8)             \
  X(ZarvelMousePointerConstants, zvMousePointerSizeWE, 9)               \
  X(ZarvelMousePointerConstants, zvMousePointerUpArrow, 10)             \
  X(ZarvelMousePointerConstants, zvMousePointerHourglass, 11)           \
  X(ZarvelMousePointerConstants, zvMousePointerNoDrop, 12)              \
  X(ZarvelMousePointerConstants, zvMousePointerArrowHourglass, 13)      \
  X(ZarvelMousePointerConstants, zvMousePointerArrowQuestion, 14)       \
  X(ZarvelMousePointerConstants, zvMousePointerSizeAll, 15)             \
  X(ZarvelMousePointerConstants, zvMousePointerCustom, 99)              \
  X(ZarvelAlignmentExConstants, zvAlignmentExTopLeft, 0)                \
  X(ZarvelAlignmentExConstants, zvAlignmentExTopCenter, 1)              \
  X(ZarvelAlignmentExConstants, zvAlignmentExTopRight, 2)               \
  X(ZarvelAlignmentExConstants, zvAlignmentExMiddleLeft, 3)             \
  X(ZarvelAlignmentExConstants, zvAlignmentExMiddleCenter, 4)           \
  X(ZarvelAlignmentExConstants, zvAlignmentExMiddleRight, 5)            \
  X(ZarvelAlignmentExConstants, zvAlignmentExBottomLeft, 6)             \
  X(ZarvelAlignmentExConstants, zvAlignmentExBottomCenter, 7)           \
  X(ZarvelAlignmentExConstants, zvAlignmentExBottomRight, 8)            \
  X(ZarvelAlignmentConstants, zvAlignmentLeft, 0)                       \
  X(ZarvelAlignmentConstants, zvAlignmentRight, 1)                      \
  X(ZarvelAlignmentConstants, zvAlignmentCenter, 2)                     \
  X(ZarvelFocusStyleConstants, zvFocusStyleNone, 0)                     \
  X(ZarvelFocusStyleConstants, zvFocusStyleControl, 1)                  \
  X(ZarvelFocusStyleConstants, zvFocusStyleText, 2)                     \
  X(ZarvelFocusStyleConstants, zvFocusStylePicture, 3)                  \
  X(ZarvelBackStyleConstants, zvBackStyleTransparent, 0)                \
  X(ZarvelBackStyleConstants, zvBackStyleOpaque, 1)

// The enumerations in the type library's order.
#define ZARVEL_ENUMERATION_NAMES(X) \
  X(ZarvelAppearanceConstants)      \
  X(ZarvelStyleConstants)           \
  X(ZarvelBorderStyleConstants)     \
  X(ZarvelOLEDropModeConstants)     \
  X(ZarvelMousePointerConstants)    \
  X(ZarvelAlignmentExConstants)     \
  X(ZarvelAlignmentConstants)       \
  X(ZarvelFocusStyleConstants)      \
  X(ZarvelBackStyleConstants)

// The enumeration types name what a property holds; the values are plain
// 32-bit integers, as stored.
#define ZARVEL_DECLARE_ENUM(name) using name = std::int32_t;
ZARVEL_ENUMERATION_NAMES(ZARVEL_DECLARE_ENUM)
#undef ZARVEL_DECLARE_ENUM

#define ZARVEL_ENUM_MEMBER(enumeration, member, value) inline constexpr std::int32_t member = value;
ZARVEL_ENUMERATIONS(ZARVEL_ENUM_MEMBER)
#undef ZARVEL_ENUM_MEMBER

struct EnumerationMember {
  std::string_view enumeration;
  std::string_view name;
  std::int32_t value;
};

// Every member of every enumeration, in the order above: what the
// `ZarvelEnums` class carries.
inline constexpr EnumerationMember kZarvelEnumMembers[] = {
#define ZARVEL_ENUM_ROW(enumeration, member, value) {#enumeration, #member, value},
    ZARVEL_ENUMERATIONS(ZARVEL_ENUM_ROW)
#undef ZARVEL_ENUM_ROW
};

inline constexpr std::string_view kZarvelEnumNames[] = {
#define ZARVEL_ENUM_NAME(name) #name,
    ZARVEL_ENUMERATION_NAMES(ZARVEL_ENUM_NAME)
#undef ZARVEL_ENUM_NAME
};

// The members of one enumeration, in their order; empty for an unknown name.
std::span<const EnumerationMember> EnumerationMembers(std::string_view enumeration);

}  // namespace zarvel

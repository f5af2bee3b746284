// The dispatch identifiers of the control's interfaces: the members of the
// default interface `_Zarvel` in the order of their slots, and the events of
// `__Zarvel`. Late-bound calls and the interface description read them from
// here; nothing repeats them.
#pragma once

#include <cstdint>
#include <string_view>

namespace zarvel::typelib {

// Tells how a member can be reached. In the binding table of ZarvelInterface.cpp a Property row
// has both a getter and a setter, a ReadOnlyProperty row (DropDownItems, hDC, hWnd) has a getter
// alone, and a Method row has just the function to call. Events are listed as Method throughout,
// as they are calls without a stored value. Changing a row's kind therefore means changing its
// bindings there as well.
enum class MemberKind { Property, ReadOnlyProperty, Method };

// One row of the tables below. Rows follow slot order, not identifier order: ShadowDkColor has
// 0x68030000 yet stands near the end, so sorting the rows would break the order. Negative
// identifiers are the standard ones, such as -501 for BackColor; among the others, 0x6803 in the
// high word goes with properties and 0x6003 with methods. Events are numbered apart from the
// members, from 1 to 12 where no standard identifier is used. ZarvelInterface.cpp lists the same
// names, identifiers and kinds, so the two must be changed together.
struct InterfaceMember {
  std::string_view name;
  std::int32_t dispId;
  MemberKind kind;
};

// `_Zarvel`, slot order (a property's get and let share one row).
inline constexpr InterfaceMember kZarvelMembers[] = {
    {"BackStyle", -502, MemberKind::Property},
    {"ShowDropdown", 0x60030016, MemberKind::Method},
    {"DropDownItems", 0x68030015, MemberKind::ReadOnlyProperty},
    {"HotEffects", 0x68030014, MemberKind::Property},
    {"HotImageEffects", 0x68030013, MemberKind::Property},
    {"ThemeColor", 0x68030012, MemberKind::Property},
    {"FocusStyle", 0x68030011, MemberKind::Property},
    {"WordWrap", 0x68030010, MemberKind::Property},
    {"Picture", 0x6803000F, MemberKind::Property},
    {"Alignment", 0x6803000E, MemberKind::Property},
    {"CaptionAlignment", 0x6803000D, MemberKind::Property},
    {"PictureAlignment", 0x6803000C, MemberKind::Property},
    {"BorderStyle", -504, MemberKind::Property},
    {"MouseIcon", 0x6803000B, MemberKind::Property},
    {"MousePointer", 0x6803000A, MemberKind::Property},
    {"OLEDrag", 0x60030019, MemberKind::Method},
    {"OLEDropMode", 0x68030009, MemberKind::Property},
    {"RightToLeft", -611, MemberKind::Property},
    {"Style", 0x68030008, MemberKind::Property},
    {"Appearance", -520, MemberKind::Property},
    {"Refresh", -550, MemberKind::Method},
    {"hDC", 0x68030007, MemberKind::ReadOnlyProperty},
    {"hWnd", -515, MemberKind::ReadOnlyProperty},
    {"Caption", -518, MemberKind::Property},
    {"UseMaskColor", 0x68030006, MemberKind::Property},
    {"UseVisualStyles", 0x68030005, MemberKind::Property},
    {"MaskColor", 0x68030004, MemberKind::Property},
    {"BackColor", -501, MemberKind::Property},
    {"ForeColor", -513, MemberKind::Property},
    {"HighlightColor", 0x68030003, MemberKind::Property},
    {"ShadowColor", 0x68030002, MemberKind::Property},
    {"HighlightDkColor", 0x68030001, MemberKind::Property},
    {"ShadowDkColor", 0x68030000, MemberKind::Property},
    {"About", -552, MemberKind::Method},
    {"Enabled", -514, MemberKind::Property},
    {"Font", -512, MemberKind::Property},
    {"Value", 0x6803001B, MemberKind::Property},
    {"Pressed", 0x6803001A, MemberKind::Property},
};

// `__Zarvel`.
inline constexpr InterfaceMember kZarvelEvents[] = {
    {"Click", -600, MemberKind::Method},
    {"ContextClick", 1, MemberKind::Method},
    {"MouseDown", 2, MemberKind::Method},
    {"MouseMove", -606, MemberKind::Method},
    {"MouseUp", -607, MemberKind::Method},
    {"KeyDown", -602, MemberKind::Method},
    {"KeyPress", -603, MemberKind::Method},
    {"KeyUp", -604, MemberKind::Method},
    {"MouseEnter", 3, MemberKind::Method},
    {"MouseExit", 4, MemberKind::Method},
    {"OLECompleteDrag", 5, MemberKind::Method},
    {"OLEDragDrop", 6, MemberKind::Method},
    {"OLEDragOver", 7, MemberKind::Method},
    {"OLEGiveFeedback", 8, MemberKind::Method},
    {"OLESetData", 9, MemberKind::Method},
    {"OLEStartDrag", 10, MemberKind::Method},
    {"Dropdown", 11, MemberKind::Method},
    {"DropdownItemClick", 12, MemberKind::Method},
};

}  // namespace zarvel::typelib

// `_Zarvel` and `__Zarvel`: every member of the control's interface and
// every event, in slot order, with its dispatch identifier, type, flags and
// the C++ member it reaches. Late binding, event delivery and the library's
// description all read these two tables.
#include "control/Zarvel.h"
#include "host/container/DataObject.h"
#include "host/pictures/StdPicture.h"
#include "host/values/StdFont.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "typelib/Binding.h"
#include "typelib/Interfaces.h"

namespace zarvel::typelib {
namespace {

using binding::Call;
using binding::Put;
using enum MemberKind;
namespace t = types;

// These three types are shared by the rows below and have to stay above both tables. Objects at
// namespace scope in one file are initialised from top to bottom, and the tables copy these values
// while they are being built.
const TypeRef kPicture = t::Object<host::StdPicture>("StdPicture");
const TypeRef kFont = t::Object<host::StdFont>("StdFont");
const TypeRef kData = t::Object<host::DataObject>("DataObject");

// A row reads: name, identifier, kind, type, flags, parameters, then the function that gets or
// calls, then the one that sets. The empty braces hold the place of the parameters, so that the
// bindings land in their own fields. Methods and read-only properties leave the setter out.
// Writable properties that hold an object (Picture, MouseIcon, Font) carry kPutRef, as they are
// set by reference. Add a row only where its slot belongs, because one put in the middle moves all
// that follow. Call and Put take the member pointer as a template argument, so a misspelled member
// fails to compile.
const MemberInfo kZarvelMembers[] = {
    {"BackStyle", -502, Property, t::Enum("ZarvelBackStyleConstants"), 0, {}, Call<&Zarvel::BackStyle>, Put<&Zarvel::SetBackStyle>},
    {"ShowDropdown", 0x60030016, Method, t::Void, 0, {}, Call<&Zarvel::ShowDropdown>},
    {"DropDownItems", 0x68030015, ReadOnlyProperty, t::Object<DropDownItems>("DropDownItems"), 0, {}, Call<&Zarvel::DropDownItems>},
    {"HotEffects", 0x68030014, Property, t::Boolean, 0, {}, Call<&Zarvel::HotEffects>, Put<&Zarvel::SetHotEffects>},
    {"HotImageEffects", 0x68030013, Property, t::Boolean, 0, {}, Call<&Zarvel::HotImageEffects>, Put<&Zarvel::SetHotImageEffects>},
    {"ThemeColor", 0x68030012, Property, t::Color, 0, {}, Call<&Zarvel::ThemeColor>, Put<&Zarvel::SetThemeColor>},
    {"FocusStyle", 0x68030011, Property, t::Enum("ZarvelFocusStyleConstants"), 0, {}, Call<&Zarvel::FocusStyle>, Put<&Zarvel::SetFocusStyle>},
    {"WordWrap", 0x68030010, Property, t::Boolean, 0, {}, Call<&Zarvel::WordWrap>, Put<&Zarvel::SetWordWrap>},
    {"Picture", 0x6803000F, Property, kPicture, kPutRef, {}, Call<&Zarvel::Picture>, Put<&Zarvel::SetPicture>},
    {"Alignment", 0x6803000E, Property, t::Enum("ZarvelAlignmentConstants"), 0, {}, Call<&Zarvel::Alignment>, Put<&Zarvel::SetAlignment>},
    {"CaptionAlignment", 0x6803000D, Property, t::Enum("ZarvelAlignmentExConstants"), 0, {}, Call<&Zarvel::CaptionAlignment>, Put<&Zarvel::SetCaptionAlignment>},
    {"PictureAlignment", 0x6803000C, Property, t::Enum("ZarvelAlignmentExConstants"), 0, {}, Call<&Zarvel::PictureAlignment>, Put<&Zarvel::SetPictureAlignment>},
    {"BorderStyle", -504, Property, t::Enum("ZarvelBorderStyleConstants"), 0, {}, Call<&Zarvel::BorderStyle>, Put<&Zarvel::SetBorderStyle>},
    {"MouseIcon", 0x6803000B, Property, kPicture, kPutRef, {}, Call<&Zarvel::MouseIcon>, Put<&Zarvel::SetMouseIcon>},
    {"MousePointer", 0x6803000A, Property, t::Enum("ZarvelMousePointerConstants"), 0, {}, Call<&Zarvel::MousePointer>, Put<&Zarvel::SetMousePointer>},
    {"OLEDrag", 0x60030019, Method, t::Void, 0, {}, Call<&Zarvel::OLEDrag>},
    {"OLEDropMode", 0x68030009, Property, t::Enum("ZarvelOLEDropModeConstants"), 0, {}, Call<&Zarvel::OLEDropMode>, Put<&Zarvel::SetOLEDropMode>},
    {"RightToLeft", -611, Property, t::Boolean, 0, {}, Call<&Zarvel::RightToLeft>, Put<&Zarvel::SetRightToLeft>},
    {"Style", 0x68030008, Property, t::Enum("ZarvelStyleConstants"), 0, {}, Call<&Zarvel::Style>, Put<&Zarvel::SetStyle>},
    {"Appearance", -520, Property, t::Enum("ZarvelAppearanceConstants"), 0, {}, Call<&Zarvel::Appearance>, Put<&Zarvel::SetAppearance>},
    {"Refresh", -550, Method, t::Void, 0, {}, Call<&Zarvel::Refresh>},
    {"hDC", 0x68030007, ReadOnlyProperty, t::Handle, 0, {}, Call<&Zarvel::hDC>},
    {"hWnd", -515, ReadOnlyProperty, t::Handle, 0, {}, Call<&Zarvel::hWnd>},
    {"Caption", -518, Property, t::String, kDefaultBind, {}, Call<&Zarvel::Caption>, Put<&Zarvel::SetCaption>},
    {"UseMaskColor", 0x68030006, Property, t::Boolean, 0, {}, Call<&Zarvel::UseMaskColor>, Put<&Zarvel::SetUseMaskColor>},
    {"UseVisualStyles", 0x68030005, Property, t::Boolean, 0, {}, Call<&Zarvel::UseVisualStyles>, Put<&Zarvel::SetUseVisualStyles>},
    {"MaskColor", 0x68030004, Property, t::Color, 0, {}, Call<&Zarvel::MaskColor>, Put<&Zarvel::SetMaskColor>},
    {"BackColor", -501, Property, t::Color, 0, {}, Call<&Zarvel::BackColor>, Put<&Zarvel::SetBackColor>},
    {"ForeColor", -513, Property, t::Color, 0, {}, Call<&Zarvel::ForeColor>, Put<&Zarvel::SetForeColor>},
    {"HighlightColor", 0x68030003, Property, t::Color, 0, {}, Call<&Zarvel::HighlightColor>, Put<&Zarvel::SetHighlightColor>},
    {"ShadowColor", 0x68030002, Property, t::Color, 0, {}, Call<&Zarvel::ShadowColor>, Put<&Zarvel::SetShadowColor>},
    {"HighlightDkColor", 0x68030001, Property, t::Color, 0, {}, Call<&Zarvel::HighlightDkColor>, Put<&Zarvel::SetHighlightDkColor>},
    {"ShadowDkColor", 0x68030000, Property, t::Color, 0, {}, Call<&Zarvel::ShadowDkColor>, Put<&Zarvel::SetShadowDkColor>},
    {"About", -552, Method, t::Void, 0, {}, Call<&Zarvel::About>},
    {"Enabled", -514, Property, t::Boolean, 0, {}, Call<&Zarvel::Enabled>, Put<&Zarvel::SetEnabled>},
    {"Font", -512, Property, kFont, kPutRef, {}, Call<&Zarvel::Font>, Put<&Zarvel::SetFont>},
    {"Value", 0x6803001B, Property, t::Boolean, kHidden, {}, Call<&Zarvel::Value>, Put<&Zarvel::SetValue>},
    {"Pressed", 0x6803001A, Property, t::Boolean, 0, {}, Call<&Zarvel::Pressed>, Put<&Zarvel::SetPressed>},
};

// The final true marks the parameter as passed by reference; it is the one difference from a plain
// name and type pair.
ParamInfo ByRef(std::string_view name, TypeRef type) { return {name, type, true}; }

// Shared by MouseDown, MouseMove and MouseUp, whose arguments the forwarder passes in this same
// order. Each call returns a new vector, so no two rows share one.
std::vector<ParamInfo> MouseParams() {
  return {ByRef("Button", t::Integer), ByRef("Shift", t::Integer), ByRef("X", t::Single), ByRef("Y", t::Single)};
}

// Gives the parameters of the two events raised on the drop target's side: six for OLEDragDrop,
// seven for OLEDragOver. It reads kData, and runs while the event table is being initialised, so
// kData has to be defined earlier in the file.
std::vector<ParamInfo> DragParams(bool withState) {
  std::vector<ParamInfo> p = {ByRef("Data", kData), ByRef("Effect", t::Long), ByRef("Button", t::Integer),
                              ByRef("Shift", t::Integer), ByRef("X", t::Single), ByRef("Y", t::Single)};
  // State has to come last, since the forwarder passes it after X and Y.
  if (withState) p.push_back(ByRef("State", t::Integer));
  return p;
}

// Event rows stop after the parameters and bind no function, since the control raises events and
// is not called through them. A row with parameters needs the 0 for its flags, or the list would
// fall into the wrong field. Click alone carries kDefaultEvent. The names are the strings the
// forwarder hands to Raise, so renaming an event here means renaming it there.
const MemberInfo kZarvelEvents[] = {
    {"Click", -600, Method, t::Void, kDefaultEvent},
    {"ContextClick", 1, Method, t::Void},
    {"MouseDown", 2, Method, t::Void, 0, MouseParams()},
    {"MouseMove", -606, Method, t::Void, 0, MouseParams()},
    {"MouseUp", -607, Method, t::Void, 0, MouseParams()},
    {"KeyDown", -602, Method, t::Void, 0, {ByRef("KeyCode", t::Integer), ByRef("Shift", t::Integer)}},
    {"KeyPress", -603, Method, t::Void, 0, {ByRef("KeyAscii", t::Integer)}},
    {"KeyUp", -604, Method, t::Void, 0, {ByRef("KeyCode", t::Integer), ByRef("Shift", t::Integer)}},
    {"MouseEnter", 3, Method, t::Void},
    {"MouseExit", 4, Method, t::Void},
    {"OLECompleteDrag", 5, Method, t::Void, 0, {ByRef("Effect", t::Long)}},
    {"OLEDragDrop", 6, Method, t::Void, 0, DragParams(false)},
    {"OLEDragOver", 7, Method, t::Void, 0, DragParams(true)},
    {"OLEGiveFeedback", 8, Method, t::Void, 0, {ByRef("Effect", t::Long), ByRef("DefaultCursors", t::Boolean)}},
    {"OLESetData", 9, Method, t::Void, 0, {ByRef("Data", kData), ByRef("DataFormat", t::Integer)}},
    {"OLEStartDrag", 10, Method, t::Void, 0, {ByRef("Data", kData), ByRef("AllowedEffects", t::Long)}},
    {"Dropdown", 11, Method, t::Void, 0, {ByRef("CancelDefault", t::Boolean)}},
    {"DropdownItemClick", 12, Method, t::Void, 0, {{"Item", t::Object<DropDownItem>("DropDownItem")}}},
};

}  // namespace

// Built on the first call and the same object after that. The first call should come once this
// file's tables are initialised, so not from a static initialiser in another file, whose order
// relative to this one is not fixed. IsA<Zarvel> ties the description to the C++ class that the
// bindings in the table expect.
const InterfaceInfo& ZarvelInterface() {
  static const InterfaceInfo info{"_Zarvel", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F01}", InterfaceKind::Dispatch,
                                  kZarvelMembers, &IsA<Zarvel>};
  return info;
}

// Source marks an interface that the control calls and a sink implements, the reverse of the
// dispatch interface above. It therefore names no C++ class to test for. Its identifier differs
// from that of `_Zarvel` in the last digit alone, so take care not to swap the two. The
// forwarder's constructor passes this description to its raiser.
const InterfaceInfo& ZarvelEventInterface() {
  static const InterfaceInfo info{"__Zarvel", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F02}", InterfaceKind::Source,
                                  kZarvelEvents};
  return info;
}

}  // namespace zarvel::typelib

// `_DropDownItems`, `__DropDownItems` and `_DropDownItem`: the collection's
// members and events and the item's members, in slot order, with their
// dispatch identifiers, types, defaults and the C++ members they reach.
#include <memory>

#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "typelib/Binding.h"
#include "typelib/EnumVariant.h"
#include "typelib/Interfaces.h"

namespace zarvel::typelib {
namespace {

using binding::Call;
using binding::Put;
using enum MemberKind;
namespace t = types;

// Each carries an IsA check for its C++ class next to the listed name. The two can differ: the
// enumerator is listed as IUnknown, but the check accepts an EnumVariant.
const TypeRef kItem = t::Object<DropDownItem>("DropDownItem");
const TypeRef kItems = t::Object<DropDownItems>("DropDownItems");
const TypeRef kEnumerator = t::Object<EnumVariant>("IUnknown");

// `byRef` and `optional` stay false, so the parameter counts towards RequiredParams().
ParamInfo Index() { return {"Index", t::Variant}; }
// Before and After, Key, Caption and Tag are left out as the empty string.
ParamInfo Text(std::string_view name, TypeRef type = t::Variant) { return {name, type, false, true, host::Variant("")}; }
// The two literals before the default are `byRef` false and `optional` true; swapping them would
// make the flag a required by-reference argument.
ParamInfo Flag(std::string_view name, bool value) { return {name, t::Boolean, false, true, host::Variant(value)}; }

// Written by hand where the other entries use Call, because the enumerator has to be wrapped in a
// host object before a Variant can carry it. The cast is unchecked: it relies on this table being
// used for objects that pass IsA<DropDownItems>.
host::Variant NewEnum(host::HostObject& self, std::span<host::Variant>) {
  return host::Variant(std::make_shared<EnumVariant>(static_cast<DropDownItems&>(self).NewEnum()));
}


// The order is part of the interface, since FirstSlot() counts slots from it. No entry here is a
// writable property, so each takes one slot: Remove is 1, Item 5, Add 10. Add's nine parameters
// are optional, so it can be called with none, while Clone requires both of its own.
const MemberInfo kCollectionMembers[] = {
    {"Remove", 0x60030002, Method, t::Void, 0, {Index()}, Call<&DropDownItems::Remove>},
    {"NewEnum", DISPID_NEWENUM, Method, kEnumerator, kHidden, {}, &NewEnum},
    {"Move", 0x60030003, Method, t::Void, 0, {Index(), Text("Before"), Text("After")}, Call<&DropDownItems::Move>},
    {"ItemIndex", 0x60030004, Method, t::Long, 0, {Index()}, Call<&DropDownItems::ItemIndex>},
    {"Item", DISPID_VALUE, ReadOnlyProperty, kItem, 0, {Index()}, Call<&DropDownItems::Item>},
    {"Exists", 0x60030005, Method, t::Boolean, 0, {Index()}, Call<&DropDownItems::Exists>},
    {"Count", 0x68030001, ReadOnlyProperty, t::Long, 0, {}, Call<&DropDownItems::Count>},
    {"Clone", 0x60030006, Method, t::Void, 0, {Index(), {"Destination", kItem, true}}, Call<&DropDownItems::Clone>},
    {"Clear", 0x60030007, Method, t::Void, 0, {}, Call<&DropDownItems::Clear>},
    {"Add", 0x60030008, Method, kItem, 0,
     {Text("Key", t::String), Text("Caption", t::String), Flag("Enabled", true), Flag("Visible", true),
      Flag("Checked", false), Flag("Default", false), Text("Tag"), Text("Before"), Text("After")},
     Call<&DropDownItems::Add>},
};

// The entries have no `get` or `put`, as the sink implements them. Names and parameter counts must
// agree with the Raise calls in DropDownItemsEventForwarder, and the identifiers 1 to 7 are what
// the sink receives. The `true` on Cancel is what lets its value be read back; without it the
// sink's answer would be dropped.
const MemberInfo kCollectionEvents[] = {
    {"BeforeAdd", 1, Method, t::Void, 0, {{"Item", kItem}, {"Cancel", t::Boolean, true}}},
    {"BeforeRemove", 2, Method, t::Void, 0, {{"Item", kItem}, {"Cancel", t::Boolean, true}}},
    {"OnAdd", 3, Method, t::Void, 0, {{"Item", kItem}}},
    {"OnRemove", 4, Method, t::Void, 0, {{"Index", t::Long}}},
    {"OnClear", 5, Method, t::Void},
    {"PropertyChanged", 6, Method, t::Void, 0, {{"Child", kItem}, {"Name", t::String}, {"Value", t::Variant}}},
    {"OnMove", 7, Method, t::Void},
};

// A writable property takes two slots, so Default has 1 and 2, Checked starts at 3, Remove is 13
// and Key starts at 17. Turning a property read-only, or inserting an entry, moves the slots of
// those after it.
const MemberInfo kItemMembers[] = {
    {"Default", 0x68030009, Property, t::Boolean, 0, {}, Call<&DropDownItem::Default>, Put<&DropDownItem::SetDefault>},
    {"Checked", 0x68030008, Property, t::Boolean, 0, {}, Call<&DropDownItem::Checked>, Put<&DropDownItem::SetChecked>},
    {"Visible", 0x68030007, Property, t::Boolean, 0, {}, Call<&DropDownItem::Visible>, Put<&DropDownItem::SetVisible>},
    {"Enabled", 0x68030006, Property, t::Boolean, 0, {}, Call<&DropDownItem::Enabled>, Put<&DropDownItem::SetEnabled>},
    {"Caption", 0x68030005, Property, t::String, 0, {}, Call<&DropDownItem::Caption>, Put<&DropDownItem::SetCaption>},
    {"Tag", 0x68030004, Property, t::Variant, kPutRef, {}, Call<&DropDownItem::Tag>, Put<&DropDownItem::SetTag>},
    {"Remove", 0x6003000A, Method, t::Void, 0, {}, Call<&DropDownItem::Remove>},
    {"Parent", 0x68030003, ReadOnlyProperty, kItems, 0, {}, Call<&DropDownItem::Parent>},
    {"Object", 0x68030002, ReadOnlyProperty, kItem, 0, {}, Call<&DropDownItem::Object>},
    {"Move", 0x6003000C, Method, t::Void, 0, {Text("Before"), Text("After")}, Call<&DropDownItem::Move>},
    {"Key", 0x68030001, Property, t::String, 0, {}, Call<&DropDownItem::Key>, Put<&DropDownItem::SetKey>},
    {"Index", 0x68030000, ReadOnlyProperty, t::Long, 0, {}, Call<&DropDownItem::Index>},
    {"Clone", 0x6003000E, Method, t::Void, 0, {{"Destination", kItem, true}}, Call<&DropDownItem::Clone>},
};

}  // namespace

// Built on the first call and kept for the rest of the program, so references to it may be held.
// The record views the table through a span and does not copy it.
const InterfaceInfo& DropDownItemsInterface() {
  static const InterfaceInfo info{"_DropDownItems", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F11}", InterfaceKind::Dispatch,
                                  kCollectionMembers, &IsA<DropDownItems>};
  return info;
}

// `implementedBy` stays null, so InterfaceOf() passes over this record. EventRaiser keeps a
// reference to it, which the static storage allows.
const InterfaceInfo& DropDownItemsEventInterface() {
  static const InterfaceInfo info{"__DropDownItems", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F12}", InterfaceKind::Source,
                                  kCollectionEvents};
  return info;
}

// IsA<DropDownItem> is what makes InterfaceOf() choose this table for an item.
const InterfaceInfo& DropDownItemInterface() {
  static const InterfaceInfo info{"_DropDownItem", "{6A1C52E0-3F4B-4D8E-9C21-5B7E0A9D1F21}", InterfaceKind::Dispatch,
                                  kItemMembers, &IsA<DropDownItem>};
  return info;
}

}  // namespace zarvel::typelib

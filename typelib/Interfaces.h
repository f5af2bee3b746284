// The interfaces of the library, each one table in slot order: the
// control's `_Zarvel` and its events `__Zarvel`, the collection's
// `_DropDownItems` and `__DropDownItems`, the item's `_DropDownItem`.
#pragma once

#include "typelib/TypeInfo.h"

namespace zarvel::typelib {

const InterfaceInfo& ZarvelInterface();
const InterfaceInfo& ZarvelEventInterface();
const InterfaceInfo& DropDownItemsInterface();
const InterfaceInfo& DropDownItemsEventInterface();
const InterfaceInfo& DropDownItemInterface();

// The dispatch interface an object implements, nullptr for an object the
// library does not describe.
const InterfaceInfo* InterfaceOf(const host::HostObject& object);

}  // namespace zarvel::typelib

// The library's type description: name, identifier, version and help file,
// its coclasses with their interfaces, the interfaces (one table each, see
// Interfaces.h) and the nine enumerations (control/ZarvelEnums.h). The
// registration writes what is here into the registry, and Describe() prints
// it in the order a type-library listing shows it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "typelib/TypeInfo.h"

namespace zarvel::typelib {

struct CoClassInfo {
  std::string_view name;
  std::string_view clsid;
  const InterfaceInfo& (*defaultInterface)();
  const InterfaceInfo& (*sourceInterface)();  // nullptr when it raises no events
  // Programs create only the control; the other classes are handed out by it.
  bool creatable;
};

struct LibraryInfo {
  std::string_view name;
  std::string_view libid;
  int majorVersion;
  int minorVersion;
  std::string_view helpFile;
  std::span<const CoClassInfo> coclasses;
};

const LibraryInfo& Library();

// "ZarvelCtl.Zarvel" and the like.
std::string ProgId(const CoClassInfo& coclass);
// Without regard to case; nullptr when none matches.
const CoClassInfo* FindCoClass(std::string_view nameOrClsid);

// Every interface the library declares, dispatch and source, in order.
std::span<const InterfaceInfo* const> AllInterfaces();

// A text listing: library, enumerations, interfaces with each member's
// slot, dispatch identifier, kind, type, flags and parameters, coclasses.
std::string Describe();

}  // namespace zarvel::typelib

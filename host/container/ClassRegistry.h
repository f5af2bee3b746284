// The host run time's side of a library's four self-registration and
// class-factory exports: the library hands over its project description
// and the registry does the work. Registration writes, under
// HKEY_CLASSES_ROOT, each class's CLSID key (name, ProgID, in-process
// server path, type library) and its ProgID key, and the type library's
// key; unregistration removes exactly those keys. The use counts behind
// the unload answer exist once per thread, per library.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/container/ClassFactory.h"
#include "platform/system/ComResults.h"

namespace host {

struct ClassEntry {
  std::string name;    // "Zarvel"
  std::string clsid;   // "{...}"
  std::string progId;  // "ZarvelCtl.Zarvel"
  // Empty for a class that programs cannot create (it is still registered).
  ClassFactory::Maker make;
};

struct ProjectDescription {
  std::string name;  // the library's name
  std::string libid;
  std::string version;  // "major.minor" of the type library
  std::string helpFile;
  std::string modulePath;  // the library file
  std::vector<ClassEntry> classes;
};

class ClassRegistry {
 public:
  // SELFREG_E_CLASS when a key cannot be written.
  static win::HRESULT RegisterServer(const ProjectDescription& project);
  // S_OK also when nothing was registered.
  static win::HRESULT UnregisterServer(const ProjectDescription& project);
  // The factory of the class with that CLSID (compared without regard to
  // case). CLASS_E_CLASSNOTAVAILABLE for a class the library does not have
  // or that programs cannot create; E_NOINTERFACE for an interface other
  // than IUnknown and IClassFactory.
  static win::HRESULT GetClassObject(const ProjectDescription& project, std::string_view clsid, std::string_view iid,
                                     std::shared_ptr<ClassFactory>& factory);
  // S_OK when no object the library's factories made is alive and no lock
  // is held; S_FALSE otherwise.
  static win::HRESULT CanUnloadNow(const ProjectDescription& project);

  // The registered CLSID of a ProgID, read from the registry; E_INVALIDARG
  // when the ProgID is not registered.
  static win::HRESULT ClassIdFromProgId(const std::string& progId, std::string& clsid);

  static constexpr std::string_view kIUnknown = "{00000000-0000-0000-C000-000000000046}";
  static constexpr std::string_view kIClassFactory = "{00000001-0000-0000-C000-000000000046}";
};

}  // namespace host

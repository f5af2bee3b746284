/*
 * Turns the type description into the one project description the exports share, adding the path
 * of the loaded file and a maker for each creatable class.
 */
#include "typelib/ZarvelCtlServer.h"

#include <dlfcn.h>

#include <memory>
#include <string>

#include "control/Zarvel.h"
#include "typelib/TypeLibrary.h"

namespace zarvel::typelib {
namespace {

// The file this code was loaded from: the shared library, or the program
// it is linked into.
std::string ModulePath() {
  // The address of this very function tells dladdr which loaded file to report; if the lookup
  // fails, the path is empty.
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&ModulePath), &info) && info.dli_fname) return info.dli_fname;
  return {};
}

// A class that is not creatable gets an empty maker; for the others the object made is a Zarvel,
// whatever c describes.
host::ClassFactory::Maker MakerOf(const CoClassInfo& c) {
  if (!c.creatable) return {};
  return [] { return std::static_pointer_cast<host::HostObject>(std::make_shared<Zarvel>()); };
}

host::ProjectDescription MakeProject() {
  const LibraryInfo& lib = Library();
  host::ProjectDescription project{std::string(lib.name), std::string(lib.libid),
                                   std::to_string(lib.majorVersion) + "." + std::to_string(lib.minorVersion),
                                   std::string(lib.helpFile), ModulePath(), {}};
  for (const CoClassInfo& c : lib.coclasses) {
    project.classes.push_back({std::string(c.name), std::string(c.clsid), ProgId(c), MakerOf(c)});
  }
  return project;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const host::ProjectDescription& ZarvelCtlServer::Project() {
  static const host::ProjectDescription project = MakeProject();
  return project;
}

}  // namespace zarvel::typelib

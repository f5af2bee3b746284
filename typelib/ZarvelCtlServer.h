// The library as the host run time sees it: the project description its
// four exports hand over (name, type library, version, help file, the
// library file and its classes with their makers), made from the type
// description.
#pragma once

#include "host/container/ClassRegistry.h"

namespace zarvel::typelib {

class ZarvelCtlServer {
 public:
  static const host::ProjectDescription& Project();
};

}  // namespace zarvel::typelib

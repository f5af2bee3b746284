// Creatable components by registered name: what the library may create by
// name at run time. Names compare without regard to case. Nothing is
// registered by default; an installer (or a test) registers a factory.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/values/HostObject.h"

namespace zarvel {

using ComponentFactory = std::function<std::shared_ptr<host::HostObject>()>;

// A null factory removes the registration.
void RegisterComponent(std::string_view name, ComponentFactory factory);
// The new object, or null when the name is not registered or creation fails;
// never throws.
std::shared_ptr<host::HostObject> CreateComponent(std::string_view name);

}  // namespace zarvel

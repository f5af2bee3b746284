// The table of creatable components.
#include "errors/ComponentRegistry.h"

#include <vector>

#include "host/values/TextFold.h"

namespace zarvel {
namespace {

struct Registration {
  std::string name;
  ComponentFactory factory;
};

std::vector<Registration>& Table() {
  static std::vector<Registration> table;
  return table;
}

}  // namespace

void RegisterComponent(std::string_view name, ComponentFactory factory) {
  auto& table = Table();
  std::erase_if(table, [&](const Registration& r) { return host::EqualsNoCase(r.name, name); });
  if (factory) table.push_back({std::string(name), std::move(factory)});
}

std::shared_ptr<host::HostObject> CreateComponent(std::string_view name) {
  for (const auto& registration : Table()) {
    if (!host::EqualsNoCase(registration.name, name)) continue;
    try {
      return registration.factory();
    } catch (...) {
      return nullptr;  // a component that cannot be created is simply absent
    }
  }
  return nullptr;
}

}  // namespace zarvel

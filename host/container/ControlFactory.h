// The registry of control types by name, so that a form document can
// create its controls: each type name ("Label", "CommandButton", a
// library's own control) maps to a function making a new, unsited control.
// Names are compared without regard to case. The registry exists once per
// thread; the host's intrinsic controls (host/controls) are registered in it
// before a form on the thread first makes a control by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class UserControl;

class ControlFactory {
 public:
  using Maker = std::function<std::shared_ptr<UserControl>()>;

  static ControlFactory& Instance();

  // Registers or replaces the maker for the name; a name a form file could
  // not hold (see IsValidControlType) or an empty maker is refused.
  bool Register(const std::string& typeName, Maker maker);
  bool Unregister(const std::string& typeName);
  bool IsRegistered(const std::string& typeName) const;
  // A new control of the type, or error 5 naming the type when it is unknown.
  std::shared_ptr<UserControl> Create(const std::string& typeName) const;
  std::vector<std::string> TypeNames() const;

 private:
  ControlFactory() = default;
  struct Entry {
    std::string name;
    Maker maker;
  };
  const Entry* Find(const std::string& typeName) const;

  std::vector<Entry> entries_;
};

}  // namespace host

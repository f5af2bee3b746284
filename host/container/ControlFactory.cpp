// The registry of control types.
#include "host/container/ControlFactory.h"

#include <algorithm>

#include "host/persistence/FormDocument.h"
#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"
#include "host/container/UserControl.h"

namespace host {

// Keeps a list of type names with their maker functions and turns a name into a new control.
// Register, Unregister, IsRegistered and Create match names without regard to case, so a name has
// at most one entry. The list belongs to the calling thread: a type registered on one thread is
// unknown on another. Entries stay in the order of first registration, which is the order
// TypeNames answers.
ControlFactory& ControlFactory::Instance() {
  thread_local ControlFactory factory;
  return factory;
}

// The answer points into entries_, so it holds only until Register or Unregister changes the list.
const ControlFactory::Entry* ControlFactory::Find(const std::string& typeName) const {
  for (const Entry& e : entries_) {
    if (EqualsNoCase(e.name, typeName)) return &e;
  }
  return nullptr;
}

bool ControlFactory::Register(const std::string& typeName, Maker maker) {
  if (!IsValidControlType(typeName) || !maker) return false;  // a form file could not name it
  for (Entry& e : entries_) {
    if (EqualsNoCase(e.name, typeName)) {
      // Replacing keeps the entry's place and its first spelling: after "Label", registering
      // "label" changes the maker but TypeNames still lists "Label".
      e.maker = std::move(maker);
      return true;
    }
  }
  entries_.push_back(Entry{typeName, std::move(maker)});
  return true;
}

bool ControlFactory::Unregister(const std::string& typeName) {
  const auto before = entries_.size();
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return EqualsNoCase(e.name, typeName); }),
                 entries_.end());
  return entries_.size() != before;
}

bool ControlFactory::IsRegistered(const std::string& typeName) const { return Find(typeName) != nullptr; }

std::shared_ptr<UserControl> ControlFactory::Create(const std::string& typeName) const {
  const Entry* e = Find(typeName);
  if (!e) throw RuntimeError(err::InvalidProcedureCall, "ControlFactory", "Unknown control type '" + typeName + "'");
  std::shared_ptr<UserControl> control = e->maker();
  // A registered maker may still answer null. Raising here means that a caller never receives a
  // null control.
  if (!control) throw RuntimeError(err::InvalidProcedureCall, "ControlFactory", "No control made for '" + typeName + "'");
  return control;
}

std::vector<std::string> ControlFactory::TypeNames() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) names.push_back(e.name);
  return names;
}

}  // namespace host

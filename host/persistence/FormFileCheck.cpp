// Checking a form document against the form file's rules.
#include "host/persistence/FormFileCheck.h"

#include <unordered_map>

#include "host/values/TextFold.h"

namespace host {
namespace {

// Walks a form document from the form's own name and bounds through its controls in order,
// reporting a broken rule through `fail` with the JSON path where it lies. Small helpers test
// single values, while the main walk adds the rules that span controls: their number, and names
// and tab indexes that may not repeat. No result is returned, so a caller learns of a fault only
// through `fail`. The contents of property bags are not looked at here.
void CheckRange(const JsonPath& at, int32_t value, int32_t low, int32_t high, const FormFileFail& fail) {
  if (value < low || value > high)
    fail(at, std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
}

void CheckBounds(const JsonPath& at, const FormBounds& b, const FormFileFail& fail) {
  CheckRange(at.Key("left"), b.left, FormBounds::kMinPosition, FormBounds::kMaxPosition, fail);
  CheckRange(at.Key("top"), b.top, FormBounds::kMinPosition, FormBounds::kMaxPosition, fail);
  CheckRange(at.Key("width"), b.width, 0, FormBounds::kMaxExtent, fail);
  CheckRange(at.Key("height"), b.height, 0, FormBounds::kMaxExtent, fail);
}

void CheckName(const JsonPath& at, const std::string& name, const FormFileFail& fail) {
  if (!IsValidFormName(name))
    fail(at, JsonPath::Quote(name) + " is not a valid name: a letter, then letters, digits or _, at most 40 in all");
}

}  // namespace

void CheckFormDocument(const FormDocument& document, const FormFileOptions& options, const FormFileFail& fail) {
  const JsonPath root;
  const JsonPath form = root.Key("form");
  CheckName(form.Key("name"), document.name, fail);
  CheckBounds(form, document.bounds, fail);

  const JsonPath controls = root.Key("controls");
  if (document.controls.size() > options.limits.maxControls)
    fail(controls, "the form has " + std::to_string(document.controls.size()) + " controls, more than the " +
                       std::to_string(options.limits.maxControls) + " allowed");
  // Both maps lead from a value to the index of the control that held it first, which lets a
  // message point at the earlier control. The form's own name is not entered, so a control may
  // share it.
  std::unordered_map<std::string, std::size_t> names;
  std::unordered_map<int32_t, std::size_t> tabIndexes;
  for (std::size_t i = 0; i < document.controls.size(); ++i) {
    const FormControl& control = document.controls[i];
    const JsonPath at = controls.Index(i);
    if (!IsValidControlType(control.type))
      fail(at.Key("type"), JsonPath::Quote(control.type) +
                               " is not a valid control type: a letter, then letters, digits, _ or ., at most 64 in all");
    // An empty function accepts every well-formed type; it has to be tested first because calling
    // an empty std::function throws.
    if (options.isKnownType && !options.isKnownType(control.type))
      fail(at.Key("type"), "there is no control type \"" + control.type + "\"");
    CheckName(at.Key("name"), control.name, fail);
    // emplace leaves an existing entry alone, so `named` is then the earlier control. With "cmdOk"
    // at 0 and "CMDOK" at 3, the fault is placed at controls[3].name and the message names
    // controls[0].
    const auto [named, newName] = names.emplace(FoldCase(control.name), i);
    if (!newName)
      fail(at.Key("name"), "controls[" + std::to_string(named->second) + "] is already named \"" +
                               document.controls[named->second].name + "\" (names ignore case)");
    CheckBounds(at, control.bounds, fail);
    CheckRange(at.Key("tabIndex"), control.tabIndex, 0, FormControl::kMaxTabIndex, fail);
    // Only repeats are refused, not gaps: tab indexes 0, 5 and 9 pass in any order.
    const auto [tabbed, newIndex] = tabIndexes.emplace(control.tabIndex, i);
    if (!newIndex)
      fail(at.Key("tabIndex"), "controls[" + std::to_string(tabbed->second) + "] already has tab index " +
                                   std::to_string(control.tabIndex));
  }
}

}  // namespace host

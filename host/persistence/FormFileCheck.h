// The rules a form document follows in a form file, checked alike by the
// loader (on what it read) and by the saver (before it writes), so that
// every saved file loads.
#pragma once

#include <functional>
#include <string>

#include "host/persistence/FormDocument.h"
#include "host/persistence/FormFile.h"
#include "host/persistence/PropertyBagJson.h"

namespace host {

using FormFileFail = std::function<void(const JsonPath& at, const std::string& problem)>;

// Names, types, positions, sizes, tab indexes and the number of controls;
// calls `fail` (which must throw) with the place of the first fault.
void CheckFormDocument(const FormDocument& document, const FormFileOptions& options, const FormFileFail& fail);

}  // namespace host

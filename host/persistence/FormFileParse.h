// Parsing a form file's text into JSON under the form file's limits: no
// deeper nesting, no more values and no longer file than they allow, and
// no key twice in one object (a plain parse would keep the last quietly).
#pragma once

#include <string>
#include <string_view>

#include "host/persistence/FormFileLimits.h"
#include "host/persistence/PropertyBagJson.h"

namespace host {

// FormFileError (invalid format) naming `file` and the place: the line and
// column of a syntax error, the JSON path of a value beyond a limit.
FormJson ParseFormJson(std::string_view text, const std::string& file, const FormFileLimits& limits);

}  // namespace host

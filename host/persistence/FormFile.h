// Form files: a form document saved as one human-readable JSON file, with
// its pictures embedded as PNG data, so that the one file is the whole
// saved state.
//
// The layout (keys in this order; every one is required unless noted):
//   {
//     "version": 1,
//     "form": {"name": "frmMain", "left": 0, "top": 0, "width": 320, "height": 240,
//              "properties": {...}},                       // properties optional
//     "controls": [
//       {"type": "Label", "name": "lblTitle", "left": 8, "top": 8, "width": 120,
//        "height": 17, "tabIndex": 0, "properties": {...}}  // properties optional
//     ]
//   }
// A property bag is an object of name: value in the order the bag holds
// them; how each kind of value is written is told in PropertyBagJson.h.
//
// Loading checks everything (syntax, nesting, sizes, kinds, ranges, names,
// duplicates, picture data) and throws a FormFileError naming the file, the
// place and the problem; nothing of a file that fails is kept. Saving
// writes the new contents to an unnamed file in the same folder and puts it
// in place only when it is whole, so a failed or killed save leaves the
// previous file as it was and nothing beside it. The same document always
// saves to the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "host/persistence/FormDocument.h"
#include "host/persistence/FormFileError.h"
#include "host/persistence/FormFileLimits.h"

namespace host {

struct FormFileOptions {
  FormFileLimits limits;
  // When set, a control whose type this does not accept is refused at load.
  std::function<bool(std::string_view type)> isKnownType;
};

// Reads and checks a form file; FormFileError on any fault (53 when the
// file is not there, 75 when it cannot be read or is a folder, pipe or
// device, 321 for what it holds or a size beyond the limit).
FormDocument LoadFormFile(const std::string& path, const FormFileOptions& options = {});

// The same from bytes in memory; `fileName` is what errors name.
FormDocument ParseFormFile(std::span<const std::uint8_t> bytes, std::string_view fileName,
                           const FormFileOptions& options = {});
FormDocument ParseFormFile(std::string_view text, std::string_view fileName, const FormFileOptions& options = {});

// The file's text for the document. A document that could not be read back
// (a bad name, a duplicate, a value a form file cannot hold, a size beyond
// the limits) is refused with FormFileError 380 naming the place.
std::string FormFileText(const FormDocument& document, std::string_view fileName = {},
                         const FormFileLimits& limits = {});

// Writes the document to `path`: the text goes to a new file in the same
// folder, is flushed to the disk, and is renamed over `path`; a symbolic
// link is followed and the file it names is written. FormFileError (75)
// when any step fails, in which case `path` is untouched and the new file
// is gone.
void SaveFormFile(const FormDocument& document, const std::string& path, const FormFileLimits& limits = {});

}  // namespace host

// Replacing a form file's contents through the platform's whole-file
// replacement, its failures as the form file's error.
#include "host/persistence/FormFileReplace.h"

#include <cstring>

#include "host/persistence/FormFileError.h"
#include "platform/Files.h"

namespace host {

void ReplaceFileContents(const std::string& path, std::string_view contents) {
  const win::FileWrite written = win::ReplaceWholeFile(path, contents);
  if (!written.ok)
    throw FormFileError(FormFileError::kPathFileAccess, path, {}, written.step + ": " + std::strerror(written.error));
}

}  // namespace host

// Replacing a file's contents so that a failure at any step leaves the
// old file as it was: the new contents go to a new file in the same
// folder, are flushed to the disk, and the new file is renamed over the
// old one.
#pragma once

#include <string>
#include <string_view>

namespace host {

// FormFileError (75, naming `path` and the step that failed) on failure;
// the new file is then removed. The new file takes the old one's
// permissions, or the usual ones for a new file when there was none.
void ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace host

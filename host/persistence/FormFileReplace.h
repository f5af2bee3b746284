// Replacing a file's contents so that a failure or a kill at any step
// leaves the old file as it was and nothing beside it (see
// win::ReplaceWholeFile): a symbolic link is followed and its target
// replaced.
#pragma once

#include <string>
#include <string_view>

namespace host {

// FormFileError (75, naming `path` and the step that failed) on failure.
// The new file takes the old one's permissions, or the usual ones for a
// new file when there was none.
void ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace host

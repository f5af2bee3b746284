// Whole-file reads and replacements for the loaders and savers above the
// platform (form files, pictures, PNG export): a read that refuses what is
// not a plain file or is too large before it reads anything, and a write
// that puts the new contents in place only once they are whole on disk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace win {

struct FileRead {
  enum class Status {
    Ok,
    NotFound,    // nothing by that name
    NotAFile,    // a folder, pipe, device or socket: `kind` says which
    TooLarge,    // `size` bytes, beyond the limit
    Refused,     // the first bytes were not what the caller reads
    Failed,      // opening or reading failed: `error` is the errno
  };
  Status status = Status::Failed;
  int error = 0;
  std::string kind;        // "a folder", "a pipe", "a device", "a socket"
  std::uint64_t size = 0;  // as the file system gives it
  bool grew = false;       // TooLarge only while it was read: `size` is as far as it was read
  std::string bytes;
};

// Reads the whole regular file at `path` when it holds at most `maxBytes`.
// A pipe or device is never waited on. When `acceptHead` is given it sees
// the first `headBytes` bytes (fewer in a shorter file) before any more is
// read or allocated, and stops the read by returning false. A file that
// grows past the limit while it is read is TooLarge.
FileRead ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::size_t headBytes = 0,
                       const std::function<bool(std::string_view head)>& acceptHead = {});

struct FileWrite {
  bool ok = false;
  int error = 0;      // errno of the step that failed
  std::string step;   // what failed, as a message says it ("the new file cannot be written")
};

// Replaces the file's contents so that a failure or a kill at any point
// leaves the old file as it was and no new file beside it: the contents go
// to an unnamed file in the target's folder, are flushed to the disk, and
// only then get a name that is renamed over the target. Where the file
// system cannot make unnamed files, a named one is used, and what a killed
// earlier replacement of the same target left is removed first. A symbolic
// link is followed: its target is replaced and the link stays. The new file
// takes the old one's permissions, or the usual ones for a new file.
FileWrite ReplaceWholeFile(const std::string& path, std::string_view contents);

}  // namespace win

// Replacing a file through a new file and a rename.
#include "host/persistence/FormFileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/persistence/FormFileError.h"

namespace host {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& path, const std::string& step, int error) {
  throw FormFileError(FormFileError::kPathFileAccess, path, {}, step + ": " + std::strerror(error));
}

// A name no other writer uses at the same moment: the process, a counter
// and the clock, tried again if it exists all the same.
std::string TemporaryName(const fs::path& target, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".%d.%u.%llx.%u.tmp", static_cast<int>(::getpid()), counter++,
                static_cast<unsigned long long>(ticks), attempt);
  return (target.parent_path() / ("." + target.filename().string() + suffix)).string();
}

int CreateTemporary(const std::string& path, std::string& temporary) {
  const fs::path target(path);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryName(target, attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// After the rename the new contents are in place; flushing the folder only
// makes the rename itself last through a power cut, so a failure there is
// not the save's failure.
void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view contents) {
  const fs::path target(path);
  if (path.empty() || !target.has_filename()) Fail(path, "the path names no file", ENOENT);
  struct stat old {};
  const bool hadFile = ::stat(path.c_str(), &old) == 0;
  if (hadFile && S_ISDIR(old.st_mode)) Fail(path, "the path is a folder", EISDIR);

  std::string temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) Fail(path, "a new file cannot be made in its folder", errno);
  auto abandon = [&](const std::string& step) {
    const int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    Fail(path, step, error);
  };
  if (!WriteAll(fd, contents)) abandon("the new file cannot be written");
  if (hadFile && ::fchmod(fd, old.st_mode & 07777) != 0) abandon("the new file cannot take the old one's permissions");
  if (::fsync(fd) != 0) abandon("the new file cannot be flushed to the disk");
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail(path, "the new file cannot be closed", error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail(path, "the new file cannot replace the old one", error);
  }
  FlushFolder(target.parent_path());
}

}  // namespace host

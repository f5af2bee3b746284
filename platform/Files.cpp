// Whole-file reads and replacements.
//
// Implementation notes: a replacement writes into an unnamed file
// (O_TMPFILE) in the target's folder, so a process killed while it writes
// leaves nothing with a name; the file is linked under a temporary name
// only once it is whole and flushed, and renamed over the target at once.
// Temporary names are ".<target name>.<process id>.<counter>.tmp"; one whose
// process no longer runs was left by a killed save and is removed by the
// next replacement of the same target.
#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace win {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // The close's own result: the last buffered bytes may fail here.
  bool Close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Reads up to `count` more bytes onto the end of `out`; false on an error
// (errno set). Stops early only at the end of the file.
bool ReadMore(int fd, std::string& out, std::size_t count) {
  const std::size_t start = out.size();
  out.resize(start + count);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd, out.data() + start + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(start + got);
  return true;
}

FileWrite Failure(std::string step, int error) { return FileWrite{false, error, std::move(step)}; }

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The file a path really names: symbolic links followed to the end, so
// that saving through a link writes its target and keeps the link.
bool FollowLinks(std::string& path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size() - 1);
    if (n < 0) {
      error = errno;
      return false;
    }
    const fs::path next(std::string(target.data(), static_cast<std::size_t>(n)));
    path = next.is_absolute() ? next.string() : (fs::path(path).parent_path() / next).string();
  }
  error = ELOOP;
  return false;
}

std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

std::string TemporaryName(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  return (target.parent_path() / (TemporaryPrefix(target) + std::to_string(::getpid()) + "." +
                                  std::to_string(counter++) + ".tmp"))
      .string();
}

// Removes the temporaries of `target` whose writer no longer runs.
void RemoveLeftovers(const fs::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    // The process id, then a dot.
    std::size_t at = prefix.size();
    long pid = 0;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 1L << 30) pid = pid * 10 + (name[at++] - '0');
    if (at == prefix.size() || at >= name.size() || name[at] != '.' || pid <= 0 || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running, or not ours to judge
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(it->path().c_str());
  }
}

// After the rename the new contents are in place; flushing the folder only
// makes the rename itself last through a power cut, so a failure there is
// not the replacement's failure.
void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes, sets the permissions of and flushes an open new file.
FileWrite Fill(int fd, std::string_view contents, const struct stat* old) {
  if (!WriteAll(fd, contents)) return Failure("the new file cannot be written", errno);
  if (old && ::fchmod(fd, old->st_mode & 07777) != 0)
    return Failure("the new file cannot take the old one's permissions", errno);
  if (::fsync(fd) != 0) return Failure("the new file cannot be flushed to the disk", errno);
  return FileWrite{true, 0, {}};
}

FileWrite Publish(const std::string& temporary, const std::string& path) {
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failure("the new file cannot replace the old one", error);
  }
  FlushFolder(fs::path(path).parent_path());
  return FileWrite{true, 0, {}};
}

// The unnamed way; nothing (not even an error) when the file system has no
// unnamed files, so that the caller falls back to a named one.
std::optional<FileWrite> ReplaceThroughUnnamed(const std::string& path, std::string_view contents,
                                               const struct stat* old) {
  const fs::path folder = fs::path(path).parent_path();
  Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!fd.Valid()) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return std::nullopt;
    return Failure("a new file cannot be made in its folder", errno);
  }
  if (FileWrite filled = Fill(fd.Get(), contents, old); !filled.ok) return filled;
  const std::string temporary = TemporaryName(path);
  const std::string self = "/proc/self/fd/" + std::to_string(fd.Get());
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;  // no /proc to name the file through
    return Failure("the new file cannot be given a name", errno);
  }
  if (!fd.Close()) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return Failure("the new file cannot be closed", error);
  }
  return Publish(temporary, path);
}

FileWrite ReplaceThroughNamed(const std::string& path, std::string_view contents, const struct stat* old) {
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(path);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Failure("a new file cannot be made in its folder", errno);
  Descriptor owned(fd);
  FileWrite filled = Fill(fd, contents, old);
  if (filled.ok && !owned.Close()) filled = Failure("the new file cannot be closed", errno);
  if (!filled.ok) {
    owned.Close();
    ::unlink(temporary.c_str());
    return filled;
  }
  return Publish(temporary, path);
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::size_t headBytes,
                       const std::function<bool(std::string_view head)>& acceptHead) {
  FileRead result;
  // Not blocking, so that a pipe given as the path is refused rather than waited on.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.Valid()) {
    result.error = errno;
    result.status = result.error == ENOENT || result.error == ENOTDIR ? FileRead::Status::NotFound
                                                                      : FileRead::Status::Failed;
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    result.error = errno;
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::NotAFile;
    result.kind = KindOf(info.st_mode);
    return result;
  }
  result.size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
  if (result.size > maxBytes) {
    result.status = FileRead::Status::TooLarge;
    return result;
  }
  std::string& bytes = result.bytes;
  if (acceptHead) {
    if (!ReadMore(fd.Get(), bytes, std::min<std::uint64_t>(headBytes, maxBytes))) {
      result.error = errno;
      return result;
    }
    if (!acceptHead(bytes)) {
      result.status = FileRead::Status::Refused;
      return result;
    }
  }
  // Room for the probe past the end too, so that finding the end moves nothing.
  bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(result.size + 4096, maxBytes + 1)));
  // Up to one byte past the limit, so that a file that grew since fstat is
  // still caught.
  for (;;) {
    const std::size_t before = bytes.size();
    const std::uint64_t wanted = before < result.size ? result.size - before : 4096;
    const auto chunk = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, maxBytes + 1 - before));
    if (!ReadMore(fd.Get(), bytes, chunk)) {
      result.error = errno;
      return result;
    }
    if (bytes.size() > maxBytes) {
      result.size = bytes.size();
      result.grew = true;
      result.status = FileRead::Status::TooLarge;
      bytes = {};
      return result;
    }
    if (bytes.size() - before < chunk) break;  // the end of the file
  }
  result.size = bytes.size();
  result.status = FileRead::Status::Ok;
  return result;
}

FileWrite ReplaceWholeFile(const std::string& requested, std::string_view contents) {
  std::string path = requested;
  if (path.empty() || !fs::path(path).has_filename()) return Failure("the path names no file", ENOENT);
  int error = 0;
  if (!FollowLinks(path, error)) return Failure("the symbolic link cannot be followed", error);
  struct stat old {};
  const bool hadFile = ::stat(path.c_str(), &old) == 0;
  if (hadFile && S_ISDIR(old.st_mode)) return Failure("the path is a folder", EISDIR);
  RemoveLeftovers(path);
  if (std::optional<FileWrite> done = ReplaceThroughUnnamed(path, contents, hadFile ? &old : nullptr)) return *done;
  return ReplaceThroughNamed(path, contents, hadFile ? &old : nullptr);
}

}  // namespace win

/*
 * Reads, writes, lists and deletes files through POSIX calls and the error-code forms of the
 * filesystem library, and turns failures into a log line and a return value. Both write methods go
 * through WriteAtomically, which checks what is at the target and then either writes in place or
 * fills, syncs and renames a temporary file. Both read methods share ReadAll. The POSIX helpers
 * leave their reason in errno, so callers must use or save it before another call can overwrite
 * it.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Long names would push the temporary name past the file system's name limit.
constexpr size_t TEMP_NAME_PREFIX_MAX = 64;

void Report(std::string_view action, const fs::path& path, const std::error_code& error) {
  Log::Error(Text::Format("[Files] {0} '{1}': {2}", action, path.string(), error.message()));
}

void Report(std::string_view action, const fs::path& path, int errorNumber) {
  Report(action, path, std::error_code(errorNumber, std::generic_category()));
}

// One write may take only part of the data: if 4096 of 10000 bytes go out, the loop continues with
// the other 5904. An interrupted call is repeated, and zero bytes succeed without a call.
bool WriteFully(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Builds names such as ".save.json.1234-0.tmp": the process id separates processes and the atomic
// counter separates threads. O_EXCL refuses a name already in use, and the loop then takes the
// next number. The file sits in the target's folder because a rename cannot cross file systems.
int OpenTemporary(const fs::path& folder, const fs::path& target, fs::path& temp) {
  static std::atomic<uint64_t> counter{0};
  const std::string prefix = target.filename().string().substr(0, TEMP_NAME_PREFIX_MAX);
  for (;;) {
    temp = folder / Text::Format(".{0}.{1}-{2}.tmp", prefix, static_cast<int64_t>(::getpid()),
                                 counter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// The rename changes the folder's own data, which syncing the file does not cover.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder at all; the rename is as durable as they allow.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

// A device or FIFO is written where it is: replacing it with a file would take it from everyone
// else who uses it (/dev/null for one). Opening does not wait for a FIFO's reader.
bool WriteInPlace(const fs::path& path, const char* data, size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    Report(errno == ENXIO ? "Cannot write (nothing reads it)" : "Cannot write", path, errno);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  // Back to blocking, so that a full pipe makes the write wait. Otherwise it would fail with
  // EAGAIN, which WriteFully treats as an error.
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  const bool written = WriteFully(fd, data, size);
  // Saved because close may change errno.
  const int error = errno;
  if (::close(fd) != 0 && written) {
    Report("Cannot write (close)", path, errno);
    return false;
  }
  if (!written) Report("Cannot write", path, error);
  return written;
}

bool WriteAtomically(const fs::path& path, const char* data, size_t size) {
  if (!path.has_filename()) {
    Report("Cannot write", path, EISDIR);
    return false;
  }
  struct stat existing {};
  // lstat describes a link itself, not its target. If it fails, as for a missing file, the code
  // goes on and opening the temporary file reports any real problem.
  if (::lstat(path.c_str(), &existing) == 0) {
    if (S_ISCHR(existing.st_mode) || S_ISBLK(existing.st_mode) || S_ISFIFO(existing.st_mode)) {
      return WriteInPlace(path, data, size);
    }
    if (S_ISLNK(existing.st_mode)) {
      Log::Error(
          Text::Format("[Files] Cannot write '{0}': it is a symbolic link, which is not "
                       "replaced or followed",
                       path.string()));
      return false;
    }
    if (!S_ISREG(existing.st_mode)) {
      Report("Cannot write", path, S_ISDIR(existing.st_mode) ? EISDIR : EEXIST);
      return false;
    }
  }
  // A bare name such as "a.txt" has no parent path.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::path temp;
  const int fd = OpenTemporary(folder, path, temp);
  if (fd < 0) {
    Report("Cannot write (temporary file)", path, errno);
    return false;
  }
  const char* step = nullptr;
  int error = 0;
  // Keeps the first failure and its errno, since the close and unlink that follow may overwrite
  // it. It must be called directly after the step that failed.
  const auto fail = [&](const char* what) {
    if (step != nullptr) return;
    step = what;
    error = errno;
  };
  if (!WriteFully(fd, data, size)) {
    // Synced before the rename; otherwise a crash could leave the target's name on content that
    // never reached the disk.
    fail("Cannot write");
  } else if (::fsync(fd) != 0) {
    fail("Cannot write (sync)");
  }
  // close() can report a deferred write error, so it counts as part of the write.
  if (::close(fd) != 0) fail("Cannot write (close)");
  if (step == nullptr && ::rename(temp.c_str(), path.c_str()) != 0) fail("Cannot write (rename)");
  if (step != nullptr) {
    ::unlink(temp.c_str());
    Report(step, path, error);
    return false;
  }
  if (!SyncFolder(folder)) {
    Report("Cannot sync the folder after writing", path, errno);
    return false;
  }
  return true;
}

template <class Buffer>
std::optional<Buffer> ReadAll(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Report("Cannot read", path, errno);
    return std::nullopt;
  }
  Buffer buffer;
  struct stat info {};
  // The size is only a hint for reserving memory, as a file can grow or report 0. The loop reads
  // until the end: 70000 bytes arrive as at most 65536 at a time, then a read of 0 stops it.
  if (::fstat(fd, &info) == 0 && info.st_size > 0)
    buffer.reserve(static_cast<size_t>(info.st_size));
  char chunk[65536];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof(chunk));
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      Report("Cannot read", path, error);
      return std::nullopt;
    }
    buffer.insert(buffer.end(), chunk, chunk + count);
  }
  ::close(fd);
  return buffer;
}

}  // namespace

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
  return WriteAtomically(path, text.data(), text.size());
}

bool Files::WriteAllBytes(const fs::path& path, std::span<const uint8_t> bytes) {
  return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
  return ReadAll<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const fs::path& path) {
  return ReadAll<std::vector<uint8_t>>(path);
}

// Follows links, so a link whose target is gone counts as absent.
bool Files::Exists(const fs::path& path) {
  std::error_code error;
  const bool exists = fs::exists(path, error);
  if (error) Report("Cannot check", path, error);
  return exists;
}

bool Files::IsRegularFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (error && error != std::errc::no_such_file_or_directory) Report("Cannot check", path, error);
  return !error && fs::is_regular_file(status);
}

bool Files::CreateFolder(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // Catches a path that exists but is not a folder. The last test keeps the error of a failed
  // check from being replaced.
  if (!error && !fs::is_directory(path, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    Report("Cannot create folder", path, error);
    return false;
  }
  return true;
}

std::optional<std::vector<FileEntry>> Files::List(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  std::vector<FileEntry> entries;
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    // Separate from the loop's error, so one unreadable entry does not end the listing.
    std::error_code entryError;
    FileEntry entry;
    entry.name = it->path().filename().string();
    entry.isFolder = it->is_directory(entryError);
    if (!entryError && !entry.isFolder) entry.length = it->file_size(entryError);
    if (entryError) {
      Report("Cannot list entry", it->path(), entryError);
      continue;
    }
    entries.push_back(std::move(entry));
  }
  // An error partway through discards the entries gathered so far rather than returning a partial
  // list.
  if (error) {
    Report("Cannot list", folder, error);
    return std::nullopt;
  }
  std::sort(entries.begin(), entries.end(),
            [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
  return entries;
}

bool Files::Delete(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t removed = fs::remove_all(path, error);
  // Checked before the count, because a failed remove_all returns the largest possible value,
  // which would pass as something removed. A missing path gives 0 and no error.
  if (error) {
    Report("Cannot delete", path, error);
    return false;
  }
  return removed > 0;
}

bool Files::ClearFolder(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> children;
  // Collected first: the iterator makes no promise about entries removed under it.
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    children.push_back(it->path());
  }
  if (error) {
    Report("Cannot clear", folder, error);
    return false;
  }
  bool cleared = true;
  for (const fs::path& child : children) {
    // Each call overwrites the error, so an earlier failure is remembered only in the flag. A link
    // is removed without touching its target.
    fs::remove_all(child, error);
    if (error) {
      Report("Cannot delete", child, error);
      cleared = false;
    }
  }
  return cleared;
}

}  // namespace engine

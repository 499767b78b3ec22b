/*
 * Writes, reads and sweeps whole files with POSIX calls. A write goes to a uniquely named
 * temporary file beside the target, which is flushed, closed and then renamed over it, so the
 * target's name never stands for half-written data. The process id in that name is what the sweep
 * later parses to tell leftovers of dead processes from writes still under way. Links are examined
 * as links and not followed when opening files or checking folders. Failures come back as a return
 * value with an optional text.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// write() may take fewer bytes than offered, so the loop drops what was taken and offers the rest.
// A call interrupted by a signal is repeated; a result of 0 counts as failure, so the loop cannot
// spin without progress.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}
}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
  // Shared by all calls and threads, so two simultaneous writes to one path still get different
  // temporary names.
  static std::atomic<uint64_t> counter{0};
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  try {
    // A name nobody can have prepared: our process id and a counter. O_EXCL|O_NOFOLLOW refuses a
    // file or link that is there anyway, and then the next name is tried.
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
      tmp = path.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
      fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      // Only a name that is already taken is worth another try; an error such as a missing folder
      // would come back each time.
      if (fd < 0 && errno != EEXIST && errno != ELOOP) break;
    }
    if (fd < 0) return fail(Errno(("cannot create " + tmp).c_str()));
    bool ok = WriteAll(fd, data);
    // The text is built at once, because a later system call may overwrite errno.
    std::string why = ok ? std::string() : Errno("cannot write");
    // Flushed before the rename: otherwise a crash could leave the new name pointing at data that
    // never reached the disk.
    if (ok && ::fsync(fd) != 0) {
      ok = false;
      why = Errno("cannot flush");
    }
    // close() stands first in the condition so that it runs after a failed write too; `ok` then
    // keeps the first error from being replaced.
    if (::close(fd) != 0 && ok) {
      ok = false;
      why = Errno("cannot close");
    }
    // The temporary file lies in the target's own folder, so the rename replaces the target in one
    // step and needs no copy between file systems.
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
      ok = false;
      why = Errno(("cannot rename to " + path.string()).c_str());
    }
    if (!ok) {
      ::unlink(tmp.c_str());
      return fail(why);
    }
    return true;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

std::optional<std::string> ReadRegularFile(const fs::path& path, size_t maxBytes, std::string* error, bool* missing) {
  if (missing) *missing = false;
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // O_NONBLOCK: opening a FIFO must not wait for a writer. O_NOFOLLOW: a link is not our file.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      if (missing) *missing = true;
      return fail("no such file");
    }
    if (errno == ELOOP) return fail("it is a link, not a file");
    return fail(Errno("cannot open"));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    std::string why = Errno("cannot stat");
    ::close(fd);
    return fail(why);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("it is not a regular file");
  }
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::string out;
  out.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // Read one byte more than allowed: a file that grew since fstat is refused, not cut.
  char extra = 0;
  for (;;) {
    // Once the buffer is full, reads go to `extra`. End of file there is the normal way out, while
    // a single byte means the file has grown. An empty file starts in this state.
    char* into = got < out.size() ? out.data() + got : &extra;
    size_t want = got < out.size() ? out.size() - got : 1;
    ssize_t n = ::read(fd, into, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = Errno("cannot read");
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    if (into == &extra) {
      ::close(fd);
      return fail("it grew while being read");
    }
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  // A file that shrank after fstat ends early, so the unused tail of the buffer is cut off.
  out.resize(got);
  return out;
}

bool IsAtomicTempName(std::string_view name, long* pid) {
  // The last ".tmp" counts, so the target's own name may contain one. "prefs.json.tmp412-7" gives
  // at = 10, rest = "412-7" and dash = 3, hence pid 412 and counter 7. A name with nothing before
  // ".tmp" is refused.
  auto at = name.rfind(".tmp");
  if (at == std::string_view::npos || at == 0) return false;
  std::string_view rest = name.substr(at + 4);
  auto dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
  long p = 0;
  unsigned long long n = 0;
  auto r1 = std::from_chars(rest.data(), rest.data() + dash, p);
  auto r2 = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), n);
  // Comparing the end pointers demands that each part is a number to its last character, so
  // "412x-7" fails. A pid of 0 is refused because kill() would take it as the caller's whole
  // process group.
  if (r1.ec != std::errc() || r1.ptr != rest.data() + dash || r2.ec != std::errc() || r2.ptr != rest.data() + rest.size() || p <= 0)
    return false;
  if (pid) *pid = p;
  return true;
}

bool EnsureOwnFolder(const fs::path& dir, std::string* error, bool* replacedLink) {
  if (replacedLink) *replacedLink = false;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  std::error_code ec;
  // symlink_status reports on the link itself, so a link to a real folder is not mistaken for a
  // folder here.
  fs::file_status st = fs::symlink_status(dir, ec);
  if (fs::is_symlink(st)) {
    // Removing the link itself leaves whatever it points at alone.
    if (::unlink(dir.c_str()) != 0) return fail(Errno("cannot remove the link"));
    if (replacedLink) *replacedLink = true;
    st = fs::file_status(fs::file_type::not_found);
  }
  if (fs::is_directory(st)) return true;
  if (st.type() != fs::file_type::not_found) return fail("something other than a folder is in its place");
  fs::create_directories(dir, ec);
  if (ec) return fail("cannot create it: " + ec.message());
  // Something may have been put there in between: look once more, without following it.
  if (!fs::is_directory(fs::symlink_status(dir, ec))) return fail("it is not a folder");
  return true;
}

int RemoveStaleTempFiles(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(dir, ec))) return 0;
  const long self = static_cast<long>(getpid());
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    long pid = 0;
    // Files with our own pid are skipped whatever their age, since another thread may be writing
    // one now.
    if (!IsAtomicTempName(it->path().filename().string(), &pid) || pid == self) continue;
    std::error_code fileEc;
    auto st = it->symlink_status(fileEc);
    if (fileEc || (!fs::is_regular_file(st) && !fs::is_symlink(st))) continue;
    // Signal 0 delivers nothing and only tests whether the process exists; EPERM means that it
    // does but belongs to another user. The range check comes first so that a huge number is not
    // cut down to some other pid.
    bool alive = pid <= 0x7fffffffL && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    auto written = fs::last_write_time(it->path(), fileEc);
    // If the time cannot be read, the file counts as recent, and is then removed only when its
    // process is gone.
    bool old = !fileEc && now - written > std::chrono::hours(1);
    if (alive && !old) continue;
    if (fs::remove(it->path(), fileEc)) ++removed;
  }
  return removed;
}

}  // namespace engine

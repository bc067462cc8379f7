/*
 * Plumbing for the learner's store files: where they live, how their folders are made, how a file
 * is replaced whole, how leftover temporaries are cleaned, how writers take turns, and how a file
 * is read, checked and set aside. A writer takes a StoreLock, may call RemoveStaleTemporaries,
 * then WriteFileAtomically. The temporaries it makes, "<path>.tmp<pid>.XXXXXX", are the names
 * TemporaryOwner parses back into a pid. A reader gets a StoreFileRead; on Damaged,
 * SetDamagedFileAside must succeed before anything is written over the path. SplitFields,
 * EscapeField and UnescapeField handle the tab-separated fields of each entry line.
 */
#include "learning/store_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/codepage.h"

namespace tarvelo::learning {
namespace {

// Reads errno when called, so each caller builds the message before any close or unlink can change
// errno.
std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// An unset (null) or relative variable counts as absent, so DataFolder falls through to the next
// choice.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The file's bytes, read with plain system calls: a start reads the learner's files, and a
// C++ stream would first set up the standard library's locales, which the program
// otherwise never needs. False with errno set when the file cannot be opened or read; only
// regular files are read (a FIFO would wait for ever, a device never end).
bool ReadWholeFile(const std::string& path, std::string& out) {
  // O_NONBLOCK keeps the open itself from waiting for a writer when a FIFO stands at the path.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // The error is chosen before close, which may set errno itself: EISDIR when a folder stands at
    // the path, EINVAL for any other non-regular file.
    const int kind_error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = kind_error;
    return false;
  }
  char chunk[16384];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A read cut short by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    // A count of zero is end of file; a negative count has already set ok to false.
    if (n <= 0) break;
    // Appends to `out` without clearing it, so callers pass an empty string.
    out.append(chunk, static_cast<std::size_t>(n));
  }
  // Kept across close so a caller that sees false finds the read's own error in errno.
  const int read_error = errno;
  ::close(fd);
  errno = read_error;
  return ok;
}

bool FileExists(const std::string& path) {
  struct stat st;
  // lstat rather than stat: a dangling link still counts as taken, so SetDamagedFileAside never
  // renames onto a link.
  return ::lstat(path.c_str(), &st) == 0;
}

// The pid in a temporary file's name "<base>.tmp<pid>" or "<base>.tmp<pid>.XXXXXX"; 0 when
// `name` is not one of `base`'s.
pid_t TemporaryOwner(std::string_view name, std::string_view base) {
  const std::string prefix = std::string(base) + ".tmp";
  // For base "words.txt", the name "words.txt.tmp1234.aB3xY9" passes here and leaves
  // "1234.aB3xY9".
  if (name.substr(0, prefix.size()) != prefix) return 0;
  name.remove_prefix(prefix.size());
  const auto dot = name.find('.');
  const std::string_view digits = name.substr(0, dot);
  // The part after the dot must be exactly six characters, as mkostemp's XXXXXX leaves; the
  // characters themselves are not checked.
  if (dot != std::string_view::npos && name.size() - dot - 1 != 6) return 0;
  // At most nine digits keep the pid within int without overflow; a leading zero, as in "tmp0012",
  // is refused.
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return 0;
  pid_t pid = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

}  // namespace

std::string DataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (IsAbsolute(data_home)) return std::string(data_home) + "/tarvelo";
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return std::string(home) + "/.local/share/tarvelo";
  return {};
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // "a/b" gives "a", "/x" gives "/", "name" gives "."; a trailing slash is dropped, so "a/" gives
  // "a".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool MakeFolders(const std::string& folder, std::string& error) {
  if (folder.empty()) {
    error = "no folder for the learner's files (neither XDG_DATA_HOME nor HOME is set)";
    return false;
  }
  // Calls mkdir at each slash and at the end, so "/home/u/x" makes "/home", "/home/u", then
  // "/home/u/x". Starting at 1 skips the lone root of an absolute path. EEXIST lets existing
  // folders pass, and 0700 is still narrowed by the umask.
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      error = SystemError("cannot make the folder", part);
      return false;
    }
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
  // A new file of a name nobody can guess: whatever is planted beside the file (a link to
  // another file above all) is never opened.
  std::string temporary = path + ".tmp" + std::to_string(::getpid()) + ".XXXXXX";
  // mkostemp writes the chosen characters into `temporary` in place, so later unlink and rename
  // calls use the real name.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = SystemError("cannot write", temporary);
    return false;
  }
  // The message is built first, while errno still holds the failing call's error.
  const auto fail = [&](const char* what) {
    error = SystemError(what, temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  };
  for (std::size_t done = 0; done < contents.size();) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, since retrying it could loop for ever.
    if (n <= 0) return fail("cannot write");
    done += static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so a crash cannot leave the new name pointing at data not yet on
  // the disk.
  if (::fsync(fd) != 0) return fail("cannot flush");
  // Not through `fail`, because fd is already closed and must not be closed again; a close error
  // can be the first report of a failed write.
  if (::close(fd) != 0) {
    error = SystemError("cannot write", temporary);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = SystemError("cannot replace", path);
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk only with the folder.
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened or synced is ignored: the new file is already in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  // rfind gives npos for a bare name, and npos + 1 wraps to 0, so the whole path becomes the base.
  const std::string base = path.substr(path.rfind('/') + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const pid_t self = ::getpid();
  while (const dirent* e = ::readdir(dir)) {
    // "." and ".." and every unrelated name give 0 and are skipped.
    const pid_t owner = TemporaryOwner(e->d_name, base);
    // A pid that is in use again keeps its file until a later start: nothing is removed
    // that a running writer might still rename.
    if (owner == 0 || (owner != self && (::kill(owner, 0) == 0 || errno != ESRCH))) continue;
    ::unlinkat(::dirfd(dir), e->d_name, 0);
  }
  ::closedir(dir);
}

// On every failure fd_ stays -1, so Held() is false and Error() says why.
StoreLock::StoreLock(const std::string& path, int wait_ms) {
  const std::string lock = path + ".lock";
  // O_NOFOLLOW: a link planted at the name is not followed (and not written through).
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    error_ = SystemError("cannot open the lock file", lock);
    return;
  }
  using Clock = std::chrono::steady_clock;
  // With wait_ms of 0 the lock is tried once, then given up.
  const auto give_up = Clock::now() + std::chrono::milliseconds(wait_ms);
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return;
    }
    // Any error other than a busy lock or a signal ends the loop with the system's own message.
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    // An interrupted flock is retried without checking the deadline.
    if (errno == EWOULDBLOCK && Clock::now() >= give_up) {
      error_ = "the file " + path + " is being changed by another program, which holds " + lock +
               " and has not let go of it";
      ::close(fd);
      return;
    }
    std::this_thread::sleep_for(pause);
    // Pauses of 1, 2, 4, 8 and 16 ms, then 20 ms each until the deadline.
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
  error_ = SystemError("cannot lock", lock);
  ::close(fd);
}

StoreLock::~StoreLock() {
  // The copy operations are deleted, so only one object ever closes this descriptor.
  if (fd_ >= 0) ::close(fd_);  // lets go of the lock
}

StoreFileRead ReadStoreFile(const std::string& path, std::string_view header, bool (*line_ok)(std::string_view line)) {
  StoreFileRead result;
  std::string text;
  if (!ReadWholeFile(path, text)) {
    // ENOENT from the open means an empty store: state Missing, no lines.
    if (errno == ENOENT) return result;  // no file yet
    result.state = StoreFileRead::State::Unreadable;
    result.message = "Cannot read the file " + path + " (" + std::strerror(errno) +
                     "). It is left as it is, and no change is saved to it until it can be read.";
    return result;
  }

  std::string_view rest = text;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Only one leading mark is removed.
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines;
  // The whole text is checked before any line is split.
  bool damaged = !IsValidUtf8(rest);
  bool first = true;
  // A file of zero bytes, or of just the mark, skips the loop and is Read with no lines and no
  // header.
  while (!damaged && !rest.empty()) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) {  // every line we write ends with a line break
      damaged = true;
      break;
    }
    std::string_view line = rest.substr(0, end);
    // One trailing CR is dropped, so "abc\r\n" gives "abc"; the header is compared after this.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    rest.remove_prefix(end + 1);
    if (first) {
      damaged = line != header;
      first = false;
    } else if (line_ok(line)) {
      lines.emplace_back(line);
    } else {
      // The first refused line stops the loop.
      damaged = true;
    }
  }
  // Lines already gathered are dropped, so a Damaged result always has empty `lines`.
  if (damaged) {
    result.state = StoreFileRead::State::Damaged;
    result.message = "The file " + path + " is damaged.";
    return result;
  }
  result.state = StoreFileRead::State::Read;
  result.lines = std::move(lines);
  return result;
}

bool SetDamagedFileAside(const std::string& path, std::string& message) {
  std::string aside = path + ".damaged";
  // Tries ".damaged", then ".damaged2", ".damaged3" and so on; no "1" is ever used.
  for (int n = 2; FileExists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
  if (::rename(path.c_str(), aside.c_str()) == 0) {
    message = "The file " + path + " was damaged; it was kept as " + aside + " and a new one was started.";
    return true;
  }
  message = "The file " + path + " is damaged and could not be moved aside to " + aside + " (" + std::strerror(errno) +
            "). It is left as it is, and no change is saved to it.";
  return false;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    // "a\t\tb" gives "a", "", "b"; an empty line gives one empty field. The views point into
    // `line`, which must outlive them.
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

std::string EscapeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      // A CR is dropped, not escaped, so "a\r\nb" comes back from UnescapeField as "a\nb".
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

bool UnescapeField(std::string_view field, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    // A backslash at the very end is refused; `out` then keeps the text decoded so far.
    if (++i == field.size()) return false;
    switch (field[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      // Any other escape, such as "\r", is refused.
      default: return false;
    }
  }
  return true;
}

}  // namespace tarvelo::learning

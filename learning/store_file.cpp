#include "learning/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"

namespace tarvelo::learning {
namespace {

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file's bytes, read with plain system calls: a start reads the learner's files, and a
// C++ stream would first set up the standard library's locales, which the program
// otherwise never needs.
bool ReadWholeFile(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char chunk[16384];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    out.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ok;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string DataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (IsAbsolute(data_home)) return std::string(data_home) + "/tarvelo";
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return std::string(home) + "/.local/share/tarvelo";
  return {};
}

bool MakeFolders(const std::string& folder, std::string& error) {
  if (folder.empty()) {
    error = "no folder for the learner's files (neither XDG_DATA_HOME nor HOME is set)";
    return false;
  }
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
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = SystemError("cannot write", temporary);
    return false;
  }
  const auto fail = [&](const char* what) {
    error = SystemError(what, temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  };
  for (std::size_t done = 0; done < contents.size();) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("cannot write");
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail("cannot flush");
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
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

StoreFileRead ReadStoreFile(const std::string& path, std::string_view header,
                            bool (*line_ok)(std::string_view line)) {
  StoreFileRead result;
  std::string text;
  if (!ReadWholeFile(path, text)) return result;  // no file yet

  std::vector<std::string> lines;
  bool damaged = !IsValidUtf8(text);
  std::size_t start = 0;
  bool first = true;
  while (!damaged && start < text.size()) {
    const auto end = text.find('\n', start);
    if (end == std::string::npos) {  // every line we write ends with a line break
      damaged = true;
      break;
    }
    const std::string_view line(text.data() + start, end - start);
    if (first) {
      damaged = line != header;
      first = false;
    } else if (line_ok(line)) {
      lines.emplace_back(line);
    } else {
      damaged = true;
    }
    start = end + 1;
  }
  if (first && !text.empty()) damaged = true;
  if (!damaged) {
    result.lines = std::move(lines);
    return result;
  }

  std::string aside = path + ".damaged";
  for (int n = 2; FileExists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
  if (::rename(path.c_str(), aside.c_str()) == 0) {
    result.message = "The file " + path + " was damaged; it was kept as " + aside + " and a new one was started.";
  } else {
    result.message = "The file " + path + " is damaged and could not be moved aside (" + std::strerror(errno) +
                     "); a new one was started.";
  }
  return result;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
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
    if (++i == field.size()) return false;
    switch (field[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      default: return false;
    }
  }
  return true;
}

}  // namespace tarvelo::learning

/*
 * Finds a folder that only this user can reach. It uses $XDG_RUNTIME_DIR when that passes
 * IsPrivateFolder, and otherwise makes <cache>/tarvelo under $XDG_CACHE_HOME or $HOME/.cache and
 * removes others' access to it. FromEnvironment gathers those sources, so ChoosePrivateFolder can
 * also be given them directly. CloseOwnFolder only takes away write access for group and others.
 */
#include "platform/private_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tarvelo {
namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable reads as empty, which IsAbsolute then rejects.
  return v ? v : "";
}

// Makes `path` a folder of the user's (0700 when created); false with the reason.
bool MakeFolder(const std::string& path, std::string& error) {
  // EEXIST is accepted even when what exists is not a folder; the caller checks the final folder
  // itself.
  if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
  error = "cannot create the folder " + path + ": " + std::strerror(errno);
  return false;
}

}  // namespace

PrivateFolderSources PrivateFolderSources::FromEnvironment() {
  PrivateFolderSources s;
  s.runtime_dir = Env("XDG_RUNTIME_DIR");
  s.cache_home = Env("XDG_CACHE_HOME");
  s.home = Env("HOME");
  if (!IsAbsolute(s.home)) {
    // A HOME that is unset or relative is replaced by the home folder from the password database.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) s.home = pw->pw_dir;
  }
  return s;
}

bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  if (!IsAbsolute(path) || lstat(path.c_str(), &st) != 0) return false;
  // lstat makes a link to a folder fail. Any group or other permission bit also fails.
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

PrivateFolderChoice ChoosePrivateFolder(const PrivateFolderSources& sources) {
  PrivateFolderChoice choice;
  if (IsPrivateFolder(sources.runtime_dir)) {
    choice.folder = sources.runtime_dir;
    return choice;
  }
  std::string cache = sources.cache_home;
  if (!IsAbsolute(cache)) {
    if (!IsAbsolute(sources.home)) {
      choice.error = "no private folder: the runtime folder '" + sources.runtime_dir +
                     "' is not the user's own and the home folder is unknown";
      return choice;
    }
    cache = sources.home + "/.cache";
  }
  const std::string folder = cache + "/tarvelo";
  // Only the cache folder and the tarvelo folder are made, so the parent of the cache folder must
  // already exist.
  if (!MakeFolder(cache, choice.error) || !MakeFolder(folder, choice.error)) return choice;
  struct stat st {};
  // lstat refuses a link here as well, even one that points at the user's own folder.
  if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
    choice.error = "the folder " + folder + " is not the user's own";
    return choice;
  }
  if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) {
    choice.error = "cannot close the folder " + folder + " to others: " + std::strerror(errno);
    return choice;
  }
  choice.folder = folder;
  return choice;
}

bool CloseOwnFolder(const std::string& path, std::string& error) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    error = "cannot use the folder " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = path + " is not a folder";
    return false;
  }
  if (st.st_uid != geteuid()) {
    error = "the folder " + path + " belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    return false;
  }
  // The mask 07755 keeps the setuid, setgid and sticky bits and drops only group and other write:
  // 0777 becomes 0755.
  if ((st.st_mode & 022) != 0 && chmod(path.c_str(), st.st_mode & 07755) != 0) {
    error = "cannot close the folder " + path + " to others: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace tarvelo

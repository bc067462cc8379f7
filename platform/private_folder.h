#pragma once
// The folder where the program keeps what only its user may touch (the single-instance
// lock): the session's runtime folder when it is the user's own and closed to everyone
// else, otherwise a folder of the program's own in the user's cache folder. Never a
// relative path; a folder another user could have made or can write is never taken.

#include <string>

namespace tarvelo {

struct PrivateFolderChoice {
  std::string folder;  // absolute; empty when there is none
  std::string error;   // why there is none, naming the path
};

// Where the values come from; the defaults read the environment and the password file.
struct PrivateFolderSources {
  std::string runtime_dir;  // $XDG_RUNTIME_DIR
  std::string cache_home;   // $XDG_CACHE_HOME
  std::string home;         // $HOME, or the user's home folder when unset
  static PrivateFolderSources FromEnvironment();
};

// Whether `path` is an absolute path to a real folder (not a link) owned by the current
// user and closed to group and others (mode 0700 or narrower).
bool IsPrivateFolder(const std::string& path);

// Whether `path` (links followed) is a folder of the current user that nobody else can
// write to. A folder of the user's own that its group or others may write to is closed to
// them (those write bits are taken away, the rest is kept). Anything else (no folder, a
// folder of another user) is refused; `error` then says why, naming the path.
bool CloseOwnFolder(const std::string& path, std::string& error);

// The runtime folder when IsPrivateFolder; else "<cache>/tarvelo", cache being
// $XDG_CACHE_HOME when absolute or "<home>/.cache", created with mode 0700 where missing
// and narrowed to 0700 when it is the user's own but open.
PrivateFolderChoice ChoosePrivateFolder(const PrivateFolderSources& sources = PrivateFolderSources::FromEnvironment());

}  // namespace tarvelo

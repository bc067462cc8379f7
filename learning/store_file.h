#pragma once
// The files the learner's history and word book live in: UTF-8 text, one entry a line
// after a header line, written whole to a new temporary file that is flushed to the disk
// and then renamed over the old one, so a crash at any moment leaves either the old file
// or the new one, never a mixture. Writers of one file (the window, the command line)
// take turns through a lock beside it ("<file>.lock").

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::learning {

// "$XDG_DATA_HOME/tarvelo" when XDG_DATA_HOME is absolute, else
// "$HOME/.local/share/tarvelo"; empty when neither gives an absolute path.
std::string DataFolder();

// The folder part of a file's path ("." for a bare name).
std::string FolderOf(const std::string& path);

// Creates `folder` and its missing parents (mode 0700 for the ones it makes).
bool MakeFolders(const std::string& folder, std::string& error);

// Replaces `path` by `contents`: a new temporary file beside it (made with O_EXCL, named
// "<path>.tmp<pid>.XXXXXX"), fsync, rename, fsync of the folder. On failure the old file
// stays as it was and `error` says why.
bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Removes the temporary files of `path` ("<path>.tmp<pid>" and "<path>.tmp<pid>.XXXXXX")
// that no running writer can finish: those of processes that are gone, and this process's
// own. Call it holding the file's lock.
void RemoveStaleTemporaries(const std::string& path);

// The exclusive right to change a store file, shared with other processes and threads by
// flock(2) on "<path>.lock" (made when missing, never removed: its content means nothing,
// and the kernel lets go of the lock when its holder ends, however it ends).
class StoreLock {
 public:
  // Waits at most `wait_ms` for the lock.
  StoreLock(const std::string& path, int wait_ms);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Why the lock is not held, naming the lock file.
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// What reading a store file found.
struct StoreFileRead {
  enum class State {
    Missing,     // no file: an empty store
    Read,        // `lines` holds its entries
    Damaged,     // not a store file (see ReadStoreFile); `message` says so
    Unreadable,  // there, but it cannot be read (its mode, a folder in its place, a read error)
  };
  State state = State::Missing;
  std::vector<std::string> lines;  // the entry lines, header left out
  std::string message;             // for Damaged and Unreadable, naming the path
};

// Reads a store file whose first line must be `header`. CR LF line ends and a leading
// byte order mark (as spreadsheets and editors save) are read as the program's own LF.
// A file that is not UTF-8, lacks the header, holds a line `line_ok` refuses or ends
// without a line break is Damaged. Nothing is changed on the disk.
StoreFileRead ReadStoreFile(const std::string& path, std::string_view header, bool (*line_ok)(std::string_view line));

// Renames a damaged `path` to "<path>.damaged" (a number is added when that exists).
// `message` tells the user, naming both paths; when the rename fails it says the file is
// left as it is, and the result is false: nothing may then be written over it.
bool SetDamagedFileAside(const std::string& path, std::string& message);

// Splits a line at tabs.
std::vector<std::string_view> SplitFields(std::string_view line);

// A field with its tabs, line breaks and backslashes written as \t, \n and \\, and back.
std::string EscapeField(std::string_view text);
bool UnescapeField(std::string_view field, std::string& out);  // false for a stray backslash

}  // namespace tarvelo::learning

// The private folder: a runtime folder is taken only when it is the user's own and closed;
// otherwise a folder of the program's own is made in the user's cache folder.
#include "platform/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tarvelo {
namespace {

namespace fs = std::filesystem;

// Each test works inside a fresh folder from mkdtemp that TearDown removes, so cases may create,
// chmod and chown folders without touching one another.
class PrivateFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; mkdtemp replaces the XXXXXX in place, which is why the
    // pattern must be a writable buffer.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarvelo-private-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  // A folder below the test's root with `mode`.
  std::string Folder(const std::string& name, mode_t mode) {
    const std::string path = root_ + "/" + name;
    // create_directories makes missing parents too, so a name like "cache/tarvelo" works; the
    // chmod after it sets the exact mode, which the umask could otherwise have narrowed.
    fs::create_directories(path);
    chmod(path.c_str(), mode);
    return path;
  }
  static mode_t ModeOf(const std::string& path) {
    struct stat st {};
    // The result of stat is not checked: for a missing path the zeroed struct makes ModeOf return
    // 0, and the 0777 mask hides the sticky bit.
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
  }

  std::string root_;
};

TEST_F(PrivateFolderTest, TakesTheRuntimeFolderOnlyWhenItIsTheUsersOwnAndClosed) {
  const std::string home = Folder("home", 0755);
  // With no cache folder given, the fallback is expected at home/.cache/tarvelo.
  const std::string fallback = home + "/.cache/tarvelo";
  const std::string own = Folder("own", 0700);
  const std::string open = Folder("open", 0755);
  const std::string link = root_ + "/link";
  // The link leads to a closed folder of the user's own, yet the cases below expect it to be
  // refused.
  fs::create_directory_symlink(own, link);
  struct Case {
    const char* what;
    std::string runtime;
    std::string expected;
  } cases[] = {
      {"own and closed", own, own},
      {"open to others", open, fallback},
      {"a link to a private folder", link, fallback},
      {"relative", "own", fallback},
      {"unset", "", fallback},
      {"missing", root_ + "/missing", fallback},
  };
  // Every case shares one home, so the first case that falls back creates the fallback folder and
  // the later ones reuse it; none may report an error.
  for (const Case& c : cases) {
    const PrivateFolderChoice choice = ChoosePrivateFolder({c.runtime, "", home});
    EXPECT_EQ(choice.folder, c.expected) << c.what;
    EXPECT_EQ(choice.error, "") << c.what;
  }
  EXPECT_EQ(ModeOf(fallback), 0700u);
}

TEST_F(PrivateFolderTest, ARuntimeFolderOfAnotherUserIsNotTaken) {
  // Giving a folder to another uid with chown needs root.
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::string theirs = Folder("theirs", 0700);
  ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  const std::string home = Folder("home", 0755);
  EXPECT_FALSE(IsPrivateFolder(theirs));
  EXPECT_EQ(ChoosePrivateFolder({theirs, "", home}).folder, home + "/.cache/tarvelo");

  // The same for a fallback folder someone else made.
  const std::string cache = Folder("cache", 0755);
  // An existing fallback folder owned by someone else is neither used nor replaced: the choice is
  // no folder and an error naming that path, rather than a further fallback.
  const std::string planted = Folder("cache/tarvelo", 0777);
  ASSERT_EQ(chown(planted.c_str(), 65534, 65534), 0);
  const PrivateFolderChoice choice = ChoosePrivateFolder({theirs, cache, home});
  EXPECT_EQ(choice.folder, "");
  EXPECT_EQ(choice.error, "the folder " + planted + " is not the user's own");
}

TEST_F(PrivateFolderTest, TheFallbackIsInTheCacheFolderAndClosed) {
  const std::string home = Folder("home", 0755);
  const std::string cache = Folder("xdg-cache", 0755);
  const std::string open_fallback = Folder("open-cache/tarvelo", 0755);
  struct Case {
    const char* what;
    std::string cache_home, home;
    std::string expected;
  } cases[] = {
      {"XDG_CACHE_HOME", cache, home, cache + "/tarvelo"},
      {"relative XDG_CACHE_HOME", "xdg-cache", home, home + "/.cache/tarvelo"},
      {"an open folder of ours is closed", root_ + "/open-cache", home, open_fallback},
  };
  for (const Case& c : cases) {
    const PrivateFolderChoice choice = ChoosePrivateFolder({"", c.cache_home, c.home});
    EXPECT_EQ(choice.folder, c.expected) << c.what;
    // Each chosen fallback ends closed at 0700, including the one that existed at 0755.
    EXPECT_EQ(ModeOf(c.expected), 0700u) << c.what;
  }
}

TEST_F(PrivateFolderTest, NoFolderIsAnErrorNamingThePath) {
  // A plain file, so a folder below it cannot be created and the error ends in "Not a directory".
  std::ofstream(root_ + "/file") << "x";
  struct Case {
    const char* what;
    PrivateFolderSources sources;
    std::string error;
  } cases[] = {
      {"no home",
       {"", "", ""},
       "no private folder: the runtime folder '' is not the user's own and the home folder is unknown"},
      {"relative home", {"", "", "home"}, "no private folder"},
      {"cache below a file",
       {"", root_ + "/file/cache", ""},
       "cannot create the folder " + root_ + "/file/cache: Not a directory"},
  };
  for (const Case& c : cases) {
    const PrivateFolderChoice choice = ChoosePrivateFolder(c.sources);
    EXPECT_EQ(choice.folder, "") << c.what;
    // rfind with position 0 is a prefix test, so the short expected text "no private folder"
    // matches a longer message.
    EXPECT_EQ(choice.error.rfind(c.error, 0), 0u) << c.what << ": " << choice.error;
  }
}

// The learner's data folder: the user's own, and nobody else may write to it.
TEST_F(PrivateFolderTest, OwnFolderIsClosedToOthersWritingAnythingElseRefused) {
  std::ofstream(root_ + "/file") << "x";
  const std::string link = root_ + "/link";
  fs::create_directory_symlink(Folder("target", 0777), link);
  struct Case {
    const char* what;
    std::string path;
    mode_t mode_after;  // 0: refused
    std::string error;
  } cases[] = {
      {"closed", Folder("closed", 0700), 0700, ""},
      {"readable by others", Folder("readable", 0755), 0755, ""},
      {"writable by all", Folder("open", 0777), 0755, ""},
      {"writable by the group, sticky", Folder("sticky", 01770), 01750, ""},
      {"a link to an open folder of ours", link, 0755, ""},
      {"a file", root_ + "/file", 0, root_ + "/file is not a folder"},
      {"missing", root_ + "/missing", 0, "cannot use the folder " + root_ + "/missing: No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(CloseOwnFolder(c.path, error), c.mode_after != 0) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    if (c.mode_after != 0) {
      struct stat st {};
      stat(c.path.c_str(), &st);
      // Masking with 07777 rather than 0777 keeps the sticky bit in the comparison.
      EXPECT_EQ(st.st_mode & 07777, c.mode_after) << c.what;
    }
  }
  // The case of a folder owned by another user can only be set up as root.
  if (geteuid() != 0) return;  // only root can give a folder to another user
  const std::string theirs = Folder("theirs", 0700);
  ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
  std::string error;
  EXPECT_FALSE(CloseOwnFolder(theirs, error));
  EXPECT_EQ(error, "the folder " + theirs + " belongs to another user (uid 65534)");
}

}  // namespace
}  // namespace tarvelo

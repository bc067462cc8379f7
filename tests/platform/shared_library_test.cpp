#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/local_socket.h"
#include "platform/shared_library.h"

namespace tarvelo {
namespace {

TEST(SharedLibrary, OpensOnDemandAndNamesWhatIsMissing) {
  const struct {
    const char* soname;
    const char* symbol;
    bool opens;
    bool found;
    const char* error_names;  // what the error must mention
  } cases[] = {
      {"libc.so.6", "strlen", true, true, ""},
      {"libc.so.6", "tarvelo_no_such_function", true, false, "tarvelo_no_such_function"},
      {"libtarvelo-not-installed.so.1", "strlen", false, false, "libtarvelo-not-installed.so.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.soname) + " " + c.symbol);
    SharedLibrary library;
    std::string error;
    EXPECT_EQ(library.Open(c.soname, error), c.opens);
    EXPECT_EQ(library.IsOpen(), c.opens);
    std::size_t (*function)(const char*) = nullptr;
    EXPECT_EQ(library.Bind(function, c.symbol, error), c.found);
    if (c.found) {
      EXPECT_EQ(function("four"), 4u);
    } else {
      EXPECT_EQ(function, nullptr);
      EXPECT_NE(error.find(c.error_names), std::string::npos) << error;
    }
  }
}

class LocalSocket : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/tarvelo-socket-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override {
    unlink((folder_ + "/s").c_str());
    rmdir(folder_.c_str());
  }
  std::string folder_;
};

// The socket is the user's alone, a socket file left by a dead process is replaced, and a
// path that does not fit an address is refused with its name instead of being cut short.
TEST_F(LocalSocket, ListensForItsOwnerOnly) {
  const std::string path = folder_ + "/s";
  std::string error;
  int fd = ListenAtPath(path, error);
  ASSERT_GE(fd, 0) << error;
  close(fd);  // the file stays behind, as after a crash
  fd = ListenAtPath(path, error);
  ASSERT_GE(fd, 0) << error;
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  EXPECT_EQ(AcceptConnection(fd), -1);  // nobody waits
  ASSERT_TRUE(SendToPath(path, "show\n", 1000));
  const int caller = AcceptConnection(fd);
  ASSERT_GE(caller, 0);
  char got[8] = {};
  EXPECT_EQ(read(caller, got, sizeof got), 5);
  EXPECT_EQ(std::string(got), "show\n");
  close(caller);
  close(fd);

  const std::string too_long = folder_ + "/" + std::string(120, 'x');
  EXPECT_EQ(ListenAtPath(too_long, error), -1);
  EXPECT_NE(error.find(too_long), std::string::npos) << error;
  EXPECT_FALSE(SendToPath(too_long, "show\n", 200));
}

// No socket file, or the file of a process that is gone.
TEST_F(LocalSocket, NothingListeningIsNotSent) {
  const std::string path = folder_ + "/s";
  EXPECT_FALSE(SendToPath(path, "show\n", 200));
  std::string error;
  const int fd = ListenAtPath(path, error);
  ASSERT_GE(fd, 0) << error;
  close(fd);
  EXPECT_FALSE(SendToPath(path, "show\n", 200));
}

}  // namespace
}  // namespace tarvelo

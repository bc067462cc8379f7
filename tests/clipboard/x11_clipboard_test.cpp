// The clipboard watcher on a real X server (run by run-under-xvfb.sh): copies by other
// programs arrive as text, and owners that never answer, exit instead or answer late hold
// nothing up.

#include "platform/x11_clipboard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace tarvelo {
namespace {

using namespace std::chrono_literals;
using Notice = std::optional<std::string>;

// What the watcher reported, in order, for the test thread to wait on.
class Notices {
 public:
  void Add(Notice n) {
    std::lock_guard lock(mutex_);
    notices_.push_back(std::move(n));
    added_.notify_all();
  }
  // The next notice, or false when none came within `wait`.
  bool Next(Notice& out, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!added_.wait_for(lock, wait, [&] { return !notices_.empty(); })) return false;
    out = std::move(notices_.front());
    notices_.pop_front();
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable added_;
  std::deque<Notice> notices_;
};

// Another program that puts `bytes` on the clipboard as `target`; xclip stays in the
// background to serve them.
void CopyElsewhere(const std::string& bytes, const char* target = "UTF8_STRING") {
  const std::string command = std::string("xclip -selection clipboard -t ") + target;
  FILE* xclip = popen(command.c_str(), "w");
  ASSERT_NE(xclip, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), xclip);
  ASSERT_EQ(pclose(xclip), 0);
}

// A hostile_owner process that holds the clipboard until it is killed or replaced.
class HostileOwner {
 public:
  explicit HostileOwner(std::vector<std::string> args) {
    args.insert(args.begin(), TARVELO_HOSTILE_OWNER);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    said_ = fdopen(out[0], "r");
    owned_ = pid_ > 0 && said_ && NextLine() == "owned";
  }
  ~HostileOwner() {
    if (said_) fclose(said_);
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool Owned() const { return owned_; }
  // The next line it printed; empty once it has ended.
  std::string NextLine() {
    char line[64] = {};
    if (!said_ || !fgets(line, sizeof line, said_)) return {};
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  // Waits until it has ended; true when it ended of itself with status 0.
  bool Ended() {
    int status = 0;
    const bool ended = pid_ > 0 && waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  FILE* said_ = nullptr;
  bool owned_ = false;
};

class X11ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    watcher_ = std::make_unique<X11ClipboardWatcher>([this](Notice n) { notices_.Add(std::move(n)); });
    ASSERT_TRUE(watcher_->Available());
  }

  // The next notice within a generous bound (a loaded machine only makes it late).
  Notice Next() {
    Notice n;
    EXPECT_TRUE(notices_.Next(n, 30s)) << "no notice";
    return n;
  }
  // True when nothing is reported for a while.
  bool Quiet(std::chrono::milliseconds wait = 1500ms) {
    Notice n;
    return !notices_.Next(n, wait);
  }

  Notices notices_;
  std::unique_ptr<X11ClipboardWatcher> watcher_;
};

TEST_F(X11ClipboardTest, TextCopiedElsewhereArrives) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* target;
    Notice expected;
  } cases[] = {
      {"UTF-8", "Kalem", "UTF8_STRING", "Kalem"},
      {"Cyrillic", "куче", "UTF8_STRING", "куче"},
      {"Latin-1 only", "\xE7" "ay", "STRING", "çay"},
  };
  for (const Case& c : cases) {
    CopyElsewhere(c.bytes, c.target);
    EXPECT_EQ(Next(), c.expected) << c.what;
  }
  HostileOwner picture({"refuse"});  // an owner with no text to give
  ASSERT_TRUE(picture.Owned());
  EXPECT_EQ(Next(), std::nullopt);
}

TEST_F(X11ClipboardTest, LongTextsArriveInPiecesUpToTheLimit) {
  const std::string long_text(300000, 'a');
  CopyElsewhere(long_text);
  EXPECT_EQ(Next(), long_text);

  const std::string too_long(X11ClipboardWatcher::kMaxTextBytes + 5000, 'b');
  CopyElsewhere(too_long);
  EXPECT_EQ(Next(), too_long.substr(0, X11ClipboardWatcher::kMaxTextBytes));
}

TEST_F(X11ClipboardTest, AnOwnerThatNeverAnswersHoldsNothingUp) {
  HostileOwner silent({"silent"});
  ASSERT_TRUE(silent.Owned());
  EXPECT_TRUE(Quiet());
  CopyElsewhere("ev");
  EXPECT_EQ(Next(), Notice("ev"));
}

TEST_F(X11ClipboardTest, AnOwnerThatExitsAtTheRequestEmptiesTheClipboard) {
  HostileOwner leaving({"exit"});
  ASSERT_TRUE(leaving.Owned());
  EXPECT_EQ(Next(), std::nullopt);  // gone, and the clipboard with it
  CopyElsewhere("kale");
  EXPECT_EQ(Next(), Notice("kale"));
}

TEST_F(X11ClipboardTest, ALateAnswerCountsOnlyWhileItIsTheNewest) {
  {
    HostileOwner late({"late", "800", "geç"});
    ASSERT_TRUE(late.Owned());
    EXPECT_EQ(Next(), Notice("geç"));
  }
  EXPECT_EQ(Next(), std::nullopt);  // its owner was stopped
  // An owner asked for its text answers only once "yeni" has taken the clipboard from it.
  HostileOwner overtaken({"overtaken", "eski"});
  ASSERT_TRUE(overtaken.Owned());
  ASSERT_EQ(overtaken.NextLine(), "asked");
  CopyElsewhere("yeni");
  EXPECT_EQ(Next(), Notice("yeni"));
  ASSERT_TRUE(overtaken.Ended());
  // Its answer came before the next copy, so a watcher that took it would report it first.
  CopyElsewhere("son");
  EXPECT_EQ(Next(), Notice("son"));
}

}  // namespace
}  // namespace tarvelo

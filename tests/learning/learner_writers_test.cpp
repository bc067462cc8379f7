// The word book and the history written by the window and the command line at once, the
// writers killed at random: every word a writer said it kept is in the file. The window is
// this program run again as a child process ("--window", offscreen), driven by keys sent
// to its focus widget; the command line is the real tarvelo-cli.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/learner_tools.h"
#include "app/main_window.h"
#include "app/quit_on_signal.h"
#include "dictionary/dictionary_store.h"
#include "learning/learner_files.h"
#include "tests/support/main_window_controls.h"

namespace {

using namespace tarvelo;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* g_self = nullptr;

// ---- The window, in the child process ----

// Keys go where the window system sends them: to the widget that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, key, modifiers);
}
void Type(const QString& text) {
  for (const QChar ch : text) {
    if (QWidget* focus = QApplication::focusWidget()) {
      QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

// Reads commands from standard input, one a line, and answers each on standard output:
//   star WORD   types WORD into the search box and stars it (Ctrl+D) unless it is starred
//               already, then waits until the word book is written: "saved WORD", "failed WORD <why>", or "skip WORD"
//               when another entry shows
//   press WORD  the same without waiting for the disk: "starred WORD"
//   look WORD   types WORD and leaves it on display past the look time: "looked WORD"
//   count       "count N", the entries of the word book as the window shows them
//   run         "running", then the event loop until a signal ends the program
//   quit        "running", then Ctrl+Q once the event loop runs
// At the end of the input the window is closed as the program closes it.
int RunWindow(int argc, char** argv) {
  CatchTerminationSignals();
  QApplication app(argc, argv);
  QuitOnCaughtSignals();
  auto window = std::make_unique<TKarpuz>(EmbeddedResources(), QString::fromLocal8Bit(argv[2]));
  if (window->Refused()) return 3;
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) return 4;
  LearnerTools& learner = *window->Learner();
  const auto answer = [](const std::string& line) {
    std::cout << line << std::endl;  // flushed: the test reads it at once
  };
  const auto show = [&](const std::string& word) {
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QString::fromUtf8(word));
    return tarvelo::testing::Ui(*window).Label2->Bytes() == FromUtf8(word, CodePage::Windows1254);
  };
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string word = space == std::string::npos ? "" : line.substr(space + 1);
    if (command == "star" || command == "press") {
      if (!show(word)) {
        answer("skip " + word);
        continue;
      }
      if (command == "press" || !learner.Star->isChecked()) Press(Qt::Key_D, Qt::ControlModifier);
      if (command == "press") {
        answer("starred " + word);
        continue;
      }
      (void)QTest::qWaitFor([&] { return !learner.Saving(); }, 60000);
      const std::string& message = learner.WordBook().Message();
      answer((learner.Saving() || !message.empty() ? "failed " : "saved ") + word + " " + message);
    } else if (command == "look") {
      show(word);
      QTest::qWait(LearnerTools::kLookedAtMilliseconds + 300);
      answer("looked " + word);
    } else if (command == "count") {
      (void)QTest::qWaitFor([&] { return !learner.Saving(); }, 60000);
      answer("count " + std::to_string(learner.WordBook().Entries().size()));
    } else if (command == "run" || command == "quit") {
      answer("running");
      if (command == "quit") QTimer::singleShot(0, [] { Press(Qt::Key_Q, Qt::ControlModifier); });
      const int status = QApplication::exec();
      window.reset();
      return status;
    }
  }
  window.reset();
  return 0;
}

// ---- The test's side ----

class LearnerWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/learner-writers-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    data_home_ = root_ + "/data";
    book_ = data_home_ + "/tarvelo/wordbook.tsv";
    history_ = data_home_ + "/tarvelo/history.tsv";
    fs::create_directories(data_home_ + "/tarvelo");
    ::setenv("XDG_DATA_HOME", data_home_.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A window of its own (own lock, so a killed one never stands in the next one's way).
  struct Window {
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string pending;  // what was read after the last whole line
  };

  Window StartWindow() {
    int to_child[2], from_child[2];
    EXPECT_EQ(::pipe2(to_child, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(from_child, O_CLOEXEC), 0);
    const std::string lock = root_ + "/lock" + std::to_string(++windows_started_);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(to_child[0], 0);
      ::dup2(from_child[1], 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("HOME", root_.c_str(), 1);  // nothing of the user's is read or written
      ::setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
      ::setenv("XDG_CACHE_HOME", (root_ + "/cache").c_str(), 1);
      ::execl(g_self, g_self, "--window", lock.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    return Window{pid, to_child[1], from_child[0], {}};
  }

  static void Send(Window& w, const std::string& line) {
    const std::string text = line + "\n";
    EXPECT_EQ(::write(w.in, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // The window's next answer, waiting at most `ms`; empty at the end of its output or
  // when none came.
  static std::string Answer(Window& w, int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      if (const auto nl = w.pending.find('\n'); nl != std::string::npos) {
        std::string line = w.pending.substr(0, nl);
        w.pending.erase(0, nl + 1);
        return line;
      }
      const int left =
          static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count());
      pollfd p{w.out, POLLIN, 0};
      if (left <= 0 || ::poll(&p, 1, left) <= 0) return {};
      char chunk[4096];
      const ssize_t n = ::read(w.out, chunk, sizeof chunk);
      if (n <= 0) return {};
      w.pending.append(chunk, static_cast<std::size_t>(n));
    }
  }

  // Waits for the window to end (at most `ms`); its wait status, or -1 when it still runs.
  static int Wait(Window& w, int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    while (::waitpid(w.pid, &status, WNOHANG) == 0) {
      if (Clock::now() >= until) return -1;
      ::usleep(5000);
    }
    if (w.in >= 0) ::close(w.in);
    ::close(w.out);
    w.in = w.out = w.pid = -1;
    return status;
  }

  pid_t StartCli(const std::string& word) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl(TARVELO_CLI, TARVELO_CLI, "wordbook", "add", "tr", word.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }

  int RunCli(const std::string& word) {
    const pid_t pid = StartCli(word);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }

  // The temporary files beside the word book: a write cut short by a kill leaves one.
  std::vector<std::string> Temporaries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data_home_ + "/tarvelo")) {
      if (e.path().filename().string().find(".tmp") != std::string::npos) names.push_back(e.path().filename());
    }
    return names;
  }

  // The headwords of the word book file.
  std::set<std::string> WordsInBook() {
    learning::WordBook book(book_);
    EXPECT_TRUE(book.Open());
    EXPECT_EQ(book.Message(), "");
    std::set<std::string> words;
    for (const auto& e : book.Entries()) words.insert(ToUtf8(e.headword, CodePage::Windows1254));
    return words;
  }

  std::string root_, data_home_, book_, history_;
  int windows_started_ = 0;
};

// `count` Turkish headwords of the shipped dictionary that are typed as they are written
// (small Latin letters), spread over the whole list.
std::vector<std::string> Headwords(std::size_t count) {
  const auto& list = ShippedDictionary().TurkishHeadwords();
  std::set<std::string> seen;
  std::vector<std::string> plain;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string word(list.at(i));
    const bool letters =
        word.size() >= 4 && word.size() <= 9 && word.find_first_not_of("abcdefghijklmnoprstuvyz") == std::string::npos;
    if (letters && seen.insert(word).second)
      plain.push_back(word);
    else if (!letters)
      seen.insert(word);
  }
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count && !plain.empty(); ++i) words.push_back(plain[i * plain.size() / count]);
  return words;
}

// A star in the window and an add on the command line, turn about: each keeps the other's
// words, and the window's word book shows them all.
TEST_F(LearnerWritersTest, HundredInterleavedAddsFromTheWindowAndTheCommandLineAreAllKept) {
  const std::vector<std::string> words = Headwords(100);
  ASSERT_EQ(words.size(), 100u);
  Window w = StartWindow();
  for (std::size_t i = 0; i < words.size(); i += 2) {
    Send(w, "star " + words[i]);
    const std::string answer = Answer(w, 120000);
    ASSERT_EQ(answer.substr(0, 6 + words[i].size()), "saved " + words[i]) << answer;
    const int status = RunCli(words[i + 1]);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << words[i + 1] << ": " << status;
  }
  Send(w, "count");
  EXPECT_EQ(Answer(w, 60000), "count 99");  // the command line's last word came after the last star
  ::close(w.in);
  EXPECT_EQ(Wait(w, 60000), 0);
  EXPECT_EQ(WordsInBook(), std::set<std::string>(words.begin(), words.end()));
}

// Changes still on their way to the disk when the program is ended (SIGTERM, Ctrl+Q) are
// written before it ends. The test holds the files' locks, so the writes wait until the
// program is ending.
TEST_F(LearnerWritersTest, ChangesOnTheirWayAreWrittenWhenTheProgramEnds) {
  const std::vector<std::string> words = Headwords(4);
  for (const char* how : {"SIGTERM", "Ctrl+Q"}) {
    SCOPED_TRACE(how);
    const bool by_signal = std::string(how) == "SIGTERM";
    const std::string looked = words[by_signal ? 0 : 2], starred = words[by_signal ? 1 : 3];
    std::vector<int> locks;
    for (const std::string& file : {book_, history_}) {
      const int fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::flock(fd, LOCK_EX), 0);
      locks.push_back(fd);
    }
    Window w = StartWindow();
    Send(w, "look " + looked);
    ASSERT_EQ(Answer(w, 120000), "looked " + looked);
    Send(w, "press " + starred);
    ASSERT_EQ(Answer(w, 60000), "starred " + starred);
    Send(w, by_signal ? "run" : "quit");
    ASSERT_EQ(Answer(w, 60000), "running");
    if (by_signal) ::kill(w.pid, SIGTERM);
    // The program waits for its writes, which wait for the locks.
    EXPECT_EQ(Wait(w, 300), -1);
    for (const int fd : locks) ::close(fd);
    const int status = Wait(w, 60000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(WordsInBook().count(starred));
    learning::History history(history_);
    ASSERT_TRUE(history.Open());
    ASSERT_FALSE(history.Entries().empty());
    EXPECT_EQ(history.Entries().front().headword, looked);
  }
}

// 200 words added by windows and command-line runs side by side, either killed (SIGKILL)
// at random moments: in the middle of a write, before it, after it. Every word whose add
// was reported done (the window's write came back, the command exited with 0) is in the
// file afterwards, the file reads without damage, and no temporary file is left.
TEST_F(LearnerWritersTest, TwoHundredAddsWithWritersKilledAtRandomLoseNothingReportedDone) {
  const std::vector<std::string> words = Headwords(200);
  ASSERT_EQ(words.size(), 200u);
  std::deque<std::string> window_todo, cli_todo;
  for (std::size_t i = 0; i < words.size(); ++i) (i % 2 ? cli_todo : window_todo).push_back(words[i]);
  std::set<std::string> done;
  std::mt19937 random(20261217);
  int window_kills = 0, cli_kills = 0;
  std::set<std::string> cut_writes;  // the temporary files the kills left
  const auto note_cut_writes = [&] {
    for (const std::string& name : Temporaries()) cut_writes.insert(name);
  };
  constexpr int kMaxKills = 40;  // each side; then the rest is added without kills

  Window w;
  int acks_left = 0;  // before the window's kill is set
  Clock::time_point window_kill_at = Clock::time_point::max();
  pid_t cli = -1;
  std::string cli_word;
  Clock::time_point cli_kill_at = Clock::time_point::max();
  const auto give_up = Clock::now() + std::chrono::minutes(4);

  while ((!window_todo.empty() || !cli_todo.empty() || w.pid > 0 || cli > 0) && Clock::now() < give_up) {
    if (w.pid < 0 && !window_todo.empty()) {
      w = StartWindow();
      for (const std::string& word : window_todo) Send(w, "star " + word);
      ::close(w.in);  // the window ends by itself once all are starred
      w.in = -1;
      const bool kill = window_kills < kMaxKills;
      acks_left = kill ? static_cast<int>(random() % 5) : -1;
      window_kill_at =
          kill && acks_left == 0 ? Clock::now() + std::chrono::milliseconds(random() % 400) : Clock::time_point::max();
    }
    if (cli < 0 && !cli_todo.empty()) {
      cli_word = cli_todo.front();
      cli = StartCli(cli_word);
      cli_kill_at = cli_kills < kMaxKills && random() % 3 == 0
                        ? Clock::now() + std::chrono::microseconds(random() % 40000)
                        : Clock::time_point::max();
    }
    if (w.pid > 0) {
      for (std::string answer; !(answer = Answer(w, 2)).empty();) {
        if (answer.rfind("saved ", 0) == 0) {
          const std::string word = answer.substr(6, answer.find(' ', 6) - 6);
          done.insert(word);
          std::erase(window_todo, word);
          if (acks_left > 0 && --acks_left == 0) {
            window_kill_at = Clock::now() + std::chrono::microseconds(random() % 30000);
          }
        } else {
          ADD_FAILURE() << "the window answered: " << answer;
        }
      }
      if (Clock::now() >= window_kill_at) {
        ::kill(w.pid, SIGKILL);
        ++window_kills;
        for (std::string answer; !(answer = Answer(w, 50)).empty();) {  // what it said before it died
          if (answer.rfind("saved ", 0) == 0) {
            const std::string word = answer.substr(6, answer.find(' ', 6) - 6);
            done.insert(word);
            std::erase(window_todo, word);
          }
        }
        Wait(w, 10000);
        note_cut_writes();
        window_kill_at = Clock::time_point::max();
      } else if (window_todo.empty()) {
        const int status = Wait(w, 60000);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the window ended with " << status;
      }
    }
    if (cli > 0) {
      int status = 0;
      if (::waitpid(cli, &status, WNOHANG) == cli) {
        cli = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
          done.insert(cli_word);
          cli_todo.pop_front();
        } else if (WIFSIGNALED(status)) {
          note_cut_writes();
        } else {
          ADD_FAILURE() << "tarvelo-cli wordbook add tr " << cli_word << " ended with " << status;
          cli_todo.pop_front();
        }
      } else if (Clock::now() >= cli_kill_at) {
        ::kill(cli, SIGKILL);
        ++cli_kills;
        cli_kill_at = Clock::time_point::max();
      }
    }
  }
  if (w.pid > 0) ::kill(w.pid, SIGKILL), Wait(w, 10000);
  if (cli > 0) ::kill(cli, SIGKILL), ::waitpid(cli, nullptr, 0);
  std::cout << "windows killed: " << window_kills << ", command-line runs killed: " << cli_kills
            << ", writes cut short: " << cut_writes.size() << ", adds reported done: " << done.size() << std::endl;
  EXPECT_EQ(done.size(), words.size()) << "not every word was added in the time given";

  const std::set<std::string> kept = WordsInBook();
  for (const std::string& word : done) EXPECT_TRUE(kept.count(word)) << "lost " << word;
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});  // those of the killed writers were removed
}

}  // namespace

int main(int argc, char** argv) {
  g_self = argv[0];
  if (argc == 3 && std::string(argv[1]) == "--window") return RunWindow(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

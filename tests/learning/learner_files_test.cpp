#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "learning/learner_files.h"
#include "learning/store_file.h"

namespace tarvelo::learning {
namespace {

namespace fs = std::filesystem;

constexpr auto TR = Direction::TurkishToBulgarian;
constexpr auto BG = Direction::BulgarianToTurkish;

std::string Tr(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1254); }
std::string Bg(std::string_view utf8) { return FromUtf8(utf8, CodePage::Windows1251); }

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, std::string_view text) { std::ofstream(p, std::ios::binary) << text; }

class LearnerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "learning-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(LearnerFilesTest, HistoryKeepsNewestFirstBothDirectionsAcrossOpening) {
  const std::string path = (dir_ / "deep" / "er" / "history.tsv").string();  // folders are made
  History h(path);
  h.Open();
  EXPECT_TRUE(h.Entries().empty());
  EXPECT_TRUE(h.Message().empty());
  ASSERT_TRUE(h.Add(TR, Tr("gözlük"), 100));
  ASSERT_TRUE(h.Add(BG, Bg("книга"), 200));
  ASSERT_TRUE(h.Add(TR, Tr("ev"), 300));
  ASSERT_TRUE(h.Add(TR, Tr("gözlük"), 400));  // seen again: moves to the top, not twice

  History again(path);
  again.Open();
  EXPECT_TRUE(again.Message().empty()) << again.Message();
  const std::vector<HistoryEntry> want = {{TR, Tr("gözlük"), 400}, {TR, Tr("ev"), 300}, {BG, Bg("книга"), 200}};
  EXPECT_EQ(again.Entries(), want);
  // The same spelling in the other direction is another entry.
  ASSERT_TRUE(again.Add(BG, "ev", 500));
  EXPECT_EQ(again.Entries().size(), 4u);

  ASSERT_TRUE(again.Clear());
  History cleared(path);
  cleared.Open();
  EXPECT_TRUE(cleared.Entries().empty());
}

// The history keeps the newest entries; the word book keeps every entry, however many.
TEST_F(LearnerFilesTest, HistoryDropsItsOldestPastTheLimitTheWordBookKeepsAll) {
  const fs::path history_path = dir_ / "history.tsv";
  std::string full = "tarvelo history 1\n";
  for (std::size_t i = kMaxHistoryEntries; i > 0; --i) {
    full += "tr\t" + std::to_string(i) + "\tw" + std::to_string(i) + "\n";
  }
  WriteAll(history_path, full);
  History h(history_path.string());
  h.Open();
  ASSERT_EQ(h.Entries().size(), kMaxHistoryEntries);
  ASSERT_TRUE(h.Add(TR, "new", 5000));
  History again(history_path.string());
  again.Open();
  ASSERT_EQ(again.Entries().size(), kMaxHistoryEntries);
  EXPECT_EQ(again.Entries().front().headword, "new");
  EXPECT_EQ(again.Entries().back().headword, "w2");  // w1, the oldest, fell off

  constexpr std::size_t kBig = 1500;
  const fs::path book_path = dir_ / "wordbook.tsv";
  std::string book_text = "tarvelo word book 1\n";
  for (std::size_t i = kBig; i > 0; --i) book_text += "tr\tw" + std::to_string(i) + "\tкъща\n";
  WriteAll(book_path, book_text);
  WordBook book(book_path.string());
  book.Open();
  ASSERT_EQ(book.Entries().size(), kBig);
  ASSERT_TRUE(book.Add(TR, "new", Bg("нов")));
  WordBook book_again(book_path.string());
  book_again.Open();
  ASSERT_EQ(book_again.Entries().size(), kBig + 1);
  EXPECT_EQ(book_again.Entries().back().headword, "w1");
}

TEST_F(LearnerFilesTest, WordBookStarsAndUnstarsAndKeepsTranslations) {
  const std::string path = (dir_ / "wordbook.tsv").string();
  WordBook book(path);
  book.Open();
  const std::string translation = Bg("очила\nзащитни \\ очила\t(мн.)");  // line break, backslash, tab
  EXPECT_TRUE(book.Toggle(TR, Tr("gözlük"), translation));
  EXPECT_TRUE(book.Toggle(BG, Bg("къща"), Tr("ev")));
  EXPECT_TRUE(book.Contains(TR, Tr("gözlük")));
  EXPECT_FALSE(book.Contains(BG, Tr("gözlük")));

  WordBook again(path);
  again.Open();
  ASSERT_EQ(again.Entries().size(), 2u);
  EXPECT_EQ(again.Entries()[0], (WordBookEntry{BG, Bg("къща"), Tr("ev")}));
  EXPECT_EQ(again.Entries()[1], (WordBookEntry{TR, Tr("gözlük"), translation}));

  EXPECT_FALSE(again.Toggle(BG, Bg("къща"), Tr("ev")));
  WordBook after(path);
  after.Open();
  ASSERT_EQ(after.Entries().size(), 1u);
  EXPECT_EQ(after.Entries()[0].headword, Tr("gözlük"));
}

// The words of a text nothing read go in at once: those missing first, in their order and
// without a translation; those held keep their place and translation, and so does a word
// another program added meanwhile.
TEST_F(LearnerFilesTest, WordBookAddsTheMissingWordsOfAListInOneChange) {
  const std::string path = (dir_ / "wordbook.tsv").string();
  WordBook book(path);
  book.Open();
  book.Add(TR, "ev", Bg("къща"));
  WordBook other(path);  // as the command line does
  other.Open();
  other.Add(TR, "okul", Bg("училище"));

  EXPECT_EQ(book.AddMissing(TR, {"kedi", "ev", "okul", "kedi", "", "masa"}), 3u);  // okul: not seen here yet
  WordBook again(path);
  again.Open();
  EXPECT_EQ(again.Entries(),
            (std::vector<WordBookEntry>{
                {TR, "kedi", ""}, {TR, "masa", ""}, {TR, "okul", Bg("училище")}, {TR, "ev", Bg("къща")}}));
  EXPECT_EQ(book.AddMissing(TR, {"kedi", "ev"}), 0u);
  EXPECT_EQ(book.AddMissing(BG, {"kedi"}), 1u);  // the other direction's list is another
}

// A damaged file is kept aside untouched, the list starts empty and says so, and the
// next change writes a sound file again.
TEST_F(LearnerFilesTest, DamagedFileIsKeptAsideAndANewOneStarted) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"another header", "tarvelo word book 9\ntr\tev\tкъща\n"},
      {"unknown direction", "tarvelo word book 1\nde\tHaus\tev\n"},
      {"missing field", "tarvelo word book 1\ntr\tev\n"},
      {"stray backslash", "tarvelo word book 1\ntr\tev\tк\\ъща\n"},
      {"not UTF-8", "tarvelo word book 1\ntr\tev\t\xea\xfa\xf9\xe0\n"},
      {"cut off in a line", "tarvelo word book 1\ntr\tev\tкъ"},
      {"a letter the code page lacks", "tarvelo word book 1\ntr\tкъща\tev\n"},
      {"empty headword", "tarvelo word book 1\ntr\t\tкъща\n"},
      {"binary", std::string("\0\1\2tarvelo", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir_ / "wordbook.tsv";
    WriteAll(path, c.text);
    WordBook book(path.string());
    book.Open();
    EXPECT_TRUE(book.Entries().empty());
    EXPECT_NE(book.Message().find("wordbook.tsv.damaged"), std::string::npos) << book.Message();
    EXPECT_EQ(ReadAll(dir_ / "wordbook.tsv.damaged"), c.text);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(book.Add(TR, "ev", Bg("къща")));
    WordBook again(path.string());
    again.Open();
    EXPECT_TRUE(again.Message().empty());
    EXPECT_EQ(again.Entries().size(), 1u);
    fs::remove(dir_ / "wordbook.tsv.damaged");
  }
}

TEST_F(LearnerFilesTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
  const fs::path path = dir_ / "history.tsv";
  WriteAll(path, "first");
  History(path.string()).Open();
  WriteAll(path, "second");
  History h(path.string());
  h.Open();
  EXPECT_EQ(ReadAll(dir_ / "history.tsv.damaged"), "first");
  EXPECT_EQ(ReadAll(dir_ / "history.tsv.damaged2"), "second");
}

TEST_F(LearnerFilesTest, AFailedWriteSaysWhyAndKeepsTheListInMemory) {
  WriteAll(dir_ / "not-a-folder", "x");
  WordBook book((dir_ / "not-a-folder" / "wordbook.tsv").string());
  EXPECT_FALSE(book.Add(TR, "ev", Bg("къща")));
  EXPECT_NE(book.Message().find("not-a-folder"), std::string::npos) << book.Message();
  EXPECT_TRUE(book.Contains(TR, "ev"));
  EXPECT_EQ(ReadAll(dir_ / "not-a-folder"), "x");
}

// Runs `body` as an ordinary user: root reads a file whatever its mode. Under root the
// folder is handed to "nobody" and `body` runs in a child process that became "nobody".
template <typename Body>
void AsOrdinaryUser(const fs::path& dir, Body body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  constexpr uid_t kNobody = 65534;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    ASSERT_EQ(::lchown(e.path().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the ordinary user's checks failed: " << status;
  ASSERT_EQ(::chown(dir.c_str(), 0, 0), 0);
}

// A file that is there but cannot be read is told, with its path, and left as it is: no
// change is written over it and it is not set aside.
TEST_F(LearnerFilesTest, UnreadableFileIsToldAndNeverOverwritten) {
  const std::string kept = "tarvelo word book 1\ntr\tev\tкъща\n";
  const struct {
    const char* what;
    void (*make)(const fs::path& path, const std::string& text);
  } cases[] = {
      {"mode 000",
       [](const fs::path& path, const std::string& text) {
         WriteAll(path, text);
         fs::permissions(path, fs::perms::none);
       }},
      {"a folder in its place",
       [](const fs::path& path, const std::string& text) {
         fs::create_directory(path);
         WriteAll(path / "inside", text);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir_ / "wordbook.tsv";
    c.make(path, kept);
    AsOrdinaryUser(dir_, [&] {
      WordBook book(path.string());
      EXPECT_FALSE(book.Open());
      EXPECT_NE(book.Message().find(path.string()), std::string::npos) << book.Message();
      EXPECT_TRUE(book.Entries().empty());
      EXPECT_FALSE(book.Add(TR, "okul", Bg("училище")));
      EXPECT_NE(book.Message().find(path.string()), std::string::npos) << book.Message();
      // A writer that never opened the list first is refused too.
      WordBook other(path.string());
      EXPECT_FALSE(other.Add(BG, Bg("къща"), "ev"));
      History history((dir_ / "history.tsv").string());
      EXPECT_TRUE(history.Open());  // the other list is not concerned
    });
    EXPECT_FALSE(fs::exists(dir_ / "wordbook.tsv.damaged"));
    if (fs::is_directory(path)) {
      EXPECT_EQ(ReadAll(path / "inside"), kept);
    } else {
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::none);
      fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(ReadAll(path), kept);
    }
    fs::remove_all(path);
  }
}

// Each writer reads the file again under the lock and changes what it holds, so a list
// opened long ago never writes its old contents over a newer word.
TEST_F(LearnerFilesTest, WritersInAnyOrderKeepEachOthersWords) {
  const std::string path = (dir_ / "wordbook.tsv").string();
  WordBook window(path);
  ASSERT_TRUE(window.Open());
  ASSERT_TRUE(window.Add(TR, "ev", Bg("къща")));
  WordBook cli(path);
  ASSERT_TRUE(cli.Add(TR, "kitap", Bg("книга")));
  ASSERT_TRUE(window.Add(TR, "okul", Bg("училище")));
  EXPECT_TRUE(window.Contains(TR, "kitap"));  // the window's list follows the file
  ASSERT_TRUE(cli.Add(BG, Bg("къща"), "ev"));
  ASSERT_TRUE(window.Remove(TR, "ev"));  // a removal takes out that word only

  WordBook after(path);
  after.Open();
  std::vector<std::string> words;
  for (const auto& e : after.Entries()) words.push_back(e.headword);
  EXPECT_EQ(words, (std::vector<std::string>{Bg("къща"), "okul", "kitap"}));

  const std::string history_path = (dir_ / "history.tsv").string();
  History first(history_path), second(history_path);
  first.Open();
  second.Open();
  ASSERT_TRUE(first.Add(TR, "ev", 1));
  ASSERT_TRUE(second.Add(TR, "okul", 2));
  ASSERT_TRUE(first.Add(TR, "kitap", 3));
  EXPECT_EQ(first.Entries().size(), 3u);
}

// Processes adding at the same moment lose none of each other's words.
TEST_F(LearnerFilesTest, ConcurrentWritersKeepEveryWord) {
  const std::string path = (dir_ / "wordbook.tsv").string();
  constexpr int kWriters = 4, kWords = 25;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0; i < kWords; ++i) {
        WordBook book(path);  // as the command line does: open, add, end
        book.Open();
        if (!book.Add(TR, "w" + std::to_string(w) + "-" + std::to_string(i), Bg("дума"))) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  WordBook book(path);
  ASSERT_TRUE(book.Open());
  EXPECT_TRUE(book.Message().empty()) << book.Message();
  EXPECT_EQ(book.Entries().size(), static_cast<std::size_t>(kWriters * kWords));
}

// Files saved by a spreadsheet or an editor elsewhere: CR LF line ends, a byte order mark.
TEST_F(LearnerFilesTest, CrLfAndByteOrderMarkAreRead) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"CR LF", "tarvelo word book 1\r\ntr\tev\tкъща\r\nbg\tкнига\tkitap\r\n"},
      {"byte order mark", bom + "tarvelo word book 1\ntr\tev\tкъща\nbg\tкнига\tkitap\n"},
      {"both", bom + "tarvelo word book 1\r\ntr\tev\tкъща\r\nbg\tкнига\tkitap\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir_ / "wordbook.tsv";
    WriteAll(path, c.text);
    WordBook book(path.string());
    ASSERT_TRUE(book.Open());
    EXPECT_TRUE(book.Message().empty()) << book.Message();
    EXPECT_EQ(book.Entries(), (std::vector<WordBookEntry>{{TR, "ev", Bg("къща")}, {BG, Bg("книга"), "kitap"}}));
    EXPECT_FALSE(fs::exists(dir_ / "wordbook.tsv.damaged"));
    // The next change writes the program's own form.
    ASSERT_TRUE(book.Add(TR, "okul", Bg("училище")));
    EXPECT_EQ(ReadAll(path), "tarvelo word book 1\ntr\tokul\tучилище\ntr\tev\tкъща\nbg\tкнига\tkitap\n");
  }
  const fs::path history_path = dir_ / "history.tsv";
  WriteAll(history_path, bom + "tarvelo history 1\r\ntr\t5\tev\r\n");
  History history(history_path.string());
  ASSERT_TRUE(history.Open());
  EXPECT_EQ(history.Entries(), (std::vector<HistoryEntry>{{TR, "ev", 5}}));
}

// The files in `dir` whose names hold ".tmp".
std::vector<std::string> Temporaries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".tmp") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A pid no process has now: a child that has ended.
pid_t DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A temporary file is always a new one (a link planted where a name could be guessed is
// not followed), and what killed writers left behind goes at the next start.
TEST_F(LearnerFilesTest, TemporaryFilesAreNewAndStaleOnesRemoved) {
  const fs::path victim = dir_ / "victim";
  WriteAll(victim, "mine");
  const std::string pid = std::to_string(::getpid());
  fs::create_symlink(victim, dir_ / ("wordbook.tsv.tmp" + pid));
  fs::create_symlink(victim, dir_ / ("history.tsv.tmp" + pid));
  WordBook book((dir_ / "wordbook.tsv").string());
  ASSERT_TRUE(book.Add(TR, "ev", Bg("къща")));
  History history((dir_ / "history.tsv").string());
  ASSERT_TRUE(history.Add(TR, "ev", 1));
  EXPECT_EQ(ReadAll(victim), "mine");
  EXPECT_EQ(ReadAll(dir_ / "wordbook.tsv"), "tarvelo word book 1\ntr\tev\tкъща\n");
  for (const char* name : {"wordbook.tsv.tmp", "history.tsv.tmp"}) fs::remove(dir_ / (name + pid));
  EXPECT_EQ(Temporaries(dir_), std::vector<std::string>{});

  const std::string dead = std::to_string(DeadPid()), live = std::to_string(::getppid());
  for (const std::string& name :
       {"wordbook.tsv.tmp" + dead, "wordbook.tsv.tmp" + dead + ".Ab12Cd", "history.tsv.tmp" + dead + ".xYz789",
        "wordbook.tsv.tmp" + live + ".Ab12Cd", std::string("wordbook.tsv.tmpfoo"), "notes.tmp" + dead}) {
    WriteAll(dir_ / name, "half");
  }
  WordBook again((dir_ / "wordbook.tsv").string());
  ASSERT_TRUE(again.Open());
  History history_again((dir_ / "history.tsv").string());
  ASSERT_TRUE(history_again.Open());
  EXPECT_EQ(Temporaries(dir_), (std::vector<std::string>{"notes.tmp" + dead, "wordbook.tsv.tmp" + live + ".Ab12Cd",
                                                         "wordbook.tsv.tmpfoo"}));
  EXPECT_EQ(again.Entries().size(), 1u);
}

// The data folder is the user's own and closed to others' writing; a folder of someone
// else's is neither read nor written.
TEST_F(LearnerFilesTest, DataFolderMustBeTheUsersOwn) {
  const fs::path open = dir_ / "open";
  fs::create_directory(open);
  fs::permissions(open, fs::perms::all);
  WordBook book((open / "wordbook.tsv").string());
  ASSERT_TRUE(book.Add(TR, "ev", Bg("къща")));
  EXPECT_EQ(fs::status(open).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);

  if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root to be made";
  const fs::path foreign = dir_ / "foreign";
  fs::create_directory(foreign);
  WriteAll(foreign / "wordbook.tsv", "tarvelo word book 1\ntr\tev\tкъща\n");
  ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
  WordBook theirs((foreign / "wordbook.tsv").string());
  EXPECT_FALSE(theirs.Open());
  EXPECT_TRUE(theirs.Entries().empty());
  EXPECT_NE(theirs.Message().find(foreign.string()), std::string::npos) << theirs.Message();
  EXPECT_FALSE(theirs.Add(TR, "okul", Bg("училище")));
  EXPECT_EQ(ReadAll(foreign / "wordbook.tsv"), "tarvelo word book 1\ntr\tev\tкъща\n");
}

// A writer killed at any moment loses nothing it had finished writing: the file reads
// without damage and holds every entry whose Add had returned.
TEST_F(LearnerFilesTest, KillNineWhileWritingLosesNothingWritten) {
  const std::string path = (dir_ / "wordbook.tsv").string();
  std::mt19937 random(12345);
  for (int round = 0; round < 25; ++round) {
    fs::remove(path);
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_fds[0]);
      WordBook book(path);
      for (int i = 0;; ++i) {
        if (!book.Add(TR, "w" + std::to_string(i), Bg("превод\nна два реда"))) ::_exit(2);
        if (::write(pipe_fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
      }
    }
    ::close(pipe_fds[1]);
    int done = -1, n = 0;
    const int wait_for = static_cast<int>(random() % 8);
    while (done < wait_for && ::read(pipe_fds[0], &n, sizeof n) == sizeof n) done = n;
    ::usleep(random() % 3000);
    ::kill(child, SIGKILL);
    while (::read(pipe_fds[0], &n, sizeof n) == sizeof n) done = n;
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    WordBook book(path);
    book.Open();
    ASSERT_TRUE(book.Message().empty()) << "round " << round << ": " << book.Message();
    for (int i = 0; i <= done; ++i) {
      ASSERT_TRUE(book.Contains(TR, "w" + std::to_string(i))) << "round " << round << " lost w" << i;
    }
    // The next start removes what the killed writer left.
    EXPECT_EQ(Temporaries(dir_), std::vector<std::string>{}) << "round " << round;
  }
}

TEST_F(LearnerFilesTest, DataFolderFollowsTheEnvironment) {
  const char* saved_data = std::getenv("XDG_DATA_HOME");
  const char* saved_home = std::getenv("HOME");
  const std::string data = saved_data ? saved_data : "", home = saved_home ? saved_home : "";
  ::setenv("HOME", "/home/ayse", 1);
  ::setenv("XDG_DATA_HOME", "/data/ayse", 1);
  EXPECT_EQ(DataFolder(), "/data/ayse/tarvelo");
  ::setenv("XDG_DATA_HOME", "relative/path", 1);  // ignored, as the standard says
  EXPECT_EQ(DataFolder(), "/home/ayse/.local/share/tarvelo");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(WordBookPath(), "/home/ayse/.local/share/tarvelo/wordbook.tsv");
  saved_data ? ::setenv("XDG_DATA_HOME", data.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  saved_home ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

// The export as a spreadsheet reads it: Python's csv module with the tab dialect.
TEST_F(LearnerFilesTest, ExportReadsBackThroughASpreadsheetParser) {
  if (!fs::exists(PYTHON3)) GTEST_SKIP() << "no " << PYTHON3;
  WordBook book((dir_ / "wordbook.tsv").string());
  book.Add(TR, Tr("gözlük"), Bg("очила\nзащитни очила"));
  book.Add(BG, Bg("кавички"), Tr("\"tırnak\"\tişareti"));
  book.Add(TR, "ev", Bg("къща"));
  const fs::path tsv = dir_ / "export.tsv";
  WriteAll(tsv, book.ExportTsv());

  const std::string command = std::string(PYTHON3) +
                              " -c 'import csv,sys,json; print(json.dumps(list(csv.reader(open(sys.argv[1], "
                              "newline=\"\", encoding=\"utf-8\"), delimiter=\"\\t\")), ensure_ascii=True))' " +
                              tsv.string();
  FILE* p = ::popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  ASSERT_EQ(::pclose(p), 0) << out;
  EXPECT_EQ(out,
            "[[\"ev\", \"\\u043a\\u044a\\u0449\\u0430\", \"tr-bg\"], "
            "[\"\\u043a\\u0430\\u0432\\u0438\\u0447\\u043a\\u0438\", \"\\\"t\\u0131rnak\\\"\\ti\\u015fareti\", "
            "\"bg-tr\"], "
            "[\"g\\u00f6zl\\u00fck\", \"\\u043e\\u0447\\u0438\\u043b\\u0430\\n\\u0437\\u0430\\u0449\\u0438\\u0442"
            "\\u043d\\u0438 \\u043e\\u0447\\u0438\\u043b\\u0430\", \"tr-bg\"]]\n");
}

TEST(StoreFields, EscapedFieldsReadBack) {
  for (const std::string text : {"", "plain", "a\tb", "line\nbreak", "back\\slash", "\\n literally"}) {
    const std::string field = EscapeField(text);
    EXPECT_EQ(field.find_first_of("\t\n"), std::string::npos);
    std::string back;
    ASSERT_TRUE(UnescapeField(field, back));
    EXPECT_EQ(back, text);
  }
}

}  // namespace
}  // namespace tarvelo::learning

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

void WriteAll(const fs::path& p, std::string_view text) {
  std::ofstream(p, std::ios::binary) << text;
}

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
  const std::vector<HistoryEntry> want = {
      {TR, Tr("gözlük"), 400}, {TR, Tr("ev"), 300}, {BG, Bg("книга"), 200}};
  EXPECT_EQ(again.Entries(), want);
  // The same spelling in the other direction is another entry.
  ASSERT_TRUE(again.Add(BG, "ev", 500));
  EXPECT_EQ(again.Entries().size(), 4u);

  ASSERT_TRUE(again.Clear());
  History cleared(path);
  cleared.Open();
  EXPECT_TRUE(cleared.Entries().empty());
}

TEST_F(LearnerFilesTest, ListsStopAtTheLimitDroppingTheOldest) {
  const fs::path path = dir_ / "history.tsv";
  std::string full = "tarvelo history 1\n";
  for (std::size_t i = kMaxEntries; i > 0; --i) full += "tr\t" + std::to_string(i) + "\tw" + std::to_string(i) + "\n";
  WriteAll(path, full);
  History h(path.string());
  h.Open();
  ASSERT_EQ(h.Entries().size(), kMaxEntries);
  ASSERT_TRUE(h.Add(TR, "new", 5000));
  History again(path.string());
  again.Open();
  ASSERT_EQ(again.Entries().size(), kMaxEntries);
  EXPECT_EQ(again.Entries().front().headword, "new");
  EXPECT_EQ(again.Entries().back().headword, "w2");  // w1, the oldest, fell off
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

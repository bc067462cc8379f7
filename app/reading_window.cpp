/*
 * Reads a pasted or opened text word by word against the dictionary and shows each word's entry
 * beside the text. A Worker thread glosses only the newest text and sends progress and results
 * back as queued calls tagged with a generation number; the window drops any tag that is not its
 * latest. Finished maps the results' UTF-8 byte offsets to UTF-16 spans in placed_, kept index for
 * index with lines_. Marks colours the text by those spans, and LineAt and WordUnder use them to
 * find the word under the cursor or the pointer. ShowLine fills the entry pane, and the two add
 * buttons put words into the learner's word book.
 */
#include "app/reading_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "app/learner_tools.h"
#include "app/main_window.h"
#include "app/suggestion_reasons.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {

// ---- The reading thread ----

// One thread that reads the texts asked for, the newest only: a text asked for while
// another is being read stops that one. What it finds goes back to the window as queued
// calls, which Qt drops once the window is gone.
class ReadingWindow::Worker {
 public:
  // The thread starts in the initialiser and runs Run at once. It relies on the other members
  // having been built before it.
  Worker(ReadingWindow* window, const DictionaryStore& store, SharedSuggestionEngine engine)
      : window_(window), store_(store), engine_(std::move(engine)), thread_([this] { Run(); }) {}
  // Once quit_ is set, Wanted returns false, so a gloss under way gets false from its next
  // progress call before join waits for Run to return.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // A job not yet taken is replaced, so at most one waits. latest_ makes a job already running see
  // Wanted fail at its next progress report.
  void Ask(unsigned generation, Direction d, std::string utf8) {
    {
      std::lock_guard lock(mutex_);
      job_ = Job{generation, d, std::move(utf8)};
      latest_ = generation;
    }
    wake_.notify_one();
  }

 private:
  // One text to read, tagged with the window's generation for it.
  struct Job {
    unsigned generation = 0;
    Direction direction = Direction::TurkishToBulgarian;
    std::string utf8;
  };

  // True only while the thread is not quitting and no newer text has been asked for.
  bool Wanted(unsigned generation) {
    std::lock_guard lock(mutex_);
    return !quit_ && latest_ == generation;
  }

  void Run() {
    for (;;) {
      Job job;
      {
        // The job is taken out under the lock and glossed outside it, so Ask never waits for a
        // reading to end.
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return quit_ || job_.has_value(); });
        if (quit_) return;
        job = std::move(*job_);
        job_.reset();
      }
      // The glosser is made once, on this thread, at the first job, and reused for every later
      // one. engine_held_ keeps the engine alive for as long as the glosser refers to it.
      if (!glosser_) {
        engine_held_ = engine_.get();  // built at start-up on a thread of its own
        glosser_ = std::make_unique<suggest::Glosser>(store_, *engine_held_);
      }
      const unsigned generation = job.generation;
      // Called with the number of bytes read so far. Returning false tells the glosser the text is
      // no longer wanted.
      suggest::GlossResult result = glosser_->Gloss(job.direction, job.utf8, [&](std::size_t bytes) {
        if (!Wanted(generation)) return false;
        QMetaObject::invokeMethod(
            window_, [w = window_, generation, bytes] { w->Progressed(generation, bytes); }, Qt::QueuedConnection);
        return true;
      });
      // A stopped or superseded result is dropped here without a call to the window.
      if (result.stopped || !Wanted(generation)) continue;
      QMetaObject::invokeMethod(
          window_,
          [w = window_, generation, r = std::move(result)]() mutable { w->Finished(generation, std::move(r)); },
          Qt::QueuedConnection);
    }
  }

  ReadingWindow* window_;
  const DictionaryStore& store_;
  SharedSuggestionEngine engine_;
  std::shared_ptr<const suggest::SuggestionEngine> engine_held_;
  std::unique_ptr<suggest::Glosser> glosser_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> job_;
  // Generation of the latest Ask, compared in Wanted.
  unsigned latest_ = 0;
  bool quit_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

// ---- The marks ----

// Words read on a pale green ground, words nothing reads on a pale orange one with a wavy
// red line under them.
class ReadingWindow::Marks : public QSyntaxHighlighter {
 public:
  Marks(QTextDocument* document, const ReadingWindow& window) : QSyntaxHighlighter(document), window_(window) {
    read_.setBackground(QColor(0xE2, 0xF2, 0xDC));
    unread_.setBackground(QColor(0xFF, 0xE4, 0xCC));
    unread_.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    unread_.setUnderlineColor(QColor(0xC0, 0x30, 0x20));
  }

 protected:
  // Colours each span of placed_ that overlaps this block, clipped to the block. A span counts as
  // read when its line has a headword. Example: a block at 10–30 and a span at 25–35 give
  // setFormat(15, 5).
  void highlightBlock(const QString& text) override {
    const auto& placed = window_.placed_;
    const int from = currentBlock().position();
    const int to = from + static_cast<int>(text.size());
    // Finds the first span whose end lies past the block's start. This relies on placed_ being
    // sorted and free of overlaps.
    auto it = std::upper_bound(placed.begin(), placed.end(), from, [](int at, const Placed& p) { return at < p.end; });
    for (; it != placed.end() && it->start < to; ++it) {
      const int start = std::max(it->start, from);
      const int end = std::min(it->end, to);
      // lines_ and placed_ share indexes, since Finished builds one entry of placed_ per line.
      const bool read = !window_.lines_[static_cast<std::size_t>(it - placed.begin())].headword.empty();
      setFormat(start - from, end - start, read ? read_ : unread_);
    }
  }

 private:
  const ReadingWindow& window_;
  QTextCharFormat read_, unread_;
};

// ---- The window ----

namespace {

// Typing is read this many milliseconds after the last single-character edit.
constexpr int kEditPauseMs = 400;
// The progress bar runs from 0 to 1000, so its value is in thousandths of the text.
constexpr int kProgressSteps = 1000;

// The UTF-16 positions of byte offsets of a UTF-8 text, for offsets in ascending order.
class Utf16Positions {
 public:
  explicit Utf16Positions(const std::string& utf8) : utf8_(utf8) {}
  // Each call continues from the previous offset, so offsets must come in ascending order. Each
  // lead byte counts one UTF-16 unit and a lead byte of 0xF0 or above counts two; continuation
  // bytes count nothing. Example: "aé" (61 C3 A9) gives At(3) = 2. An offset past the end stops at
  // the end.
  int At(std::size_t offset) {
    for (; byte_ < offset && byte_ < utf8_.size(); ++byte_) {
      const auto b = static_cast<unsigned char>(utf8_[byte_]);
      if ((b & 0xC0) != 0x80) position_ += b >= 0xF0 ? 2 : 1;  // a lead byte; four bytes: a surrogate pair
    }
    return position_;
  }

 private:
  const std::string& utf8_;
  std::size_t byte_ = 0;
  int position_ = 0;
};

QString InPage(const std::string& bytes, CodePage page) { return ToQString(bytes, page); }

}  // namespace

ReadingWindow::ReadingWindow(TKarpuz* main_window, SharedSuggestionEngine engine)
    : main_window_(main_window), worker_(std::make_unique<Worker>(this, main_window->Store(), std::move(engine))) {
  setObjectName("ReadingWindow");
  // Closing this window does not count toward ending the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(900, 600);

  DirectionBox = new QComboBox(this);
  DirectionBox->setObjectName("ReadingDirection");
  // Three empty items whose texts Retitle fills. Their indexes are the Choice values that
  // StartReading casts back.
  for (int i = 0; i < 3; ++i) DirectionBox->addItem(QString());
  OpenButton = new QPushButton(this);
  OpenButton->setObjectName("ReadingOpen");
  Progress = new QProgressBar(this);
  Progress->setObjectName("ReadingProgress");
  Progress->setRange(0, kProgressSteps);
  Progress->setTextVisible(false);
  Progress->hide();
  auto* top = new QHBoxLayout;
  top->addWidget(DirectionBox);
  top->addWidget(OpenButton);
  top->addWidget(Progress, 1);
  top->addStretch();

  Text = new QPlainTextEdit(this);
  Text->setObjectName("ReadingText");
  QFont text_font = Text->font();
  text_font.setPixelSize(15);
  Text->setFont(text_font);
  // Mouse tracking sends MouseMove without a pressed button, which the event filter needs for
  // pointing.
  Text->viewport()->setMouseTracking(true);
  Text->viewport()->installEventFilter(this);
  // The highlighter reads the window's placed_ and lines_ on each block it colours.
  marks_ = new Marks(Text->document(), *this);

  auto* pane = new QWidget(this);
  pane->setObjectName("ReadingEntry");
  Headword = new QLabel(pane);
  Headword->setObjectName("ReadingHeadword");
  QFont headword_font = Headword->font();
  headword_font.setPixelSize(18);
  headword_font.setBold(true);
  Headword->setFont(headword_font);
  Headword->setWordWrap(true);
  How = new QLabel(pane);
  How->setObjectName("ReadingHow");
  How->setWordWrap(true);
  How->setStyleSheet("color: #555555");
  Translation = new QLabel(pane);
  Translation->setObjectName("ReadingTranslation");
  Translation->setWordWrap(true);
  Translation->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddWordButton = new QPushButton(pane);
  AddWordButton->setObjectName("ReadingAddWord");
  AddWordButton->setEnabled(false);
  UnreadTitle = new QLabel(pane);
  UnreadList = new QListWidget(pane);
  UnreadList->setObjectName("ReadingUnread");
  AddUnreadButton = new QPushButton(pane);
  AddUnreadButton->setObjectName("ReadingAddUnread");
  AddUnreadButton->setEnabled(false);
  Note = new QLabel(pane);
  Note->setObjectName("ReadingNote");
  Note->setWordWrap(true);
  auto* pane_layout = new QVBoxLayout(pane);
  pane_layout->addWidget(Headword);
  pane_layout->addWidget(How);
  pane_layout->addWidget(Translation);
  pane_layout->addWidget(AddWordButton, 0, Qt::AlignLeft);
  pane_layout->addSpacing(12);
  pane_layout->addWidget(UnreadTitle);
  pane_layout->addWidget(UnreadList, 1);
  pane_layout->addWidget(AddUnreadButton);
  pane_layout->addWidget(Note);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(Text);
  splitter->addWidget(pane);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(splitter, 1);

  edit_pause_.setSingleShot(true);
  edit_pause_.setInterval(kEditPauseMs);
  connect(&edit_pause_, &QTimer::timeout, this, &ReadingWindow::StartReading);
  connect(Text->document(), &QTextDocument::contentsChange, this, &ReadingWindow::TextEdited);
  // A cursor move without a selection shows the word at the cursor.
  connect(Text, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!Text->textCursor().hasSelection()) ShowLine(LineAt(Text->textCursor().position()));
  });
  // Choosing a direction, even the same one again, starts a new reading.
  connect(DirectionBox, &QComboBox::activated, this, &ReadingWindow::StartReading);
  connect(OpenButton, &QPushButton::clicked, this, &ReadingWindow::OpenFile);
  connect(AddWordButton, &QPushButton::clicked, this, &ReadingWindow::AddShownWord);
  connect(AddUnreadButton, &QPushButton::clicked, this, &ReadingWindow::AddUnreadWords);
  auto* close = new QAction(this);
  close->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  // The window opens in the main window's current menu language.
  Retitle(ReadingTextsOf(main_window->CurrentMenuLanguage()));
}

ReadingWindow::~ReadingWindow() = default;

// texts_ keeps the page so that later messages decode with it. ShowLine(shown_) redraws the entry
// pane, or the hint when nothing has been shown yet.
void ReadingWindow::Retitle(const ReadingTexts& texts) {
  texts_ = texts;
  const auto q = [this](const std::string& bytes) { return InPage(bytes, texts_.page); };
  setWindowTitle(q(texts.title) + QStringLiteral(" \u2013 Tarvelo"));
  DirectionBox->setItemText(static_cast<int>(Choice::ByScript), q(texts.by_script));
  DirectionBox->setItemText(static_cast<int>(Choice::Turkish), q(texts.turkish_text));
  DirectionBox->setItemText(static_cast<int>(Choice::Bulgarian), q(texts.bulgarian_text));
  OpenButton->setText(q(texts.open));
  AddWordButton->setText(q(texts.add_word));
  UnreadTitle->setText(q(texts.unread_words));
  AddUnreadButton->setText(q(texts.add_unread));
  ShowLine(shown_);
}

bool ReadingWindow::Reading() const { return reading_; }

// Reads the new text at once, whatever its length.
void ReadingWindow::SetText(const QString& text) {
  Text->setPlainText(text);
  StartReading();
}

void ReadingWindow::TextEdited(int, int removed, int added) {
  if (removed == 0 && added == 0) return;  // the marks, not the text
  // What was read no longer stands where it was read.
  lines_.clear();
  placed_.clear();
  shown_.reset();
  // A paste or a cut is read at once, typing once it pauses.
  if (added > 1 || removed > 1) {
    StartReading();
  } else {
    edit_pause_.start();
  }
}

void ReadingWindow::StartReading() {
  // Stops a pending pause so that the same text is not read twice.
  edit_pause_.stop();
  std::string utf8 = Text->toPlainText().toStdString();
  const auto choice = static_cast<Choice>(DirectionBox->currentIndex());
  if (choice == Choice::Turkish) {
    direction_ = Direction::TurkishToBulgarian;
  } else if (choice == Choice::Bulgarian) {
    direction_ = Direction::BulgarianToTurkish;
  } else {
    // When the script decides nothing, the main window's current direction is used.
    direction_ = suggest::DirectionOfScript(utf8).value_or(main_window_->direction());
  }
  lines_.clear();
  placed_.clear();
  shown_.reset();
  pinned_ = false;
  reading_ = true;
  // At least 1, so that Progressed never divides by zero on an empty text.
  reading_size_ = std::max<std::size_t>(1, utf8.size());
  Progress->setValue(0);
  Progress->show();
  // The new generation makes every older result and progress report stale.
  worker_->Ask(++generation_, direction_, std::move(utf8));
}

void ReadingWindow::Progressed(unsigned generation, std::size_t bytes) {
  if (generation != generation_) return;
  // Example: 500 of 2000 bytes gives 500 × 1000 / 2000 = 250. The min keeps the bar at most full.
  Progress->setValue(static_cast<int>(std::min<std::size_t>(bytes, reading_size_) * kProgressSteps / reading_size_));
}

void ReadingWindow::Finished(unsigned generation, suggest::GlossResult result) {
  if (generation != generation_) return;
  reading_ = false;
  Progress->hide();
  // The offsets are mapped onto the text as it stands now.
  const std::string utf8 = Text->toPlainText().toStdString();
  unread_ = suggest::UnreadWords(direction_, result);
  lines_ = std::move(result.lines);
  placed_.clear();
  placed_.reserve(lines_.size());
  // Utf16Positions needs the lines' offsets in ascending order. LineAt and Marks in turn need
  // placed_ sorted.
  Utf16Positions positions(utf8);
  for (const suggest::GlossLine& line : lines_) {
    const int start = positions.At(line.offset);
    placed_.push_back({start, positions.At(line.offset + line.length)});
  }
  UnreadList->clear();
  // Each unread word is decoded in the code page that HeadwordCodePage gives for the direction
  // read.
  for (const std::string& word : unread_) UnreadList->addItem(InPage(word, HeadwordCodePage(direction_)));
  AddUnreadButton->setEnabled(!unread_.empty());
  // Without the blocker, a contentsChange raised by the rehighlight would reach TextEdited.
  // TextEdited would clear what was just placed.
  const QSignalBlocker quiet(Text->document());  // marking changes no text
  marks_->rehighlight();
  ShowLine(LineAt(Text->textCursor().position()));
  emit read();
}

std::optional<std::size_t> ReadingWindow::LineAt(int at) const {
  const auto it = std::upper_bound(placed_.begin(), placed_.end(), at,
                                   [](int position, const Placed& p) { return position < p.end; });
  if (it == placed_.end() || it->start > at) return std::nullopt;
  return static_cast<std::size_t>(it - placed_.begin());
}

std::pair<int, int> ReadingWindow::Span(std::size_t line) const { return {placed_[line].start, placed_[line].end}; }

// The pointer over a word shows its entry. A click on a word keeps its entry on display
// while the pointer goes on to the buttons over other words; once the pointer has left
// the text and comes back, pointing shows entries again.
bool ReadingWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only the text's viewport is watched. A MouseMove while an entry is pinned is ignored, a left
  // click on no word unpins, and Enter unpins as well.
  if (watched != Text->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      if (!pinned_) {
        if (const auto line = WordUnder(static_cast<QMouseEvent*>(event)->position().toPoint())) ShowLine(line);
      }
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto line = WordUnder(static_cast<QMouseEvent*>(event)->position().toPoint());
        pinned_ = line.has_value();
        if (line) ShowLine(line);
      }
      break;
    case QEvent::Enter: pinned_ = false; break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// cursorForPosition gives the nearest caret place, which at a word's end equals the exclusive end
// of its span.
std::optional<std::size_t> ReadingWindow::WordUnder(QPoint at) const {
  const QTextCursor cursor = Text->cursorForPosition(at);
  std::optional<std::size_t> line = LineAt(cursor.position());
  // The cursor between two letters: the letter under the pointer may be the one before.
  if (!line && cursor.position() > 0) line = LineAt(cursor.position() - 1);
  if (!line) return std::nullopt;
  // Past the end of a line of text the nearest place is its end: no word there.
  QTextCursor start(Text->document());
  start.setPosition(placed_[*line].start);
  QTextCursor end(Text->document());
  end.setPosition(placed_[*line].end);
  const QRect first = Text->cursorRect(start), last = Text->cursorRect(end);
  // For a word on a single visual line, the pointer's x must lie inside it. For a wrapped word,
  // only y is checked.
  const bool on_one_line = first.top() == last.top();
  const bool inside = at.y() >= first.top() && at.y() <= last.bottom() &&
                      (!on_one_line || (at.x() >= first.left() && at.x() <= last.right()));
  return inside ? line : std::nullopt;
}

void ReadingWindow::ShowHint() {
  Headword->clear();
  How->clear();
  Translation->setText(InPage(texts_.hint, texts_.page));
  AddWordButton->setEnabled(false);
}

// An unknown or out-of-range line leaves the shown entry as it is. Only when nothing has been
// shown does the hint appear.
void ReadingWindow::ShowLine(std::optional<std::size_t> line) {
  if (!line || *line >= lines_.size()) {
    if (!shown_) ShowHint();
    return;
  }
  shown_ = line;
  const suggest::GlossLine& l = lines_[*line];
  const QString word = QString::fromStdString(l.word);
  if (l.headword.empty()) {
    Headword->setText(word);
    How->clear();
    Translation->setText(InPage(texts_.no_entry, texts_.page));
    AddWordButton->setEnabled(false);
    return;
  }
  Headword->setText(QString::fromStdString(l.headword));
  // A read line without a dictionary entry shows "word → headword".
  if (l.entry == suggest::GlossLine::kNoEntry) {  // a number
    How->setText(word + QStringLiteral(" \u2192 ") + QString::fromStdString(l.headword));
  } else if (l.kind == suggest::Kind::Exact) {
    How->setText(QString::fromStdString(SuggestionReason(main_window_->CurrentMenuLanguage(), l.kind, {})));
  } else {
    How->setText(QString::fromStdString(
        ReadingLine(main_window_->CurrentMenuLanguage(), l.word, l.headword, l.kind, l.analysis)));
  }
  Translation->setText(QString::fromStdString(l.translation));
  // Only dictionary entries can go to the word book, and the button stays off for those it already
  // holds.
  const bool in_book =
      l.entry != suggest::GlossLine::kNoEntry &&
      main_window_->Learner()->WordBook().Contains(direction_, main_window_->Store().Headword(direction_, l.entry));
  AddWordButton->setEnabled(l.entry != suggest::GlossLine::kNoEntry && !in_book);
}

// The prefix is bytes in the menu language's code page; rest is already a QString, such as a path
// or a count.
void ReadingWindow::Say(const std::string& bytes_prefix, const QString& rest) {
  Note->setText(InPage(bytes_prefix, texts_.page) + rest);
}

// The entry on display into the word book, as the star keeps it.
void ReadingWindow::AddShownWord() {
  if (!shown_ || *shown_ >= lines_.size()) return;
  const suggest::GlossLine& l = lines_[*shown_];
  if (l.entry == suggest::GlossLine::kNoEntry) return;
  const DictionaryStore& store = main_window_->Store();
  const std::string_view headword = store.Headword(direction_, l.entry);
  // The translation is read per direction: from the Turkish entry's translation field, or from the
  // whole Bulgarian entry.
  const std::string_view translation = direction_ == Direction::TurkishToBulgarian
                                           ? store.ReadTurkishEntry(l.entry).translation
                                           : store.ReadBulgarianEntry(l.entry);
  const std::size_t added = main_window_->Learner()->AddEntry(direction_, headword, translation);
  Say(texts_.added, QString::number(added));
  // Redrawn so that the add button turns off now that the book holds the word.
  ShowLine(shown_);
}

// The words nothing reads, without a translation, for the learner to fill in or look up
// elsewhere; those the book holds already stay where they are.
void ReadingWindow::AddUnreadWords() {
  // Adds the unread words of the last finished reading. The note reports how many the book took.
  const std::size_t added = main_window_->Learner()->AddWords(direction_, unread_);
  Say(texts_.added, QString::number(added));
}

void ReadingWindow::OpenFile() {
  const QString path = QFileDialog::getOpenFileName(this, InPage(texts_.open, texts_.page));
  // A cancelled dialog gives an empty path and changes nothing.
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Say(texts_.open_failed, path);
    return;
  }
  // Clears an earlier message, such as a failed open, before the new text is read.
  Note->clear();
  // The file is decoded as UTF-8, and SetText reads it at once.
  SetText(QString::fromUtf8(file.readAll()));
}

}  // namespace tarvelo

/*
 * Adds the learner's tools to the main window: speak and star buttons over the entry panel, a
 * History menu, a word-book item and the Ctrl+H and Ctrl+D shortcuts. The history and the word
 * book are opened only on first use; their writes are posted to writes_ and each result comes back
 * to this object through a queued call that settles the list. An entry is recorded in the history
 * when it is opened on purpose, or when the look timer runs out and the window reports the user
 * stopped on it. A message from either file is shown at most once per list.
 */
#include "app/learner_tools.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "app/image_list.h"
#include "app/main_window.h"
#include "app/word_book_window.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/spoken_words.h"

namespace tarvelo {
namespace {

// The entry buttons are square, 24 pixels on each side.
constexpr int kButton = 24;
constexpr int kEdge = 8;  // from the entry panel's right edge

QIcon StarIcon(bool filled) {
  QIcon icon;
  // Three sizes let the icon pick the closest one for the button.
  for (int side : {16, 20, 32}) {
    icon.addPixmap(PicturePixmap(EmbeddedResources(), filled ? "STARFILLED" : "STAR", QSize(side, side)));
  }
  return icon;
}

// The flags of the direction buttons.
QIcon DirectionIcon(Direction d) { return ToolImage(EmbeddedResources(), d == Direction::TurkishToBulgarian ? 10 : 5); }

QToolButton* EntryButton(QWidget* parent, const char* name, const QIcon& icon) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setAutoRaise(true);
  b->setFixedSize(kButton, kButton);
  b->setIconSize(QSize(18, 18));
  b->setIcon(icon);
  b->setFocusPolicy(Qt::NoFocus);  // the focus stays in the search box
  return b;
}

}  // namespace

LearnerTools::LearnerTools(TKarpuz* window) : QObject(window), window_(window) {
  const QIcon speaker = SpeakerIcon(EmbeddedResources());
  // The buttons are children of Panel3 without a layout; PlaceButtons positions them.
  SpeakHeadword = EntryButton(window->ui.Panel3, "SpeakHeadword", speaker);
  SpeakTranslation = EntryButton(window->ui.Panel3, "SpeakTranslation", speaker);
  star_icons_[0] = StarIcon(false);
  star_icons_[1] = StarIcon(true);
  Star = EntryButton(window->ui.Panel3, "Star", star_icons_[0]);
  // Checkable, so UpdateStar can show the book state through setChecked.
  Star->setCheckable(true);
  // The filter lets a resize of Panel3 move the buttons.
  window->ui.Panel3->installEventFilter(this);
  connect(SpeakHeadword, &QToolButton::clicked, this, [this] { Speak(true); });
  connect(SpeakTranslation, &QToolButton::clicked, this, [this] { Speak(false); });
  connect(Star, &QToolButton::clicked, this, &LearnerTools::ToggleStar);

  // The title stays empty until Retitle sets it below.
  HistoryMenu = window->ui.ab1->addMenu(QString());
  HistoryMenu->setObjectName("HistoryMenu");
  connect(HistoryMenu, &QMenu::aboutToShow, this, &LearnerTools::FillHistoryMenu);
  clear_history_ = new QAction(this);
  clear_history_->setObjectName("ClearHistory");
  connect(clear_history_, &QAction::triggered, this, [this] {
    History().Clear();
    TellOnce(History().Message(), history_told_);
  });

  // The word-book item goes, after a separator, into the submenu of the menu-bar item at path {1}.
  QMenu* tools = window->MenuItemAt({1})->menu();
  tools->addSeparator();
  WordBookItem = tools->addAction(star_icons_[1], QString());
  WordBookItem->setObjectName("WordBookItem");
  connect(WordBookItem, &QAction::triggered, this, &LearnerTools::ShowWordBook);

  auto* open_history = new QAction(window);
  open_history->setObjectName("OpenHistoryMenu");
  open_history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(open_history, &QAction::triggered, this, &LearnerTools::OpenHistoryMenu);
  auto* toggle_star = new QAction(window);
  toggle_star->setObjectName("ToggleStar");
  toggle_star->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(toggle_star, &QAction::triggered, this, &LearnerTools::ToggleStar);
  // Added to the main window, so the shortcuts work while it has the focus.
  window->addActions({open_history, toggle_star});

  look_timer_.setSingleShot(true);
  look_timer_.setInterval(kLookedAtMilliseconds);
  // The entry counts as looked at once the user stopped on it: a second without another
  // entry or another search, and not an entry passed by on the way (a prefix being typed).
  connect(&look_timer_, &QTimer::timeout, this, [this] {
    if (window_->EntryStoppedOn()) RecordLook();
  });
  connect(window, &TKarpuz::entryShown, this, &LearnerTools::EntryShown);
  connect(window, &TKarpuz::searched, this, [this] {
    // A search restarts the timer, so the second is counted from the last search.
    if (armed_) look_timer_.start();
  });
  connect(window, &TKarpuz::entryOpened, this, &LearnerTools::RecordLook);
  // A click on a word list opens its entry on purpose.
  for (HeadwordListView* list : {window->ui.ListView1, window->ui.ListView2}) {
    connect(list, &QAbstractItemView::clicked, this, &LearnerTools::RecordLook);
  }
  connect(window, &TKarpuz::menuLanguageChanged, this, &LearnerTools::Retitle);
  connect(&SpokenWords::Instance(), &SpokenWords::soundMissing, this,
          [this] { window_->ui.StatusBar1->showMessage(ToQString(Texts().no_sound_device, Texts().page), 10000); });
  // Pending writes are drained before the application quits.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &LearnerTools::FinishSaving);
  // The window shows its first entry while it is made; what the user brings up later counts.
  QTimer::singleShot(0, this, [this] { armed_ = true; });
  Retitle();
}

// Whatever is on its way to the disk gets there before the window goes: the program's
// exit commands and SIGTERM/SIGINT end the event loop, which frees the window.
LearnerTools::~LearnerTools() { FinishSaving(); }

// A list not yet opened counts as not saving.
bool LearnerTools::Saving() const { return (history_ && history_->Saving()) || (book_ && book_->Saving()); }

void LearnerTools::FinishSaving() { writes_.Drain(); }

WordBookWindow* LearnerTools::BookWindow() const { return book_window_; }

// Built anew on every call, so the texts always follow the current menu language.
LearnerTexts LearnerTools::Texts() const { return LearnerTextsOf(window_->CurrentMenuLanguage()); }

learning::History& LearnerTools::History() {
  if (!history_) {
    history_ = std::make_unique<learning::History>(learning::HistoryPath());
    // Opening may leave a message, shown once through TellOnce.
    history_->Open();
    TellOnce(history_->Message(), history_told_);
    history_->WriteLater([this](learning::History::Write write) {
      writes_.Post([this, write = std::move(write)] {
        QMetaObject::invokeMethod(
            this, [this, written = write()] { HistoryWritten(written); }, Qt::QueuedConnection);
      });
    });
  }
  return *history_;
}

learning::WordBook& LearnerTools::WordBook() {
  if (!book_) {
    book_ = std::make_unique<learning::WordBook>(learning::WordBookPath());
    book_->Open();
    TellOnce(book_->Message(), book_told_);
    book_->WriteLater([this](learning::WordBook::Write write) {
      writes_.Post([this, write = std::move(write)] {
        QMetaObject::invokeMethod(
            this, [this, written = write()] { WordBookWritten(written); }, Qt::QueuedConnection);
      });
    });
  }
  return *book_;
}

void LearnerTools::HistoryWritten(learning::ListWrite<learning::HistoryEntry> written) {
  // history_ exists here, because only History() installs the callback that leads here.
  history_->Settle(std::move(written));
  TellOnce(history_->Message(), history_told_);
}

// The word book as the file holds it, with what another program (the command line) added.
void LearnerTools::WordBookWritten(learning::ListWrite<learning::WordBookEntry> written) {
  book_->Settle(std::move(written));
  TellOnce(book_->Message(), book_told_);
  // While another write is still pending the star and the word-book window wait, so they show the
  // state after the last write settles.
  if (book_->Saving()) return;
  UpdateStar();
  if (book_window_) book_window_->Refill();
}

void LearnerTools::TellOnce(const std::string& message, bool& told) {
  // An empty message or a list already told does nothing, so each list shows at most one box.
  if (message.empty() || told) return;
  told = true;
  // Not modal, and only once the window is up: the message may come while it is being made.
  QTimer::singleShot(0, window_, [window = window_, text = QString::fromStdString(message)] {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tarvelo"), text, QMessageBox::Ok, window);
    box->setObjectName("LearnerFileMessage");
    // The box deletes itself when closed, so boxes do not pile up under the window.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
}

// ---- The entry on display ----

void LearnerTools::EntryShown() {
  UpdateStar();
  PlaceButtons();
  // Restarting drops any count from the entry shown before.
  if (armed_) look_timer_.start();
}

void LearnerTools::RecordLook() {
  // Stopped first, so a pending timeout cannot record the same entry a second time.
  look_timer_.stop();
  const std::string& headword = window_->ui.Label2->Bytes();
  // An empty headword means no entry is on display, and nothing is recorded.
  if (headword.empty()) return;
  History().Add(window_->direction(), headword, QDateTime::currentSecsSinceEpoch());
  TellOnce(History().Message(), history_told_);
}

void LearnerTools::UpdateStar() {
  const std::string& headword = window_->ui.Label2->Bytes();
  // With an empty headword the short-circuit skips WordBook(), so the book is not opened just to
  // clear the star.
  const bool starred = !headword.empty() && WordBook().Contains(window_->direction(), headword);
  Star->setChecked(starred);
  Star->setIcon(star_icons_[starred ? 1 : 0]);
  const LearnerTexts t = Texts();
  Star->setToolTip(ToQString(starred ? t.remove_star : t.add_star, t.page));
}

void LearnerTools::ToggleStar() {
  const std::string& headword = window_->ui.Label2->Bytes();
  if (!headword.empty()) {
    // The translation stored is the bytes of Label3 as shown.
    WordBook().Toggle(window_->direction(), headword, window_->ui.Label3->Bytes());
    if (book_window_) book_window_->Refill();
  }
  UpdateStar();
}

std::size_t LearnerTools::AddEntry(Direction d, std::string_view headword, std::string_view translation) {
  // Returns 0 for an empty headword or one already in the book, 1 when added.
  if (headword.empty() || WordBook().Contains(d, headword)) return 0;
  WordBook().Add(d, headword, translation);
  TellOnce(WordBook().Message(), book_told_);
  if (book_window_) book_window_->Refill();
  UpdateStar();
  return 1;
}

std::size_t LearnerTools::AddWords(Direction d, const std::vector<std::string>& words) {
  // AddMissing reports how many words were new; that count is returned.
  const std::size_t added = WordBook().AddMissing(d, words);
  TellOnce(WordBook().Message(), book_told_);
  if (book_window_) book_window_->Refill();
  UpdateStar();
  return added;
}

void LearnerTools::Speak(bool headword) {
  const Direction d = window_->direction();
  // With TurkishToBulgarian the headword is Turkish and the translation Bulgarian; with any other
  // direction it is the other way round.
  const bool turkish = (d == Direction::TurkishToBulgarian) == headword;
  // The displayed label text is spoken, not its stored bytes.
  const QString text = headword ? window_->ui.Label2->text() : window_->ui.Label3->text();
  SpokenWords::Instance().Say(turkish ? SpeechLanguage::Turkish : SpeechLanguage::Bulgarian, text);
}

bool LearnerTools::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_->ui.Panel3 && event->type() == QEvent::Resize) PlaceButtons();
  // The base call lets the resize still reach Panel3.
  return QObject::eventFilter(watched, event);
}

// The star in the entry's top right corner, the headword's speak button right after the
// headword, the translation's at the right of its first line.
void LearnerTools::PlaceButtons() {
  const int width = window_->ui.Panel3->width();
  const CodePageLabel* label = window_->ui.Label2;
  // Clamped at zero, so a panel narrower than its margins puts the headword's button at the left
  // edge instead of past it.
  const int room = std::max(0, width - kEdge - kHeadwordRightMargin);
  const int text = QFontMetrics(label->font()).horizontalAdvance(label->text());
  // By the labels, which move down under the line of a reading (main_window_reading.cpp).
  Star->move(width - kEdge - kButton, label->y());
  // Star and translation button share x = width − 32; with a width of 400 both sit at 368.
  SpeakTranslation->move(width - kEdge - kButton, window_->ui.Label3->y() - 2);
  // With text 120 and room 300 the button goes to 8 + 120 + 4 = 132; a longer headword is capped
  // at room, so the button stays clear of the star.
  SpeakHeadword->move(kEdge + std::min(text, room) + 4, label->y() + 1);
}

// ---- History menu ----

void LearnerTools::FillHistoryMenu() {
  // Rebuilt each time the menu is about to open, so it always lists the current history.
  HistoryMenu->clear();
  const LearnerTexts t = Texts();
  const auto& entries = History().Entries();
  // At most kHistoryMenuEntries items, taken from the front of the list.
  const std::size_t shown = std::min<std::size_t>(entries.size(), kHistoryMenuEntries);
  for (std::size_t i = 0; i < shown; ++i) {
    const learning::HistoryEntry& e = entries[i];
    QAction* item =
        HistoryMenu->addAction(DirectionIcon(e.direction), ToQString(e.headword, HeadwordCodePage(e.direction)));
    // Copies of direction and headword keep the item valid after the history changes.
    connect(item, &QAction::triggered, this, [this, d = e.direction, headword = e.headword] {
      window_->OpenHeadword(d, headword);
      RecordLook();
    });
  }
  // The placeholder is disabled, so it cannot be chosen.
  if (shown == 0) HistoryMenu->addAction(ToQString(t.history_empty, t.page))->setEnabled(false);
  HistoryMenu->addSeparator();
  HistoryMenu->addAction(clear_history_);
  // Clearing is offered only when something is listed.
  clear_history_->setEnabled(shown > 0);
}

// Making the menu's action active in the menu bar opens the History menu as if clicked.
void LearnerTools::OpenHistoryMenu() { window_->ui.ab1->setActiveAction(HistoryMenu->menuAction()); }

// ---- Word book ----

void LearnerTools::ShowWordBook() {
  if (!book_window_) {
    // Made once and kept; making it calls WordBook(), which opens the book if it is not open yet.
    book_window_ = new WordBookWindow(window_, WordBook());
    connect(book_window_, &WordBookWindow::changed, this, &LearnerTools::UpdateStar);
    connect(book_window_, &WordBookWindow::opened, this, &LearnerTools::RecordLook);
    book_window_->Retitle(Texts());
  }
  // Refilled on every showing, so the list matches the book.
  book_window_->Refill();
  book_window_->show();
  book_window_->raise();
  book_window_->activateWindow();
}

// ---- Languages ----

void LearnerTools::Retitle() {
  const LearnerTexts t = Texts();
  const auto q = [&t](const std::string& bytes) { return ToQString(bytes, t.page); };
  HistoryMenu->setTitle(q(t.history_menu));
  clear_history_->setText(q(t.clear_history));
  WordBookItem->setText(q(t.word_book_item));
  SpeakHeadword->setToolTip(q(t.speak_headword));
  SpeakTranslation->setToolTip(q(t.speak_translation));
  // The star's tooltip follows its check state, as in UpdateStar.
  Star->setToolTip(q(Star->isChecked() ? t.remove_star : t.add_star));
  if (book_window_) book_window_->Retitle(t);
}

}  // namespace tarvelo

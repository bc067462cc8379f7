// TKarpuz: layout, command table, creation, destruction and resizing of the main window.
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include <cstdio>

#include "app/clipboard_reader.h"
#include "app/document_view.h"
#include "app/forms_panel.h"
#include "app/image_list.h"
#include "app/learner_tools.h"
#include "app/menu_bar_language.h"
#include "app/menu_languages.h"
#include "app/quit_on_signal.h"
#include "app/reading_window.h"
#include "app/search_box_paste.h"
#include "clipboard/clipboard_notice.h"
#include "clipboard/ui/tray_icon.h"
#include "conjugator/ui/conjugation_dialog.h"
#include "numbers/ui/number_speller_dialog.h"
#include "platform/qt/first_paint.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_placement.h"

namespace tarvelo {
namespace {

TKarpuz* g_main_window = nullptr;

// Sizes of the layout, in pixels.
constexpr int kWidth = 589;
constexpr int kHeight = 364;
constexpr int kMenuHeight = 20;
constexpr int kToolBarHeight = 29;
constexpr int kListWidth = 165;
constexpr int kStatusHeight = 19;
constexpr QSize kPanel1Design(kWidth, kHeight - kMenuHeight - kToolBarHeight);  // 589 × 315
constexpr QSize kPanel3Design(kWidth - kListWidth, 267);
constexpr QSize kPanel2Design(kWidth - kListWidth, 29);

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TKarpuz* Karpuz() { return g_main_window; }

// ---- CodePageLabel ----

void CodePageLabel::SetBytes(std::string_view bytes) {
  bytes_.assign(bytes);
  ShowText();
}

void CodePageLabel::SetCodePage(CodePage page) {
  if (page == page_) return;
  page_ = page;
  ShowText();
}

void CodePageLabel::ShowText() {
  setText(ToQString(bytes_, page_));
  Refit();
}

void CodePageLabel::FitHeightToText(int bottom_margin) {
  fit_margin_ = bottom_margin;
  Refit();
}

void CodePageLabel::Refit() {
  if (!fit_margin_ || parentWidget() == nullptr) return;
  // Measuring lays the text out now; a selectable label left to lay it out while it
  // paints asks for a second paint of the whole label.
  const int room = std::max(1, parentWidget()->height() - y() - *fit_margin_);
  const int h = std::clamp(heightForWidth(width()), 1, room);
  if (h == height()) return;
  resize(width(), h);
  (void)heightForWidth(width());
}

// ---- Construction ----

TKarpuz::TKarpuz(const ResourceSet& resources, const QString& lock_path, QWidget* parent)
    : QWidget(parent),
      resources_(resources),
      panel3_anchors_(kPanel3Design),
      panel2_anchors_(kPanel2Design),
      lock_path_(lock_path.isEmpty() ? SingleInstanceLock::DefaultPath(&lock_error_) : lock_path),
      anchors_(kPanel1Design) {
  BuildLayout();
  if (FormCreate()) g_main_window = this;
}

TKarpuz::~TKarpuz() {
  // The workers that build the suggestions and find them read the store, which goes with
  // the window.
  if (Suggestions) {
    suggestion_build_.Start();  // a request may be waiting for the engine
    Suggestions->Stop();
  }
  if (!refused_) FormDestroy();
  delete conjugator_.data();  // a window of its own, not a child
  delete reader_.data();      // the same, and it reads the store on a thread of its own
  if (g_main_window == this) g_main_window = nullptr;
}

QString TKarpuz::SecondCopyMessage(const QString& lock_path) {
  // Bulgarian, then English, then the lock that says so.
  return Text("Програмата е вече стартирана!") + QLatin1Char('\n') + Text("The program is already started!") +
         QLatin1Char('\n') + Text("Файл на ключалката / Lock file: ") + lock_path;
}

QString TKarpuz::LockFailedMessage(const QString& reason) {
  return Text("Програмата не може да стартира:") + QLatin1Char('\n') + Text("The program cannot start:") +
         QLatin1Char('\n') + reason;
}

void TKarpuz::BuildLayout() {
  setObjectName("Karpuz");
  setWindowTitle("Tarvelo");
  setMinimumSize(kWidth, kHeight);
  resize(kWidth, kHeight);
  InstallCarriedFont(EmbeddedResources(), kArialStandInFont);
  setFont(PixelFont("Arial", 12));
  setWindowIcon(ProgramIcon(EmbeddedResources()));

  BuildActions();
  BuildMenuBar();
  BuildToolBar();
  BuildDictionaryView();
  learner_ = new LearnerTools(this);
  AddReaderItem();
  new FormsPanel(this);  // the entry's forms, on demand
  LayOut();
  ConnectHelpTips();
  // Paste keys and the box's menu read the clipboard as the clipboard look-up does, never
  // waiting long for its owner; after the box's own filter, so that it runs first.
  new SearchBoxPaste(ui.ComboBox1, [this]() -> std::optional<QString> {
    constexpr int kPasteWaitMs = 250;
    if (clipboard_) return clipboard_->CurrentText(kPasteWaitMs);
    // Before the clipboard is joined (until the first paint) only our own copy is read on X.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !clipboard->ownsClipboard()) return std::nullopt;
    return clipboard->text();
  });
}

void TKarpuz::BuildActions() {
  // The menu items get their captions from the menu-language table (app/menu_languages.cpp)
  // when FormCreate applies the Turkish column; they are written nowhere else.
  auto make = [this](QAction*& action, const char* name) {
    action = new QAction(this);
    action->setObjectName(name);
  };
  make(bulgarian, "bulgarian");
  make(english, "english");
  make(german, "german");
  make(turkce, "turkce");
  make(exit3, "exit3");
  make(sayar, "sayar");
  make(tverbs, "tverbs");
  make(helpexec, "helpexec");
  make(whatsthis, "whatsthis");
  make(about, "about");
  make(settings, "settings");
  make(info, "info");
  make(help, "help");
  whatsthis->setCheckable(true);
  for (QAction* a : {settings, info, help}) a->setEnabled(false);

  // The command table.
  connect(exit3, &QAction::triggered, this, &TKarpuz::exit3Execute);
  connect(sayar, &QAction::triggered, this, &TKarpuz::sayarExecute);
  connect(tverbs, &QAction::triggered, this, &TKarpuz::tverbsExecute);
  connect(about, &QAction::triggered, this, &TKarpuz::aboutExecute);
  connect(helpexec, &QAction::triggered, this, &TKarpuz::helpexecExecute);
  connect(whatsthis, &QAction::triggered, this, &TKarpuz::whatsthisExecute);
  connect(bulgarian, &QAction::triggered, this, &TKarpuz::bulgarianExecute);
  connect(english, &QAction::triggered, this, &TKarpuz::englishExecute);
  connect(german, &QAction::triggered, this, &TKarpuz::germanExecute);
  connect(turkce, &QAction::triggered, this, &TKarpuz::turkceExecute);

  // Keyboard shortcuts; they work wherever the focus is in the window.
  exit3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  whatsthis->setShortcut(QKeySequence(Qt::Key_F1));
  auto* focus_search = new QAction(this);
  focus_search->setObjectName("focusSearch");
  focus_search->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F6)});
  connect(focus_search, &QAction::triggered, this, &TKarpuz::FocusSearchBox);
  addActions({exit3, whatsthis, focus_search});
}

void TKarpuz::BuildMenuBar() {
  // Without captions: the menu-language table gives them (BuildActions).
  ui.ab1 = new QMenuBar(this);
  ui.ab1->setObjectName("ab1");
  ui.ab1->setNativeMenuBar(false);

  QMenu* dictionary = ui.ab1->addMenu(QString());
  QMenu* language = dictionary->addMenu(QString());
  language->addAction(bulgarian);
  language->addAction(english);
  language->addAction(german);
  language->addAction(turkce);
  dictionary->addSeparator();
  dictionary->addAction(exit3);

  QMenu* tools = ui.ab1->addMenu(QString());
  tools->addAction(sayar);
  tools->addSeparator();
  tools->addAction(tverbs);

  QMenu* help_menu = ui.ab1->addMenu(QString());
  help_menu->addAction(helpexec);
  help_menu->addSeparator();
  help_menu->addAction(whatsthis);
  help_menu->addSeparator();
  help_menu->addAction(about);

  // The items' pictures (ImageList2), by position.
  const struct {
    QAction* item;
    int image;
  } pictures[] = {
      {language->menuAction(), 7},
      {bulgarian, 1},
      {english, 2},
      {german, 4},
      {turkce, 3},
      {exit3, 6},
      {sayar, 9},
      {tverbs, 12},
      {helpexec, 8},
      {whatsthis, 11},
      {about, 5},
  };
  for (const auto& p : pictures) p.item->setIcon(MenuImage(EmbeddedResources(), p.image));
}

QAction* TKarpuz::MenuItemAt(std::initializer_list<int> path) const {
  MenuPosition position;
  if (path.size() == 0 || path.size() > position.index.size()) return nullptr;
  for (int index : path) position.index[static_cast<std::size_t>(position.depth++)] = index;
  return MenuBarItem(*ui.ab1, position);
}

void TKarpuz::BuildToolBar() {
  ui.VLToolBar = new QToolBar(this);
  ui.VLToolBar->setObjectName("VLToolBar");
  ui.VLToolBar->setMovable(false);
  ui.VLToolBar->setFloatable(false);
  ui.VLToolBar->setIconSize(QSize(20, 20));
  ui.VLToolBar->setFont(PixelFont("Verdana", 12));
  ui.VLToolBar->setContentsMargins(0, 0, 0, 0);

  ui.ComboBox1 = new QComboBox(ui.VLToolBar);
  ui.ComboBox1->setObjectName("ComboBox1");
  ui.ComboBox1->setEditable(true);
  ui.ComboBox1->setInsertPolicy(QComboBox::NoInsert);  // the drop-down list is filled by Enter
  ui.ComboBox1->setDuplicatesEnabled(true);
  ui.ComboBox1->setCompleter(nullptr);  // the box never completes what is typed
  ui.ComboBox1->setFixedWidth(165);
  ui.ComboBox1->setFont(PixelFont("Verdana", 12));
  // The combo box holds the focus itself (its line edit's focus proxy) and hands focus and
  // key events straight to its line edit, past any filter there: both are watched on the
  // combo box, where the window system delivers them.
  ui.ComboBox1->installEventFilter(this);
  connect(ui.ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TKarpuz::ComboBox1Change);
  connect(ui.ComboBox1, &QComboBox::activated, this, &TKarpuz::ComboBox1Change);
  ui.VLToolBar->addWidget(ui.ComboBox1);

  // The buttons left to right, in groups between separators. The two direction buttons and
  // the help mode stay pressed; the language and keyboard buttons carry a menu arrow.
  enum Kind { kPlain, kToggle, kWithMenu };
  const struct {
    QToolButton* Ui::*button;
    const char* name;
    int image;
    Kind kind;
    bool starts_group;
  } buttons[] = {
      {&Ui::ToolButton7, "ToolButton7", 10, kToggle, true},    {&Ui::ToolButton8, "ToolButton8", 5, kToggle, false},
      {&Ui::ToolButton12, "ToolButton12", 12, kPlain, true},   {&Ui::ToolButton11, "ToolButton11", 11, kPlain, false},
      {&Ui::ToolButton1, "ToolButton1", 2, kPlain, true},      {&Ui::ToolButton19, "ToolButton19", 19, kPlain, true},
      {&Ui::ToolButton4, "ToolButton4", 8, kPlain, true},      {&Ui::ToolButton6, "ToolButton6", 17, kPlain, false},
      {&Ui::ToolButton17, "ToolButton17", 5, kWithMenu, true}, {&Ui::ToolButton14, "ToolButton14", 14, kWithMenu, true},
      {&Ui::ToolButton16, "ToolButton16", 16, kToggle, true},
  };
  for (const auto& slot : buttons) {
    if (slot.starts_group) ui.VLToolBar->addSeparator();
    QToolButton* b = ui.*slot.button = new QToolButton(ui.VLToolBar);
    b->setObjectName(slot.name);
    b->setAutoRaise(true);
    b->setFixedSize(slot.kind == kWithMenu ? QSize(36, 24) : QSize(24, 24));
    if (slot.kind == kWithMenu) b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setCheckable(slot.kind == kToggle);
    SetImage(b, slot.image);
    ui.VLToolBar->addWidget(b);
  }
  ui.VLToolBar->addSeparator();
  ui.ToolButton7->setChecked(true);

  // The language button's menu: fixed captions in every language.
  ui.PopupMenu2 = new QMenu(this);
  ui.PopupMenu2->setObjectName("PopupMenu2");
  for (const LanguagePopupItem& l : kLanguagePopupItems) {
    QAction* item =
        ui.PopupMenu2->addAction(ToolImage(EmbeddedResources(), l.image), ToQString(l.caption, CodePage::Windows1252));
    item->setObjectName(QString::fromLatin1(l.name.data(), static_cast<qsizetype>(l.name.size())));
    connect(item, &QAction::triggered, LanguageAction(l.language), &QAction::trigger);
  }
  ui.ToolButton17->setMenu(ui.PopupMenu2);

  // The keyboard button's menu.
  ui.PopupMenu1 = new QMenu(this);
  ui.PopupMenu1->setObjectName("PopupMenu1");
  const struct {
    const char* name;
    const char* caption;
    int image;
    void (TKarpuz::*handler)();
  } keyboards[] = {
      {"Windows1", "Windows", 14, &TKarpuz::Windows1Click},
      {"Internal1", "Internal Turkish", 15, &TKarpuz::Internal1Click},
      {"InternalBulgarian1", "Bulgarian (BDS)", 18, &TKarpuz::InternalBulgarian1Click},
      {"InternalBulgarianPhonetic1", "Bulgarian (Phonetic)", 20, &TKarpuz::InternalBulgarianPhonetic1Click},
  };
  for (const auto& k : keyboards) {
    QAction* item = ui.PopupMenu1->addAction(ToolImage(EmbeddedResources(), k.image), Text(k.caption));
    item->setObjectName(k.name);
    if (k.handler) connect(item, &QAction::triggered, this, k.handler);
  }
  ui.ToolButton14->setMenu(ui.PopupMenu1);

  // The command table of the tool bar.
  connect(ui.ToolButton7, &QToolButton::clicked, this, &TKarpuz::ToolButton7Click);
  connect(ui.ToolButton8, &QToolButton::clicked, this, &TKarpuz::ToolButton8Click);
  connect(ui.ToolButton12, &QToolButton::clicked, this, &TKarpuz::ToolButton12Click);
  connect(ui.ToolButton11, &QToolButton::clicked, this, &TKarpuz::ToolButton11Click);
  connect(ui.ToolButton1, &QToolButton::clicked, this, &TKarpuz::ToolButton1Click);
  connect(ui.ToolButton19, &QToolButton::clicked, this, &TKarpuz::ToolButton19Click);
  connect(ui.ToolButton4, &QToolButton::clicked, sayar, &QAction::trigger);
  connect(ui.ToolButton6, &QToolButton::clicked, tverbs, &QAction::trigger);
  connect(ui.ToolButton16, &QToolButton::clicked, whatsthis, &QAction::trigger);
}

void TKarpuz::BuildDictionaryView() {
  ui.Panel1 = new QWidget(this);
  ui.Panel1->setObjectName("Panel1");

  const QFont list_font = LabelFont(13);
  for (auto [list, list_direction] : {std::pair{&ui.ListView1, Direction::TurkishToBulgarian},
                                      std::pair{&ui.ListView2, Direction::BulgarianToTurkish}}) {
    auto* l = new HeadwordListView(HeadwordCodePage(list_direction), ui.Panel1);
    l->setFont(list_font);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setUniformItemSizes(true);
    l->viewport()->installEventFilter(this);
    // The selection stays visible without the focus.
    QPalette p = l->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    l->setPalette(p);
    l->hide();
    connect(l, &HeadwordListView::itemSelectionChanged, this, [this, l] { ListSelectionChanged(l); });
    *list = l;
  }
  ui.ListView1->setObjectName("ListView1");
  ui.ListView2->setObjectName("ListView2");
  const QRect list_rect(0, 0, kListWidth, kPanel1Design.height() - kStatusHeight);
  anchors_.Add(ui.ListView1, list_rect, AnchorLeft | AnchorTop | AnchorBottom);
  anchors_.Add(ui.ListView2, list_rect, AnchorLeft | AnchorTop | AnchorBottom);

  ui.Panel3 = new QFrame(ui.Panel1);
  ui.Panel3->setObjectName("Panel3");
  ui.Panel3->setFrameStyle(QFrame::Box | QFrame::Plain);
  ui.Panel3->setAutoFillBackground(true);
  QPalette white = ui.Panel3->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  ui.Panel3->setPalette(white);
  anchors_.Add(ui.Panel3, QRect(QPoint(kListWidth, 0), kPanel3Design),
               AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);

  ui.Label2 = new CodePageLabel(ui.Panel3, HeadwordCodePage(kStartDirection));
  ui.Label2->setObjectName("Label2");
  ui.Label2->setFont(LabelFont(19, true));
  ui.Label2->setTextFormat(Qt::PlainText);
  // The headword leaves room for its speak button and the star (app/learner_tools.h).
  panel3_anchors_.Add(ui.Label2, QRect(8, 4, kPanel3Design.width() - 8 - LearnerTools::kHeadwordRightMargin, 27),
                      AnchorLeft | AnchorTop);
  ui.Label3 = new CodePageLabel(ui.Panel3, TranslationCodePage(kStartDirection));
  ui.Label3->setObjectName("Label3");
  ui.Label3->setFont(LabelFont(13));
  ui.Label3->setTextFormat(Qt::PlainText);
  ui.Label3->setWordWrap(true);
  ui.Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ui.Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
  panel3_anchors_.Add(
      ui.Label3,
      QRect(10, 36, kPanel3Design.width() - 10 - LearnerTools::kTranslationRightMargin, kPanel3Design.height() - 40),
      AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);
  ui.Label3->FitHeightToText(4);

  // Shown over the entry only while a reading of an unfound text brought it up: the
  // headword and the translation then move down by its height.
  ui.ReadingLine = new QLabel(ui.Panel3);
  ui.ReadingLine->setObjectName("ReadingLine");
  ui.ReadingLine->setTextFormat(Qt::PlainText);
  QPalette reading = ui.ReadingLine->palette();
  reading.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
  ui.ReadingLine->setPalette(reading);
  QFont reading_font = ui.ReadingLine->font();
  reading_font.setItalic(true);
  ui.ReadingLine->setFont(reading_font);
  panel3_anchors_.Add(ui.ReadingLine, QRect(8, 2, kPanel3Design.width() - 8 - LearnerTools::kHeadwordRightMargin, 17),
                      AnchorLeft | AnchorTop | AnchorRight);
  ui.ReadingLine->hide();

  ui.Panel2 = new QWidget(ui.Panel1);
  ui.Panel2->setObjectName("Panel2");
  anchors_.Add(ui.Panel2, QRect(QPoint(kListWidth, kPanel3Design.height() + 2), kPanel2Design),
               AnchorLeft | AnchorRight | AnchorBottom);

  ui.Panel5 = new QFrame(ui.Panel2);
  ui.Panel5->setObjectName("Panel5");
  ui.Panel5->setAutoFillBackground(true);
  QPalette blue = ui.Panel5->palette();
  blue.setColor(QPalette::Window, QColor(0, 0, 192));
  ui.Panel5->setPalette(blue);
  panel2_anchors_.Add(ui.Panel5, QRect(2, 2, 383, 24), AnchorLeft | AnchorTop);
  ui.Image1 = new QLabel(ui.Panel5);
  ui.Image1->setObjectName("Image1");
  ui.Image1->setGeometry(0, 0, 383, 24);
  ui.Image1->setPixmap(BannerPicture(EmbeddedResources(), QSize(383, 24), qApp->devicePixelRatio()));

  ui.Panel4 = new QFrame(ui.Panel2);
  ui.Panel4->setObjectName("Panel4");
  ui.Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ui.Panel4->setAutoFillBackground(true);
  ui.Panel4->setCursor(Qt::PointingHandCursor);
  ui.Panel4->installEventFilter(this);
  panel2_anchors_.Add(ui.Panel4, QRect(kPanel2Design.width() - 27, 2, 25, 24), AnchorRight | AnchorTop);
  SetInfoState(InfoState::None);

  ui.RichEdit1 = new DocumentView(ui.Panel2);
  ui.RichEdit1->setObjectName("RichEdit1");
  panel2_anchors_.Add(ui.RichEdit1, QRect(0, 28, kPanel2Design.width(), 0), AnchorLeft | AnchorTop | AnchorRight);

  ui.StatusBar1 = new QStatusBar(ui.Panel1);
  ui.StatusBar1->setObjectName("StatusBar1");
  for (int width : {165, 50}) {
    auto* part = new QLabel(ui.StatusBar1);
    part->setFixedWidth(width);
    part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui.StatusBar1->addWidget(part);
  }
  anchors_.Add(ui.StatusBar1, QRect(0, kPanel1Design.height() - kStatusHeight, kWidth, kStatusHeight),
               AnchorLeft | AnchorRight | AnchorBottom);
}

void TKarpuz::LayOut() {
  const int w = width();
  ui.ab1->setGeometry(0, 0, w, kMenuHeight);
  ui.VLToolBar->setGeometry(0, kMenuHeight, w, kToolBarHeight);
  ui.Panel1->setGeometry(0, kMenuHeight + kToolBarHeight, w, height() - kMenuHeight - kToolBarHeight);
  anchors_.Apply(ui.Panel1->size());
  panel3_anchors_.Apply(ui.Panel3->size());
  ui.Label3->Refit();
  panel2_anchors_.Apply(ui.Panel2->size());
}

void TKarpuz::PlacePanels(QRect panel3, QRect panel2) {
  anchors_.Place(ui.Panel3, panel3);
  anchors_.Place(ui.Panel2, panel2);
  panel3_anchors_.Apply(ui.Panel3->size());
  ui.Label3->Refit();
  panel2_anchors_.Apply(ui.Panel2->size());
}

int TKarpuz::ImageIndex(const QToolButton* button) { return button->property("imageIndex").toInt(); }

void TKarpuz::SetImage(QToolButton* button, int index) {
  const QVariant old = button->property("imageIndex");
  if (old.isValid() && old.toInt() == index) return;
  if (index < 0 || index >= static_cast<int>(images_.size())) return;
  QIcon& icon = images_[static_cast<std::size_t>(index)];
  if (icon.isNull()) icon = ToolImage(EmbeddedResources(), index);
  button->setIcon(icon);
  button->setProperty("imageIndex", index);
}

// ---- Creation, destruction, resizing ----

bool TKarpuz::FormCreate() {
  // The program's folder becomes the current folder; a failure changes nothing else.
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  InternalTurkishKeys = false;
  Direction_ = kStartDirection;
  InternalBulgarianKeys = false;
  InternalBulgarianPhoneticKeys = false;

  // One copy at a time. A second copy says so and ends; it touches nothing.
  // A lock that cannot be taken for another reason says why, naming the path.
  using Outcome = SingleInstanceLock::Outcome;
  const Outcome outcome = lock_path_.isEmpty() ? Outcome::Failed : instance_lock_.TryAcquire(lock_path_);
  if (outcome != Outcome::Taken) {
    refused_ = true;
    lock_failed_ = outcome == Outcome::Failed;
    if (!lock_failed_) SingleInstanceLock::AskHolderToShow(lock_path_);
    const QString why = lock_path_.isEmpty() ? lock_error_ : instance_lock_.Error();
    const QString message = lock_failed_ ? LockFailedMessage(why) : SecondCopyMessage(lock_path_);
    // Said on the terminal too, for a start from a shell.
    std::fprintf(stderr, "tarvelo: %s\n", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::fflush(stderr);
    // A signal that came before the box ends the start here; one that comes while the box
    // is up closes it (app/quit_on_signal.h).
    if (QuitRequested()) return false;
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok);
    box.setObjectName("SecondCopyMessage");
    box.exec();
    return false;
  }
  // A later start brings this window to the front, as the tray's "Show" does.
  instance_lock_.OnShowRequested([this] { Show1Click(); });
  // `tarvelo WORD` started again: the word is looked up here.
  instance_lock_.OnWordRequested([this](const StartWord& word) { ShowStartWord(word); });

  // Whatever the clipboard holds at start-up is left alone: emptying it would destroy
  // what the user had copied. The clipboard watcher ignores the content of the moment.
  LoadWordLists();
  AddSuggestionStrip();
  ui.ComboBox1->clearEditText();
  ApplyStartFonts();
  SelectItem(ListOf(kStartDirection), 0);  // shows "aba"
  turkceExecute();
  CollapseInfoArea();
  for (HeadwordListView* l : {ui.ListView1, ui.ListView2}) {
    anchors_.Place(l, QRect(l->x(), l->y(), l->width(), ui.Panel1->height() - kStatusHeight));
  }
  CentreOnScreen();
  show();
  // The first frame needs neither the suggestion engine, the tray icon nor the clipboard
  // popup: they come from the event loop once it is painted (the clipboard watch with the
  // popup, as the content of the moment is not looked up anyway).
  AfterFirstPaint(*this, [this] {
    suggestion_build_.Start();
    AddTrayIcon();
    JoinClipboardChain();
  });
  // The label font is registered from memory before any window exists, so there is
  // nothing to announce or redraw.
  return true;
}

// Both headword lists with the window from headword 0, the Turkish one shown, and the
// entry streams.
void TKarpuz::LoadWordLists() {
  store_.LoadTurkishHeadwords(resources_);
  FillList(ui.ListView1, Direction::TurkishToBulgarian, 0);
  ListOf(kStartDirection)->show();
  store_.LoadBulgarianHeadwords(resources_);
  FillList(ui.ListView2, Direction::BulgarianToTurkish, 0);
  store_.OpenEntryStreams(resources_);
  // Typed or pasted, the box holds no more than can match: one letter of the box is one
  // byte of its code page.
  ui.ComboBox1->lineEdit()->setMaxLength(static_cast<int>(SearchBoxLength(store_)));
}

// The suggestions' indexes are built beside the start-up; the strip waits for them.
void TKarpuz::AddSuggestionStrip() {
  Suggestions = new SuggestionStrip(store_, suggestion_build_.Engine(), ui.StatusBar1);
  ui.StatusBar1->addWidget(Suggestions, 1);
  connect(Suggestions, &SuggestionStrip::Chosen, this, &TKarpuz::ShowSuggestion);
  connect(Suggestions, &SuggestionStrip::Shown, this, &TKarpuz::ShowReading);
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    auto* first = new QShortcut(keys, this);
    first->setObjectName("ChooseFirstSuggestion");
    connect(first, &QShortcut::activated, Suggestions, [this] {
      suggestion_build_.Start();  // the strip waits for the engine here
      Suggestions->ChooseFirst();
    });
  }
}

// The menu bar: the word lists' font at 8 points.
void TKarpuz::ApplyStartFonts() {
  QFont menu_font = ui.ListView1->font();
  menu_font.setPointSize(8);
  ui.ab1->setFont(menu_font);
}

void TKarpuz::CentreOnScreen() { tarvelo::CentreOnScreen(*this); }

void TKarpuz::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  RemoveTrayIcon();
  instance_lock_.Release();
  LeaveClipboardChain();
  RestoreKeyboardLayout();
}

void TKarpuz::FormResize() {
  if (CurrentInfoState() != InfoState::Open) return;
  CollapseInfoArea();
  SetInfoState(InfoAfterResize(InfoState::Open));
  SetImage(ui.ToolButton1, InfoButtonImage(InfoState::Closed));
}

void TKarpuz::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
  FormResize();
}

void TKarpuz::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program, as the menu's exit does.
  event->accept();
  exit3Execute();
}

bool TKarpuz::eventFilter(QObject* watched, QEvent* event) {
  if (ui.ComboBox1 && watched == ui.ComboBox1) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      return MoveInListByKey(key) || ComboBox1KeyPress(key);
    }
    if (event->type() == QEvent::FocusIn) ComboBox1Enter();
  } else if (watched == ui.Panel4) {
    if (event->type() == QEvent::MouseButtonRelease &&
        ui.Panel4->rect().contains(static_cast<QMouseEvent*>(event)->pos())) {
      Panel4Click();
    }
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    for (HeadwordListView* list : {ui.ListView1, ui.ListView2}) {
      if (!list || watched != list->viewport()) continue;
      // The row under the pointer is searched for. The list, refilled by the search, must
      // not take the double click as a press on whatever row is now under the pointer.
      const QModelIndex at = list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (at.isValid()) {
        SelectItem(list, at.row());
        if (list == ui.ListView1)
          ListView1DblClick();
        else
          ListView2DblClick();
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Commands ----

void TKarpuz::exit3Execute() { QCoreApplication::quit(); }

// The number speller: a new modal dialog each time.
void TKarpuz::sayarExecute() {
  TSayaar dialog(this);
  dialog.exec();
}

// The conjugation dialog: at most one, not modal, freed when closed. It is a window of its
// own beside the main window, not one kept above it: the window that was clicked or that
// shows a looked-up verb comes to the front.
void TKarpuz::tverbsExecute() {
  if (!ConjugatorOpen) {
    auto* dialog = new Tconug();
    conjugator_ = dialog;
    ConjugatorOpen = true;
    connect(dialog, &Tconug::lookUpRequested, this, &TKarpuz::LookUpVerb);
    connect(dialog, &QObject::destroyed, this, [this] { ConjugatorOpen = false; });
  }
  if (conjugator_) {
    conjugator_->show();
    conjugator_->raise();
    conjugator_->activateWindow();
  }
}

// The entry must be in sight: the main window comes back from the tray or the task bar and
// in front of the conjugator.
Tconug* TKarpuz::Conjugator() const { return qobject_cast<Tconug*>(conjugator_.data()); }

void TKarpuz::LookUpVerb(const QString& verb) {
  SetSearchText(FromQString(verb, SearchCodePage()));
  ShowFromTray(this);
  ComboBox1Change();
}

}  // namespace tarvelo

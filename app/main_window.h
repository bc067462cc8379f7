#pragma once
// TKarpuz, the main window: the menu bar, the tool bar with the search box, the two word
// lists, the entry view and the additional-information area. It owns the dictionary store
// for the whole run. The search rules themselves live in dictionary/search_rules.h; the
// handlers here carry them out on the controls.
//
// The class is spread over files by area, each with the handlers of one part of the
// program:
//   main_window.cpp            layout, command table, FormCreate / FormDestroy / FormResize
//   main_window_search.cpp     search box, word lists, entry view, direction, information area
//   main_window_clipboard.cpp  clipboard look-up and tray icon
//   main_window_keyboard.cpp   key maps, keyboard layouts, transliteration button
//   main_window_shell.cpp      menu languages, help mode, about box
//   main_window_text.cpp       the reading window's Tools item and shortcut
//
// Text in the controls is 8-bit text in a code page, as everywhere in the program; it
// becomes Unicode only inside the widgets (platform/qt/qt_text.h).

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/anchors.h"
#include "app/headword_list_view.h"
#include "app/menu_languages.h"
#include "app/single_instance.h"
#include "app/start_request.h"
#include "app/suggestion_strip.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/key_maps.h"
#include "dictionary/search_rules.h"
#include "platform/codepage.h"
#include "platform/resources.h"

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace tarvelo {

class ClipboardReader;
class DocumentView;
class LearnerTools;
class ReadingWindow;
class TForm1;
class Tconug;
class TrayIcon;

// A label whose text is 8-bit bytes shown in a code page, like a label whose font names a
// character set: changing the code page shows the same bytes anew.
class CodePageLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CodePageLabel(QWidget* parent, CodePage page) : QLabel(parent), page_(page) {}
  void SetBytes(std::string_view bytes);
  const std::string& Bytes() const { return bytes_; }
  void SetCodePage(CodePage page);
  CodePage Page() const { return page_; }

  // A word-wrapped label in a room taller than most of its texts keeps its height to its
  // text's, up to the room left below its top less `bottom_margin`: a new text then repaints
  // the lines it and the one before covered, not the whole room. Refit() after the label
  // was placed anew.
  void FitHeightToText(int bottom_margin);
  void Refit();

 private:
  void ShowText();

  std::string bytes_;
  CodePage page_;
  std::optional<int> fit_margin_;
};

class TKarpuz : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and runs FormCreate with the dictionary of `resources` (pictures
  // always come from the program's own resources), which must
  // outlive the window. When another copy of the program runs, FormCreate shows the
  // second-copy message and stops: Refused() is then true and the window must not be
  // shown. When the lock cannot be taken for another reason (no private folder,
  // permission, I/O) it says why and stops the same way, and LockFailed() is true.
  // `lock_path` empty: the lock in the user's private folder.
  explicit TKarpuz(const ResourceSet& resources = EmbeddedResources(), const QString& lock_path = QString(),
                   QWidget* parent = nullptr);
  ~TKarpuz() override;

  bool Refused() const { return refused_; }
  // The conjugation dialog while it is open: a window of its own beside this one, not a
  // child of it.
  Tconug* Conjugator() const;
  bool LockFailed() const { return lock_failed_; }

  // The speak buttons, the star, the History menu and the word book (app/learner_tools.h).
  LearnerTools* Learner() const { return learner_; }
  // The reading window of whole texts (app/reading_window.h), null until first shown; and
  // showing it (Tools menu, Ctrl+R), with `text` in it when one is given.
  ReadingWindow* Reader() const;
  void ShowReader(const QString& text = QString());
  // The reading window with the last copied text of several words (a click on the
  // clipboard popup, Ctrl+Shift+R); with no such text, as it stands.
  void ReadCopiedText();
  // The language of the menus.
  MenuLanguage CurrentMenuLanguage() const { return menu_language_; }
  // Shows a headword's entry as a look-up of it does, in its direction (switched when it
  // is the other one).
  void OpenHeadword(Direction d, std::string_view headword);
  // `tarvelo WORD`: looks the word up as a copied word is (its direction, the search
  // box, the best suggestion for a form) and brings the window to the front.
  void ShowStartWord(const StartWord& word);

  // The texts of the second-copy message, naming the lock file the running copy holds.
  static QString SecondCopyMessage(const QString& lock_path);
  // The message of a start that cannot take the lock, `reason` naming the path.
  static QString LockFailedMessage(const QString& reason);

  // ---- State of the window (also read by the other windows) ----
  Direction direction() const { return Direction_; }
  // The headword at the top of the word list of `d` (each list shows a window of its
  // headwords, moved by the searches).
  std::size_t ListWindowStart(Direction d) const {
    return d == Direction::TurkishToBulgarian ? TurkishWindowStart : BulgarianWindowStart;
  }
  // Whether the help mode (F1) is on: the tip window follows the pointer.
  bool InHelpMode() const { return HelpMode; }
  // The key map the search box types with; none while the keys type as the system's
  // layout has them (Windows typing).
  std::optional<KeyMap> ActiveKeyMap() const {
    if (InternalTurkishKeys) return KeyMap::Turkish;
    if (InternalBulgarianPhoneticKeys) return KeyMap::BulgarianPhonetic;
    if (InternalBulgarianKeys) return KeyMap::BulgarianBds;
    return std::nullopt;
  }
  InfoState CurrentInfoState() const { return info_state_; }  // painted as the colour of Panel4
  const DictionaryStore& Store() const { return store_; }

  // The search text as bytes in the search box's code page.
  std::string SearchText() const;
  CodePage SearchCodePage() const { return HeadwordCodePage(Direction_); }
  // Whether the text of the search box is the headword on display, as the last search
  // found (an emptied box or a direction switch: not found). The box's colour shows it:
  // kFoundColour or kWindowColour.
  bool SearchFound() const { return found_; }
  std::uint32_t SearchBoxColour() const { return found_ ? kFoundColour : kWindowColour; }
  // Whether the entry on display is one the user stopped on rather than one passed by:
  // one chosen in a word list, opened, or shown by a search whose text it is. An entry
  // shown for a prefix being typed or by a direction switch is passed by.
  bool EntryStoppedOn() const;

  // The clipboard popup (null before JoinClipboardChain) and the tray icon.
  TForm1* Form1() const { return popup_; }
  TrayIcon* Tray() const { return tray_; }

  // The menu-bar item at a position (0-based indexes from the bar down, separators count):
  // {0} the first menu, {0, 0, 2} the German item. Null for a position that has none.
  QAction* MenuItemAt(std::initializer_list<int> path) const;

  // The captions of a word list's items, as bytes in the list's code page.
  const std::vector<std::string_view>& Items(const HeadwordListView* list) const { return list->Items(); }
  // The selected item of a word list, if any.
  static std::optional<std::size_t> SelectedItem(const HeadwordListView* list);

  // The image index a tool button shows (its place in ImageList1).
  static int ImageIndex(const QToolButton* button);

 signals:
  // Another entry is on display (Label2, Label3); and it was opened on purpose, as a
  // word-list click or the clipboard popup does, rather than passed by while typing.
  void entryShown();
  void entryOpened();
  // The search box ran its search (the user typed, pasted or chose a word).
  void searched();
  void menuLanguageChanged();

 private slots:
  // ---- Search box, word lists, entry view (main_window_search.cpp) ----
  void ComboBox1Change();
  // A suggestion was chosen: its headword goes into the search box and is searched for,
  // as if it had been typed.
  void ShowSuggestion(tarvelo::Direction d, std::size_t index);
  void ListView1SelectItem(int item);
  void ListView2SelectItem(int item);
  void ToolButton7Click();
  void ToolButton8Click();
  void ApplyDirection();
  void ToolButton11Click();
  void ToolButton12Click();
  void ListView1DblClick();
  void ListView2DblClick();
  void Panel4Click();
  void ToolButton1Click();
  void CollapseInfoArea();

  // ---- Commands (main_window.cpp) ----
  void exit3Execute();
  void sayarExecute();
  void tverbsExecute();
  // A verb sent by the conjugation window: into the search box, the window to the front,
  // and the search run as if typed.
  void LookUpVerb(const QString& verb);

  // ---- Clipboard and tray (main_window_clipboard.cpp) ----
  void AddTrayIcon();
  void RemoveTrayIcon();
  void JoinClipboardChain();
  void LeaveClipboardChain();
  void Show1Click();
  void Exit1Click();
  void Exit2Click();
  // One clipboard notice: the look-up of the copied text, then the window restored or the
  // popup shown.
  void ClipboardChanged();

  // ---- Keyboard and transliteration (main_window_keyboard.cpp) ----
  void ComboBox1Enter();
  void Windows1Click();
  void Internal1Click();
  void InternalBulgarian1Click();
  void InternalBulgarianPhonetic1Click();
  void ToolButton19Click();
  void RestoreKeyboardLayout();

  // ---- Menu languages, help mode, about box (main_window_shell.cpp) ----
  void bulgarianExecute();
  void englishExecute();
  void germanExecute();
  void turkceExecute();
  void helpexecExecute();
  void whatsthisExecute();
  void aboutExecute();

  // ---- Help tips (main_window_shell.cpp): mouse moves over the tipped controls, at X, Y in
  // the control's client coordinates (both word lists report as ListView1) ----
  void ToolButton12MouseMove(int x, int y);
  void ToolButton11MouseMove(int x, int y);
  void ToolButton1MouseMove(int x, int y);
  void ToolButton4MouseMove(int x, int y);
  void ToolButton6MouseMove(int x, int y);
  void ToolButton17MouseMove(int x, int y);
  void ToolButton14MouseMove(int x, int y);
  void ListView1MouseMove(int x, int y);
  void Panel3MouseMove(int x, int y);
  void Panel2MouseMove(int x, int y);

 private:
  // Sets the flag of ToolButton17, the character set of the menu bar's font and the
  // fourteen captions of the menu bar (main_window_shell.cpp).
  void ApplyMenuLanguage(int image_index, int charset, const std::array<std::string, 14>& captions);
  // The tooltips of the tool-bar buttons, in the code page of the menu language's charset.
  void ApplyToolBarTips(int charset, const ToolBarTips& tips);

  // Shows, moves or hides the help tip for one mouse move over `control` (main_window_shell.cpp).
  void ShowHelpTip(QWidget* control, int x, const std::string& text, int y);

  // The key press of the search box (main_window_keyboard.cpp); true when it consumed the key.
  bool ComboBox1KeyPress(class QKeyEvent* event);
  // Down, Up, PageDown and PageUp in the search box move the selection of the visible
  // list (main_window_search.cpp); true when the key was one of them.
  bool MoveInListByKey(const QKeyEvent* event);
  // The focus to the search box with its text selected (Ctrl+L, F6).
  void FocusSearchBox();
  // Sets the language of the menus (the whole column of the table).
  void SetMenuLanguage(MenuLanguage language);
  // Sets the search text from code, which never runs the search.
  void SetSearchText(std::string_view bytes);
  // Gives a tool button the image of ImageList1 at `index`.
  void SetImage(QToolButton* button, int index);
  // A choice of the keyboard menu: its picture, the system layout and the key map.
  struct TypingChoice;
  void ChooseTyping(const TypingChoice& c);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window's own parts, which place themselves beside its controls.
  friend class LearnerTools;
  friend class FormsPanel;

  // ---- Controls (names as in the layout) ----
  struct Ui {
    QMenuBar* ab1 = nullptr;
    QToolBar* VLToolBar = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* ToolButton7 = nullptr;   // Turkish → Bulgarian
    QToolButton* ToolButton8 = nullptr;   // Bulgarian → Turkish
    QToolButton* ToolButton12 = nullptr;  // previous
    QToolButton* ToolButton11 = nullptr;  // next
    QToolButton* ToolButton1 = nullptr;   // additional information
    QToolButton* ToolButton19 = nullptr;  // transliterate
    QToolButton* ToolButton4 = nullptr;   // number speller
    QToolButton* ToolButton6 = nullptr;   // verb conjugator
    QToolButton* ToolButton17 = nullptr;  // menu language, PopupMenu2
    QToolButton* ToolButton14 = nullptr;  // keyboard, PopupMenu1
    QToolButton* ToolButton16 = nullptr;  // help mode
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QWidget* Panel1 = nullptr;
    HeadwordListView* ListView1 = nullptr;  // Turkish headwords, Windows-1254
    HeadwordListView* ListView2 = nullptr;  // Bulgarian headwords, Windows-1251
    QFrame* Panel3 = nullptr;
    CodePageLabel* Label2 = nullptr;  // headword
    CodePageLabel* Label3 = nullptr;  // translation
    QLabel* ReadingLine = nullptr;    // over an entry a text that is not a headword brought up
    QWidget* Panel2 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* Image1 = nullptr;
    DocumentView* RichEdit1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
  };
  Ui ui;
  // The suggestions for a text that is not exactly a headword, in the status bar (made at
  // start-up, after the dictionary is loaded).
  SuggestionStrip* Suggestions = nullptr;
  // ---- Actions of ActionManager1 (object names as the action names) ----
  QAction* bulgarian = nullptr;
  QAction* english = nullptr;
  QAction* german = nullptr;
  QAction* turkce = nullptr;
  QAction* exit3 = nullptr;
  QAction* sayar = nullptr;
  QAction* tverbs = nullptr;
  QAction* helpexec = nullptr;
  QAction* whatsthis = nullptr;
  QAction* about = nullptr;
  QAction* settings = nullptr;
  QAction* info = nullptr;
  QAction* help = nullptr;

  // ---- State of the window ----
  std::size_t TurkishWindowStart = 0;
  std::size_t BulgarianWindowStart = 0;
  bool InternalTurkishKeys = false;
  bool InternalBulgarianKeys = false;
  bool InternalBulgarianPhoneticKeys = false;  // the phonetic map instead of BDS
  bool HelpMode = false;
  bool ConjugatorOpen = false;

 private:
  void BuildLayout();
  void BuildActions();
  void BuildMenuBar();
  void BuildToolBar();
  void BuildDictionaryView();
  void ConnectHelpTips();  // main_window_shell.cpp
  void LayOut();
  bool FormCreate();
  void FormDestroy();
  void FormResize();

  // The one direction switch: the direction buttons, the visible list, the code pages of
  // the search box and the entry labels, and item 0 of the list shown.
  void SetDirection(Direction d);
  QAction* LanguageAction(MenuLanguage language) const;
  QToolButton* ToolBarButtonOf(ToolBarButton button) const;
  // The two halves of a clipboard notice (main_window_clipboard.cpp).
  void LookUpCopiedWord(const struct CopiedWord& copied);
  // `copied_form`, when given, is the copied text a suggestion was looked up for.
  void AnswerCopiedWord(bool looked_up, const QString& copied_form);
  // Looks up the best suggestion for `text` in the current direction as if it had been
  // typed; false when there is none.
  bool LookUpBestSuggestion(const QString& text);
  void SwitchDirection();
  void SetInfoState(InfoState s);
  void OpenInfoArea();
  void ShowInfoOf(const TurkishEntry& entry);
  // The steps of FormCreate.
  void LoadWordLists();
  void ApplyStartFonts();
  void CentreOnScreen();
  void SetFound(bool found);
  HeadwordListView* VisibleList() const;
  HeadwordListView* ListOf(Direction d) const;
  std::size_t& WindowStartOf(Direction d);
  // Shows entry `item` of the list of `d`, unless the entry on display is of that
  // direction with the same caption (the second of two equal headwords keeps the first's).
  void ShowEntry(Direction d, int item);
  // A key map's letter of the other direction's alphabet typed into the search box: the
  // box goes over to that direction with what was typed before it, unless that holds
  // letters of this direction's alphabet.
  void FollowTypedLetter(Direction d);
  std::size_t& WindowStart();
  void FillList(HeadwordListView* list, Direction d, std::size_t start);
  std::string_view Caption(const HeadwordListView* list, int item) const;
  void SelectItem(HeadwordListView* list, int item);
  void SearchForHeadword(std::size_t index);
  void ListSelectionChanged(HeadwordListView* list);
  void PlacePanels(QRect panel3, QRect panel2);
  // The suggestion strip follows the search box; for a found text it offers only the other
  // headwords of the same letters (sik: sık, şık).
  void UpdateSuggestions(bool found);
  // The strip in the status bar and its Ctrl+Enter, over an engine built on a worker thread.
  void AddSuggestionStrip();
  // Headword `index` of `d`'s list in the entry view (d is the current direction).
  void ShowEntryAt(Direction d, std::size_t index);

  // ---- The entry of a sure reading of a text that is not a headword (main_window_reading.cpp) ----
  // When the strip's first suggestion for the box's unfound text is a sure reading (a form,
  // other marks, Bulgarian in Latin letters), its entry is shown under a line that says how
  // the text was read; the list stays where the search put it.
  void ShowReading();
  // Takes the line away and gives the entry view back to the list; true when it was shown.
  bool HideReading();
  void SayReading();  // the line in the menu language
  struct Reading {
    std::string typed_utf8;
    std::size_t index = 0;
    suggest::Kind kind = suggest::Kind::Form;
    std::string analysis_utf8;
  };
  std::optional<Reading> reading_;

  const ResourceSet& resources_;
  DictionaryStore store_;
  SuggestionEngineBuild suggestion_build_{store_, resources_};  // started after the first paint
  std::array<QIcon, 21> images_;                                // ImageList1, drawn when first used
  Anchors panel3_anchors_;
  Anchors panel2_anchors_;
  SingleInstanceLock instance_lock_;
  QString lock_error_;  // why there is no lock path; before lock_path_, which fills it
  QString lock_path_;
  InfoState info_state_ = InfoState::None;
  bool refused_ = false;
  bool lock_failed_ = false;
  bool destroyed_ = false;
  Direction Direction_ = kStartDirection;
  bool found_ = false;
  // The next search scans from headword 0: the box was emptied since the last search.
  bool search_afresh_ = true;
  // The entry on display: its direction and headword index, and whether a search or a
  // direction switch showed it while the user was on the way to another.
  struct ShownEntry {
    Direction direction = kStartDirection;
    std::size_t index = 0;
    bool passed_by = false;
  };
  std::optional<ShownEntry> shown_;
  bool showing_on_the_way_ = false;  // while a search or a direction switch selects item 0
  Anchors anchors_;
  QPointer<QWidget> conjugator_;
  TForm1* popup_ = nullptr;
  TrayIcon* tray_ = nullptr;
  bool clipboard_notice_waiting_ = false;
  MenuLanguage menu_language_ = MenuLanguage::Turkish;
  LearnerTools* learner_ = nullptr;
  // The reading window's item in the Tools menu, and the window (main_window_text.cpp).
  void AddReaderItem();
  void RetitleReader();
  QAction* reader_item_ = nullptr;
  QPointer<ReadingWindow> reader_;
  QString copied_text_;  // the last copied text, when it was of several words
  ClipboardReader* clipboard_ = nullptr;  // while the window is in the clipboard chain
};

// The one main window, for the other windows (null while there is none).
TKarpuz* Karpuz();

}  // namespace tarvelo

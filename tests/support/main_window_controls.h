#pragma once
// The main window's controls and commands as its tests reach them: found by their object
// names, which are the names the layout gives them.

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/document_view.h"
#include "app/headword_list_view.h"
#include "app/main_window.h"
#include "app/suggestion_strip.h"
#include "tests/support/controls.h"

namespace tarvelo::testing {

struct MainWindowControls {
  QMenuBar* ab1;
  QToolBar* VLToolBar;
  QComboBox* ComboBox1;
  QToolButton* ToolButton7;   // Turkish → Bulgarian
  QToolButton* ToolButton8;   // Bulgarian → Turkish
  QToolButton* ToolButton12;  // previous
  QToolButton* ToolButton11;  // next
  QToolButton* ToolButton1;   // additional information
  QToolButton* ToolButton19;  // transliterate
  QToolButton* ToolButton4;   // number speller
  QToolButton* ToolButton6;   // verb conjugator
  QToolButton* ToolButton17;  // menu language
  QToolButton* ToolButton14;  // keyboard
  QToolButton* ToolButton16;  // help mode
  QMenu* PopupMenu1;
  QMenu* PopupMenu2;
  QWidget* Panel1;
  HeadwordListView* ListView1;
  HeadwordListView* ListView2;
  QFrame* Panel3;
  CodePageLabel* Label2;  // headword
  CodePageLabel* Label3;  // translation
  QLabel* ReadingLine;
  QWidget* Panel2;
  QFrame* Panel4;
  QFrame* Panel5;
  QLabel* Image1;
  DocumentView* RichEdit1;
  QStatusBar* StatusBar1;
};

inline MainWindowControls Ui(const TKarpuz& window) {
  return {
      Control<QMenuBar>(window, "ab1"),
      Control<QToolBar>(window, "VLToolBar"),
      Control<QComboBox>(window, "ComboBox1"),
      Control<QToolButton>(window, "ToolButton7"),
      Control<QToolButton>(window, "ToolButton8"),
      Control<QToolButton>(window, "ToolButton12"),
      Control<QToolButton>(window, "ToolButton11"),
      Control<QToolButton>(window, "ToolButton1"),
      Control<QToolButton>(window, "ToolButton19"),
      Control<QToolButton>(window, "ToolButton4"),
      Control<QToolButton>(window, "ToolButton6"),
      Control<QToolButton>(window, "ToolButton17"),
      Control<QToolButton>(window, "ToolButton14"),
      Control<QToolButton>(window, "ToolButton16"),
      Control<QMenu>(window, "PopupMenu1"),
      Control<QMenu>(window, "PopupMenu2"),
      Control<QWidget>(window, "Panel1"),
      Control<HeadwordListView>(window, "ListView1"),
      Control<HeadwordListView>(window, "ListView2"),
      Control<QFrame>(window, "Panel3"),
      Control<CodePageLabel>(window, "Label2"),
      Control<CodePageLabel>(window, "Label3"),
      Control<QLabel>(window, "ReadingLine"),
      Control<QWidget>(window, "Panel2"),
      Control<QFrame>(window, "Panel4"),
      Control<QFrame>(window, "Panel5"),
      Control<QLabel>(window, "Image1"),
      Control<DocumentView>(window, "RichEdit1"),
      Control<QStatusBar>(window, "StatusBar1"),
  };
}

// A command of the window's menus and tool bar (ActionManager1), by its name.
inline QAction* Command(const TKarpuz& window, const char* name) { return Control<QAction>(window, name); }

// The suggestions in the status bar.
inline SuggestionStrip* Suggestions(const TKarpuz& window) {
  return Control<SuggestionStrip>(window, "SuggestionStrip");
}

}  // namespace tarvelo::testing

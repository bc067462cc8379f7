#pragma once
// The help window of the menu's "Help" item: what each part of the main window does, the
// keyboard shortcuts, and the credits and licences, in the menu language (app/help_texts.h).
// One window, made on first use; Escape closes it.

#include <QDialog>

class QTextBrowser;

namespace tarvelo {

class TKarpuz;
struct HelpText;

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);
  QTextBrowser* Text = nullptr;

  // The text in a menu language (written anew when the window comes up).
  void ShowIn(const HelpText& text);
};

// Shows the help window of `window` in its menu language, making it the first time.
HelpWindow* ShowHelpWindow(TKarpuz* window);

}  // namespace tarvelo

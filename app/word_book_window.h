#pragma once
// The word book window: the starred entries, newest first, with their translations and
// directions. Enter or a double click opens an entry in the main window, Delete or
// "Remove" takes it out of the book, "Export…" writes the flash-card TSV, Escape closes.
// Made on first use and kept; it shows the book as it is whenever it comes up.

#include <QDialog>

#include "app/learner_texts.h"
#include "learning/learner_files.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tarvelo {

class TKarpuz;

class WordBookWindow : public QDialog {
  Q_OBJECT

 public:
  WordBookWindow(TKarpuz* main_window, learning::WordBook& book);

  QTreeWidget* List = nullptr;
  QPushButton* OpenButton = nullptr;
  QPushButton* RemoveButton = nullptr;
  QPushButton* ExportButton = nullptr;
  QLabel* Note = nullptr;  // how the last export went

  void Refill();
  void Retitle(const LearnerTexts& texts);

 signals:
  void changed();  // an entry was removed
  void opened();   // an entry was opened in the main window

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OpenCurrent();
  void RemoveCurrent();
  void Export();
  int CurrentIndex() const;

  TKarpuz* main_window_;
  learning::WordBook& book_;
  LearnerTexts texts_;
};

}  // namespace tarvelo

#include "app/search_box_paste.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace tarvelo {
namespace {

// A menu item as the line edit's own menu shows it: Qt's caption (in Qt's translation),
// the shortcut after a tab.
QAction* AddItem(QMenu* menu, const char* caption, QKeySequence::StandardKey key, bool enabled) {
  QString text = QCoreApplication::translate("QLineEdit", caption);
  const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
  if (!shortcut.isEmpty()) text += QLatin1Char('\t') + shortcut;
  QAction* action = menu->addAction(text);
  action->setEnabled(enabled);
  return action;
}

}  // namespace

SearchBoxPaste::SearchBoxPaste(QComboBox* box, TextSource source)
    : QObject(box), edit_(box->lineEdit()), source_(std::move(source)) {
  box->installEventFilter(this);
  edit_->installEventFilter(this);
}

bool SearchBoxPaste::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!key->matches(QKeySequence::Paste)) break;
      // The box keeps the paste keys from the window's shortcuts, as the line edit does.
      event->accept();
      if (event->type() == QEvent::KeyPress) Paste();
      return true;
    }
    case QEvent::ContextMenu:
      if (watched == edit_) {
        ShowMenu(static_cast<QContextMenuEvent*>(event));
        return true;
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void SearchBoxPaste::Paste() {
  if (edit_->isReadOnly()) return;
  const std::optional<QString> text = source_();
  // As the line edit's own paste: nothing to paste leaves a selection alone.
  if (!text || text->isEmpty()) return;
  edit_->insert(*text);
}

void SearchBoxPaste::ShowMenu(QContextMenuEvent* event) {
  // The line edit's own menu asks the clipboard whether to enable Paste: this one always
  // offers it, and Paste then does nothing when there is nothing to paste.
  const bool writable = !edit_->isReadOnly();
  const bool selected = edit_->hasSelectedText();
  QMenu menu(edit_);
  QObject::connect(AddItem(&menu, "&Undo", QKeySequence::Undo, writable && edit_->isUndoAvailable()),
                   &QAction::triggered, edit_, &QLineEdit::undo);
  QObject::connect(AddItem(&menu, "&Redo", QKeySequence::Redo, writable && edit_->isRedoAvailable()),
                   &QAction::triggered, edit_, &QLineEdit::redo);
  menu.addSeparator();
  QObject::connect(AddItem(&menu, "Cu&t", QKeySequence::Cut, writable && selected), &QAction::triggered, edit_,
                   &QLineEdit::cut);
  QObject::connect(AddItem(&menu, "&Copy", QKeySequence::Copy, selected), &QAction::triggered, edit_, &QLineEdit::copy);
  QAction* paste = AddItem(&menu, "&Paste", QKeySequence::Paste, writable);
  paste->setObjectName("paste");
  QObject::connect(paste, &QAction::triggered, this, &SearchBoxPaste::Paste);
  QObject::connect(AddItem(&menu, "Delete", QKeySequence::UnknownKey, writable && selected), &QAction::triggered, edit_,
                   &QLineEdit::del);
  menu.addSeparator();
  QObject::connect(AddItem(&menu, "Select All", QKeySequence::SelectAll,
                           !edit_->text().isEmpty() && edit_->selectedText() != edit_->text()),
                   &QAction::triggered, edit_, &QLineEdit::selectAll);
  menu.setObjectName("SearchBoxMenu");
  menu.exec(event->globalPos());
}

}  // namespace tarvelo

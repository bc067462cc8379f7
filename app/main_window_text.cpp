// TKarpuz: the reading window's item in the Tools menu (Ctrl+R), after the word book's,
// and the reading of a copied text of several words (the clipboard popup, Ctrl+Shift+R).
#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "app/reading_texts.h"
#include "app/reading_window.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {

void TKarpuz::AddReaderItem() {
  reader_item_ = new QAction(this);
  reader_item_->setObjectName("ReadText");
  reader_item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(reader_item_, &QAction::triggered, this, [this] { ShowReader(); });
  MenuItemAt({1})->menu()->addAction(reader_item_);
  addAction(reader_item_);
  auto* read_copied = new QAction(this);
  read_copied->setObjectName("ReadCopiedText");
  read_copied->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  connect(read_copied, &QAction::triggered, this, &TKarpuz::ReadCopiedText);
  addAction(read_copied);
  connect(this, &TKarpuz::menuLanguageChanged, this, &TKarpuz::RetitleReader);
  RetitleReader();
}

void TKarpuz::RetitleReader() {
  const ReadingTexts t = ReadingTextsOf(menu_language_);
  reader_item_->setText(ToQString(t.menu_item, t.page));
  if (reader_) reader_->Retitle(t);
}

ReadingWindow* TKarpuz::Reader() const { return reader_; }

void TKarpuz::ReadCopiedText() { ShowReader(copied_text_); }

void TKarpuz::ShowReader(const QString& text) {
  if (!reader_) {
    suggestion_build_.Start();  // the window reads with the suggestion engine
    reader_ = new ReadingWindow(this, suggestion_build_.Engine());
  }
  if (!text.isEmpty()) reader_->SetText(text);
  reader_->show();
  reader_->raise();
  reader_->activateWindow();
}

}  // namespace tarvelo

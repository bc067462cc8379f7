/*
 * A dialog that lists the word book, one row per entry in the order of book_.Entries(), and lets
 * the user open, remove or export entries. Refill rebuilds every row from the book, so row numbers
 * are entry indices, and CurrentIndex relies on that. Retitle sets the texts and keeps them for
 * Export's dialog and note, so it has to run before Export is used. Opening hands the entry to the
 * main window and emits opened; removing changes the book, refills the list and emits changed.
 */
#include "app/word_book_window.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/main_window.h"
#include "learning/store_file.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/save_folder.h"

namespace tarvelo {
namespace {

// A translation's lines on one row.
QString OneLine(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral("; ")); }

}  // namespace

WordBookWindow::WordBookWindow(TKarpuz* main_window, learning::WordBook& book)
    : QDialog(main_window), main_window_(main_window), book_(book) {
  setObjectName("WordBookWindow");
  resize(520, 380);
  List = new QTreeWidget(this);
  List->setObjectName("WordBookList");
  List->setColumnCount(3);
  List->setRootIsDecorated(false);
  List->setUniformRowHeights(true);
  List->setAllColumnsShowFocus(true);
  // Only the translation column stretches; Refill sizes the word and direction columns to their
  // contents.
  List->header()->setStretchLastSection(false);
  List->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Lets eventFilter catch the Delete key in the list.
  List->installEventFilter(this);
  connect(List, &QTreeWidget::itemDoubleClicked, this, &WordBookWindow::OpenCurrent);

  OpenButton = new QPushButton(this);
  RemoveButton = new QPushButton(this);
  ExportButton = new QPushButton(this);
  OpenButton->setObjectName("OpenButton");
  RemoveButton->setObjectName("RemoveButton");
  ExportButton->setObjectName("ExportButton");
  OpenButton->setDefault(true);  // Enter opens the entry under the cursor
  // With autoDefault off, Enter never presses Remove or Export, even when one of these buttons has
  // focus.
  for (QPushButton* b : {RemoveButton, ExportButton}) b->setAutoDefault(false);
  connect(OpenButton, &QPushButton::clicked, this, &WordBookWindow::OpenCurrent);
  connect(RemoveButton, &QPushButton::clicked, this, &WordBookWindow::RemoveCurrent);
  connect(ExportButton, &QPushButton::clicked, this, &WordBookWindow::Export);
  Note = new QLabel(this);
  Note->setObjectName("ExportNote");
  Note->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OpenButton);
  buttons->addWidget(RemoveButton);
  buttons->addStretch(1);
  buttons->addWidget(ExportButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List, 1);
  layout->addLayout(buttons);
  layout->addWidget(Note);
}

void WordBookWindow::Retitle(const LearnerTexts& texts) {
  texts_ = texts;
  const auto q = [&texts](const std::string& bytes) { return ToQString(bytes, texts.page); };
  setWindowTitle(q(texts.word_book_title));
  List->setHeaderLabels({q(texts.column_word), q(texts.column_translation), q(texts.column_direction)});
  OpenButton->setText(q(texts.open));
  RemoveButton->setText(q(texts.remove));
  ExportButton->setText(q(texts.export_tsv));
}

void WordBookWindow::Refill() {
  // Remembered so that the cursor stays at about the same place after the list is rebuilt; the
  // value is -1 when nothing is current.
  const int current = List->currentIndex().row();
  List->clear();
  for (const learning::WordBookEntry& e : book_.Entries()) {
    const QString translation = ToQString(e.translation, TranslationCodePage(e.direction));
    auto* item = new QTreeWidgetItem(List);
    item->setText(0, ToQString(e.headword, HeadwordCodePage(e.direction)));
    item->setText(1, OneLine(translation));
    item->setToolTip(1, translation);
    item->setText(2, e.direction == Direction::TurkishToBulgarian ? QStringLiteral("TR → BG")
                                                                   : QStringLiteral("BG → TR"));
  }
  List->resizeColumnToContents(0);
  List->resizeColumnToContents(2);
  if (List->topLevelItemCount() > 0) {
    // Clamping keeps the row in range: after the last of five rows (row 4) is removed, four remain
    // and row 3 is selected, while -1 becomes row 0.
    List->setCurrentItem(List->topLevelItem(std::clamp(current, 0, List->topLevelItemCount() - 1)));
  }
  RemoveButton->setEnabled(List->topLevelItemCount() > 0);
  OpenButton->setEnabled(List->topLevelItemCount() > 0);
}

int WordBookWindow::CurrentIndex() const {
  const int row = List->currentIndex().row();
  // The result is -1 when there is no current row or the row lies past the end of the book.
  return row >= 0 && static_cast<std::size_t>(row) < book_.Entries().size() ? row : -1;
}

void WordBookWindow::OpenCurrent() {
  const int row = CurrentIndex();
  if (row < 0) return;
  const learning::WordBookEntry e = book_.Entries()[static_cast<std::size_t>(row)];
  main_window_->OpenHeadword(e.direction, e.headword);
  main_window_->raise();
  main_window_->activateWindow();
  emit opened();
}

void WordBookWindow::RemoveCurrent() {
  const int row = CurrentIndex();
  if (row < 0) return;
  // A copy, so the direction and headword given to Remove do not lie inside the list that Remove
  // changes.
  const learning::WordBookEntry e = book_.Entries()[static_cast<std::size_t>(row)];
  book_.Remove(e.direction, e.headword);
  Refill();
  emit changed();
}

void WordBookWindow::Export() {
  const QString path = QFileDialog::getSaveFileName(
      this, ToQString(texts_.export_tsv, texts_.page), QDir(SaveFolder()).filePath(QStringLiteral("wordbook.tsv")),
      QStringLiteral("TSV (*.tsv);;* (*)"), nullptr, QFileDialog::DontUseNativeDialog);
  if (path.isEmpty()) return;
  // The folder is remembered even if the write then fails.
  RememberSaveFolder(path);
  std::string error;
  // WriteFileAtomically reports a failure in `error`, which the note shows after the failure text.
  if (learning::WriteFileAtomically(path.toStdString(), book_.ExportTsv(), error)) {
    Note->setText(ToQString(texts_.export_done, texts_.page) + QDir::toNativeSeparators(path));
  } else {
    Note->setText(ToQString(texts_.export_failed, texts_.page) + QString::fromStdString(error));
  }
}

bool WordBookWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    RemoveCurrent();
    // The Delete key is consumed here; other events go on as usual.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tarvelo

#pragma once
// Paste into the search box without waiting on the clipboard's owner. Qt's own paste (the
// paste keys, the Paste item of the box's menu, and the menu itself, which asks whether
// there is text to paste) reads the clipboard on the window's thread and waits for an
// owner that never answers for seconds. Here the keys and the menu paste the text that
// `source` gives, which waits only as long as it chooses; the menu is the box's usual one.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QContextMenuEvent;
class QLineEdit;

namespace tarvelo {

class SearchBoxPaste : public QObject {
 public:
  // The clipboard's text now, or nothing when there is none to paste.
  using TextSource = std::function<std::optional<QString>()>;

  // Watches `box` (an editable combo box, which hands its keys to its line edit past any
  // filter there) and its line edit (which gets the menu's event). Filters installed on
  // the box later run first.
  SearchBoxPaste(QComboBox* box, TextSource source);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paste();
  void ShowMenu(QContextMenuEvent* event);

  QLineEdit* edit_;
  TextSource source_;
};

}  // namespace tarvelo

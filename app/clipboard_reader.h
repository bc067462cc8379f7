#pragma once
// How the main window hears of the system clipboard: one Changed() per change, on the GUI
// thread, and the newest text on request. Changes that come while one waits to be taken
// merge into it, so a clipboard that changes faster than the window can search never piles
// up work, and an answer that is no longer the newest is never taken.
//
// On X the text is read on a connection and a thread of their own (X11ClipboardWatcher):
// an owner that answers late, or never, does not hold up the window. Elsewhere (Wayland,
// offscreen) Qt's clipboard is read when the text is taken.

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tarvelo {

class X11ClipboardWatcher;

class ClipboardReader : public QObject {
  Q_OBJECT

 public:
  explicit ClipboardReader(QObject* parent = nullptr);
  ~ClipboardReader() override;  // no Changed() after this

  // True when the text comes through our own X connection.
  bool ReadsX() const { return watcher_ != nullptr; }

  // The newest text; nothing when the clipboard was emptied or holds no text. Ends the
  // wait: the next change gives a new Changed().
  std::optional<QString> TakeText();

  // What a paste inserts: the clipboard's text now, waiting at most `wait_ms` for an owner
  // that has not answered yet (on X; a copy made in this program is read at once), and
  // nothing when it holds no text or its owner did not answer in time. Unlike TakeText, it
  // leaves Changed() alone.
  std::optional<QString> CurrentText(int wait_ms);

 signals:
  void Changed();

 private:
  // The X watcher's thread: keeps `text` as the newest, and tells the GUI thread unless
  // a change is already waiting.
  void Arrived(std::optional<std::string> text);

  std::mutex mutex_;
  bool waiting_ = false;                          // a Changed() is on its way and not yet taken
  std::optional<std::string> x_text_;             // UTF-8, from the X watcher
  std::unique_ptr<X11ClipboardWatcher> watcher_;  // last: stopped before the rest goes
};

}  // namespace tarvelo

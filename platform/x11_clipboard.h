#pragma once
// The X clipboard, read without ever waiting for its owner. A connection and a thread of
// their own follow the owner changes (XFixes) and ask each new owner for its text; the
// answer is taken whenever the owner gives it. An owner that never answers, or exits
// instead, leaves one unanswered request behind, which the next change replaces: no
// other thread ever waits for it longer than it chooses to (CurrentText).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tarvelo {

class X11ClipboardWatcher {
 public:
  // Runs on the watcher's thread for each change of the clipboard's owner once its answer
  // is known, unless a newer change came first: the text as UTF-8 bytes (at most
  // kMaxTextBytes, as the owner sent them), or nothing when the clipboard was emptied or
  // its owner offers no text.
  using Handler = std::function<void(std::optional<std::string> text)>;

  static constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;

  // `display`: an X display name; nullptr takes $DISPLAY. The content the clipboard has
  // when the watcher starts is not reported, but read for CurrentText.
  explicit X11ClipboardWatcher(Handler handler, const char* display = nullptr);
  ~X11ClipboardWatcher();  // stops the thread; no handler runs afterwards
  X11ClipboardWatcher(const X11ClipboardWatcher&) = delete;
  X11ClipboardWatcher& operator=(const X11ClipboardWatcher&) = delete;

  // False when there is no X server or it lacks XFixes: nothing is ever reported.
  bool Available() const { return connection_ != nullptr; }

  // The clipboard's text as its present owner gave it (what a paste inserts): waits at
  // most `wait` for an answer still to come, and gives nothing when none came by then,
  // when the clipboard is empty or holds no text. Any thread but the one that answers
  // for a clipboard owner of this process: that one would answer only after the wait.
  std::optional<std::string> CurrentText(std::chrono::milliseconds wait);

 private:
  struct Connection;
  void Run();
  // The owner changed and its answer is awaited; the answer came.
  void Unknown();
  void Known(const std::optional<std::string>& text);

  Handler handler_;
  std::unique_ptr<Connection> connection_;
  int wake_[2] = {-1, -1};  // a pipe: a byte written ends the thread
  std::mutex current_mutex_;
  std::condition_variable current_known_;
  bool known_ = false;  // the present owner's answer has come
  std::optional<std::string> current_;
  std::thread thread_;
};

}  // namespace tarvelo

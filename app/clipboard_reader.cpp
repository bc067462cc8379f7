/*
 * Delivers clipboard changes to the GUI thread from one of two sources. On the xcb platform it
 * uses an X11ClipboardWatcher when that reports Available(); otherwise it listens to
 * QClipboard::dataChanged. Each source sets waiting_ under mutex_ and queues a Changed(). Further
 * changes queue nothing until TakeText() clears waiting_, so the window reads only the newest
 * text.
 */
#include "app/clipboard_reader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

#include "platform/x11_clipboard.h"

namespace tarvelo {

ClipboardReader::ClipboardReader(QObject* parent) : QObject(parent) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    auto watcher =
        std::make_unique<X11ClipboardWatcher>([this](std::optional<std::string> text) { Arrived(std::move(text)); });
    // An unavailable watcher is dropped here, and Qt's clipboard signal is used instead.
    if (watcher->Available()) {
      watcher_ = std::move(watcher);
      return;
    }
  }
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
    {
      const std::lock_guard lock(mutex_);
      if (waiting_) return;
      waiting_ = true;
    }
    // Queued, so Changed() is emitted from this object's thread, whichever thread noticed the
    // change.
    QMetaObject::invokeMethod(this, &ClipboardReader::Changed, Qt::QueuedConnection);
  });
}

// The watcher is destroyed first because its callback, Arrived(), uses mutex_ and x_text_.
ClipboardReader::~ClipboardReader() { watcher_.reset(); }

void ClipboardReader::Arrived(std::optional<std::string> text) {
  {
    const std::lock_guard lock(mutex_);
    // The text is stored even while a Changed() is already waiting, so merged changes still leave
    // the newest text.
    x_text_ = std::move(text);
    if (waiting_) return;
    waiting_ = true;
  }
  QMetaObject::invokeMethod(this, &ClipboardReader::Changed, Qt::QueuedConnection);
}

std::optional<QString> ClipboardReader::TakeText() {
  if (watcher_) {
    const std::lock_guard lock(mutex_);
    waiting_ = false;
    // Taking the text empties x_text_, so a second TakeText() before the next change returns
    // nothing.
    const std::optional<std::string> text = std::exchange(x_text_, std::nullopt);
    if (!text) return std::nullopt;
    return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
  }
  {
    const std::lock_guard lock(mutex_);
    waiting_ = false;
  }
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  if (!mime || !mime->hasText()) return std::nullopt;
  return mime->text();
}

std::optional<QString> ClipboardReader::CurrentText(int wait_ms) {
  // Our own copy is answered by this very thread: Qt has it at hand.
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Without a watcher, or while this program owns the clipboard, Qt's clipboard is read directly.
  if (!watcher_ || clipboard->ownsClipboard()) {
    const QMimeData* mime = clipboard->mimeData();
    if (!mime || !mime->hasText()) return std::nullopt;
    return mime->text();
  }
  const std::optional<std::string> text = watcher_->CurrentText(std::chrono::milliseconds(wait_ms));
  if (!text) return std::nullopt;
  return QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
}

}  // namespace tarvelo

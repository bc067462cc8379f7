#include "app/quit_on_signal.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace tarvelo {
namespace {

int g_signal_pipe[2] = {-1, -1};
bool g_quit_requested = false;

extern "C" void WriteSignalByte(int signal_number) {
  const int saved_errno = errno;
  const char byte = static_cast<char>(signal_number);
  // Nothing else is safe here; a full pipe already has a quit waiting.
  [[maybe_unused]] const ssize_t written = ::write(g_signal_pipe[1], &byte, 1);
  errno = saved_errno;
}

}  // namespace

bool CatchTerminationSignals() {
  if (g_signal_pipe[0] >= 0) return true;
  int pipe[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe) != 0) return false;
  g_signal_pipe[0] = pipe[0];
  g_signal_pipe[1] = pipe[1];
  struct sigaction action = {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0 &&
         ::sigaction(SIGHUP, &action, nullptr) == 0;
}

void QuitOnCaughtSignals() {
  if (g_signal_pipe[0] < 0 || QCoreApplication::instance() == nullptr) return;
  // A byte already waiting makes the notifier fire as soon as the loop runs.
  auto* notifier = new QSocketNotifier(g_signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    // Outside a running loop (the splash lets events through while the dictionary loads)
    // a quit would be forgotten when the loop starts: the byte stays until then.
    if (QThread::currentThread()->loopLevel() == 0) return;
    char bytes[16];
    while (::read(g_signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
    g_quit_requested = true;
    // A dialog's own loop (the start-up's refusal box) ends when the dialog is closed;
    // the application's quit does nothing before its loop runs.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
      for (int i = 0; i < 16; ++i) {  // a dialog that refuses to close stops the round
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) break;
        dialog->reject();
        if (dialog->isVisible()) break;
      }
    }
    QCoreApplication::quit();
  });
}

bool QuitRequested() { return g_quit_requested; }

int RunEventLoop() { return g_quit_requested ? 0 : QCoreApplication::exec(); }

}  // namespace tarvelo

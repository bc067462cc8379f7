#pragma once
// SIGTERM and SIGINT end the program as its exit command does: the event loop returns and
// every window's clean-up runs (the single-instance lock is given back). The handler only
// writes one byte to a pipe; the event loop reads it and quits.

namespace tarvelo {

// Installs the handlers for the running QCoreApplication; once per process, later calls
// do nothing. False when the pipe or a handler cannot be set up (the signals then keep
// their default action).
bool QuitOnTerminationSignals();

}  // namespace tarvelo

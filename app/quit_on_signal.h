#pragma once
// SIGTERM and SIGINT end the program as its exit command does: the event loop returns and
// every window's clean-up runs (the single-instance lock is given back). The handler only
// writes one byte to a pipe; the event loop reads it and quits.
//
// The handlers go in first thing in main(), before anything is taken that must be given
// back: a signal that arrives before the event loop runs waits in the pipe and ends the
// loop as soon as it starts. They replace whatever disposition was inherited, an ignored
// SIGINT included (a shell without job control starts `tarvelo &` that way): a window
// that lives on its own ends when it is asked to, with its lock given back.

namespace tarvelo {

// Makes the pipe and installs the handlers; once per process, later calls do nothing.
// False when the pipe or a handler cannot be set up (the signals then keep their
// inherited disposition).
bool CatchTerminationSignals();

// Lets the running QCoreApplication's event loop quit on a caught signal, including one
// caught before this call. Needs CatchTerminationSignals() first; once per application.
void QuitOnCaughtSignals();

}  // namespace tarvelo

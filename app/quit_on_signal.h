#pragma once
// SIGTERM, SIGINT and SIGHUP (a closed terminal, a logout) end the program as its exit
// command does: the event loop returns and every window's clean-up runs (the
// single-instance lock is given back). The handler only writes one byte to a pipe; the
// event loop reads it and quits. A signal ends the program in every state: while the
// dictionary loads (it waits in the pipe and ends the loop as soon as it starts), and
// while a message box of the start-up waits for its OK, which it closes.
//
// The handlers go in first thing in main(), before anything is taken that must be given
// back. They replace whatever disposition was inherited, an ignored SIGINT or SIGHUP
// included (a shell without job control starts `tarvelo &` with SIGINT ignored, `nohup`
// ignores SIGHUP): a window that lives on its own ends when it is asked to, with its
// lock given back.

namespace tarvelo {

// Makes the pipe and installs the handlers; once per process, later calls do nothing.
// False when the pipe or a handler cannot be set up (the signals then keep their
// inherited disposition).
bool CatchTerminationSignals();

// Lets the running QCoreApplication's event loop quit on a caught signal, including one
// caught before this call. Needs CatchTerminationSignals() first; once per application.
void QuitOnCaughtSignals();

// Whether a caught signal has asked the program to end. Code that is about to wait for
// the user outside the main event loop asks first.
bool QuitRequested();

// The application's event loop, unless a signal has already asked the program to end.
int RunEventLoop();

}  // namespace tarvelo

// TKarpuz: the clipboard look-up and the tray icon.
//
// To be filled in with the clipboard watcher and the tray icon: FormCreate calls
// AddTrayIcon (after the dictionary is loaded) and JoinClipboardChain (after the window is
// shown); FormDestroy calls RemoveTrayIcon first and LeaveClipboardChain third.
#include "app/turkce.h"

namespace tarvelo {

void TKarpuz::AddTrayIcon() {}

void TKarpuz::RemoveTrayIcon() {}

void TKarpuz::JoinClipboardChain() {}

void TKarpuz::LeaveClipboardChain() {}

// Tray menu "Show".
void TKarpuz::Show1Click() {}

// Tray menu "Hide".
void TKarpuz::Exit1Click() {}

// Tray menu "Exit".
void TKarpuz::Exit2Click() {}

}  // namespace tarvelo

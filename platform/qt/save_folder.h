#pragma once
// Where a save dialog opens: in the folder the user saved into last during this run, else
// in the user's documents folder, else in the home folder; never in the program's own
// folder, which is the current one.

#include <QString>

namespace tarvelo {

// The folder a save dialog starts in.
QString SaveFolder();

// `file`, just saved by the user through a save dialog: its folder is the next start.
void RememberSaveFolder(const QString& file);

}  // namespace tarvelo

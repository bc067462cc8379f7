#pragma once
// The label font "Lumetra", carried inside the program (resource FONT/LMTR) and made
// known to this process only: nothing is installed into the user's system, and the
// program does not depend on the folder it was started from.

#include <QString>

#include "platform/qt/fonts.h"
#include "platform/resources.h"

namespace tarvelo {

// Registers the font once per process. Returns its family ("Lumetra"), or an empty
// string when the resource is missing or unreadable; the caller may ignore that, as
// every control asking for "Lumetra" then falls back to a substitute.
QString InstallLabelFont(const ResourceSet& resources);

}  // namespace tarvelo

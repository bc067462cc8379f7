#pragma once
// The fonts the windows ask for, sized in pixels as the windows were designed.

#include <QFont>
#include <QString>

#include <string_view>

#include "platform/resources.h"

namespace tarvelo {

// The label font carried inside the program; made known to the process at start-up.
inline constexpr char kLabelFontFamily[] = "Lumetra";

// The families the windows were designed with ("Arial", "Verdana") are not on a Linux
// desktop: asked for by name, fontconfig would run its substitutions on every start. Each
// is drawn with a metric-compatible family named directly: Arial with "Tarvelo Sans", a
// cut of Liberation Sans carried by the program (bold Arial with the system's Liberation
// Sans), bold Verdana with "Tarvelo Wide", a cut of DejaVu Sans Bold carried by the
// program, and Verdana with the system's DejaVu Sans (fonts-liberation2,
// fonts-dejavu-core). Any other family is returned as it is.
QString InstalledFamily(const QString& design_family, bool bold = false);

// A font of `family` (a design family, see InstalledFamily) sized in pixels.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
QFont LabelFont(int pixels, bool bold = false);

// Makes the font carried as resource FONT/`name` known to this process only (once per
// process) and returns its family, or an empty string when the resource is missing or
// unreadable: a control asking for the family then gets a substitute.
QString InstallCarriedFont(const ResourceSet& resources, std::string_view name);

// The carried stand-ins (resources FONT/...): the window that uses one installs it.
inline constexpr char kArialStandInFont[] = "TVSANS";
inline constexpr char kBoldVerdanaStandInFont[] = "TVWIDEB";

}  // namespace tarvelo

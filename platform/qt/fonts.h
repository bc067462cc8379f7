#pragma once
// The fonts the windows ask for, sized in pixels as the windows were designed.

#include <QFont>
#include <QString>

namespace tarvelo {

// The label font carried inside the program; made known to the process at start-up.
inline constexpr char kLabelFontFamily[] = "Lumetra";

// The families the windows were designed with ("Arial", "Verdana") are not on a Linux
// desktop: asked for by name, fontconfig would run its substitutions on every start. Each
// is drawn with a metric-compatible family that Debian installs (fonts-liberation2,
// fonts-dejavu-core), named directly. Any other family is returned as it is.
QString InstalledFamily(const QString& design_family);

// A font of `family` (a design family, see InstalledFamily) sized in pixels.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
QFont LabelFont(int pixels, bool bold = false);

}  // namespace tarvelo

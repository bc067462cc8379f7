#pragma once
// The fonts the windows ask for, sized in pixels as the windows were designed.

#include <QFont>
#include <QString>

namespace tarvelo {

// The label font carried inside the program; made known to the process at start-up.
inline constexpr char kLabelFontFamily[] = "Lumetra";

QFont PixelFont(const QString& family, int pixels, bool bold = false);
QFont LabelFont(int pixels, bool bold = false);

}  // namespace tarvelo

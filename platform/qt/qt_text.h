#pragma once
// Where 8-bit text meets Qt: conversions between a code page and QString.

#include <QString>

#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace tarvelo {

QString ToQString(std::string_view bytes, CodePage page);
// A character the code page cannot hold becomes "?".
std::string FromQString(const QString& text, CodePage page);

}  // namespace tarvelo

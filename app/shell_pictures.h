#pragma once
// The pictures of the shell's windows (splash, about box, help icon, flags), from the
// pictures drawn at build time (platform/qt/pictures.h).

#include <QIcon>

#include <string_view>

#include "app/menu_languages.h"
#include "platform/resources.h"

namespace tarvelo {

// Resource names of the shell's pictures.
inline constexpr std::string_view kSplashPicture = "SPLASH";
inline constexpr std::string_view kAboutPicture = "ABOUT";
inline constexpr std::string_view kHelpPicture = "HELPICON";
std::string_view FlagPicture(MenuLanguage language);  // "FLAGBG", "FLAGEN", ...

// The flag of a language as an icon for buttons and menus (16, 24 and 32 pixels).
QIcon FlagIcon(const ResourceSet& resources, MenuLanguage language);

}  // namespace tarvelo

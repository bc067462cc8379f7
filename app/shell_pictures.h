#pragma once
// The pictures of the shell's windows (splash, about box, help icon, flags), drawn at
// run time from the SVG sources built into the program as resources of type "PICTURE".

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <string_view>

#include "app/menu_languages.h"
#include "platform/resources.h"

namespace tarvelo {

// The picture PICTURE/name drawn at the given size; a null pixmap when the resource is
// missing or is no valid SVG.
QPixmap RenderPicture(const ResourceSet& resources, std::string_view name, QSize size);

// Resource names of the shell's pictures.
inline constexpr std::string_view kSplashPicture = "SPLASH";
inline constexpr std::string_view kAboutPicture = "ABOUT";
inline constexpr std::string_view kHelpPicture = "HELPICON";
std::string_view FlagPicture(MenuLanguage language);  // "FLAGBG", "FLAGEN", ...

// The flag of a language as an icon for buttons and menus (16 and 24 pixels).
QIcon FlagIcon(const ResourceSet& resources, MenuLanguage language);

}  // namespace tarvelo

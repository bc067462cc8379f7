#pragma once
// ImageList1, the tool-button images of the main window by their index, and the other
// pictures of the main window (the banner of Panel5, the program icon), shown at whatever
// size and pixel density the window asks for from the pictures drawn at build time
// (platform/qt/pictures.h).

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <string_view>

#include "platform/resources.h"

namespace tarvelo {

// The picture resource of an ImageList1 index ("" for an index without a picture).
std::string_view ToolImageName(int index);

// The image of ImageList1 at `index`. A missing picture gives a drawn stand-in, so a
// button is never blank.
QIcon ToolImage(const ResourceSet& resources, int index);

// The picture resource of an ImageList2 index, the images of the menu bar's items
// ("" for an index without a picture).
std::string_view MenuImageName(int index);

// The image of ImageList2 at `index`; a null icon for an index without a picture.
QIcon MenuImage(const ResourceSet& resources, int index);

// An icon of the picture `name` at every size asked for; a null icon when the picture is
// not carried.
QIcon PictureIcon(const ResourceSet& resources, std::string_view name);

// The banner of Panel5 for a logical size, drawn for the device pixel ratio.
QPixmap BannerPicture(const ResourceSet& resources, QSize size, qreal device_pixel_ratio);

// The program icon.
QIcon ProgramIcon(const ResourceSet& resources);

}  // namespace tarvelo

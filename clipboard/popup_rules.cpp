/*
 * Computes where the popup stands and how large it gets from the screen's available area.
 * PopupSize calls the caller's translation_height for each width it tries, so the caller's label
 * wrapping decides the height.
 */
#include "clipboard/popup_rules.h"

#include <algorithm>

namespace tarvelo {
namespace {

// How much wider the popup gets at a time when the entry does not fit.
constexpr int kWidthStep = 40;

}  // namespace

ScreenPoint PopupPosition(const ScreenRect& available, ScreenSize popup) {
  return {available.x + available.width - 9 - popup.width, available.y + available.height - 5 - popup.height};
}

ScreenSize PopupSize(const ScreenRect& available, int headword_width,
                     const std::function<int(int width)>& translation_height) {
  const int max_width = std::max(kPopupWidth, available.width / 3);
  const int max_height = std::max(kPopupHeight, available.height / 3);
  const int comfortable_height = std::min(max_height, 2 * kPopupHeight);
  const auto needed_height = [&](int width) {
    return kPopupTextTop + translation_height(width - kPopupTextMargins) + kPopupBottomMargin;
  };

  int width = std::clamp(headword_width + kPopupTextMargins, kPopupWidth, max_width);
  int height = needed_height(width);
  // Widens 40 pixels at a time until the height fits twice the popup height or the width reaches a
  // third of the area. On a 1920 × 1080 area that gives at most 640 wide, with 202 as the
  // comfortable height.
  while (height > comfortable_height && width < max_width) {
    width = std::min(width + kWidthStep, max_width);
    height = needed_height(width);
  }
  return {width, std::clamp(height, kPopupHeight, max_height)};
}

}  // namespace tarvelo

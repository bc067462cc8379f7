#include "clipboard/popup_rules.h"

namespace tarvelo {

ScreenPoint PopupPosition(const ScreenRect& available) {
  return {available.x + available.width - 9 - kPopupWidth, available.y + available.height - 5 - kPopupHeight};
}

}  // namespace tarvelo

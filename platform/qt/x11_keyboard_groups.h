#pragma once
// The keyboard groups of the X11 session the program runs in (XKB group lock). On any
// other platform (Wayland, offscreen) Available() is false and nothing happens.

#include "platform/keyboard_layouts.h"

namespace tarvelo {

class X11KeyboardGroups final : public KeyboardGroups {
 public:
  X11KeyboardGroups();
  bool Available() const { return display_ != nullptr; }
  std::optional<int> CurrentGroup() override;
  std::string Layouts() override;
  void LockGroup(int group) override;

 private:
  void* display_ = nullptr;  // Display*
};

}  // namespace tarvelo

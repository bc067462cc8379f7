#pragma once
// System keyboard layouts, named by their Windows identifiers ("0000041F" Turkish Q,
// "00000402" Bulgarian, "00000409" US English), and where they sit in an XKB keymap.

#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The identifier that gives the user's own layout back.
inline constexpr std::string_view kUserLayoutId = "00000400";

// The XKB layout of a Windows layout identifier ("tr", "bg", "us"); empty for an
// identifier we do not know (kUserLayoutId included).
std::string_view XkbLayoutOf(std::string_view layout_id);

// The group that holds `layout` in the layouts field of an XKB rules-names property
// ("us,tr,bg" → "bg" is group 2; "us,bg(phonetic)" → "bg" is group 1); none when the
// keymap has no group for it.
std::optional<int> FindLayoutGroup(std::string_view layouts, std::string_view layout);

// Switches the session's keyboard group, and gives the user's own group back. Switching
// remembers the group the user had before the first switch; GiveBack restores it.
// Everything is silent where the keyboard cannot be switched (Wayland, headless, a keymap
// without the layout).
class KeyboardGroups {
 public:
  virtual ~KeyboardGroups() = default;
  virtual std::optional<int> CurrentGroup() = 0;
  virtual std::string Layouts() = 0;  // "us,tr,bg"
  virtual void LockGroup(int group) = 0;
};

class LayoutSwitcher {
 public:
  explicit LayoutSwitcher(KeyboardGroups* groups) : groups_(groups) {}
  // Switches to the layout of a Windows identifier; kUserLayoutId gives the user's group back.
  void Switch(std::string_view layout_id);
  // Gives back the group the user had before our first switch, if we switched.
  void GiveBack();
  bool HoldsUserGroup() const { return user_group_.has_value(); }

 private:
  KeyboardGroups* groups_;
  std::optional<int> user_group_;
};

}  // namespace tarvelo

/*
 * Maps Windows layout identifiers to XKB layout names and finds each one's group in a
 * comma-separated layouts list. LayoutSwitcher combines the two through KeyboardGroups. On its
 * first switch it records the user's current group, and GiveBack locks that group again and
 * forgets it.
 */
#include "platform/keyboard_layouts.h"

namespace tarvelo {

std::string_view XkbLayoutOf(std::string_view layout_id) {
  // Matching is exact, so "0000041f" in lower case is unknown.
  if (layout_id == "0000041F") return "tr";
  if (layout_id == "00000402") return "bg";
  if (layout_id == "00000409") return "us";
  return {};
}

std::optional<int> FindLayoutGroup(std::string_view layouts, std::string_view layout) {
  // An empty name never matches, not even an empty entry such as the middle one in "us,,tr".
  if (layout.empty()) return std::nullopt;
  int group = 0;
  std::size_t start = 0;
  // The test is <= so that the entry after the last comma is also read; an empty list is one empty
  // entry.
  while (start <= layouts.size()) {
    std::size_t end = layouts.find(',', start);
    if (end == std::string_view::npos) end = layouts.size();
    std::string_view name = layouts.substr(start, end - start);
    if (const std::size_t variant = name.find('('); variant != std::string_view::npos) name = name.substr(0, variant);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name == layout) return group;
    ++group;
    start = end + 1;
  }
  return std::nullopt;
}

void LayoutSwitcher::Switch(std::string_view layout_id) {
  if (!groups_) return;
  if (layout_id == kUserLayoutId) {
    GiveBack();
    return;
  }
  const auto group = FindLayoutGroup(groups_->Layouts(), XkbLayoutOf(layout_id));
  if (!group) return;
  const auto current = groups_->CurrentGroup();
  if (!current) return;
  // Only the first switch records the user's group; later switches keep the original.
  if (!user_group_) user_group_ = current;
  if (*current != *group) groups_->LockGroup(*group);
}

void LayoutSwitcher::GiveBack() {
  if (!groups_ || !user_group_) return;
  const int group = *user_group_;
  // Forgotten before the lock, so HoldsUserGroup is false afterwards. When CurrentGroup gives no
  // value, the comparison below is unequal and the group is locked anyway.
  user_group_.reset();
  if (groups_->CurrentGroup() != group) groups_->LockGroup(group);
}

}  // namespace tarvelo

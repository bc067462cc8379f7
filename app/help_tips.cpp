#include "app/help_tips.h"

#include "platform/codepage.h"

namespace tarvelo {
namespace {

struct Tip {
  std::string_view name;
  const char* text;  // UTF-8 here; handed out as Windows-1251
};

// In the order of TipControl. "Layout-a" ends in a Latin "a".
constexpr std::array<Tip, 10> kTips = {{
    {"ToolButton12", "Показва предишната дума в списъка."},
    {"ToolButton11", "Показва следващата дума в списъка."},
    {"ToolButton1", "Отваря / Затваря \"Допълнителна информация\"."},
    {"ToolButton4", "Отваря \"Брояч\"."},
    {"ToolButton6", "Пуска глаголоспрегача ;)"},
    {"ToolButton17", "Сменя езика на менюто."},
    {"ToolButton14", "Сменя Keyboard Layout-a."},
    {"ListView1", "Тук щракнете думата, която търсите.."},
    {"Panel3", "Значението на думата."},
    {"Panel2", "Допълнителна информация за думата."},
}};

const Tip& TipOf(TipControl control) { return kTips[static_cast<std::size_t>(control)]; }

}  // namespace

std::string_view TipControlName(TipControl control) { return TipOf(control).name; }

std::string HelpTipText(TipControl control) {
  return FromUtf8(TipOf(control).text, CodePage::Windows1251);
}

TipStep PlanHelpTip(bool help_mode, bool owns_tip, int width, int height, int x, int y,
                    int screen_x, int screen_y) {
  TipStep step;
  const bool outside = x < 0 || x >= width || y < 0 || y >= height;
  if (!help_mode) {
    // A tip still up when the mode went off goes when the pointer leaves its control.
    step.release = owns_tip && outside;
    return step;
  }
  step.take = !owns_tip;
  step.release = outside;
  step.move = true;
  step.x = screen_x + kTipOffsetX;
  step.y = screen_y + kTipOffsetY;
  return step;
}

}  // namespace tarvelo

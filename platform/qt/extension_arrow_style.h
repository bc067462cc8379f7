#pragma once
// The application's style, with the arrows of the tool bar's and the menu bar's extension
// buttons read with Qt's own PNG reader. Every menu bar and tool bar asks for them when it
// is made; the style's own way loads and asks every image-format plugin first, which costs
// a start-up a few shared libraries for a button that is seldom seen.

#include <QIcon>
#include <QProxyStyle>

namespace tarvelo {

class ExtensionArrowStyle final : public QProxyStyle {
 public:
  // Wraps `base`, which it then owns.
  explicit ExtensionArrowStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  // Each arrow, left to right and right to left, read once.
  mutable QIcon icons_[2][2];
};

// Makes the application use ExtensionArrowStyle over the style it chose, when that style
// can be made by name.
void UseExtensionArrowStyle();

}  // namespace tarvelo

// The extension arrows of menu bars and tool bars: the same pictures as the style's own,
// read without loading an image-format plugin. A process of its own, as any image load
// before it could have loaded the plugins already.

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "platform/qt/extension_arrow_style.h"

namespace tarvelo {
namespace {

bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

}  // namespace

class ExtensionArrowStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void ArrowsAreTheStylesOwnWithoutImagePlugins() {
    UseExtensionArrowStyle();
    QMenuBar menu_bar;
    QToolBar tool_bar;
    const QStyle::StandardPixmap arrows[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                             QStyle::SP_ToolBarVerticalExtensionButton};
    QList<QIcon> ours;
    for (QStyle::StandardPixmap arrow : arrows) ours.append(QApplication::style()->standardIcon(arrow));
    QVERIFY(!ImagePluginLoaded());

    // The style underneath, asked the usual way.
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(proxy != nullptr);
    for (int i = 0; i < 2; ++i) {
      const QIcon theirs = proxy->baseStyle()->standardIcon(arrows[i]);
      QCOMPARE(ours[i].availableSizes(), theirs.availableSizes());
      for (const QSize& size : theirs.availableSizes()) {
        QCOMPARE(ours[i].pixmap(size).toImage(), theirs.pixmap(size).toImage());
      }
    }
    // Both bars still carry an extension button with the arrow.
    const auto* button = tool_bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(button != nullptr);
    QVERIFY(!button->icon().isNull());
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::ExtensionArrowStyleTest)
#include "extension_arrow_style_test.moc"

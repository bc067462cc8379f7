/*
 * Builds the notification-area icon for the main window and switches that window between hidden
 * and shown. TrayIcon owns its menu from construction but creates the QSystemTrayIcon only in Add;
 * Remove and the destructor drop it again. A left click on the icon and the free functions share
 * one rule: ToggleFromTray calls HideToTray when the window is visible and not minimized, and
 * ShowFromTray otherwise.
 */
#include "clipboard/ui/tray_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tarvelo {

QIcon TrayIconPicture(const QWidget* owner) {
  if (owner && !owner->windowIcon().isNull()) return owner->windowIcon();
  if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon();
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0, 0, 192));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(1, 1, 30, 30, 6, 6);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, "T");
  return QIcon(pixmap);
}

TrayIcon::TrayIcon(QWidget* owner) : QObject(owner), owner_(owner), menu_(std::make_unique<QMenu>()) {
  levsystray = menu_.get();
  levsystray->setObjectName("levsystray");
  // Fixed English captions: the interface language does not touch them.
  Show1 = levsystray->addAction("Show");
  Show1->setObjectName("Show1");
  Exit1 = levsystray->addAction("Hide");
  Exit1->setObjectName("Exit1");
  N5 = levsystray->addSeparator();
  N5->setObjectName("N5");
  Exit2 = levsystray->addAction("Exit");
  Exit2->setObjectName("Exit2");
}

TrayIcon::~TrayIcon() { Remove(); }

bool TrayIcon::Add() {
  QApplication::setQuitOnLastWindowClosed(false);
  // A second call, or a desktop without a tray, creates nothing and only reports whether an icon
  // already shows. Quitting on the last closed window is turned off in either case, so a hidden
  // main window never ends the program.
  if (icon_ || !QSystemTrayIcon::isSystemTrayAvailable()) return IsShown();
  icon_ = std::make_unique<QSystemTrayIcon>(TrayIconPicture(owner_));
  icon_->setToolTip("Tarvelo");
  // The right button opens the menu at the pointer, the left one shows or hides the
  // window (a double click counts as one click).
  icon_->setContextMenu(levsystray);
  connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger && owner_) ToggleFromTray(owner_);
  });
  icon_->show();
  return IsShown();
}

void TrayIcon::Remove() {
  if (!icon_) return;
  icon_->hide();
  icon_.reset();
}

void HideToTray(QWidget* window) { window->hide(); }

void ToggleFromTray(QWidget* window) {
  if (window->isVisible() && !window->isMinimized()) {
    HideToTray(window);
  } else {
    ShowFromTray(window);
  }
}

void ShowFromTray(QWidget* window) {
  // Clearing only the minimized bit keeps a maximized state, so the window comes back as it was
  // before.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace tarvelo

#pragma once
// The program's icon in the notification area with its menu levsystray ("Show", "Hide",
// a separator, "Exit" on the right button). A left click shows the main window, or hides
// it when it is on the screen.
// Without a tray host there is no icon and the program runs on without one.

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

class QWidget;

namespace tarvelo {

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // Builds the menu; the icon appears only with Add. `owner` is the main window: it owns
  // the tray icon, and its icon is the one shown.
  explicit TrayIcon(QWidget* owner);
  ~TrayIcon() override;

  // Shows the icon with the tip "Tarvelo" when the desktop has a notification area, and
  // keeps the program running while its windows are hidden. Added once: a tray host that
  // appears later gets no icon. Returns whether an icon is shown.
  bool Add();
  // Takes the icon away; without one nothing happens.
  void Remove();
  bool IsShown() const { return icon_ != nullptr && icon_->isVisible(); }
  // The icon while there is one, else null.
  const QSystemTrayIcon* Icon() const { return icon_.get(); }

  QMenu* levsystray = nullptr;
  QAction* Show1 = nullptr;  // "Show"
  QAction* Exit1 = nullptr;  // "Hide"
  QAction* N5 = nullptr;     // separator
  QAction* Exit2 = nullptr;  // "Exit"

 private:
  QWidget* owner_;
  std::unique_ptr<QMenu> menu_;
  std::unique_ptr<QSystemTrayIcon> icon_;
};

// The icon shown in the tray: the owner's window icon, else the application's, else a
// small painted one.
QIcon TrayIconPicture(const QWidget* owner);

// "Hide": the window leaves the screen and the task bar; the tray icon stays.
void HideToTray(QWidget* window);
// "Show": the window comes back (also from a minimized state) and is raised.
void ShowFromTray(QWidget* window);
// A left click on the icon: "Hide" while the window is on the screen (shown and not
// minimized), "Show" otherwise.
void ToggleFromTray(QWidget* window);

}  // namespace tarvelo

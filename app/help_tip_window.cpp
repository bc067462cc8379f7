/*
 * A small always-on-top tip window, with a green title bar and a cream text area, that shows help
 * text beside a control. Track passes the pointer's place to PlanHelpTip and then takes, releases
 * or moves the tip as the returned step says. owner_ records which control currently holds the
 * tip. The last instance constructed is reachable through HelpTipWindow().
 */
#include "app/help_tip_window.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>

#include "app/help_tips.h"
#include "app/label_font.h"
#include "app/shell_pictures.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {
namespace {

// Set by each constructor and cleared only by the destructor of the tip it points to.
Ttip7* g_tip = nullptr;

const QColor kMoneyGreen(192, 220, 192);
const QColor kCream(255, 251, 240);

QFrame* MakePanel(QWidget* parent, QRect place, const QColor& colour) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(place);
  panel->setFrameShape(QFrame::Box);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(palette);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, QRect place, const QString& text, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setFont(LabelFont(11, bold));
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

Ttip7::Ttip7(std::function<bool()> help_mode, const ResourceSet& resources, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      help_mode_(std::move(help_mode)) {
  setObjectName("tip7");
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The tip neither takes focus nor handles mouse events.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(130, 58);

  // The text area first, so that the title bar's lower edge lies over its upper one.
  Panel2 = MakePanel(this, QRect(0, 15, 130, 43), kCream);
  Panel2->setObjectName("Panel2");
  Label2 = MakeLabel(Panel2, QRect(3, 1, 122, 42), QString(), false);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);

  // The title bar covers rows 0 to 15 and overlaps by one pixel the text area, which starts at row
  // 15. Both panels are as wide as the window.
  Panel1 = MakePanel(this, QRect(0, 0, 130, 16), kMoneyGreen);
  Panel1->setObjectName("Panel1");
  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 14, 14);
  Image1->setPixmap(PicturePixmap(resources, kHelpPicture, QSize(14, 14), qApp->devicePixelRatio()));
  Label1 = MakeLabel(Panel1, QRect(16, 0, 48, 13), QString::fromUtf8("Помощ"), true);
  Label1->setObjectName("Label1");
  Label3 = MakeLabel(Panel1, QRect(64, 0, 63, 13), QString::fromUtf8("/ Yardım"), true);
  Label3->setObjectName("Label3");
  g_tip = this;
}

// Clears g_tip only while it still points here, so destroying an older tip leaves a newer one
// reachable.
Ttip7::~Ttip7() {
  if (g_tip == this) g_tip = nullptr;
}

Ttip7* HelpTipWindow() { return g_tip; }

void Ttip7::Track(QWidget* control, QPoint local, const std::string& text, QWidget* main_window) {
  const bool help_mode = help_mode_ && help_mode_();
  const QPoint screen = control->mapToGlobal(local);
  const TipStep step = PlanHelpTip(help_mode, owner_ == control, control->width(),
                                   control->height(), local.x(), local.y(), screen.x(), screen.y());
  // The three flags are applied in the order take, release, move. A step carrying both take and
  // release therefore ends with the tip hidden and no owner.
  if (step.take) {
    owner_ = control;
    // Tip texts arrive as Windows-1251 bytes.
    Label2->setText(ToQString(text, CodePage::Windows1251));
    show();
    if (main_window && !main_window->isActiveWindow()) main_window->activateWindow();
  }
  if (step.release) {
    owner_ = nullptr;
    hide();
  }
  if (step.move) move(step.x, step.y);
}

void Ttip7::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

// Raises the tip only in help mode; showEvent calls this after every show.
void Ttip7::FormShow() {
  // Keep the tip above every other window while it is up.
  if (help_mode_ && help_mode_()) raise();
}

}  // namespace tarvelo

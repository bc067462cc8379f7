/*
 * Builds the help dialog's page as HTML from a HelpText and shows one shared dialog for the
 * process. Html decodes each byte string in the text's own code page, escapes it and lays each
 * section out as a two-column table under its heading. ShowHelpWindow makes the dialog on its
 * first call, rewrites the page in the window's current menu language on every call, and centres
 * the dialog only when it has just been made.
 */
#include "app/help_window.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/help_texts.h"
#include "app/main_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_placement.h"

#ifndef TARVELO_CODE_LICENSE
// The licence string handed to HelpTextOf when the build defines no other.
#define TARVELO_CODE_LICENSE "LicenseRef-proprietary"
#endif

namespace tarvelo {
namespace {

QString Html(const HelpText& h) {
  // Decoding comes before escaping, so a '<' or '&' in a help text shows as that character instead
  // of being read as markup.
  const auto q = [&h](const std::string& bytes) { return ToQString(bytes, h.page).toHtmlEscaped(); };
  const auto table = [&q](const std::vector<HelpItem>& items) {
    QString out = QStringLiteral("<table cellspacing='0' cellpadding='3'>");
    for (const HelpItem& item : items) {
      // The name column never wraps, so a long key name widens its column instead of breaking
      // across lines.
      out += QStringLiteral("<tr><td valign='top' style='white-space:nowrap'><b>%1</b></td><td>%2</td></tr>")
                 .arg(q(item.name), q(item.text));
    }
    return out + QStringLiteral("</table>");
  };
  QString html = QStringLiteral("<h2>%1</h2>").arg(q(h.title));
  html += QStringLiteral("<h3>%1</h3>").arg(q(h.parts_heading)) + table(h.parts);
  html += QStringLiteral("<h3>%1</h3>").arg(q(h.behaviour_heading)) + table(h.behaviour);
  html += QStringLiteral("<h3>%1</h3>").arg(q(h.keys_heading)) + table(h.keys);
  // The credits section puts the program's licence as a paragraph between its heading and the
  // credits table.
  html += QStringLiteral("<h3>%1</h3><p>%2</p>").arg(q(h.credits_heading), q(h.program_licence)) + table(h.credits);
  return html;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpWindow");
  resize(600, 560);
  Text = new QTextBrowser(this);
  Text->setObjectName("HelpText");
  // Links in the page are not followed, so a click never replaces the help text.
  Text->setOpenLinks(false);
  auto* layout = new QVBoxLayout(this);
  // With zero margins the browser fills the whole dialog.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
}

void HelpWindow::ShowIn(const HelpText& text) {
  setWindowTitle(ToQString(text.title, text.page));
  Text->setHtml(Html(text));
}

HelpWindow* ShowHelpWindow(TKarpuz* window) {
  // The QPointer turns null if the dialog is destroyed, so the next call makes a new one instead
  // of using a freed pointer.
  static QPointer<HelpWindow> help;
  const bool made = !help;
  if (made) help = new HelpWindow(window);
  // Written on every call, so a menu language changed since the last showing takes effect.
  help->ShowIn(HelpTextOf(window->CurrentMenuLanguage(), TARVELO_CODE_LICENSE));
  // Centred only when new, so a dialog the user has moved keeps its place on later calls.
  if (made) CentreOnScreen(*help);
  help->show();
  help->raise();
  help->activateWindow();
  return help;
}

}  // namespace tarvelo

/*
 * Builds the forms panel over the main window's Panel3. EntryShown looks up the paradigm of the
 * headword in Label2 each time an entry is shown. Fill converts the forms to UTF-8 and renders
 * them through TableHtml; it runs on a button press, a language change or a new entry. Place sets
 * the button and table geometry on every Panel3 resize and after each show or hide. A forms/ label
 * is a set of English terms separated by spaces, translated word by word through kTerms.
 */
#include "app/forms_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "conjugator/ui/conjugation_dialog.h"
#include "forms/headword_forms.h"
#include "platform/codepage.h"
#include "platform/qt/qt_text.h"

namespace tarvelo {
namespace {

// Margin in pixels from the panel's sides; the button sits half this margin above the bottom edge.
constexpr int kEdge = 8;
constexpr int kButtonHeight = 22;

// The words of the labels in the four menu languages (English, Bulgarian, Turkish, German).
struct Term {
  // The key as it appears in a forms/ label, which need not match the English word shown: "count"
  // shows as "count form".
  const char* english;
  // Indexed by the menu language index.
  std::array<const char*, 4> words;
};
constexpr Term kTerms[] = {
    {"plural", {"plural", "мн. число", "çoğul", "Plural"}},
    {"singular", {"singular", "ед. число", "tekil", "Singular"}},
    {"nominative", {"nominative", "именителен", "yalın", "Nominativ"}},
    {"accusative", {"accusative", "винителен", "belirtme", "Akkusativ"}},
    {"dative", {"dative", "дателен", "yönelme", "Dativ"}},
    {"locative", {"locative", "местен", "bulunma", "Lokativ"}},
    {"ablative", {"ablative", "аблатив", "ayrılma", "Ablativ"}},
    {"genitive", {"genitive", "родителен", "ilgi", "Genitiv"}},
    {"instrumental", {"instrumental", "инструментален", "vasıta", "Instrumental"}},
    {"possessive", {"possessive", "притежание", "iyelik", "Possessiv"}},
    {"definite", {"definite", "членувано", "belirli", "bestimmt"}},
    {"full", {"full", "пълен член", "tam", "voll"}},
    {"short", {"short", "кратък член", "kısa", "kurz"}},
    {"count", {"count form", "бройна форма", "sayı biçimi", "Zählform"}},
    {"vocative", {"vocative", "звателна форма", "seslenme", "Vokativ"}},
    {"masculine", {"masculine", "м. род", "eril", "maskulin"}},
    {"feminine", {"feminine", "ж. род", "dişil", "feminin"}},
    {"neuter", {"neuter", "ср. род", "yansız", "neutral"}},
    {"present", {"present", "сегашно време", "şimdiki zaman", "Präsens"}},
    {"aorist", {"aorist", "мин. свършено", "belirli geçmiş", "Aorist"}},
    {"imperfect", {"imperfect", "мин. несвършено", "süreli geçmiş", "Imperfekt"}},
    {"future", {"future", "бъдеще време", "gelecek zaman", "Futur"}},
    {"imperative", {"imperative", "повелително", "emir", "Imperativ"}},
    {"past", {"past", "минало", "geçmiş", "Vergangenheits-"}},
    {"passive", {"passive", "страдателно", "edilgen", "Passiv-"}},
    {"participle", {"participle", "причастие", "ortaç", "Partizip"}},
    {"forms", {"Forms", "Форми", "Biçimler", "Formen"}},
    {"conjugate", {"Conjugate", "Спрегни", "Çekimle", "Konjugieren"}},
    {"2sg", {"2nd sg.", "2 л. ед.", "2. tekil", "2. Sg."}},
    {"2pl", {"2nd pl.", "2 л. мн.", "2. çoğul", "2. Pl."}},
};

// A word not in kTerms is returned unchanged: Word("1sg", 2) gives "1sg", while Word("2sg", 2)
// gives "2. tekil".
QString Word(std::string_view english, int language) {
  for (const Term& t : kTerms) {
    if (english == t.english) return QString::fromUtf8(t.words[static_cast<std::size_t>(language)]);
  }
  return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
}

// Person suffixes in the row order of the person grid; kTurkishPersons and kBulgarianPersons give
// the row heads in the same order.
constexpr std::array<std::string_view, 6> kPersonLabels = {"1sg", "2sg", "3sg", "1pl", "2pl", "3pl"};
constexpr std::array<const char*, 6> kTurkishPersons = {"ben", "sen", "o", "biz", "siz", "onlar"};
constexpr std::array<const char*, 6> kBulgarianPersons = {"аз", "ти", "той", "ние", "вие", "те"};
// The case rows of the Turkish grid below the nominative, in display order.
constexpr std::array<std::string_view, 6> kCases = {"accusative", "dative",   "locative",
                                                    "ablative",   "genitive", "instrumental"};

// Head cells are grey. The text is HTML-escaped, so a form containing < or & shows literally.
QString Cell(const QString& text, bool head = false) {
  return QStringLiteral("<td style='padding:1px 8px 1px 0;%1'>%2</td>")
      .arg(head ? QStringLiteral("color:#555") : QString(), text.toHtmlEscaped());
}

}  // namespace

// Splits on single spaces and translates each word. Consecutive spaces give empty words, which
// pass through as empty. Example: "plural dative" in language 1 gives "мн. число дателен"; an
// empty label gives an empty string.
QString FormsPanel::LabelText(const std::string& label, int language) {
  QStringList words;
  std::size_t start = 0;
  while (start <= label.size()) {
    const std::size_t space = label.find(' ', start);
    const std::string word = label.substr(start, space == std::string::npos ? std::string::npos : space - start);
    words << Word(word, language);
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return words.join(' ');
}

QString FormsPanel::TableHtml(const forms::WordForms& forms, const QString& headword, int language) {
  // Groups the texts of forms that share a label, while order keeps the labels in the order they
  // were first seen.
  std::map<std::string, std::vector<QString>> by_label;
  std::vector<std::string> order;
  for (const forms::WordForm& f : forms) {
    if (!by_label.count(f.label)) order.push_back(f.label);
    by_label[f.label].push_back(QString::fromStdString(f.text));
  }
  // Several forms under one label share a cell, joined by commas; a label with no forms gives an
  // empty cell.
  auto joined = [&](const std::string& label) {
    auto it = by_label.find(label);
    return it == by_label.end()     ? QString()
           : it->second.size() == 1 ? it->second[0]
                                    : QStringList(it->second.begin(), it->second.end()).join(", ");
  };
  std::vector<std::string> shown;
  // take records the label as placed in a grid, so the final loop does not list it again.
  auto take = [&](const std::string& label) {
    shown.push_back(label);
    return joined(label);
  };
  QString html = QStringLiteral("<table style='border-collapse:collapse'>");
  // Turkish cases: singular and plural side by side.
  if (by_label.count("accusative") && by_label.count("locative")) {
    const bool plural = by_label.count("plural") > 0;
    html += "<tr>" + Cell({}) + Cell(Word("singular", language), true) +
            (plural ? Cell(Word("plural", language), true) : QString()) + "</tr>";
    html += "<tr>" + Cell(Word("nominative", language), true) + Cell(headword) +
            (plural ? Cell(take("plural")) : QString()) + "</tr>";
    for (std::string_view c : kCases) {
      const std::string label(c), plural_label = "plural " + label;
      html += "<tr>" + Cell(Word(c, language), true) + Cell(take(label)) +
              (plural ? Cell(take(plural_label)) : QString()) + "</tr>";
    }
  }
  // Persons by tense: present, aorist, imperfect, future; possessives by person.
  std::vector<std::string> tenses;
  for (const std::string& label : order) {
    // Matches labels such as "aorist 3pl": its size is 10, so tense is substr(0, 6) "aorist" and
    // person is substr(7) "3pl". Labels whose last three characters are not one of kPersonLabels
    // are skipped.
    if (label.size() > 4 && (label.ends_with("sg") || label.ends_with("pl"))) {
      const std::string tense = label.substr(0, label.size() - 4);
      const std::string person = label.substr(label.size() - 3);
      if (std::find(kPersonLabels.begin(), kPersonLabels.end(), person) == kPersonLabels.end()) continue;
      // Imperative persons are kept out of the grid and end up as named rows at the end.
      if (tense == "imperative") continue;
      if (std::find(tenses.begin(), tenses.end(), tense) == tenses.end()) tenses.push_back(tense);
    }
  }
  if (!tenses.empty()) {
    // A grid whose only column is "possessive" is taken as Turkish and gets Turkish pronouns as
    // row heads; any other set of columns gets Bulgarian pronouns.
    const bool turkish = tenses.size() == 1 && tenses[0] == "possessive";
    html += "<tr>" + Cell({});
    for (const std::string& t : tenses) html += Cell(LabelText(t, language), true);
    html += "</tr>";
    // Each column has six rows, and a person missing from a tense gives an empty cell.
    for (std::size_t p = 0; p < 6; ++p) {
      html += "<tr>" + Cell(QString::fromUtf8(turkish ? kTurkishPersons[p] : kBulgarianPersons[p]), true);
      for (const std::string& t : tenses) html += Cell(take(t + " " + std::string(kPersonLabels[p])));
      html += "</tr>";
    }
  }
  // Every label not placed in a grid follows as one row, in first-seen order.
  for (const std::string& label : order) {
    if (std::find(shown.begin(), shown.end(), label) != shown.end()) continue;
    html += "<tr>" + Cell(LabelText(label, language), true) + Cell(joined(label)) + "</tr>";
  }
  return html + "</table>";
}

FormsPanel::FormsPanel(TKarpuz* window) : QObject(window), window_(window) {
  Toggle = new QToolButton(window->ui.Panel3);
  Toggle->setObjectName("FormsToggle");
  Toggle->setCheckable(true);
  Toggle->setAutoRaise(true);
  Toggle->setFocusPolicy(Qt::NoFocus);  // the focus stays in the search box
  View = new QTextBrowser(window->ui.Panel3);
  View->setObjectName("FormsView");
  View->setFrameStyle(QFrame::NoFrame);
  View->setFocusPolicy(Qt::NoFocus);
  View->hide();
  // The filter lets Place() follow Panel3's size.
  window->ui.Panel3->installEventFilter(this);
  connect(Toggle, &QToolButton::clicked, this, &FormsPanel::Toggled);
  connect(window, &TKarpuz::entryShown, this, &FormsPanel::EntryShown);
  // A language change retitles the button, and it rebuilds the table only while the table is on
  // view.
  connect(window, &TKarpuz::menuLanguageChanged, this, [this] {
    Retitle();
    if (View->isVisible()) Fill();
  });
  Retitle();
  // Runs once for the entry already on display when the panel is built.
  EntryShown();
}

bool FormsPanel::IsTurkishVerb() const {
  const std::string& headword = window_->ui.Label2->Bytes();
  // Counts as a Turkish verb when the direction is Turkish to Bulgarian and the headword is a
  // single word longer than three bytes ending in "mak" or "mek".
  return window_->direction() == Direction::TurkishToBulgarian && headword.size() > 3 &&
         headword.find(' ') == std::string::npos && (headword.ends_with("mak") || headword.ends_with("mek"));
}

void FormsPanel::EntryShown() {
  // Cleared first, so a headword without an exact match shows no forms.
  paradigm_ = {};
  const std::string& headword = window_->ui.Label2->Bytes();
  if (!headword.empty()) {
    if (auto index = forms::FindExactHeadword(window_->Store(), window_->direction(), headword))
      paradigm_ = forms::HeadwordParadigm(window_->Store(), window_->direction(), *index);
  }
  Retitle();
  const bool has_forms = !paradigm_.forms.empty();
  // A Turkish verb keeps its button even without forms, because the button opens the conjugator.
  Toggle->setVisible(has_forms || IsTurkishVerb());
  // The table shows only when there are forms and the button is still down from an earlier entry.
  if (!has_forms || !Toggle->isChecked())
    View->hide();
  else
    Fill();
  Place();
}

void FormsPanel::Toggled(bool on) {
  if (IsTurkishVerb()) {
    // A Turkish verb's forms are the conjugator's.
    Toggle->setChecked(false);
    const QString verb = ToQString(window_->ui.Label2->Bytes(), CodePage::Windows1254);
    window_->tverbsExecute();
    if (Tconug* dialog = window_->Conjugator()) dialog->ConjugateVerb(verb);
    return;
  }
  if (on && !paradigm_.forms.empty())
    Fill();
  else
    View->hide();
  Place();
}

void FormsPanel::Fill() {
  // The forms are stored in the code page of the headword's language: Windows-1254 when Turkish is
  // the source, Windows-1251 otherwise.
  const CodePage page =
      window_->direction() == Direction::TurkishToBulgarian ? CodePage::Windows1254 : CodePage::Windows1251;
  // A copy is converted so paradigm_ keeps the original bytes for the next Fill().
  forms::WordForms shown = paradigm_.forms;
  for (forms::WordForm& f : shown) f.text = ToUtf8(f.text, page);
  const int language = static_cast<int>(MenuLanguageIndex(window_->CurrentMenuLanguage()));
  View->setHtml(TableHtml(shown, ToQString(window_->ui.Label2->Bytes(), page), language));
  View->show();
  View->raise();
}

// The button in the entry's bottom right corner; the table below the translation's text,
// down to the button.
void FormsPanel::Place() {
  const QWidget* panel = window_->ui.Panel3;
  const int width = panel->width(), height = panel->height();
  // The button's width follows its text, but its height is fixed at kButtonHeight.
  Toggle->adjustSize();
  Toggle->resize(Toggle->width(), kButtonHeight);
  Toggle->move(width - kEdge - Toggle->width(), height - kEdge / 2 - kButtonHeight);
  Toggle->raise();
  const CodePageLabel* translation = window_->ui.Label3;
  // Measures the translation text as wrapped at the label's width. The width is at least 1, and
  // 10000 is only a tall bound so the measured height is not cut off.
  const QRect text =
      QFontMetrics(translation->font())
          .boundingRect(QRect(0, 0, std::max(1, translation->width()), 10000), Qt::TextWordWrap, translation->text());
  // The table starts 6 pixels below the translation text but no lower than a third of the panel
  // (200 for a 600-pixel panel), and it ends above the button; both sizes are clamped at 0.
  const int top = std::min(translation->y() + text.height() + 6, height / 3);
  View->setGeometry(kEdge, top, std::max(0, width - 2 * kEdge), std::max(0, height - top - kButtonHeight - kEdge));
}

void FormsPanel::Retitle() {
  const int language = static_cast<int>(MenuLanguageIndex(window_->CurrentMenuLanguage()));
  Toggle->setText(Word(IsTurkishVerb() ? "conjugate" : "forms", language));
}

bool FormsPanel::eventFilter(QObject* watched, QEvent* event) {
  // The base class's answer is returned, so Panel3 still gets its own resize event.
  if (watched == window_->ui.Panel3 && event->type() == QEvent::Resize) Place();
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvelo

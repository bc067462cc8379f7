#pragma once
// The forms of the entry on display, on demand: a "Forms" button in the entry's bottom
// right corner shows them as a table over the lower part of the entry (Turkish cases
// singular and plural with the possessives, Bulgarian persons by tense, the other forms
// by name), in the menu language's words, and hides them again; it stays on from entry to
// entry until it is pressed again. A Turkish verb's button opens the conjugator with the
// verb. The forms themselves come from forms/ (forms::HeadwordParadigm).

#include <QObject>
#include <QString>

#include <string>

#include "forms/word_form.h"

class QTextBrowser;
class QToolButton;

namespace tarvelo {

class TKarpuz;

class FormsPanel : public QObject {
  Q_OBJECT

 public:
  explicit FormsPanel(TKarpuz* window);

  QToolButton* Toggle = nullptr;  // "Forms" (or "Conjugate" for a Turkish verb)
  QTextBrowser* View = nullptr;   // the table, shown while Toggle is down

  // The table of `forms` of `headword` as HTML, labels in the menu language.
  static QString TableHtml(const forms::WordForms& forms, const QString& headword, int menu_language_index);
  // A label of forms/ in the words of the menu language (index as in kMenuLanguages).
  static QString LabelText(const std::string& label, int menu_language_index);

 private:
  void EntryShown();
  void Toggled(bool on);
  void Fill();
  void Place();
  void Retitle();
  bool IsTurkishVerb() const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  TKarpuz* window_;
  forms::Paradigm paradigm_;
};

}  // namespace tarvelo

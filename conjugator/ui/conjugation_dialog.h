#pragma once
// Tconug, the conjugation dialog "Fiiler": an input box for a Turkish infinitive, the nine
// tenses, the options (affirmative/negative, question, ability, compound forms) and the
// coloured sheet with a Bulgarian example sentence. The rules live in conjugator/; the
// dialog reads its controls into ConjugationOptions, runs the driver and shows the result.
//
// It is a non-modal window that deletes itself when closed. The main window keeps one at
// a time (ConjugatorOpen) and answers lookUpRequested, which the dictionary button emits
// with the typed verb.

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

#include "conjugator/conjugate.h"
#include "conjugator/options.h"
#include "conjugator/sheet.h"
#include "platform/qt/rich_text_view.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace tarvelo {

class SheetTakeAway;

class Tconug : public QWidget {
  Q_OBJECT

 public:
  explicit Tconug(QWidget* parent = nullptr);
  ~Tconug() override;

  // Puts `verb` into the input box and conjugates it, as typing it and pressing Enter does.
  void ConjugateVerb(const QString& verb);
  // The verb of the sheet on show, empty before the first conjugation. Once there is
  // one, every change of tense or option conjugates it again, so the sheet always
  // matches the controls.
  const QString& ConjugatedVerb() const { return conjugated_verb_; }
  // The text of the input box.
  QString TypedVerb() const;

  // The sheet as it is taken away: the heading, the sheet and the example sentence as
  // shown; empty before the first conjugation.
  std::string TakeAwayRtf() const;

 signals:
  void lookUpRequested(const QString& verb);

 protected:
  // Shows one of the two input messages; a plain message box with an OK button.
  virtual void ShowMessage(const QString& text);

 private:
  // The controls, named as the layout names them (also their object names).
  struct Ui {
    QGroupBox* GroupBox1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;   // conjugate
    QToolButton* ToolButton4 = nullptr;   // affirmative
    QToolButton* ToolButton5 = nullptr;   // negative
    QToolButton* ToolButton11 = nullptr;  // question
    QToolButton* ToolButton18 = nullptr;  // ö
    QToolButton* ToolButton19 = nullptr;  // ü
    QToolButton* ToolButton20 = nullptr;  // ı
    QToolButton* ToolButton21 = nullptr;  // ğ
    QToolButton* ToolButton22 = nullptr;  // ş
    QToolButton* ToolButton23 = nullptr;  // ç
    QLabel* Label2 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* ToolButton14 = nullptr;  // conjugate
    QToolButton* ToolButton16 = nullptr;  // look the verb up in the dictionary
    QGroupBox* GroupBox2 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;     // heading
    RichTextView* re1 = nullptr;  // the sheet
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;  // example sentence
    QGroupBox* GroupBox4 = nullptr;
    QRadioButton* RadioButton3 = nullptr;   // present
    QRadioButton* RadioButton4 = nullptr;   // definite past
    QRadioButton* RadioButton5 = nullptr;   // reported past
    QRadioButton* RadioButton6 = nullptr;   // aorist
    QRadioButton* RadioButton7 = nullptr;   // future
    QRadioButton* RadioButton11 = nullptr;  // conditional
    QRadioButton* RadioButton1 = nullptr;   // optative
    QRadioButton* RadioButton8 = nullptr;   // imperative
    QRadioButton* RadioButton2 = nullptr;   // necessitative
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* RadioButton9 = nullptr;  // ability (a check box)
    QGroupBox* GroupBox5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // compound tenses
    QFrame* Panel2 = nullptr;
    QRadioButton* di4 = nullptr;
    QRadioButton* mis4 = nullptr;
    QRadioButton* se2 = nullptr;
    SheetTakeAway* TakeAway = nullptr;  // copy, save, PDF and print buttons on ToolBar1
  };

  void FormCreate();
  // The options as the controls show them, and the tense whose radio button is checked.
  conjugator::ConjugationOptions Options() const;
  conjugator::Tense CheckedTense() const;
  // The driver, as both conjugate buttons and Enter run it.
  void Conjugate();
  void ToolButton4Click();
  void ToolButton5Click();
  void ToolButton11Click();
  void CheckBox1Click();
  void AppendLetter(std::string_view letter_utf8);
  void ToolButton16Click();

  void OptionChanged();
  void ShowConjugation(const conjugator::Conjugation& c);
  void ShowSheet(std::string rtf);

  std::unique_ptr<Ui> ui_;
  // The work sheet the tenses fill.
  conjugator::WorkSheet worker_;
  // The question option as the last conjugation read it.
  bool question_ = false;
  bool question_toggle_ = true;
  // The RTF document the sheet box shows: the last finished sheet or the no-combination
  // sheet.
  std::string sheet_rtf_;
  QString conjugated_verb_;
};

}  // namespace tarvelo

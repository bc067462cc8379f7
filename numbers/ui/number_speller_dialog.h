#pragma once
// The number speller TSayaar ("Sayac"): a fixed navy dialog with one box for up to
// twelve digits; every change of the box writes the number out in Turkish words
// (Label1) and in Bulgarian words (Label2), with a key click. The main window makes a
// new one for every use of its counter command and shows it modally.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace tarvelo {

class TSayaar : public QDialog {
  Q_OBJECT

 public:
  explicit TSayaar(QWidget* parent = nullptr);

  // How a message reaches the user: by default a modal message box with an OK
  // button. Tests record the text instead.
  using MessageShower = std::function<void(QWidget* parent, const QString& text)>;
  void SetMessageShower(MessageShower shower) { show_message_ = std::move(shower); }

  // The message for a box text that is no whole number.
  static QString InvalidNumberMessage(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The controls, named as the layout names them (also their object names).
  struct Ui {
    QLabel* Image1 = nullptr;    // background picture
    QLineEdit* Edit1 = nullptr;  // the digits, at most 12
    QLabel* Label1 = nullptr;    // Turkish words
    QLabel* Label2 = nullptr;    // Bulgarian words
    // Speak the Turkish and the Bulgarian words.
    QToolButton* SpeakTurkish = nullptr;
    QToolButton* SpeakBulgarian = nullptr;
  };

  void Edit1Change();

  Ui ui_;
  MessageShower show_message_;
  bool placed_ = false;
};

}  // namespace tarvelo

#include "conjugator/ui/conjugation_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QShortcut>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <initializer_list>

#include "conjugator/ui/sheet_take_away.h"
#include "platform/codepage.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/rich_text_view.h"
#include "platform/qt/window_placement.h"

namespace tarvelo {
namespace {

const QColor kCream(255, 251, 240);

template <typename W>
W* Place(W* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(geometry);
  return widget;
}

QFrame* CreamPanel(QWidget* parent, const char* name, const QRect& geometry, bool border) {
  auto* panel = Place(new QFrame(parent), name, geometry);
  panel->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, kCream);
  p.setColor(QPalette::Base, kCream);
  panel->setPalette(p);
  return panel;
}

QToolButton* Button(const char* name, const QString& text, const QString& tip, bool checkable = false) {
  auto* b = new QToolButton;
  b->setObjectName(QLatin1String(name));
  b->setText(text);
  b->setToolTip(tip);
  b->setCheckable(checkable);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  b->setFixedSize(24, 22);
  return b;
}

QLabel* SuffixLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* l = Place(new QLabel(text, parent), name, geometry);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setEnabled(false);
  return l;
}

}  // namespace

Tconug::Tconug(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("conug"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Fiiler"));
  setFixedSize(602, 353);
  QFont base = font();
  base.setPixelSize(11);
  setFont(base);
  CentreOnScreen(*this);

  GroupBox1 = Place(new QGroupBox(this), "GroupBox1", QRect(0, -3, 601, 355));

  // Tool bar 1: conjugate | affirmative negative | question | ö ü ı ğ ş ç |
  ToolBar1 = Place(new QToolBar(GroupBox1), "ToolBar1", QRect(2, 9, 597, 25));
  ToolBar1->setIconSize(QSize(16, 16));
  ToolButton1 = Button("ToolButton1", QStringLiteral("\u25B6"), QStringLiteral("Спрегни"));
  ToolButton4 = Button("ToolButton4", QStringLiteral("+"), QStringLiteral("Положително"), true);
  ToolButton5 = Button("ToolButton5", QStringLiteral("\u2212"), QStringLiteral("Отрицателно"), true);
  ToolButton11 = Button("ToolButton11", QStringLiteral("?"), QStringLiteral("Въпросително"), true);
  ToolButton18 = Button("ToolButton18", QStringLiteral("ö"), QStringLiteral("ö"));
  ToolButton19 = Button("ToolButton19", QStringLiteral("ü"), QStringLiteral("ü"));
  ToolButton20 = Button("ToolButton20", QStringLiteral("ı"), QStringLiteral("ı"));
  ToolButton21 = Button("ToolButton21", QStringLiteral("ğ"), QStringLiteral("ğ"));
  ToolButton22 = Button("ToolButton22", QStringLiteral("ş"), QStringLiteral("ş"));
  ToolButton23 = Button("ToolButton23", QStringLiteral("ç"), QStringLiteral("ç"));
  ToolBar1->addSeparator();
  ToolBar1->addWidget(ToolButton1);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(ToolButton4);
  ToolBar1->addWidget(ToolButton5);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(ToolButton11);
  ToolBar1->addSeparator();
  for (QToolButton* b : {ToolButton18, ToolButton19, ToolButton20, ToolButton21, ToolButton22, ToolButton23}) {
    ToolBar1->addWidget(b);
  }
  ToolBar1->addSeparator();
  TakeAway = new SheetTakeAway(this);
  ToolButton4->setChecked(true);

  // The input row.
  Label2 = Place(new QLabel(QStringLiteral("Въведете тук глагола&"), GroupBox1), "Label2", QRect(204, 39, 187, 13));
  ToolBar2 = Place(new QToolBar(GroupBox1), "ToolBar2", QRect(203, 54, 392, 28));
  Edit1 = new QLineEdit;
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setFixedSize(304, 24);
  Edit1->setFont(LabelFont(13));
  Label2->setBuddy(Edit1);
  ToolButton14 = Button("ToolButton14", QStringLiteral("\u25B6"), QStringLiteral("Спрегни"));
  ToolButton16 = Button("ToolButton16", QStringLiteral("\u21C4"), QStringLiteral("Потърси в речника"));
  for (QToolButton* b : {ToolButton14, ToolButton16}) b->setFixedSize(28, 24);
  ToolBar2->addWidget(Edit1);
  ToolBar2->addSeparator();
  ToolBar2->addWidget(ToolButton14);
  ToolBar2->addSeparator();
  ToolBar2->addWidget(ToolButton16);
  GroupBox2 = Place(new QGroupBox(GroupBox1), "GroupBox2", QRect(204, 79, 390, 7));

  // The sheet.
  Panel1 = CreamPanel(GroupBox1, "Panel1", QRect(204, 90, 391, 259), true);
  Label1 = Place(new QLabel(Panel1), "Label1", QRect(9, 9, 364, 19));
  Label1->setFont(LabelFont(15, true));
  re1 = Place(new RichTextView(Panel1), "re1", QRect(30, 27, 349, 148));
  re1->setReadOnly(true);
  re1->setFrameShape(QFrame::NoFrame);
  re1->setPalette(Panel1->palette());
  re1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  re1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Label6 = Place(new QLabel(QStringLiteral("Примерен превод на това време (с гл. \"уча\"):"), Panel1), "Label6",
                 QRect(12, 198, 370, 19));
  QFont f6 = LabelFont(11, true);
  f6.setUnderline(true);
  Label6->setFont(f6);
  Label7 = Place(new QLabel(Panel1), "Label7", QRect(21, 222, 358, 28));
  Label7->setFont(LabelFont(13));

  // The tenses.
  GroupBox4 = Place(new QGroupBox(QStringLiteral("Zaman"), GroupBox1), "GroupBox4", QRect(6, 36, 193, 313));
  QFont bold_caption = GroupBox4->font();
  bold_caption.setBold(true);
  GroupBox4->setFont(bold_caption);
  const struct {
    const char* label_name;
    const char* suffix;
    int label_y;
    QRadioButton** button;
    const char* button_name;
    const char* caption;
    int button_y;
  } tenses[] = {
      {"Label8", "-iyor", 15, &RadioButton3, "RadioButton3", "Сегашно", 16},
      {"Label9", "-di", 33, &RadioButton4, "RadioButton4", "Минало свид.", 35},
      {"Label10", "-miş", 51, &RadioButton5, "RadioButton5", "Минало несвид.", 54},
      {"Label11", "-r", 71, &RadioButton6, "RadioButton6", "Широко", 72},
      {"Label12", "-ecek", 89, &RadioButton7, "RadioButton7", "Бъдеще", 91},
      {"Label13", "-se", 108, &RadioButton11, "RadioButton11", "Условно", 110},
      {"Label16", "-e", 129, &RadioButton1, "RadioButton1", "Желателно", 127},
      {"Label15", "-", 150, &RadioButton8, "RadioButton8", "Заповедно", 144},
      {"Label14", "-meli", 168, &RadioButton2, "RadioButton2", "\"Трябва\"", 165},
  };
  QFont plain = font();
  plain.setBold(false);
  for (const auto& t : tenses) {
    SuffixLabel(GroupBox4, t.label_name, QString::fromUtf8(t.suffix), QRect(6, t.label_y, 49, 16));
    *t.button = Place(new QRadioButton(QString::fromUtf8(t.caption), GroupBox4), t.button_name,
                      QRect(63, t.button_y, 125, 17));
    (*t.button)->setFont(plain);
  }
  RadioButton3->setChecked(true);

  GroupBox3 = Place(new QGroupBox(QStringLiteral("Възможност"), GroupBox4), "GroupBox3", QRect(6, 189, 181, 40));
  GroupBox3->setFont(plain);
  SuffixLabel(GroupBox3, "Label17", QStringLiteral("-ebil"), QRect(4, 16, 49, 16));
  RadioButton9 = Place(new QCheckBox(QStringLiteral("\"Мога\""), GroupBox3), "RadioButton9", QRect(58, 16, 110, 17));
  GroupBox5 = Place(new QGroupBox(GroupBox4), "GroupBox5", QRect(6, 228, 184, 7));
  CheckBox1 = Place(new QCheckBox(QStringLiteral("\"Сложни времена\"***"), GroupBox4), "CheckBox1",
                    QRect(8, 240, 172, 16));
  CheckBox1->setFont(plain);
  CheckBox1->setToolTip(QStringLiteral("Условно наречени така"));
  Panel2 = Place(new QFrame(GroupBox4), "Panel2", QRect(3, 258, 184, 52));
  const struct {
    const char* label_name;
    const char* suffix;
    QRadioButton** button;
    const char* button_name;
    const char* caption;
    int y;
  } compounds[] = {
      {"Label3", "-dı (4)", &di4, "di4", "Несвършено", 0},
      {"Label4", "-miş (4)", &mis4, "mis4", "Съмнително :-)", 18},
      {"Label5", "-se (2)", &se2, "se2", "Условно", 36},
  };
  for (const auto& c : compounds) {
    SuffixLabel(Panel2, c.label_name, QString::fromUtf8(c.suffix), QRect(0, c.y, 54, 16));
    *c.button = Place(new QRadioButton(QString::fromUtf8(c.caption), Panel2), c.button_name, QRect(57, c.y, 125, 17));
    (*c.button)->setFont(plain);
    (*c.button)->setEnabled(false);
  }

  connect(ToolButton1, &QToolButton::clicked, this, &Tconug::Conjugate);
  connect(ToolButton14, &QToolButton::clicked, this, &Tconug::Conjugate);
  connect(Edit1, &QLineEdit::returnPressed, this, &Tconug::Conjugate);
  connect(ToolButton4, &QToolButton::clicked, this, &Tconug::ToolButton4Click);
  connect(ToolButton5, &QToolButton::clicked, this, &Tconug::ToolButton5Click);
  connect(ToolButton11, &QToolButton::clicked, this, &Tconug::ToolButton11Click);
  connect(CheckBox1, &QCheckBox::clicked, this, &Tconug::CheckBox1Click);
  connect(ToolButton16, &QToolButton::clicked, this, &Tconug::ToolButton16Click);
  // Every control that changes the tense or an option, after its own handler above.
  for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
           ToolButton4, ToolButton5, ToolButton11, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
           RadioButton7, RadioButton11, RadioButton1, RadioButton8, RadioButton2, RadioButton9, CheckBox1, di4, mis4,
           se2}) {
    connect(option, &QAbstractButton::clicked, this, &Tconug::OptionChanged);
  }
  const std::pair<QToolButton*, const char*> letters[] = {{ToolButton18, "ö"}, {ToolButton19, "ü"},
                                                           {ToolButton20, "ı"}, {ToolButton21, "ğ"},
                                                           {ToolButton22, "ş"}, {ToolButton23, "ç"}};
  for (const auto& [button, letter] : letters) {
    connect(button, &QToolButton::clicked, this, [this, letter = letter] { AppendLetter(letter); });
  }

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  FormCreate();
}

void Tconug::FormCreate() {
  worker.LoadTemplate();
  worker.SheetPending = false;
  Edit1->setFocus();
  Question = false;
  question_toggle_ = true;
}

conjugator::ConjugationOptions Tconug::Options() const {
  conjugator::ConjugationOptions o;
  o.Negative = ToolButton5->isChecked();
  o.Question = ToolButton11->isChecked();
  o.Ability = RadioButton9->isChecked();
  o.CompoundTenses = CheckBox1->isChecked();
  if (di4->isChecked()) o.Compound = conjugator::CompoundDi;
  else if (mis4->isChecked()) o.Compound = conjugator::CompoundMis;
  else if (se2->isChecked()) o.Compound = conjugator::CompoundSe;
  return o;
}

conjugator::Tense Tconug::CheckedTense() const {
  using conjugator::Tense;
  const std::pair<QRadioButton*, Tense> buttons[] = {
      {RadioButton1, Tense::Optative},     {RadioButton2, Tense::Necessitative}, {RadioButton3, Tense::Present},
      {RadioButton4, Tense::DefinitePast}, {RadioButton5, Tense::ReportedPast},  {RadioButton6, Tense::Aorist},
      {RadioButton7, Tense::Future},       {RadioButton8, Tense::Imperative},    {RadioButton11, Tense::Conditional},
  };
  for (const auto& [button, tense] : buttons) {
    if (button->isChecked()) return tense;
  }
  return Tense::Present;
}

void Tconug::Conjugate() {
  const conjugator::ConjugationOptions options = Options();
  Question = options.Question;
  const conjugator::Conjugation c =
      conjugator::Conjugate(FromQString(Edit1->text(), CodePage::Windows1254), CheckedTense(), options, worker);
  Edit1->setText(ToQString(c.input, CodePage::Windows1254));
  if (c.InputRefused()) {
    ShowMessage(ToQString(c.message, CodePage::Windows1251));
    return;
  }
  conjugated_verb_ = Edit1->text();
  ShowConjugation(c);
}

// A tense or an option changed: the verb on show is conjugated again. The input box is
// left as the user has it; before the first conjugation nothing happens.
void Tconug::OptionChanged() {
  if (conjugated_verb_.isEmpty()) return;
  const conjugator::ConjugationOptions options = Options();
  Question = options.Question;
  const conjugator::Conjugation c =
      conjugator::Conjugate(FromQString(conjugated_verb_, CodePage::Windows1254), CheckedTense(), options, worker);
  if (c.InputRefused()) return;  // cannot happen: the verb was taken before
  ShowConjugation(c);
}

void Tconug::ShowConjugation(const conjugator::Conjugation& c) {
  Label1->setText(ToQString(c.heading, CodePage::Windows1254));
  if (c.example) Label7->setText(ToQString(*c.example, CodePage::Windows1251));
  ShowSheet(c.sheet_rtf);
}

// The sheet box is sized for the sheet's nine lines: it draws the text from its very
// edge, and the empty paragraph after the sheet's last paragraph mark makes no line.
void Tconug::ShowSheet(std::string rtf) {
  sheet_rtf_ = std::move(rtf);
  re1->setRtf(sheet_rtf_);
  QTextDocument* shown = re1->document();
  shown->setDocumentMargin(0);
  if (shown->blockCount() > 1 && shown->lastBlock().length() <= 1) {
    QTextCursor end(shown);
    end.movePosition(QTextCursor::End);
    end.deletePreviousChar();  // the last paragraph mark
  }
}

void Tconug::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
  box.exec();
}

void Tconug::ToolButton4Click() {
  const bool negative = !ToolButton5->isChecked();
  ToolButton5->setChecked(negative);
  ToolButton4->setChecked(!negative);
}

void Tconug::ToolButton5Click() {
  const bool negative = ToolButton4->isChecked();
  ToolButton5->setChecked(negative);
  ToolButton4->setChecked(!negative);
}

// The button toggles itself (it is checkable); the flag follows it.
void Tconug::ToolButton11Click() { question_toggle_ = !ToolButton11->isChecked(); }

void Tconug::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  for (QRadioButton* b : {di4, mis4, se2}) {
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
    b->setEnabled(on);
  }
  di4->setChecked(on);
}

void Tconug::AppendLetter(std::string_view letter_utf8) {
  Edit1->setText(Edit1->text() + QString::fromUtf8(letter_utf8.data(), static_cast<qsizetype>(letter_utf8.size())));
  Edit1->setCursorPosition(static_cast<int>(Edit1->text().size()));
}

void Tconug::ToolButton16Click() { emit lookUpRequested(Edit1->text()); }

}  // namespace tarvelo

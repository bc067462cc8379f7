// The conjugation dialog offscreen with the tenses of the radio buttons below the present
// and the aorist: each button reaches its tense, the example line follows it, and a
// combination a tense does not form shows the no-combination sheet in red.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <vector>

#include "conjugator/ui/conjugation_dialog.h"
#include "tests/conjugator/dialog_driving.h"
#include "tests/support/controls.h"

namespace tarvelo {

// The test drives the tenses reached by the lower radio buttons. Each slot gets a fresh dialog
// from init, shown and active, and cleanup deletes it, so the options a slot sets do not reach the
// next slot.
class OtherTensesDialogTest : public QObject {
  Q_OBJECT

 private:
  // Created in init and deleted in cleanup; it is null before the first init.
  Tconug* dialog = nullptr;

  void Conjugate(const QString& verb) { testing::Conjugate(*dialog, verb); }
  // Radio buttons, tool buttons and the check box are all looked up by object name as
  // QAbstractButton.
  QAbstractButton* Button(const char* name) const { return testing::Control<QAbstractButton>(*dialog, name); }
  QLabel* Label(const char* name) const { return testing::Control<QLabel>(*dialog, name); }
  QLineEdit* Edit() const { return testing::Control<QLineEdit>(*dialog, "Edit1"); }
  QTextEdit* View() const { return testing::Control<QTextEdit>(*dialog, "re1"); }
  QString Sheet() const { return View()->toPlainText(); }
  // ColorOf finds the nth match, counting from 0, by starting each find at the previous match, so
  // nth = 2 calls find three times. It places a cursor one past the match's start; charFormat
  // reports the character before the cursor, which is the match's first character. A text that is
  // not found gives an invalid QColor, and any compare with a real colour then fails.
  QColor ColorOf(const QString& text, int nth = 0) const {
    QTextCursor c(View()->document());
    for (int i = 0; i <= nth; ++i) c = View()->document()->find(text, c, QTextDocument::FindCaseSensitively);
    if (c.isNull()) return QColor();
    QTextCursor at(View()->document());
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat().foreground().color();
  }
  // CheckBox1 is clicked only when it is unticked, because a second click would untick it and turn
  // the compound buttons off again.
  void SetCompound(QAbstractButton* which) {
    if (!Button("CheckBox1")->isChecked()) testing::ClickOn(Button("CheckBox1"));
    testing::ClickOn(which);
  }

 private slots:
  void init() {
    dialog = new Tconug;
    QVERIFY(testing::ShowActive(*dialog));
  }
  void cleanup() { delete dialog; }

  void eachRadioButtonReachesItsTense() {
    struct Case {
      QAbstractButton* button;
      const char* verb;
      bool negative, question;
      const char* heading;
      std::vector<const char*> forms;
      const char* example;
    } cases[] = {
        {Button("RadioButton4"), "gelmek", false, false, "gelmek", {"geldim", "geldiniz", "geldiler"}, "Аз учих."},
        {Button("RadioButton4"), "okumak", false, true, "okumak", {"okudum mu", "okudular mı"}, "Аз учих ли?"},
        {Button("RadioButton5"), "gelmek", true, false, "gelmemek", {"gelmemişim", "gelmemişsiniz"}, "Аз не съм учил."},
        {Button("RadioButton5"), "gelmek", false, true, "gelmek", {"gelmiş miyim", "gelmişler mi"}, "Аз съм учил ли?"},
        {Button("RadioButton7"), "yemek", false, false, "yemek", {"yiyeceğim", "yiyecekler"}, "Аз ще уча."},
        {Button("RadioButton7"), "öğretmek", true, false, "öğretmek", {"öğretmeyeceğim"}, "Аз няма да уча."},
        {Button("RadioButton11"), "okumak", false, false, "okumak", {"okusam", "okusanız", "okusalar"}, "Ако учех..."},
        {Button("RadioButton1"), "öğretmek", false, false, "öğretmek", {"öğreteyim", "öğretelim"}, "Да уча."},
        {Button("RadioButton1"), "gelmek", true, true, "gelmek", {"gelmeyeyim mi"}, "Да не уча ли?"},
        {Button("RadioButton8"), "okumak", false, false, "okumak", {"okusun", "okuyalım", "okuyun[uz]"}, "Учи!"},
        {Button("RadioButton8"), "gelmek", false, true, "gelmek", {"gelsin mi", "gelsinler mi"}, "Да учи ли?"},
        {Button("RadioButton2"),
         "gelmek",
         false,
         true,
         "gelmek",
         {"gelmeli miyim", "gelmeliler mi"},
         "Трябва ли да уча?"},
    };
    // Each case clicks its tense button. The negative (ToolButton5) and question (ToolButton11)
    // toggles are clicked only when their state differs from what the case asks for, since they
    // stay as the previous case left them. For example, the second case turns question on and the
    // third case turns it off again and turns negative on.
    for (const Case& c : cases) {
      testing::ClickOn(c.button);
      if (c.negative != Button("ToolButton5")->isChecked()) QTest::mouseClick(Button("ToolButton5"), Qt::LeftButton);
      if (c.question != Button("ToolButton11")->isChecked()) QTest::mouseClick(Button("ToolButton11"), Qt::LeftButton);
      Conjugate(QString::fromUtf8(c.verb));
      // The heading need not be the typed verb: for the negative case of RadioButton5, gelmek
      // shows as "gelmemek", while the negative future case keeps "öğretmek".
      QCOMPARE(Label("Label1")->text(), QString::fromUtf8(c.heading));
      for (const char* form : c.forms) {
        // On failure the message prints the form together with the whole sheet.
        QVERIFY2(Sheet().contains(QString::fromUtf8(form)), qPrintable(QString::fromUtf8(form) + " in\n" + Sheet()));
      }
      // Label7 holds the Bulgarian example sentence of the tense and options now in force.
      QCOMPARE(Label("Label7")->text(), QString::fromUtf8(c.example));
    }
  }

  void refusedCombinationShowsTheRedMessage() {
    testing::ClickOn(Button("RadioButton4"));  // definite past
    Conjugate(QStringLiteral("gelmek"));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Аз учих."));

    // The check box is ticked and mis4 chosen; the definite past has no -miş compound.
    SetCompound(Button("mis4"));  // the past has no -miş form
    Conjugate(QStringLiteral("gitmek"));
    const QString message = QStringLiteral("Не съществува такава комбинация!");
    QVERIFY2(Sheet().contains(message), qPrintable(Sheet()));
    // No form of the verb appears: every form of gitmek would contain "git".
    QVERIFY(!Sheet().contains(QStringLiteral("git")));
    // The first character of the message is red.
    QCOMPARE(ColorOf(message), QColor(255, 0, 0));
    QCOMPARE(Label("Label1")->text(), QStringLiteral("gitmek"));
    QCOMPARE(Label("Label7")->text(), QString());  // no other tense's sentence stays under it

    // The check box is still ticked from SetCompound, so choosing se2 gives the -diyse compound,
    // its forms and its example again.
    testing::ClickOn(Button("se2"));  // -diyse exists
    Conjugate(QStringLiteral("gitmek"));
    QVERIFY2(Sheet().contains(QStringLiteral("gittiyseniz")), qPrintable(Sheet()));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Ако съм учил..."));
  }

  // Unlike the refused compound at 481, where Label7 empties, a refused ability keeps the
  // imperative's example.
  void imperativeRefusesAbilityAndKeepsTheExample() {
    testing::ClickOn(Button("RadioButton8"));
    Conjugate(QStringLiteral("gelmek"));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Учи!"));
    // RadioButton9 turns ability on without leaving the imperative, so it stands apart from the
    // tense buttons.
    testing::ClickOn(Button("RadioButton9"));  // ability
    Conjugate(QStringLiteral("gelmek"));
    QVERIFY(Sheet().contains(QStringLiteral("Не съществува такава комбинация!")));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Учи!"));
  }

  void compoundFormHasItsExampleLine() {
    testing::ClickOn(Button("RadioButton2"));  // necessitative
    Conjugate(QStringLiteral("okumak"));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Трябва да уча."));
    // The necessitative with -se gives forms such as "okumalıysanız" and a conditional example.
    SetCompound(Button("se2"));
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("okumalıysanız")));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Ако трябва да уча..."));

    // The -se compound stays chosen when the tense changes, and the conditional refuses it.
    testing::ClickOn(Button("RadioButton11"));  // conditional: -se refused
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("Не съществува такава комбинация!")));
    // Switching to -di within the same compound gives the conditional its -seydi forms.
    testing::ClickOn(Button("di4"));
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("okusaydınız")));
  }

  void abilitySuffixIsBlue() {
    testing::ClickOn(Button("RadioButton7"));  // future
    testing::ClickOn(Button("RadioButton9"));
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("okuyabileceğim")));
    // Each of the six persons has one "yabil"; matches 0 to 5 must all be blue.
    for (int i = 0; i < 6; ++i) QCOMPARE(ColorOf(QStringLiteral("yabil"), i), QColor(0, 0, 255));
    // The future suffix is red and the stem black; each is checked at its first match.
    QCOMPARE(ColorOf(QStringLiteral("eceğ")), QColor(255, 0, 0));
    QCOMPARE(ColorOf(QStringLiteral("oku")), QColor(0, 0, 0));
  }

  // With TARVELO_SHOTS set to a folder, saves pictures of a few sheets there.
  void screenshots() {
    const QByteArray folder = qgetenv("TARVELO_SHOTS");
    // Without the variable the test is skipped, not failed.
    if (folder.isEmpty()) QSKIP("TARVELO_SHOTS not set");
    const QString dir = QString::fromLocal8Bit(folder);
    testing::ClickOn(Button("RadioButton7"));
    testing::ClickOn(Button("RadioButton9"));
    // Question is turned on for the first picture and off again at 537; the toggles carry from one
    // picture to the next.
    QTest::mouseClick(Button("ToolButton11"), Qt::LeftButton);
    Conjugate(QStringLiteral("düşünmek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-future.png")));
    testing::ClickOn(Button("RadioButton9"));
    QTest::mouseClick(Button("ToolButton11"), Qt::LeftButton);
    testing::ClickOn(Button("RadioButton8"));
    Conjugate(QStringLiteral("yemek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-imperative.png")));
    testing::ClickOn(Button("RadioButton4"));
    SetCompound(Button("mis4"));
    Conjugate(QStringLiteral("gelmek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-refused.png")));
    testing::ClickOn(Button("RadioButton5"));
    testing::ClickOn(Button("di4"));
    // Negative and question are both turned on here for the reported-past picture.
    QTest::mouseClick(Button("ToolButton5"), Qt::LeftButton);
    QTest::mouseClick(Button("ToolButton11"), Qt::LeftButton);
    Conjugate(QStringLiteral("görmek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-reported.png")));
  }
};

}  // namespace tarvelo

// QTEST_MAIN creates the application object and runs the private slots in order, calling init and
// cleanup around each test slot.
QTEST_MAIN(tarvelo::OtherTensesDialogTest)
#include "dialog2_test.moc"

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

namespace tarvelo {

class OtherTensesDialogTest : public QObject {
  Q_OBJECT

 private:
  Tconug* dialog = nullptr;

  void Conjugate(const QString& verb) { testing::Conjugate(*dialog, verb); }
  QString Sheet() const { return dialog->re1->toPlainText(); }
  QColor ColorOf(const QString& text, int nth = 0) const {
    QTextCursor c(dialog->re1->document());
    for (int i = 0; i <= nth; ++i) c = dialog->re1->document()->find(text, c, QTextDocument::FindCaseSensitively);
    if (c.isNull()) return QColor();
    QTextCursor at(dialog->re1->document());
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat().foreground().color();
  }
  void SetCompound(QRadioButton* which) {
    if (!dialog->CheckBox1->isChecked()) dialog->CheckBox1->click();
    which->click();
  }

 private slots:
  void init() {
    dialog = new Tconug;
    QVERIFY(testing::ShowActive(*dialog));
  }
  void cleanup() { delete dialog; }

  void eachRadioButtonReachesItsTense() {
    struct Case {
      QRadioButton* button;
      const char* verb;
      bool negative, question;
      const char* heading;
      std::vector<const char*> forms;
      const char* example;
    } cases[] = {
        {dialog->RadioButton4, "gelmek", false, false, "gelmek", {"geldim", "geldiniz", "geldiler"}, "Аз учих."},
        {dialog->RadioButton4, "okumak", false, true, "okumak", {"okudum mu", "okudular mı"}, "Аз учих ли?"},
        {dialog->RadioButton5, "gelmek", true, false, "gelmemek", {"gelmemişim", "gelmemişsiniz"}, "Аз не съм учил."},
        {dialog->RadioButton5, "gelmek", false, true, "gelmek", {"gelmiş miyim", "gelmişler mi"}, "Аз съм учил ли?"},
        {dialog->RadioButton7, "yemek", false, false, "yemek", {"yiyeceğim", "yiyecekler"}, "Аз ще уча."},
        {dialog->RadioButton7, "öğretmek", true, false, "öğretmek", {"öğretmeyeceğim"}, "Аз няма да уча."},
        {dialog->RadioButton11, "okumak", false, false, "okumak", {"okusam", "okusanız", "okusalar"}, "Ако учех..."},
        {dialog->RadioButton1, "öğretmek", false, false, "öğretmek", {"öğreteyim", "öğretelim"}, "Да уча."},
        {dialog->RadioButton1, "gelmek", true, true, "gelmek", {"gelmeyeyim mi"}, "Да не уча ли?"},
        {dialog->RadioButton8, "okumak", false, false, "okumak", {"okusun", "okuyalım", "okuyun[uz]"}, "Учи!"},
        {dialog->RadioButton8, "gelmek", false, true, "gelmek", {"gelsin mi", "gelsinler mi"}, "Да учи ли?"},
        {dialog->RadioButton2, "gelmek", false, true, "gelmek", {"gelmeli miyim", "gelmeliler mi"}, "Трябва ли да уча?"},
    };
    for (const Case& c : cases) {
      c.button->click();
      if (c.negative != dialog->ToolButton5->isChecked()) QTest::mouseClick(dialog->ToolButton5, Qt::LeftButton);
      if (c.question != dialog->ToolButton11->isChecked()) QTest::mouseClick(dialog->ToolButton11, Qt::LeftButton);
      Conjugate(QString::fromUtf8(c.verb));
      QCOMPARE(dialog->Label1->text(), QString::fromUtf8(c.heading));
      for (const char* form : c.forms) {
        QVERIFY2(Sheet().contains(QString::fromUtf8(form)), qPrintable(QString::fromUtf8(form) + " in\n" + Sheet()));
      }
      QCOMPARE(dialog->Label7->text(), QString::fromUtf8(c.example));
    }
  }

  void refusedCombinationShowsTheRedMessage() {
    dialog->RadioButton4->click();  // definite past
    Conjugate(QStringLiteral("gelmek"));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Аз учих."));

    SetCompound(dialog->mis4);  // the past has no -miş form
    Conjugate(QStringLiteral("gitmek"));
    const QString message = QStringLiteral("Не съществува такава комбинация!");
    QVERIFY2(Sheet().contains(message), qPrintable(Sheet()));
    QVERIFY(!Sheet().contains(QStringLiteral("git")));
    QCOMPARE(ColorOf(message), QColor(255, 0, 0));
    QCOMPARE(dialog->Label1->text(), QStringLiteral("gitmek"));
    QCOMPARE(dialog->Label7->text(), QString());  // no other tense's sentence stays under it

    dialog->se2->click();  // -diyse exists
    Conjugate(QStringLiteral("gitmek"));
    QVERIFY2(Sheet().contains(QStringLiteral("gittiyseniz")), qPrintable(Sheet()));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Ако съм учил..."));
  }

  void imperativeRefusesAbilityAndKeepsTheExample() {
    dialog->RadioButton8->click();
    Conjugate(QStringLiteral("gelmek"));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Учи!"));
    dialog->RadioButton9->click();  // ability
    Conjugate(QStringLiteral("gelmek"));
    QVERIFY(Sheet().contains(QStringLiteral("Не съществува такава комбинация!")));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Учи!"));
  }

  void compoundFormHasItsExampleLine() {
    dialog->RadioButton2->click();  // necessitative
    Conjugate(QStringLiteral("okumak"));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Трябва да уча."));
    SetCompound(dialog->se2);
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("okumalıysanız")));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Ако трябва да уча..."));

    dialog->RadioButton11->click();  // conditional: -se refused
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("Не съществува такава комбинация!")));
    dialog->di4->click();
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("okusaydınız")));
  }

  void abilitySuffixIsBlue() {
    dialog->RadioButton7->click();  // future
    dialog->RadioButton9->click();
    Conjugate(QStringLiteral("okumak"));
    QVERIFY(Sheet().contains(QStringLiteral("okuyabileceğim")));
    for (int i = 0; i < 6; ++i) QCOMPARE(ColorOf(QStringLiteral("yabil"), i), QColor(0, 0, 255));
    QCOMPARE(ColorOf(QStringLiteral("eceğ")), QColor(255, 0, 0));
    QCOMPARE(ColorOf(QStringLiteral("oku")), QColor(0, 0, 0));
  }

  // With TARVELO_SHOTS set to a folder, saves pictures of a few sheets there.
  void screenshots() {
    const QByteArray folder = qgetenv("TARVELO_SHOTS");
    if (folder.isEmpty()) QSKIP("TARVELO_SHOTS not set");
    const QString dir = QString::fromLocal8Bit(folder);
    dialog->RadioButton7->click();
    dialog->RadioButton9->click();
    QTest::mouseClick(dialog->ToolButton11, Qt::LeftButton);
    Conjugate(QStringLiteral("düşünmek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-future.png")));
    dialog->RadioButton9->click();
    QTest::mouseClick(dialog->ToolButton11, Qt::LeftButton);
    dialog->RadioButton8->click();
    Conjugate(QStringLiteral("yemek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-imperative.png")));
    dialog->RadioButton4->click();
    SetCompound(dialog->mis4);
    Conjugate(QStringLiteral("gelmek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-refused.png")));
    dialog->RadioButton5->click();
    dialog->di4->click();
    QTest::mouseClick(dialog->ToolButton5, Qt::LeftButton);
    QTest::mouseClick(dialog->ToolButton11, Qt::LeftButton);
    Conjugate(QStringLiteral("görmek"));
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/conjugator-reported.png")));
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::OtherTensesDialogTest)
#include "dialog2_test.moc"

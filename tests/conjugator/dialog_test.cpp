// The conjugation dialog offscreen: typing, the option buttons, both conjugate buttons,
// the sheet's text and colours, the input messages and the dictionary button.

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <initializer_list>

#include "conjugator/ui/conjugation_dialog.h"
#include "tests/conjugator/dialog_driving.h"
#include "platform/resources.h"

namespace tarvelo {
namespace {

// Records the input messages instead of showing a modal box.
class TestDialog : public Tconug {
 public:
  QStringList messages;

 protected:
  void ShowMessage(const QString& text) override { messages << text; }
};

}  // namespace

class DialogTest : public QObject {
  Q_OBJECT

 private:
  TestDialog* dialog = nullptr;

  void Type(const QString& text) { testing::TypeVerb(*dialog, text); }
  QString Sheet() const { return dialog->re1->toPlainText(); }
  // A click where the user clicks a control: a tool button in its middle, a radio button
  // or check box on its mark.
  static void ClickOn(QAbstractButton* control) {
    const QPoint at = qobject_cast<QToolButton*>(control) ? control->rect().center()
                                                          : QPoint(8, control->height() / 2);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
  }
  // The colour of the n-th occurrence of a text in the visible sheet.
  QColor ColorOf(const QString& text, int nth = 0) const {
    QTextCursor c(dialog->re1->document());
    for (int i = 0; i <= nth; ++i) c = dialog->re1->document()->find(text, c, QTextDocument::FindCaseSensitively);
    if (c.isNull()) return QColor();
    QTextCursor at(dialog->re1->document());
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat().foreground().color();
  }

 private slots:
  void initTestCase() {
    // The program installs its label font at start-up; so do we.
    const auto font = EmbeddedResources().Find("FONT", "LMTR");
    QVERIFY(font);
    QFontDatabase::addApplicationFontFromData(QByteArray(font->data(), static_cast<qsizetype>(font->size())));
  }
  void init() {
    dialog = new TestDialog;
    QVERIFY(testing::ShowActive(*dialog));
  }
  void cleanup() { delete dialog; }

  void startsWithTheDefaults() {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Fiiler"));
    QCOMPARE(dialog->size(), QSize(602, 353));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(dialog->RadioButton3->isChecked());
    QVERIFY(dialog->ToolButton4->isChecked());
    QVERIFY(!dialog->ToolButton5->isChecked());
    QVERIFY(!dialog->ToolButton11->isChecked());
    for (QRadioButton* b : {dialog->di4, dialog->mis4, dialog->se2}) QVERIFY(!b->isEnabled() && !b->isChecked());
    QCOMPARE(dialog->Options(), conjugator::ConjugationOptions{});
  }

  void typedVerbIsLowerCasedAndConjugated() {
    Type(QStringLiteral("Gelmek"));
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QCOMPARE(dialog->Edit1->text(), QStringLiteral("gelmek"));
    QCOMPARE(dialog->Label1->text(), QStringLiteral("gelmek"));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Аз уча."));
    for (const char* form : {"geliyorum", "geliyorsun", "geliyorsunuz", "geliyorlar"}) {
      QVERIFY2(Sheet().contains(QString::fromUtf8(form)), form);
    }
    QCOMPARE(ColorOf(QStringLiteral("iyor")), QColor(255, 0, 0));
    QCOMPARE(ColorOf(QStringLiteral("um")), QColor(255, 0, 255));

    Type(QStringLiteral("ISLATMAK"));
    QTest::mouseClick(dialog->ToolButton1, Qt::LeftButton);  // the other conjugate button
    QCOMPARE(dialog->Edit1->text(), QStringLiteral("ıslatmak"));
    QVERIFY(Sheet().contains(QStringLiteral("ıslatıyorum")));
  }

  void optionButtonsChangeTheSheet() {
    Type(QStringLiteral("gelmek"));
    QTest::mouseClick(dialog->ToolButton4, Qt::LeftButton);  // already down: switches to negative
    QVERIFY(dialog->ToolButton5->isChecked());
    QVERIFY(!dialog->ToolButton4->isChecked());
    for (int i = 0; i < 3; ++i) QTest::mouseClick(dialog->ToolButton11, Qt::LeftButton);
    QVERIFY(dialog->ToolButton11->isChecked());
    dialog->RadioButton6->click();  // aorist
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QVERIFY(dialog->Question);
    QVERIFY2(Sheet().contains(QStringLiteral("gelmez miyim")), qPrintable(Sheet()));
    QVERIFY(Sheet().contains(QStringLiteral("gelmezler mi")));
    QCOMPARE(ColorOf(QStringLiteral("mi")), QColor(0, 128, 0));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Аз не уча ли?"));

    QTest::mouseClick(dialog->ToolButton5, Qt::LeftButton);  // back to affirmative
    QTest::mouseClick(dialog->ToolButton11, Qt::LeftButton);  // question off
    dialog->RadioButton9->click();                           // ability
    dialog->RadioButton3->click();                           // present
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QCOMPARE(dialog->Label1->text(), QStringLiteral("gelebilmek"));
    QVERIFY(Sheet().contains(QStringLiteral("gelebiliyorum")));
    for (int i = 0; i < 6; ++i) QCOMPARE(ColorOf(QStringLiteral("ebil"), i), QColor(0, 0, 255));
    QCOMPARE(ColorOf(QStringLiteral("gel")), QColor(0, 0, 0));
  }

  void compoundButtonsFollowTheCheckBox() {
    dialog->CheckBox1->click();
    QVERIFY(dialog->di4->isChecked());
    for (QRadioButton* b : {dialog->di4, dialog->mis4, dialog->se2}) QVERIFY(b->isEnabled());
    dialog->se2->click();
    QCOMPARE(dialog->Options().Compound, conjugator::CompoundSe);
    Type(QStringLiteral("okumak"));
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QVERIFY(Sheet().contains(QStringLiteral("okuyorsanız")));
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Ако уча..."));

    dialog->CheckBox1->click();
    for (QRadioButton* b : {dialog->di4, dialog->mis4, dialog->se2}) QVERIFY(!b->isEnabled() && !b->isChecked());
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QVERIFY(Sheet().contains(QStringLiteral("okuyorsunuz")));
  }

  void letterButtonsAppendAtTheEnd() {
    Type(QStringLiteral("gel"));
    dialog->Edit1->setCursorPosition(0);
    QTest::mouseClick(dialog->ToolButton20, Qt::LeftButton);
    QCOMPARE(dialog->Edit1->text(), QStringLiteral("gelı"));
    QCOMPARE(dialog->Edit1->cursorPosition(), 4);
    for (QToolButton* b : {dialog->ToolButton18, dialog->ToolButton19, dialog->ToolButton21, dialog->ToolButton22,
                           dialog->ToolButton23}) {
      QTest::mouseClick(b, Qt::LeftButton);
    }
    QCOMPARE(dialog->Edit1->text(), QStringLiteral("gelıöüğşç"));
  }

  void badInputShowsAMessageAndKeepsTheSheet() {
    Type(QStringLiteral("gelmek"));
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    const QString sheet = Sheet();
    Type(QStringLiteral("gelmek "));
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    Type(QString());
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    Type(QStringLiteral("mak"));
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QCOMPARE(dialog->messages, (QStringList{QStringLiteral("Моля въведете глагола в инфинитивната му форма!"),
                                            QStringLiteral("Моля въведете глагол!")}));
    QVERIFY(Sheet().contains(QStringLiteral("ıyorum")));  // "mak" alone gives a sheet
    QCOMPARE(dialog->Label1->text(), QStringLiteral("mak"));

    dialog->Edit1->setText(QString(10000, QLatin1Char('a')) + QStringLiteral("mak"));
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QVERIFY(Sheet().size() > 60000);
  }

  // Enter in the verb box conjugates, as the ▶ buttons do; the dialog stays.
  void enterConjugates() {
    Type(QStringLiteral("gelmek"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog->Label1->text(), QStringLiteral("gelmek"));
    QVERIFY(Sheet().contains(QStringLiteral("geliyorum")));
    QVERIFY(dialog->isVisible());
  }

  void dictionaryButtonAsksForTheVerb() {
    QSignalSpy spy(dialog, &Tconug::lookUpRequested);
    Type(QStringLiteral("görmek"));
    QTest::mouseClick(dialog->ToolButton16, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("görmek"));
  }

  // Once a verb is on the sheet, every click that changes the tense or an option shows
  // the sheet for the controls as they now stand.
  void aChangeOfTenseOrOptionConjugatesAgain() {
    ClickOn(dialog->RadioButton4);  // nothing conjugated yet: nothing to redo
    QCOMPARE(Sheet(), QString());
    QCOMPARE(dialog->Label1->text(), QString());

    Type(QStringLiteral("gelmek"));
    ClickOn(dialog->ToolButton14);
    QVERIFY(Sheet().contains(QStringLiteral("geldim")));
    const struct {
      QAbstractButton* control;
      const char* form;
    } steps[] = {
        {dialog->ToolButton5, "gelmedim"},           // negative
        {dialog->ToolButton11, "gelmedim mi"},       // question
        {dialog->RadioButton9, "gelemedim mi"},      // ability
        {dialog->RadioButton7, "gelemeyecek miyim"},  // future
        {dialog->ToolButton4, "gelebilecek miyim"},  // affirmative
        {dialog->CheckBox1, "gelebilecek miydim"},   // compound tenses: -di
        {dialog->se2, "gelebileceksem"},
        {dialog->CheckBox1, "gelebilecek miyim"},    // compound tenses off
        {dialog->ToolButton11, "gelebileceğim"},     // question off
    };
    for (const auto& step : steps) {
      ClickOn(step.control);
      QVERIFY2(Sheet().contains(QString::fromUtf8(step.form)),
               qPrintable(step.control->objectName() + ": no " + step.form + " in\n" + Sheet()));
    }
    QCOMPARE(dialog->Label7->text(), QStringLiteral("Аз ще уча."));  // the example follows the tense

    // A new verb typed but not yet conjugated: the sheet keeps the verb it shows, and the
    // box keeps what is typed.
    Type(QStringLiteral("okumak"));
    ClickOn(dialog->RadioButton3);
    QVERIFY2(Sheet().contains(QStringLiteral("gelebiliyorum")), qPrintable(Sheet()));
    QCOMPARE(dialog->Edit1->text(), QStringLiteral("okumak"));
    QVERIFY(dialog->messages.isEmpty());
  }

  // The sheet's box holds a whole sheet, the longest forms included, without scrolling.
  void aFullSheetFitsWithoutAScrollBar() {
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             dialog->RadioButton7, dialog->ToolButton5, dialog->ToolButton11, dialog->RadioButton9, dialog->CheckBox1}) {
      ClickOn(option);
    }
    Type(QStringLiteral("düşünmek"));
    ClickOn(dialog->ToolButton14);
    QVERIFY(Sheet().contains(QStringLiteral("düşünemeyecek miydiniz")));
    QApplication::processEvents();
    const QScrollBar* bar = dialog->re1->verticalScrollBar();
    QVERIFY2(!bar->isVisible() && bar->maximum() == 0,
             qPrintable(QStringLiteral("sheet %1 px high in a box of %2")
                            .arg(dialog->re1->document()->size().height())
                            .arg(dialog->re1->viewport()->height())));
  }

  // The arrow keys move the tense as clicks do.
  void arrowKeysChangeTheTenseAndTheSheet() {
    Type(QStringLiteral("gelmek"));
    ClickOn(dialog->ToolButton14);
    ClickOn(dialog->RadioButton3);
    QCOMPARE(QApplication::focusWidget(), dialog->RadioButton3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(dialog->RadioButton4->isChecked());
    QVERIFY2(Sheet().contains(QStringLiteral("geldim")), qPrintable(Sheet()));
  }

  void escapeClosesAndFrees() {
    Type(QStringLiteral("gelmek"));
    QCOMPARE(QApplication::focusWidget(), dialog->Edit1);
    QPointer<TestDialog> open(dialog);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(open.isNull());
    dialog = nullptr;
  }

  // With TARVELO_SHOTS set to a folder, saves a picture of a finished sheet there.
  void screenshot() {
    const QByteArray folder = qgetenv("TARVELO_SHOTS");
    if (folder.isEmpty()) QSKIP("TARVELO_SHOTS not set");
    Type(QStringLiteral("düşünmek"));
    dialog->RadioButton6->click();
    dialog->RadioButton9->click();
    QTest::mouseClick(dialog->ToolButton11, Qt::LeftButton);
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QVERIFY(dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/conjugator-aorist.png")));
    dialog->RadioButton9->click();
    dialog->RadioButton3->click();
    dialog->CheckBox1->click();
    Type(QStringLiteral("öğretmek"));
    QTest::mouseClick(dialog->ToolButton14, Qt::LeftButton);
    QVERIFY(dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/conjugator-present.png")));
  }
};

}  // namespace tarvelo

QTEST_MAIN(tarvelo::DialogTest)
#include "dialog_test.moc"

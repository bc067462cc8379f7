// The conjugation dialog offscreen: typing, the option buttons, both conjugate buttons,
// the sheet's text and colours, the input messages and the dictionary button.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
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
#include "platform/resources.h"
#include "tests/conjugator/dialog_driving.h"
#include "tests/support/controls.h"

namespace tarvelo {
namespace {

// Records the input messages instead of showing a modal box.
class TestDialog : public Tconug {
 public:
  // The texts ShowMessage received, in the order they were shown.
  QStringList messages;

 protected:
  // Appending replaces the modal box, which would otherwise block the test until someone closed
  // it.
  void ShowMessage(const QString& text) override { messages << text; }
};

}  // namespace

// Each slot gets a new TestDialog from init and deletes it in cleanup; escapeClosesAndFrees nulls
// the pointer so that cleanup then deletes nothing.
class DialogTest : public QObject {
  Q_OBJECT

 private:
  TestDialog* dialog = nullptr;

  void Type(const QString& text) { testing::TypeVerb(*dialog, text); }
  QAbstractButton* Button(const char* name) const { return testing::Control<QAbstractButton>(*dialog, name); }
  QLabel* Label(const char* name) const { return testing::Control<QLabel>(*dialog, name); }
  QLineEdit* Edit() const { return testing::Control<QLineEdit>(*dialog, "Edit1"); }
  QTextEdit* View() const { return testing::Control<QTextEdit>(*dialog, "re1"); }
  QString Sheet() const { return View()->toPlainText(); }
  // Static, since clicking needs no dialog state.
  static void ClickOn(QAbstractButton* control) { testing::ClickOn(control); }
  // The colour of the n-th occurrence of a text in the visible sheet.
  QColor ColorOf(const QString& text, int nth = 0) const {
    // The nth match is reached by chaining find from the previous match; the cursor one past its
    // start reads the format of its first character, and a missing text gives an invalid colour.
    QTextCursor c(View()->document());
    for (int i = 0; i <= nth; ++i) c = View()->document()->find(text, c, QTextDocument::FindCaseSensitively);
    if (c.isNull()) return QColor();
    QTextCursor at(View()->document());
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat().foreground().color();
  }

 private slots:
  // The font comes from the embedded resources; if it is missing, QVERIFY stops every test before
  // it starts.
  void initTestCase() {
    // The program installs its label font at start-up; so do we.
    const auto font = EmbeddedResources().Find("FONT", "LMTR");
    QVERIFY(font);
    // QByteArray takes a qsizetype length, hence the cast from the resource's size.
    QFontDatabase::addApplicationFontFromData(QByteArray(font->data(), static_cast<qsizetype>(font->size())));
  }
  void init() {
    dialog = new TestDialog;
    QVERIFY(testing::ShowActive(*dialog));
  }
  void cleanup() { delete dialog; }

  void startsWithTheDefaults() {
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Fiiler"));
    // WA_DeleteOnClose is what makes escapeClosesAndFrees see the dialog deleted.
    QCOMPARE(dialog->size(), QSize(602, 353));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // The defaults are present tense, affirmative down, negative and question up, and compound
    // buttons off and disabled until CheckBox1 is ticked.
    QVERIFY(Button("RadioButton3")->isChecked());
    QVERIFY(Button("ToolButton4")->isChecked());
    QVERIFY(!Button("ToolButton5")->isChecked());
    QVERIFY(!Button("ToolButton11")->isChecked());
    for (QAbstractButton* b : {Button("di4"), Button("mis4"), Button("se2")})
      QVERIFY(!b->isEnabled() && !b->isChecked());
    for (const char* option : {"RadioButton9", "CheckBox1"}) QVERIFY(!Button(option)->isChecked());
  }

  void typedVerbIsLowerCasedAndConjugated() {
    Type(QStringLiteral("Gelmek"));
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    // Conjugating writes the lowered verb back into the box.
    QCOMPARE(Edit()->text(), QStringLiteral("gelmek"));
    QCOMPARE(Label("Label1")->text(), QStringLiteral("gelmek"));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Аз уча."));
    for (const char* form : {"geliyorum", "geliyorsun", "geliyorsunuz", "geliyorlar"}) {
      QVERIFY2(Sheet().contains(QString::fromUtf8(form)), form);
    }
    // The present suffix is red, and the first "um", the ending of "geliyorum", is magenta.
    QCOMPARE(ColorOf(QStringLiteral("iyor")), QColor(255, 0, 0));
    QCOMPARE(ColorOf(QStringLiteral("um")), QColor(255, 0, 255));

    Type(QStringLiteral("ISLATMAK"));
    QTest::mouseClick(Button("ToolButton1"), Qt::LeftButton);  // the other conjugate button
    QCOMPARE(Edit()->text(), QStringLiteral("ıslatmak"));
    QVERIFY(Sheet().contains(QStringLiteral("ıslatıyorum")));
  }

  void optionButtonsChangeTheSheet() {
    Type(QStringLiteral("gelmek"));
    // Affirmative and negative work as a pair: clicking affirmative while it is down switches to
    // negative.
    QTest::mouseClick(Button("ToolButton4"), Qt::LeftButton);  // already down: switches to negative
    QVERIFY(Button("ToolButton5")->isChecked());
    QVERIFY(!Button("ToolButton4")->isChecked());
    // Question toggles on each click, so three clicks leave it on.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(Button("ToolButton11"), Qt::LeftButton);
    QVERIFY(Button("ToolButton11")->isChecked());
    ClickOn(Button("RadioButton6"));  // aorist
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    QVERIFY2(Sheet().contains(QStringLiteral("gelmez miyim")), qPrintable(Sheet()));
    QVERIFY(Sheet().contains(QStringLiteral("gelmezler mi")));
    QCOMPARE(ColorOf(QStringLiteral("mi")), QColor(0, 128, 0));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Аз не уча ли?"));

    QTest::mouseClick(Button("ToolButton5"), Qt::LeftButton);   // back to affirmative
    QTest::mouseClick(Button("ToolButton11"), Qt::LeftButton);  // question off
    ClickOn(Button("RadioButton9"));                            // ability
    ClickOn(Button("RadioButton3"));                            // present
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    // With ability the heading becomes the ability infinitive, "gelebilmek".
    QCOMPARE(Label("Label1")->text(), QStringLiteral("gelebilmek"));
    QVERIFY(Sheet().contains(QStringLiteral("gelebiliyorum")));
    // Each of the six persons has one "ebil", and all six are blue; the stem "gel" stays black.
    for (int i = 0; i < 6; ++i) QCOMPARE(ColorOf(QStringLiteral("ebil"), i), QColor(0, 0, 255));
    QCOMPARE(ColorOf(QStringLiteral("gel")), QColor(0, 0, 0));
  }

  // Ticking CheckBox1 enables all three compound buttons and chooses di4.
  void compoundButtonsFollowTheCheckBox() {
    ClickOn(Button("CheckBox1"));
    QVERIFY(Button("di4")->isChecked());
    for (QAbstractButton* b : {Button("di4"), Button("mis4"), Button("se2")}) QVERIFY(b->isEnabled());
    ClickOn(Button("se2"));
    QVERIFY(Button("se2")->isChecked() && !Button("di4")->isChecked());
    Type(QStringLiteral("okumak"));
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    QVERIFY(Sheet().contains(QStringLiteral("okuyorsanız")));
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Ако уча..."));

    // Unticking disables and unchecks all three, and the next sheet has no compound.
    ClickOn(Button("CheckBox1"));
    for (QAbstractButton* b : {Button("di4"), Button("mis4"), Button("se2")})
      QVERIFY(!b->isEnabled() && !b->isChecked());
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    QVERIFY(Sheet().contains(QStringLiteral("okuyorsunuz")));
  }

  void letterButtonsAppendAtTheEnd() {
    Type(QStringLiteral("gel"));
    // Home moves the cursor to the start, yet the letter button still appends at the end and
    // leaves the cursor after it, at 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::mouseClick(Button("ToolButton20"), Qt::LeftButton);
    QCOMPARE(Edit()->text(), QStringLiteral("gelı"));
    QCOMPARE(Edit()->cursorPosition(), 4);
    // The five letter buttons append ö, ü, ğ, ş and ç in the order clicked.
    for (QAbstractButton* b : {Button("ToolButton18"), Button("ToolButton19"), Button("ToolButton21"),
                               Button("ToolButton22"), Button("ToolButton23")}) {
      QTest::mouseClick(b, Qt::LeftButton);
    }
    QCOMPARE(Edit()->text(), QStringLiteral("gelıöüğşç"));
  }

  void badInputShowsAMessageAndKeepsTheSheet() {
    Type(QStringLiteral("gelmek"));
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    const QString sheet = Sheet();
    // Four tries give two messages: "gelmek " with its trailing space asks for the infinitive, the
    // empty box asks for a verb, and "mak" is accepted.
    Type(QStringLiteral("gelmek "));
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    Type(QString());
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    Type(QStringLiteral("mak"));
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    QCOMPARE(dialog->messages, (QStringList{QStringLiteral("Моля въведете глагола в инфинитивната му форма!"),
                                            QStringLiteral("Моля въведете глагол!")}));
    // "mak" alone is accepted as an infinitive with an empty stem.
    QVERIFY(Sheet().contains(QStringLiteral("ıyorum")));  // "mak" alone gives a sheet
    QCOMPARE(Label("Label1")->text(), QStringLiteral("mak"));

    // The long verb is pasted with Ctrl+V rather than typed key by key. With six forms, each
    // holding more than 10000 characters, a sheet over 60000 characters shows that no form was cut
    // short.
    QApplication::clipboard()->setText(QString(10000, QLatin1Char('a')) + QStringLiteral("mak"));
    Type(QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);  // pasted
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    QVERIFY(Sheet().size() > 60000);
  }

  // Enter in the verb box conjugates, as the ▶ buttons do; the dialog stays.
  void enterConjugates() {
    Type(QStringLiteral("gelmek"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Label("Label1")->text(), QStringLiteral("gelmek"));
    QVERIFY(Sheet().contains(QStringLiteral("geliyorum")));
    QVERIFY(dialog->isVisible());
  }

  void dictionaryButtonAsksForTheVerb() {
    // The spy records each lookUpRequested; the verb is sent without being conjugated first.
    QSignalSpy spy(dialog, &Tconug::lookUpRequested);
    Type(QStringLiteral("görmek"));
    QTest::mouseClick(Button("ToolButton16"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("görmek"));
  }

  // Once a verb is on the sheet, every click that changes the tense or an option shows
  // the sheet for the controls as they now stand.
  void aChangeOfTenseOrOptionConjugatesAgain() {
    // Before any conjugation a tense click shows nothing and sets no heading.
    ClickOn(Button("RadioButton4"));  // nothing conjugated yet: nothing to redo
    QCOMPARE(Sheet(), QString());
    QCOMPARE(Label("Label1")->text(), QString());

    Type(QStringLiteral("gelmek"));
    ClickOn(Button("ToolButton14"));
    QVERIFY(Sheet().contains(QStringLiteral("geldim")));
    // The options build up step by step, and each form shows all of them. With negative on,
    // ability gives "gelemedim" rather than a form with "ebil". Affirmative clears negative.
    // Ticking CheckBox1 chooses -di by default, so the question future becomes "miydim".
    const struct {
      QAbstractButton* control;
      const char* form;
    } steps[] = {
        {Button("ToolButton5"), "gelmedim"},            // negative
        {Button("ToolButton11"), "gelmedim mi"},        // question
        {Button("RadioButton9"), "gelemedim mi"},       // ability
        {Button("RadioButton7"), "gelemeyecek miyim"},  // future
        {Button("ToolButton4"), "gelebilecek miyim"},   // affirmative
        {Button("CheckBox1"), "gelebilecek miydim"},    // compound tenses: -di
        {Button("se2"), "gelebileceksem"},
        {Button("CheckBox1"), "gelebilecek miyim"},  // compound tenses off
        {Button("ToolButton11"), "gelebileceğim"},   // question off
    };
    for (const auto& step : steps) {
      ClickOn(step.control);
      QVERIFY2(Sheet().contains(QString::fromUtf8(step.form)),
               qPrintable(step.control->objectName() + ": no " + step.form + " in\n" + Sheet()));
    }
    QCOMPARE(Label("Label7")->text(), QStringLiteral("Аз ще уча."));  // the example follows the tense

    // A new verb typed but not yet conjugated: the sheet keeps the verb it shows, and the
    // box keeps what is typed.
    Type(QStringLiteral("okumak"));
    // A tense click redoes the verb already on the sheet, gelmek with ability still on, not the
    // verb just typed; no message is shown.
    ClickOn(Button("RadioButton3"));
    QVERIFY2(Sheet().contains(QStringLiteral("gelebiliyorum")), qPrintable(Sheet()));
    QCOMPARE(Edit()->text(), QStringLiteral("okumak"));
    QVERIFY(dialog->messages.isEmpty());
  }

  // The sheet's box holds a whole sheet, the longest forms included, without scrolling.
  void aFullSheetFitsWithoutAScrollBar() {
    // Future, negative, question, ability and the default -di compound together give the longest
    // forms.
    for (QAbstractButton* option :
         std::initializer_list<QAbstractButton*>{Button("RadioButton7"), Button("ToolButton5"), Button("ToolButton11"),
                                                 Button("RadioButton9"), Button("CheckBox1")}) {
      ClickOn(option);
    }
    Type(QStringLiteral("düşünmek"));
    ClickOn(Button("ToolButton14"));
    QVERIFY(Sheet().contains(QStringLiteral("düşünemeyecek miydiniz")));
    // Processing events lets the layout settle before the scroll bar is read.
    QApplication::processEvents();
    const QScrollBar* bar = View()->verticalScrollBar();
    // A maximum of 0 means nothing to scroll to; on failure the message gives the document and
    // viewport heights.
    QVERIFY2(!bar->isVisible() && bar->maximum() == 0, qPrintable(QStringLiteral("sheet %1 px high in a box of %2")
                                                                      .arg(View()->document()->size().height())
                                                                      .arg(View()->viewport()->height())));
  }

  // The arrow keys move the tense as clicks do.
  void arrowKeysChangeTheTenseAndTheSheet() {
    Type(QStringLiteral("gelmek"));
    ClickOn(Button("ToolButton14"));
    ClickOn(Button("RadioButton3"));
    // Clicking the radio button gives it the focus, so the arrow key reaches it.
    QCOMPARE(QApplication::focusWidget(), Button("RadioButton3"));
    // Down moves the check to the next radio button, RadioButton4, and that change conjugates the
    // past again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(Button("RadioButton4")->isChecked());
    QVERIFY2(Sheet().contains(QStringLiteral("geldim")), qPrintable(Sheet()));
  }

  void escapeClosesAndFrees() {
    Type(QStringLiteral("gelmek"));
    QCOMPARE(QApplication::focusWidget(), Edit());
    // The QPointer becomes null once the dialog is deleted. The deletion may come only after
    // events are processed, so QTRY polls for it.
    QPointer<TestDialog> open(dialog);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(open.isNull());
    // The dialog is gone, so cleanup's delete gets a null pointer.
    dialog = nullptr;
  }

  // With TARVELO_SHOTS set to a folder, saves a picture of a finished sheet there.
  void screenshot() {
    const QByteArray folder = qgetenv("TARVELO_SHOTS");
    if (folder.isEmpty()) QSKIP("TARVELO_SHOTS not set");
    Type(QStringLiteral("düşünmek"));
    ClickOn(Button("RadioButton6"));
    ClickOn(Button("RadioButton9"));
    QTest::mouseClick(Button("ToolButton11"), Qt::LeftButton);
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    QVERIFY(dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/conjugator-aorist.png")));
    // RadioButton9 is clicked again after the aorist picture, and CheckBox1 then turns on the
    // compound, with -di chosen by default, for the present-tense picture.
    ClickOn(Button("RadioButton9"));
    ClickOn(Button("RadioButton3"));
    ClickOn(Button("CheckBox1"));
    Type(QStringLiteral("öğretmek"));
    QTest::mouseClick(Button("ToolButton14"), Qt::LeftButton);
    QVERIFY(dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/conjugator-present.png")));
  }
};

}  // namespace tarvelo

// QTEST_MAIN creates the application object and runs the slots, calling init and cleanup around
// each test slot.
QTEST_MAIN(tarvelo::DialogTest)
#include "dialog_test.moc"

// The forms of the entry on display in the main window over the program's own dictionary:
// a word typed into the focused search box, the "Forms" button clicked at its position,
// the table read as the person sees it; the button stays down from entry to entry, a verb's
// button opens the conjugator, and the labels follow the menu language.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

#include "app/main_window.h"
#include "conjugator/ui/conjugation_dialog.h"
#include "platform/qt/qt_text.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

namespace {

void TypeIntoFocus(const QString& text) {
  for (const QChar ch : text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

class FormsWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TKarpuz> w_;

  TKarpuz& W() { return *w_; }
  QToolButton* Toggle() { return W().findChild<QToolButton*>("FormsToggle"); }
  QTextBrowser* View() { return W().findChild<QTextBrowser*>("FormsView"); }
  QString Headword() { return ToQString(testing::Ui(W()).Label2->Bytes(), testing::Ui(W()).Label2->Page()); }

  void Look(const QString& word) {
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    Click(testing::Ui(W()).ComboBox1->lineEdit());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(W()).ComboBox1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    TypeIntoFocus(word);
    QTRY_COMPARE(Headword(), word);
  }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }
  void ToBulgarian() {
    if (W().direction() != Direction::BulgarianToTurkish) Click(testing::Ui(W()).ToolButton8);
    QCOMPARE(W().direction(), Direction::BulgarianToTurkish);
  }

 private slots:
  void init() {
    w_ = std::make_unique<TKarpuz>(EmbeddedResources(), dir_.filePath("lock"));
    QVERIFY(!w_->Refused());
    testing::Command(*w_, "english")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
  }
  void cleanup() { w_.reset(); }

  // What a learner sees first is the entry as always: the forms wait for the button.
  void formsShowOnDemandAndStayOn() {
    Look("kitap");
    QVERIFY(Toggle()->isVisible());
    QCOMPARE(Toggle()->text(), QString("Forms"));
    QVERIFY(!View()->isVisible());
    Click(Toggle());
    QVERIFY(View()->isVisible());
    QString text = View()->toPlainText();
    for (const char* form : {"kitabı", "kitaba", "kitapta", "kitaplarda", "kitabım", "kitapları"})
      QVERIFY2(text.contains(U(form)), form);
    QVERIFY(text.contains("accusative"));
    // The table lies over the entry's lower part, below the translation, inside the entry.
    QVERIFY(View()->geometry().top() > testing::Ui(W()).Label3->y());
    QVERIFY(testing::Ui(W()).Panel3->rect().contains(View()->geometry()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(testing::Ui(W()).ComboBox1));

    Look(U("şehir"));
    QVERIFY(View()->isVisible());
    text = View()->toPlainText();
    QVERIFY(text.contains(U("şehri")));
    QVERIFY(text.contains(U("şehirde")));

    Click(Toggle());
    QVERIFY(!View()->isVisible());
    Look("kalem");
    QVERIFY(!View()->isVisible());
  }

  void bulgarianNounsAndVerbs() {
    ToBulgarian();
    Look(U("град"));
    Click(Toggle());
    QString text = View()->toPlainText();
    for (const char* form : {"градът", "града", "градове", "градовете"}) QVERIFY2(text.contains(U(form)), form);
    Look(U("чета"));
    text = View()->toPlainText();
    for (const char* form : {"четеш", "четох", "четях", "ще четем", "чети", "чел"})
      QVERIFY2(text.contains(U(form)), form);
    Look(U("пиша"));
    QVERIFY(View()->toPlainText().contains(U("писах")));
  }

  // An invariable word has no button; a Turkish verb's button opens the conjugator.
  void wordsWithoutFormsAndVerbs() {
    Look("ve");
    QVERIFY(!Toggle()->isVisible());
    Look("gelmek");
    QVERIFY(Toggle()->isVisible());
    QCOMPARE(Toggle()->text(), QString("Conjugate"));
    Click(Toggle());
    QTRY_VERIFY(W().Conjugator() && W().Conjugator()->isVisible());
    QCOMPARE(W().Conjugator()->ConjugatedVerb(), QString("gelmek"));
  }

  void labelsFollowTheMenuLanguage() {
    Look("kitap");
    Click(Toggle());
    testing::Command(W(), "turkce")->trigger();
    QCOMPARE(Toggle()->text(), U("Biçimler"));
    QVERIFY(View()->toPlainText().contains(U("belirtme")));
    testing::Command(W(), "bulgarian")->trigger();
    QVERIFY(View()->toPlainText().contains(U("винителен")));
  }
};

QTEST_MAIN(FormsWindowTest)
#include "forms_window_test.moc"

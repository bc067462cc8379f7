// What a keystroke repaints: every widget of the entry view and the word list at most once.
// A selectable, word-wrapped translation once laid its text out while painting and asked
// for a second paint of itself and of the panel under it on every key.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

#include "app/main_window.h"
#include "tests/app/window_fixture.h"
#include "tests/support/focus_keys.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

namespace {

// Counts the paint events of every widget, by object name (or class), and the area
// painted for the translation.
class PaintCounter : public QObject {
 public:
  std::map<QString, int> paints;
  long translation_area = 0;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      const auto* w = static_cast<QWidget*>(o);
      const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
      ++paints[name];
      if (name == "Label3") {
        const QRect r = static_cast<QPaintEvent*>(e)->rect();
        translation_area += static_cast<long>(r.width()) * r.height();
      }
    }
    return false;
  }
};

// Runs the event loop until a pass paints nothing more (a paint that asks for another one
// shows up in the next pass), at most a bounded number of passes.
void SettlePaints(const PaintCounter& counter) {
  for (int pass = 0; pass < 50; ++pass) {
    int before = 0;
    for (const auto& [name, n] : counter.paints) before += n;
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    int after = 0;
    for (const auto& [name, n] : counter.paints) after += n;
    if (after == before && pass > 2) return;
  }
}

}  // namespace

class RepaintTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TKarpuz> w_;

 private slots:
  void init() {
    w_ = std::make_unique<TKarpuz>(testing::FullSizeResources(), dir_.filePath("lock"));
    QVERIFY(!w_->Refused());
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
  }
  void cleanup() { w_.reset(); }

  void keystrokePaintsEachWidgetOnce_data() {
    QTest::addColumn<bool>("bulgarian");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");        // typed one by one; '<' is a Backspace
    QTest::addColumn<bool>("entry_changes");  // every key shows another entry
    // "ka" ⇄ "kal" moves the Turkish window from "kaba" to "kalabalık" and back: a refill
    // and a new entry on every key.
    QTest::newRow("turkish, window moves") << false << "ka"
                                           << "l<l<l<" << true;
    // In the Bulgarian list "кал" stays where "ка" left it: after the first key nothing
    // but the box changes.
    QTest::newRow("bulgarian, window stays") << true << QString::fromUtf8("ка") << QString::fromUtf8("л<л<л<") << false;
  }
  void keystrokePaintsEachWidgetOnce() {
    QFETCH(bool, bulgarian);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(bool, entry_changes);
    if (bulgarian) {
      testing::ClickOn(testing::Ui(*w_).ToolButton8);
      QCOMPARE(w_->direction(), Direction::BulgarianToTurkish);
      QLineEdit* box = testing::Ui(*w_).ComboBox1->lineEdit();
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    }
    testing::Type(start);
    PaintCounter counter;
    SettlePaints(counter);
    qApp->installEventFilter(&counter);
    for (const QChar key : keys) {
      counter.paints.clear();
      counter.translation_area = 0;
      if (key == '<')
        testing::Press(Qt::Key_Backspace);
      else
        testing::Type(QString(key));
      SettlePaints(counter);
      for (const char* name : {"Label2", "Label3", "Panel3", "qt_scrollarea_viewport"})
        QVERIFY2(counter.paints[name] <= 1,
                 qPrintable(QString("%1 painted %2 times for one key").arg(name).arg(counter.paints[name])));
      // The translation repaints the lines of its text, not the whole room under it.
      const QWidget* translation = testing::Ui(*w_).Label3;
      if (entry_changes) QCOMPARE(counter.paints["Label3"], 1);
      QVERIFY2(counter.translation_area <
                   static_cast<long>(translation->parentWidget()->width()) * translation->parentWidget()->height() / 2,
               qPrintable(QString("the translation painted %1 pixels").arg(counter.translation_area)));
    }
    qApp->removeEventFilter(&counter);
  }
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"

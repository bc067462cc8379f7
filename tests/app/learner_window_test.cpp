// The learner's controls of the main window, offscreen, used as a person uses them: typed
// keys go to the focused widget, clicks land on widget positions. History and word book
// live in a temporary XDG_DATA_HOME; ALSA is given a configuration without any device, so
// the speak buttons meet "no sound device" on every machine.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <string>

#include "app/help_window.h"
#include "app/learner_tools.h"
#include "app/main_window.h"
#include "app/word_book_window.h"
#include "learning/learner_files.h"
#include "tests/support/fixture_dictionary.h"
#include "tests/support/focus_keys.h"
#include "tests/support/main_window_controls.h"

using namespace tarvelo;

namespace {

using testing::Press;
using testing::Type;

void Click(QWidget* widget, QPoint at = QPoint(-1, -1)) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at == QPoint(-1, -1) ? widget->rect().center() : at);
}

QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

class LearnerWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir data_;
  std::unique_ptr<TKarpuz> w_;

  TKarpuz& W() { return *w_; }
  LearnerTools& L() { return *W().Learner(); }
  QString DataFile(const char* name) { return data_.filePath(QStringLiteral("tarvelo/") + name); }

  void Open() {
    w_ = std::make_unique<TKarpuz>(testing::LearnerDictionary(), data_.filePath("lock"));
    QVERIFY(!w_->Refused());
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QTest::qWait(50);  // the window's first turn of the event loop
  }

  // Looks a word up by typing it into the focused search box and lets it stay on display.
  void LookAt(const QString& word) {
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(word);
    QCOMPARE(testing::Ui(W()).Label2->text(), word);
    QTest::qWait(LearnerTools::kLookedAtMilliseconds + 300);
  }

  // Opens a menu of the bar by a click on its title.
  QMenu* OpenMenu(QMenu* menu) {
    Click(testing::Ui(W()).ab1, testing::Ui(W()).ab1->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) return nullptr;
    return menu;
  }
  void ChooseItem(QMenu* menu, QAction* item) {
    QVERIFY(menu->isVisible());
    Click(menu, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
  }

  // Dictionary, Menu Language, then the language, each by a click.
  void ChooseMenuLanguage(QAction* language) {
    QMenu* dictionary = W().MenuItemAt({0})->menu();
    QMenu* languages = W().MenuItemAt({0, 0})->menu();
    QVERIFY(OpenMenu(dictionary));
    Click(dictionary, dictionary->actionGeometry(languages->menuAction()).center());
    QTRY_VERIFY(languages->isVisible());
    Click(languages, languages->actionGeometry(language).center());
    QTRY_VERIFY(!dictionary->isVisible());
  }

  QStringList HistoryMenuTexts() {
    QStringList texts;
    for (QAction* a : L().HistoryMenu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
  }

 private slots:
  void initTestCase() {
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    // An ALSA configuration that defines no device at all.
    QFile empty(data_.filePath("alsa.conf"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    qputenv("ALSA_CONFIG_PATH", empty.fileName().toUtf8());
  }
  void init() { Open(); }
  void cleanup() {
    w_.reset();
    QFile::remove(DataFile("history.tsv"));
    QFile::remove(DataFile("wordbook.tsv"));
  }

  // Only what the user stopped on goes into the history: not the entry shown for a word
  // still being typed, however long the pause, nor the first entry a direction switch
  // shows on the way.
  void historyKeepsOnlyWhatTheUserStoppedOn() {
    Type("ki");
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("kitap"));
    QTest::qWait(LearnerTools::kLookedAtMilliseconds + 300);
    QVERIFY(L().History().Entries().empty());
    Click(testing::Ui(W()).ToolButton8);
    QCOMPARE(testing::Ui(W()).Label2->text(), QString::fromUtf8("а"));
    QTest::qWait(LearnerTools::kLookedAtMilliseconds + 300);
    QVERIFY(L().History().Entries().empty());
    // The word finished is what the user stopped on.
    Click(testing::Ui(W()).ToolButton7);
    Type("kitap");
    QTRY_COMPARE_WITH_TIMEOUT(L().History().Entries().size(), std::size_t{1},
                              LearnerTools::kLookedAtMilliseconds + 2000);
    QCOMPARE(L().History().Entries().front().headword, std::string("kitap"));
  }

  void historyKeepsWhatWasLookedAtAndReopensIt() {
    // Nothing shown at start-up counts as looked at.
    QTest::qWait(LearnerTools::kLookedAtMilliseconds + 300);
    QVERIFY(L().History().Entries().empty());

    LookAt("kitap");
    // The Bulgarian direction, then a Turkish word again.
    Click(testing::Ui(W()).ToolButton8);
    QCOMPARE(W().direction(), Direction::BulgarianToTurkish);
    LookAt(QString::fromUtf8("къща"));
    Click(testing::Ui(W()).ToolButton7);
    LookAt("ev");
    // "e" and the entries passed by while typing "kitap" were not on display long enough.
    Press(Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY(L().HistoryMenu->isVisible());
    QCOMPARE(HistoryMenuTexts(),
             (QStringList{"ev", QString::fromUtf8("къща"), "kitap", "-", QString::fromUtf8("Geçmişi temizle")}));
    // The file holds the same, newest first, so a new run shows it too.
    // (written on the writing thread, so it may come a moment later)
    const auto newest_first = [this] {
      const QString file = ReadAll(DataFile("history.tsv"));
      return file.contains("kitap") && file.indexOf("ev") < file.indexOf(QString::fromUtf8("къща")) &&
             file.indexOf(QString::fromUtf8("къща")) < file.indexOf("kitap");
    };
    QTRY_VERIFY2(newest_first(), qPrintable(ReadAll(DataFile("history.tsv"))));

    // Choosing the Bulgarian entry switches the direction and shows it; it becomes the newest.
    ChooseItem(L().HistoryMenu, L().HistoryMenu->actions().at(1));
    QCOMPARE(W().direction(), Direction::BulgarianToTurkish);
    QCOMPARE(testing::Ui(W()).Label2->text(), QString::fromUtf8("къща"));
    QCOMPARE(testing::Ui(W()).Label3->text(), QString("ev"));
    QCOMPARE(L().History().Entries().front().headword, FromUtf8("къща", CodePage::Windows1251));

    // A click on a word list opens its entry at once, without waiting.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QString::fromUtf8("а"));
    HeadwordListView* list = testing::Ui(W()).ListView2;
    int kniga = -1;
    for (int row = 0; row < list->count(); ++row) {
      if (list->ItemText(row) == QString::fromUtf8("книга")) kniga = row;
    }
    QVERIFY(kniga >= 0);
    Click(list->viewport(), list->ItemRect(kniga).center());
    QCOMPARE(testing::Ui(W()).Label2->text(), QString::fromUtf8("книга"));
    QCOMPARE(L().History().Entries().front().headword, FromUtf8("книга", CodePage::Windows1251));

    // Clearing empties the menu and the file.
    QVERIFY(OpenMenu(L().HistoryMenu));
    QAction* clear = L().HistoryMenu->actions().back();
    QCOMPARE(clear->objectName(), QString("ClearHistory"));
    ChooseItem(L().HistoryMenu, clear);
    QVERIFY(L().History().Entries().empty());
    QTRY_VERIFY(!ReadAll(DataFile("history.tsv")).contains("kitap"));
    QVERIFY(OpenMenu(L().HistoryMenu));
    QCOMPARE(HistoryMenuTexts(), (QStringList{"(boş)", "-", QString::fromUtf8("Geçmişi temizle")}));
    QVERIFY(!L().HistoryMenu->actions().front()->isEnabled());
    // An open menu takes the keys.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!L().HistoryMenu->isVisible());
  }

  // A long history: the menu lists the newest twenty, newest first, above the clear item;
  // the older entries stay in the file.
  void historyMenuListsTheNewestTwenty() {
    w_.reset();
    {
      learning::History kept(learning::HistoryPath());
      kept.Open();
      for (int i = 1; i <= 25; ++i) QVERIFY(kept.Add(Direction::TurkishToBulgarian, "w" + std::to_string(i), 1000 + i));
    }
    Open();
    Press(Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY(L().HistoryMenu->isVisible());
    QStringList expected;
    for (int i = 25; i > 25 - LearnerTools::kHistoryMenuEntries; --i) expected << QString("w%1").arg(i);
    QCOMPARE(expected.size(), 20);
    expected << "-" << QString::fromUtf8("Geçmişi temizle");
    QCOMPARE(HistoryMenuTexts(), expected);
    QCOMPARE(L().History().Entries().size(), std::size_t{25});
  }

  void starFillsTheWordBookWhichOpensRemovesAndExports() {
    LookAt("kitap");
    QVERIFY(!L().Star->isChecked());
    Click(L().Star);
    QVERIFY(L().Star->isChecked());
    QCOMPARE(L().Star->toolTip(), QString::fromUtf8("Kelime defterinden çıkar"));
    Click(testing::Ui(W()).ToolButton8);
    LookAt(QString::fromUtf8("книга"));
    QVERIFY(!L().Star->isChecked());  // the same word of the other direction is its own entry
    Press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(L().Star->isChecked());
    QTRY_VERIFY(ReadAll(DataFile("wordbook.tsv")).contains(QString::fromUtf8("книга")));

    // The word book window from the Tools menu.
    QMenu* tools = W().MenuItemAt({1})->menu();
    QVERIFY(OpenMenu(tools));
    ChooseItem(tools, L().WordBookItem);
    WordBookWindow* book = L().BookWindow();
    QVERIFY(book);
    QTRY_VERIFY(book->isActiveWindow());
    QTreeWidget* list = book->List;
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QString::fromUtf8("книга"));
    QCOMPARE(list->topLevelItem(1)->text(0), QString("kitap"));
    QCOMPARE(list->topLevelItem(1)->text(1), QString::fromUtf8("книга; том"));
    QCOMPARE(list->topLevelItem(1)->text(2), QString::fromUtf8("TR → BG"));

    // Enter on "kitap" opens it in the main window, in its direction.
    Click(list->viewport(), list->visualItemRect(list->topLevelItem(1)).center());
    QCOMPARE(QApplication::focusWidget(), list);
    Press(Qt::Key_Return);
    QCOMPARE(W().direction(), Direction::TurkishToBulgarian);
    QCOMPARE(testing::Ui(W()).Label2->text(), QString("kitap"));
    QVERIFY(L().Star->isChecked());

    // Export: the file dialog takes a name typed into it.
    const QString exported = data_.filePath("cards.tsv");
    QTimer::singleShot(0, this, [&] {
      QFileDialog* dialog = nullptr;
      const auto dialog_up = [&dialog] {
        return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr;
      };
      if (!QTest::qWaitFor(dialog_up, 5000)) return;
      const auto focus_in_dialog = [dialog] {
        return QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog;
      };
      if (!QTest::qWaitFor(focus_in_dialog, 3000)) {
        dialog->reject();
        return;
      }
      Press(Qt::Key_A, Qt::ControlModifier);
      Type(exported);
      Press(Qt::Key_Return);
    });
    book->activateWindow();
    Click(book->ExportButton);
    QTRY_VERIFY(QFile::exists(exported));
    QCOMPARE(ReadAll(exported), QString::fromUtf8("книга\tkitap\tbg-tr\n"
                                                  "kitap\t\"книга\nтом\"\ttr-bg\n"));
    QVERIFY(book->Note->text().endsWith(exported));
    // The window manager hands the activation back to the word book.
    book->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(book));

    // Delete takes the entry under the cursor out; the main window's star follows.
    Click(list->viewport(), list->visualItemRect(list->topLevelItem(1)).center());
    Press(Qt::Key_Delete);
    QCOMPARE(list->topLevelItemCount(), 1);
    QVERIFY(!L().Star->isChecked());
    QTRY_COMPARE(ReadAll(DataFile("wordbook.tsv")).count('\n'), 2);  // the header and книга
    Press(Qt::Key_Escape);
    QVERIFY(!book->isVisible());
  }

  void noSoundDeviceIsToldOnce() {
    QCOMPARE(testing::Ui(W()).StatusBar1->currentMessage(), QString());
    Click(L().SpeakHeadword);
    QTRY_COMPARE(testing::Ui(W()).StatusBar1->currentMessage(),
                 QString::fromUtf8("Ses aygıtı yok: kelimeler duyulamaz."));
    testing::Ui(W()).StatusBar1->clearMessage();
    Click(L().SpeakTranslation);
    Click(L().SpeakHeadword);
    QTest::qWait(500);
    QCOMPARE(testing::Ui(W()).StatusBar1->currentMessage(), QString());
    QVERIFY(W().isEnabled());
  }

  void damagedWordBookIsSetAsideAndToldOnce() {
    w_.reset();
    QDir().mkpath(data_.filePath("tarvelo"));
    QFile damaged(DataFile("wordbook.tsv"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a word book\n\xff\xfe\n");
    damaged.close();
    Open();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = W().findChild<QMessageBox*>("LearnerFileMessage")) != nullptr);
    QVERIFY2(box->text().contains("wordbook.tsv"), qPrintable(box->text()));
    QVERIFY(L().WordBook().Entries().empty());
    QVERIFY(QFile::exists(DataFile("wordbook.tsv.damaged")));
    Click(box->button(QMessageBox::Ok));
    QTRY_VERIFY(W().findChildren<QMessageBox*>("LearnerFileMessage").isEmpty());
    W().activateWindow();  // as the window manager does when the box goes
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    // The program goes on: starring works and writes a new file, without another message.
    LookAt("ev");
    Click(L().Star);
    QVERIFY(L().Star->isChecked());
    QTest::qWait(100);
    QVERIFY(W().findChildren<QMessageBox*>("LearnerFileMessage").isEmpty());
    QTRY_VERIFY(ReadAll(DataFile("wordbook.tsv")).contains("ev"));
    QFile::remove(DataFile("wordbook.tsv.damaged"));
  }

  // A word book that is there but cannot be read (here a folder in its place, which root
  // cannot read either) is told once and left as it is; the window goes on.
  void unreadableWordBookIsToldOnceAndLeftAlone() {
    w_.reset();
    QDir().mkpath(DataFile("wordbook.tsv"));
    Open();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = W().findChild<QMessageBox*>("LearnerFileMessage")) != nullptr);
    QVERIFY2(box->text().contains(DataFile("wordbook.tsv")), qPrintable(box->text()));
    Click(box->button(QMessageBox::Ok));
    QTRY_VERIFY(W().findChildren<QMessageBox*>("LearnerFileMessage").isEmpty());
    W().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    LookAt("ev");
    Click(L().Star);
    QVERIFY(L().Star->isChecked());
    QTRY_VERIFY(!L().Saving());
    QVERIFY(W().findChildren<QMessageBox*>("LearnerFileMessage").isEmpty());  // told once
    QVERIFY(QFileInfo(DataFile("wordbook.tsv")).isDir());
    QVERIFY(!QFile::exists(DataFile("wordbook.tsv.damaged")));
    w_.reset();
    QDir(DataFile("wordbook.tsv")).removeRecursively();
  }

  void menusFollowTheMenuLanguage() {
    QCOMPARE(L().HistoryMenu->title(), QString::fromUtf8("Geçmiş"));
    ChooseMenuLanguage(testing::Command(W(), "english"));
    QCOMPARE(L().HistoryMenu->title(), QString("History"));
    QCOMPARE(L().WordBookItem->text(), QString("Word book..."));
    QCOMPARE(L().SpeakHeadword->toolTip(), QString("Speak the word"));
    ChooseMenuLanguage(testing::Command(W(), "bulgarian"));
    QCOMPARE(L().HistoryMenu->title(), QString::fromUtf8("История"));
    QCOMPARE(L().Star->toolTip(), QString::fromUtf8("Добавяне в тетрадката"));
  }

  void helpWindowInTheMenuLanguageClosesWithEscape() {
    ChooseMenuLanguage(testing::Command(W(), "german"));
    QMenu* help = W().MenuItemAt({2})->menu();
    QVERIFY(OpenMenu(help));
    ChooseItem(help, testing::Command(W(), "helpexec"));
    HelpWindow* window = W().findChild<HelpWindow*>("HelpWindow");
    QVERIFY(window);
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(window->windowTitle(), QString("Hilfe zu Tarvelo"));
    const QString text = window->Text->toPlainText();
    for (const char* expected :
         {"Tastatur", "Ctrl+H", "Programmcode von Tarvelo: Lizenz ", "CC BY-SA 3.0", "CC BY-SA 4.0", "Wiktionary",
          "WikDict", "FreeDict", "Turkish WordNet", "FrequencyWords"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
    Press(Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }
};

QTEST_MAIN(LearnerWindowTest)
#include "learner_window_test.moc"

// The word list draws its rows as a plain list view of the same texts draws them, also when
// a row is copied from a picture drawn for an earlier paint: after the window of headwords
// moves, with another row selected, and for a text too long for the row.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QListView>
#include <QStringListModel>
#include <QTest>

#include <string>
#include <vector>

#include "app/headword_list_view.h"
#include "platform/qt/qt_text.h"

using namespace tarvelo;

class HeadwordListViewTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsRowsAsAPlainList() {
    const CodePage page = CodePage::Windows1254;
    std::vector<std::string> bytes;
    for (const char* utf8 :
         {"kaba", "kabak", "kabul", "kaç", "kaçmak", "kadın", "kâğıt", "kafa", "kalabalık", "kale", "kalem", "kalmak",
          "kalp", "kapalı çarşının en eski ve en kalabalık kapısı, gün boyu açık"}) {
      bytes.push_back(FromQString(QString::fromUtf8(utf8), page));
    }
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* list = new HeadwordListView(page, &window);
    auto* plain = new QListView(&window);
    auto* texts = new QStringListModel(plain);
    plain->setModel(texts);
    for (QListView* v : {static_cast<QListView*>(list), plain}) {
      v->setFont(QFont("DejaVu Sans", 13));
      v->setUniformItemSizes(true);
      v->setSelectionMode(QAbstractItemView::SingleSelection);
      v->setFocusPolicy(Qt::NoFocus);  // neither draws a focused row
      v->setFixedSize(180, 200);
      row->addWidget(v);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The window of headwords from `start`, `selected` the selected row (-1: none).
    const struct {
      std::size_t start;
      int selected;
    } steps[] = {{0, -1}, {0, 0}, {0, 0}, {2, 0}, {1, 3}, {3, 1}, {0, 0}, {4, 9}, {4, -1}};
    for (const auto& step : steps) {
      const std::vector<std::string_view> items(bytes.begin() + static_cast<std::ptrdiff_t>(step.start), bytes.end());
      list->SetItems(items);
      QStringList shown;
      for (std::string_view b : items) shown << ToQString(b, page);
      texts->setStringList(shown);
      if (step.selected >= 0) {
        list->setCurrentRow(step.selected);
        plain->setCurrentIndex(texts->index(step.selected));
      } else {
        plain->clearSelection();
      }
      const QImage drawn = list->viewport()->grab().toImage();
      const QImage expected = plain->viewport()->grab().toImage();
      QVERIFY2(
          drawn == expected,
          qPrintable(
              QString("rows from %1, row %2 selected, differ from a plain list").arg(step.start).arg(step.selected)));
    }
  }
};

QTEST_MAIN(HeadwordListViewTest)
#include "headword_list_view_test.moc"

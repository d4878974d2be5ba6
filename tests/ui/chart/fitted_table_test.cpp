// The fitted table gives every column the width a plain table view gives it
// when fitting columns to their contents: the widest text anywhere in the
// column, in any font, hidden rows left out, the header's title included,
// texts of equal advance and of several lines among them.

#include <QFont>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QtTest>

#include "ui/chart/fitted_table.h"

namespace shesteran::testing {

class FittedTableTest : public QObject {
  Q_OBJECT

 private slots:
  void widthsAreThoseOfAPlainTable_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("the program's font") << QFont();
    QFont bold;
    bold.setPointSize(13);
    bold.setBold(true);
    QTest::newRow("large bold") << bold;
    QFont small;
    small.setPointSize(7);
    small.setItalic(true);
    QTest::newRow("small italic") << small;
  }

  void widthsAreThoseOfAPlainTable() {
    QFETCH(QFont, font);
    // Per column, from the top row down; the widest text stands anywhere.
    const QStringList columns[] = {
        {"1", "11", "111", "1,1"},
        {"вне допуска", "", "нет колес", "ш"},
        {"WWW", "0,999999", "11111111", "iiiiiiiiiiiiiii"},
        {"", "", "", ""},
        {"24/25·36/40", "127/120·1/1", "20/20·20/20", "1/1·1/1"},
        {"1", "1", "1", "1"},
        {"короткий", "средний текст", "самый длинный текст ячейки", "x"},
        {"12,5", "1\n22222222", "99,9", "10,0"},
    };
    QStandardItemModel model(4, std::size(columns));
    for (int c = 0; c < static_cast<int>(std::size(columns)); ++c)
      for (int r = 0; r < 4; ++r) model.setItem(r, c, new QStandardItem(columns[c][r]));
    model.setHorizontalHeaderItem(5, new QStandardItem("Отклонение, ppm"));

    QTableView plain;
    FittedTable fitted;
    for (QTableView* table : {&plain, static_cast<QTableView*>(&fitted)}) {
      table->setFont(font);
      table->setModel(&model);
      // The longest text of the last column is in a hidden row.
      table->setRowHidden(2, true);
      table->resizeColumnsToContents();
    }
    for (int c = 0; c < model.columnCount(); ++c) QCOMPARE(fitted.columnWidth(c), plain.columnWidth(c));
    QVERIFY(fitted.columnWidth(6) < QFontMetrics(font).horizontalAdvance(columns[6][2]));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::FittedTableTest)
#include "fitted_table_test.moc"

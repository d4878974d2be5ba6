// "Варианты" with a layout of its own: the layout's ranked list and count as
// the layouts' calculation makes them, the columns it uses, the idler and the
// third pair drawn with their clearances and carded, "В главное окно" only for
// the trains the main window shows, and a long search shown and cancelled.

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "core/layouts/layout_calc.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/alternatives/layout_list_model.h"
#include "ui/alternatives/train_drawing.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/user_settings.h"

namespace shesteran::testing {
namespace {

const QStringList kLathe = {"20", "24", "30", "32", "36", "40", "44", "48", "52", "60", "64", "72"};
const QStringList kHead = {"24", "24", "28", "32", "40", "44", "48", "56", "64", "72", "86", "100"};
enum Choice { kAsMain, kIdler, kThree, kAny };

}  // namespace

class AlternativesLayoutsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<UserConfigFixture> fixture;
  MainFixture* f = nullptr;

  AlternativesWindow* Window() const { return f->form->findChild<AlternativesWindow*>(); }
  QTableView* Table() const { return Control<QTableView>(Window(), "TableTrains"); }
  TrainPicture* Picture() const { return Window()->findChild<TrainPicture*>("PictureTrain"); }
  QString Cell(int row, int column) const { return Table()->model()->index(row, column).data().toString(); }
  QString Label(const char* name) const { return Control<QLabel>(Window(), name)->text(); }
  QPushButton* Button(const char* name) const { return Control<QPushButton>(Window(), name); }

  // Sums 20..500, ratios 0,05..20, margins 10, as examples/wide-limits.cfg.
  void WideLimits() const {
    CalcSettings& s = f->settings;
    s.SetSumABMin(20), s.SetSumCDMin(20), s.SetSumABMax(500), s.SetSumCDMax(500);
    s.SetRatioABMin("0,05"), s.SetRatioCDMin("0,05"), s.SetRatioABMax("20"), s.SetRatioCDMax("20");
    s.SetK1(10), s.SetK2(10);
  }

  // The window open on `gears` and `ratio` (two-pair in the main window),
  // its list made for `choice`.
  void Open(const QStringList& gears, const QString& ratio, Choice choice) {
    WideLimits();
    f->Start();
    f->AddGears(gears);
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", ratio);
    f->Action("miAlternatives")->trigger();
    QVERIFY(Window() && Window()->isVisible());
    Control<QComboBox>(Window(), "ComboLayout")->setCurrentIndex(choice);
    QTRY_VERIFY(!Control<QProgressBar>(Window(), "ProgressList")->isVisible());
  }

  // What the layouts' calculation lists for the same inputs.
  LayoutList Expected(const QStringList& gears, const QString& ratio, LayoutChoice choice) const {
    CalcRequest request;
    for (const QString& gear : gears) request.gears.push_back(gear.toStdString());
    request.ratioText = ratio.toStdString();
    request.method = Method::TwoPair;
    request.settings = f->settings;
    LayoutCache cache;
    return ListLayout({CheckCalcRequest(request).checked, choice, ""}, kDefaultAlternatives, cache);
  }

  QStringList Gears(int row) const {
    QStringList cells;
    for (int c = LayoutListModel::kA; c <= LayoutListModel::kIdler; ++c) cells << Cell(row, c);
    return cells;
  }

  QString PrintedCard() {
    const QString pdf = f->Path(QStringLiteral("card.pdf"));
    f->dialogs.nextPrintFile = pdf;
    Button("ButtonCard")->click();
    f->dialogs.nextPrintFile.clear();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  // Every text of the picture inside it and clear of the others.
  void TextsApart() const {
    const std::vector<DrawingText> texts = Picture()->Texts();
    for (std::size_t k = 0; k < texts.size(); ++k) {
      QVERIFY2(QRectF(Picture()->rect()).contains(texts[k].box), qPrintable(texts[k].text));
      for (std::size_t j = 0; j < k; ++j) QVERIFY2(!texts[k].box.intersects(texts[j].box), qPrintable(texts[k].text));
    }
  }

  QStringList TextsStarting(const QString& start) const {
    QStringList found;
    for (const DrawingText& text : Picture()->Texts())
      if (text.text.startsWith(start)) found << text.text;
    return found;
  }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  void cleanup() { fixture.reset(); }

  void threePairsListTheirRankedListDrawItAndCardIt() {
    Open(kLathe, QStringLiteral("0,123"), kThree);
    const LayoutList expected = Expected(kLathe, QStringLiteral("0,123"), LayoutChoice::Three);
    QCOMPARE(Label("LabelMethod"), QStringLiteral("Схема: трехпарная"));
    QCOMPARE(Label("LabelCount"),
             QStringLiteral("Найдено вариантов (все допустимые гитары): %1, показано 50").arg(expected.count));
    QCOMPARE(Table()->model()->rowCount(), 50);
    for (int row : {0, 49}) {
      const LayoutTrain& t = expected.trains[static_cast<std::size_t>(row)];
      QCOMPARE(Gears(row), (QStringList{QString::number(t.a), QString::number(t.b), QString::number(t.c),
                                        QString::number(t.d), QString::number(t.e), QString::number(t.f), ""}));
    }
    QVERIFY(!Table()->isColumnHidden(LayoutListModel::kF));
    QVERIFY(Table()->isColumnHidden(LayoutListModel::kIdler));
    QCOMPARE(UserSettings(f->dialogs, nullptr).Text(QStringLiteral("calc/layout")), QStringLiteral("three"));

    // The main window takes no three pairs, and says so.
    QVERIFY(!Button("ButtonToMain")->isEnabled());
    QVERIFY(Button("ButtonToMain")->toolTip().contains(QStringLiteral("одно- и двухпарные")));

    // Four shafts, six circles, the third pair's clearances with the first two.
    const TrainGeometry& train = *Picture()->Train();
    QCOMPARE(train.shafts.size(), 4u);
    QCOMPARE(train.gears.size(), 6u);
    QCOMPARE(train.gears[5].teeth, expected.trains[0].f);
    QCOMPARE(TextsStarting(QStringLiteral("зазор")).size(), 4);
    QCOMPARE(TextsStarting(QStringLiteral("F ")), QStringList{QStringLiteral("F %1").arg(expected.trains[0].f)});
    TextsApart();
    QVERIFY2(Picture()->Title().contains(QStringLiteral(" · ")), qPrintable(Picture()->Title()));
    // SHESTERAN_SCREENSHOT=<file.png>: the best three-pair train as it is copied.
    if (!ScreenshotFile().isEmpty())
      QVERIFY(WithPalette(TrainImage(train, QSize(620, 720), 1, Picture()->Title())).save(ScreenshotFile(), "PNG", 0));

    const QString card = PrintedCard();
    for (const QString& line : {QStringLiteral("6. F %1: на ведомый вал").arg(expected.trains[0].f),
                                QStringLiteral("D до вала F: "), QStringLiteral("E до вала B: ")})
      QVERIFY2(card.contains(line), qPrintable(line));
  }

  // 20/40 · 24/60 · 32/52 leaves E+F-D = 24 teeth: at K4 = 24 the last
  // clearance has no room to spare. Every shaft is a dot where the layout
  // puts it, and the whole train is inside the picture.
  void theThirdPairsClearancesInTheirColours_data() {
    QTest::addColumn<QString>("pair3");
    QTest::addColumn<QColor>("last");
    QTest::newRow("room to spare") << ";;;;;" << kClearanceColour;
    QTest::newRow("K4 at the limit") << ";;;;;24" << kClearanceAtLimitColour;
  }
  void theThirdPairsClearancesInTheirColours() {
    QFETCH(QString, pair3);
    QFETCH(QColor, last);
    UserSettings(f->dialogs, nullptr).SetValue(QStringLiteral("calc/pair3"), pair3);
    Open(kLathe, QStringLiteral("0,123"), kThree);
    QCOMPARE(Gears(0), (QStringList{"20", "40", "24", "60", "32", "52", ""}));
    const TrainGeometry& train = *Picture()->Train();
    const QImage image = Picture()->grab().toImage();
    const auto pixel = [&](PlanePoint at) {
      const QPointF device = Picture()->Place(at) * image.devicePixelRatio();
      return image.pixelColor(qRound(device.x()), qRound(device.y()));
    };
    for (const PlanePoint& shaft : train.shafts) QCOMPARE(pixel(shaft), kShaftColour);
    QVERIFY(QRectF(Picture()->rect()).contains(QRectF(Picture()->Place(train.min), Picture()->Place(train.max))));
    QCOMPARE(train.clearances.size(), 4u);
    const auto middle = [&](const Clearance& gap) {
      return PlanePoint{(gap.from.x + gap.to.x) / 2, (gap.from.y + gap.to.y) / 2};
    };
    QCOMPARE(train.clearances[3].gear, 'D');
    QCOMPARE(pixel(middle(train.clearances[3])), last);
    QCOMPARE(pixel(middle(train.clearances[0])), kClearanceColour);
  }

  void anIdlerHasItsOwnColumnAndIsDrawnBetweenTheShafts() {
    Open(kHead, QStringLiteral("2"), kIdler);
    QCOMPARE(Gears(0), (QStringList{"48", "24", "", "", "", "", "24"}));
    for (int c : {LayoutListModel::kC, LayoutListModel::kD, LayoutListModel::kE, LayoutListModel::kF})
      QVERIFY(Table()->isColumnHidden(c));
    QVERIFY(!Table()->isColumnHidden(LayoutListModel::kIdler));
    QVERIFY(!Button("ButtonToMain")->isEnabled());
    const TrainGeometry& train = *Picture()->Train();
    QCOMPARE(train.gears.size(), 3u);
    QCOMPARE(train.gears[1].name, 'I');
    QVERIFY(train.clearances.empty());
    QCOMPARE(TextsStarting(QStringLiteral("I ")), QStringList{QStringLiteral("I 24")});
    TextsApart();
    QVERIFY2(Picture()->Title().contains(QStringLiteral("48/24 через паразитное 24")), qPrintable(Picture()->Title()));
    QVERIFY(PrintedCard().contains(QStringLiteral("2. I 24: паразитное колесо на палец гитары")));
  }

  // Of every layout, one and two pairs go to the main window as a
  // calculation shows them.
  void anyLayoutSendsItsTwoPairTrainsToTheMainWindow() {
    Open(kHead, QStringLiteral("0,525"), kAny);
    QVERIFY(!Table()->isColumnHidden(LayoutListModel::kLayout));
    int row = 0;
    while (row < Table()->model()->rowCount() && Cell(row, LayoutListModel::kLayout) != QStringLiteral("двухпарная"))
      ++row;
    QVERIFY(row < Table()->model()->rowCount());
    Table()->setCurrentIndex(Table()->model()->index(row, 0));
    QVERIFY(Button("ButtonToMain")->isEnabled());
    Button("ButtonToMain")->click();
    QCOMPARE(f->Results().mid(0, 4), Gears(row).mid(0, 4));
  }

  // A ratio that does not convert fails on the search's thread as it fails
  // the main window's method: in the window while it follows the typing, in
  // the box for "Пересчитать".
  void aFailedConversionIsReportedAsForTheMainWindowsMethod() {
    Open(kLathe, QStringLiteral("0,123"), kThree);
    f->Type("Edit5", QStringLiteral("1/0"));
    QTRY_VERIFY(!Label("LabelFar").isEmpty());
    QVERIFY(!Control<QProgressBar>(Window(), "ProgressList")->isVisible());
    QCOMPARE(Table()->model()->rowCount(), 0);
    QCOMPARE(f->dialogs.shown.size(), 0);
    const QString far = Label("LabelFar");
    Button("ButtonRecalc")->click();
    QTRY_COMPARE(f->dialogs.shown.size(), 1);
    Control<QComboBox>(Window(), "ComboLayout")->setCurrentIndex(kAsMain);
    QCOMPARE(f->dialogs.shown.size(), 2);
    QCOMPARE(f->dialogs.shown[0].kind, f->dialogs.shown[1].kind);
    QCOMPARE(f->dialogs.shown[0].text, f->dialogs.shown[1].text);
    QVERIFY2(far.startsWith(f->dialogs.shown[1].text.section(QLatin1Char('\r'), 0, 0)), qPrintable(far));
  }

  // 241 tooth counts take the three-pair list seconds: the bar shows it,
  // "Прервать" gives it up at once and the window goes on.
  void aLongSearchShowsItsProgressAndCancels() {
    QStringList every;
    for (int teeth = 10; teeth <= 250; ++teeth) every << QString::number(teeth);
    WideLimits();
    f->Start();
    f->AddGears(every);
    QTest::mouseClick(f->Find<QRadioButton>("RGMetodItem1"), Qt::LeftButton);
    f->Type("Edit5", QStringLiteral("3,14159"));
    UserSettings(f->dialogs, nullptr).SetValue(QStringLiteral("calc/layout"), QStringLiteral("three"));
    f->Action("miAlternatives")->trigger();
    auto* progress = Control<QProgressBar>(Window(), "ProgressList");
    QVERIFY(progress->isVisible());
    QVERIFY(Button("ButtonStop")->isVisible());
    QTRY_VERIFY(progress->maximum() == 240);
    QTest::mouseClick(Button("ButtonStop"), Qt::LeftButton);
    QVERIFY(!progress->isVisible());
    QVERIFY(Label("LabelFar").startsWith(QStringLiteral("Поиск прерван")));
    QTest::qWait(200);
    QCOMPARE(Table()->model()->rowCount(), 0);

    // The main window's method lists at once.
    Control<QComboBox>(Window(), "ComboLayout")->setCurrentIndex(kAsMain);
    QCOMPARE(Label("LabelMethod"), QStringLiteral("Метод: для двухпарных гитар"));
    QVERIFY(Table()->model()->rowCount() > 0);
    QVERIFY(Button("ButtonToMain")->isEnabled());
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::AlternativesLayoutsTest)
#include "alternatives_layouts_test.moc"

// The picture beside the "Варианты" table: the selected train drawn to scale
// with its shafts where the layout puts them, the clearances of the margins in
// their colours, copies as image and SVG, files in PNG and SVG, the module
// remembered in the user's configuration folder.

#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QRadioButton>
#include <QTableView>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

#include "core/geometry/label_place.h"
#include "support/ui/main_fixture.h"
#include "support/ui/screenshot.h"
#include "ui/alternatives/alternatives_window.h"
#include "ui/alternatives/train_drawing.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/user_settings.h"

namespace shesteran::testing {

using Points = QList<QPointF>;  // shafts in mm, spindle first

// What an SVG file of the picture holds.
struct SvgContent {
  QString title;
  QList<double> radii;  // of every circle, in the order drawn
  QStringList texts;
};

SvgContent ReadSvg(const QByteArray& bytes) {
  SvgContent svg;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("circle")) svg.radii << xml.attributes().value("r").toDouble();
    if (xml.name() == QLatin1String("title")) svg.title = xml.readElementText();
    if (xml.name() == QLatin1String("text")) svg.texts << xml.readElementText();
  }
  if (xml.hasError()) qWarning("SVG: %s", qPrintable(xml.errorString()));
  return xml.hasError() ? SvgContent{} : svg;
}

class TrainPictureTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config;
  std::unique_ptr<MainFixture> f;

  AlternativesWindow* Window() const { return f->form->findChild<AlternativesWindow*>(); }
  QTableView* Table() const { return Window()->findChild<QTableView*>("TableTrains"); }
  TrainPicture* Picture() const { return Window()->findChild<TrainPicture*>("PictureTrain"); }
  QDoubleSpinBox* Module() const { return Window()->findChild<QDoubleSpinBox*>("EditModule"); }
  QPushButton* Button(const char* name) const { return Window()->findChild<QPushButton*>(name); }

  // The eight gears of the worked example and 0,875 (two-pair), or the same
  // gears with the meshing sum 80 and 3/2 (single-pair); then the window.
  void Open(bool twoPair) const {
    f->Start();
    f->AddGears({"24", "32", "40", "45", "55", "56", "65", "96"});
    QTest::mouseClick(f->Find<QRadioButton>(twoPair ? "RGMetodItem1" : "RGMetodItem0"), Qt::LeftButton);
    f->Type("Edit2", "80");
    f->Type("Edit5", twoPair ? "0,875" : "3/2");
    f->Action("miAlternatives")->trigger();
    QVERIFY(Window() && Window()->isVisible());
  }

  QList<int> DrawnTeeth() const {
    QList<int> teeth;
    for (const PitchCircle& gear : Picture()->Train()->gears) teeth << gear.teeth;
    return teeth;
  }

  QColor PixelAt(const QImage& image, QPointF at) const {
    const QPointF device = at * image.devicePixelRatio();
    return image.pixelColor(qRound(device.x()), qRound(device.y()));
  }

  // The shaft dots at the given places and nowhere between the first and
  // the last; the whole train inside the picture.
  void CheckShafts(const Points& shafts) const {
    const QImage image = Picture()->grab().toImage();
    QCOMPARE(image.size(), Picture()->size() * Picture()->devicePixelRatioF());
    for (const QPointF& shaft : shafts)
      QCOMPARE(PixelAt(image, Picture()->Place({shaft.x(), shaft.y()})), kShaftColour);
    const QPointF between = (shafts.first() + shafts.last()) / 2;
    QVERIFY(PixelAt(image, Picture()->Place({between.x(), between.y()})) != kShaftColour);
    const QPointF top = Picture()->Place({shafts.first().x(), shafts.first().y()});
    const QPointF bottom = Picture()->Place({shafts.last().x(), shafts.last().y()});
    QCOMPARE(top.x(), bottom.x());  // the output straight below the spindle
    QVERIFY(top.y() < bottom.y());
    const TrainGeometry& train = *Picture()->Train();
    const QRectF drawn(Picture()->Place(train.min), Picture()->Place(train.max));
    QVERIFY(QRectF(Picture()->rect()).contains(drawn));
  }

  // The picture's middle of a clearance, in its image.
  QColor ClearanceColour(const QImage& image, int k) const {
    const Clearance& gap = Picture()->Train()->clearances.at(k);
    return PixelAt(image, (Picture()->Place(gap.from) + Picture()->Place(gap.to)) / 2);
  }

 private slots:
  // One configuration folder for the run, emptied before each test.
  void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())); }
  void init() {
    QFile::remove(config.filePath(QStringLiteral("shesteran/shesteran.ini")));
    f = std::make_unique<MainFixture>();
  }
  void cleanup() { f.reset(); }

  void drawsTheCurrentTrainAtItsShafts_data() {
    QTest::addColumn<bool>("twoPair");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("teeth");
    QTest::addColumn<Points>("shafts");
    // The centre lines of 96 and 100 mm meet at a right angle at B and C.
    const double ad = std::hypot(96.0, 100.0);
    QTest::newRow("two-pair, best") << true << 0 << QList<int>{40, 56, 55, 45}
                                    << Points{{0, 0}, {96 * 100 / ad, 96 * 96 / ad}, {0, ad}};
    const double ad2 = std::hypot(97.0, 136.0);
    QTest::newRow("two-pair, second") << true << 1 << QList<int>{65, 32, 40, 96}
                                      << Points{{0, 0}, {97 * 136 / ad2, 97 * 97 / ad2}, {0, ad2}};
    QTest::newRow("single-pair") << false << 0 << QList<int>{56, 24} << Points{{0, 0}, {0, 80}};
  }
  void drawsTheCurrentTrainAtItsShafts() {
    QFETCH(bool, twoPair);
    QFETCH(int, row);
    QFETCH(QList<int>, teeth);
    QFETCH(Points, shafts);
    Open(twoPair);
    QVERIFY(Picture()->Train());  // the best train at once
    Table()->setCurrentIndex(Table()->model()->index(row, 0));
    QCOMPARE(DrawnTeeth(), teeth);
    CheckShafts(shafts);

    // Sorting keeps the train; a larger window draws it larger.
    Table()->horizontalHeader()->setSortIndicator(4, Qt::DescendingOrder);
    QCOMPARE(DrawnTeeth(), teeth);
    const QPointF from = Picture()->Place({0, 0}), to = Picture()->Place({shafts.last().x(), shafts.last().y()});
    Window()->resize(Window()->width() + 300, Window()->height() + 300);
    QTRY_VERIFY(Picture()->Place({shafts.last().x(), shafts.last().y()}).y() - Picture()->Place({0, 0}).y() >
                (to.y() - from.y()) * 1.3);
    CheckShafts(shafts);

    // SHESTERAN_SCREENSHOT=<file.png>: the best train as "Копировать рисунок"
    // copies it, with its title.
    if (!ScreenshotFile().isEmpty() && twoPair && row == 0) {
      Table()->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
      Table()->setCurrentIndex(Table()->model()->index(0, 0));
      const QImage copy = TrainImage(*Picture()->Train(), QSize(560, 620), 1, Picture()->Title());
      QVERIFY(WithPalette(copy).save(ScreenshotFile(), "PNG", 0));
    }
  }

  // The first margin at its limit: 40 + 56 = 55 + 41.
  void clearancesInTheWarningColourAtTheirLimit_data() {
    QTest::addColumn<int>("k1");
    QTest::addColumn<QColor>("first");
    QTest::newRow("room to spare") << 20 << kClearanceColour;
    QTest::newRow("at the limit") << 41 << kClearanceAtLimitColour;
  }
  void clearancesInTheWarningColourAtTheirLimit() {
    QFETCH(int, k1);
    QFETCH(QColor, first);
    f->settings.SetK1(k1);
    Open(true);
    QCOMPARE(DrawnTeeth(), (QList<int>{40, 56, 55, 45}));
    const QImage image = Picture()->grab().toImage();
    QCOMPARE(ClearanceColour(image, 0), first);
    QCOMPARE(ClearanceColour(image, 1), kClearanceColour);
  }

  void imagesAreSharpOnDenseScreens() {
    Open(true);
    const TrainGeometry& train = *Picture()->Train();
    const QImage image = TrainImage(train, Picture()->size(), 2);
    QCOMPARE(image.size(), Picture()->size() * 2);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    for (const PlanePoint& shaft : train.shafts) QCOMPARE(PixelAt(image, Picture()->Place(shaft)), kShaftColour);
    QCOMPARE(ClearanceColour(image, 0), kClearanceColour);
  }

  void copiesAndSavesThePicture_data() {
    QTest::addColumn<bool>("twoPair");
    QTest::addColumn<QList<int>>("teeth");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("two-pair") << true << QList<int>{40, 56, 55, 45}
                              << "Гитара 40/56 · 55/45, модуль 2 мм, отношение 55/63 (0,873016)"
                              << QStringList{"A 40",
                                             "B 56",
                                             "C 55",
                                             "D 45",
                                             "96 мм",
                                             "100 мм",
                                             "зазор 41 мм (мин. 20)",
                                             "зазор 44 мм (мин. 20)",
                                             "Гитара 40/56 · 55/45, модуль 2 мм, отношение 55/63 (0,873016)"};
    QTest::newRow("single-pair") << false << QList<int>{56, 24} << "Гитара 56/24, модуль 2 мм, отношение 7/3 (2,33333)"
                                 << QStringList{"A 56", "B 24", "80 мм",
                                                "Гитара 56/24, модуль 2 мм, отношение 7/3 (2,33333)"};
  }
  void copiesAndSavesThePicture() {
    QFETCH(bool, twoPair);
    QFETCH(QList<int>, teeth);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    Open(twoPair);
    QApplication::clipboard()->clear();
    QTest::mouseClick(Button("ButtonCopyPicture"), Qt::LeftButton);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasImage());
    const QImage copiedImage = qvariant_cast<QImage>(copied->imageData());
    QCOMPARE(copiedImage.size(), Picture()->size() * Picture()->devicePixelRatioF());
    // The copy carries its title above the train; the window's picture has none.
    QVERIFY(copiedImage != TrainImage(*Picture()->Train(), Picture()->size(), Picture()->devicePixelRatioF()));
    const QByteArray copiedSvg = copied->data("image/svg+xml");

    f->dialogs.nextFileNames = {f->Path("train.SVG"), f->Path("train.png")};
    QTest::mouseClick(Button("ButtonSavePicture"), Qt::LeftButton);
    QTest::mouseClick(Button("ButtonSavePicture"), Qt::LeftButton);
    QCOMPARE(f->dialogs.Count("save"), 2);
    QCOMPARE(f->dialogs.shown[0].title, QStringLiteral("Сохранение рисунка гитары"));
    QCOMPARE(f->dialogs.shown[0].text, QStringLiteral("Рисунок PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg"));
    QImage png;
    QVERIFY(png.loadFromData(f->Read("train.png"), "PNG"));
    QCOMPARE(png.size(), Picture()->size() * Picture()->devicePixelRatioF());
    const QByteArray saved = f->Read("train.SVG");
    QCOMPARE(saved, copiedSvg);

    // A pitch circle per gear, with radii in proportion to the teeth, and
    // a dot per shaft.
    const SvgContent svg = ReadSvg(saved);
    QCOMPARE(svg.title, title);
    QList<double> circles;
    int dots = 0;
    for (double r : svg.radii) r > 5 ? void(circles << r) : void(++dots);
    QCOMPARE(circles.size(), teeth.size());
    QCOMPARE(dots, twoPair ? 3 : 2);
    const QList<int> drawnOrder = twoPair ? QList<int>{teeth[2], teeth[3], teeth[0], teeth[1]} : teeth;
    for (int k = 0; k < circles.size(); ++k)
      QVERIFY(std::abs(circles[k] / drawnOrder[k] - circles[0] / drawnOrder[0]) < 1e-3);
    for (const QString& text : texts) QVERIFY2(svg.texts.contains(text), qPrintable(text));
    QCOMPARE(svg.texts.size(), texts.size());
  }

  // An SVG file prints at the train's size: its width and height in mm at the
  // scale of its pitch circles, which are module × teeth / 2 in mm.
  void svgIsToScale_data() {
    QTest::addColumn<double>("module");
    QTest::newRow("module 2") << 2.0;
    QTest::newRow("module 0,5") << 0.5;
    QTest::newRow("module 6") << 6.0;
  }
  void svgIsToScale() {
    QFETCH(double, module);
    Open(true);
    Module()->setValue(module);
    QXmlStreamReader xml(Picture()->Svg());
    double widthMm = 0, heightMm = 0;
    QList<double> viewBox, radii;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes a = xml.attributes();
      if (xml.name() == QLatin1String("svg")) {
        QVERIFY(a.value("width").endsWith(QLatin1String("mm")));
        widthMm = a.value("width").chopped(2).toDouble();
        heightMm = a.value("height").chopped(2).toDouble();
        for (const QString& v : a.value("viewBox").toString().split(QLatin1Char(' '))) viewBox << v.toDouble();
      }
      if (xml.name() == QLatin1String("circle") && a.value("r").toDouble() > 5) radii << a.value("r").toDouble();
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(viewBox.size(), 4);
    const double mmPerUnit = widthMm / viewBox[2];
    QVERIFY(std::abs(heightMm / viewBox[3] - mmPerUnit) < 1e-4 * mmPerUnit);
    const QList<int> drawnOrder = {55, 45, 40, 56};  // the second pair first, behind the first
    QCOMPARE(radii.size(), drawnOrder.size());
    for (int k = 0; k < radii.size(); ++k)
      QVERIFY2(std::abs(radii[k] * mmPerUnit - module * drawnOrder[k] / 2) < 1e-3 * module * drawnOrder[k],
               qPrintable(QString::number(radii[k] * mmPerUnit)));
    const TrainGeometry& train = *Picture()->Train();
    QVERIFY(widthMm > train.max.x - train.min.x);
    QVERIFY(heightMm > train.max.y - train.min.y);
  }

  // Every text of the picture inside it, across no pitch circle and no other
  // text, for every train of the list, in a large and a small window; the
  // centre distance and the clearance on one line apart from each other.
  void textsCrossNoCircleAndStayInside_data() {
    QTest::addColumn<bool>("twoPair");
    QTest::addColumn<QSize>("window");
    QTest::newRow("two-pair, large") << true << QSize(1520, 600);
    QTest::newRow("two-pair, small") << true << QSize(700, 400);
    QTest::newRow("single-pair, large") << false << QSize(1520, 600);
    QTest::newRow("single-pair, small") << false << QSize(700, 400);
  }
  void textsCrossNoCircleAndStayInside() {
    QFETCH(bool, twoPair);
    QFETCH(QSize, window);
    Open(twoPair);
    Window()->resize(window);
    QTRY_COMPARE(Window()->size(), window);
    const auto box = [](const QRectF& r) { return LabelBox{{r.left(), r.top()}, {r.right(), r.bottom()}}; };
    for (int row = 0; row < std::min(Table()->model()->rowCount(), 30); ++row) {
      Table()->setCurrentIndex(Table()->model()->index(row, 0));
      const TrainGeometry& train = *Picture()->Train();
      const std::vector<DrawingText> texts = Picture()->Texts();
      QCOMPARE(texts.size(), train.gears.size() + train.centreLines.size() + train.clearances.size());
      const double scale = Picture()->Place({1, 0}).x() - Picture()->Place({0, 0}).x();
      for (std::size_t k = 0; k < texts.size(); ++k) {
        const QString where = QStringLiteral("row %1: %2").arg(row).arg(texts[k].text);
        QVERIFY2(QRectF(Picture()->rect()).contains(texts[k].box), qPrintable(where));
        for (const PitchCircle& gear : train.gears) {
          const QPointF centre = Picture()->Place(gear.centre);
          QVERIFY2(!Crosses(box(texts[k].box), {{centre.x(), centre.y()}, gear.radius * scale}), qPrintable(where));
        }
        for (std::size_t j = 0; j < k; ++j)
          QVERIFY2(!texts[k].box.adjusted(-2, -2, 2, 2).intersects(texts[j].box), qPrintable(where));
      }
    }
  }

  // The chosen filter decides the format and gives a name without a suffix
  // its own; a typed suffix of one of the formats is taken at its word.
  void saveFollowsTheChosenFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("svg");
    QTest::newRow("SVG, no suffix") << "train"
                                    << "Рисунок SVG"
                                    << "train.svg" << true;
    QTest::newRow("PNG, no suffix") << "train"
                                    << "Рисунок PNG"
                                    << "train.png" << false;
    QTest::newRow("PNG chosen, .svg typed") << "train.svg"
                                            << "Рисунок PNG"
                                            << "train.svg" << true;
    QTest::newRow("SVG, another suffix") << "train.v2"
                                         << "Рисунок SVG"
                                         << "train.v2" << true;
  }
  void saveFollowsTheChosenFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(bool, svg);
    Open(true);
    f->dialogs.nextFileNames = {f->Path(typed)};
    f->dialogs.nextFilters = {filter};
    QTest::mouseClick(Button("ButtonSavePicture"), Qt::LeftButton);
    QCOMPARE(f->dialogs.shown.size(), 1);
    const QByteArray bytes = f->Read(written);
    QVERIFY2(!bytes.isEmpty(), qPrintable(written));
    QCOMPARE(bytes.startsWith("<?xml"), svg);
    QCOMPARE(bytes.startsWith("\x89PNG"), !svg);
  }

  // The dialog proposes the machine model and the train, in the folder the
  // last picture went to.
  void saveProposesANameInTheLastFolder() {
    Open(true);
    QVERIFY(QDir(f->Path(QString())).mkdir("pictures"));
    f->form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), f->form.get());
    f->Type("Edit3", "1K62");
    f->dialogs.nextFileNames = {f->Path("pictures/first")};
    QTest::mouseClick(Button("ButtonSavePicture"), Qt::LeftButton);
    QCOMPARE(QDir::cleanPath(f->dialogs.saveStarts.value(0)),
             QDir::cleanPath(f->Path(QString::fromUtf8("1K62 гитара 40-56-55-45.png"))));
    QVERIFY(!f->Read("pictures/first.png").isEmpty());
    Table()->setCurrentIndex(Table()->model()->index(1, 0));
    QTest::mouseClick(Button("ButtonSavePicture"), Qt::LeftButton);  // cancelled
    QCOMPARE(QDir::cleanPath(f->dialogs.saveStarts.value(1)),
             QDir::cleanPath(f->Path(QString::fromUtf8("pictures/1K62 гитара 65-32-40-96.png"))));
    // The model the program starts with names nothing.
    f->Edit("Edit3")->setText(QStringLiteral("неизвестно"));
    QTest::mouseClick(Button("ButtonSavePicture"), Qt::LeftButton);
    QCOMPARE(QFileInfo(f->dialogs.saveStarts.value(2)).fileName(), QString::fromUtf8("гитара 65-32-40-96.png"));
  }

  void saveFailureGivesTheErrorReport() {
    Open(true);
    f->dialogs.nextFileNames = {f->Path("no such folder/train.png")};
    QTest::mouseClick(Button("ButtonSavePicture"), Qt::LeftButton);
    QCOMPARE(f->dialogs.Count("error"), 1);
    QCOMPARE(f->dialogs.shown.last().text, QStringLiteral("File not found."));
  }

  void moduleIsRememberedAndRedrawn() {
    Open(true);
    QCOMPARE(Module()->value(), 2.0);
    QCOMPARE(Module()->text(), QStringLiteral("2,00"));
    Module()->setFocus();
    Module()->selectAll();
    QTest::keyClicks(Module(), "1.5");  // a typed point is the decimal comma
    QCOMPARE(Module()->value(), 1.5);
    const SvgContent svg = ReadSvg(Picture()->Svg());
    QCOMPARE(svg.title, QStringLiteral("Гитара 40/56 · 55/45, модуль 1,5 мм, отношение 55/63 (0,873016)"));
    for (const char* text : {"72 мм", "75 мм", "зазор 30,75 мм (мин. 15)", "зазор 33 мм (мин. 15)"})
      QVERIFY2(svg.texts.contains(QString::fromUtf8(text)), text);

    // Another run of the program draws for the same module; a value that is
    // no module gives the default.
    f = std::make_unique<MainFixture>();
    Open(true);
    QCOMPARE(Module()->value(), 1.5);
    UserSettings(f->dialogs, nullptr).SetValue("picture/module", "abc");
    f = std::make_unique<MainFixture>();
    Open(true);
    QCOMPARE(Module()->value(), 2.0);
    // A value of 10 MB is read as its first 255 characters.
    UserSettings(f->dialogs, nullptr).SetValue("picture/module", QStringLiteral("1.5") + QString(10'000'000, u'0'));
    f = std::make_unique<MainFixture>();
    Open(true);
    QCOMPARE(Module()->value(), 1.5);
  }

  void noTrainNoPicture() {
    f->settings.SetSearchMode(1);
    f->settings.SetAccuracy("0");
    Open(true);
    QCOMPARE(Table()->model()->rowCount(), 0);
    QVERIFY(!Picture()->Train());
    QVERIFY(!Button("ButtonCopyPicture")->isEnabled());
    QVERIFY(!Button("ButtonSavePicture")->isEnabled());
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::TrainPictureTest)
#include "train_picture_test.moc"

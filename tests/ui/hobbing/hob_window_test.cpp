// The hobbing machine's window: the three guitars of the example hobber at
// once, the machine's profile kept for its model, refused inputs, and the
// set-up card printed to a PDF file.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "support/ui/accessible_names.h"
#include "support/ui/screenshot.h"
#include "support/ui/user_config_fixture.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/program_language.h"
#include "ui/hobbing/hob_profile_memory.h"
#include "ui/hobbing/hob_window.h"

namespace shesteran::testing {

// Drives the hobbing machine's window from typed gear data to ratios, trains, pictures, the
// remembered profile and the printed card. init() builds the fixture that owns the main form, and
// f points into it until cleanup(). OpenWindow() loads the example gear set before opening the
// window, because the trains are chosen from the main window's gears and the profile goes by its
// machine model. TypeGear() then fills in one gear whose results the tests share, and a
// calculation has to follow before the labels are read or the card is printed.
class HobWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<UserConfigFixture> fixture;
  MainFixture* f = nullptr;

  HobWindow* Window() const { return f->form->findChild<HobWindow*>(); }
  template <typename T>
  T* In(const char* name) const {
    // The window is searched for anew at each call, so the helpers also work after it has been
    // closed and opened again.
    return Control<T>(Window(), name);
  }
  QString Label(const char* name) const { return In<QLabel>(name)->text(); }
  void Set(const char* field, const QString& text) const { In<QLineEdit>(field)->setText(text); }

  // The example hobber loaded and the window open.
  void OpenWindow() {
    f->Start();
    // The answer is queued before the command, because the recorded file dialog takes its name
    // from this list as soon as it is asked.
    f->dialogs.nextFileNames << QStringLiteral(SHESTERAN_EXAMPLES_DIR "/gear-hobber.pmz");
    f->Action("miOpen")->trigger();
    f->Action("miHobbing")->trigger();
    QVERIFY(Window() && Window()->isVisible());
  }

  // The text of the set-up card printed to a PDF file.
  QString PrintedCard() const {
    const QString pdf = f->Path("card.pdf");
    f->dialogs.nextPrintFile = pdf;
    In<QPushButton>("ButtonPrint")->click();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished()) return {};
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  // z = 57, m_n = 3, β = 15° right hand, right-hand hob, b = 40 mm, s = 1,5 mm
  // with the feed constant 1/2.
  void TypeGear() const {
    Set("EditTeeth", QStringLiteral("57"));
    Set("EditModule", QStringLiteral("3"));
    Set("EditHelix", QStringLiteral("15°"));
    Set("EditFaceWidth", QStringLiteral("40"));
    Set("EditFeed", QStringLiteral("1,5"));
    Set("EditFeedConstant", QStringLiteral("1/2"));
  }

 private slots:
  void init() {
    fixture = std::make_unique<UserConfigFixture>();
    f = fixture->main.get();
  }
  // Runs after a failed test too, so a test in English cannot leave its language to the next one.
  // The form is destroyed before the language changes.
  void cleanup() {
    fixture.reset();
    InstallLanguage(Language::Russian);
  }

  void computesTheThreeGuitarsAtOnce() {
    OpenWindow();
    QCOMPARE(f->Action("miHobbing")->text(), QStringLiteral("&Зубофрезерный станок..."));
    const QList<QAction*> items = f->form->findChild<QMenu*>("miCalc")->actions();
    QVERIFY(items.contains(f->Action("miHobbing")));
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Зубофрезерный станок"));
    QCOMPARE(Label("LabelMachine"), QStringLiteral("Зубофрезерный станок (пример)"));
    QVERIFY(!In<QPushButton>("ButtonPrint")->isEnabled());
    TypeGear();
    // Return in a field has to calculate just as the button does; the other tests use the button.
    QTest::keyClick(In<QLineEdit>("EditFeed"), Qt::Key_Return);

    // 24 / 57 = 8/19, and the train gives it exactly: 20/95 · 80/40 = 8/19.
    QCOMPARE(Label("LabelIndexRatio"), QStringLiteral("Передаточное отношение: 8/19"));
    QVERIFY2(Label("LabelIndexTrain").startsWith(QStringLiteral("A = 20, B = 95, C = 80, D = 40\n")),
             qPrintable(Label("LabelIndexTrain")));
    // The target is 7,957747 · sin 15° / 3. The train gives 30/85 · 70/36 = 0,686275, which is 385
    // ppm less.
    QCOMPARE(Label("LabelDiffRatio"), QStringLiteral("Передаточное отношение: 0,6865388399065064023505593"));
    QVERIFY(Label("LabelDiffTrain").startsWith(QStringLiteral("A = 30, B = 85, C = 70, D = 36\n")));
    QVERIFY(Label("LabelDiffTrain").endsWith(QStringLiteral("(отклонение -385,018424625227 ppm)")));
    // The train's error goes back into the angle: 15° less 21,28" is 14°59'38,7". Over the face
    // width the helix is off by 40 · (tan 15° - tan 14°59'38,7") = 0,0044 mm.
    QCOMPARE(Label("LabelHelix"), QStringLiteral("Нарезаемый угол: 14°59'38,7\", ошибка -21,28\"\n"
                                                 "Отклонение винтовой линии на ширине венца: 0,0044 мм\n"
                                                 "Фреза и колесо одноименного наклона: в гитару дифференциала "
                                                 "поставить паразитное колесо."));
    // Feed 1,5 times the constant 1/2 is 0,75, and 24/70 · 70/32 = 0,75.
    QVERIFY(Label("LabelFeedTrain").startsWith(QStringLiteral("A = 24, B = 70, C = 70, D = 32\n")));
    for (const char* picture : {"PictureIndexTrain", "PictureDiffTrain", "PictureFeedTrain"})
      QVERIFY2(In<TrainPicture>(picture)->Train().has_value(), picture);
    QVERIFY(In<QPushButton>("ButtonPrint")->isEnabled());
    // The refusals in this window can go to the labels, so the count also shows that no box came
    // up.
    QCOMPARE(f->dialogs.shown.size(), 1);  // only the open dialog
    QCoreApplication::processEvents();     // the layout takes the longer texts
    QVERIFY(KeepWholeScreenshot(*Window()));
  }

  void keepsTheProfileOfTheMachineModel() {
    OpenWindow();
    TypeGear();
    // Each line is a limit of teeth, the constant up to it and the e/f gears; "-" stands for no
    // limit. 200 teeth are past 161, so the second line counts: 48 / 200 = 6/25.
    In<QPlainTextEdit>("TextIndexRanges")->setPlainText(QStringLiteral("161 24 e/f = 54/54\n- 48 e/f = 36/72"));
    Set("EditDiffConstant", QStringLiteral("7,95775"));
    // Item 1 is the rule that wants an idler for opposite hands. Hob and gear are both right-hand,
    // so the verdict below turns to "not needed".
    In<QComboBox>("CBIdler")->setCurrentIndex(1);
    // Item 0 is the single pair, the method that uses a sum of teeth. Only the feed guitar is
    // switched, so its sum field opens while the index guitar's stays closed.
    In<QComboBox>("CBFeedMethod")->setCurrentIndex(0);
    QVERIFY(In<QLineEdit>("EditFeedSum")->isEnabled() && !In<QLineEdit>("EditIndexSum")->isEnabled());
    Set("EditFeedSum", QStringLiteral("140"));
    Set("EditTeeth", QStringLiteral("200"));
    In<QPushButton>("ButtonCalc")->click();
    QCOMPARE(Label("LabelIndexRatio"), QStringLiteral("Передаточное отношение: 6/25"));
    // The feed's own single pair on A+B = 140, whatever the main window's sum.
    QVERIFY2(Label("LabelFeedTrain").startsWith(QStringLiteral("A = 60, B = 80\n")),
             qPrintable(Label("LabelFeedTrain")));
    QVERIFY(Label("LabelHelix").endsWith(QStringLiteral("паразитное колесо в гитаре дифференциала не нужно.")));

    // Read from the memory itself while the window is still open: the calculation alone must have
    // stored the profile.
    const std::optional<HobProfile> kept =
        HobProfileMemory::Recall(QStringLiteral("Зубофрезерный станок (пример)"), f->dialogs, nullptr);
    QVERIFY(kept);
    QCOMPARE(IndexRangesText(kept->index), std::string("161 24 e/f = 54/54\n- 48 e/f = 36/72"));
    // Constants are kept as typed, with the decimal comma or as a fraction, not as rounded
    // numbers.
    QCOMPARE(kept->differentialConstant, std::string("7,95775"));
    QCOMPARE(kept->feedConstant, std::string("1/2"));
    QVERIFY(kept->idler == IdlerRule::OppositeHands);
    QVERIFY(kept->feedSearch.method == Method::SinglePair);
    QCOMPARE(kept->feedSearch.sum, std::string("140"));
    // The index guitar keeps its two pairs: the method is stored for each guitar, not for the
    // machine.
    QVERIFY(kept->indexSearch.method == Method::TwoPair);
    // Another model has its own (none yet), and this one comes back on opening.
    QVERIFY(!HobProfileMemory::Recall(QStringLiteral("5К32"), f->dialogs, nullptr));
    Window()->close();
    f->Action("miHobbing")->trigger();
    QCOMPARE(In<QLineEdit>("EditDiffConstant")->text(), QStringLiteral("7,95775"));
    QCOMPARE(In<QComboBox>("CBIdler")->currentIndex(), 1);
  }

  void refusedInputsSayWhy() {
    OpenWindow();
    TypeGear();
    // Three faults at once, one for each guitar: every one is explained in its own label, and none
    // hides the others.
    Set("EditTeeth", QStringLiteral("0"));
    Set("EditHelix", QStringLiteral("95°"));
    Set("EditFeedConstant", QString());
    In<QPushButton>("ButtonCalc")->click();
    QCOMPARE(Label("LabelIndexRatio"), QStringLiteral("Число зубьев колеса должно быть целым числом больше нуля."));
    QCOMPARE(Label("LabelIndexTrain"), QStringLiteral("-"));
    QVERIFY(!In<TrainPicture>("PictureIndexTrain")->Train());
    QCOMPARE(Label("LabelDiffRatio"), QStringLiteral("Угол наклона зуба должен быть больше 0° и меньше 90°."));
    QCOMPARE(Label("LabelFeedRatio"), QStringLiteral("Постоянная гитары подач не задана."));
    // 97 is prime, so 24/97 needs a gear with a multiple of 97 teeth. Without one the nearest
    // train is shown, with a warning in the label that the division will not close.
    Set("EditTeeth", QStringLiteral("97"));
    In<QPushButton>("ButtonCalc")->click();
    QVERIFY(Label("LabelIndexRatio")
                .endsWith(QStringLiteral("Точного набора нет: показан ближайший, деление не сойдется.")));

    // The line without a limit stands first here, before the one for 100 teeth. Ranges that cannot
    // be read go to the warning box, not to a label; the count of one shows that the earlier
    // refusals opened none.
    In<QPlainTextEdit>("TextIndexRanges")->setPlainText(QStringLiteral("- 24\n100 48"));
    In<QPushButton>("ButtonCalc")->click();
    QCOMPARE(f->dialogs.Count(QStringLiteral("warning")), 1);
    QVERIFY(f->dialogs.shown.last().text.startsWith(QStringLiteral("Постоянные гитары деления не распознаны")));
  }

  void theWindowInEnglish() {
    InstallLanguage(Language::English);
    OpenWindow();
    QCOMPARE(Window()->windowTitle(), QStringLiteral("Gear hobbing machine"));
    QCOMPARE(In<QPushButton>("ButtonCalc")->text(), QStringLiteral("C&alculate"));
    TypeGear();
    // Leaves one guitar without a result, so both the label and the card have to carry its refusal
    // in English.
    Set("EditFeedConstant", QString());
    In<QPushButton>("ButtonCalc")->click();
    QCOMPARE(Label("LabelIndexRatio"), QStringLiteral("Ratio: 8/19"));
    QVERIFY2(Label("LabelHelix")
                 .endsWith(QStringLiteral(
                     "\nHob and gear of the same hand: put an idler into the differential change gears.")),
             qPrintable(Label("LabelHelix")));
    QCOMPARE(Label("LabelFeedRatio"), QStringLiteral("No constant of the feed change gears is given."));
    // The machine model is the gear set's, as it was written, on the card too.
    QCOMPARE(Label("LabelMachine"), QStringLiteral("Зубофрезерный станок (пример)"));
    const QString card = PrintedCard();
    for (const QString& line :
         {QStringLiteral("Set-up sheet of the gear hobbing machine"), QStringLiteral("Зубофрезерный станок (пример)"),
          QStringLiteral("Index change gears"), QStringLiteral("Gears: A = 20, B = 95, C = 80, D = 40"),
          QStringLiteral("Hob: starts 1, right-hand"), QStringLiteral("Helix angle cut: 14°59'38,7\""),
          QStringLiteral("No constant of the feed change gears is given.")})
      QVERIFY2(card.contains(line), qPrintable(card));
    // A Russian word for the gears on the card would mean that a text was left untranslated; the
    // machine's name is Russian by right.
    QVERIFY2(!card.contains(QStringLiteral("Колеса")), qPrintable(card));
    // Switched with the window open, so it has to change its texts in place; the title is polled
    // until it does.
    InstallLanguage(Language::Russian);
    QTRY_COMPARE(Window()->windowTitle(), QStringLiteral("Зубофрезерный станок"));
  }

  void calculatesOnTheMainWindowsGearsAsTheyAreNow() {
    f->Start();
    f->Action("miHobbing")->trigger();
    TypeGear();
    In<QPushButton>("ButtonCalc")->click();
    // No gear set is loaded yet. The ratio needs none and is still given; the refusal for the
    // gears follows on the next line.
    QCOMPARE(Label("LabelIndexRatio"),
             QStringLiteral("Передаточное отношение: 8/19\nНеверное количество шестерен (<1 или >1000)."));
    // The set is loaded behind the open window. The next calculation must use it without the
    // window being opened again.
    f->dialogs.nextFileNames << QStringLiteral(SHESTERAN_EXAMPLES_DIR "/gear-hobber.pmz");
    f->Action("miOpen")->trigger();
    In<QPushButton>("ButtonCalc")->click();
    QVERIFY(Label("LabelIndexTrain").startsWith(QStringLiteral("A = 20, B = 95, C = 80, D = 40\n")));
  }

  void printsTheSetUpCard() {
    OpenWindow();
    TypeGear();
    In<QPushButton>("ButtonCalc")->click();
    const QString card = PrintedCard();
    for (const QString& line :
         {QStringLiteral("Карта наладки зубофрезерного станка"), QStringLiteral("Зубофрезерный станок (пример)"),
          QStringLiteral("Колеса: A = 20, B = 95, C = 80, D = 40"), QStringLiteral("Нарезаемый угол: 14°59'38,7\""),
          QStringLiteral("паразитное колесо")})
      QVERIFY2(card.contains(line), qPrintable(card));
  }

  void namesAccessKeysAndEscape() {
    OpenWindow();
    TypeGear();
    QTest::keyClick(In<QLineEdit>("EditFeed"), Qt::Key_Return);  // the print button enabled
    QVERIFY(In<QPushButton>("ButtonPrint")->isEnabled());
    // Tab passes over disabled fields, so the three sum fields must be enabled to appear in the
    // chain below.
    for (const char* method : {"CBIndexMethod", "CBDiffMethod", "CBFeedMethod"})
      In<QComboBox>(method)->setCurrentIndex(0);  // the sum fields enabled
    // Qt 6.4 on Linux names a list box by the item it shows and passes no
    // name of its own on; these five show the same items.
    QCOMPARE(UnnamedControls(Window()).join("; "),
             QStringLiteral("CBIndexMethod (QComboBox), CBDiffMethod (QComboBox), CBFeedMethod (QComboBox): "
                            "однопарная; CBGearHand (QComboBox), CBHobHand (QComboBox): правое"));
    for (const char* list : {"CBIndexMethod", "CBDiffMethod", "CBFeedMethod", "CBGearHand", "CBHobHand"})
      QVERIFY(!In<QComboBox>(list)->accessibleName().isEmpty());
    QCOMPARE(AccessKeyFaults(Window()).join("; "), QString());
    // The window must be active before Tab and the focus can be followed.
    QTRY_COMPARE(QApplication::activeWindow(), Window());
    // Tab goes through the controls as they stand, left to right, then down.
    QCOMPARE(TabChain(In<QLineEdit>("EditTeeth"), 20),
             QStringLiteral("EditTeeth EditModule EditHelix CBGearHand SpinStarts CBHobHand "
                            "EditFaceWidth EditFeed TextIndexRanges EditDiffConstant "
                            "EditFeedConstant CBIdler CBIndexMethod EditIndexSum CBDiffMethod "
                            "EditDiffSum CBFeedMethod EditFeedSum ButtonCalc ButtonPrint "
                            "ButtonClose"));
    // Escape is pressed inside a field, so the key has to pass on from there to the window and
    // close it.
    QTest::keyClick(In<QLineEdit>("EditTeeth"), Qt::Key_Escape);
    QVERIFY(!Window()->isVisible());
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::HobWindowTest)
#include "hob_window_test.moc"

// The language of the windows: which one a system locale gets, the choice
// kept in the user's settings, the core's messages in English and left as
// they are in Russian, and Qt's own texts in the chosen language.

#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

#include "core/calc/calc_run.h"
#include "core/calc/elapsed_text.h"
#include "core/settings/settings_validation.h"
#include "core/threads/job_text.h"
#include "data/gear_set/gear_list.h"
#include "data/gear_set/unkept_chars.h"
#include "support/ui/recording_dialogs.h"
#include "support/ui/user_config_fixture.h"
#include "ui/common/program_language.h"
#include "ui/common/translated_message.h"

namespace shesteran::testing {

// Checks the path from a locale or a remembered choice to a language, and from an installed
// language to the texts shown. LanguageOfLocale and ChosenLanguage only name a language, while
// InstallLanguage changes it for the whole process, so the tests of texts install one before they
// look at a message or a menu. The settings are renewed before each test. The recorder of dialogs
// is shared by the whole run and not cleared between tests.
class ProgramLanguageTest : public QObject {
  Q_OBJECT

 private:
  RecordingDialogs dialogs;
  std::unique_ptr<UserConfigFixture> config;  // the language chosen goes to a folder of its own

  // Builds the menu anew at each call, so its texts come from the language installed at that
  // moment. The first item is Undo. Its text may carry a shortcut after a tab, and section() cuts
  // that off. The caller owns the menu, and being declared after `edit` it is deleted before it.
  static QString FirstContextItem() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
  }

 private slots:
  void init() { config = std::make_unique<UserConfigFixture>(); }
  // Some tests end with English installed. Without the return to Russian the next test would start
  // in the language the last one left.
  void cleanup() {
    config.reset();
    InstallLanguage(Language::Russian);
  }

  // The language of the locale decides, not its country: ru_UA gives Russian, uk_UA English. C and
  // POSIX, which name no language, count as Russian.
  void systemLocaleChoosesTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << "ru_RU" << false;
    QTest::newRow("Russian of Ukraine") << "ru_UA" << false;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("POSIX") << "POSIX" << false;
    QTest::newRow("English") << "en_US" << true;
    QTest::newRow("German") << "de_DE" << true;
    QTest::newRow("Ukrainian") << "uk_UA" << true;
  }
  void systemLocaleChoosesTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, english);
    QCOMPARE(LanguageOfLocale(QLocale(locale)) == Language::English, english);
  }

  // The first comparison needs settings with nothing remembered yet, as init() leaves them. Both
  // languages are then remembered in turn, so one of them differs from the system's whatever
  // locale the test runs under.
  void theUsersChoiceOverridesTheSystem() {
    QCOMPARE(ChosenLanguage(dialogs, nullptr), LanguageOfLocale(QLocale::system()));
    RememberLanguage(Language::English, dialogs, nullptr);
    QCOMPARE(ChosenLanguage(dialogs, nullptr), Language::English);
    RememberLanguage(Language::Russian, dialogs, nullptr);
    QCOMPARE(ChosenLanguage(dialogs, nullptr), Language::Russian);
    QCOMPARE(dialogs.shown.size(), 0);
  }

  void coreMessagesInEnglish_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("english");
    QTest::newRow("whole, two lines") << QString::fromUtf8(kBadGearMessage)
                                      << "Input error!\rThe number of teeth of a gear must be a whole number from 10 "
                                         "to 250.";
    QTest::newRow("caption") << "Шестеран - [z 40]"
                             << "Shesteran - [z 40]";
    // Step 1 of 4 gives the 25 % of the expected caption.
    QTest::newRow("caption during a run")
        << QString::fromStdString(StepCaption("Shesteran - [new]", 1, 4)) << "Shesteran - [new] (Calculating 25 %)";
    // The bracketed part must come out as it went in. Were it searched again for places after
    // being inserted, its %2 and %1 would be filled or swapped.
    QTest::newRow("a part that looks like a place") << "Шестеран - [%2 %1]"
                                                    << "Shesteran - [%2 %1]";
    QTest::newRow("bound") << "Нижняя граница условия: <=A/B<= - введена некорректно."
                           << "The lower bound of the limit <=A/B<= is entered incorrectly.";
    // 3'723'000 ms is 3600 + 120 + 3 seconds, hence all three units. 3'603'000 ms has no whole
    // minute, and the minutes are left out rather than written as 0.
    for (const auto& [ms, english] : {std::pair{3'723'000, "1 h 2 min 3 s"}, std::pair{3'603'000, "1 h 3 s"},
                                      std::pair{123'000, "2 min 3 s"}, std::pair{3'000, "3 s"}}) {
      const auto elapsed = std::chrono::milliseconds(ms);
      QTest::newRow(english) << QString::fromStdString(ElapsedText(elapsed)) << english;
    }
    // The job is quoted as the user typed it, so its Cyrillic unit stays inside the English
    // sentence.
    QTest::newRow("thread job") << QString::fromStdString(JobTextMessage("1,5 мм"))
                                << "The thread job is not recognised: '1,5 мм' (for example: 1,25mm, 11tpi, m2, dp10).";
    // A message with no translation passes through unchanged.
    QTest::newRow("the toolkit's message stays") << "Range check error"
                                                 << "Range check error";
  }
  void coreMessagesInEnglish() {
    QFETCH(QString, message);
    QFETCH(QString, english);
    InstallLanguage(Language::English);
    QCOMPARE(TranslatedMessage(message), english);
    // Going back to Russian within the same test also shows that nothing of the English stays
    // behind.
    InstallLanguage(Language::Russian);
    QCOMPARE(TranslatedMessage(message), message);
  }

  // Of the two questions, the one with more characters than it names must
  // not be taken for the other with "и еще" in its part.
  void theQuestionBeforeASaveInEnglish() {
    InstallLanguage(Language::English);
    const QString one = TranslatedMessage(UnkeptCharsQuestion(U"Ā"));
    QVERIFY2(one.startsWith("The gear set file (encoding Windows-1251) cannot keep the characters: «Ā» (U+0100)"),
             qPrintable(one));
    QVERIFY2(one.endsWith(". They will be written as \"?\".\rSave all the same?"), qPrintable(one));
    // Twelve characters: ten are named and the other two only counted, hence "and 2 more".
    const QString many = TranslatedMessage(UnkeptCharsQuestion(U"ĀāĂăĄąĆćĈĉĊċ"));
    QVERIFY2(many.contains(" and 2 more. They will be written as"), qPrintable(many));
    // A Russian word left here would mean that the pattern of the shorter question had matched and
    // swallowed the tail as part of its list.
    QVERIFY2(!many.contains(QStringLiteral("еще")), qPrintable(many));
  }

  // Looks at Qt's texts in two ways: through a real widget and by a direct lookup in the
  // QFileDialog context. Russian comes first, so the English half also proves that Qt's Russian
  // texts are taken out again: the lookup then returns its source text, "Look in:".
  void qtsOwnTextsFollowTheLanguage() {
    InstallLanguage(Language::Russian);
    QCOMPARE(InstalledLanguage(), Language::Russian);
    QCOMPARE(FirstContextItem(), QStringLiteral("&Отменить действие"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
    InstallLanguage(Language::English);
    QCOMPARE(InstalledLanguage(), Language::English);
    QCOMPARE(FirstContextItem(), QStringLiteral("&Undo"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
  }
};

}  // namespace shesteran::testing

QTEST_MAIN(shesteran::testing::ProgramLanguageTest)
#include "program_language_test.moc"

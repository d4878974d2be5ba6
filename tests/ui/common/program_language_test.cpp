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
#include "data/gear_set/gear_list.h"
#include "support/ui/recording_dialogs.h"
#include "ui/common/program_language.h"
#include "ui/common/translated_message.h"
#include "ui/common/user_settings.h"

namespace shesteran::testing {

class ProgramLanguageTest : public QObject {
  Q_OBJECT

 private:
  RecordingDialogs dialogs;

  static QString FirstContextItem() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
  }

 private slots:
  void cleanup() {
    InstallLanguage(Language::Russian);
    UserSettings(dialogs, nullptr).Remove(QStringLiteral("ui/language"));
  }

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
    QTest::newRow("caption during a run")
        << QString::fromStdString(StepCaption("Shesteran - [new]", 1, 4)) << "Shesteran - [new] (Calculating 25 %)";
    QTest::newRow("a part that looks like a place") << "Шестеран - [%2 %1]"
                                                    << "Shesteran - [%2 %1]";
    QTest::newRow("bound") << "Нижняя граница условия: <=A/B<= - введена некорректно."
                           << "The lower bound of the limit <=A/B<= is entered incorrectly.";
    for (const auto& [ms, english] : {std::pair{3'723'000, "1 h 2 min 3 s"}, std::pair{3'603'000, "1 h 3 s"},
                                      std::pair{123'000, "2 min 3 s"}, std::pair{3'000, "3 s"}}) {
      const auto elapsed = std::chrono::milliseconds(ms);
      QTest::newRow(english) << QString::fromStdString(ElapsedText(elapsed)) << english;
    }
    QTest::newRow("the toolkit's message stays") << "Range check error"
                                                 << "Range check error";
  }
  void coreMessagesInEnglish() {
    QFETCH(QString, message);
    QFETCH(QString, english);
    InstallLanguage(Language::English);
    QCOMPARE(TranslatedMessage(message), english);
    InstallLanguage(Language::Russian);
    QCOMPARE(TranslatedMessage(message), message);
  }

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

/*
 * Chooses, stores and installs the language of the windows. A stored "en" or "ru" goes before the
 * system locale. RememberLanguage only writes the setting; the running program changes its texts
 * through InstallLanguage. The translators and the current language live in one static object
 * shared by the functions here.
 */
#include "ui/common/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/common/translated_texts.h"
#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

const QString kLanguageKey = QStringLiteral("ui/language");

// The program's texts are Russian already: only English needs a translation
// of them; Qt's own texts need one in both languages.
struct Translators {
  QTranslator program;
  QTranslator toolkit;
  Language language = Language::Russian;
};

Translators& Installed() {
  // Static because QCoreApplication keeps only pointers to installed translators, so they have to
  // outlive every window that uses them.
  static Translators translators;
  return translators;
}

QString Code(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru"); }

}  // namespace

Language LanguageOfLocale(const QLocale& locale) {
  const QLocale::Language language = locale.language();
  return language == QLocale::Russian || language == QLocale::C || language == QLocale::AnyLanguage ? Language::Russian
                                                                                                    : Language::English;
}

Language ChosenLanguage(Dialogs& dialogs, QWidget* parent) {
  const QString chosen = UserSettings(dialogs, parent).Text(kLanguageKey);
  if (chosen == Code(Language::English)) return Language::English;
  if (chosen == Code(Language::Russian)) return Language::Russian;
  // Reached for any stored text other than the two codes.
  return LanguageOfLocale(QLocale::system());
}

void RememberLanguage(Language language, Dialogs& dialogs, QWidget* parent) {
  UserSettings(dialogs, parent).SetValue(kLanguageKey, Code(language));
}

void InstallLanguage(Language language) {
  Translators& installed = Installed();
  QCoreApplication::removeTranslator(&installed.program);
  QCoreApplication::removeTranslator(&installed.toolkit);
  // Set before the new translators go in: installing one sends LanguageChange, and a handler that
  // asks InstalledLanguage() then gets the new value.
  installed.language = language;
  FollowLanguageChanges();
  // For Russian the load is skipped and the translator stays removed, so the source texts show. A
  // failed load has the same effect.
  if (language == Language::English && installed.program.load(QStringLiteral("shesteran_en"), QStringLiteral(":/i18n")))
    QCoreApplication::installTranslator(&installed.program);
  if (installed.toolkit.load(QStringLiteral("qtbase_") + Code(language),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&installed.toolkit);
}

Language InstalledLanguage() { return Installed().language; }

}  // namespace shesteran

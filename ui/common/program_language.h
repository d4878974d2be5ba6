#pragma once
// The language of the windows: Russian, the program's own, where the system's
// language is Russian or not set (C, POSIX), English for any other; the
// user's choice in the menu, kept in the user's settings, goes first. Qt's
// own texts (file and print dialogs, a field's context menu) follow it.

#include <QLocale>
#include <QString>

class QWidget;

namespace shesteran {

class Dialogs;

enum class Language { Russian, English };

// The language for a system locale.
Language LanguageOfLocale(const QLocale& locale);

// The choice kept in the user's settings, or the system's language.
Language ChosenLanguage(Dialogs& dialogs, QWidget* parent);
void RememberLanguage(Language language, Dialogs& dialogs, QWidget* parent);

// Loads the program's and Qt's translations for `language` in place of the
// ones loaded before; every window then gets a LanguageChange event.
void InstallLanguage(Language language);
Language InstalledLanguage();

}  // namespace shesteran

// The language of the windows, chosen in the menu "&Расчет": the choice is
// kept in the user's settings and applied at once; the texts that a window
// sets while it works follow at its next command or at the next start.

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "ui/common/dialogs.h"
#include "ui/common/program_language.h"
#include "ui/main/main_window.h"

namespace shesteran {

void TForm1::CreateLanguageMenu() {
  // Each language is named in itself, so that a user who cannot read the
  // other one finds the item.
  miLanguage = miCalc->addMenu(QStringLiteral("Язык / Language"));
  miLanguage->setObjectName(QStringLiteral("miLanguage"));
  // Like every item of the menu it has a shortcut: it opens the choice over the window.
  miLanguage->menuAction()->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  connect(miLanguage->menuAction(), &QAction::triggered, this,
          [this] { miLanguage->popup(mapToGlobal(rect().center())); });
  auto* group = new QActionGroup(miLanguage);
  miRussian = miLanguage->addAction(QStringLiteral("Русский"));
  miRussian->setObjectName(QStringLiteral("miRussian"));
  miEnglish = miLanguage->addAction(QStringLiteral("English"));
  miEnglish->setObjectName(QStringLiteral("miEnglish"));
  for (QAction* item : {miRussian, miEnglish}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  (InstalledLanguage() == Language::English ? miEnglish : miRussian)->setChecked(true);
  connect(miRussian, &QAction::triggered, this, [this] { miLanguageClick(Language::Russian); });
  connect(miEnglish, &QAction::triggered, this, [this] { miLanguageClick(Language::English); });
}

void TForm1::miLanguageClick(Language language) {
  if (running_) {
    (InstalledLanguage() == Language::English ? miEnglish : miRussian)->setChecked(true);
    return;
  }
  RememberLanguage(language, dialogs_, this);
  if (language == InstalledLanguage()) return;
  InstallLanguage(language);
  dialogs_.PlainMessage(this, tr("Язык окон сменен. Окна, которые сейчас открыты, сменят все надписи "
                                 "при следующем запуске программы."));
}

// The captions set through SetTranslated follow by themselves; the window's
// caption is made of the gear set's name.
void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && !running_ && !captionSource_.isEmpty())
    SetDocumentCaption(captionSource_);
  QMainWindow::changeEvent(event);
}

}  // namespace shesteran

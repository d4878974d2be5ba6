#pragma once
// What the menu launcher has to tell the user about this start, such as the
// folder the program works in when its own could not be used: a menu start has
// no terminal, so the launcher passes the text in SHESTERAN_NOTICE and the
// program shows it.

class QWidget;

namespace shesteran {

class Dialogs;

inline constexpr const char* kStartNoticeVariable = "SHESTERAN_NOTICE";

// Shows the notice, if there is one, in the plain message box over `window`
// once the event loop runs, so the window is on the screen beneath it. The
// variable is taken out of the environment: programs started from here (a
// document opened from the About box) must not say it again.
void ShowStartNotice(Dialogs& dialogs, QWidget& window);

}  // namespace shesteran

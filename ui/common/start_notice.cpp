/*
 * Queues the notice with the window as the timer's context, so a window destroyed first takes the
 * waiting message with it.
 */
#include "ui/common/start_notice.h"

#include <QTimer>
#include <QWidget>

#include "ui/common/dialogs.h"

namespace shesteran {

void ShowStartNotice(Dialogs& dialogs, QWidget& window) {
  const QString text = qEnvironmentVariable(kStartNoticeVariable);
  qunsetenv(kStartNoticeVariable);
  if (text.isEmpty()) return;
  QTimer::singleShot(0, &window, [&dialogs, &window, text] { dialogs.PlainMessage(&window, text); });
}

}  // namespace shesteran

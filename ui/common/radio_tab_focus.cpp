#include "ui/common/radio_tab_focus.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace shesteran {
namespace {

void MoveTabStop(QButtonGroup* group) {
  const QList<QAbstractButton*> items = group->buttons();
  if (items.isEmpty()) return;
  QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : items.front();
  for (QAbstractButton* item : items) {
    const Qt::FocusPolicy policy = item->focusPolicy();
    item->setFocusPolicy(item == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                      : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

}  // namespace

void KeepTabOnCheckedItem(QButtonGroup* group) {
  MoveTabStop(group);
  // Qt moves the stop to whichever item gains the focus; a change of the
  // selection, also one made in code (Cancel, a load), moves it back.
  QObject::connect(group, &QButtonGroup::idToggled, group, [group](int, bool) { MoveTabStop(group); });
}

}  // namespace shesteran

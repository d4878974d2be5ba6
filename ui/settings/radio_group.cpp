/*
 * Lays radio buttons out in a grid and gives each its list index as id in a QButtonGroup, so that
 * the selection is read and set as one number and a change of it is reported once through Click.
 */
#include "ui/settings/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

#include "ui/common/radio_tab_focus.h"

namespace shesteran {
namespace {

constexpr int kMargin = 8;
constexpr int kCaptionHeight = 16;
constexpr int kItemHeight = 24;

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, const QRect& geometry,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  setGeometry(geometry);
  // Rounded up: 3 items in 2 columns take (3 + 1) / 2 = 2 rows. A column is filled from top to
  // bottom before the next one starts, so item 2 then heads the second column.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  const int columnWidth = (geometry.width() - 2 * kMargin) / columns;
  const int rowHeight = (geometry.height() - kCaptionHeight - 4) / rows;
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    const int width = std::min(item->sizeHint().width(), columnWidth - 4);
    item->setGeometry(kMargin + (i / rows) * columnWidth,
                      kCaptionHeight + (i % rows) * rowHeight + (rowHeight - kItemHeight) / 2, width, kItemHeight);
    buttons_->addButton(item, i);
  }
  KeepTabOnCheckedItem(buttons_);
  // Moving the selection toggles two buttons, the old one off and the new one on; only the second
  // is passed on.
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) emit Click();
  });
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  if (index == ItemIndex()) return;
  if (QAbstractButton* item = buttons_->button(index)) {
    item->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; lift that for a moment.
  buttons_->setExclusive(false);
  buttons_->checkedButton()->setChecked(false);
  buttons_->setExclusive(true);
  // The handler in the constructor ignores a button going off, so the signal is sent here.
  emit Click();
}

QRadioButton* RadioGroup::Item(int index) const { return qobject_cast<QRadioButton*>(buttons_->button(index)); }

}  // namespace shesteran

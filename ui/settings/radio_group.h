#pragma once
// A group of radio buttons that is read and set by the index of its selected
// item, -1 meaning none is selected (a QButtonGroup alone cannot uncheck all).

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace shesteran {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // The items are laid out in `columns` columns over the group's area.
  RadioGroup(const QString& caption, const QStringList& items, int columns, const QRect& geometry, QWidget* parent);

  int ItemIndex() const;
  // Any index outside the items selects none.
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const;

 signals:
  // The selected item changed, by the user or through SetItemIndex.
  void Click();

 private:
  QButtonGroup* buttons_;
};

}  // namespace shesteran

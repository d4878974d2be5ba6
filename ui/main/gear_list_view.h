#pragma once
// The gear list box: items 16 pixels high flowing top to bottom into columns
// one eighth of the box wide, scrolling sideways when more columns are
// needed, single selection.

#include <QListView>

namespace shesteran {

class GearListView : public QListView {
  Q_OBJECT

 public:
  explicit GearListView(QWidget* parent = nullptr);

  static constexpr int kColumns = 8;
  static constexpr int kItemHeight = 16;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitColumns();
};

}  // namespace shesteran

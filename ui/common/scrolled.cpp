/*
 * Puts the layout on a plain page widget before setWidget, as QScrollArea requires; setWidget then
 * makes the area the page's owner.
 */
#include "ui/common/scrolled.h"

#include <QLayout>
#include <QScrollArea>

namespace shesteran {

QScrollArea* Scrolled(QLayout* content, QWidget* parent) {
  auto* page = new QWidget;
  page->setLayout(content);
  auto* area = new QScrollArea(parent);
  area->setObjectName(QStringLiteral("ScrollPage"));
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  // Lets the page grow with the area instead of staying at its own size.
  area->setWidgetResizable(true);
  area->setWidget(page);
  return area;
}

}  // namespace shesteran

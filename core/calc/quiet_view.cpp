/*
 * Keeps the result texts in fields; without withCD the earlier C and D stay.
 */
#include "core/calc/quiet_view.h"

namespace shesteran {

void QuietView::ShowResultTexts(const ResultTexts& t, bool withCD) {
  fields.a = t.a;
  fields.b = t.b;
  fields.ratio = t.ratio;
  fields.error = t.error;
  if (withCD) {
    fields.c = t.c;
    fields.d = t.d;
  }
}

}  // namespace shesteran

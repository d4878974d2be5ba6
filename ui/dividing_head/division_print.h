#pragma once
// The printed table of divisions: a heading that names the machine and its
// head, then the first answer of every number.

#include <QString>
#include <vector>

#include "core/dividing_head/division_table.h"

namespace shesteran {

QString DivisionTableHtml(const QString& model, const QString& head, const std::vector<DivisionRow>& rows);

}  // namespace shesteran

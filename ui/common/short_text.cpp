/*
 * Applies one limit in two ways: as the field's maximum length, and by passing a setting's text
 * through CutText as UTF-8.
 */
#include "ui/common/short_text.h"

#include <QLineEdit>
#include <QString>
#include <QVariant>

#include "core/common/text_limit.h"

namespace shesteran {

void KeepShort(QLineEdit* field) { field->setMaxLength(static_cast<int>(kMaxTextLength)); }

QString ShortText(const QVariant& value) { return QString::fromStdString(CutText(value.toString().toStdString())); }

}  // namespace shesteran

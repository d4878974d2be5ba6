/*
 * Converts core texts to QString and translates them by the patterns in kChartTextPatterns.
 */
#include "ui/chart/chart_texts.h"

#include "core/chart/chart_table.h"
#include "ui/common/translated_message.h"

namespace shesteran {

QString ChartText(const std::string& text) {
  return TranslatedMessage(QString::fromStdString(text), kChartTextPatterns);
}

}  // namespace shesteran

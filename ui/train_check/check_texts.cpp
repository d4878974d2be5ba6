/*
 * Translates the check's lines and refusals by patterns into plain text for the dialogs.
 */
#include "ui/train_check/check_texts.h"

#include <QStringList>

#include "core/train_check/check_report.h"
#include "ui/common/translated_message.h"

namespace shesteran {

QString CheckText(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << TranslatedMessage(QString::fromStdString(line), kCheckTextPatterns);
  return texts.join(QLatin1Char('\n'));
}

QString CheckMessage(const std::string& message) {
  const QString text = QString::fromStdString(message);
  // A text that comes back unchanged is taken as matching no train pattern, and the general
  // translation is tried instead.
  const QString train = TranslatedMessage(text, kTrainRefusalPatterns);
  return train != text ? train : TranslatedMessage(text);
}

}  // namespace shesteran

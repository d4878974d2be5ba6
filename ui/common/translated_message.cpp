#include "ui/common/translated_message.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>
#include <span>
#include <vector>

#include "core/calc/calc_run.h"
#include "core/calc/elapsed_text.h"
#include "core/hobbing/angle_text.h"
#include "core/hobbing/setup_card.h"
#include "core/settings/settings_validation.h"
#include "core/threads/job_text.h"
#include "data/gear_set/gear_set.h"
#include "data/gear_set/unkept_chars.h"

namespace shesteran {
namespace {

// Every message with variable parts that a window shows. A pattern that is
// the end of another comes after it, so that the longer one is found first.
// clang-format off
constexpr const char* kPatterns[] = {
    kStepCaptionPattern,
    kCaptionPattern,
    kLowerBoundPattern,
    kUpperBoundPattern,
    kOverlapPattern,
    kHoursMinutesSecondsPattern,
    kHoursSecondsPattern,
    kMinutesSecondsPattern,
    kSecondsPattern,
    kUnkeptCharsAndMorePattern,
    kUnkeptCharsPattern,
    kJobTextPattern,
    kAngleTextPattern,
};
// clang-format on

QString Translate(const char* source) { return QCoreApplication::translate("Message", source); }

// The parts of `message` that fill `pattern`'s %1, %2, ..., in the order of
// their numbers; nothing when the message is not of that pattern.
std::optional<QStringList> PartsOf(const QString& pattern, const QString& message) {
  static const QRegularExpression kPlace(QStringLiteral("%([1-9])"));
  QString expression = QStringLiteral("^");
  std::vector<int> numbers;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& place : kPlace.globalMatch(pattern)) {
    expression += QRegularExpression::escape(pattern.mid(from, place.capturedStart() - from)) + QStringLiteral("(.*?)");
    numbers.push_back(place.captured(1).toInt());
    from = place.capturedEnd();
  }
  expression += QRegularExpression::escape(pattern.mid(from)) + QStringLiteral("$");
  const QRegularExpressionMatch match =
      QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption).match(message);
  if (!match.hasMatch()) return std::nullopt;
  QStringList parts(static_cast<qsizetype>(numbers.size()));
  for (std::size_t i = 0; i < numbers.size(); ++i) parts[numbers[i] - 1] = match.captured(static_cast<int>(i) + 1);
  return parts;
}

// %1, %2, ... of `translation` replaced in one pass, so that a part holding
// "%2" stays as it is.
QString Fill(const QString& translation, const QStringList& parts) {
  QString text;
  for (qsizetype i = 0; i < translation.size(); ++i) {
    const int number = i + 1 < translation.size() ? translation[i + 1].digitValue() : -1;
    if (translation[i] == QLatin1Char('%') && number >= 1 && number <= parts.size()) {
      text += parts[number - 1];
      ++i;
    } else {
      text += translation[i];
    }
  }
  return text;
}

std::optional<QString> Patterned(const QString& message, std::span<const char* const> patterns) {
  for (const char* pattern : patterns) {
    const QString translation = Translate(pattern);
    const QString original = QString::fromUtf8(pattern);
    if (translation == original) continue;
    if (const std::optional<QStringList> parts = PartsOf(original, message)) return Fill(translation, *parts);
  }
  return std::nullopt;
}

}  // namespace

QString TranslatedMessage(const QString& message) {
  const QByteArray source = message.toUtf8();
  const QString whole = Translate(source.constData());
  if (whole != message) return whole;
  // The set-up card's patterns come last: their short beginnings ("Колеса: %1")
  // would take a longer message.
  for (const std::span<const char* const> patterns :
       {std::span<const char* const>(kPatterns), std::span<const char* const>(kCardPatterns)}) {
    if (std::optional<QString> text = Patterned(message, patterns)) return *text;
  }
  return message;
}

QString TranslatedMessage(const QString& message, std::span<const char* const> patterns) {
  const QByteArray source = message.toUtf8();
  const QString whole = Translate(source.constData());
  if (whole != message) return whole;
  for (const char* pattern : patterns) {
    const QString translation = Translate(pattern);
    const QString original = QString::fromUtf8(pattern);
    if (translation == original) continue;
    std::optional<QStringList> parts = PartsOf(original, message);
    if (!parts) continue;
    // A part may be one of these texts itself ("6 мм" in a heading); each
    // is shorter than the message, as every pattern has words of its own.
    for (QString& part : *parts) part = TranslatedMessage(part, patterns);
    return Fill(translation, *parts);
  }
  return message;
}

QString TranslatedMessage(const std::string& message) { return TranslatedMessage(QString::fromStdString(message)); }

}  // namespace shesteran

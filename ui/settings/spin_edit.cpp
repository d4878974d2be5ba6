#include "ui/settings/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <climits>
#include <optional>

#include "core/numbers/number_conversion.h"
#include "ui/common/dialogs.h"

namespace shesteran {
namespace {

// The characters that typing may put into the field.
bool IsAdmitted(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == QLatin1Char(kDecimalSeparator);
}

// An optional sign and decimal digits. Numbers too long for an int are
// saturated: they are out of range either way.
std::optional<int> IntegerOf(const QString& text) {
  qsizetype pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) negative = text[pos++] == u'-';
  if (pos == text.size()) return std::nullopt;
  long long magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (text[pos] < u'0' || text[pos] > u'9') return std::nullopt;
    magnitude = std::min<long long>(magnitude * 10 + (text[pos].unicode() - u'0'), INT_MAX);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace

SpinEdit::SpinEdit(Dialogs& dialogs, int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), dialogs_(dialogs), minimum_(minimum), maximum_(maximum) {
  SetValue(minimum);
}

int SpinEdit::Value() const { return IntegerOf(lineEdit()->text()).value_or(minimum_); }

void SpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(std::clamp(value, minimum_, maximum_))); }

void SpinEdit::BringIntoRange() {
  const std::optional<int> typed = IntegerOf(lineEdit()->text());
  if (typed && (*typed < minimum_ || *typed > maximum_)) SetValue(*typed);
}

void SpinEdit::stepBy(int steps) {
  // Value() is at most INT_MAX in magnitude; widen before adding.
  const long long stepped = static_cast<long long>(Value()) + steps;
  SetValue(static_cast<int>(std::clamp<long long>(stepped, minimum_, maximum_)));
  selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
  return std::all_of(input.cbegin(), input.cend(), IsAdmitted) ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  // Editing keys, Enter, Esc and shortcuts carry no printable text.
  const QString text = event->text();
  const bool typing = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (typing && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() && !IsAdmitted(c); })) {
    dialogs_.Beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  BringIntoRange();
}

}  // namespace shesteran

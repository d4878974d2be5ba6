#include "ui/common/one_line_field.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace shesteran {
namespace {

// Turns CR, LF and Ctrl-Z into blanks and hands the text to the field's
// earlier validator, if any; without one every text is accepted. The line
// edit takes the changed text, its length and the cursor stay as they were.
class OneLineValidator : public QValidator {
 public:
  OneLineValidator(const QValidator* next, QObject* parent) : QValidator(parent), next_(next) {}

  State validate(QString& input, int& pos) const override {
    for (QChar& ch : input) {
      if (ch == u'\r' || ch == u'\n' || ch == QChar(26)) ch = u' ';
    }
    return next_ ? next_->validate(input, pos) : Acceptable;
  }

  void fixup(QString& input) const override {
    if (next_) next_->fixup(input);
  }

 private:
  QPointer<const QValidator> next_;
};

}  // namespace

void KeepOnOneLine(QLineEdit* field) { field->setValidator(new OneLineValidator(field->validator(), field)); }

// The spin box's text box is its one direct child line edit.
void KeepOnOneLine(QAbstractSpinBox* field) {
  KeepOnOneLine(field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
}

}  // namespace shesteran

#include "one_line_field.h"

#include <QLineEdit>
#include <QValidator>

namespace shesteran {
namespace {

// Accepts every text, with CR, LF and Ctrl-Z turned into blanks; the line
// edit takes the changed text, its length and the cursor stay as they were.
class OneLineValidator : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int&) const override {
    for (QChar& ch : input) {
      if (ch == u'\r' || ch == u'\n' || ch == QChar(26)) ch = u' ';
    }
    return Acceptable;
  }
};

}  // namespace

void KeepOnOneLine(QLineEdit* field) { field->setValidator(new OneLineValidator(field)); }

}  // namespace shesteran

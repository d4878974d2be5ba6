#pragma once
// A one-line field never holds a line break or a Ctrl-Z: in a saved file
// they would end the line or the whole text, so that the file read back
// differs from what was saved. Pasted (or set) text has them as blanks.

class QAbstractSpinBox;
class QLineEdit;

namespace shesteran {

// A validator the field already has still judges the text, after the blanks.
void KeepOnOneLine(QLineEdit* field);
// A spin box's own check then judges "1,5 " as "1,5", so a pasted Ctrl-Z
// no longer refuses the whole paste.
void KeepOnOneLine(QAbstractSpinBox* field);

}  // namespace shesteran

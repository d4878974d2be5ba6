#pragma once
// A one-line field never holds a line break or a Ctrl-Z: in a saved file
// they would end the line or the whole text, so that the file read back
// differs from what was saved. Pasted (or set) text has them as blanks.

class QLineEdit;

namespace shesteran {

void KeepOnOneLine(QLineEdit* field);

}  // namespace shesteran

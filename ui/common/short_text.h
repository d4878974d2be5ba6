#pragma once
// The added windows keep their texts as short as the program keeps its own
// (255 characters, core/common/text_limit.h): what their fields hold and what
// they read from the user's settings file, so that a pasted or hand-edited
// text of megabytes never reaches a conversion or a label.

class QLineEdit;
class QString;
class QVariant;

namespace shesteran {

// The field takes at most 255 characters; a longer paste or text is cut.
void KeepShort(QLineEdit* field);

// A value of the user's settings file as a text cut to 255 characters.
QString ShortText(const QVariant& value);

}  // namespace shesteran

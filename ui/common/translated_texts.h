#pragma once
// Texts of the windows that follow a change of language at once: each is set
// through SetTranslated, which keeps its source (the Russian text), and when
// the language changes every window sets its kept texts again.

class QObject;

namespace shesteran {

// Sets `property` of `object` ("text", "title", "toolTip", "windowTitle") to
// the translation of `source` in `context` and keeps the source. lupdate
// finds `source` where the caller writes it as QT_TR_NOOP or
// QT_TRANSLATE_NOOP.
void SetTranslated(QObject* object, const char* property, const char* context, const char* source);

// Sets every kept text of `root` and of its children again, in the language
// now installed.
void RetranslateTexts(QObject* root);

// From now on each window retranslates its kept texts when the language
// changes.
void FollowLanguageChanges();

}  // namespace shesteran

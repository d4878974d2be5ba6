/*
 * Reads and writes two values of the user's settings, each call through its own UserSettings
 * object. The third pair's text is checked on reading, not on storing.
 */
#include "ui/layouts/layout_settings.h"

#include "core/errors.h"
#include "core/search/third_pair_limits.h"
#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

const QString kLayoutKey = QStringLiteral("calc/layout");
const QString kThirdPairKey = QStringLiteral("calc/pair3");
// Five separators make six empty fields.
constexpr const char* kDefaultThirdPair = ";;;;;";

}  // namespace

std::optional<LayoutChoice> StoredLayout(Dialogs& dialogs, QWidget* parent) {
  return LayoutChoiceNamed(UserSettings(dialogs, parent).Text(kLayoutKey).toStdString());
}

void StoreLayout(Dialogs& dialogs, QWidget* parent, std::optional<LayoutChoice> layout) {
  // Indexed by the value of LayoutChoice; the words must be ones that LayoutChoiceNamed reads
  // back. The main window's method has no word and is kept by removing the key.
  static const char* const names[] = {"idler", "three", "any"};
  UserSettings settings(dialogs, parent);
  if (layout) settings.SetValue(kLayoutKey, QString::fromLatin1(names[static_cast<int>(*layout)]));
  else settings.Remove(kLayoutKey);
}

QString StoredThirdPair(Dialogs& dialogs, QWidget* parent) {
  const QString text = UserSettings(dialogs, parent).Text(kThirdPairKey, QString::fromLatin1(kDefaultThirdPair));
  try {
    // Parsed only as a check: the result is dropped and the text itself is returned.
    ParseThirdPairLimits(text.toStdString(), ThirdPairLimits{});
    return text;
  } catch (const ProgramError&) {
    return QString::fromLatin1(kDefaultThirdPair);
  }
}

void StoreThirdPair(Dialogs& dialogs, QWidget* parent, const QString& text) {
  UserSettings(dialogs, parent).SetValue(kThirdPairKey, text);
}

}  // namespace shesteran

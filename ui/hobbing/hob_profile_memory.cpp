/*
 * Stores a machine's hobbing profile in the user's settings and restores it. Both directions form
 * their keys from Group() and the kGuitars table, so a name must stay the same in both. Recall
 * starts from DefaultHobProfile() and lays the stored entries over it, with indexRanges deciding
 * whether a profile was kept at all.
 */
#include "ui/hobbing/hob_profile_memory.h"

#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

// The machine's group as the lead screw's memory forms it: QSettings escapes
// the model's characters once, and a "/" of it nests groups.
QString Group(const QString& model) { return QStringLiteral("machines/") + model + QStringLiteral("/hobbing/"); }

QString MethodName(Method method) { return method == Method::SinglePair ? "single" : "two"; }
// An unknown or absent word gives the fallback, for which Recall passes the default profile's
// method of the same guitar.
Method MethodNamed(const QString& name, Method fallback) {
  if (name == QLatin1String("single")) return Method::SinglePair;
  if (name == QLatin1String("two")) return Method::TwoPair;
  return fallback;
}

struct GuitarKeys {
  const char* name;
  // A pointer to member, so that one loop can reach each guitar's field in whichever profile it is
  // given.
  GuitarSearch HobProfile::*search;
};
// The name is the front part of two keys: "index" gives "indexMethod" and "indexSum". A row added
// here is both stored and recalled with no other change.
constexpr GuitarKeys kGuitars[] = {{"index", &HobProfile::indexSearch},
                                   {"differential", &HobProfile::differentialSearch},
                                   {"feed", &HobProfile::feedSearch}};

}  // namespace

std::optional<HobProfile> HobProfileMemory::Recall(const QString& model, Dialogs& dialogs, QWidget* parent) {
  const UserSettings settings(dialogs, parent);
  const QString group = Group(model);
  if (!settings.Contains(group + QStringLiteral("indexRanges"))) return std::nullopt;
  HobProfile profile = DefaultHobProfile();
  // Ranges that do not parse leave the default ones in place, and the rest of the profile is still
  // read.
  if (const auto ranges = ParseIndexRanges(settings.Text(group + QStringLiteral("indexRanges")).toStdString()))
    profile.index = *ranges;
  profile.differentialConstant =
      settings
          .Text(group + QStringLiteral("differentialConstant"), QString::fromStdString(profile.differentialConstant))
          .toStdString();
  profile.feedConstant = settings.Text(group + QStringLiteral("feedConstant")).toStdString();
  // Any text other than "opposite" means SameHands, an unknown word included.
  profile.idler = settings.Text(group + QStringLiteral("idler")) == QLatin1String("opposite") ? IdlerRule::OppositeHands
                                                                                              : IdlerRule::SameHands;
  for (const GuitarKeys& g : kGuitars) {
    // A reference, not a copy: the assignments below must land in the profile that is returned.
    GuitarSearch& search = profile.*g.search;
    const QString key = group + QLatin1String(g.name);
    search.method = MethodNamed(settings.Text(key + QStringLiteral("Method")), search.method);
    search.sum = settings.Text(key + QStringLiteral("Sum")).toStdString();
  }
  return profile;
}

// Writes every field, those still at their defaults too, so a later change of DefaultHobProfile()
// does not reach a machine already remembered.
void HobProfileMemory::Remember(const QString& model, const HobProfile& profile, Dialogs& dialogs, QWidget* parent) {
  UserSettings settings(dialogs, parent);
  const QString group = Group(model);
  // This key is the one Recall looks for first; without it the other entries would be ignored.
  settings.SetValue(group + QStringLiteral("indexRanges"), QString::fromStdString(IndexRangesText(profile.index)));
  settings.SetValue(group + QStringLiteral("differentialConstant"),
                    QString::fromStdString(profile.differentialConstant));
  settings.SetValue(group + QStringLiteral("feedConstant"), QString::fromStdString(profile.feedConstant));
  settings.SetValue(group + QStringLiteral("idler"),
                    profile.idler == IdlerRule::OppositeHands ? QStringLiteral("opposite") : QStringLiteral("same"));
  for (const GuitarKeys& g : kGuitars) {
    const GuitarSearch& search = profile.*g.search;
    const QString key = group + QLatin1String(g.name);
    settings.SetValue(key + QStringLiteral("Method"), MethodName(search.method));
    settings.SetValue(key + QStringLiteral("Sum"), QString::fromStdString(search.sum));
  }
}

}  // namespace shesteran

#include "ui/common/translated_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace shesteran {
namespace {

// One dynamic property per kept text: its name says which property it
// fills, its value is the context and the source.
constexpr char kPrefix[] = "shesteranSource_";

void Apply(QObject* object, const QByteArray& property, const QStringList& kept) {
  const QByteArray context = kept.value(0).toUtf8(), source = kept.value(1).toUtf8();
  object->setProperty(property.constData(), QCoreApplication::translate(context.constData(), source.constData()));
}

void RetranslateOne(QObject* object) {
  for (const QByteArray& name : object->dynamicPropertyNames()) {
    if (name.startsWith(kPrefix)) Apply(object, name.mid(sizeof kPrefix - 1), object->property(name).toStringList());
  }
}

class LanguageFollower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) {
      const auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow()) RetranslateTexts(watched);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void SetTranslated(QObject* object, const char* property, const char* context, const char* source) {
  const QStringList kept{QString::fromUtf8(context), QString::fromUtf8(source)};
  object->setProperty((QByteArray(kPrefix) + property).constData(), kept);
  Apply(object, property, kept);
}

void RetranslateTexts(QObject* root) {
  RetranslateOne(root);
  for (QObject* child : root->findChildren<QObject*>()) RetranslateOne(child);
}

void FollowLanguageChanges() {
  static LanguageFollower* follower = nullptr;
  if (follower || !QCoreApplication::instance()) return;
  follower = new LanguageFollower(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(follower);
}

}  // namespace shesteran

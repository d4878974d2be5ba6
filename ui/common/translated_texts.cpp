#include "ui/common/translated_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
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

// A caption placed by hand and sized for the other language's text grows to
// show the new one whole; it never shrinks, so that nothing moves needlessly.
void Fit(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || widget->isWindow() || !widget->parentWidget() || widget->parentWidget()->layout()) return;
  const auto* label = qobject_cast<QLabel*>(widget);
  if (!(label && !label->wordWrap()) && !qobject_cast<QRadioButton*>(widget)) return;
  const int width = widget->sizeHint().width();
  if (widget->width() < width) widget->resize(width, widget->height());
}

void RetranslateOne(QObject* object) {
  for (const QByteArray& name : object->dynamicPropertyNames()) {
    if (!name.startsWith(kPrefix)) continue;
    const QByteArray property = name.mid(sizeof kPrefix - 1);
    Apply(object, property, object->property(name).toStringList());
    if (property == "text") Fit(object);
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

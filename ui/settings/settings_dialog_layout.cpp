// The controls of the settings dialog and their places in client pixels.

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ui/common/one_line_field.h"
#include "ui/common/translated_texts.h"
#include "ui/settings/radio_group.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/spin_edit.h"

namespace shesteran {
namespace {

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
  return control;
}

// The texts of the dialog are translated in its context.
constexpr char kContext[] = "shesteran::TForm2";

void AddLabel(QWidget* parent, const char* text, int left, int top) {
  auto* label = new QLabel(parent);
  SetTranslated(label, "text", kContext, text);
  label->move(left, top);
  label->adjustSize();
}

void AddLine(QWidget* parent, const char* name, int left) {
  auto* line = Place(new QFrame(parent), name, left, 40, 10, 57);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
}

// A radio group whose caption and items are in the dialog's language; its
// items are as wide as their texts are then.
RadioGroup* TranslatedGroup(const char* name, const char* caption, std::initializer_list<const char*> items,
                            int columns, const QRect& geometry, QWidget* parent) {
  QStringList texts;
  for (const char* item : items) texts << QCoreApplication::translate(kContext, item);
  auto* group = new RadioGroup({}, texts, columns, geometry, parent);
  group->setObjectName(name);
  SetTranslated(group, "title", kContext, caption);
  int index = 0;
  for (const char* item : items) SetTranslated(group->Item(index++), "text", kContext, item);
  return group;
}

}  // namespace

void TForm2::CreateControls() {
  // The places below are measured for a font of 13 pixels line height.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);

  constexpr int kSumMin = CalcSettings::kSumMin, kSumMax = CalcSettings::kSumMax;
  constexpr int kMarginMin = CalcSettings::kMarginMin, kMarginMax = CalcSettings::kMarginMax;

  auto* conditions = Place(new QGroupBox(this), "GroupBox1", 0, 0, 511, 105);
  SetTranslated(conditions, "title", kContext, QT_TR_NOOP("Условия для расчета"));
  AddLabel(conditions, QT_TR_NOOP("Для двухпарных гитар"), 8, 16);

  SpinEdit1 = Place(new SpinEdit(dialogs_, kSumMin, kSumMax, conditions), "SpinEdit1", 8, 40, 56, 26);
  SpinEdit2 = Place(new SpinEdit(dialogs_, kSumMin, kSumMax, conditions), "SpinEdit2", 8, 72, 56, 26);
  AddLabel(conditions, "<=A+B<=", 64, 48);
  AddLabel(conditions, "<=C+D<=", 64, 80);
  SpinEdit3 = Place(new SpinEdit(dialogs_, kSumMin, kSumMax, conditions), "SpinEdit3", 128, 40, 56, 26);
  SpinEdit4 = Place(new SpinEdit(dialogs_, kSumMin, kSumMax, conditions), "SpinEdit4", 128, 72, 56, 26);
  AddLine(conditions, "Bevel1", 184);

  Edit5 = Place(new QLineEdit(conditions), "Edit5", 200, 40, 55, 24);
  Edit6 = Place(new QLineEdit(conditions), "Edit6", 200, 72, 55, 24);
  AddLabel(conditions, "<=A/B<=", 256, 48);
  AddLabel(conditions, "<=C/D<=", 256, 80);
  Edit7 = Place(new QLineEdit(conditions), "Edit7", 312, 40, 55, 24);
  Edit8 = Place(new QLineEdit(conditions), "Edit8", 312, 72, 55, 24);
  AddLine(conditions, "Bevel2", 368);

  AddLabel(conditions, "A+B>=C+", 384, 48);
  AddLabel(conditions, "C+D>=B+", 384, 80);
  SpinEdit5 = Place(new SpinEdit(dialogs_, kMarginMin, kMarginMax, conditions), "SpinEdit5", 448, 40, 56, 26);
  SpinEdit6 = Place(new SpinEdit(dialogs_, kMarginMin, kMarginMax, conditions), "SpinEdit6", 448, 72, 56, 26);

  RadioGroup1 = TranslatedGroup("RadioGroup1", QT_TR_NOOP("Звуковое сопровождение"),
                                {QT_TR_NOOP("без звуков (музыки)"), QT_TR_NOOP("со стандартным звуком")}, 2,
                                QRect(0, 105, 511, 48), this);
  RadioGroup2 = TranslatedGroup("RadioGroup2", QT_TR_NOOP("Вид расчета"),
                                {QT_TR_NOOP("ищется лучший результат"), QT_TR_NOOP("первый удовлетворяющий точности")},
                                1, QRect(0, 153, 511, 80), this);
  // Beside the second item of the mode group, inside its area (280, 200 in the dialog).
  Edtochnost = Place(new QLineEdit(RadioGroup2), "Edtochnost", 280, 200 - 153, 153, 24);
  Edtochnost->setEnabled(false);

  for (QLineEdit* field : {Edit5, Edit6, Edit7, Edit8, Edtochnost}) KeepOnOneLine(field);

  btSave = Place(new QPushButton(this), "btSave", 200, 240, 89, 33);
  SetTranslated(btSave, "text", kContext, QT_TR_NOOP("Сохранить"));
  // "OK" and "Cancel" are the toolkit's captions by name, the same in both languages.
  BitBtn1 =
      Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this), "BitBtn1", 304, 240, 89, 33);
  BitBtn2 = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this), "BitBtn2", 408,
                  240, 89, 33);
  BitBtn1->setDefault(true);

  connect(btSave, &QPushButton::clicked, this, &TForm2::btSaveClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm2::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm2::reject);
  connect(RadioGroup2, &RadioGroup::Click, this, &TForm2::RadioGroup2Click);
  NameFields();
}

// One label stands between the two bounds of a sum or a ratio, and the
// accuracy has none: screen readers get names that say which field is
// which. They are never shown.
void TForm2::NameFields() {
  const std::pair<QWidget*, const char*> names[] = {
      {SpinEdit1, QT_TR_NOOP("Сумма A+B не меньше")}, {SpinEdit3, QT_TR_NOOP("Сумма A+B не больше")},
      {SpinEdit2, QT_TR_NOOP("Сумма C+D не меньше")}, {SpinEdit4, QT_TR_NOOP("Сумма C+D не больше")},
      {Edit5, QT_TR_NOOP("Отношение A/B не меньше")}, {Edit7, QT_TR_NOOP("Отношение A/B не больше")},
      {Edit6, QT_TR_NOOP("Отношение C/D не меньше")}, {Edit8, QT_TR_NOOP("Отношение C/D не больше")},
      {SpinEdit5, QT_TR_NOOP("Запас: A+B>=C+")},      {SpinEdit6, QT_TR_NOOP("Запас: C+D>=B+")},
      {Edtochnost, QT_TR_NOOP("Точность")},
  };
  for (const auto& [field, name] : names) field->setAccessibleName(tr(name));
}

}  // namespace shesteran

/*
 * Keeps one train as its numbers and redraws its picture whenever the train or the module changes.
 * Single and two-pair trains live in one set of fields, idler and three-pair trains in an optional
 * that takes precedence while it is filled. Redraw alone hands the picture its geometry and title,
 * so a change of train or module must end in it. Copying and saving then take what the picture
 * holds, while the proposed file name is built from the panel's fields.
 */
#include "ui/alternatives/train_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/alternatives/readable_texts.h"
#include "core/errors.h"
#include "core/geometry/layout_geometry.h"
#include "core/layouts/layout_texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/readable_number.h"
#include "data/files/safe_save.h"
#include "data/gear_set/gear_set.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/program_locale.h"
#include "ui/common/push_button.h"
#include "ui/common/save_choice.h"
#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

const QString kModuleKey = QStringLiteral("picture/module");
constexpr const char* kPictureFilter = "Рисунок PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg";

// A module field that writes decimals with the program's comma and takes a
// typed point for one.
class ModuleBox : public QDoubleSpinBox {
 public:
  explicit ModuleBox(QWidget* parent) : QDoubleSpinBox(parent) { UseProgramLocale(this); }
  // The input is a reference, so the field itself shows the change: "1.5" becomes "1,5". One
  // character replaces one, so the cursor position stays right.
  QValidator::State validate(QString& input, int& pos) const override {
    input.replace(QLatin1Char('.'), QLatin1Char(','));
    return QDoubleSpinBox::validate(input, pos);
  }
};

// The module is kept with a point; one typed by hand with the program's comma is taken too.
double RememberedModule(const UserSettings& settings) {
  bool ok = false;
  const double module = settings.Text(kModuleKey).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok && module >= TrainPanel::kModuleMin && module <= TrainPanel::kModuleMax ? module : kDefaultModule;
}

// The train, the module and the ratio, so that a copy pasted elsewhere still
// says what it shows.
QString TrainTitle(Method method, const GearTeeth& t, double module, const std::string& exact) {
  QString gears = QStringLiteral("%1/%2").arg(t.a).arg(t.b);
  // The cast comes before the division, as whole numbers would make 40/56 zero. With a second
  // pair, 40/56 and 55/45 give 2200 / 2520, about 0.873; the products are formed in long double
  // too, so they cannot overflow an int.
  long double ratio = static_cast<long double>(t.a) / t.b;
  if (method == Method::TwoPair) {
    gears += QStringLiteral(" · %1/%2").arg(t.c).arg(t.d);
    ratio = static_cast<long double>(t.a) * t.c / (static_cast<long double>(t.b) * t.d);
  }
  return QCoreApplication::translate("TrainPanel", "Гитара %1, модуль %2 мм, отношение %3 (%4)")
      .arg(gears, QString::fromStdString(FormatGeneral(module)), QString::fromStdString(exact),
           QString::fromStdString(SignificantText(ratio, kReadableDigits)));
}

// "20/40 · 30/60 · 50/70", or "48/24" and the idler for the title.
QString LayoutGears(const LayoutTrain& t) {
  QString gears = QStringLiteral("%1/%2").arg(t.a).arg(t.b);
  if (t.layout == Layout::Three) gears += QStringLiteral(" · %1/%2 · %3/%4").arg(t.c).arg(t.d).arg(t.e).arg(t.f);
  return gears;
}

// The gears in mounting order, for a file name: "48-30-24" with the idler.
QString LayoutGearsInOrder(const LayoutTrain& t) {
  if (t.layout == Layout::Idler) return QStringLiteral("%1-%2-%3").arg(t.a).arg(t.idler).arg(t.b);
  return QStringLiteral("%1-%2-%3-%4-%5-%6").arg(t.a).arg(t.b).arg(t.c).arg(t.d).arg(t.e).arg(t.f);
}

}  // namespace

// The dialogs are kept by reference and must outlive the panel.
TrainPanel::TrainPanel(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("PanelTrain"));
  CreateControls();
}

void TrainPanel::CreateControls() {
  PictureTrain = new TrainPicture(this);
  auto* moduleCaption = new QLabel(tr("&Модуль, мм:"), this);
  moduleCaption->setObjectName(QStringLiteral("LabelModule"));
  EditModule = new ModuleBox(this);
  EditModule->setObjectName(QStringLiteral("EditModule"));
  EditModule->setToolTip(tr("Модуль зубчатых колес: делительный диаметр = модуль × число зубьев"));
  // Range and decimals come before the value, because setValue clamps and rounds to those in force
  // when it is called.
  EditModule->setRange(kModuleMin, kModuleMax);
  EditModule->setDecimals(2);
  EditModule->setSingleStep(0.25);
  // The value is set before valueChanged is connected, so restoring the remembered module does not
  // write it back to the settings.
  EditModule->setValue(RememberedModule(UserSettings(dialogs_, this)));
  KeepOnOneLine(EditModule);
  // The buddy makes the caption's Alt shortcut move the focus to the field.
  moduleCaption->setBuddy(EditModule);
  EditModule->setAccessibleName(tr("Модуль, мм"));
  PictureTrain->setAccessibleName(tr("Рисунок гитары"));
  ButtonCopyPicture = PushButton("ButtonCopyPicture", "", this);
  ButtonCopyPicture->setText(tr("&Копировать рисунок"));
  ButtonSavePicture = PushButton("ButtonSavePicture", "", this);
  ButtonSavePicture->setText(tr("&Сохранить рисунок..."));

  auto* row = new QHBoxLayout;
  row->addWidget(moduleCaption);
  row->addWidget(EditModule);
  row->addStretch(1);
  row->addWidget(ButtonCopyPicture);
  row->addWidget(ButtonSavePicture);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(PictureTrain, 1);
  column->addLayout(row);
  // Clear goes through Redraw, which uses the picture and both buttons, so it can run only once
  // they exist. The panel starts with the buttons disabled.
  Clear();

  connect(EditModule, &QDoubleSpinBox::valueChanged, this, &TrainPanel::edModuleChange);
  connect(ButtonCopyPicture, &QPushButton::clicked, this, &TrainPanel::ButtonCopyPictureClick);
  connect(ButtonSavePicture, &QPushButton::clicked, this, &TrainPanel::ButtonSavePictureClick);
}

void TrainPanel::ShowTrain(Method method, const GearTeeth& teeth, int k1, int k2, const std::string& exact) {
  // Without this reset Redraw would go on drawing an earlier idler or three-pair train, which it
  // prefers to `teeth_`.
  layoutTrain_.reset();
  shown_ = true;
  exact_ = exact;
  method_ = method;
  teeth_ = teeth;
  k1_ = k1;
  k2_ = k2;
  Redraw();
}

void TrainPanel::ShowLayoutTrain(const LayoutTrain& train, const ThirdPairLimits& limits, int k1, int k2,
                                 const std::string& exact) {
  // These layouts have no third pair and need neither K3 nor K4, so they take the other path,
  // which also empties `layoutTrain_`. For a single pair the title and the file name leave c and d
  // out.
  if (train.layout == Layout::Single || train.layout == Layout::Two)
    return ShowTrain(train.layout == Layout::Single ? Method::SinglePair : Method::TwoPair,
                     {train.a, train.b, train.c, train.d}, k1, k2, exact);
  shown_ = true;
  exact_ = exact;
  // `method_` and `teeth_` keep their earlier values here; while `layoutTrain_` is filled they do
  // not decide what is shown.
  layoutTrain_ = train;
  k1_ = k1, k2_ = k2, k3_ = limits.k3, k4_ = limits.k4;
  Redraw();
}

// Only the flag falls; the old train stays in its fields, but Redraw returns before reading them,
// and copying and saving stop at the emptied picture.
void TrainPanel::Clear() {
  shown_ = false;
  Redraw();
}

void TrainPanel::Redraw() {
  ButtonCopyPicture->setEnabled(shown_);
  ButtonSavePicture->setEnabled(shown_);
  if (!shown_) {
    PictureTrain->Clear();
    return;
  }
  const double module = EditModule->value();
  if (layoutTrain_) {
    const LayoutTrain& t = *layoutTrain_;
    QString gears = LayoutGears(t);
    // The idler is named in the title only after the pair, as in "48/24 через паразитное 30".
    if (t.layout == Layout::Idler) gears += tr(" через паразитное %1").arg(t.idler);
    const QString title = QCoreApplication::translate("TrainPanel", "Гитара %1, модуль %2 мм, отношение %3 (%4)")
                              .arg(gears, QString::fromStdString(FormatGeneral(module)), QString::fromStdString(exact_),
                                   QString::fromStdString(SignificantText(LayoutRatio(t), kReadableDigits)));
    PictureTrain->ShowTrain(LayOutLayoutTrain(t, module, k1_, k2_, k3_, k4_), title);
    return;
  }
  PictureTrain->ShowTrain(LayOutTrain(method_, teeth_, module, k1_, k2_), TrainTitle(method_, teeth_, module, exact_));
}

// Each change of the value is remembered, even with no train shown; Redraw then merely clears the
// picture again.
void TrainPanel::edModuleChange(double module) {
  UserSettings(dialogs_, this).SetValue(kModuleKey, module);
  Redraw();
}

void TrainPanel::ButtonCopyPictureClick() {
  // The clipboard takes ownership of the new data object. The check keeps an empty one from
  // replacing what the clipboard holds.
  if (PictureTrain->Train()) QApplication::clipboard()->setMimeData(PictureTrain->MimeData());
}

// "Станок гитара 40-56-55-45": the model where one is given, and the train.
QString TrainPanel::ProposedName() const {
  // No source may have been set, and calling an empty std::function would throw.
  const QString model = model_ ? model_() : QString();
  QString gears = QStringLiteral("%1-%2").arg(teeth_.a).arg(teeth_.b);
  if (method_ == Method::TwoPair) gears += QStringLiteral("-%1-%2").arg(teeth_.c).arg(teeth_.d);
  // This replaces the name built above from `teeth_`, which may still hold an earlier train.
  if (layoutTrain_) gears = LayoutGearsInOrder(*layoutTrain_);
  // A model that equals the text for an unknown one is passed as empty, so that it does not get
  // into the file name.
  return ProposedFileName({model == QString::fromUtf8(kUnknownText) ? QString() : model, tr("гитара") + ' ' + gears},
                          tr("гитара"));
}

void TrainPanel::ButtonSavePictureClick() {
  if (!PictureTrain->Train()) return;
  const ChosenFile chosen = AskSaveFile(dialogs_, this, QStringLiteral("picture"), tr("Сохранение рисунка гитары"),
                                        QString::fromUtf8(kPictureFilter), ProposedName());
  if (chosen.fileName.isEmpty()) return;
  BusyCursor busy;
  // A typed suffix of one of the formats is taken at its word.
  QString format = QFileInfo(chosen.fileName).suffix().toLower();
  // "a.SVG" is saved as SVG whatever the filter says; "a" or "a.v2" names neither format, so the
  // filter decides.
  if (format != QLatin1String("png") && format != QLatin1String("svg")) format = FilterSuffix(chosen.filter).toLower();
  const QByteArray bytes = format == QLatin1String("svg") ? PictureTrain->Svg() : PictureTrain->Png();
  try {
    // The length is passed along because PNG data contains zero bytes, at which a plain C string
    // would end.
    SaveFileWhole(chosen.fileName.toStdString(),
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const ProgramError& error) {
    ReportError(dialogs_, this, error);
  }
}

}  // namespace shesteran

#include "ui/alternatives/train_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/numbers/number_format.h"
#include "data/files/safe_save.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/push_button.h"
#include "ui/common/user_settings.h"

namespace shesteran {
namespace {

const QString kModuleKey = QStringLiteral("picture/module");
constexpr const char* kSaveTitle = "Сохранение рисунка гитары";
constexpr const char* kPictureFilter = "Рисунок PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg";

// A module field that writes decimals with the program's comma and takes a
// typed point for one.
class ModuleBox : public QDoubleSpinBox {
 public:
  explicit ModuleBox(QWidget* parent) : QDoubleSpinBox(parent) { setLocale(QLocale(QLocale::Russian)); }
  QValidator::State validate(QString& input, int& pos) const override {
    input.replace(QLatin1Char('.'), QLatin1Char(','));
    return QDoubleSpinBox::validate(input, pos);
  }
};

double RememberedModule() {
  bool ok = false;
  const double module = UserSettings().value(kModuleKey).toDouble(&ok);
  return ok && module >= TrainPanel::kModuleMin && module <= TrainPanel::kModuleMax ? module : kDefaultModule;
}

QString TrainTitle(Method method, const GearTeeth& t, double module) {
  QString gears = QStringLiteral("%1/%2").arg(t.a).arg(t.b);
  if (method == Method::TwoPair) gears += QStringLiteral(" · %1/%2").arg(t.c).arg(t.d);
  return QStringLiteral("Гитара %1, модуль %2 мм").arg(gears, QString::fromStdString(FormatGeneral(module)));
}

}  // namespace

TrainPanel::TrainPanel(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("pnlTrain"));
  CreateControls();
}

void TrainPanel::CreateControls() {
  picTrain = new TrainPicture(this);
  auto* moduleCaption = new QLabel(QStringLiteral("Модуль, мм:"), this);
  edModule = new ModuleBox(this);
  edModule->setObjectName(QStringLiteral("edModule"));
  edModule->setToolTip(QStringLiteral("Модуль зубчатых колес: делительный диаметр = модуль × число зубьев"));
  edModule->setRange(kModuleMin, kModuleMax);
  edModule->setDecimals(2);
  edModule->setSingleStep(0.25);
  edModule->setValue(RememberedModule());
  KeepOnOneLine(edModule);
  moduleCaption->setBuddy(edModule);
  btCopyPicture = PushButton("btCopyPicture", "Копировать рисунок", this);
  btSavePicture = PushButton("btSavePicture", "Сохранить рисунок...", this);

  auto* row = new QHBoxLayout;
  row->addWidget(moduleCaption);
  row->addWidget(edModule);
  row->addStretch(1);
  row->addWidget(btCopyPicture);
  row->addWidget(btSavePicture);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(picTrain, 1);
  column->addLayout(row);
  Clear();

  connect(edModule, &QDoubleSpinBox::valueChanged, this, &TrainPanel::edModuleChange);
  connect(btCopyPicture, &QPushButton::clicked, this, &TrainPanel::btCopyPictureClick);
  connect(btSavePicture, &QPushButton::clicked, this, &TrainPanel::btSavePictureClick);
}

void TrainPanel::ShowTrain(Method method, const GearTeeth& teeth, int k1, int k2) {
  shown_ = true;
  method_ = method;
  teeth_ = teeth;
  k1_ = k1;
  k2_ = k2;
  Redraw();
}

void TrainPanel::Clear() {
  shown_ = false;
  Redraw();
}

void TrainPanel::Redraw() {
  btCopyPicture->setEnabled(shown_);
  btSavePicture->setEnabled(shown_);
  if (!shown_) {
    picTrain->Clear();
    return;
  }
  const double module = edModule->value();
  picTrain->ShowTrain(LayOutTrain(method_, teeth_, module, k1_, k2_), TrainTitle(method_, teeth_, module));
}

void TrainPanel::edModuleChange(double module) {
  UserSettings().setValue(kModuleKey, module);
  Redraw();
}

void TrainPanel::btCopyPictureClick() {
  if (picTrain->Train()) QApplication::clipboard()->setMimeData(picTrain->MimeData());
}

void TrainPanel::btSavePictureClick() {
  if (!picTrain->Train()) return;
  const QString name =
      dialogs_.SaveFileName(this, QString::fromUtf8(kSaveTitle), QString::fromUtf8(kPictureFilter));
  if (name.isEmpty()) return;
  BusyCursor busy;
  const bool svg = QFileInfo(name).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
  const QByteArray bytes = svg ? picTrain->Svg() : picTrain->Png();
  try {
    SaveFileWhole(name.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const ProgramError& error) {
    ReportError(dialogs_, this, error);
  }
}

}  // namespace shesteran

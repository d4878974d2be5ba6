/*
 * Turns the data of a gear to be cut and a machine's constants into three change-gear trains,
 * shows them, and prints them as a card. The constructor builds the controls, which are null until
 * CreateControls has run, and Open loads the profile of one machine and empties the results. A
 * calculation reads the fields, then keeps its result in setup_ together with the gear and
 * settings it was found on (shownGear_, calc_). Drawing and printing use these kept values and not
 * the fields, so later edits do not mix with the trains on show.
 */
#include "ui/hobbing/hob_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/errors.h"
#include "core/geometry/train_geometry.h"
#include "core/hobbing/setup_card.h"
#include "data/files/safe_save.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/one_line_field.h"
#include "ui/common/program_locale.h"
#include "ui/common/push_button.h"
#include "ui/common/scrolled.h"
#include "ui/common/short_text.h"
#include "ui/common/translated_message.h"
#include "ui/common/translated_texts.h"
#include "ui/common/window_place.h"
#include "ui/hobbing/hob_profile_memory.h"
#include "ui/hobbing/setup_card_print.h"

namespace shesteran {
namespace {

// Gives back the pointer it was handed, with its own type, so a widget can be made, named and
// stored in one expression. An empty hint leaves the tooltip alone.
template <typename W>
W* Named(W* widget, const char* name, const QString& hint = {}) {
  widget->setObjectName(QLatin1String(name));
  if (!hint.isEmpty()) widget->setToolTip(hint);
  return widget;
}

// The caption of a form's row that holds more than its field: the access key
// still goes to the field.
QLabel* Caption(const QString& text, QWidget* field) {
  auto* label = new QLabel(text);
  // QFormLayout sets the buddy by itself only when a text caption stands beside a single widget.
  // Beside a layout the access key would lead nowhere without this line.
  label->setBuddy(field);
  return label;
}

const QString kPlaceKey = QStringLiteral("hobbing");

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

HobWindow::HobWindow(HobInputs inputs, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), inputs_(std::move(inputs)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("HobWindow"));
  SetTranslated(this, "windowTitle", "shesteran::HobWindow", QT_TR_NOOP("Зубофрезерный станок"));
  CreateControls();
  // Gives the fields contents before the first Open, which replaces them with the machine's own
  // profile.
  ShowProfile(DefaultHobProfile());
  ClearGuitars();
}

// Builds the fields that TakeGear reads. Only teeth and module start with a value. Open does not
// touch this box, so the gear stays as typed when the window is opened for another machine.
QWidget* HobWindow::GearBox() {
  auto* box = new QGroupBox(tr("Нарезаемое колесо и фреза"), this);
  EditTeeth = Named(new QLineEdit(QStringLiteral("57")), "EditTeeth", tr("Число зубьев нарезаемого колеса"));
  EditModule = Named(new QLineEdit(QStringLiteral("3")), "EditModule", tr("Нормальный модуль, мм"));
  EditHelix = Named(new QLineEdit, "EditHelix",
                    tr("Угол наклона зуба: 15°, 15°30', 8°6'34\", 15 30 0 или 15,5; пусто для прямозубого колеса"));
  CBGearHand = Named(new QComboBox, "CBGearHand", tr("Направление наклона зуба колеса"));
  CBHobHand = Named(new QComboBox, "CBHobHand", tr("Направление витков фрезы"));
  // The order matters: TakeGear takes item 1 as left and anything else as right.
  for (QComboBox* hand : {CBGearHand, CBHobHand}) hand->addItems({tr("правое"), tr("левое")});
  SpinStarts = Named(new QSpinBox, "SpinStarts", tr("Число заходов фрезы"));
  UseProgramLocale(SpinStarts);
  // The lower bound keeps the number of starts that TakeGear passes on from being zero.
  SpinStarts->setRange(1, 99);
  KeepOnOneLine(SpinStarts);
  EditFaceWidth = Named(new QLineEdit, "EditFaceWidth", tr("Ширина венца, мм: для отклонения винтовой линии"));
  EditFeed = Named(new QLineEdit, "EditFeed", tr("Подача на оборот стола, мм"));
  for (QLineEdit* edit : {EditTeeth, EditModule, EditHelix, EditFaceWidth, EditFeed}) {
    KeepOnOneLine(edit);
    KeepShort(edit);
  }
  // A screen reader names each field of a shared row apart.
  CBGearHand->setAccessibleName(tr("Направление наклона зуба"));
  CBHobHand->setAccessibleName(tr("Направление витков фрезы"));
  auto* helix = new QHBoxLayout;
  helix->addWidget(EditHelix, 1);
  helix->addWidget(CBGearHand);
  auto* hob = new QHBoxLayout;
  hob->addWidget(SpinStarts, 1);
  hob->addWidget(CBHobHand);
  auto* form = new QFormLayout(box);
  form->addRow(tr("&Число зубьев:"), EditTeeth);
  form->addRow(tr("&Нормальный модуль, мм:"), EditModule);
  form->addRow(Caption(tr("&Угол наклона зуба:"), EditHelix), helix);
  form->addRow(Caption(tr("&Заходов фрезы:"), SpinStarts), hob);
  form->addRow(tr("&Ширина венца, мм:"), EditFaceWidth);
  form->addRow(tr("П&одача, мм/об:"), EditFeed);
  return box;
}

// Builds the fields of the machine's profile, which ShowProfile fills and TakeProfile reads back.
QWidget* HobWindow::MachineBox() {
  auto* box = new QGroupBox(tr("Постоянные станка (по паспорту)"), this);
  LabelMachine = Named(new QLabel, "LabelMachine");
  TextIndexRanges = Named(new QPlainTextEdit, "TextIndexRanges",
                          tr("По строке на диапазон: наибольшее число зубьев (- для всех остальных), "
                             "постоянная, постоянные колеса e/f"));
  // Without this, Tab would type a tab character into the ranges and the keyboard could not move
  // on to the next field.
  TextIndexRanges->setTabChangesFocus(true);
  // Room for about four lines of text in the current font; longer lists scroll.
  TextIndexRanges->setFixedHeight(TextIndexRanges->fontMetrics().lineSpacing() * 4);
  EditDiffConstant = Named(new QLineEdit, "EditDiffConstant", tr("Например: 25/π или 7,95775"));
  EditFeedConstant = Named(new QLineEdit, "EditFeedConstant", tr("Постоянная гитары подач"));
  for (QLineEdit* edit : {EditDiffConstant, EditFeedConstant}) {
    KeepOnOneLine(edit);
    KeepShort(edit);
  }
  CBIdler = Named(new QComboBox, "CBIdler", tr("Когда в гитару дифференциала ставится паразитное колесо"));
  // ShowProfile and TakeProfile rely on this order: item 0 is SameHands, item 1 is OppositeHands.
  CBIdler->addItems({tr("при одноименном наклоне фрезы и колеса"), tr("при разноименном наклоне фрезы и колеса")});
  auto* form = new QFormLayout(box);
  form->addRow(tr("Модель:"), LabelMachine);
  form->addRow(tr("Гитара &деления:"), TextIndexRanges);
  auto* rangesHint = new QLabel(tr("по строке: до скольких зубьев (- для остальных), постоянная, колеса e/f"), box);
  rangesHint->setWordWrap(true);
  rangesHint->setForegroundRole(QPalette::PlaceholderText);
  form->addRow(QString(), rangesHint);
  form->addRow(tr("Гитара ди&фференциала:"), EditDiffConstant);
  form->addRow(tr("Гитара под&ач:"), EditFeedConstant);
  form->addRow(tr("Паразитное &колесо:"), CBIdler);
  return box;
}

// Fills `c` with the controls of one guitar. `name` goes into the middle of the object names:
// "Index" gives CBIndexMethod, EditIndexSum, LabelIndexRatio, LabelIndexTrain and
// PictureIndexTrain.
QWidget* HobWindow::GuitarBox(const QString& title, const char* name, GuitarControls& c) {
  auto* box = new QGroupBox(title, this);
  const QByteArray prefix(name);
  // The joined name is a temporary that lives to the end of this statement, which is enough
  // because the widget keeps its own copy.
  c.method = Named(new QComboBox, QByteArray("CB" + prefix + "Method").constData(), tr("Тип гитары"));
  c.method->addItems({tr("однопарная"), tr("двухпарная")});
  c.sum = Named(new QLineEdit, QByteArray("Edit" + prefix + "Sum").constData(),
                tr("Сумма зубьев A+B однопарной гитары; пусто: как в главном окне"));
  c.method->setAccessibleName(tr("%1: тип").arg(title));
  c.sum->setAccessibleName(tr("%1: сумма A+B").arg(title));
  c.sum->setPlaceholderText(tr("A+B как в главном окне"));
  KeepOnOneLine(c.sum);
  KeepShort(c.sum);
  // The lambda holds `c` by reference, so `c` must outlive the controls; CreateControls passes
  // members of the window. The sum counts only for a single pair. With two pairs the field is
  // greyed but keeps its text, and TakeProfile still reads it.
  const auto single = [&c](int item) { c.sum->setEnabled(MethodFromItem(item) == Method::SinglePair); };
  connect(c.method, &QComboBox::currentIndexChanged, c.sum, single);
  auto* search = new QHBoxLayout;
  search->addWidget(c.method, 1);
  search->addWidget(c.sum, 1);
  c.ratio = Named(new QLabel, QByteArray("Label" + prefix + "Ratio").constData());
  c.train = Named(new QLabel, QByteArray("Label" + prefix + "Train").constData());
  c.ratio->setAccessibleName(tr("%1: передаточное отношение").arg(title));
  c.train->setAccessibleName(tr("%1: колеса").arg(title));
  for (QLabel* label : {c.ratio, c.train}) {
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  }
  c.picture = Named(new TrainPicture(box), QByteArray("Picture" + prefix + "Train").constData());
  c.picture->setMinimumSize(160, 160);
  auto* column = new QVBoxLayout(box);
  column->addLayout(search);
  column->addWidget(c.ratio);
  column->addWidget(c.train);
  // The differential is told by the address of its controls. Only its box gets LabelHelix, which
  // ClearGuitars and ButtonCalcClick use without a null check.
  if (&c == &differential_) {
    LabelHelix = Named(new QLabel, "LabelHelix");
    LabelHelix->setAccessibleName(tr("Нарезаемый угол"));
    LabelHelix->setWordWrap(true);
    LabelHelix->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelHelix->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    column->addWidget(LabelHelix);
  }
  column->addWidget(c.picture, 1);
  return box;
}

void HobWindow::CreateControls() {
  // The boxes come first, because the tab order and the connections further down use the pointers
  // they set.
  auto* inputs = new QHBoxLayout;
  inputs->addWidget(GearBox());
  inputs->addWidget(MachineBox());
  auto* guitars = new QHBoxLayout;
  guitars->addWidget(GuitarBox(tr("Гитара деления"), "Index", index_));
  guitars->addWidget(GuitarBox(tr("Гитара дифференциала"), "Diff", differential_));
  guitars->addWidget(GuitarBox(tr("Гитара подач"), "Feed", feed_));

  ButtonCalc = PushButton("ButtonCalc", "Рассчитать", this);
  ButtonCalc->setText(tr("&Рассчитать"));
  ButtonPrint = PushButton("ButtonPrint", "Печать карты наладки...", this);
  ButtonPrint->setText(tr("&Печать карты наладки..."));
  ButtonClose = PushButton("ButtonClose", "Закрыть", this);
  ButtonClose->setText(tr("Закры&ть"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {ButtonCalc, ButtonPrint, ButtonClose}) buttons->addWidget(b);

  auto* page = new QVBoxLayout;
  page->setContentsMargins(0, 0, 0, 0);
  page->addLayout(inputs);
  page->addLayout(guitars, 1);
  auto* column = new QVBoxLayout(this);
  // The buttons are added to the outer column and not to the page handed to Scrolled, so they do
  // not move with its contents.
  column->addWidget(Scrolled(page, this), 1);
  column->addLayout(buttons);

  QWidget* order[] = {EditTeeth,         EditModule,    EditHelix,     CBGearHand,      SpinStarts,
                      CBHobHand,         EditFaceWidth, EditFeed,      TextIndexRanges, EditDiffConstant,
                      EditFeedConstant,  CBIdler,       index_.method, index_.sum,      differential_.method,
                      differential_.sum, feed_.method,  feed_.sum,     ButtonCalc,      ButtonPrint,
                      ButtonClose};
  // Each call links a widget to the one before it, so the loop starts at 1: EditTeeth to
  // EditModule, EditModule to EditHelix, and so on. A new field has to be put into the array at
  // its place to join the chain.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // A plain QWidget does not close on Escape as a QDialog does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  connect(ButtonCalc, &QPushButton::clicked, this, &HobWindow::ButtonCalcClick);
  connect(ButtonPrint, &QPushButton::clicked, this, &HobWindow::ButtonPrintClick);
  connect(ButtonClose, &QPushButton::clicked, this, &QWidget::close);
  // Enter in a field calculates, as a window without a default button needs.
  for (QLineEdit* edit :
       {EditTeeth, EditModule, EditHelix, EditFaceWidth, EditFeed, EditDiffConstant, EditFeedConstant})
    connect(edit, &QLineEdit::returnPressed, ButtonCalc, &QPushButton::click);
}

// May be called again while the window is open: it then changes the machine and drops the results,
// since those trains were found with the constants of the former one.
void HobWindow::Open(const QString& model) {
  model_ = model;
  LabelMachine->setText(model.isEmpty() ? QStringLiteral("-") : model);
  ShowProfile(HobProfileMemory::Recall(model, dialogs_, this).value_or(DefaultHobProfile()));
  // The two belong together: reset drops the kept result, and ClearGuitars empties the labels and
  // disables printing.
  setup_.reset();
  ClearGuitars();
  // Room for the three trains' texts and pictures side by side, as far as
  // the screen has it.
  if (!isVisible()) RestorePlace(dialogs_, *this, kPlaceKey, QSize(1100, 820));
  // The place is restored before showing, and only for a hidden window, so a second Open does not
  // move one that is already on the screen. Showing an open window does not bring it forward,
  // hence the activation.
  show();
  activateWindow();
  EditTeeth->setFocus();
}

// The close button, Escape and the title bar all end in hiding the window, so its place is kept
// here once for all of them.
void HobWindow::hideEvent(QHideEvent* event) {
  KeepPlace(dialogs_, *this, kPlaceKey);
  QWidget::hideEvent(event);
}

// The reverse of TakeProfile: the same item numbers and the same pairing of controls with searches
// have to be used in both.
void HobWindow::ShowProfile(const HobProfile& p) {
  TextIndexRanges->setPlainText(Text(IndexRangesText(p.index)));
  EditDiffConstant->setText(Text(p.differentialConstant));
  EditFeedConstant->setText(Text(p.feedConstant));
  CBIdler->setCurrentIndex(p.idler == IdlerRule::OppositeHands ? 1 : 0);
  const std::pair<GuitarControls*, const GuitarSearch*> guitars[] = {
      {&index_, &p.indexSearch}, {&differential_, &p.differentialSearch}, {&feed_, &p.feedSearch}};
  for (const auto& [controls, search] : guitars) {
    controls->method->setCurrentIndex(search->method == Method::SinglePair ? 0 : 1);
    controls->sum->setText(Text(search->sum));
    // Setting an index that the box already has sends no signal, so the state is set here and not
    // left to the handler made in GuitarBox.
    controls->sum->setEnabled(search->method == Method::SinglePair);
  }
}

HobGear HobWindow::TakeGear() const {
  // The braces fill HobGear by position, so the order has to follow its declaration. The values go
  // on as typed and nothing is checked here; the starts are turned into text to match, 2 into "2".
  HobGear gear{Std(EditTeeth),     Std(EditModule), Std(EditHelix),
               Std(EditFaceWidth), Std(EditFeed),   std::to_string(SpinStarts->value())};
  gear.gearHand = CBGearHand->currentIndex() == 1 ? Hand::Left : Hand::Right;
  gear.hobHand = CBHobHand->currentIndex() == 1 ? Hand::Left : Hand::Right;
  return gear;
}

std::optional<HobProfile> HobWindow::TakeProfile() {
  // Starting from the default gives a value to whatever the window has no control for.
  HobProfile profile = DefaultHobProfile();
  // The edit has no length limit of its own, so at most its first 4096 characters are parsed.
  const std::optional<std::vector<IndexRange>> ranges =
      ParseIndexRanges(TextIndexRanges->toPlainText().left(4096).toStdString());
  if (!ranges) {
    dialogs_.Warning(this, tr("Постоянные гитары деления не распознаны: по строке на диапазон, например "
                              "\"161 24 e/f = 54/54\", последняя строка \"- 48 ...\" для всех остальных."));
    return std::nullopt;
  }
  profile.index = *ranges;
  // The constants stay text, so a form such as 25/π is kept as the user wrote it. Unlike the
  // ranges, they are not checked in this method.
  profile.differentialConstant = Std(EditDiffConstant);
  profile.feedConstant = Std(EditFeedConstant);
  profile.idler = CBIdler->currentIndex() == 1 ? IdlerRule::OppositeHands : IdlerRule::SameHands;
  const std::pair<const GuitarControls*, GuitarSearch*> guitars[] = {
      {&index_, &profile.indexSearch}, {&differential_, &profile.differentialSearch}, {&feed_, &profile.feedSearch}};
  for (const auto& [controls, search] : guitars) {
    search->method = MethodFromItem(controls->method->currentIndex());
    search->sum = Std(controls->sum);
  }
  return profile;
}

// The trains are found on the main window's gears and settings as they are
// when the button is pressed.
void HobWindow::ButtonCalcClick() {
  // Asked before the profile is read, so while the main window calculates, the press does nothing:
  // no warning appears and the trains on show stay.
  const std::optional<CalcRequest> calc = inputs_();
  if (!calc) return;
  const std::optional<HobProfile> profile = TakeProfile();
  if (!profile) return;
  try {
    // The cursor object belongs to the try block, so it is gone before the handler below reports
    // an error.
    BusyCursor busy;
    // The gear and settings are overwritten before the calculation can fail. That does no harm to
    // printing, because a failure also empties setup_, and nothing prints without it.
    shownGear_ = TakeGear();
    calc_ = *calc;
    setup_ = ComputeHobSetup(*profile, shownGear_, calc_);
  } catch (const ProgramError& e) {
    setup_.reset();
    ClearGuitars();
    ReportError(dialogs_, this, e);
    return;
  }
  // Reached only after a calculation that did not throw, so a profile that fails to compute does
  // not replace the remembered one.
  HobProfileMemory::Remember(model_, *profile, dialogs_, this);
  ShowGuitar(index_, setup_->index);
  ShowGuitar(differential_, setup_->differential);
  ShowGuitar(feed_, setup_->feed);
  const HelixOutcomeTexts& helix = setup_->differential.outcome;
  QStringList lines;
  // The angle obtained depends on the differential train, so without a train these lines are left
  // out. The direction note below does not depend on it and is added either way.
  if (setup_->differential.train.Found(setup_->differential.method)) {
    lines << tr("Нарезаемый угол: %1, ошибка %2\"").arg(Text(helix.helixAngle), Text(helix.errorArcsec));
    // The text "-" means that there is no lead error to show.
    if (helix.leadErrorMm != "-")
      lines << tr("Отклонение винтовой линии на ширине венца: %1 мм").arg(Text(helix.leadErrorMm));
  }
  if (!setup_->directionNote.empty()) lines << TranslatedMessage(setup_->directionNote);
  LabelHelix->setText(lines.join(QLatin1Char('\n')));
  ButtonPrint->setEnabled(true);
}

// Has three results: not computed gives the message, if any, and a dash; computed without a train
// gives a text in place of the gears and no picture; a found train gives gears, ratio, deviation
// and picture.
void HobWindow::ShowGuitar(GuitarControls& c, const GuitarOutcome& g) {
  QStringList ratio;
  if (g.computed) ratio << tr("Передаточное отношение: %1").arg(Text(g.ratio.exactText));
  if (!g.message.empty()) ratio << TranslatedMessage(g.message);
  c.ratio->setText(ratio.join(QLatin1Char('\n')));
  if (!g.train.Found(g.method)) {
    // Without a train, texts.ratio is treated as a message and translated; with one, it is shown
    // below as the ratio obtained.
    c.train->setText(g.computed ? TranslatedMessage(g.texts.ratio) : QStringLiteral("-"));
    c.picture->Clear();
    return;
  }
  // The same line serves the label and the picture. Two pairs read, for example, "A = 40, B = 60,
  // C = 30, D = 50", while a single pair stops after B.
  QString gears = QStringLiteral("A = %1, B = %2").arg(Text(g.texts.a), Text(g.texts.b));
  if (g.method == Method::TwoPair) gears += QStringLiteral(", C = %1, D = %2").arg(Text(g.texts.c), Text(g.texts.d));
  c.train->setText(tr("%1\nПолучено: %2 (отклонение %3 ppm)").arg(gears, Text(g.texts.ratio), Text(g.outcome.ppm)));
  const GearTeeth teeth{g.train.a, g.train.b, g.train.c, g.train.d};
  // K1 and K2 come from the settings kept by the calculation, so the picture fits the train even
  // if the main window has changed since.
  const CalcSettings& s = calc_.settings;
  // Drawn with the default module, because EditModule is the module of the gear being cut and not
  // of the change gears.
  c.picture->ShowTrain(LayOutTrain(g.method, teeth, kDefaultModule, s.K1(), s.K2()), gears);
}

// Empties only what is seen. setup_ is left alone, so a caller that still holds a result has to
// reset it as well.
void HobWindow::ClearGuitars() {
  for (GuitarControls* c : {&index_, &differential_, &feed_}) {
    c->ratio->setText(QStringLiteral("-"));
    c->train->setText(QStringLiteral("-"));
    c->picture->Clear();
  }
  LabelHelix->clear();
  ButtonPrint->setEnabled(false);
}

void HobWindow::ButtonPrintClick() {
  // The button is disabled without a result, but the method is public and can be called directly.
  if (!setup_) return;
  QPrinter printer(QPrinter::HighResolution);
  if (!dialogs_.ChoosePrinter(this, printer)) return;
  const std::vector<CardSection> card = SetupCard(model_.toStdString(), shownGear_, *setup_);
  // No file name means a real printer, which is painted on directly. With a file name the PDF is
  // made in memory first and then written by SaveFileWhole, whose failure is reported below.
  if (printer.outputFileName().isEmpty()) {
    BusyCursor busy;
    return PrintSetupCard(printer, card);
  }
  try {
    BusyCursor busy;
    const QByteArray pdf = SetupCardPdf(printer, card);
    // The view does not copy the bytes, so `pdf` has to live until the save returns.
    SaveFileWhole(printer.outputFileName().toStdString(),
                  std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
  }
}

}  // namespace shesteran

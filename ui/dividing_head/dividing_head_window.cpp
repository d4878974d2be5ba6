/*
 * Builds the window that finds ways to divide on a dividing head, tabulates a range of divisions
 * and picks gears for helical grooves. The three calculations share one head: TakeHead reads it
 * from the fields and ShowHead writes it there. Each handler reads and checks its input first,
 * warns on an InputError, and calculates afterwards. The answers of a single division stay in
 * indexing_, from which the selected list row draws its picture; the table's stay in rows_ with
 * rowsHead_, from which the CSV and the print are made. Open supplies the model and settings they
 * use.
 */
#include "ui/dividing_head/dividing_head_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/calc/calc_run.h"
#include "core/calc/quiet_view.h"
#include "core/dividing_head/angle_text.h"
#include "core/dividing_head/head_text.h"
#include "core/dividing_head/helical_lead.h"
#include "core/dividing_head/indexing_text.h"
#include "core/errors.h"
#include "core/geometry/train_geometry.h"
#include "core/numbers/number_format.h"
#include "core/threads/job_outcome.h"
#include "data/files/safe_save.h"
#include "ui/alternatives/train_picture.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/dialogs.h"
#include "ui/common/html_print.h"
#include "ui/common/one_line_field.h"
#include "ui/common/save_choice.h"
#include "ui/common/scrolled.h"
#include "ui/common/translated_message.h"
#include "ui/common/translated_texts.h"
#include "ui/common/window_place.h"
#include "ui/dividing_head/division_print.h"
#include "ui/dividing_head/head_memory.h"
#include "ui/dividing_head/indexing_words.h"

namespace shesteran {
namespace {

// The warning in ButtonTableClick spells this number out in its text, so the two have to change
// together.
constexpr int kMaxTableRows = 10000;
// Geometry and column widths are both kept under this key, as windows/dividingHead/geometry and
// windows/dividingHead/columns; changing it loses what users have set.
const QString kPlaceKey = QStringLiteral("dividingHead");

QLineEdit* Field(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  KeepOnOneLine(edit);
  return edit;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// A caption whose access key goes to `field`, also where the caption and
// the field share a row with others.
QLabel* Caption(const QString& text, QWidget* field, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(field);
  return label;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Qt::Window makes this a window of its own even with a parent. The controls have to exist before
// ShowHead writes the standard head into them.
DividingHeadWindow::DividingHeadWindow(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
  setObjectName(QStringLiteral("DividingHeadWindow"));
  SetTranslated(this, "windowTitle", "shesteran::DividingHeadWindow", QT_TR_NOOP("Делительная головка"));
  CreateControls();
  ShowHead(StandardPlatesHead());
}

// Closing hides the window too, so this one place saves for both. The columns are saved only after
// the user has sized one; otherwise widths fitted to one table's contents would come back as if
// they had been chosen.
void DividingHeadWindow::hideEvent(QHideEvent* event) {
  KeepPlace(dialogs_, *this, kPlaceKey);
  if (columnsChosen_) KeepColumns(dialogs_, *TableDivisions->horizontalHeader(), kPlaceKey);
  QWidget::hideEvent(event);
}

// A field that has the focus finishes its editing as it is destroyed, when
// the window is half gone: nothing of the window may run then.
DividingHeadWindow::~DividingHeadWindow() {
  for (QLineEdit* edit : {EditDivisions, EditHelix, EditRatio}) edit->disconnect(this);
}

void DividingHeadWindow::CreateControls() {
  auto* left = new QVBoxLayout;
  left->addWidget(HeadSection());
  left->addWidget(IndexSection(), 1);
  left->addWidget(HelixSection());
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addLayout(left, 1);
  row->addWidget(TableSection(), 1);
  auto* page = new QVBoxLayout(this);
  page->addWidget(Scrolled(row, this));
  // Tab follows this list instead of the order of creation: it goes through the head, the
  // division, the helix and then the table. A control added to a section needs its place here as
  // well.
  QWidget* order[] = {CBPreset,       ButtonPreset, EditRatio,   EditPlates,    EditGears,   CBMethod,
                      CBIdler,        SpinSumMin,   SpinSumMax,  EditDivisions, ButtonIndex, ListAnswers,
                      EditTableScrew, EditHelix,    ButtonHelix, SpinFrom,      SpinTo,      ButtonTable,
                      TableDivisions, ButtonCsv,    ButtonPrint};
  // setTabOrder links just two widgets, so each control is chained to the one before it, starting
  // from the second.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // Escape goes through close, and so through hideEvent, which keeps the window's place.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QWidget* DividingHeadWindow::HeadSection() {
  auto* box = new QGroupBox(tr("Головка"), this);
  CBPreset = new QComboBox(box);
  CBPreset->setObjectName(QStringLiteral("CBPreset"));
  CBPreset->addItems({tr("Три стандартные пластины"), tr("Двусторонняя пластина")});
  ButtonPreset = Button("ButtonPreset", tr("&Подставить"), box);
  EditRatio = Field("EditRatio", box);
  EditRatio->setToolTip(tr("Оборотов рукоятки на один оборот шпинделя"));
  EditPlates = Field("EditPlates", box);
  EditPlates->setToolTip(tr("Окружности отверстий через запятую, пластины через точку с запятой"));
  EditGears = Field("EditGears", box);
  EditGears->setToolTip(tr("Сменные колеса головки через запятую; пусто - головка без гитары"));
  CBMethod = new QComboBox(box);
  CBMethod->setObjectName(QStringLiteral("CBMethod"));
  // The position of an item is its meaning: ShowHead and the methods array in TakeHead use the
  // same order, Idler, TwoPairs, Any. Reordering the items here alone would calculate with another
  // method than the one shown.
  CBMethod->addItems({tr("одна пара с паразитными"), tr("две пары"), tr("любая, меньше колес")});
  CBIdler = new QComboBox(box);
  CBIdler->setObjectName(QStringLiteral("CBIdler"));
  // Index 0 stands for oneIdlerTurnsWithCrank being true, in ShowHead and TakeHead alike.
  CBIdler->addItems({tr("с одним паразитным пластина вращается с рукояткой"),
                     tr("с одним паразитным пластина вращается против рукоятки")});

  SpinSumMin = new QSpinBox(box);
  SpinSumMin->setObjectName(QStringLiteral("SpinSumMin"));
  SpinSumMax = new QSpinBox(box);
  SpinSumMax->setObjectName(QStringLiteral("SpinSumMax"));
  for (QSpinBox* spin : {SpinSumMin, SpinSumMax}) {
    // The special text replaces the minimum of the range, so 0 shows as "нет" and goes into the
    // head's limits as 0. The minimum has to stay 0 for the text to keep that meaning.
    spin->setRange(0, 500);
    spin->setSpecialValueText(tr("нет"));
    spin->setToolTip(tr("Сумма зубьев пары, которую берет гитара головки; \"нет\" - без ограничения"));
    KeepOnOneLine(spin);
  }
  auto* sums = new QHBoxLayout;
  sums->addWidget(new QLabel(tr("от"), box));
  sums->addWidget(SpinSumMin);
  sums->addWidget(Caption(tr("&до"), SpinSumMax, box));
  sums->addWidget(SpinSumMax);
  sums->addStretch(1);

  auto* preset = new QHBoxLayout;
  preset->addWidget(CBPreset, 1);
  preset->addWidget(ButtonPreset);
  auto* form = new QFormLayout(box);
  form->addRow(Caption(tr("Обр&азец:"), CBPreset, box), preset);
  form->addRow(tr("&Характеристика R:"), EditRatio);
  form->addRow(tr("П&ластины:"), EditPlates);
  form->addRow(tr("&Колеса:"), EditGears);
  form->addRow(tr("&Гитара:"), CBMethod);
  form->addRow(tr("Пара&зитное:"), CBIdler);
  form->addRow(Caption(tr("&Сумма зубьев пары:"), SpinSumMin, box), sums);
  // One caption serves both bounds: a screen reader names them apart.
  SpinSumMin->setAccessibleName(tr("Сумма зубьев пары от"));
  SpinSumMax->setAccessibleName(tr("Сумма зубьев пары до"));
  connect(ButtonPreset, &QPushButton::clicked, this, &DividingHeadWindow::ButtonPresetClick);
  return box;
}

QWidget* DividingHeadWindow::IndexSection() {
  auto* box = new QGroupBox(tr("Деление"), this);
  EditDivisions = Field("EditDivisions", box);
  EditDivisions->setToolTip(tr("Число делений (127) или угол (7°30', 7,5deg)"));
  ButtonIndex = Button("ButtonIndex", tr("&Рассчитать"), box);
  LabelKind = new QLabel(box);
  LabelKind->setObjectName(QStringLiteral("LabelKind"));
  LabelKind->setWordWrap(true);
  ListAnswers = new QListWidget(box);
  ListAnswers->setObjectName(QStringLiteral("ListAnswers"));
  ListAnswers->setWordWrap(true);
  PictureTrain = new TrainPicture(box);
  PictureTrain->setObjectName(QStringLiteral("PictureTrain"));
  PictureTrain->setMinimumHeight(220);

  auto* input = new QHBoxLayout;
  input->addWidget(Caption(tr("Делений или &угол:"), EditDivisions, box));
  ListAnswers->setAccessibleName(tr("Способы деления"));
  input->addWidget(EditDivisions, 1);
  input->addWidget(ButtonIndex);
  auto* column = new QVBoxLayout(box);
  column->addLayout(input);
  column->addWidget(LabelKind);
  column->addWidget(ListAnswers, 1);
  column->addWidget(PictureTrain, 1);
  connect(ButtonIndex, &QPushButton::clicked, this, &DividingHeadWindow::ButtonIndexClick);
  // Return clicks the button instead of calling the handler, so both ways run the same path and a
  // disabled button would stop both.
  connect(EditDivisions, &QLineEdit::returnPressed, ButtonIndex, &QPushButton::click);
  // The signal also comes with row -1 when a filled list is cleared, which the handler takes as a
  // reason to clear the picture.
  connect(ListAnswers, &QListWidget::currentRowChanged, this, &DividingHeadWindow::ListAnswersRowChanged);
  return box;
}

QWidget* DividingHeadWindow::TableSection() {
  auto* box = new QGroupBox(tr("Таблица делений"), this);
  SpinFrom = new QSpinBox(box);
  SpinFrom->setObjectName(QStringLiteral("SpinFrom"));
  SpinTo = new QSpinBox(box);
  SpinTo->setObjectName(QStringLiteral("SpinTo"));
  for (QSpinBox* spin : {SpinFrom, SpinTo}) {
    spin->setRange(1, 100000);
    KeepOnOneLine(spin);
  }
  SpinFrom->setValue(2);
  SpinTo->setValue(400);
  ButtonTable = Button("ButtonTable", tr("Соста&вить"), box);
  TableDivisions = new QTableWidget(box);
  TableDivisions->setObjectName(QStringLiteral("TableDivisions"));
  TableDivisions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableDivisions->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table for the next control; the arrows go over its cells.
  TableDivisions->setTabKeyNavigation(false);
  TableDivisions->verticalHeader()->hide();
  TableDivisions->verticalHeader()->setDefaultSectionSize(20);
  ButtonCsv = Button("ButtonCsv", tr("Сохран&ить CSV..."), box);
  ButtonPrint = Button("ButtonPrint", tr("Пе&чать..."), box);

  auto* range = new QHBoxLayout;
  range->addWidget(Caption(tr("О&т:"), SpinFrom, box));
  range->addWidget(SpinFrom);
  range->addWidget(Caption(tr("д&о:"), SpinTo, box));
  SpinFrom->setAccessibleName(tr("Таблица делений от"));
  SpinTo->setAccessibleName(tr("Таблица делений до"));
  TableDivisions->setAccessibleName(tr("Таблица делений"));
  // Columns fit their contents until the setter sizes one; from then on the
  // widths chosen come back with every table.
  connect(TableDivisions->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this] { columnsChosen_ = columnsChosen_ || !fillingTable_; });
  range->addWidget(SpinTo);
  range->addWidget(ButtonTable);
  range->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ButtonCsv);
  buttons->addWidget(ButtonPrint);
  auto* column = new QVBoxLayout(box);
  column->addLayout(range);
  column->addWidget(TableDivisions, 1);
  column->addLayout(buttons);
  connect(ButtonTable, &QPushButton::clicked, this, &DividingHeadWindow::ButtonTableClick);
  connect(ButtonCsv, &QPushButton::clicked, this, &DividingHeadWindow::ButtonCsvClick);
  connect(ButtonPrint, &QPushButton::clicked, this, &DividingHeadWindow::ButtonPrintClick);
  return box;
}

QWidget* DividingHeadWindow::HelixSection() {
  auto* box = new QGroupBox(tr("Фрезерование винтовых канавок"), this);
  EditTableScrew = Field("EditTableScrew", box);
  EditTableScrew->setText(QStringLiteral("6"));
  EditHelix = Field("EditHelix", box);
  EditHelix->setToolTip(tr("Шаг винтовой линии в мм (600) или диаметр и угол наклона (100,45°)"));
  ButtonHelix = Button("ButtonHelix", tr("Подо&брать колеса"), box);
  LabelHelix = new QLabel(box);
  LabelHelix->setObjectName(QStringLiteral("LabelHelix"));
  LabelHelix->setAccessibleName(tr("Колеса для винтовой канавки"));
  LabelHelix->setWordWrap(true);
  LabelHelix->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* form = new QFormLayout(box);
  form->addRow(tr("&Шаг винта стола, мм:"), EditTableScrew);
  auto* helix = new QHBoxLayout;
  helix->addWidget(EditHelix, 1);
  helix->addWidget(ButtonHelix);
  form->addRow(Caption(tr("Шаг или диа&метр, угол:"), EditHelix, box), helix);
  form->addRow(LabelHelix);
  connect(ButtonHelix, &QPushButton::clicked, this, &DividingHeadWindow::ButtonHelixClick);
  connect(EditHelix, &QLineEdit::returnPressed, ButtonHelix, &QPushButton::click);
  return box;
}

// The fields get the head remembered for the model, or the standard one where there is none. A
// window already on the screen keeps its place and is only refilled and brought to the front; a
// hidden one is placed before it is shown.
void DividingHeadWindow::Open(const HeadContext& context) {
  context_ = context;
  ShowHead(HeadMemory::Recall(context.model, dialogs_, this).value_or(StandardPlatesHead()));
  // Placed at each opening, on the screen the window opens on now.
  if (!isVisible()) RestorePlace(dialogs_, *this, kPlaceKey, {1100, 720});
  show();
  raise();
  activateWindow();
}

// The reverse of TakeHead: a field added to one needs its counterpart in the other, or the head
// changes on its way through the window.
void DividingHeadWindow::ShowHead(const DividingHead& head) {
  EditRatio->setText(QString::number(head.ratio));
  EditPlates->setText(Text(PlatesText(head.plates)));
  EditGears->setText(Text(GearsText(head.gears)));
  // A method that is neither Idler nor TwoPairs selects the third item, which TakeHead reads back
  // as Any.
  CBMethod->setCurrentIndex(head.method == HeadMethod::Idler ? 0 : head.method == HeadMethod::TwoPairs ? 1 : 2);
  CBIdler->setCurrentIndex(head.oneIdlerTurnsWithCrank ? 0 : 1);
  SpinSumMin->setValue(head.limits.pairSumMin);
  SpinSumMax->setValue(head.limits.pairSumMax);
}

// Builds the head from the fields afresh at each calculation, so edits count without being applied
// first. A parser that throws ends the reading there, so a wrong ratio is told before wrong
// plates. CheckHead comes last because it needs the head complete. Callers catch InputError and
// show it as a warning.
DividingHead DividingHeadWindow::TakeHead() const {
  DividingHead head;
  head.ratio = ParseHeadRatio(EditRatio->text().toStdString());
  head.plates = ParsePlates(EditPlates->text().toStdString());
  head.gears = ParseHeadGears(EditGears->text().toStdString());
  const HeadMethod methods[] = {HeadMethod::Idler, HeadMethod::TwoPairs, HeadMethod::Any};
  head.method = methods[CBMethod->currentIndex()];
  head.oneIdlerTurnsWithCrank = CBIdler->currentIndex() == 0;
  head.limits = {SpinSumMin->value(), SpinSumMax->value()};
  CheckHead(head);
  return head;
}

// The ratio fills %1 first; the plates and gears then go in together through one call, so a
// percent sign in one text cannot be taken for the place of the other. An empty gear list reads
// "нет".
QString DividingHeadWindow::HeadText(const DividingHead& head) const {
  return tr("R = %1; пластины %2; колеса %3")
      .arg(head.ratio)
      .arg(Text(PlatesText(head.plates)), head.gears.empty() ? tr("нет") : Text(GearsText(head.gears)));
}

// Only the fields change here. The preset is not remembered for the model until a division or a
// table is calculated with it.
void DividingHeadWindow::ButtonPresetClick() {
  ShowHead(CBPreset->currentIndex() == 0 ? StandardPlatesHead() : TwoSidedPlateHead());
}

void DividingHeadWindow::ButtonIndexClick() {
  // The old answer goes before the input is read, so that after a warning no result stands beside
  // input it does not belong to.
  ListAnswers->clear();
  PictureTrain->Clear();
  LabelKind->clear();
  DividingHead head;
  Rational divisions;
  try {
    head = TakeHead();
    divisions = ParseDivisions(EditDivisions->text().toStdString());
  } catch (const InputError& e) {
    dialogs_.Warning(this, TranslatedMessage(std::string(e.what())));
    return;
  }
  // Reached only when both the head and the divisions have been read, so input that was refused
  // does not replace the remembered head.
  HeadMemory::Remember(context_.model, head, dialogs_, this);
  BusyCursor busy;
  // indexing_ has to be set before a row is selected below, because ListAnswersRowChanged reads
  // the selected answer from it.
  indexing_ = IndexDivisions(head, HeadTrains(head), divisions);
  // Indexed by the value of the indexing's kind, so these names have to stand in the order of the
  // IndexingKind enumerators; a new kind needs its name here, or the lookup runs past the end.
  const QString kinds[] = {tr("Простое деление"), tr("Составное деление (две окружности одной пластины)"),
                           tr("Дифференциальное деление"), tr("Деление невозможно")};
  LabelKind->setText(
      tr("%1, делений: %2").arg(kinds[static_cast<int>(indexing_.kind)], Text(DivisionsText(indexing_.divisions))));
  for (std::size_t k = 0; k < AnswerCount(indexing_); ++k) ListAnswers->addItem(IndexingWords(indexing_, k));
  // Selecting the first answer runs ListAnswersRowChanged, which draws its gears where the
  // division is differential. With no answers there is no row to select and the picture stays
  // clear.
  ListAnswers->setCurrentRow(0);
}

void DividingHeadWindow::ListAnswersRowChanged(int row) {
  // Only differential indexing has gears to draw. The row is used as an index into its answers, so
  // the list has to hold them in the same order; a row of -1, sent when the list is cleared, ends
  // here before it is converted to an unsigned index.
  if (indexing_.kind != IndexingKind::Differential || row < 0 ||
      static_cast<std::size_t>(row) >= indexing_.differential.size())
    return PictureTrain->Clear();
  const HeadTrain& t = indexing_.differential[static_cast<std::size_t>(row)].train;
  const Method method = t.TwoPairs() ? Method::TwoPair : Method::SinglePair;
  // The bracket has no clash margins: the picture shows the gears as they mesh.
  const TrainGeometry geometry = LayOutTrain(method, {t.a, t.b, t.c, t.d}, kDefaultModule, 0, 0);
  // A single pair of 40 and 56 gives "40/56"; a second pair of 24 and 32 makes it "40/56 · 24/32".
  QString title = QStringLiteral("%1/%2").arg(t.a).arg(t.b);
  if (t.TwoPairs()) title += QStringLiteral(" · %1/%2").arg(t.c).arg(t.d);
  PictureTrain->ShowTrain(geometry, tr("Гитара головки %1").arg(title));
}

void DividingHeadWindow::ButtonTableClick() {
  const long long from = SpinFrom->value(), to = SpinTo->value();
  DividingHead head;
  try {
    head = TakeHead();
    // Both ends count: 1 to 10000 differs by 9999 and passes with 10000 rows, 1 to 10001 differs
    // by 10000 and is refused. Throwing InputError lets a wrong range share the warning below with
    // a wrong head.
    if (to < from || to - from >= kMaxTableRows)
      throw InputError(tr("Таблица делений: от меньшего числа к большему, не больше 10000 строк.").toStdString());
  } catch (const InputError& e) {
    dialogs_.Warning(this, TranslatedMessage(std::string(e.what())));
    return;
  }
  HeadMemory::Remember(context_.model, head, dialogs_, this);
  BusyCursor busy;
  rows_ = DivisionRange(head, HeadTrains(head), from, to);
  // The head is kept as text beside its rows, so the CSV and the print name the head the table was
  // calculated for, even when the fields have been edited since.
  rowsHead_ = HeadText(head);
  const std::vector<DivisionColumn>& columns = DivisionColumns();
  // Fitting and restoring the columns below sends sectionResized just as the user's dragging does.
  // While this flag is set the signal does not count as a choice; without it the first table would
  // mark its fitted widths as chosen, and hideEvent would keep them.
  fillingTable_ = true;
  // clear also removes the header's labels, so the titles are set again for each table.
  TableDivisions->clear();
  TableDivisions->setColumnCount(static_cast<int>(columns.size()));
  QStringList titles;
  for (const DivisionColumn& column : columns) titles << TranslatedMessage(QString::fromUtf8(column.title));
  TableDivisions->setHorizontalHeaderLabels(titles);
  TableDivisions->setRowCount(static_cast<int>(rows_.size()));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const std::vector<std::string> cells = DivisionCells(rows_[r].job, rows_[r].indexing, 0);
    // The loop stops one short, as the last cell gets its text from IndexingWords instead: of five
    // cells, 0 to 3 are copied and 4 is worded below. The words are those of the row's first
    // answer, number 0, although a division may have several.
    for (std::size_t c = 0; c + 1 < cells.size(); ++c)
      TableDivisions->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(Text(cells[c])));
    TableDivisions->setItem(static_cast<int>(r), static_cast<int>(cells.size() - 1),
                            new QTableWidgetItem(IndexingWords(rows_[r].indexing, 0)));
  }
  // Fitting comes first and the remembered widths go over it, so a column with no remembered width
  // keeps the one that fits its contents.
  TableDivisions->resizeColumnsToContents();
  RestoreColumns(dialogs_, *TableDivisions->horizontalHeader(), kPlaceKey);
  fillingTable_ = false;
}

void DividingHeadWindow::ButtonCsvClick() {
  // rows_ is empty until a table has been calculated, so before that there is nothing to save and
  // no file is asked for.
  if (rows_.empty()) return;
  const QString fileName =
      AskSaveFile(dialogs_, this, QStringLiteral("csv"), tr("Сохранение таблицы делений"),
                  tr("Таблицы CSV (*.csv)|*.csv"), ProposedFileName({context_.model, tr("деления")}, tr("деления")))
          .fileName;
  if (fileName.isEmpty()) return;
  try {
    // The cursor object lives inside the try block, so it is already destroyed when the handler
    // below shows the error.
    BusyCursor busy;
    SaveFileWhole(fileName.toStdString(), DivisionCsv(rows_, rowsHead_.toStdString()));
  } catch (const ProgramError& e) {
    ReportError(dialogs_, this, e);
  }
}

void DividingHeadWindow::ButtonPrintClick() {
  if (rows_.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  // Set before the printer dialog, so the wide table starts out in landscape and the user's choice
  // there comes after it.
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!dialogs_.ChoosePrinter(this, printer)) return;
  PrintOrSaveHtml(dialogs_, this, printer, DivisionTableHtml(context_.model, rowsHead_, rows_));
}

// Turns the head's ratio, the table screw and the typed lead or diameter and angle into a ratio
// text, then has the general gear calculation look for a train among the head's own gears.
void DividingHeadWindow::ButtonHelixClick() {
  LabelHelix->clear();
  DividingHead head;
  HelixRatio helix;
  try {
    head = TakeHead();
    helix = HelixFromText(head.ratio, EditTableScrew->text().toStdString(), EditHelix->text().toStdString());
  } catch (const InputError& e) {
    dialogs_.Warning(this, TranslatedMessage(std::string(e.what())));
    return;
  }
  // The request takes gears as text, so 24 becomes "24". The method is two pairs whatever CBMethod
  // says, and the settings are those Open was given.
  CalcRequest request;
  for (int gear : head.gears) request.gears.push_back(std::to_string(gear));
  request.ratioText = helix.text;
  request.method = Method::TwoPair;
  request.settings = context_.settings;
  // The view collects what the calculation would show: the warning, the error report, the fields
  // and the result are read from it once the run has ended.
  QuietView view;
  BusyCursor busy;
  // Only a finished run goes on to the text below; the other outcomes show their message and leave
  // the label empty, as it was cleared at the start.
  switch (RunCalculateCommand(request, view)) {
    case RunOutcome::Warning: return dialogs_.Warning(this, TranslatedMessage(view.warning));
    case RunOutcome::Failed: return dialogs_.ErrorReport(this, ApplicationTitle().left(63), Text(view.errorReport));
    case RunOutcome::Finished: break;
  }
  QString text = tr("i = %1").arg(Text(view.ratioText));
  // A run can finish without a train of two pairs; the ratio is then still shown, followed by the
  // text saying that no gears were found.
  if (view.result.Found(Method::TwoPair)) {
    // The lead and its deviation are worked out from the ratio of the train found, not from the
    // ratio asked for, so they tell what these gears would really cut.
    const HelixOutcome outcome = HelixOutcomeOf(helix, TrainRatio(view.result, Method::TwoPair));
    text += tr("; колеса %1/%2 · %3/%4, i = %5; шаг %6 мм, отклонение %7 ppm")
                .arg(Text(view.fields.a), Text(view.fields.b), Text(view.fields.c), Text(view.fields.d),
                     Text(view.fields.ratio), Text(FormatGeneral(outcome.lead)), Text(FormatGeneral(outcome.ppm)));
  } else {
    text += QStringLiteral("; ") + QString::fromUtf8(kNoGearsText);
  }
  LabelHelix->setText(text);
}

}  // namespace shesteran

// The controls and the menu of the main window, placed as on a 96 dpi display.

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/one_line_field.h"
#include "ui/common/push_button.h"
#include "ui/common/radio_tab_focus.h"
#include "ui/common/translated_texts.h"
#include "ui/main/gear_list_model.h"
#include "ui/main/gear_list_view.h"
#include "ui/main/main_window.h"

namespace shesteran {
namespace {

// The three panels of CreateControls fill this height exactly: 88 + 136 + 207 = 431. A change to
// one of them has to be matched in the tops of those below it and here.
constexpr int kClientWidth = 606;
constexpr int kClientHeight = 431;
// The texts below are the main window's, translated in its context.
constexpr char kContext[] = "shesteran::TForm1";

// Returns the widget under its own type, so that a caller can create, place and store it in one
// expression. The place is relative to the widget's parent. A null hint leaves the tooltip unset.
template <typename W>
W* Place(W* widget, const char* name, QRect place, const char* hint = nullptr) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(place);
  if (hint) SetTranslated(widget, "toolTip", kContext, hint);
  return widget;
}

// Controls put on a panel count their coordinates from its corner, not from the client area's.
QFrame* Panel(QWidget* parent, const char* name, QRect place) {
  auto* panel = Place(new QFrame(parent), name, place);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return panel;
}

QGroupBox* Group(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* group = Place(new QGroupBox(parent), name, place);
  SetTranslated(group, "title", kContext, caption);
  return group;
}

// Takes a point, not a rectangle: adjustSize fits the label to the caption and font it has at this
// moment, so the caption has to be set first. A caller that wants a fixed size resizes the
// returned label.
QLabel* Label(QWidget* parent, const char* name, const char* caption, QPoint place) {
  auto* label = new QLabel(parent);
  SetTranslated(label, "text", kContext, caption);
  label->setObjectName(QLatin1String(name));
  label->move(place);
  label->adjustSize();
  return label;
}

// For captions longer than a line: the rectangle is fixed, and the text wraps inside its width.
QLabel* WrappedLabel(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* label = Place(new QLabel(parent), name, place);
  SetTranslated(label, "text", kContext, caption);
  label->setWordWrap(true);
  return label;
}

// The dash stands for "no result yet" and is not translated. The caller chooses only the
// horizontal alignment; vertical centring is added here.
QLabel* ValueLabel(QWidget* parent, const char* name, QRect place, Qt::Alignment alignment) {
  auto* label = Place(new QLabel(QStringLiteral("-"), parent), name, place);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// The text is the field's starting content, decoded from UTF-8 and not translated, while the hint
// is.
QLineEdit* Edit(QWidget* parent, const char* name, const char* text, QRect place, const char* hint) {
  QLineEdit* edit = Place(new QLineEdit(QString::fromUtf8(text), parent), name, place, hint);
  KeepOnOneLine(edit);
  return edit;
}

// The button is created with an empty caption because SetTranslated supplies it, which lets the
// caption follow a change of language.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect place, const char* hint) {
  QPushButton* button = Place(PushButton(name, "", parent), name, place, hint);
  SetTranslated(button, "text", kContext, caption);
  return button;
}

// The menu owns the action, so a caller may drop the pointer once it has set the shortcut and the
// connection.
QAction* Item(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(QString());
  SetTranslated(action, "text", kContext, caption);
  action->setObjectName(QLatin1String(name));
  return action;
}

}  // namespace

// The font is set on the client area before any child exists: children inherit it, and Label
// measures its caption with the font in force when it is called. SetTabOrder comes last because it
// reads the pointers that the three panel methods store.
void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  QFont font = client->font();
  font.setPixelSize(12);
  client->setFont(font);

  // Each top is the sum of the heights above it: 0, then 88, then 88 + 136 = 224.
  CreateSourceData(Panel(client, "Panel1", {0, 0, kClientWidth, 88}));
  CreateGearList(Panel(client, "Panel2", {0, 88, kClientWidth, 136}));
  CreateCalculation(Panel(client, "Panel3", {0, 224, kClientWidth, 207}));
  SetTabOrder();
}

// The group stands one pixel inside its panel on each side, 604 by 86 in 606 by 88, so that the
// raised frame stays visible.
void TForm1::CreateSourceData(QWidget* panel) {
  IshData = Group(panel, "IshData", QT_TR_NOOP("Исходные Данные"), {1, 1, kClientWidth - 2, 86});
  // The fixed size replaces the one fitted to the caption: the label ends at 8 + 120 = 128 in any
  // language, 8 pixels before the field at 136.
  Label(IshData, "Label1", QT_TR_NOOP("Модель станка:"), {8, 24})->resize(120, 16);
  Label(IshData, "Label2", QT_TR_NOOP("Тип гитары:"), {8, 56})->resize(120, 16);
  Edit3 = Edit(IshData, "Edit3", kUnknownText, {136, 24, 377, 25}, QT_TR_NOOP("Модель станка"));
  Edit4 = Edit(IshData, "Edit4", kUnknownText, {136, 56, 377, 25}, QT_TR_NOOP("Тип гитары"));
}

// The two groups share the panel's width: the list takes 606 - 2 - 129 = 475 pixels from x = 1 and
// ends at 476, where the editing group starts; that one ends at 605, a pixel short of the edge.
// Changing kEditWidth moves the border between them and keeps both edges.
void TForm1::CreateGearList(QWidget* panel) {
  constexpr int kEditWidth = 129;
  GroupBox1 =
      Group(panel, "GroupBox1", QT_TR_NOOP("Список Имеющихся Шестерен"), {1, 1, kClientWidth - 2 - kEditWidth, 134});
  // The list is sized by a layout that fills the group inside these margins, unlike the controls
  // placed by coordinates.
  auto* fill = new QVBoxLayout(GroupBox1);
  fill->setContentsMargins(4, 2, 4, 4);
  auto* view = new GearListView(GroupBox1);
  lbxListKol = view;
  lbxListKol->setObjectName(QStringLiteral("lbxListKol"));
  lbxListKol->setToolTip(QT_TR_NOOP("Список шестерен"));
  gearModel_ = new GearListModel(set_.gears, this);
  lbxListKol->setModel(gearModel_);
  fill->addWidget(lbxListKol);
  // Has to follow setModel: the view gets its selection model together with the model, and a
  // connection made to an earlier one would not report the new list's current row.
  connect(lbxListKol->selectionModel(), &QItemSelectionModel::currentChanged, this, &TForm1::lbxListKolSelect);

  GroupBox2 =
      Group(panel, "GroupBox2", QT_TR_NOOP("Редактирование"), {kClientWidth - 1 - kEditWidth, 1, kEditWidth, 134});
  Edit1 = Edit(GroupBox2, "Edit1", "", {8, 24, 89, 24}, QT_TR_NOOP("Новая шестерня"));
  Button1 = Button(GroupBox2, "Button1", QT_TR_NOOP("Добавить"), {8, 56, 89, 24}, QT_TR_NOOP("Добавить шестерню"));
  Button2 =
      Button(GroupBox2, "Button2", QT_TR_NOOP("Удалить"), {8, 80, 89, 24}, QT_TR_NOOP("Удалить выделенную шестерню"));
  Button3 =
      Button(GroupBox2, "Button3", QT_TR_NOOP("Очистить"), {8, 104, 89, 24}, QT_TR_NOOP("Очистить список шестерен"));
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

// Builds the method choice, the two input fields and the buttons, then hands the bottom group to
// CreateResults.
void TForm1::CreateCalculation(QWidget* panel) {
  RGMetod = Group(panel, "RGMetod", QT_TR_NOOP("Выбор метода расчета"), {1, 1, kClientWidth - 2, 41});
  methodItems_ = new QButtonGroup(this);
  const char* items[] = {QT_TR_NOOP("для однопарных гитар"), QT_TR_NOOP("для двухпарных гитар ")};
  // Two equal columns inside margins of 8 pixels: (606 - 2 - 16) / 2 = 294, so the second item
  // starts at 8 + 294 = 302.
  const int column = (kClientWidth - 2 - 16) / 2;
  for (int i = 0; i < 2; ++i) {
    auto* item = new QRadioButton(RGMetod);
    SetTranslated(item, "text", kContext, items[i]);
    item->setObjectName(QStringLiteral("RGMetodItem%1").arg(i));
    item->setGeometry(8 + i * column, 17, column - 4, 20);
    // The id is the index in items: 0 for the one-pair method, 1 for the two-pair method.
    // Reordering the captions would change what an id means.
    methodItems_->addButton(item, i);
  }
  // Checked before the signal is connected, so RGMetodClick does not run while the controls below,
  // Edit2 among them, are still to be created.
  methodItems_->button(0)->setChecked(true);
  KeepTabOnCheckedItem(methodItems_);
  // A change of method toggles both items, one off and one on; the test lets RGMetodClick run once
  // for it.
  connect(methodItems_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) RGMetodClick();
  });

  Label3 = WrappedLabel(panel, "Label3", QT_TR_NOOP("Условие зацепления (сумма зубьев колес, только для однопарных):"),
                        {8, 48, 337, 33});
  Edit2 = Edit(panel, "Edit2", "", {360, 56, 121, 24}, QT_TR_NOOP("Условие зацепления"));
  WrappedLabel(panel, "Label4", QT_TR_NOOP("Передаточное отношение (десятичная или обыкновенная дробь):"),
               {8, 80, 337, 33});
  Edit5 = Edit(panel, "Edit5", "", {360, 88, 121, 24}, QT_TR_NOOP("Передаточное отношение гитары"));
  Button4 = Button(panel, "Button4", QT_TR_NOOP("Вычислить"), {496, 48, 89, 33}, QT_TR_NOOP("Начать расчет"));
  Button5 =
      Button(panel, "Button5", QT_TR_NOOP("Очистить"), {496, 88, 89, 33}, QT_TR_NOOP("Очистить результаты расчета"));
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  // The window sees the events of these two fields in its eventFilter before the fields do.
  for (QLineEdit* edit : {Edit1, Edit5}) edit->installEventFilter(this);

  // The top is counted from the panel's bottom: 207 - 1 - 74 = 132, which leaves one pixel under
  // the group.
  CreateResults(Group(panel, "GroupBox3", QT_TR_NOOP("Результаты расчета"), {1, 207 - 1 - 74, kClientWidth - 2, 74}));
}

// The letters stand in two columns, A over B and C over D, and their values go to Label8, Label9,
// Label12 and Label13 in that order. Only the value labels are kept in members; the captions
// belong to the group and are not touched again here.
void TForm1::CreateResults(QWidget* group) {
  constexpr Qt::Alignment kCentre = Qt::AlignHCenter, kRight = Qt::AlignRight;
  Label(group, "Label6", "A - ", {16, 24});
  Label(group, "Label7", "B - ", {16, 48});
  Label(group, "Label10", "C - ", {96, 24});
  Label(group, "Label11", "D - ", {96, 48});
  Label8 = ValueLabel(group, "Label8", {40, 24, 44, 16}, kCentre);
  Label9 = ValueLabel(group, "Label9", {40, 48, 44, 16}, kCentre);
  Label12 = ValueLabel(group, "Label12", {120, 24, 44, 16}, kCentre);
  Label13 = ValueLabel(group, "Label13", {120, 48, 44, 16}, kCentre);
  // The line at x = 192 lies between the gear values, which end at 120 + 44 = 164, and the
  // captions starting at 200.
  auto* bevel = Place(new QFrame(group), "Bevel1", {184 + 8, 24, 2, 42});
  bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  Label(group, "Label14", QT_TR_NOOP("Передаточное отношение:"), {200, 24});
  Label(group, "Label5", QT_TR_NOOP("Абсолютная погрешность:"), {200, 48});
  Label15 = ValueLabel(group, "Label15", {424, 24, 156, 16}, kRight);
  Label16 = ValueLabel(group, "Label16", {424, 48, 156, 16}, kRight);
}

// Has to run before CreateLanguageMenu, which adds its submenu to miCalc. Each shortcut must be
// unique in the window, Ctrl+Shift+L of the language menu included: Qt triggers neither of two
// actions that share one.
void TForm1::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  N1 = bar->addMenu(QString());
  SetTranslated(N1, "title", kContext, QT_TR_NOOP("&Файл"));
  N1->setObjectName(QStringLiteral("N1"));
  miNew = Item(N1, "miNew", QT_TR_NOOP("Новый"));
  miOpen = Item(N1, "miOpen", QT_TR_NOOP("Открыть"));
  miSave = Item(N1, "miSave", QT_TR_NOOP("Сохранить как..."));
  N5 = Item(N1, "N5", QT_TR_NOOP("Настройки..."));
  N1->addSeparator()->setObjectName(QStringLiteral("N2"));
  miExit = Item(N1, "miExit", QT_TR_NOOP("Вы&ход"));
  miExit->setShortcut(Qt::Key_F10);
  // This separator and the three items after it start hidden, so the menu ends at the exit item
  // until they are shown.
  mifi0 = N1->addSeparator();
  mifi0->setObjectName(QStringLiteral("mifi0"));
  mifi0->setVisible(false);
  for (int k = 1; k <= 3; ++k) {
    QAction* item = N1->addAction(QString());
    item->setObjectName(QStringLiteral("mifi%1").arg(k));
    item->setVisible(false);
    // k is captured by value, so each item passes its own number. Numbers run from 1 and the array
    // from 0: item mifi2 is stored in mifi[1] and calls mifiClick(2).
    connect(item, &QAction::triggered, this, [this, k] { mifiClick(k); });
    mifi[k - 1] = item;
  }
  miCalc = bar->addMenu(QString());
  SetTranslated(miCalc, "title", kContext, QT_TR_NOOP("&Расчет"));
  miCalc->setObjectName(QStringLiteral("miCalc"));
  miAlternatives = Item(miCalc, "miAlternatives", QT_TR_NOOP("&Варианты..."));
  miAlternatives->setShortcut(Qt::CTRL | Qt::Key_L);
  miThreads = Item(miCalc, "miThreads", QT_TR_NOOP("&Резьба..."));
  miThreads->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  miChart = Item(miCalc, "miChart", QT_TR_NOOP("&Таблица резьб..."));
  miChart->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
  miHobbing = Item(miCalc, "miHobbing", QT_TR_NOOP("&Зубофрезерный станок..."));
  miHobbing->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
  miThirdPair = Item(miCalc, "miThirdPair", QT_TR_NOOP("Третья &пара..."));
  miThirdPair->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  miDividingHead = Item(miCalc, "miDividingHead", QT_TR_NOOP("&Делительная головка..."));
  miDividingHead->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  QAction* miCheckTrain = Item(miCalc, "miCheckTrain", QT_TR_NOOP("Проверка &гитары..."));
  miCheckTrain->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  miCalc->addSeparator();
  QAction* miExportMachine = Item(miCalc, "miExportMachine", QT_TR_NOOP("Экспорт станка..."));
  QAction* miImportMachine = Item(miCalc, "miImportMachine", QT_TR_NOOP("Импорт станка..."));
  miExportMachine->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  miImportMachine->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
  N3 = bar->addMenu(QString());
  SetTranslated(N3, "title", kContext, QT_TR_NOOP("&Помощь"));
  N3->setObjectName(QStringLiteral("N3"));
  N4 = Item(N3, "N4", QT_TR_NOOP("О программе"));

  connect(miNew, &QAction::triggered, this, &TForm1::miNewClick);
  connect(miOpen, &QAction::triggered, this, &TForm1::miOpenClick);
  connect(miSave, &QAction::triggered, this, &TForm1::miSaveClick);
  connect(N5, &QAction::triggered, this, &TForm1::N5Click);
  connect(miExit, &QAction::triggered, this, &TForm1::miExitClick);
  connect(N4, &QAction::triggered, this, &TForm1::N4Click);
  connect(miAlternatives, &QAction::triggered, this, &TForm1::miAlternativesClick);
  connect(miThreads, &QAction::triggered, this, &TForm1::miThreadsClick);
  connect(miChart, &QAction::triggered, this, &TForm1::miChartClick);
  connect(miHobbing, &QAction::triggered, this, &TForm1::miHobbingClick);
  connect(miThirdPair, &QAction::triggered, this, &TForm1::miThirdPairClick);
  connect(miDividingHead, &QAction::triggered, this, &TForm1::miDividingHeadClick);
  connect(miCheckTrain, &QAction::triggered, this, &TForm1::miCheckTrainClick);
  connect(miExportMachine, &QAction::triggered, this, &TForm1::miExportMachineClick);
  connect(miImportMachine, &QAction::triggered, this, &TForm1::miImportMachineClick);
}

// Links the controls in reading order, from the top panel to the bottom one. Both method items are
// listed so that the chain passes through whichever of them is checked.
void TForm1::SetTabOrder() {
  QWidget* order[] = {
      Edit3, Edit4, lbxListKol, Edit1,  Button1, Button2, Button3, methodItems_->button(0), methodItems_->button(1),
      Edit2, Edit5, Button4,    Button5};
  // Starts at 1 because each call links a control to the one before it; 13 controls give 12 links.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace shesteran

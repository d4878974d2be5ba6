#pragma once
// The main window (unit Main, object Form1): the current gear set with its gear
// list, the inputs and results of a calculation, and the menu with the file
// commands, the recent files, the settings and the About box. Its controls
// are the only place where the gear set and the calculation inputs are held.

#include <QMainWindow>
#include <QString>

#include <functional>

#include "core/calc/calc_run.h"
#include "core/search/search_result.h"
#include "core/settings/calc_settings.h"
#include "data/gear_set/gear_set.h"
#include "data/recent_files/recent_files.h"
#include "ui/common/program_language.h"

class QAction;
class QButtonGroup;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;

namespace shesteran {

class AlternativesWindow;
class ChartWindow;
class HobWindow;
class ThirdPairDialog;
struct ChartContext;
class Dialogs;
class DividingHeadWindow;
class GearListModel;
class ProgramError;
class TAboutBox;
class TForm3;
class ThreadDialog;
class TrainCheckDialog;

inline constexpr const char* kGearSetFilter = QT_TRANSLATE_NOOP("shesteran::TForm1", "Наборы шестерен (*.pmz)|*.pmz");
inline constexpr const char* kOpenDialogTitle =
    QT_TRANSLATE_NOOP("shesteran::TForm1", "Открытие файла с  набором шестерен");
inline constexpr const char* kSaveDialogTitle =
    QT_TRANSLATE_NOOP("shesteran::TForm1", "Сохранение файла с  набором шестерен");

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Creation is the window's FormCreate: the caption "Шестеран - [new]", then
  // the recent-file list from "rdq_pm.lrf" (a failure is reported).
  TForm1(const CalcSettings& settings, Dialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // The settings dialog, created after the main window; "Настройки..." shows it.
  void SetSettingsDialog(QDialog* dialog) { settingsDialog_ = dialog; }
  // Or what creates it the first time "Настройки..." is chosen.
  void SetSettingsDialogCreator(std::function<QDialog*()> create) { createSettingsDialog_ = std::move(create); }

  // The caption as last set by start-up, New, Open, a recent entry or Save as.
  const QString& SavedCaption() const { return savedCaption_; }
  const GearList& Gears() const { return set_.gears; }
  const RecentFiles& Recent() const { return recent_; }
  // True while a calculation runs; the window's commands wait for its end.
  bool Running() const { return running_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class MainCalcView;

  // Layout (main_window_layout.cpp).
  void CreateControls();
  void CreateSourceData(QWidget* panel);
  void CreateGearList(QWidget* panel);
  void CreateCalculation(QWidget* panel);
  void CreateResults(QWidget* panel);
  void CreateMenu();
  // The language menu and its command (main_window_language.cpp).
  void CreateLanguageMenu();
  void miLanguageClick(Language language);
  void SetTabOrder();

  // Start-up and shut-down.
  void FormCreate();
  void FormClose();

  // Gear list commands.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void ShowGears();
  void lbxListKolSelect();

  // Calculation (main_window_calc.cpp).
  void Button4Click();
  void Button5Click();
  void ClearResults();
  void ShowResultTexts(const ResultTexts& texts, bool withCD);
  CalcRequest TakeCalcRequest() const;

  // Method switch and focus-driven buttons.
  void RGMetodClick();
  int MethodItem() const;
  void SetMethodItem(int item);
  void Edit1Enter();
  void Edit1Exit();
  void Edit5Enter();
  void Edit5Exit();

  // File commands and recent files (main_window_files.cpp).
  void miNewClick();
  void miOpenClick();
  void miSaveClick();
  void mifiClick(int k);
  bool LoadGearSetFile(const QString& fileName);
  void TakeGearSetFields();
  void ShowGearSetFields();
  void SetDocumentCaption(const QString& caption);
  void UpdateRecentMenu();
  void PushRecentFile(const QString& fileName);

  // Calculation menu.
  void miAlternativesClick();
  void AlternativeChosen(const ResultTexts& texts, const QString& ratioText);
  // Thread jobs (main_window_jobs.cpp).
  void miThreadsClick();
  void miChartClick();
  void miThirdPairClick();
  // The chart's inputs: the calculation's, the lead screw of the machine model.
  ChartContext TakeChartContext();
  // An open chart follows every change of its inputs.
  void ChartInputsChanged();
  // The dividing head (main_window_head.cpp).
  void miDividingHeadClick();
  void ThreadRatioChosen(const QString& ratioText, bool calculate);
  // Gear hobbing (main_window_hobbing.cpp).
  void miHobbingClick();
  // The lathe (main_window_lathe.cpp): machine profiles, a mounted train checked.
  void miExportMachineClick();
  void miImportMachineClick();
  void miCheckTrainClick();

  // Other menu commands.
  void N4Click();
  void N5Click();
  void miExitClick();

  void Report(const ProgramError& error);

  const CalcSettings& settings_;
  Dialogs& dialogs_;
  // The gears. Its text fields are held by Edit3, Edit4 and Edit2 and copied
  // in only for loading and saving.
  GearSet set_;
  RecentFiles recent_;
  QString savedCaption_;
  QString captionSource_;  // the saved caption before its translation
  QString gearSetFile_;    // the file the gears came from or went to last; "" for a new set
  bool running_ = false;
  bool closeAfterRun_ = false;
  bool centred_ = false;
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;

  GearListModel* gearModel_ = nullptr;
  QDialog* settingsDialog_ = nullptr;
  std::function<QDialog*()> createSettingsDialog_;
  TForm3* progress_ = nullptr;
  TAboutBox* aboutBox_ = nullptr;
  AlternativesWindow* alternatives_ = nullptr;
  ThreadDialog* threadDialog_ = nullptr;
  ChartWindow* chartWindow_ = nullptr;
  HobWindow* hobWindow_ = nullptr;
  ThirdPairDialog* thirdPairDialog_ = nullptr;
  DividingHeadWindow* headWindow_ = nullptr;
  TrainCheckDialog* trainCheck_ = nullptr;

  QGroupBox* IshData = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QListView* lbxListKol = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QGroupBox* RGMetod = nullptr;
  QButtonGroup* methodItems_ = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QLabel* Label8 = nullptr;   // A
  QLabel* Label9 = nullptr;   // B
  QLabel* Label12 = nullptr;  // C
  QLabel* Label13 = nullptr;  // D
  QLabel* Label15 = nullptr;  // ratio obtained
  QLabel* Label16 = nullptr;  // absolute error

  QMenu* N1 = nullptr;
  QAction* miNew = nullptr;
  QAction* miOpen = nullptr;
  QAction* miSave = nullptr;
  QAction* N5 = nullptr;
  QAction* miExit = nullptr;
  QAction* mifi0 = nullptr;
  QAction* mifi[3] = {};
  QMenu* miCalc = nullptr;
  QAction* miAlternatives = nullptr;
  QAction* miThreads = nullptr;
  QAction* miChart = nullptr;
  QAction* miHobbing = nullptr;
  QAction* miThirdPair = nullptr;
  QAction* miDividingHead = nullptr;
  QMenu* miLanguage = nullptr;
  QAction* miRussian = nullptr;
  QAction* miEnglish = nullptr;
  QMenu* N3 = nullptr;
  QAction* N4 = nullptr;
};

}  // namespace shesteran

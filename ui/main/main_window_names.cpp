/*
 * Finds the main window's controls by object name and gives them translated accessible names, so
 * it has to run after the controls are created and named.
 */
#include "ui/main/main_window_names.h"

#include <QCoreApplication>
#include <QWidget>

namespace shesteran {

void NameMainWindowControls(QWidget& form) {
  // The two "Очистить" buttons are told apart by their hints.
  static const struct {
    // Must equal the object name set when the control was created.
    const char* control;
    const char* name;
  } kNames[] = {
      {"Edit3", QT_TRANSLATE_NOOP("TForm1", "Модель станка")},
      {"Edit4", QT_TRANSLATE_NOOP("TForm1", "Тип гитары")},
      {"lbxListKol", QT_TRANSLATE_NOOP("TForm1", "Список имеющихся шестерен")},
      {"Edit1", QT_TRANSLATE_NOOP("TForm1", "Новая шестерня")},
      {"Button3", QT_TRANSLATE_NOOP("TForm1", "Очистить список шестерен")},
      {"Edit2", QT_TRANSLATE_NOOP("TForm1", "Условие зацепления (сумма зубьев колес, только для однопарных)")},
      {"Edit5", QT_TRANSLATE_NOOP("TForm1", "Передаточное отношение (десятичная или обыкновенная дробь)")},
      {"Button5", QT_TRANSLATE_NOOP("TForm1", "Очистить результаты расчета")},
  };
  // A control that is not found is skipped silently. The translation is taken at the time of the
  // call, so a later change of language needs another call.
  for (const auto& entry : kNames)
    if (auto* control = form.findChild<QWidget*>(QLatin1String(entry.control)))
      control->setAccessibleName(QCoreApplication::translate("TForm1", entry.name));
}

}  // namespace shesteran

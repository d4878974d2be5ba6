# The main window, the progress window and the About box.
list(APPEND UI_MAIN_SOURCES
  about_box.cpp
  gear_list_model.cpp
  main_calc_view.cpp
  main_gear_list_view.cpp
  main_program_icon.cpp
  main_window.cpp
  main_window_calc.cpp
  main_window_files.cpp
  main_window_jobs.cpp
  main_window_layout.cpp
  progress_window.cpp
  qt_dialogs.cpp
)

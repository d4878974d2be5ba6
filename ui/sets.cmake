# The settings dialog (unit Sets).
list(APPEND UI_SETS_SOURCES settings_dialog.cpp sets_layout.cpp sets_radio_group.cpp spin_edit.cpp)

# The "Варианты" window: the ranked list of the current calculation.
list(APPEND UI_ALTERNATIVES_SOURCES
  alternatives/alternatives_model.cpp
  alternatives/alternatives_window.cpp
  alternatives/train_drawing.cpp
  alternatives/train_panel.cpp
  alternatives/train_picture.cpp
)

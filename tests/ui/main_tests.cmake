# Window tests of the main window, the progress window and the About box.
foreach(suite main_window main_calc main_files main_examples)
  add_executable(ui_${suite}_tests ${suite}_test.cpp main_fixture.h)
  target_link_libraries(ui_${suite}_tests PRIVATE ui Qt6::Test)
  target_include_directories(ui_${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ui_${suite}_tests COMMAND ui_${suite}_tests)
  set_tests_properties(ui_${suite}_tests PROPERTIES ENVIRONMENT "${UI_TEST_ENVIRONMENT}")
endforeach()

# The example gear sets of examples/, opened as the README's quick start opens them.
target_include_directories(ui_main_examples_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_compile_definitions(ui_main_examples_tests PRIVATE SHESTERAN_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")

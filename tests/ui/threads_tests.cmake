# Window tests of the thread-job dialog.
add_executable(ui_threads_tests thread_dialog_test.cpp main_fixture.h user_config_fixture.h)
target_link_libraries(ui_threads_tests PRIVATE ui Qt6::Test)
target_include_directories(ui_threads_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME ui_threads_tests COMMAND ui_threads_tests)
set_tests_properties(ui_threads_tests PROPERTIES ENVIRONMENT "${UI_TEST_ENVIRONMENT}")

# Window tests of the thread chart (printing reads the PDF back with poppler-utils).
add_executable(ui_chart_tests chart_window_test.cpp main_fixture.h user_config_fixture.h)
target_link_libraries(ui_chart_tests PRIVATE ui Qt6::Test)
# The example gear sets of examples/ for the README's picture of the window.
target_include_directories(ui_chart_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_compile_definitions(ui_chart_tests PRIVATE SHESTERAN_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
add_test(NAME ui_chart_tests COMMAND ui_chart_tests)
set_tests_properties(ui_chart_tests PROPERTIES ENVIRONMENT "${UI_TEST_ENVIRONMENT}")

# Window tests of the settings dialog.
add_executable(ui_sets_tests settings_dialog_test.cpp)
target_link_libraries(ui_sets_tests PRIVATE ui Qt6::Test)
target_include_directories(ui_sets_tests PRIVATE ${PROJECT_SOURCE_DIR})
add_test(NAME ui_sets_tests COMMAND ui_sets_tests)
set_tests_properties(ui_sets_tests PROPERTIES ENVIRONMENT "${UI_TEST_ENVIRONMENT}")

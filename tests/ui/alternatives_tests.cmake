# Window tests of the "Варианты" window.
add_executable(ui_alternatives_tests alternatives_window_test.cpp main_fixture.h user_config_fixture.h)
target_link_libraries(ui_alternatives_tests PRIVATE ui Qt6::Test)
target_include_directories(ui_alternatives_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME ui_alternatives_tests COMMAND ui_alternatives_tests)
set_tests_properties(ui_alternatives_tests PROPERTIES ENVIRONMENT "${UI_TEST_ENVIRONMENT}")

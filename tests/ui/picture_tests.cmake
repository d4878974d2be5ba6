# Window tests of the picture of a train beside the "Варианты" table.
add_executable(ui_picture_tests train_picture_test.cpp main_fixture.h)
target_link_libraries(ui_picture_tests PRIVATE ui Qt6::Test)
target_include_directories(ui_picture_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME ui_picture_tests COMMAND ui_picture_tests)
set_tests_properties(ui_picture_tests PROPERTIES ENVIRONMENT "${UI_TEST_ENVIRONMENT}")

# A long random session in the main window; a short one with a fixed seed
# here, any seed and length by scripts/monkey.sh.
add_executable(ui_monkey_test monkey_test.cpp monkey_watchdog.h recording_dialogs.h)
target_link_libraries(ui_monkey_test PRIVATE ui Qt6::Test)
target_include_directories(ui_monkey_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/..)
# The sanitizers make every step ten to twenty times slower.
if(SHESTERAN_SANITIZE)
  set(MONKEY_STEP_SECONDS 30)
else()
  set(MONKEY_STEP_SECONDS 5)
endif()
add_test(NAME ui_monkey COMMAND ui_monkey_test --seed 1 --actions 600 --step-seconds ${MONKEY_STEP_SECONDS})
set_tests_properties(ui_monkey PROPERTIES ENVIRONMENT "${UI_TEST_ENVIRONMENT}")

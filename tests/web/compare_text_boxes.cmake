# Runs the text box maker and fails when its output differs from the committed file.
execute_process(COMMAND ${MAKER} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "text_box_maker failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "${COMMITTED} is out of date: run text_box_maker ${COMMITTED}")
endif()

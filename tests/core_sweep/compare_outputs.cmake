# Runs the native sweep and the WebAssembly sweep under Node.js with the same arguments
# and fails on the first line where their outputs differ.
# -DNATIVE=<program> -DNODE=<node> -DWEB=<script.js> -DARGS=<arguments as a list>
execute_process(COMMAND ${NATIVE} ${ARGS} OUTPUT_VARIABLE native RESULT_VARIABLE native_result)
execute_process(COMMAND ${NODE} ${WEB} ${ARGS} OUTPUT_VARIABLE web RESULT_VARIABLE web_result)
if(NOT native_result EQUAL 0 OR NOT web_result EQUAL 0)
  message(FATAL_ERROR "sweep failed: native ${native_result}, web ${web_result}")
endif()
string(REPLACE "\n" ";" native_lines "${native}")
string(REPLACE "\n" ";" web_lines "${web}")
list(LENGTH native_lines native_count)
list(LENGTH web_lines web_count)
if(native_count EQUAL 0 OR NOT native_count EQUAL web_count)
  message(FATAL_ERROR "native gave ${native_count} lines, web ${web_count}")
endif()
# Lines hold the visible digest and, for the angles, the raw bits' digest after "raw":
# the visible part must agree; raw differences are counted for the record.
set(raw_differences 0)
math(EXPR last "${native_count} - 1")
foreach(i RANGE ${last})
  list(GET native_lines ${i} a)
  list(GET web_lines ${i} b)
  string(REGEX REPLACE " raw .*" "" visible_a "${a}")
  string(REGEX REPLACE " raw .*" "" visible_b "${b}")
  if(NOT visible_a STREQUAL visible_b)
    message(FATAL_ERROR "native and web differ:\n  native: ${a}\n  web:    ${b}\n"
                        "(core_sweep position ANGLE ENERGY prints one position's values)")
  endif()
  if(NOT a STREQUAL b)
    math(EXPR raw_differences "${raw_differences} + 1")
  endif()
endforeach()
message(STATUS "${native_count} lines agree; model bits behind them differ on ${raw_differences}")

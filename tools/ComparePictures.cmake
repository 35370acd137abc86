# Runs the picture generator into OUTPUT and fails unless every file it makes is byte for byte
# the committed one under EXPECTED, and nothing committed is missing from its output.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_pictures failed: ${result}")
endif()

file(GLOB made RELATIVE ${OUTPUT} ${OUTPUT}/strips/*.bmp ${OUTPUT}/*.bmp ${OUTPUT}/*.ico)
file(GLOB committed RELATIVE ${EXPECTED} ${EXPECTED}/strips/*.bmp ${EXPECTED}/side213.bmp ${EXPECTED}/icon128.ico)
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "generated files:\n  ${made}\ndiffer from the committed ones:\n  ${committed}")
endif()
list(LENGTH made count)
if(NOT count EQUAL 86)
  message(FATAL_ERROR "expected 84 strips, the side picture and the icon; got ${count} files")
endif()

set(differing "")
foreach(name ${made})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${name} ${EXPECTED}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "committed pictures differ from the generator's output: ${differing}\n"
                      "Regenerate them with: make_pictures res")
endif()
file(REMOVE_RECURSE ${OUTPUT})

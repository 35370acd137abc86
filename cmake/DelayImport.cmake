# Delay-loaded import libraries: a system DLL linked through one is loaded at the first call of
# one of its functions instead of at process start. Built from the toolchain's own import
# library: its __imp_ symbols name every export. The toolchain's helper loads each library
# through the program's notify hook (win32/DllSearch.cpp): from the system folder only, never by
# a bare name that would search the program's folder.
#
# Script mode (cmake -P): NM, DLLTOOL, AR, OBJCOPY, IMPORT_LIB, DLL, KILL_AT, DEF, OUTPUT.
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${NM} ${IMPORT_LIB} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  # i686 names carry one more underscore (__imp__Name@8), x86-64 ones none (__imp_Name).
  string(REGEX MATCHALL " I __imp__?[A-Za-z0-9_@?$]+" imports "${symbols}")
  set(exports "")
  foreach(entry ${imports})
    string(REGEX REPLACE "^ I __imp_" "" name "${entry}")
    if(KILL_AT)
      string(REGEX REPLACE "^_" "" name "${name}")
    endif()
    string(APPEND exports "  ${name}\n")
  endforeach()
  file(WRITE ${DEF} "LIBRARY ${DLL}\nEXPORTS\n${exports}")
  set(kill "")
  if(KILL_AT)
    set(kill --kill-at)
  endif()
  execute_process(COMMAND ${DLLTOOL} --input-def ${DEF} --dllname ${DLL} --output-delaylib ${OUTPUT}
                          --temp-prefix delay_${DLL} ${kill}
                  COMMAND_ERROR_IS_FATAL ANY)
  # dlltool puts the late-bound address table in .idata, where the i386 linker treats it as a
  # load-time import and leaves every entry 0; in its own .didat section it is only data. The
  # x86-64 linker gets it right where it is (and the moved table crashes there).
  if(NOT KILL_AT)
    return()
  endif()
  set(members ${DLL}-members)
  file(REMOVE_RECURSE ${members})
  file(MAKE_DIRECTORY ${members})
  execute_process(COMMAND ${AR} t ${CMAKE_CURRENT_BINARY_DIR}/${OUTPUT} OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" names "${names}")
  list(FILTER names EXCLUDE REGEX "^$")
  execute_process(COMMAND ${AR} x ${CMAKE_CURRENT_BINARY_DIR}/${OUTPUT} WORKING_DIRECTORY ${members}
                  COMMAND_ERROR_IS_FATAL ANY)
  set(renames "")
  foreach(part 4 5 6 7)
    list(APPEND renames --rename-section ".idata$${part}=.didat$${part},alloc,load,data,contents")
  endforeach()
  foreach(name ${names})
    execute_process(COMMAND ${OBJCOPY} ${renames} ${name} WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(REMOVE ${OUTPUT})
  execute_process(COMMAND ${AR} rcsD ${CMAKE_CURRENT_BINARY_DIR}/${OUTPUT} ${names} WORKING_DIRECTORY ${members}
                  COMMAND_ERROR_IS_FATAL ANY)
  return()
endif()

# delay_import_library(TARGET NAME): an imported library target TARGET that loads NAME.dll late.
function(delay_import_library target name)
  find_library(${target}_IMPORT_LIB NAMES lib${name}.a REQUIRED)
  set(output ${CMAKE_BINARY_DIR}/delay/lib${name}-delay.a)
  set(kill_at OFF)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(kill_at ON)
  endif()
  # Run in its folder with a bare name: the library's name goes into its symbols.
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL} -DAR=${CMAKE_AR} -DOBJCOPY=${CMAKE_OBJCOPY}
            -DIMPORT_LIB=${${target}_IMPORT_LIB}
            -DDLL=${name}.dll -DKILL_AT=${kill_at} -DDEF=${name}.def -DOUTPUT=lib${name}-delay.a
            -P ${CMAKE_SOURCE_DIR}/cmake/DelayImport.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/DelayImport.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/delay
    COMMENT "Delay-load library for ${name}.dll")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delay)
  add_custom_target(${target}_build DEPENDS ${output})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${output})
  add_dependencies(${target} ${target}_build)
endfunction()

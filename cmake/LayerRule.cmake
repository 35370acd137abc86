if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()

# The floors of the program, lowest first. A layer's sources include only its own folder and the
# layers below it; the resource ids (res/) are the dialog's, seen from app/ up.
set(SETUP_LAYERS seams core probe texts install app win32)
set(SETUP_LAYER_RESOURCES_FROM app)

# The folders that sources of layer may include, the layer's own last.
function(setup_layer_sees layer out)
  list(FIND SETUP_LAYERS ${layer} at)
  list(FIND SETUP_LAYERS ${SETUP_LAYER_RESOURCES_FROM} resourcesFrom)
  list(SUBLIST SETUP_LAYERS 0 ${at} seen)
  if(at GREATER_EQUAL resourcesFrom)
    list(APPEND seen res)
  endif()
  list(APPEND seen ${layer})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Stops with one line per include of a layer's sources that runs up or sideways, naming the rule.
# The include views of the layers' libraries hold the same rule at compile time; this check
# says it in words, and also sees an include that climbs out of its folder with "../".
function(setup_check_layer_includes root)
  set(faults "")
  foreach(layer ${SETUP_LAYERS})
    setup_layer_sees(${layer} seen)
    set(others ${seen})
    list(REMOVE_ITEM others ${layer})
    list(TRANSFORM others APPEND /)
    list(JOIN others ", " allowed)
    if(allowed STREQUAL "")
      set(rule "${layer}/ may include only its own headers")
    else()
      set(rule "${layer}/ may include only ${allowed} and itself")
    endif()
    file(GLOB_RECURSE sources RELATIVE ${root} ${root}/${layer}/*.h ${root}/${layer}/*.cpp ${root}/${layer}/*.c)
    list(SORT sources)
    foreach(source ${sources})
      file(STRINGS ${root}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      get_filename_component(folder ${source} DIRECTORY)
      foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
        # Where it lands in the tree decides, its "." and ".." resolved: "../core/X.h" from
        # probe/ is core's, "core/../app/X.h" is app's (the include view's links resolve it so).
        if(included MATCHES "^\\." OR NOT included MATCHES "/")
          cmake_path(SET landed NORMALIZE "${folder}/${included}")  # relative to the including file
        else()
          cmake_path(SET landed NORMALIZE "${included}")
        endif()
        string(REGEX MATCH "^[^/]*" reached "${landed}")
        if(NOT reached IN_LIST seen)
          string(APPEND faults "  ${source} includes ${included}: ${rule}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(faults)
    message(FATAL_ERROR "Includes that run up or sideways between the layers "
      "(${SETUP_LAYERS}, lowest first):\n${faults}")
  endif()
endfunction()

# Script mode, as a build step: cmake -DLAYER_RULE_ROOT=<sources> -DLAYER_RULE_STAMP=<file> -P this.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED LAYER_RULE_ROOT)
  setup_check_layer_includes(${LAYER_RULE_ROOT})
  file(TOUCH ${LAYER_RULE_STAMP})
endif()

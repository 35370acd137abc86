# One library per layer. Each compiles against an include view, a folder of links to only the
# folders its layer may see (cmake/LayerRule.cmake), so an include that runs up finds nothing;
# the include check, at configure time and before every build, says which rule it broke.
include(${CMAKE_CURRENT_LIST_DIR}/LayerRule.cmake)
setup_check_layer_includes(${CMAKE_SOURCE_DIR})

set(SETUP_LAYER_SOURCE_PATTERNS "")
foreach(layer ${SETUP_LAYERS})
  list(APPEND SETUP_LAYER_SOURCE_PATTERNS ${CMAKE_SOURCE_DIR}/${layer}/*.h ${CMAKE_SOURCE_DIR}/${layer}/*.cpp
       ${CMAKE_SOURCE_DIR}/${layer}/*.c)
endforeach()
file(GLOB_RECURSE SETUP_LAYER_SOURCES CONFIGURE_DEPENDS ${SETUP_LAYER_SOURCE_PATTERNS})
set(SETUP_LAYER_STAMP ${CMAKE_BINARY_DIR}/layers/includes-checked)
add_custom_command(OUTPUT ${SETUP_LAYER_STAMP}
  COMMAND ${CMAKE_COMMAND} -DLAYER_RULE_ROOT=${CMAKE_SOURCE_DIR} -DLAYER_RULE_STAMP=${SETUP_LAYER_STAMP}
          -P ${CMAKE_CURRENT_LIST_DIR}/LayerRule.cmake
  DEPENDS ${SETUP_LAYER_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/LayerRule.cmake
  COMMENT "Checking that every include runs down the layers"
  VERBATIM)
add_custom_target(layer_rule DEPENDS ${SETUP_LAYER_STAMP})

# The target of a layer: its folder's name, but for install/, whose name CMake keeps for itself.
function(setup_layer_target layer out)
  if(layer STREQUAL install)
    set(${out} install_layer PARENT_SCOPE)
  else()
    set(${out} ${layer} PARENT_SCOPE)
  endif()
endfunction()

# The include view of layer: build/layers/<layer>/ holding a link to each folder it may see.
function(setup_layer_view layer out)
  setup_layer_sees(${layer} seen)
  set(view ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${seen})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} RESULT result SYMBOLIC)
    if(NOT result EQUAL 0)
      # A host that makes no symbolic links: the include check alone holds the rule there.
      message(STATUS "No include view for ${layer}/ (${result}); the include check holds the rule")
      set(${out} ${CMAKE_SOURCE_DIR} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} ${view} PARENT_SCOPE)
endfunction()

# setup_add_layer(LAYER [EXCLUDE file...]): the library of the folder LAYER over its view, linked
# with the layer right below it (and through it with every lower one). A folder of headers only
# is an interface library.
function(setup_add_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  setup_layer_target(${layer} target)
  setup_layer_view(${layer} view)
  list(FIND SETUP_LAYERS ${layer} at)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${layer}/${excluded})
  endforeach()
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${view})
    set(scope INTERFACE)
  else()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${view})
    add_dependencies(${target} layer_rule)
    if(MSVC)
      target_compile_options(${target} PRIVATE /W4)
    elseif(layer STREQUAL win32)
      target_compile_options(${target} PRIVATE -Wall -Wextra)
    else()
      target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    endif()
    set(scope PUBLIC)
  endif()
  if(at GREATER 0)
    math(EXPR belowAt "${at} - 1")
    list(GET SETUP_LAYERS ${belowAt} below)
    setup_layer_target(${below} belowTarget)
    target_link_libraries(${target} ${scope} ${belowTarget})
  endif()
endfunction()

# Each layer's include root lives in the build tree and holds only that layer's folders, each
# under the name the code includes it by ("platform/Stage.h", "core/global.h"). A library
# offers its root to what links it, so a layer sees its own headers and those of the layers it
# links, which stand below it: a header of a higher layer is simply not found in a lower one.
#
# hd_layer_root(<target> <name> <folder>...)
function(hd_layer_root target name)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    get_filename_component(leaf ${folder} NAME)
    # Made afresh at every configure, so a moved folder never leaves a stale view behind.
    file(REMOVE ${root}/${leaf})
    file(CREATE_LINK ${folder} ${root}/${leaf} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# What each layer may reach: the include roots of the layers below it, and the library families
# whose system headers it may open. One record a line. The game's layer also has an ORDER: its
# folders from the bottom, each of which may include its own folder and those below, never one
# above (main/CMakeLists.txt builds the folders from this record).
# clang-format off
set(HD_LAYER_RULES
  "platform  INCLUDES platform                         LIBRARIES SDL2,X11,SQLite,JSON"
  "assets    INCLUDES assets,platform                  LIBRARIES"
  "main      INCLUDES main,assets,platform             LIBRARIES"
  "main      ORDER    core,dungeon,items,save,windows,battle,title"
  "render    INCLUDES render,platform                  LIBRARIES SDL2,X11"
  "app       INCLUDES app,render,main,assets,platform  LIBRARIES SDL2,X11")
# clang-format on
set(HD_LAYER_GUARD ${CMAKE_CURRENT_LIST_DIR}/layer-guard.sh)
# The upward includes inside main/ that still stand, one a line with its reason; the guard lets
# only these through, and the layer test holds the list to what the code still needs.
set(HD_ORDER_EXCEPTIONS ${CMAKE_CURRENT_LIST_DIR}/MainOrderExceptions.txt)

# The folders of a layer's ORDER record, from the bottom, into <var>.
#
# hd_layer_order(<layer> <var>)
function(hd_layer_order layer var)
  set(order)
  foreach(record ${HD_LAYER_RULES})
    if(record MATCHES "^${layer} +ORDER +([^ ]+)$")
      string(REPLACE "," ";" order ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${var} ${order} PARENT_SCOPE)
endfunction()

# The build refuses what the roots alone cannot: /usr/include is always on the compiler's path,
# so <SDL2/SDL.h> or a "../" path would otherwise compile anywhere. Every compile of the target
# runs through cmake/layer-guard.sh, which checks the headers the preprocessor really opened
# against the layer's record above and fails the compile, naming the source, the header, who
# included it and the rule. Where the layer reaches a layer with an ORDER (its own or one below),
# the guard also reads the preprocessor's tree of includes (-H, printed by the same compile) and
# refuses a file of one ordered folder that includes a header of a folder above it, unless the
# file and folder stand in HD_ORDER_EXCEPTIONS. A launcher of the build's own
# (CMAKE_CXX_COMPILER_LAUNCHER, such as ccache) still runs, inside the guard.
#
# hd_layer_guard(<target> <layer>)
function(hd_layer_guard target layer)
  set(rule)
  foreach(record ${HD_LAYER_RULES})
    string(REGEX MATCH "^${layer} +INCLUDES +([^ ]*) +LIBRARIES *([^ ]*)$" found "${record}")
    if(found)
      set(rule ${record})
      set(includes ${CMAKE_MATCH_1})
      set(libraries ${CMAKE_MATCH_2})
    endif()
  endforeach()
  if(NOT rule)
    message(FATAL_ERROR "hd_layer_guard: no rule for the layer '${layer}' in HD_LAYER_RULES (cmake/Layers.cmake)")
  endif()
  set(order)
  string(REPLACE "," ";" reachable "${includes}")
  foreach(reached ${reachable})
    hd_layer_order(${reached} folders)
    if(folders)
      string(REPLACE ";" "," folders "${folders}")
      list(APPEND order --order=${reached}:${folders})
    endif()
  endforeach()
  if(order)
    list(APPEND order --order-exceptions=${HD_ORDER_EXCEPTIONS})
  endif()
  set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
    ${HD_LAYER_GUARD} --layer=${layer} --source-dir=${PROJECT_SOURCE_DIR} --binary-dir=${CMAKE_BINARY_DIR}
    --includes=${includes} --libraries=${libraries} ${order} -- ${CMAKE_CXX_COMPILER_LAUNCHER})
  # A change to the guard checks every source again.
  get_target_property(sources ${target} SOURCES)
  set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${HD_LAYER_GUARD})
endfunction()

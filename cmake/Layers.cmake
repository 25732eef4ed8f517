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

# The layers of the program and the rule that binds them: a layer sees the headers of the
# layers below it and nothing else.
#
#   app  ->  experiment windows  ->  frame  ->  widgets
#            experiment windows  ->  their experiment's model  ->  sim
#
# Each layer target compiles against an include view of its own: a folder of the build tree
# holding links to the source folders it may use. A header outside the view is simply not
# found, so a model that includes a Qt header (no Qt in its view), a window that includes
# another window, or the frame including an experiment fails to compile.

set(TAVREL_VIEWS ${CMAKE_BINARY_DIR}/views)

# tavrel_include_view(<target> <folder or header under src>...)
# Gives <target> (and what links it) an include view made of the listed source folders and
# headers; called once per target.
function(tavrel_include_view target)
  set(view ${TAVREL_VIEWS}/${target})
  # Built afresh at every configuration: a link left by an earlier layout (a folder where a
  # header is linked now) would otherwise lead the new links into the source tree. Removing
  # a link never touches what it points to.
  file(REMOVE_RECURSE ${view})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()

# tavrel_add_model(<experiment> <sources>... [USES <experiment>...])
# The model of one experiment, target tavrel_model_<experiment>: plain C++ over the core,
# optionally over the models of the experiments it reuses.
function(tavrel_add_model experiment)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  set(target tavrel_model_${experiment})
  add_library(${target} STATIC ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(${target} PUBLIC tavrel_sim)
  foreach(used IN LISTS ARG_USES)
    target_link_libraries(${target} PUBLIC tavrel_model_${used})
  endforeach()
  # Only the model's own headers: the window beside it in the folder stays out of the view
  # of whatever reuses this model (another model, another experiment's window).
  set(headers "")
  foreach(source IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_filename_component(name ${source} NAME_WE)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.h)
      list(APPEND headers experiments/${experiment}/${name}.h)
    endif()
  endforeach()
  tavrel_include_view(${target} ${headers})
endfunction()

# tavrel_add_window(<experiment> <sources>...)
# The window of one experiment, target tavrel_window_<experiment>, over the frame and its
# own model. The application links every window registered this way.
function(tavrel_add_window experiment)
  set(target tavrel_window_${experiment})
  add_library(${target} STATIC ${ARGN})
  target_link_libraries(${target} PUBLIC tavrel_frame tavrel_model_${experiment})
  tavrel_include_view(${target} experiments/${experiment})
  set_property(GLOBAL APPEND PROPERTY TAVREL_WINDOWS ${target})
endfunction()

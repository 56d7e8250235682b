# pairfield_library(TARGET SOURCES... [PUBLIC libs...] [PRIVATE libs...])
# A folder of src/ as a static library that exposes its own headers and no others: they are
# included as "FOLDER/name.h" through an include root of the library's own, in the build tree,
# that holds the folder alone. A source that includes another folder's header builds only when
# its library links that folder's, so that the dependencies between the folders are the ones
# the CMakeLists.txt files declare.
function(pairfield_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  add_library(${target} STATIC ${arg_UNPARSED_ARGUMENTS})
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# The same sources give the same programs and the same package, bit for bit, wherever they
# are built and whenever: every time the build records is SOURCE_DATE_EPOCH (by default the
# time of the last commit, or where there is no repository the changelog's last date), and no
# path of the source or build tree reaches a program.
#
# Sets PAIRFIELD_SOURCE_DATE_EPOCH; hands it to every custom command of the build and to CPack
# (the times in the archives). The resources are compiled in a format without times at all,
# since a build tree compiles them once and then sees later commits with other times.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(PAIRFIELD_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE PAIRFIELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status ERROR_QUIET)
  endif()
  if(NOT GIT_FOUND OR NOT git_status EQUAL 0)
    file(STRINGS ${CMAKE_SOURCE_DIR}/resources/debian/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
    execute_process(COMMAND date -d "${changelog_date}" +%s
      OUTPUT_VARIABLE PAIRFIELD_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
if(NOT PAIRFIELD_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${PAIRFIELD_SOURCE_DATE_EPOCH}")
endif()

set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PAIRFIELD_SOURCE_DATE_EPOCH}")

# The trees' paths, in the debug information and in __FILE__, as if both lay in one place;
# the build tree is mapped first where it lies inside the source tree, since GCC takes the
# map given last first.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)

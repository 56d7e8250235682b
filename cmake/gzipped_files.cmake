# Documents installed compressed, as Debian wants them: by gzip -9n, which records neither
# the file's name nor its time, so that the same text always gives the same bytes.
#
#   install_gzipped(SOURCE DESTINATION NAME)  compresses SOURCE into NAME.gz when building and
#                                             installs that in DESTINATION
#   install_man_page(SOURCE [LANGUAGE LANG])  a manual page NAME.SECTION (roff), installed as
#                                             ${CMAKE_INSTALL_MANDIR}/[LANG/]manSECTION/NAME.SECTION.gz

include(GNUInstallDirs)

find_program(GZIP gzip)
if(NOT GZIP)
  message(FATAL_ERROR "gzip compresses the manual pages and the changelog: install the Debian package gzip")
endif()

function(install_gzipped source destination name)
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${destination})
  add_custom_command(OUTPUT ${directory}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${directory}/${name}
    COMMAND ${GZIP} -9nf ${directory}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${destination}/${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzipped_${destination}_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${directory}/${name}.gz)
  install(FILES ${directory}/${name}.gz DESTINATION ${destination})
endfunction()

function(install_man_page source)
  cmake_parse_arguments(PARSE_ARGV 1 page "" LANGUAGE "")
  cmake_path(GET source FILENAME name)
  cmake_path(GET source EXTENSION LAST_ONLY section)
  string(SUBSTRING ${section} 1 -1 section)
  set(directory ${CMAKE_INSTALL_MANDIR})
  if(page_LANGUAGE)
    string(APPEND directory /${page_LANGUAGE})
  endif()
  install_gzipped(${source} ${directory}/man${section} ${name})
endfunction()

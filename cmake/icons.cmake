# The application's icon in every size a desktop asks for, all rendered from the one drawing
# resources/icons/pairfield.svg. The 32 x 32 picture is the program's icon "MAINICON"
# (resources/mainicon.xpm): the drawing sampled at the pixel centres, which the tests check
# pixel by pixel. The other sizes are smoothed renderings of the same drawing.
#
# Renders them into ${CMAKE_BINARY_DIR}/icons/hicolor (target pairfield_icons), installs them
# in the hicolor theme, and defines pairfield_add_icon_resources(TARGET), which gives TARGET
# the resources ":/MAINICON" and ":/icons/pairfield-SIZE.png" for the sizes above 32.

include(GNUInstallDirs)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the icons: install the Debian package librsvg2-bin")
endif()

set(PAIRFIELD_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/icons/pairfield.svg)
set(PAIRFIELD_ICON_SIZES 16 32 48 64 128 256)

# The rendering at SIZE pixels, in the hicolor theme's layout.
function(pairfield_icon_png size variable)
  set(${variable} ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/pairfield.png PARENT_SCOPE)
endfunction()

set(icon_pngs)
foreach(size IN LISTS PAIRFIELD_ICON_SIZES)
  pairfield_icon_png(${size} png)
  if(size EQUAL 32)
    set(pixel_centres --stylesheet ${CMAKE_SOURCE_DIR}/resources/icons/pixel_centres.css)
  else()
    set(pixel_centres)
  endif()
  get_filename_component(directory ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${RSVG_CONVERT} ${pixel_centres} --width ${size} --height ${size} --output ${png} ${PAIRFIELD_ICON_SVG}
    DEPENDS ${PAIRFIELD_ICON_SVG} ${CMAKE_SOURCE_DIR}/resources/icons/pixel_centres.css
    COMMENT "Rendering the ${size} x ${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(pairfield_icons ALL DEPENDS ${icon_pngs})

install(FILES ${PAIRFIELD_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS PAIRFIELD_ICON_SIZES)
  pairfield_icon_png(${size} png)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

function(pairfield_add_icon_resources target)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/mainicon.xpm PROPERTIES QT_RESOURCE_ALIAS MAINICON)
  set(files ${CMAKE_SOURCE_DIR}/resources/mainicon.xpm)
  foreach(size IN LISTS PAIRFIELD_ICON_SIZES)
    if(size GREATER 32)
      pairfield_icon_png(${size} png)
      set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS icons/pairfield-${size}.png)
      list(APPEND files ${png})
    endif()
  endforeach()
  qt_add_resources(${target} icons PREFIX "/" FILES ${files})
endfunction()

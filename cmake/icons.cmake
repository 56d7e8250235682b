# The application's icon in every size a desktop asks for, all rendered from the one drawing
# resources/icons/pairfield.svg. The 32 x 32 picture is the program's icon "MAINICON"
# (resources/mainicon.xpm): the drawing sampled at the pixel centres, which the tests check
# pixel by pixel. The other sizes are smoothed renderings of the same drawing.
#
# Renders them into ${CMAKE_BINARY_DIR}/icons/hicolor (target pairfield_icons), installs them
# in the hicolor theme, and lists in PAIRFIELD_ICON_RESOURCES the files that the program
# carries: "MAINICON" and the renderings above 32 pixels as ":/icons/pairfield-SIZE.png"
# (which src/app/application_icon.cpp names, and the icon test checks against these).

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the icons: install the Debian package librsvg2-bin")
endif()

set(icon_svg ${CMAKE_SOURCE_DIR}/resources/icons/pairfield.svg)
set(pixel_centres_css ${CMAKE_SOURCE_DIR}/resources/icons/pixel_centres.css)
set(mainicon ${CMAKE_SOURCE_DIR}/resources/mainicon.xpm)
set_source_files_properties(${mainicon} PROPERTIES QT_RESOURCE_ALIAS MAINICON)
set(PAIRFIELD_ICON_RESOURCES ${mainicon})

set(icon_pngs)
foreach(size 16 32 48 64 128 256)
  set(directory ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
  set(png ${directory}/pairfield.png)
  set(rendering_options)
  set(rendering_depends ${icon_svg})
  if(size EQUAL 32)
    list(APPEND rendering_options --stylesheet ${pixel_centres_css})
    list(APPEND rendering_depends ${pixel_centres_css})
  elseif(size GREATER 32)
    set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS icons/pairfield-${size}.png)
    list(APPEND PAIRFIELD_ICON_RESOURCES ${png})
  endif()
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${RSVG_CONVERT} ${rendering_options} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${rendering_depends}
    COMMENT "Rendering the ${size} x ${size} icon"
    VERBATIM)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(pairfield_icons ALL DEPENDS ${icon_pngs})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The same pictures as X11 carries them in a window's _NET_WM_ICON, written into a source file
# of the program by a tool of the build (cmake/net_wm_icon.cpp), so that the program decodes
# none of them when it starts: PAIRFIELD_WINDOW_ICON_PICTURES.
add_executable(net_wm_icon ${CMAKE_SOURCE_DIR}/cmake/net_wm_icon.cpp)
target_link_libraries(net_wm_icon PRIVATE Qt6::Gui)
set(PAIRFIELD_WINDOW_ICON_PICTURES ${CMAKE_BINARY_DIR}/icons/window_icon_pictures.cpp)
add_custom_command(OUTPUT ${PAIRFIELD_WINDOW_ICON_PICTURES}
  COMMAND net_wm_icon ${PAIRFIELD_WINDOW_ICON_PICTURES} ${PAIRFIELD_ICON_RESOURCES}
  DEPENDS net_wm_icon ${PAIRFIELD_ICON_RESOURCES}
  COMMENT "Writing the icon's pictures as X11 carries them"
  VERBATIM)

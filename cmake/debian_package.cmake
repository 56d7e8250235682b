# The Debian package, made by `cmake --build BUILD --target package`. The programs are
# stripped in it; the build's own copies keep their debug symbols. (CPack's separate -dbgsym
# package is not made: CMake 3.25 writes build paths into its md5sums.) The libraries the
# programs need are found by dpkg-shlibdeps, with the versions that the build machine's
# libraries ask for.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pairfield)
# The maintainer is the project, not a person. It has no mailbox yet: the reserved domain
# .invalid says so rather than inventing one.
set(CPACK_PACKAGE_CONTACT "pairfield developers <pairfield@pairfield.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electrostatic field strength in a screened symmetric pair")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
pairfield is a desktop calculator for cable engineers. From the conductor
diameter, the spacing of the two conductors, the inner radius of the sheath,
the applied voltage and the relative permittivity of the insulation, it
computes by the method of images the electrostatic field strength at the most
stressed point of a screened symmetric pair, and the coordinates of that point.

Its one window is in Russian. Numbers are typed and shown with the decimal
separator of the user's regional settings. The calculator keeps no files or
settings.

The companion command pairfield-solve shows the calculator's result beside the
exact solution of the same electrostatic problem, for one geometry, for a batch
of geometries in CSV, or as a map of the field.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Beside the libraries: the fonts the window was laid out for and the one that draws the
# pictures of control characters in the error box, and Qt's own texts in the user's language.
# Qt's Wayland support only where the desktop is a Wayland one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-freefont-ttf, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The times in the archives are the build's SOURCE_DATE_EPOCH (cmake/reproducible.cmake),
# whenever the package is made.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceDateEpoch.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{SOURCE_DATE_EPOCH} ${PAIRFIELD_SOURCE_DATE_EPOCH})\n")
# Whatever the builder's umask, the modes Debian expects.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

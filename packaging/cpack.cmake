# The Debian package of both programs (./scripts/package): `cpack -G DEB` in a Release tree
# configured with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hxr4c)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrin Para Wing calculator maintainers")
set(CPACK_PACKAGE_CONTACT "Kestrin Para Wing calculator maintainers <hxr4c@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kestrin Para Wing (model 4C) kite calculator")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop calculator for builders of the Kestrin Para Wing (model 4C)
parawing kite. Type one master size and every planform dimension, primary
length, spacing and bridle length follows. The calculator solves the profile
each bridle row takes when the canopy hangs from its bridles and draws it,
marks in red the bridle lengths the profile cannot take, and handles
standard and cascade bridling.
.
It writes the whole kite to a dimension file (*.HXR4C.txt) and reads it
back, and writes a VRML 2.0 model of the kite for a 3D viewer. The batch
tool hxr4c drives the same calculator from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.org/hxr4c")
# The Qt libraries come from what the programs link (dpkg-shlibdeps); xdg-utils opens the 3D
# model and the author's address, and view3dscene shows the model.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "view3dscene")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# No maintainer scripts: the icon, menu, MIME and manual page caches are brought up to date by the
# file triggers of hicolor-icon-theme, desktop-file-utils, shared-mime-info and man-db.

include(CPack)

# The Debian package (cpack -G DEB, made by scripts/package). Its dependencies are computed from
# the installed programs' libraries by dpkg-shlibdeps; the Qt plugins the programs load (the
# window system, sound, SVG) come with those libraries' packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Korvash)
set(CPACK_PACKAGE_CONTACT "Vantrel maintainers <vantrel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Biorhythms, critical days and compatibility")
set(CPACK_PACKAGE_DESCRIPTION "Vantrel computes and draws personal biorhythms of the people \
kept as profiles, marks critical days and bands, compares people and exports critical days to \
calendars.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts for the window's texts and the desktop's opener for web pages, help and reports.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
include(CPack)

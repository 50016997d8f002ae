# `cpack -G DEB` in the build directory makes a Debian package of the program
# directory in /opt/KvasnikV3, with a launcher, a desktop entry and the icon.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvasnikv3)
set(CPACK_PACKAGE_VENDOR "Kordamex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kvasník v3: regionální soutěž a výstava vín")
set(CPACK_PACKAGE_DESCRIPTION
    "Registration of wine samples, crates, tasting tables, score sheets, catalogue and statistics of a regional wine competition and exhibition.")
set(CPACK_PACKAGE_CONTACT "Kordamex <kvasnik@kordamex.invalid>")
# The launcher and the desktop entry go to /usr, outside the program directory,
# so the package is staged through DESTDIR, which takes its prefix from
# CPACK_INSTALL_PREFIX.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /opt/KvasnikV3)
# A user's program without the debugging symbols of the build.
set(CPACK_STRIP_FILES ON)
# One package of the program and its desktop files; the installing user's
# machine settings stay out of it.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified desktop)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${KV_PROGRAM_DIR})
# What the libraries' links do not show: the SQLite driver of Qt, the Czech Qt
# translation, the fonts that prints and PDF files are set in (metrics of Times
# New Roman and Arial), the viewer of saved pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation, xdg-utils")
# Listings print through a print server; a Wayland desktop without XWayland
# needs Qt's own plugin; a list of exhibitions kept on a PostgreSQL server
# needs Qt's driver for it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, qt6-wayland, libqt6sql6-psql")
include(CPack)

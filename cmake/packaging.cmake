# The Debian package. `cpack -G DEB` in a build folder packs what `cmake --install` puts in place
# (the program, its help file, the desktop entry and the icon) into yanzhou_<version>_<arch>.deb.
# The libraries the program links are found by dpkg-shlibdeps; the rest it needs at run time is
# declared here: the SVG plugins draw the toolbar pictures, the fonts draw the Chinese design fonts,
# and xdg-utils lets the help file and the browser view open. Debian installs no CHM viewer; one is
# recommended, and without it the user guide opens as HTML pages in the browser.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yanzhou)
set(CPACK_PACKAGE_VENDOR "砚舟")
set(CPACK_PACKAGE_CONTACT "砚舟 developers <yanzhou@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for hand-written web pages (HTML, ASP, CSS)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop editor for hand-written HTML, ASP and CSS pages with a Chinese user interface.\n\
It inserts ready-made markup from a toolbar, menus, reference lists and small element dialogs,\n\
and keeps every byte of the page in its own encoding (GBK, UTF-8 or UTF-16).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-arphic-uming, fonts-arphic-ukai, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xchm | kchmviewer")
include(CPack)

# Installing Tavrel as a desktop program, and packaging it as a Debian package.
#
# `cmake --install build --prefix DIR` lays out the program, its menu entry, its icon (the
# hicolor theme's scalable and 256 px sizes), its AppStream metainfo, its manual page and its
# copyright and changelog; `cpack -G DEB` in the build directory (or `make package` at the top)
# turns the same tree, installed under /usr, into tavrel_<version>_<arch>.deb.

include(GNUInstallDirs)

# One application id names the menu entry, the icon and the metainfo, so that software
# centres and desktops can tie them together (main.cpp gives the same name to the toolkit).
set(TAVREL_APP_ID fr.tavrel.Tavrel)
set(TAVREL_PACKAGE_MAINTAINER "Tavrel maintainers <maintainers@tavrel.invalid>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")

set(resources ${PROJECT_SOURCE_DIR}/resources)

# Directories the install creates are world-readable whatever the umask of whoever installs
# or packages (a package's directories must be 0755).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(FILES ${resources}/${TAVREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resources}/${TAVREL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The 256 px icon is the SVG rendered once with rsvg-convert (`make icon` renders it again
# after the drawing changed); it is kept in the sources because the program embeds it too.
install(FILES ${resources}/${TAVREL_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${resources}/${TAVREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${resources}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages and changelogs are installed compressed at the highest level, without the
# name and time stamp gzip would otherwise record, so that a rebuild gives the same bytes.
set(compressed_dir ${PROJECT_BINARY_DIR}/packaging)
set(compressed)
foreach(name tavrel.1 tavrel-counter-emulator.1 changelog)
  add_custom_command(
    OUTPUT ${compressed_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${resources}/${name} ${compressed_dir}/${name}
    COMMAND gzip -9nf ${compressed_dir}/${name}
    DEPENDS ${resources}/${name}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed ${compressed_dir}/${name}.gz)
endforeach()
add_custom_target(tavrel_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${compressed_dir}/tavrel.1.gz ${compressed_dir}/tavrel-counter-emulator.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavrel")
set(CPACK_PACKAGE_CONTACT "${TAVREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulated school practical session on radioactivity")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavrel simulates a school practical session on radioactivity: a caesium-137
source in front of a Geiger counter, with aluminium and lead screens and a
movable source. Students start simulated counting runs, watch histograms and
curves build up, read the statistics (means, standard deviations, regression
slopes) and print their results. Eight experiments open from a menu, and a
demonstration mode plays them all.

The interface is in French and in English, chosen from the user's languages
or with the option --langue.")
# The libraries the program links are found by dpkg-shlibdeps. What it needs at run time
# without linking: the X11 platform plugin ships inside libqt6gui6, which the linking pulls
# in. The clicks of the sound illustration are streamed through the PulseAudio client
# library, which the program loads when the first click is to be heard (not linked, so not
# found: named here); it needs a sound server speaking that protocol: PulseAudio or
# PipeWire's PulseAudio service; a desktop has one, hence only recommended. So are the
# translations of the toolkit's own dialogs (without them a French interface's print dialog
# and message boxes speak English).
# The sessions are SQLite databases read and written through Qt SQL's driver plugin, which
# the program loads by name (QSQLITE), so shlibdeps cannot find it either: named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse-simple0, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, pulseaudio | pipewire-pulse")
include(CPack)

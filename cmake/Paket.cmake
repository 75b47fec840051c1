# The Debian package: `make deb`, or `cpack -G DEB` in the build folder.

# Manual pages, compressed as Debian installs them.
set(kreidolin_man_pages)
foreach(seite kreidolin.1 kreidolin-tool.1)
    set(gz ${CMAKE_CURRENT_BINARY_DIR}/man/${seite}.gz)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
        COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/data/man/${seite} > ${gz}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/man/${seite}
        COMMENT "Compressing ${seite}")
    list(APPEND kreidolin_man_pages ${gz})
endforeach()
set(kreidolin_changelog ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog.Debian.gz)
add_custom_command(OUTPUT ${kreidolin_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/paket
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/data/paket/changelog.Debian
        > ${kreidolin_changelog}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/paket/changelog.Debian)
add_custom_target(kreidolin_paketdateien ALL DEPENDS ${kreidolin_man_pages} ${kreidolin_changelog})

install(FILES ${kreidolin_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/paket/copyright ${kreidolin_changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kreidolin)
# The sample documents, built from their sources, for every kind of document.
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/samples/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/kreidolin/beispiele
    FILES_MATCHING PATTERN "*.kdl")

set(KREIDOLIN_PAKET_BETREUER "The Kreidolin developers <kreidolin@schule.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kreidolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom program for learning documents and exercises")
set(CPACK_PACKAGE_DESCRIPTION
    "Kreidolin shows learning documents (.kdl files) on a projector or an
interactive board: the teacher uncovers their answer fields in front of the
class, writes on the board and prints the view. Pupils work through the same
documents as scored exercises, alone, as a series (.kdusp packages) or as a
network exercise offered by the teacher's PC.

kreidolin-tool reads, writes and renders documents and runs exercises on the
command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KREIDOLIN_PAKET_BETREUER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt, libpng, QtKeychain, ...) from dpkg-shlibdeps; what the
# program loads or calls at run time by name on top.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, fonts-liberation2, fonts-crosextra-carlito, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, qt6-translations-l10n")
include(CPack)

# The Debian package: `cpack -G DEB` in a build tree writes
# tallowbright_<version>_<arch>.deb with both programs in /usr/bin and the
# desktop files of packaging/. dpkg-shlibdeps names the libraries the programs
# link (Qt among them); what they only run or draw with is named here.
if(TALLOW_FUZZ)
    return()
endif()
include(GNUInstallDirs)

foreach(program tallowbright tallowbright-cli)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()
add_subdirectory(packaging)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallowbright)
set(CPACK_PACKAGE_VENDOR Tallowbright)
set(CPACK_PACKAGE_CONTACT "Tallowbright developers <tallowbright@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crew-scheduling office's monthly block builder")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "For one month and one crew group, Tallowbright builds every employee's block"
    "of pairings and toolbox codes on a board of employees by days, checking each"
    "change against rest, block-credit, days-off and duty-time rules."
    "tallowbright-cli builds, checks, edits and exports a month without the desktop.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The board and printouts ask for Arial, which fontconfig maps to Liberation
# Sans; mail goes through xdg-email.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, xdg-utils")
# Their dpkg triggers index the menu entry (so xdg-mime finds the program for a
# month) and the icon theme the icons go into.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme")
include(CPack)

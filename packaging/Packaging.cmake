# Installing ZirvanDate as a desktop application of the platform, and its Debian package.
#
#   cmake --install BUILD [--prefix /usr]   the two programs, the desktop entry, the icon in
#                                           the hicolor theme, the metainfo, the manual pages
#                                           and the package's documents
#   cpack -G DEB  (in BUILD)                zirvandate_VERSION_ARCH.deb, its dependencies
#                                           found by dpkg-shlibdeps
#
# The desktop entry, the icon and the metainfo are named by ZIRVAN_APP_ID. Configure with
# -DCMAKE_INSTALL_PREFIX=/usr for the package: the window program keeps the data of a copy
# started from the installed programs folder in the user's data folder
# (src/ui/commands/startup.cpp).
include(GNUInstallDirs)

set(ZIRVAN_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ZIRVAN_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${ZIRVAN_PACKAGING_BINARY_DIR}/man)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS zirvandate-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages, made by help2man (Debian's help2man) from each program's --help and
# --version with the sections of its .h2m file, compressed as Debian keeps them.
find_program(ZIRVAN_HELP2MAN help2man REQUIRED)
set(ZIRVAN_MANUAL_PAGES)
function(zirvan_manual_page program description)
    set(page ${ZIRVAN_PACKAGING_BINARY_DIR}/man/${program}.1)
    set(sections ${ZIRVAN_PACKAGING_DIR}/${program}.h2m)
    add_custom_command(OUTPUT ${page}.gz
                       COMMAND ${ZIRVAN_HELP2MAN} --no-info --section=1 --name=${description}
                               --include=${sections} --output=${page} $<TARGET_FILE:${program}>
                       COMMAND gzip -9nf ${page}
                       DEPENDS ${program} ${sections}
                       COMMENT "Making the manual page of ${program}"
                       VERBATIM)
    set(ZIRVAN_MANUAL_PAGES ${ZIRVAN_MANUAL_PAGES} ${page}.gz PARENT_SCOPE)
endfunction()

zirvan_manual_page(zirvandate-report
                   "the Hebrew calendar and the reckoning of vestot, without the window")

if(TARGET zirvandate)
    install(TARGETS zirvandate RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    zirvan_manual_page(zirvandate "keep the record of seeings and the days of separation")

    install(FILES ${ZIRVAN_PACKAGING_DIR}/${ZIRVAN_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${ZIRVAN_PACKAGING_DIR}/${ZIRVAN_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The icon: the SVG drawn with the interface and its renderings (src/ui/CMakeLists.txt).
    install(FILES ${ZIRVAN_ICON_SVG}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${ZIRVAN_APP_ID}.svg)
    foreach(size ${ZIRVAN_ICON_SIZES})
        install(FILES ${ZIRVAN_ICON_DIR}/${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${ZIRVAN_APP_ID}.png)
    endforeach()

    # The entry and the metainfo checked by the tools the desktop and the software centres use.
    find_program(ZIRVAN_DESKTOP_FILE_VALIDATE desktop-file-validate)
    if(ZIRVAN_DESKTOP_FILE_VALIDATE)
        add_test(NAME packaging.desktop-entry
                 COMMAND ${ZIRVAN_DESKTOP_FILE_VALIDATE}
                         ${ZIRVAN_PACKAGING_DIR}/${ZIRVAN_APP_ID}.desktop)
        set_tests_properties(packaging.desktop-entry PROPERTIES FAIL_REGULAR_EXPRESSION ".")
    endif()
    find_program(ZIRVAN_APPSTREAMCLI appstreamcli)
    if(ZIRVAN_APPSTREAMCLI)
        # Without the network: the screenshot and the home page are not fetched.
        add_test(NAME packaging.metainfo
                 COMMAND ${ZIRVAN_APPSTREAMCLI} validate --no-net
                         ${ZIRVAN_PACKAGING_DIR}/${ZIRVAN_APP_ID}.metainfo.xml)
    endif()
endif()

add_custom_target(zirvan-manual-pages ALL DEPENDS ${ZIRVAN_MANUAL_PAGES})
install(FILES ${ZIRVAN_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The manual pages cover every mode of the report, the sealed record, the recovery code, the
# idle lock and every settings file, and groff reads them without a warning.
find_program(ZIRVAN_GROFF groff)
set(window_page)
if(TARGET zirvandate)
    set(window_page -DWINDOW_PAGE=${ZIRVAN_PACKAGING_BINARY_DIR}/man/zirvandate.1.gz)
endif()
add_test(NAME packaging.manual-pages
         COMMAND ${CMAKE_COMMAND} -DREPORT=$<TARGET_FILE:zirvandate-report>
                 -DREPORT_PAGE=${ZIRVAN_PACKAGING_BINARY_DIR}/man/zirvandate-report.1.gz
                 ${window_page} -DSOURCES=${CMAKE_SOURCE_DIR}/src -DGROFF=${ZIRVAN_GROFF}
                 -P ${ZIRVAN_PACKAGING_DIR}/CheckManualPages.cmake)

# The package's documents: where it comes from and what changed.
set(ZIRVAN_CHANGELOG ${ZIRVAN_PACKAGING_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ZIRVAN_CHANGELOG}
                   COMMAND gzip -9nc ${ZIRVAN_PACKAGING_DIR}/changelog > ${ZIRVAN_CHANGELOG}
                   DEPENDS ${ZIRVAN_PACKAGING_DIR}/changelog
                   VERBATIM)
add_custom_target(zirvan-changelog ALL DEPENDS ${ZIRVAN_CHANGELOG})
install(FILES ${ZIRVAN_PACKAGING_DIR}/copyright ${ZIRVAN_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zirvandate)
# The window's guide (Help, Guide), as it reads inside the program, in both sets.
install(FILES ${CMAKE_SOURCE_DIR}/src/ui/help/guide_en.html ${CMAKE_SOURCE_DIR}/src/ui/help/guide_he.html
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zirvandate)

# The release named by the version agrees everywhere: the project, the metainfo's newest
# release, the Debian changelog's newest entry.
add_test(NAME packaging.versions-agree
         COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION}
                 -DMETAINFO=${ZIRVAN_PACKAGING_DIR}/${ZIRVAN_APP_ID}.metainfo.xml
                 -DCHANGELOG=${ZIRVAN_PACKAGING_DIR}/changelog
                 -P ${ZIRVAN_PACKAGING_DIR}/CheckVersions.cmake)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zirvandate)
set(CPACK_PACKAGE_VENDOR "The ZirvanDate developers")
set(CPACK_PACKAGE_CONTACT "The ZirvanDate developers <developers@zirvandate.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar of vestot for the laws of family purity")
set(CPACK_PACKAGE_DESCRIPTION
    "ZirvanDate keeps a woman's record of seeings (the days on which a flow was
seen, each in its onah) and computes from them, by the laws of family purity
and the custom she follows, the coming days and onot on which separation is
due: the interval, monthly and new-month vestot, the average onot, the
alternating and skipping patterns, which became fixed and which were uprooted.
All dates are Hebrew dates; the interface is in Hebrew and English.

The package holds the window program and zirvandate-report, which prints the
Hebrew calendar and the whole reckoning of a data file as JSON or text.")
# The package installs into /usr, and the window program must have been built knowing that
# (CheckPackagePrefix.cmake stops cpack otherwise).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_ZIRVAN_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${ZIRVAN_PACKAGING_DIR}/CheckPackagePrefix.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zirvandate.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icons of the interface are painted in DejaVu Sans, which also holds the Hebrew letters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
include(CPack)

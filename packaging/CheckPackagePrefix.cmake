# Read by cpack before it packages: a Debian package installs into /usr, and a window program
# built for another prefix would not know that its folder is the installed programs folder.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_ZIRVAN_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The Debian package installs into /usr: configure the build with "
                        "-DCMAKE_INSTALL_PREFIX=/usr (it has ${CPACK_ZIRVAN_INSTALL_PREFIX}).")
endif()

# Read by cpack once per generator. The tarball packs the portable folder, the default install;
# the Debian package packs the system layout, which only the "system" component installs.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_WORDLOOM_BINARY_DIR};wordloom;system;/")
endif()

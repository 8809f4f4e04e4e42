# Cross-compiling for Windows x64 with Debian's MinGW-w64 (posix threads, for std::thread).
# The libraries the program needs (Qt, curl, SQLite, QtKeychain) come from the prefix that
# scripts/windows-toolchain.sh fills; WORDLOOM_MINGW_PREFIX moves it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_wordloom_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_wordloom_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_wordloom_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_wordloom_triplet}-windres)
set(CMAKE_AR ${_wordloom_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_wordloom_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT WORDLOOM_MINGW_PREFIX)
    if(DEFINED ENV{WORDLOOM_MINGW_PREFIX} AND NOT "$ENV{WORDLOOM_MINGW_PREFIX}" STREQUAL "")
        set(WORDLOOM_MINGW_PREFIX "$ENV{WORDLOOM_MINGW_PREFIX}")
    else()
        set(WORDLOOM_MINGW_PREFIX "$ENV{HOME}/.cache/wordloom-mingw")
    endif()
endif()
set(WORDLOOM_MINGW_PREFIX "${WORDLOOM_MINGW_PREFIX}" CACHE PATH "Prefix of the Windows libraries")
# try_compile projects see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WORDLOOM_MINGW_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_wordloom_triplet} ${WORDLOOM_MINGW_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${WORDLOOM_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools (moc, uic, rcc) run on this machine: Debian's own Qt of the same version.
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "")
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()

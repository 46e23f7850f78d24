# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# against the static Qt, libjpeg and GoogleTest that scripts/windows-toolchain
# builds and whose folder it prints:
#
#   cmake -S . -B build-windows \
#       -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#       -DHEAT_WINDOWS_PREFIX="$(scripts/windows-toolchain)"
#
# The tests run under Wine, in the prefix that WINEPREFIX names (made by
# scripts/wine-prefix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HEAT_WINDOWS_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HEAT_WINDOWS_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HEAT_WINDOWS_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${HEAT_WINDOWS_TARGET}-windres)

# The folder may also come from the environment; CMake's checks, which read
# this file again in projects of their own, are handed it.
if(NOT HEAT_WINDOWS_PREFIX AND DEFINED ENV{HEAT_WINDOWS_PREFIX})
    set(HEAT_WINDOWS_PREFIX "$ENV{HEAT_WINDOWS_PREFIX}")
endif()
set(HEAT_WINDOWS_PREFIX "${HEAT_WINDOWS_PREFIX}"
    CACHE PATH "The Windows libraries, as scripts/windows-toolchain prints their folder")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HEAT_WINDOWS_PREFIX)
if(NOT EXISTS "${HEAT_WINDOWS_PREFIX}/.complete")
    message(FATAL_ERROR "HEAT_WINDOWS_PREFIX is not a folder that scripts/windows-toolchain "
                        "built: '${HEAT_WINDOWS_PREFIX}'")
endif()

# Libraries and headers only from the Windows folders; programs from the host.
set(CMAKE_FIND_ROOT_PATH "${HEAT_WINDOWS_PREFIX}" /usr/${HEAT_WINDOWS_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's moc, rcc and uic are Debian's own, of the same version as the Qt built.
set(QT_HOST_PATH /usr)
execute_process(COMMAND /usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_LIBS
                OUTPUT_VARIABLE heat_host_qt_libs OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR "${heat_host_qt_libs}/cmake")

# Each program is one file that imports only Windows' own DLLs: the C++
# run-time, libgcc and winpthreads are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest, and gtest_discover_tests, run the test programs under Wine.
get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR
                       "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run" ABSOLUTE)

# The portable Linux program, which scripts/linux-portable builds in a
# Debian 11 root against the static Qt of scripts/linux-toolchain: one
# program file that needs of the system only glibc 2.28 or newer, the X11
# libraries, xkbcommon, fontconfig and FreeType. Qt's Russian texts are
# built in; the C++ run-time and libgcc too, as the systems' own are older
# than the compiler's.
if(QT6_IS_SHARED_LIBS_BUILD)
    message(FATAL_ERROR "HEAT_PORTABLE needs a static Qt, as scripts/linux-toolchain builds")
endif()
find_file(HEAT_QTBASE_RU qtbase_ru.qm PATHS ${QT6_INSTALL_PREFIX}/translations NO_DEFAULT_PATH
          REQUIRED)
get_filename_component(heat_qt_translations ${HEAT_QTBASE_RU} DIRECTORY)
# The xcb utility libraries are linked from their archives; libxcb-image's
# needs libxcb-util's, which its shared library would have brought: last on
# the line, after every archive that uses it.
find_library(HEAT_XCB_UTIL_ARCHIVE libxcb-util.a REQUIRED)
string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " ${HEAT_XCB_UTIL_ARCHIVE}")

function(heat_portable_program target)
    qt_add_resources(${target} qt_translations PREFIX /translations BASE ${heat_qt_translations}
                     FILES ${HEAT_QTBASE_RU})
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/packaging/linux/GlibcBaseline.c)
    # The linker's map beside the program, against which scripts/linux-portable
    # checks the notices.
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc
                        -Wl,--wrap=log,--wrap=pow,--wrap=pthread_cond_clockwait
                        -Wl,-Map=$<TARGET_FILE:${target}>.map)
endfunction()

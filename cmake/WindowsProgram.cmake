# The Windows program: Qt's Russian texts built in (no Qt is installed beside
# it), and the stripped program file in dist/. The zip and the installer for
# a class come from scripts/windows.
find_file(HEAT_QTBASE_RU qtbase_ru.qm PATHS ${HEAT_WINDOWS_PREFIX}/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(HEAT_LCONVERT lconvert PATHS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Of Qt's Russian texts, those of the classes that the program links in (28
# contexts of 125; see cmake/qt-translations). The test that the class
# packages add checks this list against the program's link.
set(HEAT_QT_TRANSLATION_CONTEXTS CloseButton QAccessibleActionInterface QApplication QComboBox
    QCoreApplication QDialog QDialogButtonBox QFile QFileDevice QFontDatabase QGuiApplication
    QIODevice QImageReader QImageWriter QJsonParseError QLibrary QLineEdit QPageSize QPlatformTheme
    QPluginLoader QSaveFile QScrollBar QShortcut QStandardPaths QTabBar QUnicodeControlCharacterMenu
    QWidget QWidgetTextControl)
set(HEAT_PROGRAM_QTBASE_RU ${PROJECT_BINARY_DIR}/translations/qtbase_ru.qm)
add_custom_command(OUTPUT ${HEAT_PROGRAM_QTBASE_RU}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/qt-translations trim ${HEAT_LCONVERT}
            ${HEAT_QTBASE_RU} ${HEAT_PROGRAM_QTBASE_RU} ${HEAT_QT_TRANSLATION_CONTEXTS}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/qt-translations ${HEAT_QTBASE_RU} VERBATIM)
add_custom_target(program_qt_translations DEPENDS ${HEAT_PROGRAM_QTBASE_RU})
function(heat_embed_qt_translations target)
    set_source_files_properties(${HEAT_PROGRAM_QTBASE_RU} TARGET_DIRECTORY ${target}
                                PROPERTIES GENERATED TRUE)
    # Compressed to a third, which rcc's default threshold (70 %) would not do.
    qt_add_resources(${target} qt_translations PREFIX /translations OPTIONS --threshold 0
                     BASE ${PROJECT_BINARY_DIR}/translations FILES ${HEAT_PROGRAM_QTBASE_RU})
    add_dependencies(${target} program_qt_translations)
endfunction()

# For a class, from the stripped program: the portable zip (the program, its
# licence, the notices of what is linked into it and a README for the
# teacher) and the installer package (MSI). When HEAT_SIGN_PKCS12 names a
# certificate, the program and the MSI are signed with it (the password
# comes from the environment's HEAT_SIGN_PASSWORD at build time, so that it
# is kept in no file of the build). scripts/windows copies them into dist/.
find_program(HEAT_STRIP ${CMAKE_STRIP} x86_64-w64-mingw32-strip REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(HEAT_WIXL wixl REQUIRED)
set(HEAT_SIGN_PKCS12 "" CACHE FILEPATH "A PKCS#12 certificate to sign the program and the MSI with")
set(HEAT_SIGN_TIMESTAMP_URL "" CACHE STRING "A time-stamp server for the signatures (none: not stamped)")
if(HEAT_SIGN_PKCS12)
    find_program(HEAT_OSSLSIGNCODE osslsigncode REQUIRED)
endif()
set(HEAT_CLASS_FILES ${PROJECT_BINARY_DIR}/class)
set(HEAT_ZIP ${PROJECT_BINARY_DIR}/teplovye-yavleniya-${PROJECT_VERSION}-windows-x64.zip)
set(HEAT_MSI ${PROJECT_BINARY_DIR}/teplovye-yavleniya-${PROJECT_VERSION}-x64.msi)
set(windows_packaging ${PROJECT_SOURCE_DIR}/packaging/windows)
set(notices ${PROJECT_SOURCE_DIR}/packaging/notices)
# What the program links in, each with its notice; the test below checks the
# list against the linker's map.
set(HEAT_LINKED_COMPONENTS qtbase qt-translations harfbuzz freetype libpng zlib double-conversion
    tinycbor easing qt-hashes siphash unicode-data cldr imlib2-scaling x-region libjpeg-turbo mingw-w64
    gcc-runtime)
# A program linked without the functions it never reaches, which GNU ld
# keeps for their unwind tables (see cmake/windows-link-reached); OPTIONS are
# the script's (an order of the code, or the profiling layout).
function(heat_link_reached target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS")
    list(JOIN arg_OPTIONS " " options)
    set_property(TARGET ${target} PROPERTY RULE_LAUNCH_LINK
                 "${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/windows-link-reached ${CMAKE_CURRENT_BINARY_DIR}/${target}.reached ${options} --")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/windows-link-reached)
endfunction()

# The code that a start of the program runs, in the order that the link
# places first (made by tools/startup/startup_order.py from a build with
# HEAT_WINDOWS_STARTUP_PROFILE on, which links each function on a page of
# its own for it).
set(HEAT_STARTUP_ORDER ${PROJECT_SOURCE_DIR}/app/startup-order.windows.txt)
option(HEAT_WINDOWS_STARTUP_PROFILE "Link the program for tools/startup/startup_order.py" OFF)

function(heat_add_class_packages program)
    if(HEAT_WINDOWS_STARTUP_PROFILE)
        heat_link_reached(${program} OPTIONS --profile)
    else()
        heat_link_reached(${program} OPTIONS --order ${HEAT_STARTUP_ORDER})
        set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${HEAT_STARTUP_ORDER})
    endif()
    set(map ${CMAKE_CURRENT_BINARY_DIR}/${program}.map)
    # Sections on whole pages in the file, as in memory: Wine then maps the
    # file's pages, and reads those that the start uses, where it otherwise
    # reads the whole file into memory of its own. Windows maps it either way.
    target_link_options(${program} PRIVATE -Wl,-Map=${map} -Wl,--file-alignment=0x1000)
    set(sign ${windows_packaging}/sign "--pkcs12=${HEAT_SIGN_PKCS12}"
        "--timestamp=${HEAT_SIGN_TIMESTAMP_URL}")
    add_custom_command(OUTPUT ${HEAT_CLASS_FILES}/Project1.exe
        COMMAND ${CMAKE_COMMAND} -E make_directory ${HEAT_CLASS_FILES}
        COMMAND ${HEAT_STRIP} -o ${HEAT_CLASS_FILES}/Project1.exe $<TARGET_FILE:${program}>
        COMMAND ${sign} ${HEAT_CLASS_FILES}/Project1.exe
        DEPENDS ${program} ${windows_packaging}/sign VERBATIM)
    add_custom_command(OUTPUT ${HEAT_CLASS_FILES}/LICENSE.txt ${HEAT_CLASS_FILES}/README.txt
        COMMAND Python3::Interpreter ${windows_packaging}/make-texts ${PROJECT_VERSION}
                ${PROJECT_SOURCE_DIR}/LICENSE ${windows_packaging}/README.txt.in ${HEAT_CLASS_FILES}
        DEPENDS ${windows_packaging}/make-texts ${PROJECT_SOURCE_DIR}/LICENSE
                ${windows_packaging}/README.txt.in VERBATIM)
    add_custom_command(OUTPUT ${HEAT_CLASS_FILES}/NOTICES.txt
        COMMAND Python3::Interpreter ${notices}/make-notices --windows ${notices}/components
                ${HEAT_WINDOWS_PREFIX}/notices ${HEAT_WINDOWS_PREFIX}/notices/sources
                ${HEAT_CLASS_FILES}/NOTICES.txt ${HEAT_LINKED_COMPONENTS}
        DEPENDS ${notices}/make-notices ${notices}/catalogue.py ${notices}/components VERBATIM)
    set(texts ${HEAT_CLASS_FILES}/LICENSE.txt ${HEAT_CLASS_FILES}/NOTICES.txt
        ${HEAT_CLASS_FILES}/README.txt)
    add_custom_command(OUTPUT ${HEAT_ZIP}
        COMMAND Python3::Interpreter ${windows_packaging}/make-zip ${HEAT_ZIP}
                ${HEAT_CLASS_FILES}/Project1.exe ${texts}
        DEPENDS ${windows_packaging}/make-zip ${HEAT_CLASS_FILES}/Project1.exe ${texts} VERBATIM)
    add_custom_command(OUTPUT ${HEAT_MSI}
        COMMAND ${windows_packaging}/make-msi ${PROJECT_VERSION} ${HEAT_CLASS_FILES}/Project1.exe
                ${HEAT_CLASS_FILES}/LICENSE.txt ${PROJECT_SOURCE_DIR}/packaging/icons/Project1.ico
                ${HEAT_MSI} ${HEAT_CLASS_FILES}/NOTICES.txt
        COMMAND ${sign} ${HEAT_MSI}
        DEPENDS ${windows_packaging}/make-msi ${windows_packaging}/Project1.wxs
                ${windows_packaging}/sign ${HEAT_CLASS_FILES}/Project1.exe
                ${HEAT_CLASS_FILES}/LICENSE.txt ${HEAT_CLASS_FILES}/NOTICES.txt
                ${PROJECT_SOURCE_DIR}/packaging/icons/Project1.ico VERBATIM)
    add_custom_target(class_packages ALL DEPENDS ${HEAT_ZIP} ${HEAT_MSI})
    if(HEAT_TESTS)
        # Every library and object file that the link used has its notice. The
        # interpreter by its path: as a target it would be run under Wine.
        add_test(NAME packaging.NoticesOfWhatIsLinked
                 COMMAND ${Python3_EXECUTABLE} ${notices}/check-linked ${notices}/components ${map}
                         ${HEAT_CLASS_FILES}/NOTICES.txt)
        # The code that a start runs comes first, and its list is of this program.
        if(NOT HEAT_WINDOWS_STARTUP_PROFILE)
            add_test(NAME packaging.StartupCodeFirst
                     COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/windows-link-reached
                             --check-order ${HEAT_STARTUP_ORDER} ${map})
        endif()
        # Qt's texts built in are exactly those of the classes linked in.
        add_test(NAME packaging.QtTextsOfWhatIsLinked
                 COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/qt-translations check
                         ${HEAT_LCONVERT} ${HEAT_QTBASE_RU} ${HEAT_PROGRAM_QTBASE_RU} ${map}
                         ${HEAT_QT_TRANSLATION_CONTEXTS})
    endif()
endfunction()

# The Windows program: Qt's Russian texts built in (no Qt is installed beside
# it), and the stripped program file in dist/. The zip and the installer for
# a class come from scripts/windows.
find_file(HEAT_QTBASE_RU qtbase_ru.qm PATHS ${HEAT_WINDOWS_PREFIX}/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
function(heat_embed_qt_translations target)
    qt_add_resources(${target} qt_translations PREFIX /translations BASE ${HEAT_WINDOWS_PREFIX}/translations
                     FILES ${HEAT_QTBASE_RU})
endfunction()

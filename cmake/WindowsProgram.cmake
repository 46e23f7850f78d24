# The Windows program: Qt's Russian texts built in (no Qt is installed beside
# it), and the stripped program file in dist/. The zip and the installer for
# a class come from scripts/windows.
find_file(HEAT_QTBASE_RU qtbase_ru.qm PATHS ${HEAT_WINDOWS_PREFIX}/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
function(heat_embed_qt_translations target)
    qt_add_resources(${target} qt_translations PREFIX /translations BASE ${HEAT_WINDOWS_PREFIX}/translations
                     FILES ${HEAT_QTBASE_RU})
endfunction()

# For a class, from the stripped program: the portable zip (the program, its
# licence and a README for the teacher) and the installer package (MSI).
# scripts/windows copies them into dist/.
find_program(HEAT_STRIP ${CMAKE_STRIP} x86_64-w64-mingw32-strip REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(HEAT_WIXL wixl REQUIRED)
set(HEAT_CLASS_FILES ${PROJECT_BINARY_DIR}/class)
set(HEAT_ZIP ${PROJECT_BINARY_DIR}/teplovye-yavleniya-${PROJECT_VERSION}-windows-x64.zip)
set(HEAT_MSI ${PROJECT_BINARY_DIR}/teplovye-yavleniya-${PROJECT_VERSION}-x64.msi)
set(windows_packaging ${PROJECT_SOURCE_DIR}/packaging/windows)
function(heat_add_class_packages program)
    add_custom_command(OUTPUT ${HEAT_CLASS_FILES}/Project1.exe
        COMMAND ${CMAKE_COMMAND} -E make_directory ${HEAT_CLASS_FILES}
        COMMAND ${HEAT_STRIP} -o ${HEAT_CLASS_FILES}/Project1.exe $<TARGET_FILE:${program}>
        DEPENDS ${program} VERBATIM)
    add_custom_command(OUTPUT ${HEAT_CLASS_FILES}/LICENSE.txt ${HEAT_CLASS_FILES}/README.txt
        COMMAND Python3::Interpreter ${windows_packaging}/make-texts ${PROJECT_VERSION}
                ${PROJECT_SOURCE_DIR}/LICENSE ${windows_packaging}/README.txt.in ${HEAT_CLASS_FILES}
        DEPENDS ${windows_packaging}/make-texts ${PROJECT_SOURCE_DIR}/LICENSE
                ${windows_packaging}/README.txt.in VERBATIM)
    add_custom_command(OUTPUT ${HEAT_ZIP}
        COMMAND Python3::Interpreter ${windows_packaging}/make-zip ${HEAT_ZIP}
                ${HEAT_CLASS_FILES}/Project1.exe ${HEAT_CLASS_FILES}/LICENSE.txt
                ${HEAT_CLASS_FILES}/README.txt
        DEPENDS ${windows_packaging}/make-zip ${HEAT_CLASS_FILES}/Project1.exe
                ${HEAT_CLASS_FILES}/LICENSE.txt ${HEAT_CLASS_FILES}/README.txt VERBATIM)
    add_custom_command(OUTPUT ${HEAT_MSI}
        COMMAND ${windows_packaging}/make-msi ${PROJECT_VERSION} ${HEAT_CLASS_FILES}/Project1.exe
                ${HEAT_CLASS_FILES}/LICENSE.txt ${PROJECT_SOURCE_DIR}/packaging/icons/Project1.ico
                ${HEAT_MSI}
        DEPENDS ${windows_packaging}/make-msi ${windows_packaging}/Project1.wxs
                ${HEAT_CLASS_FILES}/Project1.exe ${HEAT_CLASS_FILES}/LICENSE.txt
                ${PROJECT_SOURCE_DIR}/packaging/icons/Project1.ico VERBATIM)
    add_custom_target(class_packages ALL DEPENDS ${HEAT_ZIP} ${HEAT_MSI})
endfunction()

# Installing the program as a desktop application, and its Debian package.
#
#   cmake --install B [--prefix P]     bin/Project1, menu entry, icon, metainfo
#   cmake --build B --target uninstall  what the install wrote, by its manifest
#   cpack --config B/CPackConfig.cmake  the .deb
#
# Every destination is relative, so nothing lands outside the prefix.
if(NOT TARGET Project1)
    return()
endif()

include(GNUInstallDirs)

# The freedesktop and AppStream name of the program, in reverse-DNS form as
# both require: Russian-language school software, then the program's name in
# Latin letters, without hyphens, which AppStream advises against.
set(HEAT_APP_ID ru.school.TeplovyeYavleniya)
# AppStream accepts only a web address for a screenshot, not a file in the
# package. The program has no site of its own, so the default is a reserved
# example address: whoever publishes docs/screenshot.png gives its address.
set(HEAT_SCREENSHOT_URL "https://example.org/teplovye-yavleniya/screenshot.png"
    CACHE STRING "Web address of docs/screenshot.png, named in the AppStream metainfo")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(generated_dir ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging_dir}/app.desktop.in ${generated_dir}/${HEAT_APP_ID}.desktop @ONLY)
configure_file(${packaging_dir}/app.metainfo.xml.in ${generated_dir}/${HEAT_APP_ID}.metainfo.xml
               @ONLY)

# One component, so that the package holds the program and nothing that
# another part of the build may install.
set(runtime_component Runtime)
install(TARGETS Project1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT ${runtime_component})
install(FILES ${generated_dir}/${HEAT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${runtime_component})
install(FILES ${PROJECT_SOURCE_DIR}/ui/MAINICON.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${HEAT_APP_ID}.png COMPONENT ${runtime_component})
install(FILES ${generated_dir}/${HEAT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT ${runtime_component})

# `cmake --build B --target uninstall` (with the install's DESTDIR, if any)
# removes what the last install of this build wrote.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
            -P ${packaging_dir}/Uninstall.cmake
    VERBATIM)

set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)  # the texts below hold quotation marks
set(CPACK_PACKAGE_NAME teplovye-yavleniya)
set(CPACK_PACKAGE_VENDOR "Teplovye Yavleniya developers")
set(CPACK_PACKAGE_CONTACT "Teplovye Yavleniya developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "school physics exercise: the fuel needed to heat water")
set(CPACK_PACKAGE_DESCRIPTION
    "One window asks, in Russian, how much of a chosen fuel must be burned to heat\n"
    "water of a given mass by a given number of degrees, checks the pupil's answer\n"
    "and shows the correct one. The exercise appears in the desktop's menu under\n"
    "Education as \"Тепловые явления\".")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};${runtime_component};/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt 6 Widgets, libjpeg62-turbo, the C++ run-time) come from
# dpkg-shlibdeps reading the built program. It cannot see what is loaded or
# read at run time: the Tahoma face of fonts-wine, Qt's Russian translations,
# and Qt's X11 platform plugin, without which no window opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, qt6-translations-l10n, qt6-qpa-plugins")

# The package check closes the installed program's window as a window manager
# would; it is a tool of that check, not part of the package.
find_package(X11 QUIET)
if(X11_FOUND)
    add_executable(close_window EXCLUDE_FROM_ALL ${packaging_dir}/CloseWindow.cpp)
    target_link_libraries(close_window PRIVATE X11::X11)
endif()

include(CPack)

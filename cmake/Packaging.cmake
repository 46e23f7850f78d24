# Installing the program as a desktop application; debian/rules installs
# through this too.
#
#   cmake --install B [--prefix P]      the files below
#   cmake --build B --target uninstall  what the install wrote, by its manifest
#
#   lib/teplovye-yavleniya/Project1     the program file, under its own name
#   bin/teplovye-yavleniya              the command, a relative link to it
#   share/applications, share/metainfo  the menu entry and the software centres' metainfo
#   share/icons/hicolor                 the icon: 16 to 256 pixels and scalable
#   share/man                           the manual page, English and Russian
#
# Every destination is relative, so nothing lands outside the prefix.
if(NOT TARGET Project1)
    return()
endif()

include(GNUInstallDirs)

# Neither has a default: the program has no site of its own. Whoever publishes
# it gives the addresses, and the metainfo names them only then. AppStream
# takes a screenshot only from the web, not from a file in the package.
set(HEAT_HOMEPAGE_URL "" CACHE STRING "Web address of the program's home page, for the metainfo")
set(HEAT_SCREENSHOT_URL "" CACHE STRING
    "Web address of docs/screenshot.png, named in the metainfo")
# An address may hold "&", which XML writes as "&amp;".
function(heat_xml_text variable text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
set(HEAT_METAINFO_HOMEPAGE "")
if(HEAT_HOMEPAGE_URL)
    heat_xml_text(homepage "${HEAT_HOMEPAGE_URL}")
    set(HEAT_METAINFO_HOMEPAGE "\n  <url type=\"homepage\">${homepage}</url>")
endif()
set(HEAT_METAINFO_SCREENSHOTS "")
if(HEAT_SCREENSHOT_URL)
    heat_xml_text(screenshot "${HEAT_SCREENSHOT_URL}")
    string(CONCAT HEAT_METAINFO_SCREENSHOTS
        "\n  <screenshots>"
        "\n    <screenshot type=\"default\">"
        "\n      <caption>The exercise window</caption>"
        "\n      <caption xml:lang=\"ru\">Окно упражнения</caption>"
        "\n      <image>${screenshot}</image>"
        "\n    </screenshot>"
        "\n  </screenshots>")
endif()

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(generated_dir ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging_dir}/app.desktop.in ${generated_dir}/${HEAT_APP_ID}.desktop @ONLY)
configure_file(${packaging_dir}/app.metainfo.xml.in ${generated_dir}/${HEAT_APP_ID}.metainfo.xml
               @ONLY)

# The program file keeps its name, from which the error boxes take their
# title; it lives in the package's own folder, and the command points at it.
set(private_dir lib/${HEAT_COMMAND})
install(TARGETS Project1 RUNTIME DESTINATION ${private_dir})
file(RELATIVE_PATH command_target ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${private_dir}/Project1)
file(CREATE_LINK ${command_target} ${generated_dir}/${HEAT_COMMAND} SYMBOLIC)
install(FILES ${generated_dir}/${HEAT_COMMAND} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${generated_dir}/${HEAT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated_dir}/${HEAT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Drawn by tools/icon; the window's own icon is ui/MAINICON.png, built in.
set(icon_dir ${packaging_dir}/icons)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${icon_dir}/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${HEAT_APP_ID}.png)
endforeach()
install(FILES ${icon_dir}/scalable.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${HEAT_APP_ID}.svg)

foreach(language en ru)
    set(page ${HEAT_COMMAND}.1)
    set(folder man1)
    if(NOT language STREQUAL en)
        set(page ${HEAT_COMMAND}.${language}.1)
        set(folder ${language}/man1)
    endif()
    configure_file(${packaging_dir}/man/${page}.in ${generated_dir}/${page} @ONLY)
    install(FILES ${generated_dir}/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder}
            RENAME ${HEAT_COMMAND}.1)
endforeach()

# `cmake --build B --target uninstall` (with the install's DESTDIR, if any)
# removes what the last install of this build wrote.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
            -P ${packaging_dir}/Uninstall.cmake
    VERBATIM)

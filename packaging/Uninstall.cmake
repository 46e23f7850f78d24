# [DESTDIR=D] cmake -DMANIFEST=<build>/install_manifest.txt -P Uninstall.cmake
# Removes every file that the last `cmake --install` of that build wrote, as
# listed in its manifest; the directories stay, since others may share them.
# The manifest holds the paths without DESTDIR, so the same DESTDIR as for the
# install is given here.
if(NOT DEFINED MANIFEST OR NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "no install manifest: run cmake --install first")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(path IN LISTS installed)
    set(path "$ENV{DESTDIR}${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing ${path}")
        file(REMOVE "${path}")
    endif()
endforeach()

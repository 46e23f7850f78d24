# cmake -DGENERATOR=make_icon -DASSET=ui/MAINICON.png -DMENU_ICONS=packaging/icons
#       -DSHEET=docs/icons.png -DOUTPUT=scratch -P CompareIcon.cmake
# Draws the icons twice and compares both results with the committed ones:
# the same files, with the same bytes.
file(GLOB committed RELATIVE ${MENU_ICONS} ${MENU_ICONS}/*)
list(SORT committed)
foreach(round 1 2)
    set(dir ${OUTPUT}/${round})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir}/menu)
    execute_process(COMMAND ${GENERATOR} ${dir}/MAINICON.png ${dir}/menu ${dir}/icons.png
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${GENERATOR} failed: ${failed}")
    endif()
    file(GLOB drawn RELATIVE ${dir}/menu ${dir}/menu/*)
    list(SORT drawn)
    if(NOT drawn STREQUAL committed)
        message(FATAL_ERROR "drawing ${round} makes ${drawn}, ${MENU_ICONS} holds ${committed}")
    endif()
    string(REGEX REPLACE "[.]png$" ".xpm" asset_xpm "${ASSET}")
    get_filename_component(asset_dir ${ASSET} DIRECTORY)
    set(pairs "${dir}/MAINICON.png=${ASSET}" "${dir}/MAINICON.xpm=${asset_xpm}"
              "${dir}/icons.png=${SHEET}")
    foreach(size 16 24 48)
        list(APPEND pairs "${dir}/WindowIcon${size}.rgba=${asset_dir}/WindowIcon${size}.rgba")
    endforeach()
    foreach(name IN LISTS drawn)
        list(APPEND pairs "${dir}/menu/${name}=${MENU_ICONS}/${name}")
    endforeach()
    foreach(pair IN LISTS pairs)
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 made)
        list(GET pair 1 asset)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${made} ${asset}
                        RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "drawing ${round} differs from ${asset}: "
                                "run `cmake --build <build> --target icon` and commit the icons")
        endif()
    endforeach()
endforeach()

# cmake -DICOTOOL=icotool -DCOMPARE=compare -DICO=packaging/icons/Project1.ico
#       -DMENU_ICONS=packaging/icons -DASSET=ui/MAINICON.png -DOUTPUT=scratch
#       -P CheckIco.cmake
# Reads the program file's icon with icoutils, a reader that is not ours: the
# images it lists must be the five Windows asks for, and each must show the
# pixels of its PNG (ImageMagick counts the pixels that differ). icotool
# hands a PNG-compressed image out unchanged, so the 256-pixel one must be
# the very bytes of 256x256.png.
execute_process(COMMAND ${ICOTOOL} -l ${ICO} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "icotool cannot read ${ICO}: ${failed}")
endif()
set(expected "")
foreach(entry "1 16 32 0" "2 24 32 0" "3 32 4 16" "4 48 32 0" "5 256 32 0")
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 index)
    list(GET entry 1 size)
    list(GET entry 2 depth)
    list(GET entry 3 palette)
    string(APPEND expected "--icon --index=${index} --width=${size} --height=${size} "
                           "--bit-depth=${depth} --palette-size=${palette}\n")
endforeach()
if(NOT listing STREQUAL expected)
    message(FATAL_ERROR "${ICO} holds\n${listing}instead of\n${expected}")
endif()

file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${ICOTOOL} -x -o ${OUTPUT} ${ICO} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "icotool cannot extract ${ICO}: ${failed}")
endif()
get_filename_component(stem ${ICO} NAME_WE)
foreach(pair "1_16x16x32=${MENU_ICONS}/16x16.png" "2_24x24x32=${MENU_ICONS}/24x24.png"
             "3_32x32x4=${ASSET}" "4_48x48x32=${MENU_ICONS}/48x48.png")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 image)
    list(GET pair 1 reference)
    execute_process(COMMAND ${COMPARE} -metric AE ${OUTPUT}/${stem}_${image}.png ${reference} null:
                    ERROR_VARIABLE differing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "image ${image} of ${ICO} is not ${reference}: "
                            "${differing} pixels differ")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${stem}_5_256x256x32.png
                        ${MENU_ICONS}/256x256.png RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "the 256-pixel image of ${ICO} is not 256x256.png as a PNG")
endif()

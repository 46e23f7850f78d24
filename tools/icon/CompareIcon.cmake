# cmake -DGENERATOR=make_icon -DASSET=ui/MAINICON.png -DOUTPUT=scratch.png -P CompareIcon.cmake
# Draws the icon twice and compares both results with the committed asset.
foreach(round 1 2)
    execute_process(COMMAND ${GENERATOR} ${OUTPUT}.${round} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${GENERATOR} failed: ${failed}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}.${round} ${ASSET}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "drawing ${round} differs from ${ASSET}: "
                            "run `cmake --build <build> --target icon` and commit the asset")
    endif()
endforeach()

# cmake -DGENERATOR=... -DASSET=... -DOUTPUT=... -P CompareIllustration.cmake
# Runs the generator twice and compares both results with the committed asset.
foreach(run 1 2)
    execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the generator failed: ${result}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${ASSET}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "run ${run}: ${ASSET} is not what the generator makes now; "
                            "refresh it with `cmake --build <build> --target illustration`")
    endif()
endforeach()

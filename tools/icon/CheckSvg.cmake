# cmake -DRSVG=rsvg-convert -DCOMPARE=compare -DSVG=packaging/icons/scalable.svg
#       -DPNG=packaging/icons/256x256.png -DOUTPUT=scratch.png -P CheckSvg.cmake
# The scalable icon as librsvg, the desktops' SVG renderer, draws it must be the
# 256-pixel icon that QPainter draws from the same shapes. The two
# antialias edges a little differently, so a pixel counts as different only
# when it is off by more than a tenth, and one in five hundred may be.
execute_process(COMMAND ${RSVG} -w 256 -h 256 -o ${OUTPUT} ${SVG} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "rsvg-convert cannot draw ${SVG}: ${failed}")
endif()
execute_process(COMMAND ${COMPARE} -metric AE -fuzz 10% ${OUTPUT} ${PNG} null:
                ERROR_VARIABLE differing RESULT_VARIABLE failed)
if(NOT differing MATCHES "^[0-9]+$")
    message(FATAL_ERROR "compare failed: ${differing}")
endif()
if(differing GREATER 131)
    message(FATAL_ERROR "${SVG} drawn by librsvg differs from ${PNG} in ${differing} pixels")
endif()

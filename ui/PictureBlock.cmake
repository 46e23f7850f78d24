# Makes the window description that the program carries: ui/Unit1.dfm with
# img1's "Picture.Data" holding the picture block of ui/Illustration.jpg
# (class-name length 10, "TJPEGImage", the stream length as a signed 32-bit
# little-endian number, the stream). The JPEG stays a file of its own so that
# its generator can replace it; the block is made from it on every change.
#
# Sets UNIT1_DESCRIPTION to the made file.
# It is made while configuring, so that it exists before anything that
# embeds it is built; a change of either input configures again.

function(heat_make_description description picture output)
    file(READ "${description}" text)
    if(NOT EXISTS "${picture}")
        message(FATAL_ERROR "${picture}: the window's illustration is missing")
    endif()
    file(READ "${picture}" stream HEX)
    string(TOUPPER "${stream}" stream)
    string(LENGTH "${stream}" digits)
    math(EXPR length "${digits} / 2")

    set(hex_digits "0123456789ABCDEF")
    set(length_le "")
    foreach(shift 0 8 16 24)
        math(EXPR byte "(${length} >> ${shift}) & 255")
        math(EXPR high "${byte} >> 4")
        math(EXPR low "${byte} & 15")
        string(SUBSTRING "${hex_digits}" ${high} 1 high)
        string(SUBSTRING "${hex_digits}" ${low} 1 low)
        string(APPEND length_le "${high}${low}")
    endforeach()
    # 0A "TJPEGImage"
    set(block "0A544A504547496D616765${length_le}${stream}")

    # 32 bytes to a line, as the hex block of a description is laid out.
    string(LENGTH "${block}" remaining)
    set(lines "")
    set(offset 0)
    while(remaining GREATER 0)
        string(SUBSTRING "${block}" ${offset} 64 line)
        string(APPEND lines "\n      ${line}")
        math(EXPR offset "${offset} + 64")
        math(EXPR remaining "${remaining} - 64")
    endwhile()
    set(property "    Picture.Data = {${lines}}\n")

    # Last in img1's entry, before its "end".
    string(FIND "${text}" "\n  object img1: TImage\n" img1)
    if(img1 LESS 0)
        message(FATAL_ERROR "${description}: no img1 to carry the picture")
    endif()
    string(SUBSTRING "${text}" ${img1} -1 tail)
    string(FIND "${tail}" "\n  end\n" end)
    math(EXPR cut "${img1} + ${end} + 1")
    string(SUBSTRING "${text}" 0 ${cut} head)
    string(SUBSTRING "${text}" ${cut} -1 tail)
    set(text "${head}${property}${tail}")
    # Rewritten only when it changes, so that nothing is embedded again for nothing.
    file(WRITE "${output}.new" "${text}")
    file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
    file(REMOVE "${output}.new")
endfunction()

set(UNIT1_DESCRIPTION ${CMAKE_CURRENT_BINARY_DIR}/Unit1.dfm)
set(unit1_picture ${CMAKE_CURRENT_SOURCE_DIR}/Illustration.jpg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/Unit1.dfm ${unit1_picture})
heat_make_description(${CMAKE_CURRENT_SOURCE_DIR}/Unit1.dfm ${unit1_picture}
                      ${UNIT1_DESCRIPTION})

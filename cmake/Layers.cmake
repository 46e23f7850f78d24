# The program's libraries form layers, each using only those below it. Each
# library sees its own headers and those of the libraries it links, no
# others: its folder is linked into an include tree of its own,
# <build>/include/<target>/<path>, which the library passes on to whatever
# links it. An include of a header further up is then not found, and the
# build refuses it, as the link refuses a call.
function(heat_layer target path)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(REMOVE ${root}/${path})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# The window's code runs once at start, or once a click: it is built for
# size, since every page of it that start-up touches is read in and stays
# resident. The conversions and the check below it keep the build type's
# optimisation for speed; a Debug build keeps its own.
function(heat_small_code target)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os>)
endfunction()

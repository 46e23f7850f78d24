# The picture classes and the JPEG graphic over libjpeg.
target_sources(toolkit PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GraphicClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TJPEGImage.cpp
)

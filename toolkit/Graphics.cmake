# Fonts as the window sets its texts, the picture classes and the JPEG
# graphic over libjpeg.
target_sources(toolkit PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FontFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicClasses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StrokeWeight.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WholePixelFont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TPicture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TJPEGImage.cpp
)

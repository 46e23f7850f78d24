# The text form of window descriptions: plain C++ over rtl, no Qt.
target_sources(toolkit PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DescriptionParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DescriptionScanner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadErrorMessage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
)

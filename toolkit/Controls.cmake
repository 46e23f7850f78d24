# Application, form, controls, and building a window from its description.
target_sources(toolkit PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleAnnouncement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleContent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleGraphic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Announcement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ApplicationTitle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DisplayFailure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ErrorDisplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontMetrics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormatSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyCharacters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LabelReading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartupFailure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartupThreads.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TApplication.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TColor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TEdit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TerminationSignals.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TGraphicControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TLabel.cpp
)
target_link_libraries(toolkit PRIVATE ${CMAKE_DL_LIBS})

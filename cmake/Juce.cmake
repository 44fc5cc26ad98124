# JUCE is fetched by scripts/setup.sh into third_party/juce (never committed).
set(SOLVANTA_JUCE_DIR "${CMAKE_SOURCE_DIR}/third_party/juce")

if(NOT EXISTS "${SOLVANTA_JUCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "JUCE is missing from ${SOLVANTA_JUCE_DIR}: run scripts/setup.sh first.")
endif()

add_subdirectory("${SOLVANTA_JUCE_DIR}" "${CMAKE_BINARY_DIR}/juce" EXCLUDE_FROM_ALL)

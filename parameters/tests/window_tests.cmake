set(QUENDRY_WINDOW_TESTS
  ArrayOutputTests.cpp
  ArrayOutputWindowTests.cpp
  ArrayOutputScreenshotTests.cpp
  DualvalDialogTests.cpp
  RandSeedDialogTests.cpp)
# The rendered windows land here for a reviewer to look at.
set_source_files_properties(ArrayOutputScreenshotTests.cpp PROPERTIES
  COMPILE_DEFINITIONS "QUENDRY_SCREENSHOT_DIR=\"${PROJECT_BINARY_DIR}/screenshots\"")
set_source_files_properties(DualvalDialogTests.cpp PROPERTIES
  COMPILE_DEFINITIONS "QUENDRY_SCREENSHOT_DIR=\"${PROJECT_BINARY_DIR}/screenshots\"")
set_source_files_properties(RandSeedDialogTests.cpp PROPERTIES
  COMPILE_DEFINITIONS "QUENDRY_SCREENSHOT_DIR=\"${PROJECT_BINARY_DIR}/screenshots\"")

set(QUENDRY_WINDOW_SOURCES
  clsArrayOutput.cpp
  frmArrayOutput.cpp
  frmProgress.cpp
  frmDualval.cpp
  frmRandSeed.cpp)

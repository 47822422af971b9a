set(QUENDRY_WINDOW_SOURCES
  clsArrayOutput.cpp
  frmArrayOutput.cpp
  frmProgress.cpp
  frmDualval.cpp
  DistributionPictures.cpp
  DensityPreview.cpp
  frmRandSeed.cpp)

set(QUENDRY_WINDOW_SOURCES
  modUsefulFunctionsWidgets.h modUsefulFunctionsWidgets.cpp
  DialogSupport.h DialogSupport.cpp
  NumberBox.h NumberBox.cpp
  PreviewCurve.h PreviewCurve.cpp
  clsArrayOutput.cpp
  frmArrayOutput.cpp
  frmProgress.cpp
  frmDualval.cpp
  DistributionPictures.cpp
  DensityPreview.cpp
  frmRandSeed.cpp)

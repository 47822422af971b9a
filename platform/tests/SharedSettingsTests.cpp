#include <gtest/gtest.h>

#include "platform/clsSharedSettings.h"

TEST(SharedSettings, EveryInstanceSeesWhatAnyOtherStored) {
  clsSharedSettings mainWindow;
  mainWindow.CaptionSuffix(" - cod.par");
  mainWindow.SpreadAsSD(true);

  auto* resultWindow = new clsSharedSettings;  // made later, as a window does when it loads
  EXPECT_EQ(resultWindow->CaptionSuffix(), " - cod.par");
  EXPECT_TRUE(resultWindow->SpreadAsSD());
  resultWindow->CaptionSuffix("");
  delete resultWindow;

  EXPECT_EQ(clsSharedSettings().CaptionSuffix(), "");  // outlives the instance that set it
  mainWindow.SpreadAsSD(false);
  EXPECT_FALSE(clsSharedSettings().SpreadAsSD());
}

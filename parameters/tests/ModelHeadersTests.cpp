#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The model headers stay free of Qt so that every library can use them without widgets.
TEST(ModelHeaders, IncludeNoQtAndNoWindow) {
  const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path().parent_path();
  for (const char* header : {"Value.h", "PairArray.h", "clsRWParameters.h", "ParameterFileSave.h",
                             "modUsefulFunctions.h", "clsDualval.h", "clsRandSeed.h",
                             "FileSyntax.h", "ParameterFileText.h"}) {
    std::ifstream in(folder / header);
    ASSERT_TRUE(in.is_open()) << header;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("#include", 0) != 0) continue;
      EXPECT_EQ(line.find("<Q"), std::string::npos) << header << ": " << line;
      EXPECT_EQ(line.find("/frm"), std::string::npos) << header << ": " << line;
      EXPECT_EQ(line.find("Widgets.h"), std::string::npos) << header << ": " << line;
    }
  }
}

}  // namespace

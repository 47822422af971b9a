/*
 * Tests two string helpers and the landscape form printer. RemoveSubstring drops each
 * case-sensitive match, and InsertSubstring places text before a one-based position that is held
 * to the string's ends. PrintFormLandscape must write a page and leave the printer in portrait
 * orientation, whether it finishes or throws.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <stdexcept>

#include "platform/Printing.h"
#include "results/modUsefulFunctions.h"
#include "testsupport/Seams.h"

namespace {

using modUsefulFunctions::InsertSubstring;
using modUsefulFunctions::RemoveSubstring;

TEST(RemoveSubstring, CutsEveryOccurrenceIncludingThoseACutForms) {
  struct Case {
    const char* text;
    const char* find;
    const char* result;
  };
  // "aabb" shows that cuts repeat: removing the inner "ab" joins the outer 'a' and 'b' into a new
  // "ab", which is removed too, leaving "". An empty search text leaves the text unchanged.
  const Case cases[] = {
      {"Recruitment (millions)", " (millions)", "Recruitment"},
      {"aabb", "ab", ""},
      {"Catch (tonnes)", "kg", "Catch (tonnes)"},
      {"kg per kg", "kg", " per "},
      {"Catch (Tonnes)", "tonnes", "Catch (Tonnes)"},
      {"unchanged", "", "unchanged"},
      {"", "x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoveSubstring(c.text, c.find), c.result) << c.text;
}

TEST(InsertSubstring, PlacesTheTextBeforeAPositionCountedFromOne) {
  struct Case {
    long position;
    const char* result;
  };
  // Positions of 1 or less put the text at the front, and positions past the length put it at the
  // end. For example, 2 in "abc" puts XY before 'b', giving "aXYbc".
  const Case cases[] = {{-3, "XYabc"}, {0, "XYabc"}, {1, "XYabc"}, {2, "aXYbc"},
                        {3, "abXYc"},  {4, "abcXY"}, {9, "abcXY"}};
  for (const Case& c : cases) EXPECT_EQ(InsertSubstring("abc", "XY", c.position), c.result);
}

class PrintFormLandscape : public ::testing::Test {
 protected:
  void SetUp() override { platform::PrinterOrientation(platform::orientation::Portrait); }
  // Clears the print-to-file target and puts portrait back, so a failed test leaves neither to the
  // next one.
  void TearDown() override {
    platform::PrintToFile(std::nullopt);
    platform::PrinterOrientation(platform::orientation::Portrait);
  }
  testsupport::TempDir dir_;
  QWidget window_;
};

TEST_F(PrintFormLandscape, PrintsOnePageAndLeavesTheOrientationAsItWas) {
  window_.resize(400, 200);
  const std::string file = dir_.File("page.pdf");
  platform::PrintToFile(file);
  modUsefulFunctions::PrintFormLandscape(window_);
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  EXPECT_EQ(platform::PrinterOrientation(), platform::orientation::Portrait);
}

TEST_F(PrintFormLandscape, PutsTheOrientationBackAfterAFailure) {
  // The folder in this path does not exist, so writing the page fails. The orientation must still
  // be restored after the exception.
  platform::PrintToFile(dir_.File("no such folder/page.pdf"));
  EXPECT_THROW(modUsefulFunctions::PrintFormLandscape(window_), std::runtime_error);
  EXPECT_EQ(platform::PrinterOrientation(), platform::orientation::Portrait);
}

}  // namespace

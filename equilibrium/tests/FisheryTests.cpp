/*
 * Tests clsFishery without its dialog: the checks in the two text setters, the parameter-file
 * layout, reading a block back and Copy. Every file goes to a per-test temporary directory. Raised
 * errors are captured as a number and a text so that the tests can compare them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "equilibrium/clsFishery.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::RaisedBy;

class Fishery : public ::testing::Test {
 protected:
  std::string File() const { return testsupport::ReadAll(file_); }
  // Binary mode writes the CR-LF line ends exactly as given.
  void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::TempDir dir_;
  std::string file_ = dir_.File("p.txt");
};

TEST_F(Fishery, TextsMustNotBeEmptyNorHoldADoubleQuote) {
  // Each row pairs a setter, given as a member pointer, with a text and the error it should raise.
  // Number 0 with an empty message means the text is accepted: a blank species and a description
  // with a line break both pass.
  const struct {
    void (clsFishery::*set)(const std::string&);
    std::string text;
    long error;
    std::string message;
  } cases[] = {
      {&clsFishery::Species, " ", 0, ""},
      {&clsFishery::Species, "", 100, "Species name cannot be empty"},
      {&clsFishery::Species, "cod \"north\"", 100, "Species cannot contain a double quote"},
      {&clsFishery::Description, "line\r\nline", 0, ""},
      {&clsFishery::Description, "", 100, "Description name cannot be empty"},
      {&clsFishery::Description, "\"", 100, "Description cannot contain a double quote"},
  };
  for (const auto& c : cases) {
    clsFishery fishery;
    fishery.Species("Hake");
    fishery.Description("Trawl");
    // The object starts from valid texts, so any change seen after a refused set would come from
    // that set.
    const testsupport::Raised raised = RaisedBy([&] { (fishery.*c.set)(c.text); });
    EXPECT_EQ(raised.number, c.error) << c.text;
    EXPECT_EQ(raised.text, c.message) << c.text;
    // A refused text leaves both stored texts as they were.
    if (c.error != 0) {
      EXPECT_EQ(fishery.Species(), "Hake");
      EXPECT_EQ(fishery.Description(), "Trawl");
    }
  }
}

// An object with nothing entered still writes its block, with "No value saved" in place of each
// text and CR-LF after every line.
TEST_F(Fishery, AMultiLineDescriptionSurvivesASaveAndLoad) {
  clsFishery fresh;
  EXPECT_EQ(fresh.Name(), "clsFishery");
  EXPECT_FALSE(fresh.AllPropertiesEntered());
  ASSERT_TRUE(fresh.WriteParameters(file_));
  EXPECT_EQ(File(),
            "\"Name\",\"clsFishery\"\r\n\"Species\",\"No value saved\"\r\n"
            "\"Description\",\"No value saved\"\r\n");

  // WriteParameters appends blocks, as the two-block file in ReferencePointsTests shows. Removing
  // the file leaves only one clsFishery block for the read.
  std::filesystem::remove(file_);
  clsFishery fishery;
  fishery.Species("Merluccius capensis");
  // The line break and non-ASCII bytes must come back byte for byte after the round trip.
  fishery.Description("Deep-sea trawl, 2001-2005\r\nNamibian waters, north of 25\xC2\xB0S");
  ASSERT_TRUE(fishery.WriteParameters(file_));
  clsFishery read;
  read.ReadParameters(file_);
  EXPECT_TRUE(read.AllPropertiesEntered());
  EXPECT_EQ(read.Species(), fishery.Species());
  EXPECT_EQ(read.Description(), fishery.Description());
}

// A "No value saved" entry leaves the text already held in place. The species read from the file,
// together with the description that was kept, makes the object complete.
TEST_F(Fishery, ReadingKeepsWhatTheBlockDoesNotSupply) {
  Write(
      "\"Name\",\"clsFishery\"\r\n\"Species\",\"Sole\"\r\n"
      "\"Description\",\"No value saved\"\r\n");
  clsFishery fishery;
  fishery.Description("Beam trawl");
  fishery.ReadParameters(file_);
  EXPECT_EQ(fishery.Species(), "Sole");
  EXPECT_EQ(fishery.Description(), "Beam trawl");
  EXPECT_TRUE(fishery.AllPropertiesEntered());
}

// The empty species is refused with the setter's own error 100. The read stops there, so the
// description on the next line is never read.
TEST_F(Fishery, AnEmptySpeciesInTheFileStopsTheReadingWithItsError) {
  Write("\"Name\",\"clsFishery\"\r\n\"Species\",\"\"\r\n\"Description\",\"Gillnet\"\r\n");
  clsFishery fishery;
  const testsupport::Raised raised = RaisedBy([&] { fishery.ReadParameters(file_); });
  EXPECT_EQ(raised.number, 100);
  EXPECT_EQ(raised.text, "Species name cannot be empty");
  EXPECT_FALSE(fishery.AllPropertiesEntered());
  EXPECT_EQ(fishery.Description(), "");
}

// Copy carries only the texts entered in the source. The source has a species but no description,
// so the copy keeps "Seine" and ends up complete.
TEST_F(Fishery, CopyTakesOnlyEnteredTexts) {
  clsFishery source;
  source.Species("Plaice");
  clsFishery copy;
  copy.Description("Seine");
  source.Copy(copy);
  EXPECT_EQ(copy.Species(), "Plaice");
  EXPECT_EQ(copy.Description(), "Seine");
  EXPECT_TRUE(copy.AllPropertiesEntered());
}

}  // namespace

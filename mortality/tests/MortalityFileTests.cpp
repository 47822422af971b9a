/*
 * Writes natural mortality parameter files and reads them back, checking the text of the type
 * block and what a read restores. Each test uses parameters.txt in a temporary folder the fixture
 * keeps, and counts lines in the log the fixture collects. Growth values are written and read as
 * blocks of their own, before the component's. They are linked into the Pauly method, so the
 * method and the growth values share objects.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "LogFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"

namespace {

// Marks log lines raised by the component itself, so counting it leaves out what the block reader
// logs.
constexpr const char* kOwnTrap = "of clsNaturalMortality (Dramsel.dll)";

class MortalityFile : public mortalitytests::LogFixture {
 protected:
  // The growth component's values as the model hands them over.
  struct Growth {
    std::shared_ptr<clsDualval> linfinity = Named("Linfinity");
    std::shared_ptr<clsDualval> k = Named("K");
    static std::shared_ptr<clsDualval> Named(const char* name) {
      auto value = std::make_shared<clsDualval>();
      value->Name(name);
      return value;
    }
    // Hands both objects to the Pauly method, so after a read the method must still hold these
    // same objects.
    void Link(clsNaturalMortality& m) const {
      m.PaulyNaturalMortality()->Linfinity(linfinity);
      m.PaulyNaturalMortality()->K(k);
    }
  };

  std::string File() const { return dir_.File("parameters.txt"); }
  // Binary mode lets the CRLF line ends in the given text reach the file unchanged.
  void WriteText(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

  testsupport::TempDir dir_;
};

TEST_F(MortalityFile, TheTypeAndBothMethodsRoundTripWithTheGrowthLinksIntact) {
  Growth growth;
  clsNaturalMortality saved;
  growth.Link(saved);
  saved.MortalityType(mrtMTPauly);
  clsDualval& fixedM = *saved.FixedNaturalMortality()->FixedM();
  fixedM.UseUncertain(true);
  fixedM.DistributionType(uncDTNormal);
  fixedM.Mean(0.3);
  fixedM.CV(0.1);
  saved.PaulyNaturalMortality()->Temperature()->Value(12.5);
  growth.linfinity->Value(80);
  growth.k->Value(0.25);
  // The model writes the growth blocks before the natural mortality's.
  ASSERT_TRUE(growth.linfinity->WriteParameters(File()));
  ASSERT_TRUE(growth.k->WriteParameters(File()));
  ASSERT_TRUE(saved.WriteParameters(File()));
  const std::string text = testsupport::ReadAll(File());
  // The type block follows the component's name with Pauly written as 2, and the fixed method's
  // rate block comes next.
  EXPECT_NE(text.find("\"Name\",\"clsNaturalMortality\"\r\n\"MortalityType\",2\r\n"
                      "\"Name\",\"Natural mortality rate\"\r\n"),
            std::string::npos);

  Growth loadedGrowth;
  clsNaturalMortality loaded;
  // Cleared first, so the AllPropertiesEntered check below passes only through what the read marks
  // entered.
  loaded.SetNothingEntered();
  loadedGrowth.Link(loaded);
  loadedGrowth.linfinity->ReadParameters(File());
  loadedGrowth.k->ReadParameters(File());
  loaded.ReadParameters(File());
  EXPECT_EQ(LogLines(), 0) << Log();
  EXPECT_EQ(loaded.MortalityType(), mrtMTPauly);
  auto& pauly = *loaded.PaulyNaturalMortality();
  EXPECT_EQ(pauly.Linfinity(), loadedGrowth.linfinity);
  EXPECT_EQ(pauly.K(), loadedGrowth.k);
  EXPECT_EQ(loadedGrowth.linfinity->Mean(), 80);
  EXPECT_EQ(loadedGrowth.k->Mean(), 0.25);
  EXPECT_TRUE(pauly.Temperature()->Equals(*saved.PaulyNaturalMortality()->Temperature()));
  EXPECT_EQ(pauly.Temperature()->LowerLimit(), -5);
  EXPECT_TRUE(loaded.FixedNaturalMortality()->FixedM()->Equals(fixedM));
  EXPECT_TRUE(loaded.AllPropertiesEntered());
  // With Pauly selected, both rates come from temperature 12.5, Linfinity 80 and K 0.25.
  EXPECT_EQ(loaded.Mortality(), saved.Mortality());
}

TEST_F(MortalityFile, ATypeThatIsNotEnteredIsWrittenAsZero) {
  clsNaturalMortality m;
  m.MortalityType(mrtMTFixed);
  m.SetNothingEntered();
  ASSERT_TRUE(m.WriteParameters(File()));
  // A search from position 0 finds the block only at the start of the file, where the type is
  // written as 0 even though Fixed was set before clearing.
  EXPECT_EQ(testsupport::ReadAll(File()).rfind(
                "\"Name\",\"clsNaturalMortality\"\r\n\"MortalityType\",0\r\n", 0),
            0u);
}

TEST_F(MortalityFile, ReadingTheTypeBlock) {
  const struct {
    const char* value;
    NaturalMortalityTypes type;
    bool logged;
  } cases[] = {{"1", mrtMTFixed, false},
               {"\"No value saved\"", mrtMTNone, false},
               {"7", mrtMTPauly, true},
               {"\"many\"", mrtMTPauly, true}};
  for (const auto& c : cases) {
    WriteText(std::string("\"Name\",\"clsNaturalMortality\"\r\n\"MortalityType\",") + c.value +
              "\r\n");
    clsNaturalMortality m;
    // Every case starts from Pauly, so cases 7 and "many" show that an invalid value is logged and
    // leaves the type as it was.
    m.MortalityType(mrtMTPauly);
    // The log is kept across the loop, so only the lines this read adds are counted.
    const long before = Count(kOwnTrap);
    m.ReadParameters(File());
    EXPECT_EQ(m.MortalityType(), c.type) << c.value;
    EXPECT_EQ(Count(kOwnTrap) - before, c.logged ? 1 : 0) << c.value;
  }
}

TEST_F(MortalityFile, AFileWithoutTheTypeBlockStillGivesTheMethodsTheirValues) {
  clsDualval temperature;
  temperature.Name("Temperature");
  temperature.Value(21);
  ASSERT_TRUE(temperature.WriteParameters(File()));
  clsNaturalMortality m;
  m.MortalityType(mrtMTFixed);
  // The file holds only a Temperature block, so the type set above stays and the Pauly method
  // takes 21 from it.
  m.ReadParameters(File());
  EXPECT_EQ(m.MortalityType(), mrtMTFixed);
  EXPECT_EQ(m.PaulyNaturalMortality()->Temperature()->Mean(), 21);
  // The block held no limits: the equation's come back.
  EXPECT_EQ(m.PaulyNaturalMortality()->Temperature()->UpperLimit(), 50);
  EXPECT_EQ(m.FixedNaturalMortality()->FixedM()->LowerLimit(), 0.0001);
  // Only the block reader tells of the missing blocks.
  EXPECT_EQ(Count(kOwnTrap), 0) << Log();
}

}  // namespace

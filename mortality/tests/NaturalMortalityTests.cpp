/*
 * Tests the component that holds a fixed and a Pauly method and forwards the rate, entry checks
 * and copies to the selected type. The fixture collects every logged error, so tests count log
 * lines and look for texts. Views reached through AsFixed and AsPauly raise or log when another
 * type is selected. The bare interface raises a fatal error for any call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LogFixture.h"
#include "errors/RaisedError.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsGenericNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::RaisedBy;

// The number the views raise, with the text "Not a valid interface for this object", when their
// type is not the selected one.
constexpr long kNotThisInterface = ObjectErrorBase + 2272;

class NaturalMortality : public mortalitytests::LogFixture {
 protected:
  clsNaturalMortality m_;
};

// Up to the count, exactly one line is logged: error 2271 for the missing type. The rate is 0.
TEST_F(NaturalMortality, ANewComponentHasAnEnteredEmptyTypeAndNoRate) {
  EXPECT_EQ(m_.Name(), "clsNaturalMortality");
  EXPECT_EQ(m_.MortalityType(), mrtMTNone);
  EXPECT_FALSE(m_.AllPropertiesEntered());
  EXPECT_EQ(m_.Mortality(), 0);
  EXPECT_EQ(LogLines(), 1);
  EXPECT_TRUE(Logged(" 2271 Pelagon Error"));
  EXPECT_TRUE(Logged("No mortality type has been selected"));
  EXPECT_EQ(m_.ComputedMortality(), std::nullopt);
}

TEST_F(NaturalMortality, SetNothingEnteredClearsTheTypeUntilItIsSetAgain) {
  m_.MortalityType(mrtMTFixed);
  m_.FixedNaturalMortality()->FixedM()->Value(0.2);
  const auto fixed = m_.FixedNaturalMortality();
  // Also clears the methods' entries, as the fixed method's check below shows, but keeps the
  // method objects themselves.
  m_.SetNothingEntered();
  EXPECT_EQ(m_.MortalityType(), mrtMTNone);
  EXPECT_EQ(m_.Mortality(), 0);
  EXPECT_TRUE(Logged("100 Mortality type has not been entered."));
  EXPECT_FALSE(fixed->AllPropertiesEntered());
  m_.MortalityType(mrtMTFixed);
  EXPECT_EQ(m_.FixedNaturalMortality(), fixed);
  fixed->FixedM()->Value(0.25);
  EXPECT_EQ(m_.Mortality(), 0.25);
  EXPECT_EQ(m_.AsFixed().FixedM(), fixed->FixedM());
}

TEST_F(NaturalMortality, AnInvalidTypeIsLoggedAndChangesNothing) {
  m_.MortalityType(mrtMTPauly);
  // Neither 3 nor -1 names a type; each logs one line and leaves Pauly selected.
  for (int bad : {3, -1}) {
    const long before = LogLines();
    m_.MortalityType(static_cast<NaturalMortalityTypes>(bad));
    EXPECT_EQ(LogLines() - before, 1);
    EXPECT_EQ(m_.MortalityType(), mrtMTPauly);
  }
  EXPECT_TRUE(Logged(" 2262 Pelagon ErrorAn invalid mortality type has been selected"));
  EXPECT_TRUE(Logged("in PROPERTY LET NaturalMortalityType of clsNaturalMortality (Dramsel.dll)"));
}

TEST_F(NaturalMortality, ForwardsToTheSelectedMethod) {
  m_.FixedNaturalMortality()->FixedM()->Value(0.3);
  auto pauly = m_.PaulyNaturalMortality();
  // With T 4, Linfinity 50 and K 0.5, Teff is 4, and the rate is exp(-0.279 ln 50 - 0.0066 +
  // 0.6543 ln 0.5 + 0.4634 ln 4) = exp(-0.909) = 0.40286.
  pauly->Temperature()->Value(4);
  pauly->Linfinity()->Value(50);
  pauly->K()->Value(0.5);
  m_.MortalityType(mrtMTFixed);
  EXPECT_TRUE(m_.AllPropertiesEntered());
  EXPECT_EQ(m_.Mortality(), 0.3);
  m_.MortalityType(mrtMTPauly);
  testsupport::ExpectClose(m_.Mortality(), 0.4028577279243468);
  testsupport::ExpectClose(m_.ComputedMortality().value(), 0.4028577279243468);
  // One cleared growth value leaves the Pauly method incomplete, so no computed rate is given.
  pauly->K()->SetNothingEntered();
  EXPECT_FALSE(m_.AllPropertiesEntered());
  EXPECT_EQ(m_.ComputedMortality(), std::nullopt);
}

TEST_F(NaturalMortality, TheMethodViewsWorkOnlyForTheSelectedType) {
  m_.MortalityType(mrtMTPauly);
  FixedMortalityView fixed = m_.AsFixed();
  // With Pauly selected, the fixed view raises for ReadParameters and Mortality, while FixedM and
  // Name only log, returning null and "".
  EXPECT_EQ(RaisedBy([&] { fixed.ReadParameters("x"); }).number, kNotThisInterface);
  EXPECT_EQ(RaisedBy([&] { fixed.Mortality(); }).text, "Not a valid interface for this object");
  // FixedM and Name only log.
  EXPECT_EQ(fixed.FixedM(), nullptr);
  EXPECT_EQ(fixed.Name(), "");
  EXPECT_TRUE(Logged("in PROPERTY GET clsFixedNaturalMortality_FixedM of clsNaturalMortality"));
  EXPECT_TRUE(Logged("in PROPERTY GET clsFixedNaturalMortality_Name of clsNaturalMortality"));
  EXPECT_EQ(m_.AsPauly().Name(), "clsPaulyNaturalMortality");
  EXPECT_EQ(m_.AsPauly().Temperature(), m_.PaulyNaturalMortality()->Temperature());

  m_.MortalityType(mrtMTFixed);
  EXPECT_EQ(m_.AsFixed().Name(), "clsFixedNaturalMortality");
  PaulyMortalityView pauly = m_.AsPauly();
  // The same holds the other way once Fixed is selected.
  EXPECT_EQ(RaisedBy([&] { pauly.Temperature(); }).number, kNotThisInterface);
  EXPECT_EQ(RaisedBy([&] { pauly.Mortality(4.0, 50.0, 0.5); }).number, kNotThisInterface);
}

// The views reach the current method, which a replaced method object does not change.
TEST_F(NaturalMortality, ReplacingAMethodObjectLeavesTheCurrentMethod) {
  m_.MortalityType(mrtMTFixed);
  const auto original = m_.FixedNaturalMortality();
  original->FixedM()->Value(0.1);
  auto replacement = std::make_shared<clsFixedNaturalMortality>();
  replacement->FixedM()->Value(0.9);
  m_.FixedNaturalMortality(replacement);
  EXPECT_EQ(m_.FixedNaturalMortality(), replacement);
  // The rate is the original's 0.1, not the replacement's 0.9.
  EXPECT_EQ(m_.Mortality(), 0.1);
  EXPECT_EQ(m_.AsFixed().Mortality(), 0.1);
}

TEST_F(NaturalMortality, TheInterfaceAloneIsAFatalError) {
  clsGenericNaturalMortality generic;
  // All eleven calls, one for each member of the interface, must raise the same fatal error.
  const std::function<void()> calls[] = {[&] { generic.WriteParameters("f"); },
                                         [&] { generic.ReadParameters("f"); },
                                         [&] { generic.Name("n"); },
                                         [&] { generic.Name(); },
                                         [&] { generic.Mortality(); },
                                         [&] { generic.Show(); },
                                         [&] { generic.AllPropertiesEntered(); },
                                         [&] { generic.SetNothingEntered(); },
                                         [&] { generic.GenerateNewValues(); },
                                         [&] { generic.Copy(generic); },
                                         [&] { generic.ComputedMortality(); }};
  for (const auto& call : calls) {
    const auto raised = RaisedBy(call);
    EXPECT_EQ(raised.number, ObjectErrorBase + 2002);
    EXPECT_EQ(raised.text, "A fatal error has occurred. Please contact Pelagon Support.");
  }
}

TEST_F(NaturalMortality, CopyWithoutAnEnteredTypeKeepsTheTargetsType) {
  m_.FixedNaturalMortality()->FixedM()->Value(0.4);
  m_.PaulyNaturalMortality()->Temperature()->Value(9);
  m_.SetNothingEntered();
  // SetNothingEntered cleared the rate set above, so it is entered again before copying.
  m_.FixedNaturalMortality()->FixedM()->Value(0.4);
  clsNaturalMortality x;
  x.Name("other");
  x.MortalityType(mrtMTPauly);
  // With no type in the source, Copy keeps the target's type and name but still copies the fixed
  // method's rate.
  m_.Copy(x);
  EXPECT_EQ(x.MortalityType(), mrtMTPauly);
  EXPECT_EQ(x.Name(), "other");
  EXPECT_EQ(x.FixedNaturalMortality()->Mortality(), 0.4);
  m_.MortalityType(mrtMTFixed);
  // Once the source has a type, Copy carries it over and the target's rate follows it.
  m_.Copy(x);
  EXPECT_EQ(x.MortalityType(), mrtMTFixed);
  EXPECT_EQ(x.Mortality(), 0.4);
}

}  // namespace

/*
 * Tests the fishing mortality strategies without any dialogs. These are clsConstantFishing with
 * its F range from 0 to 100, the base clsGenericFishing whose every member raises one fatal error,
 * and the dispatcher clsFishing. The dispatcher holds a mortality type and the strategy for it,
 * and lends it out through ConstantFishingView. RaisedBy catches a raised error and returns its
 * number and text. Parameter blocks are written and read through fishingtest::Files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "errors/RaisedError.h"
#include "fishing/clsConstantFishing.h"
#include "fishing/clsFishing.h"
#include "fishing/tests/FishingTestSupport.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::RaisedBy;

constexpr long kRangeRefusal = ObjectErrorBase + 2301;
const char* const kRangeText = "F must be a number such that 0 <= F <= 100";

// Reads rows 1 to LastRow into one vector, so a whole block can be compared in one expectation.
std::vector<std::pair<Value, Value>> Pairs(const PairArray& block) {
  std::vector<std::pair<Value, Value>> pairs;
  for (int row = 1; row <= block.LastRow(); ++row)
    pairs.emplace_back(block.Key(row), block.Val(row));
  return pairs;
}

using PairList = std::vector<std::pair<Value, Value>>;

TEST(ConstantFishing, FAcceptsZeroToHundredAndRefusalsChangeNothing) {
  clsConstantFishing constant;
  for (double f : {0.0, 100.0, 0.35}) {
    constant.F(f);
    EXPECT_EQ(constant.F(), f);
  }
  // NaN is refused together with values just outside the range, and no refusal changes the stored
  // 0.35.
  for (double f : {-0.0001, 100.0001, std::nan("")}) {
    const testsupport::Raised raised = RaisedBy([&] { constant.F(f); });
    EXPECT_EQ(raised.number, kRangeRefusal) << f;
    EXPECT_EQ(raised.text, kRangeText);
    EXPECT_EQ(constant.F(), 0.35);
  }
  clsConstantFishing fresh;
  // A refused first F does not count as an entry.
  EXPECT_EQ(RaisedBy([&] { fresh.F(-1); }).number, kRangeRefusal);
  EXPECT_FALSE(fresh.AllPropertiesEntered());
}

TEST(ConstantFishing, FishingMortalityWithAndWithoutItsArgument) {
  clsConstantFishing constant;
  EXPECT_EQ(constant.Name(), "clsConstantFishing");
  EXPECT_FALSE(constant.AllPropertiesEntered());
  // With nothing entered, the error number is 2304 with no ObjectErrorBase added, unlike the other
  // refusals.
  EXPECT_EQ(RaisedBy([&] { constant.FishingMortality(); }).number, 2304);
  // Given an argument, FishingMortality converts it, checks its range, stores it as F and marks it
  // entered. Text that is not a number raises 2303 on ObjectErrorBase.
  EXPECT_EQ(RaisedBy([&] { constant.FishingMortality(Value{std::string("much")}); }).number,
            ObjectErrorBase + 2303);
  EXPECT_EQ(RaisedBy([&] { constant.FishingMortality(Value{150L}); }).number, kRangeRefusal);
  EXPECT_FALSE(constant.AllPropertiesEntered());

  EXPECT_EQ(constant.FishingMortality(Value{0.3}), 0.3);
  EXPECT_TRUE(constant.AllPropertiesEntered());
  EXPECT_EQ(constant.FishingMortality(), 0.3);
  EXPECT_EQ(constant.FishingMortality(Value{std::string("0.45")}), 0.45);

  // Not entered any more, but the value is kept.
  constant.SetNothingEntered();
  EXPECT_EQ(constant.F(), 0.45);
  EXPECT_EQ(RaisedBy([&] { constant.FishingMortality(); }).number, 2304);
}

TEST(ConstantFishing, BlockIsWrittenAndReadBack) {
  fishingtest::Files files;
  clsConstantFishing constant;
  // An F never entered is written as "No value saved", and reading that back leaves nothing
  // entered.
  constant.WriteParameters(files.File());
  EXPECT_EQ(Pairs(files.Block(files.File(), "clsConstantFishing", 1)),
            (PairList{{std::string("F"), std::string("No value saved")}}));
  clsConstantFishing read;
  read.ReadParameters(files.File());
  EXPECT_FALSE(read.AllPropertiesEntered());

  constant.F(0.25);
  constant.WriteParameters(files.File("entered.txt"));
  read.ReadParameters(files.File("entered.txt"));
  EXPECT_TRUE(read.AllPropertiesEntered());
  EXPECT_EQ(read.F(), 0.25);

  // Another first pair, or no value, leave F as it was.
  files.WriteBlock(files.File("other.txt"), "clsConstantFishing", {{"X", 5L}, {"F", 0.9}});
  files.WriteBlock(files.File("none.txt"), "clsConstantFishing",
                   {{"F", std::string("No value saved")}});
  for (const char* file : {"other.txt", "none.txt", "missing.txt"}) {
    read.ReadParameters(files.File(file));
    EXPECT_EQ(read.F(), 0.25) << file;
    EXPECT_TRUE(read.AllPropertiesEntered()) << file;
  }
  // 150 is refused while being read, with the same range error that F() raises.
  files.WriteBlock(files.File("wrong.txt"), "clsConstantFishing", {{"F", 150.0}});
  EXPECT_EQ(RaisedBy([&] { read.ReadParameters(files.File("wrong.txt")); }).number, kRangeRefusal);

  read.SetNothingEntered();
  read.WriteParameters(files.File("cleared.txt"));
  EXPECT_EQ(Pairs(files.Block(files.File("cleared.txt"), "clsConstantFishing", 1)),
            (PairList{{std::string("F"), std::string("No value saved")}}));
}

// Copy always takes the name, but takes F only once the source has one entered, so the target
// keeps 0.6 at first.
TEST(ConstantFishing, CopyTakesNameAndOnlyAnEnteredF) {
  clsConstantFishing source, target;
  target.F(0.6);
  source.Name("renamed");
  source.Copy(target);
  EXPECT_EQ(target.Name(), "renamed");
  EXPECT_EQ(target.F(), 0.6);
  source.F(0.2);
  // Through a clsGenericFishing reference, Copy still reaches the constant target. A bare
  // clsGenericFishing target raises 13.
  clsGenericFishing& asStrategy = target;
  source.Copy(asStrategy);
  EXPECT_EQ(target.F(), 0.2);

  clsGenericFishing bare;
  EXPECT_EQ(RaisedBy([&] { source.Copy(bare); }).number, 13);
}

// Every member, including Copy into either kind of target, raises the same number, source and
// text.
TEST(GenericFishing, EveryMemberIsAFatalError) {
  clsGenericFishing generic;
  clsFishing dispatcher;
  const std::vector<std::function<void()>> calls = {
      [&] { generic.WriteParameters("x"); },
      [&] { generic.ReadParameters("x"); },
      [&] { generic.Name("x"); },
      [&] { (void)generic.Name(); },
      [&] { generic.FishingMortality(); },
      [&] { generic.Show(); },
      [&] { generic.AllPropertiesEntered(); },
      [&] { generic.SetNothingEntered(); },
      [&] { generic.Copy(generic); },
      [&] { generic.Copy(dispatcher); },
  };
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const RaisedError& error) {
      EXPECT_EQ(error.Number(), -2147219502L);
      EXPECT_EQ(error.Source(), "clsGenericFishing");
      EXPECT_EQ(error.Description(), "A fatal error has occurred. Please contact Pelagon Support.");
    }
  }
}

TEST(Fishing, NewDispatcherHasNoStrategy) {
  fishingtest::Files files;
  clsFishing fishing;
  clsFishing target;
  EXPECT_EQ(fishing.Name(), "clsFishing");
  EXPECT_EQ(fishing.MortalityType(), 0);
  EXPECT_FALSE(fishing.AllPropertiesEntered());
  // With no strategy, FishingMortality raises 2306 and Copy raises 2271, both on ObjectErrorBase.
  EXPECT_EQ(RaisedBy([&] { fishing.FishingMortality(); }).number, ObjectErrorBase + 2306);
  EXPECT_EQ(RaisedBy([&] { fishing.Copy(target); }).number, ObjectErrorBase + 2271);
  // Even with no strategy, a clsFishing block with MortalityType 0 is written.
  fishing.WriteParameters(files.File());
  EXPECT_EQ(Pairs(files.Block(files.File(), "clsFishing", 1)),
            (PairList{{std::string("MortalityType"), 0L}}));
  // With no strategy, the lookup of a clsConstantFishing block finds an empty first key.
  EXPECT_EQ(Pairs(files.Block(files.File(), "clsConstantFishing", 1)).front().first, Value{});
}

TEST(Fishing, TypeRefusalsAndAFreshStrategyOnEverySet) {
  clsFishing fishing;
  fishing.MortalityType(1);
  fishing.AsConstant().F(0.4);
  EXPECT_TRUE(fishing.AllPropertiesEntered());
  // Types 2 and -1 are refused with 2305, keeping type 1 and its F of 0.4.
  for (long type : {2L, -1L}) {
    EXPECT_EQ(RaisedBy([&] { fishing.MortalityType(type); }).number, ObjectErrorBase + 2305);
    EXPECT_EQ(fishing.MortalityType(), 1);
    EXPECT_EQ(fishing.FishingMortality(), 0.4);
  }
  // Setting type 1 again builds a fresh strategy, so the 0.4 is no longer entered.
  fishing.MortalityType(1);
  EXPECT_FALSE(fishing.AllPropertiesEntered());
  EXPECT_EQ(RaisedBy([&] { fishing.FishingMortality(); }).number, 2304);

  fishing.AsConstant().F(0.1);
  // SetNothingEntered reaches the strategy, keeps the type and the F value, and only clears the
  // entered mark.
  fishing.SetNothingEntered();
  EXPECT_EQ(fishing.MortalityType(), 1);
  EXPECT_EQ(fishing.AsConstant().F(), 0.1);
  EXPECT_FALSE(fishing.AsConstant().AllPropertiesEntered());
}

TEST(Fishing, BlocksOfBothClassesInOrder) {
  fishingtest::Files files;
  clsFishing fishing;
  fishing.MortalityType(1);
  fishing.AsConstant().F(0.25);
  fishing.WriteParameters(files.File());
  const std::string text = testsupport::ReadAll(files.File());
  // The dispatcher's block must come before the strategy's block, each with its key after its
  // name.
  const std::size_t dispatcher = text.find("clsFishing");
  const std::size_t type = text.find("MortalityType");
  const std::size_t strategy = text.find("clsConstantFishing");
  // The quotes are needed because a bare F would match inside "clsFishing".
  const std::size_t f = text.find("\"F\"");
  EXPECT_TRUE(dispatcher < type && type < strategy && strategy < f) << text;

  clsFishing read;
  read.ReadParameters(files.File());
  EXPECT_EQ(read.MortalityType(), 1);
  EXPECT_EQ(read.FishingMortality(), 0.25);
  EXPECT_TRUE(read.AllPropertiesEntered());

  // Without its block the type reads as 0 and the strategy goes.
  files.WriteBlock(files.File("other.txt"), "clsSomethingElse", {{"X", 1L}});
  read.ReadParameters(files.File("other.txt"));
  EXPECT_EQ(read.MortalityType(), 0);
  EXPECT_EQ(RaisedBy([&] { read.AsConstant().F(); }).number, ObjectErrorBase + 2308);

  files.WriteBlock(files.File("none.txt"), "clsFishing",
                   {{"MortalityType", std::string("No value saved")}});
  // A text type raises 13. Type 3 is read in but refused with 2305.
  EXPECT_EQ(RaisedBy([&] { read.ReadParameters(files.File("none.txt")); }).number, 13);
  files.WriteBlock(files.File("three.txt"), "clsFishing", {{"MortalityType", 3L}});
  EXPECT_EQ(RaisedBy([&] { read.ReadParameters(files.File("three.txt")); }).number,
            ObjectErrorBase + 2305);
}

TEST(Fishing, CopyGivesTheTargetTheTypeAndTheStrategysValues) {
  clsFishing source, target;
  source.MortalityType(1);
  source.AsConstant().F(0.4);
  source.Copy(target);
  EXPECT_EQ(target.MortalityType(), 1);
  EXPECT_TRUE(target.AllPropertiesEntered());
  EXPECT_EQ(target.FishingMortality(), 0.4);

  // Into a plain strategy as well, through the constant-F interface.
  clsConstantFishing constant;
  // AsConstant copies the strategy's values into a stand-alone clsConstantFishing too.
  source.AsConstant().Copy(constant);
  EXPECT_EQ(constant.F(), 0.4);
}

TEST(Fishing, ConstantInterfaceRefusesOtherTypes) {
  clsFishing fishing;
  clsConstantFishing constant;
  // The view is taken while the type is 0 and stays tied to fishing, so after MortalityType(1) the
  // same view works.
  ConstantFishingView view = fishing.AsConstant();
  const long notValid = ObjectErrorBase + 2308, notValidToChange = ObjectErrorBase + 2272;
  // Reads and ordinary calls raise 2308, while Copy and SetNothingEntered raise 2272. All of them
  // name clsFishing as the source.
  const std::vector<std::pair<long, std::function<void()>>> calls = {
      {notValid, [&] { view.Name("x"); }},
      {notValid, [&] { (void)view.Name(); }},
      {notValid, [&] { view.F(0.1); }},
      {notValid, [&] { (void)view.F(); }},
      {notValid, [&] { view.ReadParameters("x"); }},
      {notValid, [&] { view.WriteParameters("x"); }},
      {notValid, [&] { view.Show(); }},
      {notValid, [&] { view.AllPropertiesEntered(); }},
      {notValid, [&] { view.FishingMortality(); }},
      {notValidToChange, [&] { view.Copy(constant); }},
      {notValidToChange, [&] { view.SetNothingEntered(); }},
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    try {
      calls[i].second();
      ADD_FAILURE() << "no error from call " << i;
    } catch (const RaisedError& error) {
      EXPECT_EQ(error.Number(), calls[i].first) << i;
      EXPECT_EQ(error.Source(), "clsFishing") << i;
    }
  }
  fishing.MortalityType(1);
  view.Name("renamed");
  EXPECT_EQ(view.Name(), "renamed");
  // A value set through the view lands in the dispatcher's own strategy.
  EXPECT_EQ(view.FishingMortality(Value{0.7}), 0.7);
  EXPECT_EQ(fishing.FishingMortality(), 0.7);
}

}  // namespace

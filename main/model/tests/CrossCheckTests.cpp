/*
 * Exercises the model's parameter cross-check at three levels. ParameterStatus fills a status
 * array in which index 1 means nothing is raised, index 2 always reads false, and indices 3 to 38
 * are the single warning items. Cases raise each item from a consistent model and clear it again,
 * keep off the checks whose components are missing, and hold values exactly on their limits.
 * CrossCheckDialog::CodeFor turns the raised items and their heed flags into a return code. A
 * fixture swaps the dialog factory for a scripted AnsweredDialog, restoring the previous factory
 * afterwards and counting how often a dialog is shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "equilibrium/clsFishery.h"
#include "errors/RaisedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/tests/ModelTestSupport.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"
#include "testsupport/Seams.h"

namespace {

// The array is filled with true first, so any index that ParameterStatus leaves unwritten shows up
// as raised. The raised items are 3 to 38. Index 1 must be true exactly when none of them is
// raised.
std::set<int> Raised(clsSimpleModel& model) {
  clsSimpleModel::StatusArray status;
  status.fill(true);
  model.ParameterStatus(status);
  EXPECT_FALSE(status[2]);
  std::set<int> raised;
  for (int i = 3; i <= 38; ++i) {
    if (status[static_cast<std::size_t>(i)]) raised.insert(i);
  }
  EXPECT_EQ(status[1], raised.empty());
  return raised;
}

// Sets the fixed natural mortality M through the model's component chain. Only the fixed mortality
// value is changed, not the mortality type.
void M(clsSimpleModel& model, double m) {
  model.NaturalMortality()->FixedNaturalMortality()->FixedM()->Value(m);
}

using Change = std::function<void(clsSimpleModel&)>;

// A warning case pairs the exact set of items that `cause` must raise with a `fix` that must clear
// every one of them.
struct WarningCase {
  std::set<int> raised;
  Change cause;
  Change fix;
};

// Every case starts from a fresh consistent model, so the effects of one case cannot leak into the
// next.
TEST(CrossCheck, EachWarningIsRaisedByAMinimalCaseAndClearedByItsFix) {
  const auto growth = [](clsSimpleModel& m) -> clsVonBertalanffy& { return *m.VonBertalanffy(); };
  const auto ages = [](clsSimpleModel& m) -> clsAgesAndLengths& { return *m.AgesAndLengths(); };
  const auto weight = [](clsSimpleModel& m) -> clsLengthWeight& { return *m.LengthWeight(); };
  // Some causes raise more than one item. For example, Lc 4000 entered as a length raises both 5
  // and 8, and K 30 raises both 7 and 18.
  const std::vector<WarningCase> cases = {
      {{3}, [](auto& m) { M(m, 0.5); }, [](auto& m) { M(m, 0.065); }},
      {{4},
       [&](auto& m) {
         // Lm is only compared while maturity is entered as a length, so the mode is switched
         // before the value is set.
         ages(m).MaturityAgeOrLength(alEnterLength);
         ages(m).Lm()->Value(29);
       },
       [&](auto& m) { ages(m).Lm()->Value(20); }},
      {{5},
       [&](auto& m) {
         ages(m).CaptureAgeOrLength(alEnterLength);
         ages(m).Lc()->Value(29);
       },
       [&](auto& m) { ages(m).Lc()->Value(20); }},
      {{6},
       [&](auto& m) {
         ages(m).Tm()->Value(1);
         ages(m).Tc()->Value(1);
         growth(m).K()->Value(0.05);
         M(m, 1.05);
       },
       [](auto& m) { M(m, 0.5); }},
      {{7},
       [&](auto& m) { growth(m).K()->Value(0.5); },
       [&](auto& m) { growth(m).K()->Value(0.08); }},
      {{5, 8},
       [&](auto& m) {
         // The fix switches capture back to age without touching Lc. The length check then no
         // longer reads Lc at all, and the fourth test shows Lc 5000 raising nothing under age
         // entry.
         ages(m).CaptureAgeOrLength(alEnterLength);
         ages(m).Lc()->Value(4000);
       },
       [&](auto& m) { ages(m).CaptureAgeOrLength(alEnterAge); }},
      {{4, 9},
       [&](auto& m) {
         ages(m).MaturityAgeOrLength(alEnterLength);
         ages(m).Lm()->Value(4000);
       },
       [&](auto& m) { ages(m).Lm()->Value(10); }},
      {{10}, [&](auto& m) { ages(m).Tc()->Value(60); }, [&](auto& m) { ages(m).Tc()->Value(50); }},
      {{11}, [&](auto& m) { ages(m).Tm()->Value(60); }, [&](auto& m) { ages(m).Tm()->Value(2); }},
      {{12},
       [&](auto& m) { weight(m).Alpha()->Value(0.000001); },
       [&](auto& m) { weight(m).Alpha()->Value(0.01); }},
      {{13},
       [&](auto& m) { weight(m).Alpha()->Value(0.6); },
       [&](auto& m) { weight(m).Alpha()->Value(0.5); }},
      {{14},
       [&](auto& m) { weight(m).Beta()->Value(1.5); },
       [&](auto& m) { weight(m).Beta()->Value(2); }},
      {{15},
       [&](auto& m) { weight(m).Beta()->Value(4.5); },
       [&](auto& m) { weight(m).Beta()->Value(3); }},
      {{16},
       [&](auto& m) { growth(m).Linfinity()->Value(4000); },
       [&](auto& m) { growth(m).Linfinity()->Value(3500); }},
      {{17},
       [&](auto& m) { growth(m).Linfinity()->Value(0.5); },
       [&](auto& m) { growth(m).Linfinity()->Value(1); }},
      {{7, 18},
       [&](auto& m) { growth(m).K()->Value(30); },
       [&](auto& m) { growth(m).K()->Value(0.1); }},
      {{19},
       [&](auto& m) { growth(m).K()->Value(0.005); },
       [&](auto& m) { growth(m).K()->Value(0.01); }},
      {{20},
       [&](auto& m) { growth(m).T0()->Value(11); },
       [&](auto& m) { growth(m).T0()->Value(10); }},
      {{21},
       [&](auto& m) { growth(m).T0()->Value(-21); },
       [&](auto& m) { growth(m).T0()->Value(-20); }},
      {{3, 6, 22}, [](auto& m) { M(m, 16); }, [](auto& m) { M(m, 0.1); }},
      {{7, 23}, [](auto& m) { M(m, 0.01); }, [](auto& m) { M(m, 0.1); }},
      {{24},
       [](auto& m) { m.Fishery()->SetNothingEntered(); },
       [](auto& m) {
         // The fishery counts as entered again once both species and description are set.
         m.Fishery()->Species("Cod");
         m.Fishery()->Description("Trawl");
       }},
      {{25},
       [&](auto& m) { growth(m).SetNothingEntered(); },
       [&](auto& m) {
         growth(m).Linfinity()->Value(30);
         growth(m).K()->Value(0.08);
         growth(m).T0()->Value(-1);
       }},
      {{26},
       [&](auto& m) { weight(m).SetNothingEntered(); },
       [&](auto& m) {
         weight(m).Alpha()->Value(0.01);
         weight(m).Beta()->Value(3);
       }},
      {{27},
       [](auto& m) { m.NaturalMortality()->SetNothingEntered(); },
       [](auto& m) {
         m.NaturalMortality()->MortalityType(mrtMTFixed);
         M(m, 0.1);
       }},
      {{28},
       [&](auto& m) { ages(m).SetNothingEntered(); },
       [&](auto& m) {
         ages(m).CaptureAgeOrLength(alEnterAge);
         ages(m).MaturityAgeOrLength(alEnterAge);
         ages(m).Tm()->Value(3);
         ages(m).Tc()->Value(2);
       }},
      {{29},
       [](auto& m) { m.Seasons()->SetNothingEntered(); },
       [](auto& m) {
         m.Seasons()->NumDelts(1);
         m.Seasons()->StartFishing(1);
         m.Seasons()->EndFishing(1);
         m.Seasons()->StartSpawn(1);
         m.Seasons()->EndSpawn(1);
       }},
      {{30},
       [](auto& m) { m.SRR()->SetNothingEntered(); },
       [](auto& m) {
         // The fix restores the whole default scenario, which also brings back the relationship
         // that was cleared, and then sets M to 0.065.
         m.DefaultParameters();
         M(m, 0.065);
       }},
      {{37},
       [](auto& m) { m.NumSimulations()->Value(15000); },
       [](auto& m) { m.NumSimulations()->Value(10000); }},
  };
  // The ASSERT guards the precondition: a case means nothing unless the consistent model starts
  // with no raised items.
  for (const WarningCase& c : cases) {
    clsSimpleModel model;
    modeltest::Consistent(model);
    ASSERT_EQ(Raised(model), std::set<int>{});
    c.cause(model);
    // Labels a failure by the highest item in the expected set. Every set in the list is
    // non-empty, so rbegin can be dereferenced.
    EXPECT_EQ(Raised(model), c.raised) << "case of item " << *c.raised.rbegin();
    c.fix(model);
    EXPECT_EQ(Raised(model), std::set<int>{}) << "fix of item " << *c.raised.rbegin();
  }
}

// A missing component keeps off the checks that read it, and only those. The unexploited
// equilibrium reads the stock's components and needs them entered and in range.
TEST(CrossCheck, EachCheckRunsWhileTheComponentsItReadsAreEntered) {
  // Switches capture to length entry so that the given Lc is actually read by the checks.
  const auto lc = [](clsSimpleModel& m, double length) {
    m.AgesAndLengths()->CaptureAgeOrLength(alEnterLength);
    m.AgesAndLengths()->Lc()->Value(length);
  };
  // A Beverton-Holt curve whose half-saturation dwarfs any spawning stock: no equilibrium.
  const auto noEquilibrium = [](clsSimpleModel& m) {
    m.SRR()->SRRType(srrBevHoltStandard);
    m.SRR()->BevHoltStandard()->Beta()->Value(1e12);
  };
  struct Case {
    const char* name;
    Change change;
    std::set<int> raised;
  };
  // Compare these with the first test. With growth missing, Lc 4000 raises 8 but no longer 5, so
  // item 5 reads growth. With the fishery missing, items 5, 7 and 18 still fire. Item 38 stays off
  // whenever seasons are missing or T0 is out of range.
  const std::vector<Case> cases = {
      {"fishery description",
       [&](clsSimpleModel& m) {
         m.Fishery()->SetNothingEntered();
         m.VonBertalanffy()->K()->Value(30);
         lc(m, 29.9);
       },
       {5, 7, 18, 24}},
      {"growth",
       [&](clsSimpleModel& m) {
         m.VonBertalanffy()->SetNothingEntered();
         m.LengthWeight()->Alpha()->Value(0.6);
         lc(m, 4000);
       },
       {8, 13, 25}},
      {"mortality",
       [](clsSimpleModel& m) {
         m.NaturalMortality()->SetNothingEntered();
         m.VonBertalanffy()->K()->Value(30);
       },
       {18, 27}},
      {"ages",
       [](clsSimpleModel& m) {
         m.AgesAndLengths()->SetNothingEntered();
         m.VonBertalanffy()->T0()->Value(11);
       },
       {20, 28}},
      {"length-weight",
       [](clsSimpleModel& m) {
         m.LengthWeight()->SetNothingEntered();
         M(m, 16);
       },
       {3, 6, 22, 26}},
      {"no equilibrium, fishery description",
       [&](clsSimpleModel& m) {
         noEquilibrium(m);
         m.Fishery()->SetNothingEntered();
       },
       {24, 38}},
      {"no equilibrium, too many simulations",
       [&](clsSimpleModel& m) {
         noEquilibrium(m);
         m.NumSimulations()->Value(15000);
       },
       {37, 38}},
      {"no equilibrium, seasons",
       [&](clsSimpleModel& m) {
         noEquilibrium(m);
         m.Seasons()->SetNothingEntered();
       },
       {29}},
      {"no equilibrium, T0 too big",
       [&](clsSimpleModel& m) {
         noEquilibrium(m);
         m.VonBertalanffy()->T0()->Value(11);
       },
       {20}},
  };
  // There is no fix step here; each change is applied once to a fresh consistent model and the
  // whole raised set is compared.
  for (const Case& c : cases) {
    clsSimpleModel model;
    modeltest::Consistent(model);
    c.change(model);
    EXPECT_EQ(Raised(model), c.raised) << c.name;
  }
}

// Each pair is built so that M/K is exactly 20 or exactly 0.2, or M or K sits on its own limit of
// 15 or 25. For example, 5/0.25 = 20 and 5/25 = 0.2.
TEST(CrossCheck, ValuesOnTheLimitsOrLengthsEnteredAsAgesRaiseNothing) {
  // Each on its limit exactly, in binary too: M / K 20 and 0.2, M 15, K 25.
  const struct { double M, K; } limits[] = {{5, 0.25}, {0.1, 0.5}, {15, 0.75}, {5, 25}};
  for (const auto& c : limits) {
    clsSimpleModel model;
    modeltest::Consistent(model);
    model.AgesAndLengths()->Tm()->Value(0.5);  // young enough for the oldest age of any M
    model.AgesAndLengths()->Tc()->Value(0.5);
    M(model, c.M);
    model.VonBertalanffy()->K()->Value(c.K);
    EXPECT_EQ(Raised(model), std::set<int>{}) << "M " << c.M << ", K " << c.K;
  }

  clsSimpleModel model;
  modeltest::Consistent(model);
  // With PercentLinfinity at 50 and Linfinity at 30, the capture-length limit is 15. Equality
  // passes, and going 0.0001 above it raises item 5.
  model.PercentLinfinity()->Value(50);
  model.AgesAndLengths()->CaptureAgeOrLength(alEnterLength);
  model.AgesAndLengths()->Lc()->Value(15);  // exactly half of Linfinity 30
  EXPECT_EQ(Raised(model), std::set<int>{});
  model.AgesAndLengths()->Lc()->Value(15.0001);
  EXPECT_EQ(Raised(model), std::set<int>{5});
  // Under age entry, Lc is ignored whatever its size.
  model.AgesAndLengths()->CaptureAgeOrLength(alEnterAge);
  model.AgesAndLengths()->Lc()->Value(5000);
  EXPECT_EQ(Raised(model), std::set<int>{});
}

TEST(CrossCheck, AMortalityOfZeroIsTooLowAndGivesTheSmallestOldestAge) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  // Pauly's equation cannot be evaluated with a K of 0; the mortality then reads 0.
  model.NaturalMortality()->MortalityType(mrtMTPauly);
  model.VonBertalanffy()->K()->Value(0);
  // A K of 0 leaves mortality at 0, which raises 7, 19 and 23.
  EXPECT_EQ(Raised(model), (std::set<int>{7, 19, 23}));  // no ratio without K
  EXPECT_EQ(model.MaximumAge(), 2);
  bool changed = false;
  // MaxAge agrees with MaximumAge, and it reports no change through the `changed` out-parameter.
  EXPECT_EQ(model.MaxAge(*model.NaturalMortality(), &changed), 2);
  EXPECT_FALSE(changed);
}

TEST(CrossCheck, TheCodeFollowsTheRaisedItemsAndTheirHeedFlags) {
  // Items 31 to 36 cannot be raised through the components, so they are checked as status arrays.
  struct Case {
    std::set<int> raised;
    std::set<int> ignored;
    std::int32_t code;
  };
  // From the table: the code is 1 when nothing is raised, -2 when every raised item is ignored,
  // and -1 when at least one raised item is still heeded. For example, {33, 34} with 34 ignored
  // gives -1 because 33 is heeded.
  const std::vector<Case> cases = {
      {{}, {}, 1},          {{31}, {}, -1},           {{32}, {32}, -2},
      {{33, 34}, {34}, -1}, {{35, 36}, {35, 36}, -2}, {{36}, {35}, -1},
      {{38}, {38}, -2},
  };
  for (const Case& c : cases) {
    // status[1] is kept consistent with the raised set, exactly as ParameterStatus would leave it.
    clsSimpleModel::StatusArray status{};
    status[1] = c.raised.empty();
    std::array<bool, 39> heed{};
    // Heed flags are only set for items 3 to 38; entries 0 to 2 stay false.
    for (int i = 3; i <= 38; ++i) heed[static_cast<std::size_t>(i)] = !c.ignored.count(i);
    for (int i : c.raised) status[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(CrossCheckDialog::CodeFor(status, heed), c.code);
  }
  CrossCheckDialog dialog;
  // Items 2 and 39 lie just outside the 3 to 38 range used above. Both the two-argument and
  // one-argument calls throw for them.
  EXPECT_THROW(dialog.HeedWarnings(2, true), RaisedError);
  EXPECT_THROW(dialog.HeedWarnings(39), RaisedError);
}

// A dialog that the test answers: the user's choices are what `answer` does while it is shown.
class AnsweredDialog : public CrossCheckDialog {
 public:
  // `answer` plays the user's part. Its return value becomes the OK result that the model reads.
  explicit AnsweredDialog(std::function<bool(AnsweredDialog&)> answer)
      : answer_(std::move(answer)) {}
  // Counts the showing and runs the scripted answer in place of a modal event loop.
  void ShowModal() override {
    ++shown;
    ok_ = answer_(*this);
  }
  bool mblnOK() const override { return ok_; }
  // Only code 2 records an altered remedy; any other code does nothing.
  void Remedy(short code) {
    if (code == 2) NoteRemedyAltered();
  }
  // The counter is static and so shared by every dialog and test. CrossCheckRun::SetUp resets it
  // to 0 before each test.
  static inline int shown = 0;

 private:
  std::function<bool(AnsweredDialog&)> answer_;
  bool ok_ = false;
};

class CrossCheckRun : public ::testing::Test {
 protected:
  // The factory in place before the test comes back after it, whatever the test installs.
  CrossCheckRun() : previous_(SetCrossCheckDialogFactory({})) {}
  void Answer(std::function<bool(AnsweredDialog&)> answer) {
    // Each dialog the model creates gets its own copy of `answer`.
    SetCrossCheckDialogFactory([answer] { return std::make_unique<AnsweredDialog>(answer); });
  }
  ~CrossCheckRun() override { SetCrossCheckDialogFactory(previous_); }
  // The counter is reset before the model is made consistent.
  void SetUp() override {
    AnsweredDialog::shown = 0;
    modeltest::Consistent(model_);
  }

  clsSimpleModel model_;
  CrossCheckDialogFactory previous_;
};

TEST_F(CrossCheckRun, ConsistentParametersShowNothingUnlessAsked) {
  Answer([](AnsweredDialog&) { return true; });
  // A consistent model called without an argument returns 1 and never builds a dialog.
  EXPECT_EQ(model_.CrossCheckParameters(), 1);
  EXPECT_EQ(AnsweredDialog::shown, 0);
  EXPECT_EQ(model_.CrossCheckParameters(false), 1);  // passing the argument is what counts
  EXPECT_EQ(AnsweredDialog::shown, 1);
}

// T0 11 raises item 20 alone. The answer clears its heed flag, but because it returns false
// (Cancel) the model still heeds 20 and the call returns 2.
TEST_F(CrossCheckRun, AHeededWarningOpensTheDialogAndCancelKeepsTheFlags) {
  model_.VonBertalanffy()->T0()->Value(11);
  Answer([](AnsweredDialog& dialog) {
    dialog.HeedWarnings(20, false);
    dialog.Remedy(2);
    dialog.Remedy(3);
    return false;
  });
  EXPECT_EQ(model_.CrossCheckParameters(), 2);
  EXPECT_EQ(AnsweredDialog::shown, 1);
  EXPECT_TRUE(model_.HeedWarning(20));
  // Only Remedy(2) notes an alteration; the change count of 1 is what remains after the cancelled
  // dialog.
  EXPECT_EQ(model_.ChangeCount(), 1);
}

TEST_F(CrossCheckRun, OkTakesTheFlagsAndIgnoredWarningsPassWithoutADialog) {
  model_.VonBertalanffy()->T0()->Value(11);
  Answer([](AnsweredDialog& dialog) {
    dialog.HeedWarnings(20, false);
    return true;
  });
  // OK adopts the cleared flag, so the only raised item is ignored and the code is -2.
  EXPECT_EQ(model_.CrossCheckParameters(), -2);
  EXPECT_FALSE(model_.HeedWarning(20));
  EXPECT_EQ(model_.ChangeCount(), 0);
  // A second call with every raised item ignored returns -2 without showing the dialog, so the
  // counter stays at 1.
  EXPECT_EQ(model_.CrossCheckParameters(), -2);
  EXPECT_EQ(AnsweredDialog::shown, 1);
}

TEST_F(CrossCheckRun, AnIgnoredFisheryDescriptionLeavesTheRangeChecksOn) {
  model_.Fishery()->SetNothingEntered();
  Answer([](AnsweredDialog& dialog) {
    dialog.HeedWarnings(24, false);
    return true;
  });
  EXPECT_EQ(model_.CrossCheckParameters(), -2);
  EXPECT_FALSE(model_.HeedWarning(24));
  // K 30 and Lc 29.9 raise 5, 7 and 18, which are still heeded. The dialog therefore opens again,
  // and Cancel returns 2.
  model_.VonBertalanffy()->K()->Value(30);
  model_.AgesAndLengths()->CaptureAgeOrLength(alEnterLength);
  model_.AgesAndLengths()->Lc()->Value(29.9);
  Answer([](AnsweredDialog&) { return false; });
  EXPECT_EQ(model_.CrossCheckParameters(), 2);
  EXPECT_EQ(AnsweredDialog::shown, 2);
}

TEST_F(CrossCheckRun, WithoutADialogInstalledTheCheckAnswersAsIfOkWerePressed) {
  // An empty factory means no dialog can be made. A raised item then yields -1 as if OK had been
  // pressed, with or without the argument.
  SetCrossCheckDialogFactory({});
  model_.VonBertalanffy()->T0()->Value(11);
  EXPECT_EQ(model_.CrossCheckParameters(), -1);
  EXPECT_EQ(model_.CrossCheckParameters(true), -1);
  model_.VonBertalanffy()->T0()->Value(0);
  EXPECT_EQ(model_.CrossCheckParameters(true), 1);
}

}  // namespace

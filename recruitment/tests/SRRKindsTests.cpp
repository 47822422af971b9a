/*
 * Checks the srr::Kinds table against the relationships it creates and the clsSRR component that
 * holds them. Each row's create must give an object whose type, block name and named values match
 * the row, and KindOf must map a type back to its row. clsSRR must hand out one stable object per
 * kind and share that set with another component on request. Defaults are checked to run only
 * through the step the caller supplies, and the two kind headers are scanned for widget includes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "parameters/clsDualval.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/clsSRR.h"
#include "testsupport/Seams.h"

namespace {

// Each created object must report its row's type and block name, and KindOf must return the
// address of that same row. The set insert fails on a repeated type, so no two rows may share one.
TEST(SRRKinds, EachRowCreatesItsOwnKindUnderItsBlockName) {
  std::set<long> types;
  for (const srr::Kind& kind : srr::Kinds()) {
    const std::shared_ptr<clsGenericSRR> relationship = kind.create();
    EXPECT_EQ(relationship->Type(), kind.type) << kind.block;
    EXPECT_EQ(relationship->Name(), kind.block);
    EXPECT_EQ(srr::KindOf(kind.type), &kind) << kind.block;
    EXPECT_TRUE(types.insert(kind.type).second) << kind.block;
  }
  // srrNone, 6 and -1 match no row, so KindOf gives null for each instead of a row.
  EXPECT_EQ(srr::KindOf(srrNone), nullptr);
  EXPECT_EQ(srr::KindOf(6), nullptr);
  EXPECT_EQ(srr::KindOf(-1), nullptr);
}

// Relationship gives null for srrNone and the same pointer on every call for a real kind. The
// typed accessor RickerMaximum must reach that same object.
TEST(SRRKinds, TheComponentHoldsOneRelationshipOfEachKind) {
  clsSRR srr;
  EXPECT_EQ(srr.Relationship(srrNone), nullptr);
  for (const srr::Kind& kind : srr::Kinds()) {
    clsGenericSRR* relationship = srr.Relationship(kind.type);
    ASSERT_NE(relationship, nullptr) << kind.block;
    EXPECT_EQ(relationship->Type(), kind.type);
    EXPECT_EQ(srr.Relationship(kind.type), relationship);
  }
  EXPECT_EQ(srr.Relationship(srrRickerMaximum), srr.RickerMaximum().get());
  // After ShareRelationships, both components return identical pointers for every kind, so they
  // act on one set of objects rather than on copies.
  clsSRR sharing;
  sharing.ShareRelationships(srr);
  for (const srr::Kind& kind : srr::Kinds()) {
    EXPECT_EQ(sharing.Relationship(kind.type), srr.Relationship(kind.type)) << kind.block;
  }
}

// The values each kind names: its parameters, R0 and SSB0 in the order they are drawn, and those
// a user may make uncertain. Each is the relationship's own object under its own name.
TEST(SRRKinds, EachKindNamesItsOwnValues) {
  using Named = std::vector<std::pair<std::string, clsDualval*>>;
  clsSRR srr;
  clsBevHoltStandard& bhs = *srr.BevHoltStandard();
  clsBevHoltSteepness& bhh = *srr.BevHoltSteepness();
  clsRickerStandard& rs = *srr.RickerStandard();
  clsRickerMaximum& rm = *srr.RickerMaximum();
  clsConstantStandard& cs = *srr.Constant();
  const struct {
    SRRTypes type;
    Named parameters;
    Named unfished;
    Named uncertain;
  } cases[] = {
      {srrBevHoltStandard,
       {{"Alpha", bhs.Alpha().get()}, {"Beta", bhs.Beta().get()}},
       {{"R0", bhs.R0().get()}, {"SSB0", bhs.SSB0().get()}},
       {{"Alpha", bhs.Alpha().get()}, {"Beta", bhs.Beta().get()}}},
      {srrBevHoltSteepness,
       {{"Steepness", bhh.Steepness().get()}},
       {{"R0", bhh.R0().get()}, {"SSB0", bhh.SSB0().get()}},
       {{"R0", bhh.R0().get()}, {"SSB0", bhh.SSB0().get()}, {"Steepness", bhh.Steepness().get()}}},
      {srrRickerStandard,
       {{"Alpha", rs.Alpha().get()}, {"Beta", rs.Beta().get()}},
       {{"R0", rs.R0().get()}, {"SSB0", rs.SSB0().get()}},
       {{"Alpha", rs.Alpha().get()}, {"Beta", rs.Beta().get()}}},
      {srrRickerMaximum,
       {{"Maximum", rm.Maximum().get()}},
       {{"R0", rm.R0().get()}, {"SSB0", rm.SSB0().get()}},
       {{"R0", rm.R0().get()}, {"SSB0", rm.SSB0().get()}, {"Maximum", rm.Maximum().get()}}},
      {srrConstantStandard,
       {},
       {{"R0", cs.R0().get()}, {"SSB0", cs.SSB0().get()}},
       {{"R0", cs.R0().get()}, {"SSB0", cs.SSB0().get()}}},
  };
  // Pairs each name with the raw pointer, so the comparison checks that each entry is the
  // relationship's own object and not just an equal value.
  const auto named = [](const SRRValues& values) {
    Named result;
    for (const SRRValue& value : values) result.emplace_back(value.name, value.value.get());
    return result;
  };
  // The table must have a row for every kind, so adding a kind without a row here fails the run.
  ASSERT_EQ(std::size(cases), srr::Kinds().size());
  for (const auto& c : cases) {
    clsGenericSRR& relationship = *srr.Relationship(c.type);
    EXPECT_EQ(named(relationship.Parameters()), c.parameters) << c.type;
    EXPECT_EQ(named(relationship.UnfishedValues()), c.unfished) << c.type;
    EXPECT_EQ(named(relationship.UncertainValues()), c.uncertain) << c.type;
    // Values must be the parameters followed by R0 and SSB0. For Beverton-Holt steepness that is
    // Steepness, R0, SSB0.
    Named drawn = c.parameters;
    drawn.insert(drawn.end(), c.unfished.begin(), c.unfished.end());
    EXPECT_EQ(named(relationship.Values()), drawn) << c.type;
  }
}

// The caller decides where a refused default is logged, so no statement may bypass its step.
TEST(SRRKinds, DefaultsCompleteEachKindThroughTheCallersStepAlone) {
  // One copy gets a step that drops the statement and must stay incomplete. The other gets a step
  // that runs it and must end complete. Together these show that every default is set only inside
  // a statement handed to the caller.
  for (const srr::Kind& kind : srr::Kinds()) {
    const std::shared_ptr<clsGenericSRR> skipped = kind.create();
    skipped->DefaultParameters([](const std::function<void()>&) {});
    EXPECT_FALSE(skipped->AllPropertiesEntered()) << kind.block;
    const std::shared_ptr<clsGenericSRR> run = kind.create();
    run->DefaultParameters([](const std::function<void()>& statement) { statement(); });
    EXPECT_TRUE(run->AllPropertiesEntered()) << kind.block;
  }
}

// Two parent_path calls go from this file's folder up to the recruitment folder, where the two
// named headers must include no Qt or window headers.
TEST(SRRKindsHeaders, IncludeNoQtAndNoWindow) {
  testsupport::ExpectNoWidgetIncludes(std::filesystem::path(__FILE__).parent_path().parent_path(),
                                      {"SRRTypes.h", "SRRKinds.h"});
}

}  // namespace

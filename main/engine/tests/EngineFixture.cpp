/*
 * Builds the test stock and lets a test change it. The constructor sets up a small stock: two time
 * steps, M of 0.2, capture at age 0.5, maturity at age 1, growth with Linfinity 100 and K 0.3, and
 * constant recruitment of one million. Each setter writes straight into the component objects.
 * Components bundles those objects with maximumAge for SimulationValues::Take.
 */
#include "main/engine/tests/EngineFixture.h"

#include "mortality/clsFixedNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"

namespace enginetest {

Stock::Stock() {
  // The ages object is given the growth pointer before any growth parameter is set.
  ages.VonBert(growth);
  SetSeasons(2, 1, 2, 1, 1);
  SetM(0.2);
  SetAges(0.5, 1.0);
  SetGrowth(100, 0.3, 0);
  SetLengthWeight(0.01, 3);
  UseConstant(1000000);
}

engine::ModelComponents Stock::Components() {
  return engine::ModelComponents{seasons, mortality, ages, *growth, lengthWeight, srr, maximumAge};
}

void Stock::SetSeasons(long numDelts, long startFishing, long endFishing, long startSpawn,
                       long endSpawn) {
  seasons.NumDelts(numDelts);
  seasons.StartFishing(startFishing);
  seasons.EndFishing(endFishing);
  seasons.StartSpawn(startSpawn);
  seasons.EndSpawn(endSpawn);
}

void Stock::SetM(double m) {
  // The type is set to fixed first, and the fixed-M object is then reached through
  // FixedNaturalMortality.
  mortality.MortalityType(mrtMTFixed);
  mortality.FixedNaturalMortality()->FixedM()->Value(m);
}

void Stock::SetAges(double tc, double tm) {
  ages.CaptureAgeOrLength(alEnterAge);
  ages.MaturityAgeOrLength(alEnterAge);
  ages.Tc()->Value(tc);
  ages.Tm()->Value(tm);
}

void Stock::SetGrowth(double linfinity, double k, double t0) {
  growth->Linfinity()->Value(linfinity);
  growth->K()->Value(k);
  growth->T0()->Value(t0);
}

void Stock::SetLengthWeight(double alpha, double beta) {
  lengthWeight.Alpha()->Value(alpha);
  lengthWeight.Beta()->Value(beta);
}

void Stock::UseConstant(double r0, double cv) {
  srr.SRRType(srrConstantStandard);
  srr.RecruitmentCV(cv);
  // R0 is marked as the entered value rather than SSB0; the equilibrium tests rely on SSB0 being
  // derived from it.
  srr.Constant()->SSB0orR0(srEnterR0);
  srr.Constant()->R0()->Value(r0);
}

void Stock::UseSteepness(double steepness, double r0, double cv) {
  srr.SRRType(srrBevHoltSteepness);
  srr.RecruitmentCV(cv);
  srr.BevHoltSteepness()->SSB0orR0(srEnterR0);
  srr.BevHoltSteepness()->Steepness()->Value(steepness);
  srr.BevHoltSteepness()->R0()->Value(r0);
}

void Stock::UseDefaults() {
  SetSeasons(1, 1, 1, 1, 1);
  SetM(0.065);
  // Capture and maturity are both at age 24, with one time step a year and ages up to 107.
  SetAges(24, 24);
  SetGrowth(30, 0.08, -1);
  SetLengthWeight(0.0921, 2.71);
  UseSteepness(0.75, 25000000, 0.3);
  maximumAge = 107;
}

}  // namespace enginetest

#pragma once
#include <gtest/gtest.h>

#include "fishing/clsTransientFishing.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "results/clsNumSimulations.h"
#include "testsupport/Locale.h"
#include "testsupport/Seams.h"

namespace transientssb {

// A small run with the user's own seed settings and schedule, which the run must neither use nor
// leave changed.
inline void UsersOwn(clsSimpleModel& model) {
  model.NumSimulations()->Value(3);
  model.RandSeed()->UseFixedSeed(false);
  model.RandSeed()->FixedSeed(7);
  model.RandSeed()->CurrentSeed(4.5f);
  clsTransientFishing& fishing = *model.TransientFishing();
  fishing.NumYears(12);
  fishing.StartF(0.25);
  fishing.NumPairs(2);
  fishing.FData(0, 0, 1);
  fishing.FData(1, 0, 0.3);
  fishing.FData(0, 1, 5);
  fishing.FData(1, 1, 0.6);
}

// The transient SSB reference point's tests over these recording services: the user's own
// settings, English numbers, a private error log and the message boxes answered.
template <class Services>
class Fixture : public ::testing::Test {
 protected:
  void SetUp() override { UsersOwn(services_.model); }

  testsupport::DefaultLocale english_{"en_US"};
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  Services services_;
};

}  // namespace transientssb

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/clsSimpleModel.h"

// Arbitrary bytes as a whole parameter file: the block reader and every component's reader
// through the model's load, then the cross-check that runs before any calculation, answered by
// the plain dialog that shows nothing.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Start();
  SetCrossCheckDialogFactory(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzsupport::FileIn("parameters.txt");
  fuzzsupport::WriteFile(path, data, size);
  fuzzsupport::Run([&] {
    // As the main window starts it: cleared, the growth values shared.
    clsSimpleModel model;
    model.SetNothingEntered();
    model.DefaultLinks();
    std::string file = path;
    if (model.ReadParameters(file) != LoadOutcome::Loaded) return;
    model.CrossCheckParameters();
    model.CrossCheckParameters(true);
  });
  return 0;
}

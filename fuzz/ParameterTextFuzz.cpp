#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRWParameters.h"

// Arbitrary bytes as the text of a parameter file, read by the model's load from memory: the block
// reader and every component's reader, as in ParameterFileFuzz but without the disk and the
// cross-check, so that it runs fast enough to go deep.
namespace {

const std::string& Path() {
  static const std::string path = fuzzsupport::FileIn("parameters.txt");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Start();
  // The load asks whether the file is there before it reads it; what it reads comes from memory.
  fuzzsupport::WriteFile(Path(), nullptr, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzzsupport::Run([&] {
    const clsRWParameters::ReadOnce memory(Path(), text);
    // As the main window starts it: cleared, the growth values shared.
    clsSimpleModel model;
    model.SetNothingEntered();
    model.DefaultLinks();
    std::string file = Path();
    model.ReadParameters(file);
  });
  return 0;
}

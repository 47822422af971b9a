#include <cstddef>
#include <cstdint>
#include <string>

#include "errors/ErrorCapture.h"
#include "fuzz/FuzzSupport.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRWParameters.h"

// Arbitrary bytes as the text of a parameter file, read by the model's load from memory: the block
// reader and every component's reader, as in ParameterFileFuzz but without the disk, the error log
// and the cross-check, so that it runs fast enough to go deep.
namespace {

const std::string& Path() {
  static const std::string path = fuzzsupport::FileIn("parameters.txt");
  return path;
}

// One model for the whole run, as the main window keeps one from load to load: a load puts back
// every value that a file holds before it reads the next file, so an input reads as it would into
// a new model. Setting up a new one for every input took a tenth of the run.
clsSimpleModel& Model() {
  static clsSimpleModel* model = [] {
    // As the main window starts it: cleared, the growth values shared.
    auto* started = new clsSimpleModel;
    started->SetNothingEntered();
    started->DefaultLinks();
    return started;
  }();
  return *model;
}

}  // namespace

// A load allocates under a thousand small blocks, some 150 kilobytes in all: a quarantine of one
// megabyte still holds what several loads free. A larger one, and the usual stack of 30 calls kept
// for each block, made every block markedly dearer; ASAN_OPTIONS=malloc_context_size=30 shows the
// whole stacks of a finding.
extern "C" const char* OrvantaFuzzAsanOptions() {
  return "detect_leaks=0:max_malloc_fill_size=0:quarantine_size_mb=1:malloc_context_size=5";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Start();
  // The load asks whether the file is there before it reads it; what it reads comes from memory.
  fuzzsupport::WriteFile(Path(), nullptr, 0);
  Model();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The errors of a damaged file go to memory rather than to the log on disk, whose writing
  // ParameterFileFuzz covers.
  errors::ErrorCapture log;
  const errors::ScopedErrorCapture capture(log);
  fuzzsupport::Run([&] {
    const clsRWParameters::ReadOnce memory(Path(), text);
    std::string file = Path();
    Model().ReadParameters(file);
  });
  return 0;
}

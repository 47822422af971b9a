#include "recruitment/frmConstant.h"

#include "platform/GraphControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr EntryModeFormTraits kTraits{
    "frmConstant", "Constant SRR", nullptr, nullptr, "gphGraphSSB0", "gphGraphR0", 5745, 4665, 0,
    "SSB0orR0", "cmdSSB0orR0", false};

}  // namespace

frmConstant::frmConstant(QWidget* parent) : frmConstantStandard(kTraits, parent) {}

bool frmConstant::AllInputsValid() { return ctrR0->IsValid() && ctrSSB0->IsValid(); }

void frmConstant::Present(platform::GraphControl& graph,
                          const std::optional<preview::PreviewPoints>& points, int labelEvery) {
  if (points) {
    graph.Blank(false);
    preview::ShowPreview(graph, points, labelEvery);
  } else if (!graph.Blank()) {
    graph.Blank(true);
    graph.Draw();
  }
}

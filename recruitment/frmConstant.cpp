/*
 * Reuses frmConstantStandard's flat preview with its own traits; only the OK check and the
 * handling of a value that gives no line differ.
 */
#include "recruitment/frmConstant.h"

#include "platform/GraphControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr EntryModeFormTraits kTraits{
    .form = "frmConstant",
    .caption = "Constant SRR",
    .shapeBox = nullptr,
    .shapeCheck = nullptr,
    .ssb0Graph = "gphGraphSSB0",
    .r0Graph = "gphGraphR0",
    .widthTwips = 5745,
    .heightTwips = 4665,
    .helpContext = 0,
    .modeLet = "SSB0orR0",
    .switchProcedure = "cmdSSB0orR0",
    .checksTrap = false,
};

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

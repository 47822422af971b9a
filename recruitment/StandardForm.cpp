/*
 * A base dialog for the Alpha and Beta of a two-parameter relationship, with a live preview of
 * recruitment against stock; subclasses supply only `Smax` and `Recruitment`. The constructor lays
 * out the controls from the traits and wires changes of either mean to `DrawGraph`, plus the four
 * buttons. `ShowStandard` copies the relationship's values in, draws, runs the dialog modally and,
 * only when `mblnOK` was set by OK, hands the two dialog values to the relationship's
 * `TakeFromDialog`. Every error is logged under `traits.form` as owner.
 */
#include "recruitment/StandardForm.h"

#include <QFrame>
#include <QPushButton>

#include "parameters/DialogSupport.h"
#include "parameters/PreviewCurve.h"
#include "parameters/clsDualval.h"
#include "platform/GraphControl.h"
#include "platform/Modal.h"
#include "recruitment/AlphaBetaSRR.h"
#include "recruitment/SRRForms.h"
#include "valuecontrol/EntryControl.h"
#include "valuecontrol/ctrDualval.h"

StandardForm::StandardForm(const StandardFormTraits& traits, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      traits_(traits) {
  using dialogs::TwipRect;
  srrforms::NameDialog(this, traits.form, traits.caption);

  ctrAlpha = valuecontrol::EntryControl(this, "ctrAlpha", TwipRect(120, 120, 4095, 915));
  ctrBeta = valuecontrol::EntryControl(this, "ctrBeta", TwipRect(120, 1140, 4095, 915));
  // The preview spans the dialog below the buttons, so that its seven labels need no eliding.
  const int frameWidth = traits.widthTwips - 240;
  // The inner graph is inset 240 twips inside its frame. For example, a width of 4560 twips gives
  // a 4320-twip frame and a 4080-twip graph.
  gphPreview = srrforms::PreviewGraph(
      this, "fraGraph", fraGraph, traits.graphName, TwipRect(120, 2160, frameWidth, 3195),
      TwipRect(120, 240, frameWidth - 240, 2835), traits.bottomTitle, "Number of recruits");
  const srrforms::DialogButtons buttons = srrforms::AddButtons(this, 4320);
  cmdOK = buttons.ok;
  cmdCancel = buttons.cancel;
  cmdApply = buttons.apply;
  cmdHelp = buttons.help;
  // The size is fixed from the traits, so subclasses choose their dialog size only through
  // `widthTwips` and `heightTwips`.
  setFixedSize(dialogs::Px(traits.widthTwips), dialogs::Px(traits.heightTwips));

  for (ctrDualval* control : {ctrAlpha, ctrBeta}) {
    // Each keystroke that changes a mean redraws at once. A failure is reported as an error of the
    // `MeanChanged` handler, not of `DrawGraph`'s caller.
    connect(control, &ctrDualval::MeanChanged, this, [this] {
      dialogs::Guarded("MeanChanged", traits_.form, srrforms::kDeliverable, [&] { DrawGraph(); });
    });
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this,
          [this] { srrforms::ShowHelp(traits_.helpContext, traits_.form); });
}

StandardForm::~StandardForm() = default;

bool StandardForm::IsAlphaValid() {
  bool valid = false;
  // `valid` starts false, so an error thrown by the check reads as invalid.
  srrforms::Trapped("FUNCTION", "IsAlphaValid", traits_.form, [&] { valid = ctrAlpha->IsValid(); });
  return valid;
}

bool StandardForm::IsBetaValid() {
  bool valid = false;
  srrforms::Trapped("FUNCTION", "IsBetaValid", traits_.form, [&] { valid = ctrBeta->IsValid(); });
  return valid;
}

bool StandardForm::AllInputsValid() {
  bool valid = false;
  srrforms::Trapped("FUNCTION", "AllInputsValid", traits_.form,
                    [&] { valid = IsAlphaValid() && IsBetaValid(); });
  return valid;
}

void StandardForm::DrawGraph() {
  srrforms::Trapped("SUB", "DrawGraph", traits_.form, [&] {
    std::optional<preview::PreviewPoints> points;
    double alpha = 0;
    double beta = 0;
    // A curve is computed only when both texts read as numbers above 0. Otherwise `points` stays
    // empty and the preview is shown without a curve, which also keeps `Smax` from ever seeing a
    // Beta of 0 or below.
    if (srrforms::BothNumbers(ctrAlpha->TextMean(), ctrBeta->TextMean(), alpha, beta) &&
        alpha > 0 && beta > 0) {
      points = preview::ComputePreview(
          Smax(beta), [&](double S) { return Recruitment(S, alpha, beta); }, kPoints);
    }
    preview::ShowPreview(*gphPreview, points, kLabelEvery);
  });
}

void StandardForm::cmdOK_Click() {
  const auto body = [&] {
    if (AllInputsValid()) {
      // `mblnOK` must be set before `accept()`, because `ShowStandard` reads it as soon as the
      // modal loop returns.
      mblnOK = true;
      accept();
    }
  };
  // `buttonsTrap` decides whether the error is logged as trapped in `cmdOK_Click` or reported as a
  // handler error.
  if (traits_.buttonsTrap) {
    srrforms::Trapped("SUB", "cmdOK_Click", traits_.form, body);
  } else {
    dialogs::Guarded("cmdOK_Click", traits_.form, srrforms::kDeliverable, body);
  }
}

void StandardForm::cmdApply_Click() {
  const auto body = [&] {
    // Apply stores nothing; on valid input it only redraws the preview.
    if (AllInputsValid()) DrawGraph();
  };
  if (traits_.buttonsTrap) {
    srrforms::Trapped("SUB", "cmdApply_Click", traits_.form, body);
  } else {
    dialogs::Guarded("cmdApply_Click", traits_.form, srrforms::kDeliverable, body);
  }
}

namespace srrforms {

short ShowStandard(srr::AlphaBetaSRR& relationship, StandardForm& form, const char* owner) {
  // Each step is trapped separately, so a failure to copy one value or to draw still lets the
  // dialog open.
  const auto step = [owner](auto&& body) { Trapped("FUNCTION", "Show", owner, body); };
  step([&] { form.ctrAlpha->CopyFrom(*relationship.Alpha()); });
  step([&] { form.ctrBeta->CopyFrom(*relationship.Beta()); });
  step([&] { form.DrawGraph(); });
  step([&] { platform::RunModal(form); });
  // `mblnOK` is still false after Cancel, Esc, the close box or a failed modal step, so those
  // cases answer 0 without touching the relationship.
  if (!form.mblnOK) return 0;
  return relationship.TakeFromDialog(form.ctrAlpha->Dualval(), form.ctrBeta->Dualval());
}

}  // namespace srrforms

/*
 * Builds the length-weight dialog and the Show method that drives it. The constructor lays out the
 * Alpha and Beta entry controls above a preview graph. It then hands both controls, the help
 * context and the mblnOK flag to the shared curve-dialog wiring, with AllInputsValid and DrawGraph
 * as callbacks. DrawGraph plots weight = alpha × length^beta from the typed means, up to the
 * Linfinity mean or 200. clsLengthWeight::Show copies the component's values in and runs the
 * dialog modally. It returns 0 after leaving without OK, 3 when nothing changed and all was
 * entered, and otherwise 2 after copying the entries back.
 */
#include "growth/frmLengthWeight.h"

#include <QFrame>
#include <QPushButton>
#include <cmath>

#include "errors/Trap.h"
#include "growth/GrowthForms.h"
#include "growth/clsLengthWeight.h"
#include "parameters/DialogSupport.h"
#include "parameters/PreviewCurve.h"
#include "parameters/clsDualval.h"
#include "platform/GraphControl.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "valuecontrol/EntryControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr const char* kForm = "frmLengthWeight";
constexpr long kHelpContext = 11208;
// The preview's longest length while Linfinity has no mean.
constexpr double kDefaultLongest = 200;

}  // namespace

frmLengthWeight::frmLengthWeight(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Length-weight parameters"));
  setModal(true);

  ctrAlpha = valuecontrol::EntryControl(this, "ctrAlpha", TwipRect(120, 120, 4095, 975));
  ctrBeta = valuecontrol::EntryControl(this, "ctrBeta", TwipRect(120, 1080, 4095, 975));

  gphLengthWeight =
      growth::AddCurveParts(this, *this, 2160, "gphLengthWeight", "Length (cm)", "Weight (g)");
  // The fixed size is given in the same twip units as the control rectangles and converted with
  // dialogs::Px.
  setFixedSize(dialogs::Px(5535), dialogs::Px(5490));

  growth::ConnectCurveDialog(
      this, kForm, kHelpContext, *this, {ctrAlpha, ctrBeta}, &mblnOK,
      [this] { return AllInputsValid(); }, [this] { DrawGraph(); });
}

frmLengthWeight::~frmLengthWeight() = default;

bool frmLengthWeight::IsAlphaValid() { return ctrAlpha->IsValid(); }
bool frmLengthWeight::IsBetaValid() { return ctrBeta->IsValid(); }

bool frmLengthWeight::AllInputsValid() { return IsAlphaValid() && IsBetaValid(); }

void frmLengthWeight::DrawGraph() {
  std::optional<preview::PreviewPoints> points;
  const auto a = platform::ParseUserNumber(ctrAlpha->TextMean());
  const auto b = platform::ParseUserNumber(ctrBeta->TextMean());
  // If either box fails to parse, points stays empty. The limit checks below are made only on
  // numbers that parsed.
  if (a && b) {
    const bool aValid = ctrAlpha->Dualval().IsValid(*a);
    const bool bValid = ctrBeta->Dualval().IsValid(*b);
    if (aValid && bValid) {
      // When Show has supplied no Linfinity, an empty holder is created on first need. The default
      // longest length then applies unless that holder reports an entered mean.
      if (!linfinity_) linfinity_ = std::make_shared<clsDualval>();
      // A Linfinity mean of 0 or below (possible only from a file) leaves the preview grey.
      const double longest = linfinity_->MeanEntered() ? linfinity_->Mean() : kDefaultLongest;
      // For example, alpha 0.01 and beta 3 give 0.01 × 20³ = 80 g at a length of 20 cm.
      points = preview::ComputePreview(longest,
                                       [&](double length) { return *a * std::pow(length, *b); });
    }
  }
  preview::ShowPreview(*gphLengthWeight, points);
}

short clsLengthWeight::Show() {
  frmLengthWeight form(dialogs::DialogOwner());
  // The objects may have been replaced through the setters.
  Alpha()->Name("Alpha (Length-weight)");
  Beta()->Name("Beta (Length-weight)");
  form.ctrAlpha->CopyFrom(*Alpha());
  form.ctrBeta->CopyFrom(*Beta());
  // The form shares the component's Linfinity object, so the preview range follows its current
  // mean.
  form.Linfinity(HeldLinfinity());
  form.DrawGraph();
  platform::RunModal(form);
  // Cancel, Esc or the close box leave mblnOK false, so 0 means nothing was stored.
  if (!form.mblnOK) return 0;

  // Every test is made: reading a control's Dualval takes its entry in.
  const bool complete = AllPropertiesEntered();
  const bool alpha = Alpha()->Equals(form.ctrAlpha->Dualval());
  const bool beta = Beta()->Equals(form.ctrBeta->Dualval());
  // A component that lacked an entry gets both values copied back and 2, even when the boxes show
  // the same numbers.
  if (complete && alpha && beta) return 3;
  form.ctrAlpha->CopyTo(*Alpha());
  form.ctrBeta->CopyTo(*Beta());
  return 2;
}

/*
 * Builds the growth dialog and the Show method that drives it. The dialog has Linfinity, K and T0
 * entry controls above a length-at-age preview, and validation and redrawing are wired through the
 * shared curve-dialog helper. DrawGraph parses the three typed means and checks each against its
 * control's limits. It then plots lengths up to the age at which the curve reaches 95 % of
 * Linfinity, using a private clsVonBertalanffy only for its Length formula.
 * clsVonBertalanffy::Show copies the component's three values into the form and runs it modally.
 * It returns 0 after leaving without OK, 3 when nothing changed and all was entered, and otherwise
 * 2 after copying all three entries back.
 */
#include "growth/frmVonBertalanffy.h"

#include <QFrame>
#include <QPushButton>
#include <cmath>

#include "errors/Trap.h"
#include "growth/GrowthForms.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/DialogSupport.h"
#include "parameters/PreviewCurve.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/GraphControl.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "valuecontrol/EntryControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr const char* kForm = "frmVonBertalanffy";
constexpr long kHelpContext = 11201;

}  // namespace

frmVonBertalanffy::frmVonBertalanffy(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Von Bertalanffy parameters"));
  setModal(true);

  ctrLinfinity = valuecontrol::EntryControl(this, "ctrLinfinity", TwipRect(120, 120, 4095, 975));
  ctrK = valuecontrol::EntryControl(this, "ctrK", TwipRect(120, 1080, 3975, 1095));
  ctrT0 = valuecontrol::EntryControl(this, "ctrT0", TwipRect(120, 2160, 3975, 975));
  // T0's spread is entered as a standard deviation.
  ctrT0->T0(true);

  gphVonBertalanffy =
      growth::AddCurveParts(this, *this, 3180, "gphVonBertalanffy", "Age (yr)", "Length (cm)");
  setFixedSize(dialogs::Px(5535), dialogs::Px(6510));

  // The three entry controls, the help context and mblnOK go to the shared wiring, with
  // AllInputsValid and DrawGraph as its callbacks.
  growth::ConnectCurveDialog(
      this, kForm, kHelpContext, *this, {ctrLinfinity, ctrK, ctrT0}, &mblnOK,
      [this] { return AllInputsValid(); }, [this] { DrawGraph(); });
}

frmVonBertalanffy::~frmVonBertalanffy() = default;

bool frmVonBertalanffy::IsLinfinityValid() { return ctrLinfinity->IsValid(); }
bool frmVonBertalanffy::IsKValid() { return ctrK->IsValid(); }
bool frmVonBertalanffy::IsT0Valid() { return ctrT0->IsValid(); }

bool frmVonBertalanffy::AllInputsValid() { return IsLinfinityValid() && IsKValid() && IsT0Valid(); }

void frmVonBertalanffy::DrawGraph() {
  namespace muf = modUsefulFunctions;
  std::optional<preview::PreviewPoints> points;
  // All three boxes are read and all three values asked, whatever the earlier ones gave.
  const auto l = platform::ParseUserNumber(ctrLinfinity->TextMean());
  const auto k = platform::ParseUserNumber(ctrK->TextMean());
  const auto t0 = platform::ParseUserNumber(ctrT0->TextMean());
  // If any box fails to parse, points stays empty and the preview stays grey.
  if (l && k && t0) {
    const bool lValid = ctrLinfinity->Dualval().IsValid(*l);
    const bool kValid = ctrK->Dualval().IsValid(*k);
    const bool t0Valid = ctrT0->Dualval().IsValid(*t0);
    if (lValid && kValid && t0Valid) {
      try {
        // The preview object is created once and reused. Its parameters come from the boxes, never
        // from the component being edited.
        if (!preview_) preview_ = std::make_unique<clsVonBertalanffy>();
        // The age at which the curve reaches 95 % of Linfinity, in whole years.
        long oldest = muf::RoundUp(std::log(20.0) / *k + *t0);
        // A result below 1, for example from a large negative T0, is raised to 1, so the preview
        // spans at least one year.
        if (oldest < 1) oldest = 1;
        points = preview::ComputePreview(static_cast<double>(oldest), [&](double age) {
          return preview_->Length(age, *l, *k, *t0);
        });
      } catch (...) {
        // A limit-free value can hold numbers the curve refuses: the preview is simply greyed.
      }
    }
  }
  preview::ShowPreview(*gphVonBertalanffy, points);
}

short clsVonBertalanffy::Show() {
  frmVonBertalanffy form(dialogs::DialogOwner());
  form.ctrLinfinity->CopyFrom(*Linfinity());
  form.ctrK->CopyFrom(*K());
  form.ctrT0->CopyFrom(*T0());
  form.DrawGraph();
  platform::RunModal(form);
  // Leaving without OK returns 0 and stores nothing.
  if (!form.mblnOK) return 0;

  // Every test is made: reading a control's Dualval takes its entry in.
  const bool complete = AllPropertiesEntered();
  const bool linfinity = Linfinity()->Equals(form.ctrLinfinity->Dualval());
  const bool k = K()->Equals(form.ctrK->Dualval());
  const bool t0 = T0()->Equals(form.ctrT0->Dualval());
  // 3 reports an unchanged, fully entered component. Otherwise all three entries are copied back,
  // even the unchanged ones, and 2 is returned.
  if (complete && linfinity && k && t0) return 3;
  form.ctrLinfinity->CopyTo(*Linfinity());
  form.ctrK->CopyTo(*K());
  form.ctrT0->CopyTo(*T0());
  return 2;
}

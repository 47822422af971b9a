/*
 * Builds and drives the dialog in which R0 or SSB0, and a shape value unless the traits make it
 * flat, are typed with a preview of the curve or line they give. mode_ decides which of the two
 * stacked boxes is visible, which check runs and which preview frame is drawn; the mode button
 * toggles it and redraws. ShowEntryMode runs the dialog for a relationship: it sets the mode,
 * fills the boxes after converting R0 to millions, shows the form modally and calls the caller's
 * take only after OK, with R0 converted back however it ends.
 */
#include "recruitment/EntryModeForm.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QStyle>

#include "errors/RaisedError.h"
#include "parameters/DialogSupport.h"
#include "parameters/clsDualval.h"
#include "platform/GraphControl.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "recruitment/EntryModeSRR.h"
#include "recruitment/SRRForms.h"
#include "valuecontrol/EntryControl.h"
#include "valuecontrol/ctrDualval.h"

namespace {

constexpr int kCurvePoints = 251;
constexpr int kCurveLabelEvery = 50;
constexpr int kFlatPoints = 6;
// The flat preview's value axis reaches a fifth above the line.
constexpr double kFlatAxisTop = 1.2;
constexpr int kFlatAxisDivisions = 6;

}  // namespace

EntryModeForm::EntryModeForm(const EntryModeFormTraits& traits, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      traits_(traits) {
  using dialogs::TwipRect;
  srrforms::NameDialog(this, traits.form, traits.caption);

  // The SSB0 and R0 boxes share one rectangle; only one is visible at a time, R0 starting hidden.
  ctrSSB0 = valuecontrol::EntryControl(this, "ctrSSB0", TwipRect(120, 120, 4095, 975));
  ctrR0 = valuecontrol::EntryControl(this, "ctrR0", TwipRect(120, 120, 4095, 975));
  // A flat form never makes ctrShape, and each use of it below is guarded by Flat() or a null
  // check.
  if (!Flat()) {
    ctrShape = valuecontrol::EntryControl(this, traits.shapeBox, TwipRect(120, 1200, 4095, 975));
  }
  // Over the top right of the SSB0 and R0 boxes.
  cmdSSB0orR0 = dialogs::Button(this, "cmdSSB0orR0", "", TwipRect(4080, 240, 390, 330));
  cmdSSB0orR0->setIcon(QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
  cmdSSB0orR0->setToolTip(QStringLiteral("Switch data entry modes"));
  // The boxes end at 4215 twips and the button starts at 4080, so it is raised to stay clickable
  // above them.
  cmdSSB0orR0->raise();

  const int buttonsLeft = Flat() ? 4530 : 4560;
  const srrforms::DialogButtons buttons = srrforms::AddButtons(this, buttonsLeft);
  cmdOK = buttons.ok;
  cmdCancel = buttons.cancel;
  cmdApply = buttons.apply;
  cmdHelp = buttons.help;
  cmdHelp->setEnabled(traits.helpContext != 0);

  // Below the buttons the preview spans the dialog, so that its labels need no eliding.
  const int wide = traits.widthTwips - 240;
  const QRect frame = Flat() ? TwipRect(120, 1200, 4215, 3375) : TwipRect(120, 2280, wide, 3195);
  const QRect graph =
      Flat() ? TwipRect(120, 180, 3975, 3075) : TwipRect(120, 240, wide - 240, 2835);
  // Both previews share one frame and graph rectangle; the R0 frame starts hidden and ShowMode
  // swaps them.
  gphSSB0 = srrforms::PreviewGraph(this, "fraGraphSSB0", fraGraphSSB0, traits.ssb0Graph, frame,
                                   graph, "SSB (tons)", "Recruits / R0");
  gphR0 = srrforms::PreviewGraph(this, "fraGraphR0", fraGraphR0, traits.r0Graph, frame, graph,
                                 "SSB / SSB0", "Recruits (millions)");
  fraGraphR0->hide();
  ctrR0->hide();
  setFixedSize(dialogs::Px(traits.widthTwips), dialogs::Px(traits.heightTwips));

  for (ctrDualval* control : {ctrSSB0, ctrR0, ctrShape}) {
    if (!control) continue;
    // Typing a mean in any box redraws the preview at once, through Guarded.
    connect(control, &ctrDualval::MeanChanged, this, [this] {
      dialogs::Guarded("MeanChanged", traits_.form, srrforms::kDeliverable, [&] { DrawGraph(); });
    });
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdSSB0orR0, &QPushButton::clicked, this, [this] { cmdSSB0orR0_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (traits_.helpContext != 0) srrforms::ShowHelp(traits_.helpContext, traits_.form);
  });
}

EntryModeForm::~EntryModeForm() = default;

void EntryModeForm::SSB0orR0(SSB0orR0Type mode) {
  // Nothing chosen is shown and kept as SSB0; any other value outside the two modes is stored but
  // leaves the boxes as they were. Nothing is redrawn here; ShowEntryMode draws afterwards.
  srrforms::Trapped("PROPERTY LET", traits_.modeLet, traits_.form, [&] {
    mode_ = mode;
    if (mode == srNothingChosen || mode == srEnterSSB0) {
      ctrR0->hide();
      ctrSSB0->show();
      mode_ = srEnterSSB0;
    } else if (mode == srEnterR0) {
      ctrR0->show();
      ctrSSB0->hide();
    }
  });
}

template <typename Body>
void EntryModeForm::Handler(const char* procedure, bool trap, Body&& body) {
  // The traits' checksTrap chooses between Trapped and Guarded for the OK and Apply handlers.
  if (trap) {
    srrforms::Trapped("SUB", procedure, traits_.form, body);
  } else {
    dialogs::Guarded(procedure, traits_.form, srrforms::kDeliverable, body);
  }
}

bool EntryModeForm::Checked(const char* procedure, ctrDualval* box) {
  // Without checksTrap a failing check is not caught here and reaches AllInputsValid's trap, which
  // leaves the result false.
  if (!traits_.checksTrap) return box->IsValid();
  bool valid = false;
  srrforms::Trapped("FUNCTION", procedure, traits_.form, [&] { valid = box->IsValid(); });
  return valid;
}

bool EntryModeForm::AllInputsValid() {
  bool valid = false;
  srrforms::Trapped("FUNCTION", "AllInputsValid", traits_.form, [&] {
    // A flat form has no shape to check, and the shape is checked only after the value box passes.
    const auto shapeValid = [&] { return Flat() || Checked(traits_.shapeCheck, ctrShape); };
    switch (mode_) {
      case srEnterSSB0:
        valid = Checked("IsSSB0Valid", ctrSSB0) && shapeValid();
        break;
      case srEnterR0:
        valid = Checked("IsR0Valid", ctrR0) && shapeValid();
        break;
      case srNothingChosen:
        throw RaisedError(100, "Method of entry has not been chosen");
      default:
        break;
    }
  });
  return valid;
}

void EntryModeForm::DrawGraph() {
  srrforms::Trapped("SUB", "DrawGraph", traits_.form, [&] {
    if (mode_ == srEnterSSB0) {
      DrawSSB0Graph();
    } else if (mode_ == srEnterR0) {
      DrawR0Graph();
    } else {
      throw RaisedError(100, "No choice has been made");
    }
  });
}

void EntryModeForm::DrawSSB0Graph() {
  srrforms::Trapped("SUB", "DrawSSB0Graph", traits_.form,
                    [&] { DrawMode(ctrSSB0, *gphSSB0, true); });
}

void EntryModeForm::DrawR0Graph() {
  srrforms::Trapped("SUB", "DrawR0Graph", traits_.form, [&] { DrawMode(ctrR0, *gphR0, false); });
}

void EntryModeForm::DrawMode(ctrDualval* box, platform::GraphControl& graph, bool ssb0Mode) {
  std::optional<preview::PreviewPoints> points;
  const std::optional<double> typed = platform::ParseUserNumber(box->TextMean());
  std::optional<double> shape = 0.0;
  if (!Flat()) shape = platform::ParseUserNumber(ctrShape->TextMean());
  // No points are computed unless both numbers parse, the value is above 0 and ShapeGivesCurve
  // accepts the shape; Present then gets nullopt. A flat form skips parsing and uses a shape of 0.
  if (typed && shape && *typed > 0 && ShapeGivesCurve(*shape)) {
    const double value = *typed;
    const double h = *shape;
    if (Flat()) {
      // The flat SSB0 preview plots Recruits / R0, so its axis stops at 1.2; the R0 preview plots
      // millions, so an R0 of 3 gives an axis to 3.6.
      graph.FixValueAxis(0, ssb0Mode ? kFlatAxisTop : kFlatAxisTop * value, kFlatAxisDivisions);
    }
    const int count = Flat() ? kFlatPoints : kCurvePoints;
    // The SSB0 mode runs over the stock up to SSB0, the R0 mode over S / SSB0 up to 1.
    points = preview::ComputePreview(
        ssb0Mode ? value : 1.0,
        [&](double x) { return ssb0Mode ? SSB0Value(x, value, h) : R0Value(x, value, h); }, count);
  }
  Present(graph, points, Flat() ? 1 : kCurveLabelEvery);
  ShowMode(ssb0Mode);
}

void EntryModeForm::Present(platform::GraphControl& graph,
                            const std::optional<preview::PreviewPoints>& points, int labelEvery) {
  preview::ShowPreview(graph, points, labelEvery);
}

void EntryModeForm::ShowMode(bool ssb0Mode) {
  fraGraphR0->setVisible(!ssb0Mode);
  fraGraphSSB0->setVisible(ssb0Mode);
}

void EntryModeForm::cmdOK_Click() {
  Handler("cmdOK_Click", traits_.checksTrap, [&] {
    if (AllInputsValid()) {
      // mblnOK is set only when every input is valid; otherwise the dialog stays open.
      mblnOK = true;
      accept();
    }
  });
}

void EntryModeForm::cmdApply_Click() {
  Handler("cmdApply_Click", traits_.checksTrap, [&] {
    if (AllInputsValid()) DrawGraph();
  });
}

void EntryModeForm::cmdSSB0orR0_Click() {
  srrforms::Trapped("SUB", traits_.switchProcedure, traits_.form, [&] {
    // Nothing chosen counts as R0 here, so one click lands on SSB0; the hidden box keeps what was
    // typed in it.
    if (mode_ == srNothingChosen || mode_ == srEnterR0) {
      ctrR0->hide();
      ctrSSB0->show();
      mode_ = srEnterSSB0;
    } else if (mode_ == srEnterSSB0) {
      ctrR0->show();
      ctrSSB0->hide();
      mode_ = srEnterR0;
    }
    DrawGraph();
  });
}

namespace srrforms {

namespace {

// R0 goes back to recruits however Show ends.
class BackToRecruits {
 public:
  explicit BackToRecruits(srr::EntryModeSRR& relationship) : relationship_(relationship) {}
  ~BackToRecruits() { relationship_.FromDialogUnits(); }
  BackToRecruits(const BackToRecruits&) = delete;
  BackToRecruits& operator=(const BackToRecruits&) = delete;

 private:
  srr::EntryModeSRR& relationship_;
};

}  // namespace

short ShowEntryMode(srr::EntryModeSRR& relationship, EntryModeForm& form, const char* owner,
                    const std::function<void()>& fillShape, const std::function<short()>& take) {
  // Each step is trapped on its own, so a failure in one still lets the others run and the form
  // still opens.
  const auto step = [owner](auto&& body) { Trapped("FUNCTION", "Show", owner, body); };
  step([&] { form.SSB0orR0(relationship.DialogMode()); });
  if (fillShape) step(fillShape);
  // Made before ToDialogUnits and destroyed after take() returns, so take sees R0 in millions and
  // recruits come back on every exit, the early return of 0 and an exception included.
  const BackToRecruits back(relationship);
  relationship.ToDialogUnits();
  step([&] { form.ctrR0->CopyFrom(*relationship.R0()); });
  step([&] { form.ctrSSB0->CopyFrom(*relationship.SSB0()); });
  step([&] { form.DrawGraph(); });
  step([&] { platform::RunModal(form); });
  // Any end but OK gives 0 without calling take.
  if (!form.mblnOK) return 0;
  return take();
}

}  // namespace srrforms

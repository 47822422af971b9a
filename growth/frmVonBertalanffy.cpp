#include "growth/frmVonBertalanffy.h"

#include <QFrame>
#include <QPushButton>
#include <cmath>

#include "errors/Trap.h"
#include "growth/FormSupport.h"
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

  fraGraph = new QFrame(this);
  fraGraph->setObjectName(QStringLiteral("fraGraph"));
  fraGraph->setFrameStyle(QFrame::Box | QFrame::Sunken);
  fraGraph->setGeometry(TwipRect(120, 3180, 3975, 3195));
  gphVonBertalanffy = new platform::GraphControl(fraGraph);
  gphVonBertalanffy->setObjectName(QStringLiteral("gphVonBertalanffy"));
  gphVonBertalanffy->setGeometry(TwipRect(120, 180, 3735, 2895));
  gphVonBertalanffy->BottomTitle("Age (yr)");
  gphVonBertalanffy->LeftTitle("Length (cm)");

  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(4320, 240, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(4320, 660, 1095, 375));
  cmdApply = dialogs::Button(this, "cmdApply", "&Apply", TwipRect(4320, 1080, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(4320, 1680, 1095, 375));
  setFixedSize(dialogs::Px(5535), dialogs::Px(6510));

  for (ctrDualval* control : {ctrLinfinity, ctrK, ctrT0}) {
    // The slot catches its own errors: none may pass through Qt's signal dispatch.
    connect(control, &ctrDualval::MeanChanged, this, [this] {
      errors::RunTrapped({"SUB", "DrawGraph", kForm, growth::kDeliverable},
                         [this] { DrawGraph(); });
    });
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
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
  if (l && k && t0) {
    const bool lValid = ctrLinfinity->Dualval().IsValid(*l);
    const bool kValid = ctrK->Dualval().IsValid(*k);
    const bool t0Valid = ctrT0->Dualval().IsValid(*t0);
    if (lValid && kValid && t0Valid) {
      try {
        if (!preview_) preview_ = std::make_unique<clsVonBertalanffy>();
        // The age at which the curve reaches 95 % of Linfinity, in whole years.
        long oldest = muf::RoundUp(std::log(20.0) / *k + *t0);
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

void frmVonBertalanffy::cmdOK_Click() {
  dialogs::Guarded("cmdOK_Click", kForm, growth::kDeliverable, [&] {
    if (AllInputsValid()) {
      mblnOK = true;
      accept();
    }
  });
}

void frmVonBertalanffy::cmdApply_Click() {
  dialogs::Guarded("cmdApply_Click", kForm, growth::kDeliverable, [&] {
    if (AllInputsValid()) DrawGraph();
  });
}

void frmVonBertalanffy::cmdHelp_Click() {
  growth::ShowDialogHelp(kHelpContext, "Error when displaying help", kForm);
}

short clsVonBertalanffy::Show() {
  frmVonBertalanffy form(dialogs::DialogOwner());
  form.ctrLinfinity->CopyFrom(*Linfinity());
  form.ctrK->CopyFrom(*K());
  form.ctrT0->CopyFrom(*T0());
  form.DrawGraph();
  platform::RunModal(form);
  if (!form.mblnOK) return 0;

  // Every test is made: reading a control's Dualval takes its entry in.
  const bool complete = AllPropertiesEntered();
  const bool linfinity = Linfinity()->Equals(form.ctrLinfinity->Dualval());
  const bool k = K()->Equals(form.ctrK->Dualval());
  const bool t0 = T0()->Equals(form.ctrT0->Dualval());
  if (complete && linfinity && k && t0) return 3;
  form.ctrLinfinity->CopyTo(*Linfinity());
  form.ctrK->CopyTo(*K());
  form.ctrT0->CopyTo(*T0());
  return 2;
}

/*
 * Builds the main window, runs its start-up, routes menu items to their commands and decides
 * whether a close goes ahead. Start-up creates the model, sets default parameters and ticks the
 * natural-mortality method, and keeps going after any failed step. Menu clicks run their command
 * under an error trap. The flag for changed parameters is set by component dialogs and by
 * cross-check remedies. That flag decides whether closing first asks to save. Closing passes
 * through closeEvent and QueryUnload, which use the unloading_, inCloseEvent_, sessionEnding_ and
 * endedFromOutside_ flags to tell a user's close from one made by code or from outside.
 */
#include "main/window/frmSimpleModel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "equilibrium/clsFishery.h"
#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"
#include "main/window/frmAbout.h"
#include "mortality/clsNaturalMortality.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/clsSharedSettings.h"

namespace {

constexpr const char* kForm = "frmSimpleModel";
constexpr int kWidth = 522, kHeight = 318;  // 7830 x 4770 twips
constexpr int kPanelWidth = 520;            // 7800 twips
constexpr int kStatusHeight = 17;           // 255 twips
// Error number compared in Form_Load, which then adds the reinstall hint to the message.
constexpr long kPathNotFound = 76;

}  // namespace

frmSimpleModel::frmSimpleModel(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Orvanta"));
  auto* workspace = new QWidget(this);
  workspace->setObjectName(QStringLiteral("workspace"));
  workspace->setBackgroundRole(QPalette::Dark);
  workspace->setAutoFillBackground(true);
  setCentralWidget(workspace);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  panel1_ = new QLabel(StatusBar1);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  // The one panel spans the bar (7800 of the window's 7830 twips).
  panel1_->setMinimumWidth(kPanelWidth / 2);
  panel1_->setFrameShape(QFrame::Panel);
  panel1_->setFrameShadow(QFrame::Sunken);
  StatusBar1->addPermanentWidget(panel1_, 1);
  // The bar is never shorter than kStatusHeight, nor shorter than its own size hint.
  StatusBar1->setFixedHeight(std::max(kStatusHeight, StatusBar1->sizeHint().height()));
  setStatusBar(StatusBar1);

  // The menus must exist before Form_Load, whose TickMortality step sets the check state of two
  // menu actions.
  BuildMenus();
  setFixedSize(kWidth, kHeight);
  // The session manager closes the window without asking about unsaved parameters.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // Lets closeEvent choose UnloadMode::AppWindows, so QueryUnload closes without the save
    // question.
    connect(app, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });
  }
  Form_Load();
}

frmSimpleModel::~frmSimpleModel() = default;

void frmSimpleModel::Form_Load() {
  // Every error of start-up is shown; start-up then goes on with its next step.
  const auto step = [](auto&& statement) {
    try {
      statement();
    } catch (...) {
      const TrappedError error = TrappedError::FromCurrentException();
      std::string prompt = "ERROR (" + error.Description + "). ";
      if (error.Number == kPathNotFound)
        prompt += "Reinstall Orvanta accepting the DEFAULT paths...";
      Pelagon_Error().ShowMessage(prompt, 0L, std::string("In Form_Load of frmSimpleModel"),
                                  std::string("orvanta_sw.hlp"), 11100L);
    }
  };
  // If this step fails, Model() creates the object on first use in the steps that follow.
  step([&] { mobjSimpleModel = std::make_unique<clsSimpleModel>(); });
  step([&] { GetCommandLine(); });
  step([&] {
    mblnParametersChanged = false;
    DefaultParameters();
  });
  step([&] { TickMortality(Model().NaturalMortality()->MortalityType() == mrtMTPauly); });
  step([&] { UpdateCaption(); });
  step([&] { QCoreApplication::setApplicationName(QStringLiteral("Orvanta")); });
  // Sets the baseline for TakeRemedyChanges, so only changes made after start-up mark the
  // parameters changed.
  step([&] { seenChangeCount_ = Model().ChangeCount(); });
}

clsSimpleModel& frmSimpleModel::Model() {
  // Created lazily, so callers always get a valid model even when the Form_Load step failed.
  if (!mobjSimpleModel) mobjSimpleModel = std::make_unique<clsSimpleModel>();
  return *mobjSimpleModel;
}

void frmSimpleModel::OnClick(QAction* item, const char* procedure,
                             const std::function<void(frmSimpleModel&)>& command) {
  connect(item, &QAction::triggered, this, [this, item, procedure, command](bool checked) {
    // A tick moves only when the command says so.
    if (item->isCheckable()) item->setChecked(!checked);
    errors::RunTrapped(
        {"SUB", procedure, kForm, orvanta::kDeliverable}, [&] { command(*this); }, true);
  });
}

void frmSimpleModel::CurrentStatus(const std::string& Text) {
  panel1_->setText(QString::fromStdString(Text));
  // Repainting and processing events shows the text at once, even during long work that does not
  // return to the event loop.
  repaint();
  QCoreApplication::processEvents();
}

std::string frmSimpleModel::StatusText() const { return panel1_->text().toStdString(); }

void frmSimpleModel::ResultOfShowingForm(const std::string& Description, std::int32_t ResultCode) {
  // For example, ("Seasons", 2) shows "Seasons altered" and marks the parameters changed; codes
  // outside 0 to 3 change nothing.
  switch (ResultCode) {
    case 0:
      CurrentStatus(Description + "... cancelled");
      break;
    case 1:
      CurrentStatus(Description + "... finished");
      break;
    case 2:
      CurrentStatus(Description + " altered");
      mblnParametersChanged = true;
      break;
    case 3:
      CurrentStatus(Description + " not changed");
      break;
    default:
      break;
  }
}

void frmSimpleModel::UpdateCaption() {
  // With species "Cod" and file "/data/cod.par" the title becomes "Orvanta software - Cod -
  // cod.par", and the suffix " - Cod - cod.par". The path is only split at '/'.
  std::string caption = "Orvanta software - Species: ?";
  std::string suffix;
  clsFishery& fishery = *Model().Fishery();
  if (fishery.AllPropertiesEntered()) {
    caption = "Orvanta software - " + fishery.Species();
    suffix = " - " + fishery.Species();
  }
  const std::string& file = Model().ParameterFilename();
  if (!file.empty()) {
    const std::string::size_type slash = file.rfind('/');
    const std::string part = slash == std::string::npos ? file : file.substr(slash + 1);
    caption += " - " + part;
    suffix += " - " + part;
  }
  setWindowTitle(QString::fromStdString(caption));
  repaint();
  clsSharedSettings().CaptionSuffix(suffix);
}

void frmSimpleModel::TakeRemedyChanges() {
  const long count = Model().ChangeCount();
  // With count 4 and 3 seen, the flag is set once and 4 is recorded, so a second call with no new
  // remedy does nothing.
  if (count == seenChangeCount_) return;
  seenChangeCount_ = count;
  mblnParametersChanged = true;
  UpdateCaption();
  TickMortalityMethod();
}

void frmSimpleModel::TickMortality(bool pauly) {
  mnuParametersNaturalMortalityFixed->setChecked(!pauly);
  mnuParametersNaturalMortalityPauly->setChecked(pauly);
}

void frmSimpleModel::TickMortalityMethod() {
  const NaturalMortalityTypes method = Model().NaturalMortality()->MortalityType();
  // Any other method type leaves both ticks as they are.
  if (method == mrtMTNone || method == mrtMTFixed) {
    TickMortality(false);
  } else if (method == mrtMTPauly) {
    TickMortality(true);
  }
}

int frmSimpleModel::ExitProgram() {
  if (!mblnParametersChanged) {
    Unload();
    return platform::box::Yes;
  }
  CurrentStatus("Save parameters before exiting?");
  const int answer =
      platform::MsgBox("Do you want to save the parameters before exiting?",
                       platform::box::YesNoCancel + platform::box::Exclamation, "Warning");
  if (answer == platform::box::Yes) {
    // A write that failed keeps the window, so the parameters are not lost.
    if (FileSaveParameters() != SaveOutcome::Failed) Unload();
  } else if (answer == platform::box::No) {
    CurrentStatus("Parameters have not been saved");
    Unload();
  } else {
    CurrentStatus("Exit cancelled");
  }
  return answer;
}

bool frmSimpleModel::QueryUnload(UnloadMode mode) {
  // Closes by code, by the session or from outside, and a second pass after Unload, are never
  // cancelled. Only the user's close box asks about saving.
  if (unloading_ || mode != UnloadMode::ControlMenu) {
    unloading_ = true;
    return false;
  }
  ExitProgram();
  // ExitProgram sets unloading_ through Unload unless the user cancelled or the save failed; in
  // those cases the close is cancelled.
  return !unloading_;
}

void frmSimpleModel::Unload() {
  unloading_ = true;
  // Inside closeEvent the close that is already under way is used; calling close() again would
  // re-enter the handler.
  if (!inCloseEvent_) close();
}

void frmSimpleModel::EndFromOutside() {
  endedFromOutside_ = true;
  close();
}

void frmSimpleModel::closeEvent(QCloseEvent* event) {
  const UnloadMode mode = endedFromOutside_      ? UnloadMode::TaskManager
                          : sessionEnding_       ? UnloadMode::AppWindows
                          : event->spontaneous() ? UnloadMode::ControlMenu
                                                 : UnloadMode::Code;
  // Unload reads this flag, so ExitProgram can set unloading_ without starting a second close.
  inCloseEvent_ = true;
  const bool cancel = QueryUnload(mode);
  inCloseEvent_ = false;
  if (cancel) {
    event->ignore();
  } else {
    event->accept();
  }
}

void frmSimpleModel::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Centres the window on its screen's available area on the first show only, so later shows keep
  // any position the user chose.
  if (centred_) return;
  centred_ = true;
  if (const QScreen* shown = screen()) {
    move(shown->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void frmSimpleModel::HelpAbout() {
  CurrentStatus("Help about Orvanta...");
  {
    frmAbout about;
    // The dialog is destroyed at the end of this block, before the "closed" status is written.
    platform::RunModal(about);
  }
  CurrentStatus("Help about Orvanta closed");
}

std::vector<std::string> frmSimpleModel::GetCommandLine(int Limit) {
  std::vector<std::string> arguments;
  errors::RunTrapped({"FUNCTION", "GetCommandLine", kForm, orvanta::kDeliverable}, [&] {
    // A negative Limit returns an empty vector, because the error is raised before assign.
    if (Limit < 0) throw RaisedError(9, "Subscript out of range");
    arguments.assign(static_cast<std::size_t>(Limit) + 1, std::string());
    // Arguments given to the program are never read.
    const std::string text = "MyFile";
    std::size_t count = 0;
    bool inside = false;
    // Words are split at spaces and tabs into slots 1 to Limit. With Limit 10 the text gives {"",
    // "MyFile"}; with Limit 0 the loop breaks on the first character and leaves {""}.
    for (const char c : text) {
      if (c == ' ' || c == '\t') {
        inside = false;
        continue;
      }
      if (!inside) {
        if (count == static_cast<std::size_t>(Limit)) break;
        ++count;
        inside = true;
      }
      arguments[count] += c;
    }
    // Trims the vector to the slot holding the last word.
    arguments.resize(count + 1);
  });
  return arguments;
}

/*
 * Builds the main window's menu bar and connects each item to its handler. Small helpers create
 * menus, submenus, items and separators, and give each one an object name, so an item can be found
 * by that name. BuildMenus adds the File, Parameters, Equilibrium, Transient, Options and Help
 * menus in that order and stores each item in its member. It then connects every item through
 * OnClick, with a handler name and either a member function or a lambda. The calculation items
 * reach their work through Drivers(), so the drivers are only created on the first such click.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "main/drivers/clsDrivers.h"
#include "main/window/frmSimpleModel.h"
#include "platform/Help.h"

namespace {

// Parented to the window, which therefore owns the menu. The caption keeps its '&' so that the
// next letter becomes the keyboard mnemonic.
QMenu* Menu(QWidget* parent, QMenuBar* bar, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromUtf8(caption), parent);
  menu->setObjectName(QString::fromLatin1(name));
  // The menu's own action gets the same name, so the menu can be found either as a menu or as an
  // action.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  bar->addMenu(menu);
  return menu;
}

// addMenu creates the submenu as a child of the parent menu, and the same naming is applied as for
// a top-level menu.
QMenu* Submenu(QMenu* parent, const char* name, const char* caption) {
  QMenu* menu = parent->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

// The action is created and owned by the menu; callers keep the returned pointer in a member.
QAction* Item(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

// Separators are named too, so each entry of a menu can be found by its name.
void Separator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

void frmSimpleModel::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = Menu(this, bar, "mnuFile", "&File");
  mnuFileLoadParameters = Item(file, "mnuFileLoadParameters", "&Load parameters");
  mnuFileSaveParameters = Item(file, "mnuFileSaveParameters", "&Save parameters");
  Separator(file, "mnuFileLine2");
  mnuFileExit = Item(file, "mnuFileExit", "E&xit");

  QMenu* parameters = Menu(this, bar, "mnuParameters", "&Parameters");
  mnuParametersVonBert = Item(parameters, "mnuParametersVonBert", "&Von Bertalanffy...");
  mnuParametersLengthWeight = Item(parameters, "mnuParametersLengthWeight", "&Length-weight...");
  QMenu* mortality = Submenu(parameters, "mnuParametersNaturalMortality", "&Natural mortality");
  mnuParametersNaturalMortalityFixed =
      Item(mortality, "mnuParametersNaturalMortalityFixed", "&Enter natural mortality...");
  mnuParametersNaturalMortalityPauly =
      Item(mortality, "mnuParametersNaturalMortalityPauly", "&Pauly's equation...");
  // Both mortality choices can show a tick; only the fixed one starts ticked, matching the
  // fixed-mortality default.
  mnuParametersNaturalMortalityFixed->setCheckable(true);
  mnuParametersNaturalMortalityPauly->setCheckable(true);
  mnuParametersNaturalMortalityFixed->setChecked(true);
  mnuParametersMaturityAndCapture =
      Item(parameters, "mnuParametersMaturityAndCapture", "&Maturity and capture...");
  mnuParametersSeasons = Item(parameters, "mnuParametersSeasons", "&Seasons...");
  mnuParametersSRR = Item(parameters, "mnuParametersSRR", "S&tock-recruit relationship...");
  mnuParametersFisheryDescription =
      Item(parameters, "mnuParametersFisheryDescription", "Fishery &description");
  Separator(parameters, "mnuParametersLine2");
  mnuParametersClearAll = Item(parameters, "mnuParametersClearAll", "&Clear all parameters");
  mnuParametersCrossCheck = Item(parameters, "mnuParametersCrossCheck", "&Cross-check parameters");

  // The calculation items wait for their drivers, which connect and enable them.
  QMenu* equilibrium = Menu(this, bar, "mnuEquilibrium", "&Equilibrium");
  mnuEqmYPRvF = Item(equilibrium, "mnuEqmYPRvF", "&Yield-per-recruit v F...");
  mnuEqmYPRReferencePoints =
      Item(equilibrium, "mnuEqmYPRReferencePoints", "Y&ield-per-recruit reference points...");
  Separator(equilibrium, "mnuEqmLine");
  mnuEqmYieldvF = Item(equilibrium, "mnuEqmYieldvF", "Yi&eld v F...");
  mnuEqmYieldReferencePoints =
      Item(equilibrium, "mnuEqmYieldReferencePoints", "Yie&ld reference points...");
  QMenu* transient = Menu(this, bar, "mnuTransient", "&Transient");
  mnuTransientYearlyFishing =
      Item(transient, "mnuTransientYearlyFishing", "&Yearly projections...");
  mnuTransientSSBRefPt = Item(transient, "mnuTransientSSBRefPt", "&Transient SSB reference point");

  QMenu* options = Menu(this, bar, "mnuOptions", "&Options");
  mnuOptionsNumSimulations = Item(options, "mnuOptionsNumSimulations", "&Number of simulations...");
  mnuOptionsRandSeed = Item(options, "mnuOptionsRandSeed", "&Random seed...");

  QMenu* help = Menu(this, bar, "mnuHelp", "&Help");
  mnuHelpHelp = Item(help, "mnuHelpHelp", "&Help");
  // F1 is bound to the Help item itself, so pressing it runs the same handler as choosing the
  // item.
  mnuHelpHelp->setShortcut(QKeySequence(Qt::Key_F1));
  // F1 opens the help topics wherever the focus is in the window.
  mnuHelpHelp->setShortcutContext(Qt::WindowShortcut);
  // Adding the action to the window as well ties the shortcut to the window, not only to the Help
  // menu.
  addAction(mnuHelpHelp);
  Separator(help, "mnuHelpLine1");
  mnuHelpAbout = Item(help, "mnuHelpAbout", "&About Orvanta");

  // OnClick takes the item, a handler name and what to run: a member function pointer or a lambda
  // given the window.
  OnClick(mnuFileLoadParameters, "mnuFileLoadParameters_Click",
          &frmSimpleModel::FileLoadParameters);
  OnClick(mnuFileSaveParameters, "mnuFileSaveParameters_Click",
          &frmSimpleModel::FileSaveParameters);
  OnClick(mnuFileExit, "mnuFileExit_Click", &frmSimpleModel::ExitProgram);
  OnClick(mnuParametersVonBert, "mnuParametersVonBert_Click", &frmSimpleModel::ParametersVonBert);
  OnClick(mnuParametersLengthWeight, "mnuParametersLengthWeight_Click",
          &frmSimpleModel::ParametersLengthWeight);
  OnClick(mnuParametersNaturalMortalityFixed, "mnuParametersNaturalMortalityFixed_Click",
          &frmSimpleModel::ParametersNaturalMortalityFixed);
  OnClick(mnuParametersNaturalMortalityPauly, "mnuParametersNaturalMortalityPauly_Click",
          &frmSimpleModel::ParametersNaturalMortalityPauly);
  OnClick(mnuParametersMaturityAndCapture, "mnuParametersMaturityAndCapture_Click",
          &frmSimpleModel::ParametersMaturityAndCapture);
  OnClick(mnuParametersSeasons, "mnuParametersSeasons_Click", &frmSimpleModel::ParametersSeasons);
  OnClick(mnuParametersSRR, "mnuParametersSRR_Click", &frmSimpleModel::ParametersSRR);
  OnClick(mnuParametersFisheryDescription, "mnuParametersFisheryDescription_Click",
          &frmSimpleModel::ParametersFisheryDescription);
  OnClick(mnuParametersClearAll, "mnuParametersClearAll_Click",
          &frmSimpleModel::ParametersClearAll);
  OnClick(mnuParametersCrossCheck, "mnuParametersCrossCheck_Click",
          &frmSimpleModel::ParametersCrossCheck);
  // Goes through Drivers(), which creates the drivers on the first calculation chosen and reuses
  // them afterwards.
  OnClick(mnuEqmYPRvF, "mnuEqmYPRvF_Click",
          [](frmSimpleModel& form) { form.Drivers().EqmYPRvF(); });
  OnClick(mnuEqmYieldvF, "mnuEqmYieldvF_Click",
          [](frmSimpleModel& form) { form.Drivers().EqmYieldvF(); });
  OnClick(mnuEqmYPRReferencePoints, "mnuEqmYPRReferencePoints_Click",
          [](frmSimpleModel& form) { form.Drivers().EqmYPRReferencePoints(); });
  OnClick(mnuEqmYieldReferencePoints, "mnuEqmYieldReferencePoints_Click",
          [](frmSimpleModel& form) { form.Drivers().EqmYieldReferencePoints(); });
  OnClick(mnuTransientYearlyFishing, "mnuTransientYearlyFishing_Click",
          [](frmSimpleModel& form) { form.Drivers().TransientYealyFishing(); });

  // The transient SSB item opens the driver's front end rather than running a calculation at once.
  OnClick(mnuTransientSSBRefPt, "mnuTransientSSBRefPt_Click",
          [](frmSimpleModel& form) { form.Drivers().TransientSSBFrontEnd(); });
  OnClick(mnuOptionsNumSimulations, "mnuOptionsNumSimulations_Click",
          &frmSimpleModel::OptionsNumSimulations);
  // The handler name keeps the item's spelling while the member is OptionsRandseed, so the two
  // need not match.
  OnClick(mnuOptionsRandSeed, "mnuOptionsRandSeed_Click", &frmSimpleModel::OptionsRandseed);
  // The help window reports a missing help file itself.
  OnClick(mnuHelpHelp, "mnuHelpHelp_Click",
          [](frmSimpleModel&) { platform::ShowHelpContents("orvanta.hlp"); });
  // Last connection; every item created above is connected exactly once.
  OnClick(mnuHelpAbout, "mnuHelpAbout_Click", &frmSimpleModel::HelpAbout);
}

#pragma once
#include <QDialog>
#include <functional>
#include <optional>

#include "parameters/PreviewCurve.h"
#include "recruitment/clsGenericSRR.h"

class QFrame;
class QPushButton;
class ctrDualval;

namespace platform {
class GraphControl;
}
namespace srr {
class EntryModeSRR;
}

// What tells the SSB0-or-R0 dialogs apart besides their curves.
struct EntryModeFormTraits {
  const char* form;
  const char* caption;
  const char* shapeBox;  // nullptr: no shape value, a flat preview of six points
  const char* shapeCheck;
  const char* ssb0Graph;
  const char* r0Graph;
  int widthTwips;
  int heightTwips;
  long helpContext;  // 0: the Help button is disabled
  // The procedure names that the trap texts of the mode setter and the switch button carry.
  const char* modeLet;
  const char* switchProcedure;
  // Whether the checks and the OK and Apply buttons log their own errors.
  bool checksTrap;
};

// SSB0 or R0, in one of two entry modes, with an optional shape value and a preview in each mode.
// It stores nothing into the relationship: the relationship's Show fills it and reads it back.
class EntryModeForm : public QDialog {
  Q_OBJECT

 public:
  ~EntryModeForm() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  // Shows the box of the mode: 0 and 1 the SSB0 box (and store 1), 2 the R0 box; other values
  // are stored and change nothing. Draws nothing.
  void SSB0orR0(SSB0orR0Type mode);
  SSB0orR0Type SSB0orR0() const { return mode_; }

  // The box of the mode, then the shape box; False without a usable mode.
  virtual bool AllInputsValid();
  // The preview of the mode from the typed numbers, silently.
  void DrawGraph();

  ctrDualval* ctrSSB0;
  ctrDualval* ctrR0;
  ctrDualval* ctrShape = nullptr;
  QPushButton* cmdSSB0orR0;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdApply;
  QPushButton* cmdHelp;
  QFrame* fraGraphSSB0;
  QFrame* fraGraphR0;
  platform::GraphControl* gphSSB0;
  platform::GraphControl* gphR0;

 protected:
  EntryModeForm(const EntryModeFormTraits& traits, QWidget* parent);
  // The shape values that give a curve, and the curves: relative recruitment at stock x in the
  // SSB0 mode, recruitment at x = S / SSB0 in the R0 mode.
  virtual bool ShapeGivesCurve(double /*shape*/) const { return true; }
  virtual double SSB0Value(double x, double ssb0, double shape) const = 0;
  virtual double R0Value(double x, double r0, double shape) const = 0;
  // Puts the points on the graph; without points the last curve stays on view, greyed.
  virtual void Present(platform::GraphControl& graph,
                       const std::optional<preview::PreviewPoints>& points, int labelEvery);
  const EntryModeFormTraits& Traits() const { return traits_; }
  bool Checked(const char* procedure, ctrDualval* box);

 private:
  bool Flat() const { return traits_.shapeBox == nullptr; }
  void DrawSSB0Graph();
  void DrawR0Graph();
  // Draws one mode's preview of the value typed in `box` and shows that mode's frame.
  void DrawMode(ctrDualval* box, platform::GraphControl& graph, bool ssb0Mode);
  void ShowMode(bool ssb0Mode);
  void cmdOK_Click();
  void cmdApply_Click();
  void cmdSSB0orR0_Click();
  template <typename Body>
  void Handler(const char* procedure, bool trap, Body&& body);

  EntryModeFormTraits traits_;
  SSB0orR0Type mode_ = srNothingChosen;
};

namespace srrforms {
// The owner's side: the mode, the shape box (through fillShape), R0 in millions and SSB0 rounded,
// the preview, the modal show, and `take` after OK. R0 goes back to recruits on every way out.
short ShowEntryMode(srr::EntryModeSRR& relationship, EntryModeForm& form, const char* owner,
                    const std::function<void()>& fillShape, const std::function<short()>& take);
}  // namespace srrforms

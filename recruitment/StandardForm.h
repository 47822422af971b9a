#pragma once
#include <QDialog>

class QFrame;
class QPushButton;
class ctrDualval;

namespace platform {
class GraphControl;
}
namespace srr {
class AlphaBetaSRR;
}

// What tells the two standard-parameter dialogs apart besides their curve.
struct StandardFormTraits {
  const char* form;
  const char* caption;
  const char* graphName;
  const char* bottomTitle;
  int widthTwips;
  int heightTwips;
  long helpContext;
  // Whether OK and Apply log their own errors (else they are reported as handler errors).
  bool buttonsTrap;
};

// Alpha and Beta with a preview of recruitment against the spawning stock. It stores nothing into
// the relationship: the relationship's Show fills it and reads it back.
class StandardForm : public QDialog {
  Q_OBJECT

 public:
  ~StandardForm() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  // Alpha, then Beta when Alpha passed; the box tells the user what is wrong.
  bool AllInputsValid();
  // The preview from the typed numbers, silently; greyed while they give no curve.
  void DrawGraph();

  ctrDualval* ctrAlpha;
  ctrDualval* ctrBeta;
  QFrame* fraGraph;
  platform::GraphControl* gphPreview;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdApply;
  QPushButton* cmdHelp;

  static constexpr int kPoints = 301;
  static constexpr int kLabelEvery = 50;

 protected:
  StandardForm(const StandardFormTraits& traits, QWidget* parent);
  // The right end of the preview for a Beta above 0, and the recruitment at S.
  virtual double Smax(double beta) const = 0;
  virtual double Recruitment(double S, double alpha, double beta) = 0;

 private:
  bool IsAlphaValid();
  bool IsBetaValid();
  void cmdOK_Click();
  void cmdApply_Click();

  StandardFormTraits traits_;
};

namespace srrforms {
// The owner's side: fills the dialog with Alpha and Beta, shows it and takes back what was
// accepted. 0 cancelled, 2 altered, 3 not changed.
short ShowStandard(srr::AlphaBetaSRR& relationship, StandardForm& form, const char* owner);
}  // namespace srrforms

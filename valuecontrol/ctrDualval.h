#pragma once
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsDualval;
namespace errors {
struct TrapSite;
}

// Edits one exact-or-uncertain value on a parameter dialog: Exact with a typed number, or
// Uncertain with its distribution entered in the distribution dialog.
class ctrDualval : public QWidget {
  Q_OBJECT

 public:
  explicit ctrDualval(QWidget* parent = nullptr);
  ~ctrDualval() override;

  // Takes the typed number (when it is one) and the choice into the bound value and returns that
  // value itself, not a copy.
  clsDualval& Dualval();
  // Shares the given object with the host; nullptr binds a fresh value. The host keeps a shared
  // object alive for as long as the control uses it.
  void Dualval(clsDualval* value);

  // Handed to the bound value before each opening of the distribution dialog.
  void T0(bool t0) { t0_ = t0; }
  bool T0() const { return t0_; }

  // Read-only mode: the options and value box are disabled, the distribution button still opens
  // the dialog (read-only) for an uncertain value.
  void Dimmed(bool dimmed);
  bool Dimmed() const { return dimmed_; }

  // The value box's current text, which may be empty or not a number.
  std::string TextMean() const;

  void CopyFrom(const clsDualval& Origin);
  // Stores the choice, then copies the bound value; the typed number is not taken in.
  void CopyTo(clsDualval& Destination);
  // Validates the entry for the host's OK; shows its own message on failure.
  bool IsValid();

  QSize sizeHint() const override;

  QGroupBox* fraParameter;
  QRadioButton* optExact;
  QLineEdit* txtExact;
  QRadioButton* optUncertain;
  QPushButton* cmdUncertain;
  QFrame* imgOptExactGotFocus;
  QFrame* imgOptUncertainGotFocus;

 Q_SIGNALS:
  // The exact value or mean in the value box changed (typed, or put there by the control).
  void MeanChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  clsDualval& Bound();
  // Options, caption and mean text from the bound value; `site` names the caller in the log.
  void SelectFromValue(const errors::TrapSite& site);
  void PutMean(const errors::TrapSite& site);
  void RaiseMeanChanged(const errors::TrapSite& site);
  bool ShowUncertainFailure(const std::string& message);
  bool IsValidUncertain();
  void Show();

  void optExact_Click();
  void optUncertain_Click();
  void txtExact_Change();
  void cmdUncertain_Click();

  clsDualval* bound_ = nullptr;
  // Values the control created; kept for its whole life so that references handed out stay good.
  std::vector<std::unique_ptr<clsDualval>> owned_;
  bool dimmed_ = false;
  bool t0_ = false;
  // Exact is being chosen with Space: the focus stays on the option, so Tab goes on to the box.
  bool spaceOnExact_ = false;
};

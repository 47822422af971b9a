#pragma once
#include <QDialog>
#include <memory>

class QPushButton;
class clsVonBertalanffy;
class ctrDualval;

// Maturity and first capture, each as an age or a length: the two controls of a pair lie on one
// place and a switch button shows one or the other. clsAgesAndLengths::Show fills and reads it.
class frmAgesAndLengths : public QDialog {
  Q_OBJECT

 public:
  explicit frmAgesAndLengths(QWidget* parent = nullptr);
  ~frmAgesAndLengths() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  // Enables the switch buttons: lengths can become ages only through a growth component.
  void VonBert(std::shared_ptr<clsVonBertalanffy> vonBert);
  // Nothing chosen counts as age; a code outside the enumeration is kept and shows nothing new.
  void MaturityAgeOrLength(long choice);
  long MaturityAgeOrLength() const { return maturityAgeOrLength_; }
  void CaptureAgeOrLength(long choice);
  long CaptureAgeOrLength() const { return captureAgeOrLength_; }

  bool IsLmValid();
  bool IsTMValid();
  bool IsLCValid();
  bool IsTCValid();
  // Puts the focus where the tab order starts, on the first control that can take it.
  void FocusFirst();

  ctrDualval* ctrLm;
  ctrDualval* ctrTm;
  ctrDualval* ctrLc;
  ctrDualval* ctrTc;
  QPushButton* cmdMaturityAgeOrLength;
  QPushButton* cmdCaptureAgeOrLength;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void SetChoice(long& slot, long choice, ctrDualval* length, ctrDualval* age);
  void Switch(long& slot, ctrDualval* length, ctrDualval* age);
  // Raises error 100 when the dialog holds no age-or-length choice for an event.
  bool ChoicesValid();
  void cmdOK_Click();
  void cmdHelp_Click();

  long maturityAgeOrLength_;
  long captureAgeOrLength_;
  bool vonBertLinked_ = false;
  std::shared_ptr<clsVonBertalanffy> vonBert_;
};

#pragma once
#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// One box of an older entry dialog: its label, the numbers it takes, and what the user is told
// when it holds anything else.
struct LegacyBox {
  const char* name;
  const char* label;
  std::function<bool(double)> accepts;
  const char* message;
};

// The older entry dialogs: a labelled text box per plain number and OK, Cancel and a disabled
// Help. They store nothing: their class's Show fills the boxes and reads them back.
class LegacyInputForm : public QDialog {
  Q_OBJECT

 public:
  ~LegacyInputForm() override;

  // True only after OK found every box valid.
  bool mblnOK = false;

  // The boxes' checks in order, stopping at the first that fails and tells the user.
  bool AllInputsValid();

  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 protected:
  LegacyInputForm(const char* form, const char* caption, bool sizable, std::vector<LegacyBox> boxes,
                  QWidget* parent);
  // The check of box `index`: its text must be a number it accepts.
  bool IsValid(std::size_t index);
  QLineEdit* Box(std::size_t index) const { return texts_[index]; }

 private:
  void cmdOK_Click();

  std::vector<LegacyBox> boxes_;
  std::vector<QLineEdit*> texts_;
};

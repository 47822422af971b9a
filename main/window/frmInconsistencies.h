#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "main/model/CrossCheckDialog.h"

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The cross-check window: lists the raised warnings, each ticked while heeded, explains the
// selected one and opens the dialog of the parameter concerned. OK is refused while a listed
// warning is ticked. The model creates one for each cross-check.
class frmInconsistencies : public QDialog, public CrossCheckDialog {
  Q_OBJECT

 public:
  explicit frmInconsistencies(QWidget* parent = nullptr);
  ~frmInconsistencies() override;

  void LoadListBox() override;
  void ShowModal() override;
  void Hide() override;
  bool mblnOK() const override { return ok_; }

  QListWidget* lstInconsistencies;
  QFrame* fraHighlightedOption;
  QLabel* lblErrorMessage;
  QPushButton* cmdChangePar1;
  QPushButton* cmdChangePar2;
  QPushButton* cmdIgnore;
  QPushButton* cmdIgnoreAll;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  // Opens the parameter dialog that the remedy caption names; an alteration there re-checks.
  void ChooseShowParameters(const QString& caption);
  void UpdateTextandCommandButtons();
  // Without a value the heed flag is inverted.
  void HeedWarningsItemChecked(const QString& name, std::optional<bool> value);
  void lstInconsistencies_ItemCheck(QListWidgetItem* item);
  void cmdOK_Click();
  void cmdIgnore_Click();
  void cmdIgnoreAll_Click();
  void cmdHelp_Click();

  bool ok_ = false;
  // The list name of each warning, the key from a list item back to its number.
  std::array<QString, crosscheck::kLastWarning + 1> checkNames_;
};

// The cross-check window as the model's cross-check dialog; installed at start.
std::unique_ptr<CrossCheckDialog> NewInconsistenciesDialog();

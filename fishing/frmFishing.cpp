/*
 * Builds the chooser of the fishing-mortality kind and implements clsFishing::Show. Each list item
 * carries its type under Qt::UserRole, and only the constant-F kind is added here. OK or a
 * double-click reads the selected item's type into type_ and sets mblnOK. Show switches the
 * strategy when the type changed, then runs the strategy's own dialog. If that dialog is cancelled
 * after a switch, Show restores the previous type, entered flag and strategy.
 */
#include "fishing/frmFishing.h"

#include <QListWidget>
#include <QPushButton>

#include "errors/Pelagon_Error.h"
#include "fishing/FishingStrings.h"
#include "fishing/LoadResStrings.h"
#include "fishing/clsFishing.h"
#include "fishing/clsGenericFishing.h"
#include "parameters/DialogSupport.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmFishing";

long ItemType(const QListWidgetItem& item) { return item.data(Qt::UserRole).toInt(); }

QPushButton* TaggedButton(QWidget* parent, const char* name, const char* caption, int left,
                          const char* tag, const char* tip) {
  QPushButton* button =
      dialogs::Button(parent, name, caption, dialogs::TwipRect(left, 1080, 1095, 375));
  fishing::SetTag(*button, QString::fromLatin1(tag));
  button->setToolTip(QString::fromLatin1(tip));
  return button;
}

}  // namespace

frmFishing::frmFishing(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Fishing Mortality"));
  fishing::SetTag(*this, QStringLiteral("10"));
  setModal(true);

  lstMortalityTypes = new QListWidget(this);
  lstMortalityTypes->setObjectName(QStringLiteral("lstMortalityTypes"));
  lstMortalityTypes->setGeometry(dialogs::TwipRect(120, 120, 3975, 840));
  lstMortalityTypes->setToolTip(QStringLiteral("10100"));
  cmdOK = TaggedButton(this, "cmdOK", "OK", 120, "50", "1050");
  cmdOK->setDefault(true);
  cmdCancel = TaggedButton(this, "cmdCancel", "Cancel", 1560, "51", "1051");
  cmdHelp = TaggedButton(this, "cmdHelp", "&Help", 3000, "52", "1052");
  cmdHelp->setEnabled(false);
  setFixedSize(dialogs::Px(4215), dialogs::Px(1575));

  mblnOK = false;
  fishing::LoadResStrings(*this);
  auto* constant = new QListWidgetItem(QString::fromStdString(fishing::ResText(101)));
  constant->setData(Qt::UserRole, static_cast<int>(clsFishing::kConstantF));
  lstMortalityTypes->insertItem(0, constant);
  // Starts with no row current, so nothing is chosen until the user or MortalityType picks one.
  lstMortalityTypes->setCurrentRow(-1);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(lstMortalityTypes, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Makes the double-clicked item current before cmdOK_Click reads the selection.
    lstMortalityTypes->setCurrentItem(item);
    cmdOK_Click();
  });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFishing::MortalityType(long type) {
  // A type of 0 leaves the list with nothing selected; any other type is looked for among the
  // items' stored types.
  if (type == 0) return;
  for (int row = 0; row < lstMortalityTypes->count(); ++row) {
    if (ItemType(*lstMortalityTypes->item(row)) == type) {
      lstMortalityTypes->setCurrentRow(row);
      type_ = type;
      return;
    }
  }
  fishing::RaiseOwn(2305, kForm);
}

void frmFishing::cmdOK_Click() {
  const QList<QListWidgetItem*> selected = lstMortalityTypes->selectedItems();
  // With nothing selected, a message is shown and the dialog stays open with mblnOK unchanged.
  if (selected.isEmpty()) {
    Pelagon_Error().ShowMessage(fishing::ResText(2307),
                                static_cast<long>(platform::box::Exclamation), std::string(kForm));
    return;
  }
  mblnOK = true;
  type_ = ItemType(*selected.front());
  accept();
}

short clsFishing::Show() {
  frmFishing chooser(dialogs::DialogOwner());
  chooser.MortalityType(type_);
  platform::RunModal(chooser);
  if (!chooser.mblnOK) return 0;

  // Kept so that cancelling the strategy's dialog also undoes the choice.
  const long previousType = type_;
  const bool previousEntered = typeEntered_;
  // The old strategy is moved out before MortalityType runs, so it survives to be put back.
  std::unique_ptr<clsGenericFishing> previousStrategy;
  // Starts at 3. A type change makes it 2, and the strategy's 0 or 2 overrides it while its 3 does
  // not. For example, the same type with the strategy returning 2 gives 2; a changed type with the
  // strategy returning 3 gives 2; the strategy returning 0 gives 0.
  short result = 3;
  if (chooser.MortalityType() != type_) {
    previousStrategy = std::move(strategy_);
    MortalityType(chooser.MortalityType());
    result = 2;
  }
  if (type_ != kNoStrategy) {
    const short strategy = strategy_->Show();
    if (strategy == 0 || strategy == 2) result = strategy;
  }
  // The type is restored only when it changed; cancelling the strategy with the same type just
  // returns 0.
  if (result == 0 && previousType != type_) {
    type_ = previousType;
    typeEntered_ = previousEntered;
    strategy_ = std::move(previousStrategy);
  }
  return result;
}

/*
 * Builds the modal chooser that lists the natural-mortality methods, and the
 * clsNaturalMortality::ShowChooserForm that runs it and then the chosen method's own dialog. Each
 * list item carries its NaturalMortalityTypes value in Qt::UserRole, so the form reads the choice
 * back by type, not by row. OK and a double click both go through cmdOK_Click, which insists on a
 * selection before it sets mblnOK and type_. ShowChooserForm combines the chooser's outcome with
 * the method dialog's code. When the combined result is 0 it restores the former type and method.
 */
#include "mortality/frmNaturalMortality.h"

#include <QListWidget>
#include <QPushButton>

#include "mortality/MortalitySupport.h"
#include "mortality/clsGenericNaturalMortality.h"
#include "parameters/DialogSupport.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmNaturalMortality";
constexpr long kHelpContext = 10501;

NaturalMortalityTypes ItemType(const QListWidgetItem& item) {
  return static_cast<NaturalMortalityTypes>(item.data(Qt::UserRole).toInt());
}

}  // namespace

frmNaturalMortality::frmNaturalMortality(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Natural mortality"));
  setModal(true);

  lstMortalityTypes = new QListWidget(this);
  lstMortalityTypes->setObjectName(QStringLiteral("lstMortalityTypes"));
  lstMortalityTypes->setGeometry(TwipRect(120, 120, 3975, 840));
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 1080, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1560, 1080, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3000, 1080, 1095, 375));
  setFixedSize(dialogs::Px(4215), dialogs::Px(1575));

  LoadMortalityList();

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(lstMortalityTypes, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Making the clicked item current also selects it, so cmdOK_Click finds it among
    // selectedItems.
    lstMortalityTypes->setCurrentItem(item);
    cmdOK_Click();
  });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this,
          [] { mortality::ShowDialogHelp(kHelpContext, kForm); });
}

void frmNaturalMortality::LoadMortalityList() {
  mortality::Trapped("SUB", "LoadMortalityList", kForm, [&] {
    const struct {
      const char* text;
      NaturalMortalityTypes type;
    } methods[] = {{"Fixed natural mortality", mrtMTFixed},
                   {"Pauly's natural mortality", mrtMTPauly}};
    for (const auto& method : methods) {
      auto* item = new QListWidgetItem(QString::fromUtf8(method.text), lstMortalityTypes);
      item->setData(Qt::UserRole, static_cast<int>(method.type));
    }
    // Row -1 leaves nothing selected, so OK on a fresh chooser asks for a choice instead of taking
    // the first method.
    lstMortalityTypes->setCurrentRow(-1);
  });
}

void frmNaturalMortality::MortalityType(NaturalMortalityTypes type) {
  mortality::Trapped("PROPERTY LET", "MortalityType", kForm, [&] {
    // mrtMTNone keeps the current selection and type_; only a listed type changes them.
    if (type == mrtMTNone) return;
    for (int row = 0; row < lstMortalityTypes->count(); ++row) {
      if (ItemType(*lstMortalityTypes->item(row)) == type) {
        type_ = type;
        lstMortalityTypes->setCurrentRow(row);
        return;
      }
    }
    // Reached only when no item carries the type, such as 5 in the tests. type_ stays as it was
    // and Trapped logs the raised error.
    mortality::RaiseOwn(2262, kForm);
  });
}

void frmNaturalMortality::cmdOK_Click() {
  mortality::Trapped("SUB", "cmdOK_Click", kForm, [&] {
    const QList<QListWidgetItem*> selected = lstMortalityTypes->selectedItems();
    if (selected.isEmpty()) {
      platform::MsgBox("A mortality type was not selected",
                       platform::box::OkOnly + platform::box::Exclamation, "Input entry error");
      return;
    }
    mblnOK = true;
    // QListWidget's default single selection allows at most one selected item, so the front one is
    // the choice.
    type_ = ItemType(*selected.front());
    accept();
  });
}

short clsNaturalMortality::ShowChooserForm() {
  short result = 0;
  // Each step is trapped on its own under this function's name, so an error in one is logged and
  // the following steps still run.
  const auto step = [](auto&& body) {
    mortality::Trapped("FUNCTION", "ShowChooseForm", "clsNaturalMortality", body);
  };
  frmNaturalMortality form(dialogs::DialogOwner());
  if (typeEntered_) step([&] { form.MortalityType(MortalityType()); });
  step([&] { platform::RunModal(form); });
  if (!form.mblnOK) return 0;

  // Kept so that cancelling the method's dialog undoes the choice as well.
  const NaturalMortalityTypes previousType = type_;
  const bool previousEntered = typeEntered_;
  const std::shared_ptr<clsGenericNaturalMortality> previousMethod = current_;
  step([&] {
    // The result is 3 only when the component was complete and the same type is confirmed;
    // otherwise the chosen type is stored and the result is 2.
    if (AllPropertiesEntered() && MortalityType() == form.MortalityType()) {
      result = 3;
    } else {
      result = 2;
      MortalityType(form.MortalityType());
    }
  });
  step([&] {
    if (MortalityType() == mrtMTNone) return;
    const short method = current_->Show();
    // A method code of 0 or 2 overrides the chooser's code, while a 3 keeps it. Chooser 2 then
    // method 3 gives 2, chooser 3 then method 2 gives 2, and a method 0 always gives 0.
    if (method == 0 || method == 2) result = method;
  });
  // Restoring all three fields puts back the state from before the chooser's OK, so 0 means
  // nothing changed.
  if (result == 0) {
    type_ = previousType;
    typeEntered_ = previousEntered;
    current_ = previousMethod;
  }
  return result;
}

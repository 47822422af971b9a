/*
 * Edits a fishery's species name and free-text description in a modal dialog for clsFishery.
 * clsFishery::Show prefills the entered values and runs the dialog. It returns 0 when the dialog
 * was left without OK, 3 when both properties were entered and both texts are unchanged, and 2
 * after storing both. OK requires each text to be non-empty and free of double quotes. The
 * description box shows line breaks as LF while the class holds CR LF; DescriptionText converts
 * both ways, so an untouched description compares equal.
 */
#include "equilibrium/frmFishery.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "equilibrium/EquilibriumForms.h"
#include "equilibrium/clsFishery.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmFishery";
constexpr long kHelpContext = 10400;

// Entering the description puts the caret at its end, so that typing adds to it.
class CaretToEnd : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Moves the caret on every focus-in and returns false, so the focus event still reaches the box.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      if (auto* box = qobject_cast<QPlainTextEdit*>(watched)) box->moveCursor(QTextCursor::End);
    }
    return false;
  }
};

// The parameter file cannot carry a double quote, so the dialog refuses one.
bool CheckText(QWidget* box, const QString& text, const char* what) {
  // The emptiness check comes first. The what argument names the field in each message, e.g.
  // "Species name not entered".
  if (text.isEmpty()) {
    modUsefulFunctions::RudeMessage(box, std::string(what) + " name not entered");
    return false;
  }
  if (text.contains(QLatin1Char('"'))) {
    modUsefulFunctions::RudeMessage(box, std::string(what) + " cannot contain a double quote");
    return false;
  }
  return true;
}

}  // namespace

frmFishery::frmFishery(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Fishery description"));
  setModal(true);

  auto* lblSpecies = new QLabel(QStringLiteral("Species:"), this);
  lblSpecies->setGeometry(TwipRect(120, 120, 855, 345));
  txtSpecies = new QLineEdit(this);
  txtSpecies->setObjectName(QStringLiteral("txtSpecies"));
  txtSpecies->setGeometry(TwipRect(960, 120, 2895, 345));
  lblSpecies->setBuddy(txtSpecies);
  modUsefulFunctions::HighlightOnFocus(txtSpecies);

  auto* lblDescription = new QLabel(QStringLiteral("Additional description of fishery:"), this);
  lblDescription->setGeometry(TwipRect(120, 600, 3735, 285));
  txtDescription = new QPlainTextEdit(this);
  txtDescription->setObjectName(QStringLiteral("txtDescription"));
  txtDescription->setGeometry(TwipRect(120, 900, 3735, 1215));
  // Tab leaves the box instead of inserting a tab character, so the keyboard can still move
  // between controls.
  txtDescription->setTabChangesFocus(true);
  // The filter is parented to the box, so it is deleted with it.
  txtDescription->installEventFilter(new CaretToEnd(txtDescription));
  lblDescription->setBuddy(txtDescription);

  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 2400, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1440, 2400, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(2760, 2400, 1095, 375));
  setFixedSize(dialogs::Px(3960), dialogs::Px(2985));
  txtSpecies->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The help topic is fixed for this form, unlike the range dialog's, which comes from its caller.
  connect(cmdHelp, &QPushButton::clicked, this, [] { equilibrium::ShowHelp(kHelpContext, kForm); });
}

std::string frmFishery::DescriptionText() const {
  QString text = txtDescription->toPlainText();
  // Each LF becomes CR LF, so a box showing two lines "a" and "b" reads back as "a\r\nb".
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text.toStdString();
}

void frmFishery::DescriptionText(const std::string& text) {
  QString lines = QString::fromStdString(text);
  // CR LF pairs become LF before display, so a held "a\r\nb" shows as two lines and reads back
  // unchanged.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  txtDescription->setPlainText(lines);
}

bool frmFishery::IsSpeciesValid() { return CheckText(txtSpecies, txtSpecies->text(), "Species"); }

bool frmFishery::IsDescriptionValid() {
  return CheckText(txtDescription, txtDescription->toPlainText(), "Description");
}

void frmFishery::cmdOK_Click() {
  // Both checks run, so that both messages can appear in turn.
  const bool species = IsSpeciesValid();
  const bool description = IsDescriptionValid();
  if (species && description) {
    mblnOK = true;
    accept();
  }
}

short clsFishery::Show() {
  frmFishery form(dialogs::DialogOwner());
  if (speciesEntered_) form.txtSpecies->setText(QString::fromStdString(species_));
  // Goes through DescriptionText so held CR LF line ends display as separate lines.
  if (descriptionEntered_) form.DescriptionText(description_);
  platform::RunModal(form);
  if (!form.mblnOK) return 0;
  const std::string species = form.txtSpecies->text().toStdString();
  const std::string description = form.DescriptionText();
  // An exact string comparison: any edit, even one trailing space, counts as a change and leads to
  // storing.
  if (AllPropertiesEntered() && species == species_ && description == description_) return 3;
  // Species is stored before Description.
  Species(species);
  Description(description);
  return 2;
}

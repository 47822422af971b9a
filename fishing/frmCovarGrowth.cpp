/*
 * Builds the covariance dialog and implements clsCovarGrowth::Show. The nine matrix boxes are
 * numbered row by row from 1. An edit in box 2, 3 or 6, above the diagonal, is copied by
 * txtCovarGrowth_Change into its disabled mirror 4, 7 or 8. OK runs AllInputsValid, which checks
 * the means, then the matrix boxes, then definiteness, stopping at the first failure, and only
 * then sets mblnOK. Show fills the boxes of entered values, runs the dialog, and stores every
 * value and recalculates only when something differs.
 */
#include "fishing/frmCovarGrowth.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "fishing/FishingForms.h"
#include "fishing/FishingSupport.h"
#include "fishing/clsCovarGrowth.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmCovarGrowth";

// The read-only box that mirrors each editable box above the diagonal.
int MirrorOf(int k) {
  // Box k sits at row (k-1)/3, column (k-1)%3; box 2 (row 0, column 1) maps to box 4 (row 1,
  // column 0), 3 to 7 and 6 to 8. Diagonal and mirror boxes give 0, meaning no copy.
  switch (k) {
    case 2:
      return 4;
    case 3:
      return 7;
    case 6:
      return 8;
    default:
      return 0;
  }
}

// Stops at the first box without a number and points at it, so only one message appears however
// many boxes are wrong.
bool FirstInvalid(QLineEdit* const* boxes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!fishing::BoxNumber(boxes[i])) {
      modUsefulFunctions::RudeMessage(boxes[i], "Must be a valid number");
      return false;
    }
  }
  return true;
}

}  // namespace

frmCovarGrowth::frmCovarGrowth(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Von Bertalanffy covariance parameters"));
  setModal(true);

  // Each box holds the widest number the program writes (15 significant digits, sign and
  // exponent), so that a value such as 4.49980967033027 is read whole.
  const int boxWidth = fishing::NumberBoxWidth(*this, dialogs::Px(1275));
  const int boxHeight = dialogs::Px(350), rowStep = dialogs::Px(420), gap = 6;

  fraMeanGPars = new QGroupBox(QStringLiteral("Mean growth parameters"), this);
  fraMeanGPars->setObjectName(QStringLiteral("fraMeanGPars"));
  const int meanBoxLeft = dialogs::Px(1320);
  fraMeanGPars->setGeometry(8, 8, meanBoxLeft + boxWidth + 10, dialogs::Px(1635));
  const char* labels[] = {"Growth A:", "Growth B:", "Growth C:"};
  const char* labelNames[] = {"lblGrowthA", "lblGrowthB", "lblGrowthC"};
  for (int i = 1; i <= 3; ++i) {
    const int top = 360 + (i - 1) * 420;
    fishing::Caption(fraMeanGPars, labelNames[i - 1], labels[i - 1], 120, top + 60, 1095, 255);
    const std::string name = "txtMeanGPars" + std::to_string(i);
    QLineEdit* box = fishing::TextBox(fraMeanGPars, name.c_str(), 1320, top, 1215, 350);
    box->resize(boxWidth, boxHeight);
    means_[static_cast<std::size_t>(i - 1)] = box;
  }

  fraCovarGrowth = new QGroupBox(QStringLiteral("Covariance matrix"), this);
  fraCovarGrowth->setObjectName(QStringLiteral("fraCovarGrowth"));
  fraCovarGrowth->setGeometry(8, fraMeanGPars->geometry().bottom() + 12,
                              3 * boxWidth + 2 * gap + 20, dialogs::Px(1635));
  for (int k = 1; k <= 9; ++k) {
    // Zero-based grid position from k; for example, k = 6 gives row 1, column 2.
    const int row = (k - 1) / 3;
    const int col = (k - 1) % 3;
    const std::string name = "txtCovarGrowth" + std::to_string(k);
    QLineEdit* box = fishing::TextBox(fraCovarGrowth, name.c_str(), 120, 360, 1275, 350);
    // This placement replaces the one passed to TextBox, laying the boxes on a pixel grid sized by
    // boxWidth.
    box->setGeometry(10 + col * (boxWidth + gap), dialogs::Px(360) + row * rowStep, boxWidth,
                     boxHeight);
    covar_[static_cast<std::size_t>(k - 1)] = box;
    // The mirrors cannot be typed into and look read-only; their text comes only from the box
    // above the diagonal.
    if (k == 4 || k == 7 || k == 8) {
      box->setEnabled(false);
      box->setStyleSheet(QStringLiteral("background-color: palette(window);"));
    }
    // k is captured by value so each box reports its own number.
    connect(box, &QLineEdit::textChanged, this, [this, k] { txtCovarGrowth_Change(k); });
  }

  // The buttons stand right of the means, their right edges with the matrix's.
  const int buttonLeft = fraCovarGrowth->geometry().right() - dialogs::Px(1095) + 1;
  const auto button = [&](const char* name, const char* caption, int top) {
    return fishing::ColumnButton(this, name, caption, buttonLeft, top);
  };
  cmdOK = button("cmdOK", "OK", 180);
  cmdCancel = button("cmdCancel", "Cancel", 600);
  cmdHelp = button("cmdHelp", "&Help", 1200);
  cmdHelp->setEnabled(false);
  setFixedSize(fraCovarGrowth->geometry().right() + 9, fraCovarGrowth->geometry().bottom() + 9);

  connect(cmdOK, &QPushButton::clicked, this, [this] {
    dialogs::Guarded("cmdOK_Click", kForm, fishing::kDeliverable, [&] {
      if (AllInputsValid()) {
        mblnOK = true;
        accept();
      }
    });
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmCovarGrowth::~frmCovarGrowth() = default;

void frmCovarGrowth::txtCovarGrowth_Change(int k) {
  fishing::Trapped("EVENT", "txtCovarGrowth_Change", kForm, [&] {
    // Setting the mirror's text fires its own textChanged, but MirrorOf gives 0 for a mirror, so
    // the copying stops there.
    if (const int mirror = MirrorOf(k)) txtCovarGrowth(mirror)->setText(txtCovarGrowth(k)->text());
  });
}

bool frmCovarGrowth::IsMeanGParsValid() {
  bool valid = false;
  fishing::Trapped("FUNCTION", "IsMeanGParsValid", kForm,
                   [&] { valid = FirstInvalid(means_.data(), means_.size()); });
  return valid;
}

bool frmCovarGrowth::IsCovarGrowthValid() {
  bool valid = false;
  fishing::Trapped("FUNCTION", "IsCovarGrowthValid", kForm,
                   [&] { valid = FirstInvalid(covar_.data(), covar_.size()); });
  return valid;
}

// The draws need a positive definite matrix: one that is not is refused here, with the reason,
// rather than stored and found out fish by fish.
bool frmCovarGrowth::IsMatrixDefinite() {
  bool valid = false;
  fishing::Trapped("FUNCTION", "IsMatrixDefinite", kForm, [&] {
    std::array<std::array<double, 3>, 3> matrix{};
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= 3; ++row) {
        // matrix[col-1][row-1] takes box col + 3*(row-1); for example, col 1, row 2 reads box 4.
        // The unchecked dereference relies on AllInputsValid having passed IsCovarGrowthValid
        // first.
        matrix[col - 1][row - 1] = *fishing::BoxNumber(txtCovarGrowth(col + 3 * (row - 1)));
      }
    }
    const std::string fault = clsCovarGrowth::MatrixFault(matrix);
    // No widget is given, because the fault belongs to the whole matrix rather than to one box.
    if (!fault.empty()) modUsefulFunctions::RudeMessage(nullptr, fault);
    valid = fault.empty();
  });
  return valid;
}

bool frmCovarGrowth::AllInputsValid() {
  bool valid = false;
  fishing::Trapped("FUNCTION", "AllInputsValid", kForm, [&] {
    // The && chain stops at the first failure, so IsMatrixDefinite runs only when every box holds
    // a number.
    valid = IsMeanGParsValid() && IsCovarGrowthValid() && IsMatrixDefinite();
  });
  return valid;
}

short clsCovarGrowth::Show() {
  short result = 0;
  fishing::Trapped("FUNCTION", "Show", "clsCovarGrowth", [&] {
    frmCovarGrowth form(dialogs::DialogOwner());
    const auto text = [](double value) {
      return QString::fromStdString(fishing::NumberText(value));
    };
    for (short i = 1; i <= 3; ++i) {
      // A value not entered leaves its box blank, and OK is refused until it is typed.
      if (meanEntered_[static_cast<std::size_t>(i - 1)])
        form.txtMeanGPars(i)->setText(text(MeanGPars(i)));
    }
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= 3; ++row) {
        if (covarEntered_[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)]) {
          form.txtCovarGrowth(col + 3 * (row - 1))->setText(text(CovarGrowth(col, row)));
        }
      }
    }
    platform::RunModal(form);
    if (!form.mblnOK) return;

    const auto number = [](QLineEdit* box) { return *fishing::BoxNumber(box); };
    // Starting from AllPropertiesEntered means an object with any value missing stores the boxes
    // and returns 2 even when they match. The loops stop at the first difference.
    bool same = AllPropertiesEntered();
    for (short i = 1; same && i <= 3; ++i) same = number(form.txtMeanGPars(i)) == MeanGPars(i);
    for (int col = 1; same && col <= 3; ++col) {
      for (int row = 1; same && row <= 3; ++row) {
        same = number(form.txtCovarGrowth(col + 3 * (row - 1))) == CovarGrowth(col, row);
      }
    }
    result = same ? 3 : 2;
    if (same) return;
    // All twelve values are stored before CalcParameters runs; a cancel leaves result at 0 and
    // stores nothing.
    for (short i = 1; i <= 3; ++i) MeanGPars(i, number(form.txtMeanGPars(i)));
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= 3; ++row) {
        CovarGrowth(col, row, number(form.txtCovarGrowth(col + 3 * (row - 1))));
      }
    }
    CalcParameters();
  });
  return result;
}

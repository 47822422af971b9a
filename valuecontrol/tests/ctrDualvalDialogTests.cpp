/*
 * Drives the distribution-dialog path of ctrDualval under gtest. Each test first queues a
 * responder with OnDistributionDialog, which records what the next frmDualval showed and then
 * fills or closes it. The test then opens that dialog by clicking cmdUncertain or by calling
 * IsValid. The fixture counts MeanChanged signals, and testsupport::MessageBoxes captures message
 * boxes instead of showing them, so one test can check the box text, the signal count and the
 * bound clsDualval together. The cases cover OK and Cancel, read-only values, a decimal-comma
 * locale, the order of uncertain validation messages, and exact mode, which never opens the
 * dialog.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <optional>

#include "parameters/clsDualval.h"
#include "parameters/frmDualval.h"
#include "platform/Modal.h"
#include "testsupport/Locale.h"
#include "testsupport/Seams.h"
#include "valuecontrol/ctrDualval.h"

namespace {

// Builds a value carrying only a name; that name appears in the dialog caption and in every
// validation message, so "K" yields texts such as "Allowed values: 0 < K < 10".
clsDualval Named(const std::string& name) {
  clsDualval value;
  value.Name(name);
  return value;
}

// Answers the next distribution dialog and remembers what it showed.
struct DialogSeen {
  // Counts how often the responder ran, so a test can tell whether the dialog was shown once or
  // not at all.
  int opened = 0;
  std::string caption, mean;
  bool t0 = false;
};

// `seen` is captured by reference, so it must outlive the moment the dialog opens, while `fill` is
// copied into the responder. ASSERT_NE returns only from the lambda, so `fill` is skipped when the
// dialog is not a frmDualval.
void OnDistributionDialog(DialogSeen& seen, std::function<void(frmDualval&)> fill) {
  testsupport::OnNextDialog([&seen, fill](QDialog& dialog) {
    auto* form = qobject_cast<frmDualval*>(&dialog);
    ASSERT_NE(form, nullptr);
    ++seen.opened;
    seen.caption = form->windowTitle().toStdString();
    seen.mean = form->txtMean->text().toStdString();
    seen.t0 = form->T0();
    fill(*form);
  });
}

// Types a coefficient of variation of 0.2 and confirms; it picks no distribution type itself.
void NormalOk(frmDualval& form) {
  form.txtCV->setText(QStringLiteral("0.2"));
  form.cmdOK->click();
}

class DualvalDialog : public ::testing::Test {
 protected:
  // Every MeanChanged is counted, so a test can reset `events` to 0 after its setup and measure
  // only what the dialog causes.
  DualvalDialog() {
    QObject::connect(&control, &ctrDualval::MeanChanged, [this] { ++events; });
  }

  ctrDualval control;
  int events = 0;
  DialogSeen seen;
  testsupport::MessageBoxes boxes;
};

TEST_F(DualvalDialog, OkRewritesTheTypedNumberAndAnnouncesItTwice) {
  clsDualval shared = Named("K");
  control.Dualval(&shared);
  control.T0(true);
  testsupport::TypeInto(control, "txtExact", "1.50");
  control.optUncertain->click();
  // Drops the signals raised while typing, so the count below holds only those that follow the
  // dialog.
  events = 0;

  OnDistributionDialog(seen, NormalOk);
  testsupport::Click(control, "cmdUncertain");
  ASSERT_EQ(seen.opened, 1);
  EXPECT_EQ(seen.caption, "Choose distribution for uncertainty in K");
  // "1.50" arrives as "1.5": the typed text was read as a number and formatted again before it
  // reached the dialog, and after OK the box shows that rewritten form.
  EXPECT_EQ(seen.mean, "1.5");  // the typed number was handed to the dialog
  EXPECT_TRUE(seen.t0);

  EXPECT_EQ(control.TextMean(), "1.5");
  EXPECT_EQ(events, 2);
  EXPECT_TRUE(control.optUncertain->isChecked());
  EXPECT_EQ(shared.DistributionType(), uncDTNormal);
  EXPECT_DOUBLE_EQ(shared.CV(), 0.2);
  EXPECT_DOUBLE_EQ(shared.Mean(), 1.5);
}

// After Cancel the box still reads "1.50" and no signal fires. Yet shared.Mean() is 1.5 and the
// type stays uncDTNone, so the typed number reached the bound value before the dialog opened.
TEST_F(DualvalDialog, CancelLeavesTheBoxButKeepsTheTypedMean) {
  clsDualval shared = Named("K");
  control.Dualval(&shared);
  testsupport::TypeInto(control, "txtExact", "1.50");
  control.optUncertain->click();
  events = 0;

  OnDistributionDialog(seen, [](frmDualval& form) { form.cmdCancel->click(); });
  testsupport::Click(control, "cmdUncertain");
  EXPECT_EQ(seen.opened, 1);
  EXPECT_EQ(control.TextMean(), "1.50");
  EXPECT_EQ(events, 0);
  EXPECT_DOUBLE_EQ(shared.Mean(), 1.5);
  EXPECT_EQ(shared.DistributionType(), uncDTNone);
}

// The greyed mean keeps the user's format whether the dialog is cancelled or confirmed unchanged.
TEST_F(DualvalDialog, TheGreyedMeanKeepsTheUsersFormatUnderGerman) {
  // The locale guard lasts for the whole test, including the typed case after the loop. Each pass
  // rebinds the control to a fresh value: Cancel first, then OK. The stored 0.08 must show as
  // "0,08" both in the dialog and afterwards, and keep its mean.
  testsupport::DefaultLocale locale("de_DE");
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    clsDualval shared = Named("M");
    shared.Mean(0.08);
    shared.DistributionType(uncDTNormal);
    shared.CV(0.2);
    shared.UseUncertain(true);
    control.Dualval(&shared);
    ASSERT_EQ(control.TextMean(), "0,08");
    OnDistributionDialog(seen,
                         [ok](frmDualval& form) { (ok ? form.cmdOK : form.cmdCancel)->click(); });
    testsupport::Click(control, "cmdUncertain");
    EXPECT_EQ(seen.mean, "0,08");
    EXPECT_EQ(control.TextMean(), "0,08");
    EXPECT_DOUBLE_EQ(shared.Mean(), 0.08);
  }
  // A typed mean too.
  clsDualval typed = Named("M");
  control.Dualval(&typed);
  testsupport::TypeInto(control, "txtExact", "0,08");
  testsupport::Click(control, "optUncertain");
  OnDistributionDialog(seen, [](frmDualval& form) { form.cmdCancel->click(); });
  testsupport::Click(control, "cmdUncertain");
  EXPECT_EQ(seen.mean, "0,08");
  EXPECT_EQ(control.TextMean(), "0,08");
}

// Dimmed(true) leaves cmdUncertain enabled for an uncertain value. The dialog then has its mean
// box disabled and " (Read Only)" in its caption, and even pressing OK leaves "50" in place and
// raises no MeanChanged.
TEST_F(DualvalDialog, ReadOnlyUncertainValueOpensTheDialogReadOnly) {
  clsDualval value = Named("Linfinity");
  value.UseUncertain(true);
  value.Mean(50);
  value.DistributionType(uncDTNormal);
  value.CV(0.1);
  control.CopyFrom(value);
  control.Dimmed(true);
  ASSERT_TRUE(control.cmdUncertain->isEnabled());
  events = 0;

  OnDistributionDialog(seen, [](frmDualval& form) {
    EXPECT_FALSE(form.txtMean->isEnabled());
    form.cmdOK->click();
  });
  testsupport::Click(control, "cmdUncertain");
  EXPECT_EQ(seen.opened, 1);
  EXPECT_EQ(seen.caption, "Choose distribution for uncertainty in Linfinity (Read Only)");
  EXPECT_EQ(control.TextMean(), "50");
  EXPECT_EQ(events, 0);
}

// dialogMean is what the responder types before confirming. The uniform cases use "10" because
// their lower limit of 7 would reject the default "5" on the second IsValid.
struct UncertainCase {
  const char* name;
  std::function<void(clsDualval&)> setup;
  const char* message;           // nullptr: valid
  const char* dialogMean = "5";  // what the user then enters in the dialog
};

// Each failure shows its box, then opens the dialog; the host's OK must be pressed again even
// when the user completes the dialog.
TEST_F(DualvalDialog, UncertainValidationOrderAndMessages) {
  // The uniform messages give twice the distance from the mean to the limit: with mean 10,
  // 2×(10−7)=6 and 2×(11−10)=2, so Range 8 and Range 5 are too wide. The valid uniform case spans
  // 5±2, inside 0 to 10.
  const UncertainCase cases[] = {
      {"nothing entered", [](clsDualval&) {}, "Some parameters not entered for uncertainty in K"},
      {"no distribution", [](clsDualval& v) { v.Mean(5); },
       "Distribution type for K\r has not been selected."},
      {"mean outside the limits",
       [](clsDualval& v) {
         v.LowerLimit(0);
         v.UpperLimit(10);
         v.Mean(12);
         v.DistributionType(uncDTNormal);
         v.CV(0.1);
       },
       "Allowed values: 0 < K < 10"},
      {"uniform below the lower limit",
       [](clsDualval& v) {
         v.LowerLimit(7);
         v.Mean(10);
         v.DistributionType(uncDTUniform);
         v.Range(8);
       },
       "When the Mean is 10 the value for Range must \rbe smaller than 6", "10"},
      {"uniform above the upper limit",
       [](clsDualval& v) {
         v.UpperLimit(11);
         v.Mean(10);
         v.DistributionType(uncDTUniform);
         v.Range(5);
       },
       "When the Mean is 10 the value for Range must \rbe smaller than 2", "10"},
      {"normal within the limits",
       [](clsDualval& v) {
         v.LowerLimit(0);
         v.UpperLimit(10);
         v.Mean(5);
         v.DistributionType(uncDTNormal);
         v.CV(0.2);
       },
       nullptr},
      {"uniform within the limits",
       [](clsDualval& v) {
         v.LowerLimit(0);
         v.UpperLimit(10);
         v.Mean(5);
         v.DistributionType(uncDTUniform);
         v.Range(4);
       },
       nullptr},
  };
  // Each case gets its own control and message capture, so the expected count of exactly one box
  // starts from zero.
  for (const UncertainCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::MessageBoxes shown;
    DialogSeen dialog;
    ctrDualval ctl;
    clsDualval value = Named("K");
    value.UseUncertain(true);
    c.setup(value);
    ctl.CopyFrom(value);
    // A valid value opens no dialog, so none is queued for it.
    if (c.message != nullptr) {
      OnDistributionDialog(dialog, [&c](frmDualval& form) {
        form.txtMean->setText(QString::fromLatin1(c.dialogMean));
        form.DistributionType(uncDTNormal);
        NormalOk(form);
      });
    }

    // A failing first IsValid shows its box, then opens the dialog, and returns false even after
    // the dialog is completed.
    const bool valid = ctl.IsValid();
    if (c.message == nullptr) {
      EXPECT_TRUE(valid);
      EXPECT_EQ(shown.Count(), 0u);
      EXPECT_EQ(dialog.opened, 0);
      continue;
    }
    EXPECT_FALSE(valid);
    ASSERT_EQ(shown.Count(), 1u);
    EXPECT_EQ(shown.Last().prompt, c.message);
    EXPECT_EQ(shown.Last().title, "Input entry error");
    EXPECT_EQ(shown.Last().buttons, platform::box::OkOnly + platform::box::Exclamation);
    EXPECT_EQ(dialog.opened, 1);
    // The completed dialog reached the value, and the next OK passes.
    EXPECT_EQ(ctl.Dualval().DistributionType(), uncDTNormal);
    EXPECT_TRUE(ctl.IsValid());
  }
}

// The stored mean of 5 is valid, but "12" is typed in Exact and Uncertain is chosen again.
// Validation rejects 12 against the limits 0 and 10 and hands "12" to the dialog, so it tested the
// box text, not the stored mean.
TEST_F(DualvalDialog, UncertainValidationTestsTheNumberInTheBox) {
  clsDualval value = Named("K");
  value.UseUncertain(true);
  value.LowerLimit(0);
  value.UpperLimit(10);
  value.Mean(5);
  value.DistributionType(uncDTNormal);
  value.CV(0.2);
  control.CopyFrom(value);
  control.optExact->click();
  testsupport::TypeInto(control, "txtExact", "12");
  control.optUncertain->click();

  OnDistributionDialog(seen, [](frmDualval& form) { form.cmdCancel->click(); });
  EXPECT_FALSE(control.IsValid());
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().prompt, "Allowed values: 0 < K < 10");
  EXPECT_EQ(seen.mean, "12");
}

// With lower limit 0, "0" fails with "K must be greater than 0". The queued responder stays
// pending (count 1), which proves the dialog never opened, and it is cleared so it cannot answer a
// later dialog.
TEST_F(DualvalDialog, ExactModeNeverOpensTheDialog) {
  clsDualval value = Named("K");
  value.LowerLimit(0);
  control.CopyFrom(value);
  testsupport::TypeInto(control, "txtExact", "0");
  OnDistributionDialog(seen, [](frmDualval& form) { form.cmdCancel->click(); });
  EXPECT_FALSE(control.IsValid());
  EXPECT_EQ(boxes.Last().prompt, "K must be greater than 0");
  EXPECT_EQ(seen.opened, 0);
  EXPECT_EQ(platform::PendingModalResponders(), 1u);
  platform::ClearModalResponders();  // left unused on purpose: the dialog must not open
}

// The box shows 15 digits; left alone it stands for the stored number bit for bit.
TEST_F(DualvalDialog, AnUntouchedBoxKeepsTheStoredMeanExactly) {
  clsDualval value = Named("K");
  value.Value(1.0 / 3);
  control.CopyFrom(value);
  EXPECT_EQ(control.Dualval().Mean(), 1.0 / 3);
  testsupport::TypeInto(control, "txtExact", "0.5");
  EXPECT_EQ(control.Dualval().Mean(), 0.5);
}

// UpperLimit(100) matters: a grouped reading such as 1250 would fail with a limit message, so a
// "must be a number" prefix shows the text was refused when read. Only "1.250" earns the comma
// hint, "1.250,5" is refused without one, and de_DE still reads "0.25" as a quarter.
TEST_F(DualvalDialog, TypedNumbersInADecimalCommaLocale) {
  struct Case {
    const char* locale;
    const char* typed;
    std::optional<double> mean;
  } cases[] = {
      // "1.250" is a thousand and a quarter to a user of the decimal comma, one and a quarter in
      // the C format: refused, with a hint.
      {"de_DE", "1,25", 1.25}, {"de_DE", "1.250", {}},   {"de_DE", "1.250,5", {}},
      {"de_DE", "0.25", 0.25}, {"en_US", "1.250", 1.25}, {"en_US", "1,250", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
    testsupport::DefaultLocale locale(c.locale);
    clsDualval value = Named("K");
    value.Value(7);
    value.UpperLimit(100);
    control.CopyFrom(value);
    testsupport::TypeInto(control, "txtExact", c.typed);
    EXPECT_EQ(control.IsValid(), c.mean.has_value());
    if (c.mean) {
      EXPECT_EQ(control.Dualval().Mean(), *c.mean);
    } else {
      // rfind at position 0 checks a prefix; the message may continue with a hint.
      EXPECT_EQ(boxes.Last().prompt.rfind("K must be a number", 0), 0u);
      const bool hinted =
          boxes.Last().prompt.find("Type decimals with a comma") != std::string::npos;
      EXPECT_EQ(hinted, std::string(c.typed) == "1.250") << boxes.Last().prompt;
    }
  }
}

}  // namespace

/*
 * Unit tests for ctrDualval on its own. They check its start state and button picture, binding and
 * the fresh value it creates when unbound, how often MeanChanged fires, the Dualval-then-CopyTo
 * protocol, Dimmed, exact validation, focus markers and keyboard focus, and trapping of errors
 * from host slots and from RudeMessage. The fixture records the box text at each MeanChanged, so a
 * test sees what a receiver saw. Tests that inspect the error log set up testsupport::DriveC and
 * read today's log with ReadLog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <sstream>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/clsDualval.h"
#include "testsupport/Seams.h"
#include "valuecontrol/ctrDualval.h"
#include "valuecontrol/modUsefulFunctions.h"

namespace {

// Reads the whole of today's error log as raw bytes, so tests can search it for a trapped error's
// text and its site.
std::string ReadLog() {
  std::ifstream in(ErrorLogging::TodaysLogPath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

clsDualval Named(const std::string& name) {
  clsDualval value;
  value.Name(name);
  return value;
}

class DualvalControl : public ::testing::Test {
 protected:
  DualvalControl() {
    // Reading TextMean inside the handler records the box as receivers find it; for a loaded
    // value, "0.25" is already in place when the signal arrives.
    QObject::connect(&control, &ctrDualval::MeanChanged, [this] {
      ++events;
      textsSeen.push_back(control.TextMean());
    });
  }

  ctrDualval control;
  int events = 0;
  std::vector<std::string> textsSeen;
  testsupport::MessageBoxes boxes;
};

TEST_F(DualvalControl, StartsExactEmptyAndUnbound) {
  EXPECT_TRUE(control.optExact->isChecked());
  EXPECT_FALSE(control.optUncertain->isChecked());
  EXPECT_TRUE(control.txtExact->isEnabled());
  EXPECT_EQ(control.TextMean(), "");
  EXPECT_EQ(control.txtExact->maxLength(), 100);
  EXPECT_FALSE(control.cmdUncertain->isEnabled());
  EXPECT_EQ(control.cmdUncertain->toolTip().toStdString(), "Probability distributions");
  EXPECT_EQ(control.fraParameter->title().toStdString(), "Parameter name");
  EXPECT_TRUE(control.imgOptExactGotFocus->isHidden());
  EXPECT_TRUE(control.imgOptUncertainGotFocus->isHidden());
  EXPECT_FALSE(control.Dimmed());
  EXPECT_FALSE(control.T0());
  // 267 by 62 is the control's preferred size with no layout applied.
  EXPECT_EQ(control.sizeHint(), QSize(267, 62));
}

// Renders the button icon at 61 by 17 and counts strongly blue pixels in each half (x below 30
// versus the rest) and near-black pixels. The corner pixel must be the grey 192,192,192
// background.
TEST_F(DualvalControl, ButtonPictureShowsBlueShapesOnBlackBaseLines) {
  const QImage picture = control.cmdUncertain->icon().pixmap(QSize(61, 17)).toImage();
  ASSERT_EQ(picture.size(), QSize(61, 17));
  int blueLeft = 0, blueRight = 0, black = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.blue() > 200 && c.red() < 120 && c.green() < 120) (x < 30 ? blueLeft : blueRight)++;
      if (c.red() < 40 && c.green() < 40 && c.blue() < 40) ++black;
    }
  }
  EXPECT_GT(blueLeft, 10);
  EXPECT_GT(blueRight, 10);
  EXPECT_GT(black, 40);
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(192, 192, 192));
}

// Unbound, Dualval() creates a value named "clsDualval" and returns that same object on later
// calls. CopyTo writes the same default out, and IsValid on the empty box fails with that name in
// the message.
TEST_F(DualvalControl, UnloadedControlWorksOnAFreshValue) {
  clsDualval& value = control.Dualval();
  EXPECT_EQ(value.Name(), "clsDualval");
  EXPECT_EQ(&control.Dualval(), &value);

  ctrDualval other;
  clsDualval destination = Named("Target");
  other.CopyTo(destination);
  EXPECT_EQ(destination.Name(), "clsDualval");
  EXPECT_FALSE(destination.UseUncertain());

  ctrDualval third;
  EXPECT_FALSE(third.IsValid());
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().prompt, "clsDualval must be a number");
}

// How often MeanChanged arrives, and with which text, for each way the box can change.
TEST_F(DualvalControl, MeanChangedOnTypingAndLoading) {
  testsupport::TypeInto(control, "txtExact", "1.5");
  // Typing "1.5" is three keys and three signals; the box is cleared first, which raises nothing
  // because it was already empty.
  EXPECT_EQ(events, 3);  // one per key; clearing the empty box changed nothing
  EXPECT_EQ(textsSeen.back(), "1.5");

  clsDualval loaded = Named("K");
  loaded.Mean(0.25);
  events = 0;
  control.CopyFrom(loaded);
  EXPECT_EQ(events, 2);  // the box's change, then the loading's own event
  EXPECT_EQ(control.TextMean(), "0.25");
  EXPECT_EQ(textsSeen.back(), "0.25");

  events = 0;
  // Loading the same value again leaves the text as it was, so only the control's own event
  // remains.
  control.CopyFrom(loaded);
  EXPECT_EQ(events, 1);  // the same text again is no change of the box

  // Switching options, Dimmed and T0 change no text and must raise no MeanChanged.
  events = 0;
  control.optUncertain->click();
  control.optExact->click();
  control.Dimmed(true);
  control.Dimmed(false);
  control.T0(true);
  EXPECT_EQ(events, 0);
}

// A value with no mean entered leaves "3" in the box and raises nothing, but it still sets the
// caption.
TEST_F(DualvalControl, CopyFromWithoutAMeanKeepsTheBoxQuiet) {
  testsupport::TypeInto(control, "txtExact", "3");
  events = 0;
  control.CopyFrom(Named("Linf"));
  EXPECT_EQ(events, 0);
  EXPECT_EQ(control.TextMean(), "3");
  EXPECT_EQ(control.fraParameter->title().toStdString(), "Linf");
}

// Binding a value with mean 0.2 that is marked uncertain raises two signals, checks Uncertain and
// disables the box. The value's own Dimmed flag is ignored here.
TEST_F(DualvalControl, DualvalSetSharesTheHostsObject) {
  clsDualval shared = Named("M");
  shared.Mean(0.2);
  shared.UseUncertain(true);
  shared.Dimmed(true);
  control.Dualval(&shared);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(control.TextMean(), "0.2");
  EXPECT_TRUE(control.optUncertain->isChecked());
  EXPECT_FALSE(control.txtExact->isEnabled());
  EXPECT_TRUE(control.cmdUncertain->isEnabled());
  // The value's own read-only flag is left to CopyFrom.
  EXPECT_FALSE(control.Dimmed());
  EXPECT_EQ(control.fraParameter->title().toStdString(), "M");

  // The option writes straight into the host's object, and passing nullptr then binds a fresh
  // default value.
  control.optExact->click();
  EXPECT_FALSE(shared.UseUncertain());
  EXPECT_EQ(&control.Dualval(), &shared);

  control.Dualval(nullptr);
  EXPECT_NE(&control.Dualval(), &shared);
  EXPECT_EQ(control.Dualval().Name(), "clsDualval");
}

// The box holds "12" with the caret at 1, and a host handler moves the caret to 0. Typing '3'
// gives "132" with the caret at 2, so the control restores the caret after its receivers have run.
TEST_F(DualvalControl, CaretIsPutBackAfterTheHostsHandler) {
  testsupport::TypeInto(control, "txtExact", "12");
  control.txtExact->setCursorPosition(1);
  QObject::connect(&control, &ctrDualval::MeanChanged,
                   [this] { control.txtExact->setCursorPosition(0); });
  QTest::keyClick(control.txtExact, '3');
  EXPECT_EQ(control.TextMean(), "132");
  EXPECT_EQ(control.txtExact->cursorPosition(), 2);
}

TEST_F(DualvalControl, DualvalGetTakesTheEntryIn) {
  clsDualval loaded = Named("K");
  loaded.Mean(0.3);
  control.CopyFrom(loaded);

  testsupport::TypeInto(control, "txtExact", "0.45");
  control.optUncertain->click();
  clsDualval& value = control.Dualval();
  EXPECT_DOUBLE_EQ(value.Mean(), 0.45);
  EXPECT_TRUE(value.UseUncertain());

  // Unreadable text in Exact is passed over silently: the mean stays 0.45 and no box appears.
  control.optExact->click();
  testsupport::TypeInto(control, "txtExact", "abc");
  EXPECT_DOUBLE_EQ(control.Dualval().Mean(), 0.45);
  EXPECT_FALSE(control.Dualval().UseUncertain());
  EXPECT_EQ(boxes.Count(), 0u);
}

// CopyTo alone copies the stored 0.3; only after Dualval() has taken the box in does CopyTo
// deliver 0.9.
TEST_F(DualvalControl, CopyToStoresTheChoiceButNotTheTypedNumber) {
  clsDualval loaded = Named("K");
  loaded.Mean(0.3);
  control.CopyFrom(loaded);
  testsupport::TypeInto(control, "txtExact", "0.9");
  control.optUncertain->click();

  clsDualval destination;
  control.CopyTo(destination);
  EXPECT_EQ(destination.Name(), "K");
  EXPECT_DOUBLE_EQ(destination.Mean(), 0.3);
  EXPECT_TRUE(destination.UseUncertain());

  // The host protocol: read Dualval first, then copy out.
  control.Dualval();
  control.CopyTo(destination);
  EXPECT_DOUBLE_EQ(destination.Mean(), 0.9);
}

// The box keeps "7" while disabled, and MeanEntered stays false until Dualval() takes the number
// in.
TEST_F(DualvalControl, TypedNumberStaysInTheDisabledBoxWhenUncertainIsChosen) {
  clsDualval shared = Named("K");
  control.Dualval(&shared);
  testsupport::TypeInto(control, "txtExact", "7");
  control.optUncertain->click();
  EXPECT_FALSE(control.txtExact->isEnabled());
  EXPECT_TRUE(control.cmdUncertain->isEnabled());
  EXPECT_EQ(control.TextMean(), "7");
  EXPECT_TRUE(shared.UseUncertain());
  EXPECT_FALSE(shared.MeanEntered());
  control.Dualval();
  EXPECT_DOUBLE_EQ(shared.Mean(), 7);
}

struct DimmedCase {
  bool uncertain;
  bool dimmed;
  bool boxEnabled, buttonEnabled, optionsEnabled;
  const char* caption;
};

// Per the table, the box is enabled only for an exact value that is not dimmed, the button only
// for an uncertain one, and dimming disables both options and adds " (Read Only)". The value's
// Dimmed flag follows the control.
TEST_F(DualvalControl, DimmedSetsEnablingCaptionAndTheValuesFlag) {
  const DimmedCase cases[] = {
      {false, true, false, false, false, "Linfinity (Read Only)"},
      {true, true, false, true, false, "Linfinity (Read Only)"},
      {false, false, true, false, true, "Linfinity"},
      {true, false, false, true, true, "Linfinity"},
  };
  for (const DimmedCase& c : cases) {
    SCOPED_TRACE(std::string(c.uncertain ? "uncertain" : "exact") + (c.dimmed ? " dimmed" : ""));
    ctrDualval ctl;
    clsDualval value = Named("Linfinity");
    value.UseUncertain(c.uncertain);
    ctl.CopyFrom(value);
    ctl.Dimmed(c.dimmed);
    EXPECT_EQ(ctl.Dimmed(), c.dimmed);
    EXPECT_EQ(ctl.txtExact->isEnabled(), c.boxEnabled);
    EXPECT_EQ(ctl.cmdUncertain->isEnabled(), c.buttonEnabled);
    EXPECT_EQ(ctl.optExact->isEnabled(), c.optionsEnabled);
    EXPECT_EQ(ctl.optUncertain->isEnabled(), c.optionsEnabled);
    EXPECT_EQ(ctl.fraParameter->title().toStdString(), c.caption);
    EXPECT_EQ(ctl.Dualval().Dimmed(), c.dimmed);
  }
}

// Unlike binding with Dualval(&value), CopyFrom applies the value's read-only flag.
TEST_F(DualvalControl, CopyFromAppliesTheValuesReadOnlyFlag) {
  clsDualval value = Named("K");
  value.Mean(0.3);
  value.Dimmed(true);
  control.CopyFrom(value);
  EXPECT_TRUE(control.Dimmed());
  EXPECT_FALSE(control.txtExact->isEnabled());
  EXPECT_EQ(control.fraParameter->title().toStdString(), "K (Read Only)");

  // A read-only control accepts anything without looking at the box.
  control.txtExact->setText("not a number");
  EXPECT_TRUE(control.IsValid());
  EXPECT_EQ(boxes.Count(), 0u);
}

struct ExactCase {
  const char* text;
  bool lower, upper;
  bool valid;
  const char* message;
};

// With both limits set, 0 and 10 are both refused with the combined message, so the limits are
// exclusive. A single limit gives a one-sided message, and "1e6" passes, so exponent notation is
// read.
TEST_F(DualvalControl, ExactValidationTestsTheTypedNumber) {
  const ExactCase cases[] = {
      {"", true, true, false, "K must be a number"},
      {"abc", false, false, false, "K must be a number"},
      {"0", true, true, false, "Allowed values: 0 < K < 10"},
      {"10", true, true, false, "Allowed values: 0 < K < 10"},
      {"-1", true, false, false, "K must be greater than 0"},
      {"12", false, true, false, "K must be smaller than 10"},
      {"5", true, true, true, nullptr},
      {"1e6", false, false, true, nullptr},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::MessageBoxes shown;
    ctrDualval ctl;
    clsDualval value = Named("K");
    value.Mean(5);  // a valid stored mean must not hide an invalid typed one
    if (c.lower) value.LowerLimit(0);
    if (c.upper) value.UpperLimit(10);
    ctl.CopyFrom(value);
    // setText bypasses the key path, and deselect clears any selection, so a selection found
    // afterwards was made by IsValid.
    ctl.txtExact->setText(QString::fromLatin1(c.text));
    ctl.txtExact->deselect();
    EXPECT_EQ(ctl.IsValid(), c.valid);
    if (c.valid) {
      EXPECT_EQ(shown.Count(), 0u);
      continue;
    }
    ASSERT_EQ(shown.Count(), 1u);
    EXPECT_EQ(shown.Last().prompt, c.message);
    EXPECT_EQ(shown.Last().title, "Input entry error");
    EXPECT_EQ(shown.Last().buttons, platform::box::OkOnly + platform::box::Exclamation);
    // The whole text is selected so that typing replaces it.
    EXPECT_EQ(ctl.txtExact->selectedText().toStdString(), c.text);
    clsDualval copied;
    ctl.CopyTo(copied);
    EXPECT_DOUBLE_EQ(copied.Mean(), 5) << "tested, not stored";
  }
}

// FocusIn and FocusOut sent straight to the option widgets, with no real focus change, are enough
// to show and hide the markers.
TEST_F(DualvalControl, FocusMarkersFollowTheOptions) {
  QFocusEvent in(QEvent::FocusIn);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(control.optExact, &in);
  EXPECT_FALSE(control.imgOptExactGotFocus->isHidden());
  QApplication::sendEvent(control.optExact, &out);
  QApplication::sendEvent(control.optUncertain, &in);
  EXPECT_TRUE(control.imgOptExactGotFocus->isHidden());
  EXPECT_FALSE(control.imgOptUncertainGotFocus->isHidden());
}

// Loading a value while the host dialog is still hidden must not decide where the focus starts;
// choosing Exact on screen moves it into the box.
TEST(DualvalFocus, ExactMovesTheFocusOnlyOnScreen) {
  // The line edit is created first, so it is the first to take focus once the host is shown.
  // Loading the value before show must not take that focus away.
  QWidget host;
  auto* first = new QLineEdit(&host);
  auto* control = new ctrDualval(&host);
  control->move(0, 30);
  clsDualval value = Named("K");
  value.Mean(2);
  control->CopyFrom(value);
  host.show();
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  EXPECT_TRUE(first->hasFocus());

  control->optUncertain->click();
  control->optExact->click();
  EXPECT_TRUE(control->txtExact->hasFocus());
  // The selection of "2" is checked only after pending events run, so it shows up after the focus
  // move.
  QApplication::processEvents();
  EXPECT_EQ(control->txtExact->selectedText().toStdString(), "2");
}

// A host's slot catches its own errors (none may pass through Qt's signal dispatch); the
// control goes on with its next step and its other receivers.
TEST_F(DualvalControl, HostsHandlerTrapsItsOwnErrorAndTheControlGoesOn) {
  // Each key runs the host's throwing slot and the counting slot, giving two signals for "42". The
  // log names only the host's site, not the control, and no box is shown.
  testsupport::DriveC drive;
  QObject::connect(&control, &ctrDualval::MeanChanged, [] {
    errors::RunTrapped({"SUB", "DrawGraph", "frmHost", "Host.dll"},
                       [] { throw RaisedError(100, "Host failed"); });
  });
  testsupport::TypeInto(control, "txtExact", "42");
  EXPECT_EQ(control.TextMean(), "42");
  EXPECT_EQ(events, 2);
  const std::string log = ReadLog();
  EXPECT_NE(log.find("100 Host failed in SUB DrawGraph of frmHost (Host.dll)"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("ctrDualval"), std::string::npos) << log;
  EXPECT_EQ(boxes.Count(), 0u);
}

// With no text box the message still shows, while the focus steps fail and are logged under
// RudeMessage's own site.
TEST(DualvalRudeMessage, TrapsAFailingStepAndGoesOn) {
  testsupport::DriveC drive;
  testsupport::MessageBoxes boxes;
  valuecontrol::modUsefulFunctions::RudeMessage(nullptr, "Mean must be a number");
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().title, "Input entry error");
  EXPECT_NE(ReadLog().find(" in FUNCTION RudeMessage of modUsefulFunctions (Dualval.ocx)"),
            std::string::npos);
}

}  // namespace

// Choosing Exact from the keyboard leaves the focus on the option, so Tab goes on to the value box;
// Space and the arrow keys agree.
TEST(DualvalFocus, TabReachesTheBoxAfterExactIsChosenFromTheKeyboard) {
  QWidget host;
  auto* first = new QLineEdit(&host);
  auto* control = new ctrDualval(&host);
  control->move(0, 30);
  clsDualval value = Named("K");
  value.Mean(2);
  value.UseUncertain(true);
  control->CopyFrom(value);
  host.show();
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  EXPECT_TRUE(first->hasFocus());
  // Space is pressed on optExact, while Left is pressed on optUncertain and moves the check to
  // Exact. Either way the box must be enabled and the focus must stay on optExact until Tab moves
  // it into the box.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Left}) {
    control->optUncertain->click();
    ASSERT_FALSE(control->txtExact->isEnabled());
    QWidget* from = key == Qt::Key_Space ? control->optExact : control->optUncertain;
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, key);
    EXPECT_TRUE(control->optExact->isChecked()) << key;
    EXPECT_TRUE(control->txtExact->isEnabled()) << key;
    EXPECT_EQ(QApplication::focusWidget(), control->optExact) << key;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control->txtExact) << key;
  }
  // A click still puts the user into the box.
  control->optUncertain->click();
  // A mouse click, unlike the keyboard, moves the focus straight into the box.
  QTest::mouseClick(control->optExact, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), control->txtExact);
}

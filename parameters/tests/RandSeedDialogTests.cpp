/*
 * Tests the random seed dialog through clsRandSeed::Show, which opens frmRandSeed; a hook
 * registered before each Show receives the open dialog, checks or drives it, and closes it so Show
 * can return. The tests cover what the form shows for a default and a set seed, its placement over
 * the active window, how the options enable the seed box, the result code and stored values for
 * each way of closing, the error shown for bad seeds, selection on focus, help handling and
 * keeping an untouched seed exact. Message boxes raised meanwhile are collected by the fixture, so
 * tests can count them and read the last one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <functional>

#include "errors/RaisedError.h"
#include "parameters/clsRandSeed.h"
#include "parameters/frmRandSeed.h"
#include "platform/Help.h"
#include "platform/Modal.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

class RandSeedDialog : public ::testing::Test {
 protected:
  // Shows the component's dialog with the responder and returns Show's result.
  short ShowWith(clsRandSeed& seed, const std::function<void(frmRandSeed&)>& respond) {
    // shown proves the hook ran; otherwise a Show that never opened the dialog would pass, since
    // the responder's expectations would never run.
    bool shown = false;
    // The hook is set before Show is called, and every responder here closes the dialog so that
    // Show can return its result.
    testsupport::OnNextDialog([&](QDialog& dialog) {
      shown = true;
      auto* form = qobject_cast<frmRandSeed*>(&dialog);
      // ASSERT_NE returns only from this lambda, so on a wrong dialog type the responder is
      // skipped rather than given a null form.
      ASSERT_NE(form, nullptr);
      respond(*form);
    });
    const short result = seed.Show();
    EXPECT_TRUE(shown);
    return result;
  }

  testsupport::DriveC drive_;
  // Collects message boxes raised during a test; tests compare Count before and after a step and
  // read the prompt and title of Last.
  testsupport::MessageBoxes boxes_;
};

// A fresh component shows the defaults: new seed chosen, box disabled and holding 999, previous
// seed 0, and Cancel gives 0. With fixed seed 12.5 chosen and current seed 43210.27, the box is
// enabled and shows 12.5, the status bar shows the current seed as the previous one, and OK with
// nothing changed gives 3.
TEST_F(RandSeedDialog, ShowFillsTheDialog) {
  clsRandSeed fresh;
  EXPECT_EQ(ShowWith(fresh,
                     [](frmRandSeed& form) {
                       EXPECT_EQ(form.windowTitle(), QStringLiteral("Random number seed"));
                       EXPECT_EQ(form.optNewSeed->text(), QStringLiteral("New seed for each run"));
                       EXPECT_EQ(form.optFixedSeed->text(), QStringLiteral("Fixed seed:"));
                       EXPECT_EQ(form.txtFixedSeed->text(), QStringLiteral("999"));
                       EXPECT_TRUE(form.optNewSeed->isChecked());
                       EXPECT_FALSE(form.txtFixedSeed->isEnabled());
                       EXPECT_EQ(form.staPreviousSeed->currentMessage(),
                                 QStringLiteral("Previous seed: 0"));
                       testsupport::Click(form, "cmdCancel");
                     }),
            0);

  clsRandSeed fixed;
  fixed.FixedSeed(12.5F);
  fixed.UseFixedSeed(true);
  fixed.CurrentSeed(43210.27F);
  EXPECT_EQ(ShowWith(fixed,
                     [](frmRandSeed& form) {
                       EXPECT_TRUE(form.optFixedSeed->isChecked());
                       EXPECT_TRUE(form.txtFixedSeed->isEnabled());
                       EXPECT_EQ(form.txtFixedSeed->text(), QStringLiteral("12.5"));
                       EXPECT_EQ(form.staPreviousSeed->currentMessage(),
                                 QStringLiteral("Previous seed: 43210.27"));
                       testsupport::Click(form, "cmdOK");
                     }),
            3);
}

TEST_F(RandSeedDialog, OpensCentredOverTheActiveWindow) {
  QWidget owner;
  owner.setGeometry(60, 50, 500, 400);  // within the offscreen screen
  owner.show();
  QApplication::setActiveWindow(&owner);
  QApplication::processEvents();
  // Skips rather than fails where the platform does not activate the owner, since the parent and
  // centring checks depend on it.
  if (QApplication::activeWindow() != &owner) GTEST_SKIP() << "no active window on this platform";
  clsRandSeed seed;
  ShowWith(seed, [&owner](frmRandSeed& form) {
    EXPECT_EQ(form.parentWidget(), &owner);
    EXPECT_TRUE(form.isModal());
    // Allows 4 pixels of Manhattan distance for rounding when centring; centres 2 pixels off in
    // each direction still pass.
    EXPECT_LE((form.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(),
              4);
    testsupport::Click(form, "cmdCancel");
  });
}

TEST_F(RandSeedDialog, OptionsEnableTheSeedBox) {
  // Built directly, without Show, to check that clicking the options alone toggles whether the
  // seed box is enabled.
  frmRandSeed form;
  testsupport::Click(form, "optFixedSeed");
  EXPECT_TRUE(form.txtFixedSeed->isEnabled());
  testsupport::Click(form, "optNewSeed");
  EXPECT_FALSE(form.txtFixedSeed->isEnabled());
}

TEST_F(RandSeedDialog, ShowResultsAndWhatIsStored) {
  // Each case starts from a fresh component with only UseFixedSeed set, so the stored fixed seed
  // is 999 unless a case types another. Cancel, Escape and the close box give 0 and store nothing;
  // OK gives 3 when nothing changed and 2 when the option or the seed changed. Retyping 999 as
  // 999.0 gives 3, so it is the number, not the text, that is compared.
  struct Case {
    const char* name;
    bool startFixed;
    std::function<void(frmRandSeed&)> respond;
    short result;
    float fixedSeed;
    bool useFixedSeed;
  } cases[] = {
      {"Cancel", false,
       [](frmRandSeed& f) {
         testsupport::Click(f, "optFixedSeed");
         testsupport::Click(f, "cmdCancel");
       },
       0, 999, false},
      {"Escape", false, [](frmRandSeed& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 0, 999, false},
      {"CloseBox", false, [](frmRandSeed& f) { f.close(); }, 0, 999, false},
      {"Unchanged", false, [](frmRandSeed& f) { testsupport::Click(f, "cmdOK"); }, 3, 999, false},
      {"SameSeedRetyped", true,
       [](frmRandSeed& f) {
         testsupport::TypeInto(f, "txtFixedSeed", "999.0");
         testsupport::Click(f, "cmdOK");
       },
       3, 999, true},
      {"ChooseFixed", false,
       [](frmRandSeed& f) {
         testsupport::Click(f, "optFixedSeed");
         testsupport::Click(f, "cmdOK");
       },
       2, 999, true},
      {"ChooseNew", true,
       [](frmRandSeed& f) {
         testsupport::Click(f, "optNewSeed");
         testsupport::Click(f, "cmdOK");
       },
       2, 999, false},
      {"NewFixedSeed", true,
       [](frmRandSeed& f) {
         testsupport::TypeInto(f, "txtFixedSeed", "123.5");
         testsupport::Click(f, "cmdOK");
       },
       2, 123.5F, true},
      // The seed typed before choosing a new seed for each run is kept for later.
      {"SeedKeptUnderNewSeed", true,
       [](frmRandSeed& f) {
         testsupport::TypeInto(f, "txtFixedSeed", "77");
         testsupport::Click(f, "optNewSeed");
         testsupport::Click(f, "cmdOK");
       },
       2, 77, false},
      // The box is not in use under "New seed for each run": no check and nothing stored.
      {"InvalidBoxUnderNewSeed", false,
       [](frmRandSeed& f) {
         testsupport::Click(f, "optFixedSeed");
         testsupport::TypeInto(f, "txtFixedSeed", "abc");
         testsupport::Click(f, "optNewSeed");
         testsupport::Click(f, "cmdOK");
       },
       3, 999, false},
      {"InvalidBoxWhenLeavingFixed", true,
       [](frmRandSeed& f) {
         // Leaving fixed mode with -5 in the box still changes the mode, so the result is 2, but
         // the invalid seed is neither stored nor reported.
         testsupport::TypeInto(f, "txtFixedSeed", "-5");
         testsupport::Click(f, "optNewSeed");
         testsupport::Click(f, "cmdOK");
       },
       2, 999, false},
  };
  // Every case must also leave AllPropertiesEntered true, and after the loop no message box may
  // have appeared, not even for the cases that typed invalid text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsRandSeed seed;
    seed.UseFixedSeed(c.startFixed);
    EXPECT_EQ(ShowWith(seed, c.respond), c.result);
    EXPECT_EQ(seed.FixedSeed(), c.fixedSeed);
    EXPECT_EQ(seed.UseFixedSeed(), c.useFixedSeed);
    EXPECT_TRUE(seed.AllPropertiesEntered());
  }
  EXPECT_EQ(boxes_.Count(), 0U);
}

TEST_F(RandSeedDialog, FixedSeedMustBeAPositiveNumber) {
  // 1e40 and 1e-50 are no seeds in single precision.
  for (const char* typed : {"abc", "0", "-5", "", "1e40", "1e-50"}) {
    SCOPED_TRACE(typed);
    clsRandSeed seed;
    // boxes_ keeps counting across the loop, so each entry compares against the count taken just
    // before it.
    const std::size_t before = boxes_.Count();
    const short result = ShowWith(seed, [&](frmRandSeed& form) {
      testsupport::Click(form, "optFixedSeed");
      testsupport::TypeInto(form, "txtFixedSeed", typed);
      EXPECT_FALSE(form.IsFixedSeedValid());
      testsupport::Click(form, "cmdOK");
      // OK with a bad seed keeps the dialog open and raises one box, then puts focus in the seed
      // box with its whole text selected so it can be retyped.
      EXPECT_TRUE(form.isVisible());
      ASSERT_EQ(boxes_.Count(), before + 1);
      EXPECT_EQ(boxes_.Last().prompt, "Random seed must be a number greater than zero");
      EXPECT_EQ(boxes_.Last().title, "Input entry error");
      EXPECT_EQ(form.focusWidget(), form.txtFixedSeed);
      EXPECT_EQ(form.txtFixedSeed->selectedText(), form.txtFixedSeed->text());
      testsupport::Click(form, "cmdCancel");
    });
    // After Cancel nothing typed is stored: the default 999 and the new seed option remain.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(seed.FixedSeed(), 999);
    EXPECT_FALSE(seed.UseFixedSeed());
  }
}

TEST_F(RandSeedDialog, SeedBoxSelectsItsTextOnFocus) {
  frmRandSeed form;
  form.txtFixedSeed->setText(QStringLiteral("999"));
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  // Focus is moved to OK first and then back with a tab reason, so the selection checked comes
  // from the box gaining focus.
  form.cmdOK->setFocus();
  QApplication::processEvents();
  form.txtFixedSeed->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (QApplication::focusWidget() != form.txtFixedSeed) {
    GTEST_SKIP() << "the platform does not give the window the keyboard focus";
  }
  EXPECT_EQ(form.txtFixedSeed->selectedText(), QStringLiteral("999"));
}

TEST_F(RandSeedDialog, HelpOpensItsContextAndReportsFailure) {
  {
    // The recorder lives only in this inner block, so it is gone before the second part installs
    // its own responder.
    testsupport::HelpRequests help;
    frmRandSeed form;
    testsupport::Click(form, "cmdHelp");
    ASSERT_EQ(help.Shown().size(), 1U);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].command, platform::HelpCommand::Context);
    // One Help click sends exactly one context request for the given help file and context number.
    EXPECT_EQ(help.Shown()[0].context, 11260);
  }
  auto previous = platform::SetHelpResponder(
      [](const platform::HelpRequest&) -> bool { throw RaisedError(53, "File not found"); });
  frmRandSeed form;
  form.show();
  testsupport::Click(form, "cmdHelp");
  // The previous responder is restored right after the click, so later tests get it back.
  platform::SetHelpResponder(previous);
  ASSERT_EQ(boxes_.Count(), 1U);
  // rfind with position 0 returns 0 only when the text starts with the given prefix, so these two
  // lines check prefixes of the prompt and title.
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error when displaying help", 0), 0U);
  EXPECT_EQ(boxes_.Last().title.rfind("frmRandSeed (Quendry.dll)", 0), 0U);
  EXPECT_TRUE(form.isVisible());
}

// The box shows 7 digits, fewer than a seed needs to read back; left alone it keeps the seed.
TEST_F(RandSeedDialog, AnUntouchedSeedBoxKeepsTheSeedExactly) {
  clsRandSeed seed;
  seed.FixedSeed(1.23456789f);
  seed.UseFixedSeed(true);
  EXPECT_EQ(ShowWith(seed,
                     [](frmRandSeed& form) {
                       // The box shows the seed rounded to 7 significant digits, yet OK with the
                       // box untouched gives 3 and keeps the exact float.
                       EXPECT_EQ(form.txtFixedSeed->text(), QStringLiteral("1.234568"));
                       testsupport::Click(form, "cmdOK");
                     }),
            3);
  EXPECT_EQ(seed.FixedSeed(), 1.23456789f);
}

// Renders the dialog with a new seed for each run and with a fixed seed, for a reviewer to look at.
TEST_F(RandSeedDialog, RendersToPng) {
  // The folder comes from a build-time macro and is created when missing.
  const QString folder = QStringLiteral(QUENDRY_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  clsRandSeed seed;
  for (bool fixed : {false, true}) {
    // The same component is reused for both shots, so the seed and option are set again on each
    // pass.
    seed.FixedSeed(45678.12f);
    seed.UseFixedSeed(fixed);
    QImage shot;
    ShowWith(seed, [&](frmRandSeed& form) {
      shot = testsupport::Grab(form);
      testsupport::Click(form, "cmdCancel");
    });
    // The image is grabbed while the dialog is open and only checked after Show returns.
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(folder + (fixed ? QStringLiteral("/frmRandSeed-fixed.png")
                                          : QStringLiteral("/frmRandSeed.png"))));
  }
}

}  // namespace

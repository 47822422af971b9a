#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>

#include "stock/clsSeasons.h"
#include "stock/frmSeasons.h"
#include "stock/tests/SeasonsDialog.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

// Renders the dialog offscreen so that a reviewer can look at it: the ordinary monthly state, the
// longest names, steps named by number, a new component with nothing chosen, an unrecognised time
// step, a season naming no step and the grey check box.
TEST(SeasonsScreenshot, RendersTheDialogToPng) {
  const QString folder = QStringLiteral(PALLEST_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  testsupport::DriveC drive;
  testsupport::MessageBoxes boxes;
  const struct {
    const char* file;
    long numDelts, startSpawn, endSpawn, startFishing, endFishing, autoUpdate;
    const char* typedNumDelts;  // typed into the time-step box before the picture
  } shots[] = {
      {"frmSeasons.png", 12, 12, 1, 3, 9, 1, nullptr},
      {"frmSeasonsQuarterlyGrey.png", 4, 1, 4, 2, 3, 2, nullptr},
      {"frmSeasonsDaily.png", 365, 335, 59, 121, 304, 0, nullptr},
      {"frmSeasonsNothingEntered.png", 0, 0, 0, 0, 0, 1, nullptr},
      {"frmSeasonsUnrecognised.png", 12, 9, 9, 13, 2, 1, "fortnightly"},
  };
  for (const auto& shot : shots) {
    clsSeasons seasons;
    if (shot.numDelts > 0) {
      seasonsdialog::Enter(seasons, shot.numDelts, shot.startSpawn, shot.endSpawn,
                           shot.startFishing, shot.endFishing);
    }
    seasons.AutoUpdateSeasons(shot.autoUpdate);
    QImage picture;
    testsupport::OnDialog<frmSeasons>([&](frmSeasons& f) {
      if (shot.typedNumDelts) seasonsdialog::TypeAndLeave(f.cboNumDelts, shot.typedNumDelts);
      picture = testsupport::Grab(f);
      testsupport::Click(f, "cmdCancel");
    });
    EXPECT_EQ(seasons.Show(), 0);
    ASSERT_FALSE(picture.isNull()) << shot.file;
    EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QString::fromLatin1(shot.file)));
  }
  EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace

/*
 * Renders each mortality dialog into a PNG in the screenshot folder, for a set of prepared
 * components. Shoot registers a handler for the next dialog of the form's type and then calls the
 * component's Show. The handler may change the form, grabs its picture and clicks Cancel so that
 * Show returns. The picture is checked only after Show returns, so the handler must have run while
 * the dialog was open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <functional>
#include <memory>

#include "LogFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsJensenNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "mortality/frmFixedNaturalMortality.h"
#include "mortality/frmJensenNaturalMortality.h"
#include "mortality/frmNaturalMortality.h"
#include "mortality/frmPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"

namespace {

class Screenshots : public mortalitytests::LogFixture {
 protected:
  // Creates the folder and its parents before any picture is saved.
  Screenshots() { EXPECT_TRUE(QDir().mkpath(folder_)); }

  // Shows the dialog through `show`, takes its picture as `prepare` left it, and cancels it.
  template <typename Form>
  void Shoot(const char* file, const std::function<void(Form&)>& prepare,
             const std::function<void()>& show) {
    QImage picture;
    testsupport::OnDialog<Form>([&](Form& f) {
      if (prepare) prepare(f);
      picture = testsupport::Grab(f);
      testsupport::Click(f, "cmdCancel");
    });
    show();
    // A null picture means the handler never ran, so no dialog of that type appeared.
    ASSERT_FALSE(picture.isNull()) << file;
    EXPECT_TRUE(picture.save(folder_ + QLatin1Char('/') + QString::fromLatin1(file)));
  }

  // Set by the build definition.
  const QString folder_ = QStringLiteral(DRAMSEL_SCREENSHOT_DIR);
};

TEST_F(Screenshots, RenderEveryDialogToPng) {
  clsFixedNaturalMortality fixed;
  fixed.FixedM()->Value(0.2);
  Shoot<frmFixedNaturalMortality>("frmFixedNaturalMortality.png", nullptr, [&] { fixed.Show(); });
  clsFixedNaturalMortality uncertain;
  uncertain.FixedM()->UseUncertain(true);
  uncertain.FixedM()->DistributionType(uncDTLognormal);
  uncertain.FixedM()->Mean(0.3);
  uncertain.FixedM()->CV(0.2);
  Shoot<frmFixedNaturalMortality>("frmFixedNaturalMortalityUncertain.png", nullptr,
                                  [&] { uncertain.Show(); });

  clsPaulyNaturalMortality pauly;
  pauly.Temperature()->Value(4);
  pauly.Linfinity()->Value(50);
  pauly.K()->Value(0.5);
  Shoot<frmPaulyNaturalMortality>("frmPaulyNaturalMortality.png", nullptr, [&] { pauly.Show(); });
  Shoot<frmPaulyNaturalMortality>(
      "frmPaulyNaturalMortalityError.png",
      [](frmPaulyNaturalMortality& f) { testsupport::Type(f.ctrTemperature, "50"); },
      [&] { pauly.Show(); });
  clsPaulyNaturalMortality empty;
  Shoot<frmPaulyNaturalMortality>("frmPaulyNaturalMortalityEmpty.png", nullptr,
                                  [&] { empty.Show(); });

  clsNaturalMortality chooser;
  Shoot<frmNaturalMortality>("frmNaturalMortality.png", nullptr, [&] { chooser.Show(); });
  Shoot<frmNaturalMortality>(
      "frmNaturalMortalityPauly.png",
      [](frmNaturalMortality& f) { f.lstMortalityTypes->setCurrentRow(1); },
      [&] { chooser.Show(); });

  clsJensenNaturalMortality jensen;
  jensen.K(0.35);
  Shoot<frmJensenNaturalMortality>("frmJensenNaturalMortality.png", nullptr,
                                   [&] { jensen.Show(); });
  // No message box may have appeared during any of the shots.
  EXPECT_EQ(boxes_.Count(), 0u);
}

}  // namespace

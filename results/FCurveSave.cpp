/*
 * Saves the raw data behind the shown display to a CSV file the user chooses. It shows progress
 * and blocks the window's commands while writing.
 */
#include <QCoreApplication>
#include <QProgressBar>
#include <QRadioButton>

#include "parameters/CsvFile.h"
#include "platform/MessageBox.h"
#include "results/BusyGuard.h"
#include "results/FCurveExport.h"
#include "results/frmFCurveResults.h"

void frmFCurveResults::SaveRawDataToFile() {
  // A save asked for while another step runs is ignored.
  if (busy_) return;
  if (Display() == 1) {
    SaveAll(true);
  } else if (Display() == 2) {
    SaveAll(false);
  } else {
    platform::MsgBox("Unable to save (programming error)", platform::box::OkOnly, "Save all data");
  }
}

void frmFCurveResults::SaveAll(bool absolute) {
  const std::string path = csv::ChooseFile();
  // The window is redrawn after the file dialog closes, before the long write. An empty path means
  // the choice was cancelled.
  repaint();
  QCoreApplication::processEvents();
  if (path.empty()) return;
  std::vector<std::string> names;
  for (const fcurve::Quantity& quantity : table_.quantities) {
    names.emplace_back(absolute ? quantity.absoluteName : quantity.relativeName);
  }
  // The bar's maximum, simulations + 2, matches the last value WriteRawData reports, s + 2.
  StartProgress(numSimulations_ + 2);
  {
    // The guard's scope ends before the bar is hidden, so the controls come back first. It also
    // ends on failure.
    BusyGuard guard(busy_, Commands());
    try {
      csv::CsvFile file(path);
      fcurveexport::WriteRawData(file, {numSimulations_, numFLevels_, startF_, stepF_}, names,
                                 absolute ? " " : "Number", absolute ? fileNum_ : zeroFileNum_,
                                 [&](long value) { StepProgress(value); });
      file.Commit();
    } catch (...) {
      prgProgressBar->setVisible(false);
      csv::ShowFailure("Save all data");
    }
  }
  prgProgressBar->setVisible(false);
}

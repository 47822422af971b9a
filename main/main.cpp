#include <QApplication>

#include "main/window/frmInconsistencies.h"
#include "main/window/frmSimpleModel.h"
#include "platform/Folders.h"
#include "platform/TerminationSignals.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  platform::RemoveStaleTempFolders();
  SetCrossCheckDialogFactory(NewInconsistenciesDialog);
  frmSimpleModel window;
  // Ended from outside: leave as on File > Exit but without the question, so that every loop
  // (a dialog's too) ends, a run in progress stops as on its Cancel, and the temporary folder is
  // removed on the way out.
  platform::OnTerminationSignal([&window] {
    window.EndFromOutside();
    QCoreApplication::exit(0);
  });
  window.show();
  return QApplication::exec();
}

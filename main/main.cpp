#include <QApplication>

#include "main/frmSimpleModel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  frmSimpleModel window;
  window.show();
  return QApplication::exec();
}

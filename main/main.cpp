#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  QMainWindow window;
  window.setObjectName(QStringLiteral("frmMain"));
  window.setWindowTitle(QStringLiteral("Orvanta"));
  window.resize(800, 560);
  window.show();
  return QApplication::exec();
}

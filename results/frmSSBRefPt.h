#pragma once
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
namespace platform {
class GraphControl;
}

// The graph of the transient SSB reference-point search: the probability found at each F tried,
// with the number of points and the F estimate below. Modeless; OK, Cancel and the close box
// close and delete it.
class frmSSBRefPt : public QWidget {
  Q_OBJECT

 public:
  explicit frmSSBRefPt(QWidget* parent = nullptr);

  // Kept for its callers; it draws nothing and changes nothing.
  void drawSSBGraph(const std::vector<double>& Xdata, const std::vector<double>& Ydata,
                    short intPoints, bool blnConverged);

  platform::GraphControl* GraphSSBRefPt;
  QLabel* lblZBrentResult;
  QLabel* lblMortRefPt;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
};

/*
 * Builds a modeless window that deletes itself when closed. It holds a graph that stretches with
 * the window, a label for the search result, a word-wrapped label for the mortality reference
 * point, and a right-aligned row of OK, Cancel and a disabled Help button. ShowSSBRefPt loads the
 * X and Y series into the graph point by point, titles and draws it, fills both labels and shows
 * the window without waiting for it.
 */
#include "results/frmSSBRefPt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "parameters/DialogSupport.h"
#include "platform/GraphControl.h"
#include "results/ResultWindows.h"

frmSSBRefPt::frmSSBRefPt(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmSSBRefPt"));
  setWindowTitle(QStringLiteral("SSB reference point"));
  // Closing through OK, Cancel or the close box deletes the window, so the new in ShowSSBRefPt
  // needs no matching delete.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(dialogs::Px(5295), dialogs::Px(5685));
  GraphSSBRefPt = new platform::GraphControl(this);
  GraphSSBRefPt->setObjectName(QStringLiteral("GraphSSBRefPt"));
  lblZBrentResult = new QLabel(this);
  lblZBrentResult->setObjectName(QStringLiteral("lblZBrentResult"));
  lblMortRefPt = new QLabel(this);
  lblMortRefPt->setObjectName(QStringLiteral("lblMortRefPt"));
  lblMortRefPt->setWordWrap(true);
  // Leaves room for two lines, so wrapped mortality text is not clipped.
  lblMortRefPt->setMinimumHeight(2 * fontMetrics().lineSpacing() + 4);
  // The zero rectangles are placeholders; the layouts below set the real positions.
  cmdOK = dialogs::Button(this, "cmdOK", "OK", QRect(0, 0, 84, 26));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", QRect(0, 0, 84, 26));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", QRect(0, 0, 84, 26));
  cmdHelp->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {cmdOK, cmdCancel, cmdHelp}) {
    button->setMinimumSize(84, 26);
    buttons->addWidget(button);
  }
  auto* column = new QVBoxLayout(this);
  column->addWidget(GraphSSBRefPt, 1);
  column->addWidget(lblZBrentResult);
  column->addWidget(lblMortRefPt);
  column->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmSSBRefPt::drawSSBGraph(const std::vector<double>&, const std::vector<double>&, short,
                               bool) {}

namespace resultwindows {

void ShowSSBRefPt(const SSBRefPtWindowData& data) {
  auto* window = new frmSSBRefPt(dialogs::DialogOwner());
  platform::GraphControl& graph = *window->GraphSSBRefPt;
  // The point count comes from X alone and Y is read at the same indexes, so Y must hold at least
  // as many values. Graph points are numbered from 1: point 1 is element 0, and values are
  // narrowed to float.
  const int n = static_cast<int>(data.X.size());
  graph.NumPoints(n);
  for (int i = 1; i <= n; ++i) graph.XValue(i, static_cast<float>(data.X[i - 1u]));
  for (int i = 1; i <= n; ++i) graph.Value(1, i, static_cast<float>(data.Y[i - 1u]));
  graph.LeftTitle("Probability");
  graph.BottomTitle("Fishing mortality");
  graph.Draw();
  graph.Visible(true);
  window->lblZBrentResult->setText(QString::fromStdString(data.ZBrentResult));
  window->lblMortRefPt->setText(QString::fromStdString(data.MortRefPt));
  // The window is shown, raised and activated so it comes to the front, and the function returns
  // at once.
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace resultwindows

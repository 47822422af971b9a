#include "platform/GraphChart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/GraphPalette.h"

namespace platform {
namespace {

QColor ToQColor(int paletteIndex) {
  const PaletteColor& c = kGraphPalette[static_cast<std::size_t>(paletteIndex) % 16];
  return QColor(c.red, c.green, c.blue);
}

Qt::PenStyle ToPenStyle(LinePattern pattern) {
  switch (pattern) {
    case LinePattern::Dash:
      return Qt::DashLine;
    case LinePattern::Dot:
      return Qt::DotLine;
    case LinePattern::DashDot:
      return Qt::DashDotLine;
    case LinePattern::Solid:
      break;
  }
  return Qt::SolidLine;
}

QPen SetPen(const GraphSet& set) {
  QPen pen(ToQColor(set.color));
  pen.setWidthF(1.5);
  pen.setStyle(ToPenStyle(set.pattern));
  return pen;
}

bool IsBars(GraphKind kind) { return kind == GraphKind::Bar || kind == GraphKind::Histogram; }

// Labels of the bottom axis stand on category boundaries, whose texts must differ; equal texts
// are told apart by zero-width spaces, which do not show.
QString DistinctText(const std::string& text, std::map<QString, int>& seen) {
  QString shown = QString::fromStdString(text);
  const int copies = seen[shown]++;
  return shown + QString(copies, QChar(0x200B));
}

QAbstractAxis* PointAxis(const GraphData& graph) {
  const int n = graph.NumPoints();
  const bool bars = IsBars(graph.kind) || graph.kind == GraphKind::HighLowClose;
  const double pad = (bars || n <= 1) ? 0.5 : 0.0;
  const double low = PointPosition(1) - pad;
  const double high = PointPosition(std::max(n, 1)) + pad;

  auto* axis = new QCategoryAxis();
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(low, high);
  axis->setStartValue(low - 1);
  if (n == 0) {
    // An axis without categories lays out its title in the wrong place.
    axis->append(QStringLiteral(" "), high);
    return axis;
  }
  axis->setGridLineVisible(false);
  const std::vector<int> labelled = LabelledPoints(graph);
  const std::set<int> withLabel(labelled.begin(), labelled.end());
  std::set<int> boundaries(withLabel);
  for (int p : TickPoints(graph)) boundaries.insert(p);
  std::map<QString, int> seen;
  for (int p : boundaries) {
    const std::string text =
        withLabel.count(p) != 0 ? graph.labels[static_cast<std::size_t>(p - 1)] : std::string();
    axis->append(DistinctText(text, seen), PointPosition(p));
  }
  return axis;
}

QAbstractAxis* XValueAxis(const GraphData& graph) {
  auto* axis = new QValueAxis();
  if (graph.x.empty()) return axis;
  const auto [lo, hi] = std::minmax_element(graph.x.begin(), graph.x.end());
  double low = *lo, high = *hi;
  if (!(high > low)) {
    low -= 1;
    high += 1;
  }
  axis->setRange(low, high);
  axis->applyNiceNumbers();
  return axis;
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* bottom, QAbstractAxis* left) {
  chart.addSeries(series);
  series->attachAxis(bottom);
  series->attachAxis(left);
}

double XOf(const GraphData& graph, int point) {
  return graph.useX ? graph.x[static_cast<std::size_t>(point - 1)] : PointPosition(point);
}

// A point that is not a number leaves a gap: the line stops before it and starts again after it.
void AddLines(QChart& chart, const GraphData& graph, QAbstractAxis* bottom, QAbstractAxis* left) {
  for (const GraphSet& set : graph.sets) {
    QList<QPointF> points;
    bool named = false;
    const auto flush = [&] {
      if (points.isEmpty()) return;
      auto* series = new QLineSeries();
      series->replace(points);
      series->setPen(SetPen(set));
      // One legend entry a set, on its first piece.
      if (!named) series->setName(QString::fromStdString(set.legend));
      named = true;
      Attach(chart, series, bottom, left);
      points.clear();
    };
    for (int p = 1; p <= graph.NumPoints(); ++p) {
      const float value = set.values[static_cast<std::size_t>(p - 1)];
      if (std::isfinite(value)) {
        points.append(QPointF(XOf(graph, p), value));
      } else {
        flush();
      }
    }
    flush();
  }
}

void AddBars(QChart& chart, const GraphData& graph, QAbstractAxis* bottom, QAbstractAxis* left) {
  auto* series = new QBarSeries();
  series->setBarWidth(graph.kind == GraphKind::Histogram ? 1.0 : 0.6);
  for (const GraphSet& set : graph.sets) {
    auto* bars = new QBarSet(QString::fromStdString(set.legend));
    for (float v : set.values) bars->append(v);
    bars->setColor(ToQColor(set.color));
    bars->setBorderColor(graph.kind == GraphKind::Histogram ? QColor(Qt::black)
                                                            : ToQColor(set.color));
    series->append(bars);
  }
  Attach(chart, series, bottom, left);
}

// Sets 1, 2 and 3 are high, low and close: a stroke from low to high, a tick to the right at close.
void AddHighLowClose(QChart& chart, const GraphData& graph, QAbstractAxis* bottom,
                     QAbstractAxis* left) {
  auto value = [&](int set, int p) -> double {
    if (set > graph.NumSets()) return 0;
    return graph.sets[static_cast<std::size_t>(set - 1)].values[static_cast<std::size_t>(p - 1)];
  };
  for (int p = 1; p <= graph.NumPoints(); ++p) {
    const double x = XOf(graph, p);
    if (!std::isfinite(value(1, p)) || !std::isfinite(value(2, p))) continue;
    auto* stroke = new QLineSeries();
    stroke->append(x, value(2, p));
    stroke->append(x, value(1, p));
    stroke->setPen(SetPen(graph.sets[0]));
    Attach(chart, stroke, bottom, left);
    if (graph.NumSets() >= 3 && std::isfinite(value(3, p))) {
      auto* tick = new QLineSeries();
      tick->append(x, value(3, p));
      tick->append(x + 0.2, value(3, p));
      tick->setPen(SetPen(graph.sets[2]));
      Attach(chart, tick, bottom, left);
    }
  }
}

void ShowLegend(QChart& chart, const GraphData& graph) {
  const bool any = graph.kind != GraphKind::HighLowClose && !graph.blank &&
                   std::any_of(graph.sets.begin(), graph.sets.end(),
                               [](const GraphSet& s) { return !s.legend.empty(); });
  chart.legend()->setVisible(any);
  if (!any) return;
  for (QLegendMarker* marker : chart.legend()->markers()) {
    marker->setVisible(!marker->label().isEmpty());
  }
}

}  // namespace

ValueAxisRange BuildChart(QChart& chart, const GraphData& graph) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTitle(QString::fromStdString(graph.title));

  const ValueAxisRange range = graph.fixedValueAxis ? graph.valueAxis : FittedValueRange(graph);
  auto* left = new QValueAxis();
  left->setRange(range.minimum, range.maximum);
  left->setTickCount(range.divisions + 1);
  left->setTitleText(QString::fromStdString(graph.leftTitle));
  QAbstractAxis* bottom = graph.useX ? XValueAxis(graph) : PointAxis(graph);
  bottom->setTitleText(QString::fromStdString(graph.bottomTitle));
  // Qt elides a label to the width of its category: small previews need a smaller font.
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(left), bottom}) {
    QFont font = axis->labelsFont();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    axis->setLabelsFont(font);
  }
  chart.addAxis(bottom, Qt::AlignBottom);
  chart.addAxis(left, Qt::AlignLeft);

  if (!graph.blank && graph.NumPoints() > 0) {
    switch (graph.kind) {
      case GraphKind::Line:
        AddLines(chart, graph, bottom, left);
        break;
      case GraphKind::Bar:
      case GraphKind::Histogram:
        AddBars(chart, graph, bottom, left);
        break;
      case GraphKind::HighLowClose:
        AddHighLowClose(chart, graph, bottom, left);
        break;
    }
  }
  ShowLegend(chart, graph);
  return range;
}

}  // namespace platform

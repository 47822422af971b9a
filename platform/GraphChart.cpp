#include "platform/GraphChart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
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

// The category axis only draws the ticks; its texts are invisible blanks of one line's height,
// which keep the room for the labels the graph control writes (Qt would cut its own to the width
// of a category). Boundaries need distinct texts: zero-width spaces tell the blanks apart.
QString Placeholder(int copies) { return QStringLiteral(" ") + QString(copies, QChar(0x200B)); }

QCategoryAxis* TickAxis(double low, double high, const std::vector<double>& ticks) {
  auto* axis = new QCategoryAxis();
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(low, high);
  axis->setStartValue(low - 1);
  axis->setGridLineVisible(false);
  axis->setLabelsBrush(Qt::transparent);
  int copies = 0;
  for (double tick : ticks) axis->append(Placeholder(copies++), tick);
  // An axis without categories lays out its title in the wrong place.
  if (ticks.empty()) axis->append(Placeholder(0), high);
  return axis;
}

QAbstractAxis* PointAxis(const GraphData& graph, BottomScale& scale) {
  const int n = graph.NumPoints();
  const bool bars = IsBars(graph.kind) || graph.kind == GraphKind::HighLowClose;
  const double pad = (bars || n <= 1) ? 0.5 : 0.0;
  scale.low = PointPosition(1) - pad;
  // Steps end at the last point as lines do, so that graphs of the same points line up.
  scale.high = PointPosition(std::max(n, 1)) + pad;
  std::set<int> boundaries;
  const int anchor = LabelAnchor(graph);
  for (int p : LabelledPoints(graph)) {
    boundaries.insert(p);
    const std::string& text = graph.labels[static_cast<std::size_t>(p - 1)];
    if (text.empty()) continue;
    if (p <= anchor) scale.anchor = scale.marks.size();
    scale.marks.push_back({PointPosition(p), text});
  }
  for (int p : TickPoints(graph)) boundaries.insert(p);
  std::vector<double> ticks;
  for (int p : boundaries) ticks.push_back(PointPosition(p));
  return TickAxis(scale.low, scale.high, ticks);
}

// " (×10⁶)" for labels written in millions; nothing for 0.
QString FactorText(int exponent) {
  if (exponent == 0) return {};
  static const char16_t kSuperscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  QString power;
  for (QChar digit : QString::number(std::abs(exponent))) {
    power += QChar(kSuperscripts[digit.digitValue()]);
  }
  if (exponent < 0) power.prepend(QChar(0x207B));
  return QStringLiteral(" (\u00D710") + power + QStringLiteral(")");
}

QLocale NumberLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

// A numeric bottom axis on steps of a nice size, each tick labelled with its own value.
QAbstractAxis* XValueAxis(const GraphData& graph, BottomScale& scale) {
  double low = 0, high = 1;
  if (!graph.x.empty()) {
    const auto [lo, hi] = std::minmax_element(graph.x.begin(), graph.x.end());
    low = *lo;
    high = *hi;
  }
  if (!(high > low)) {
    low -= 1;
    high += 1;
  }
  const double step = NiceStep(high - low);
  const long first = std::lround(std::floor(low / step * (1 + 1e-9)));
  const long last = std::lround(std::ceil(high / step * (1 - 1e-9)));
  scale.low = static_cast<double>(first) * step;
  scale.high = static_cast<double>(last) * step;
  const int decimals = AxisDecimals(scale.low, step);
  const QLocale locale = NumberLocale();
  std::vector<double> ticks;
  for (long k = first; k <= last; ++k) {
    const double tick = static_cast<double>(k) * step;
    ticks.push_back(tick);
    scale.marks.push_back({tick, locale.toString(tick, 'f', decimals).toStdString()});
  }
  return TickAxis(scale.low, scale.high, ticks);
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* bottom, QAbstractAxis* left) {
  chart.addSeries(series);
  series->attachAxis(bottom);
  series->attachAxis(left);
}

double XOf(const GraphData& graph, int point) {
  return graph.useX ? graph.x[static_cast<std::size_t>(point - 1)] : PointPosition(point);
}

// Where the step of a point ends: at the next point, or as far again after the last.
double NextX(const GraphData& graph, int point) {
  if (point < graph.NumPoints()) return XOf(graph, point + 1);
  if (!graph.useX || point < 2) return XOf(graph, point) + 1;
  return 2 * XOf(graph, point) - XOf(graph, point - 1);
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
    const bool steps = graph.kind == GraphKind::Step;
    for (int p = 1; p <= graph.NumPoints(); ++p) {
      const float value = set.values[static_cast<std::size_t>(p - 1)];
      if (std::isfinite(value)) {
        // A step runs flat to the next point, where the line rises or falls to the next value;
        // an equal value only lengthens the step before.
        const QPointF start(XOf(graph, p), value);
        if (steps && !points.isEmpty() && points.back() == start) {
          points.back().setX(NextX(graph, p));
        } else {
          points.append(start);
          if (steps) points.append(QPointF(NextX(graph, p), value));
        }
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

ChartScales BuildChart(QChart& chart, const GraphData& graph) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    // The drawing of a removed axis lingers until the event loop deletes it: hidden first, it
    // leaves no stray marks in a picture taken before then.
    axis->setVisible(false);
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTitle(QString::fromStdString(graph.title));
  chart.setLocale(NumberLocale());
  chart.setLocalizeNumbers(true);

  ChartScales scales;
  const ValueAxisRange range = graph.fixedValueAxis ? graph.valueAxis : FittedValueRange(graph);
  scales.value = range;
  auto* left = new QValueAxis();
  left->setRange(range.minimum, range.maximum);
  left->setTickCount(range.divisions + 1);
  // Every tick with its own value: as many decimals as the ticks need, and no more.
  const int decimals =
      AxisDecimals(range.minimum, (range.maximum - range.minimum) / std::max(range.divisions, 1));
  left->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  left->setTitleText(QString::fromStdString(graph.leftTitle));
  QAbstractAxis* bottom =
      graph.useX ? XValueAxis(graph, scales.bottom) : PointAxis(graph, scales.bottom);
  bottom->setTitleText(QString::fromStdString(graph.bottomTitle) + FactorText(graph.labelExponent));
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(left), bottom}) {
    axis->setLabelsFont(LabelFont(axis->labelsFont()));
  }
  chart.addAxis(bottom, Qt::AlignBottom);
  chart.addAxis(left, Qt::AlignLeft);

  if (!graph.blank && graph.NumPoints() > 0) {
    switch (graph.kind) {
      case GraphKind::Line:
      case GraphKind::Step:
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
  return scales;
}

QFont LabelFont(QFont font) {
  // Small previews need a font a little smaller than the window's.
  font.setPointSizeF(font.pointSizeF() * 0.85);
  return font;
}

}  // namespace platform

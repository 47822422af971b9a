#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QValueAxis>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "testsupport/Locale.h"
#include "testsupport/Screenshot.h"

using namespace platform;

namespace {

QChart& ChartOf(GraphControl& graph) {
  auto* view = graph.findChild<QChartView*>();
  EXPECT_NE(view, nullptr);
  return *view->chart();
}

// The texts the bottom axis shows, in order, at the size the graph is laid out at.
QStringList BottomLabels(GraphControl& graph, QSize size = QSize(480, 320)) {
  graph.resize(size);
  graph.Picture(size);
  QStringList texts;
  for (const GraphControl::ShownLabel& label : graph.BottomLabels()) {
    texts << QString::fromStdString(label.text);
  }
  return texts;
}

// The ticks of the bottom axis: one a category boundary.
int BottomTicks(GraphControl& graph) {
  for (QAbstractAxis* axis : ChartOf(graph).axes(Qt::Horizontal)) {
    if (auto* categories = qobject_cast<QCategoryAxis*>(axis)) return categories->count();
  }
  return 0;
}

QStringList NoteTexts(GraphControl& graph) {
  QStringList texts;
  for (QGraphicsItem* item : ChartOf(graph).childItems()) {
    if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
  }
  return texts;
}

QColor Palette(int index) {
  const PaletteColor& c = kGraphPalette[static_cast<std::size_t>(index)];
  return QColor(c.red, c.green, c.blue);
}

}  // namespace

TEST(GraphControl, PointsAndSetsKeepTheirDataWhenTheCountsChange) {
  GraphControl graph;
  EXPECT_EQ(graph.NumSets(), 1);
  EXPECT_EQ(graph.Color(1), graphcolor::Blue);
  graph.NumPoints(3);
  graph.Value(1, 2, 1.5F);
  graph.Label(2, "0.5");
  graph.NumSets(3);
  graph.Value(3, 3, 7.0F);
  graph.NumPoints(5);  // grows: old points stay, new ones are 0 and unlabelled
  EXPECT_FLOAT_EQ(graph.Value(1, 2), 1.5F);
  EXPECT_EQ(graph.Label(2), "0.5");
  EXPECT_FLOAT_EQ(graph.Value(3, 3), 7.0F);
  EXPECT_FLOAT_EQ(graph.Value(2, 5), 0.0F);
  EXPECT_EQ(graph.Label(5), "");
  EXPECT_NE(graph.Color(2), graph.Color(1));  // a new set stands out from the first
  graph.NumPoints(2);
  EXPECT_EQ(graph.Data().sets[2].values.size(), 2u);

  // Counted from 1; index 0 and one past the end are refused, as are senseless settings.
  EXPECT_THROW(graph.Value(1, 0), std::out_of_range);
  EXPECT_THROW(graph.Value(1, 3, 1.0F), std::out_of_range);
  EXPECT_THROW(graph.Color(4, 1), std::out_of_range);
  EXPECT_THROW(graph.Label(3, "x"), std::out_of_range);
  EXPECT_THROW(graph.Color(1, 16), std::invalid_argument);
  EXPECT_THROW(graph.LabelEvery(0), std::invalid_argument);
  EXPECT_THROW(graph.NumSets(0), std::invalid_argument);
  EXPECT_THROW(graph.FixValueAxis(1, 1, 5), std::invalid_argument);
}

TEST(GraphControl, SettingsShowOnlyWhenDrawnAndAGreyedCurveKeepsItsPoints) {
  GraphControl graph;
  graph.NumPoints(3);
  for (int p = 1; p <= 3; ++p) {
    graph.Value(1, p, static_cast<float>(p));
    graph.Label(p, std::to_string(p * 10));
  }
  graph.LeftTitle("Length (cm)");
  graph.BottomTitle("Age (yr)");
  EXPECT_EQ(graph.Drawn().NumPoints(), 0);  // nothing shown before Draw
  graph.Color(1, graphcolor::Blue);
  graph.Draw();
  EXPECT_EQ(graph.DrawCount(), 1);

  // An invalid input greys the last curve without touching its points.
  graph.Color(1, graphcolor::LightGrey);
  graph.Draw();
  const GraphData& shown = graph.Drawn();
  EXPECT_EQ(graph.DrawCount(), 2);
  EXPECT_EQ(shown.sets[0].color, graphcolor::LightGrey);
  EXPECT_EQ(shown.sets[0].values, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(shown.labels, (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_EQ(shown.leftTitle, "Length (cm)");

  // What the chart shows follows the drawing: one grey curve through the points, titled axes.
  QChart& chart = ChartOf(graph);
  ASSERT_EQ(chart.series().size(), 1);
  auto* line = qobject_cast<QLineSeries*>(chart.series().first());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->pen().color(), Palette(graphcolor::LightGrey));
  ASSERT_EQ(line->count(), 3);
  EXPECT_DOUBLE_EQ(line->at(2).y(), 3.0);
  EXPECT_EQ(chart.axes(Qt::Vertical).first()->titleText(), "Length (cm)");
  EXPECT_EQ(chart.axes(Qt::Horizontal).first()->titleText(), "Age (yr)");

  // Later settings wait for the next Draw.
  graph.Value(1, 1, 9.0F);
  EXPECT_FLOAT_EQ(graph.Drawn().sets[0].values[0], 1.0F);
}

TEST(GraphControl, LabelsAndTicksStandEverySoManyPointsFromTheFirst) {
  struct Case {
    int points, labelEvery, tickEvery;
    std::vector<int> labelled;
    std::size_t ticks;
  } cases[] = {
      {151, 30, 0, {1, 31, 61, 91, 121, 151}, 6},
      {11, 2, 0, {1, 3, 5, 7, 9, 11}, 6},
      {6, 1, 1, {1, 2, 3, 4, 5, 6}, 6},
      {2001, 334, 42, {1, 335, 669, 1003, 1337, 1671}, 48},
      {0, 5, 0, {}, 0},
  };
  for (const Case& c : cases) {
    GraphData data;
    data.labels.resize(static_cast<std::size_t>(c.points));
    data.labelEvery = c.labelEvery;
    data.tickEvery = c.tickEvery;
    EXPECT_EQ(LabelledPoints(data), c.labelled) << c.points;
    EXPECT_EQ(TickPoints(data).size(), c.ticks) << c.points;
  }
}

TEST(GraphControl, TheBottomAxisShowsTheLabelsOfLabelledPointsEvenWhenTheyRepeat) {
  GraphControl graph;
  graph.NumPoints(11);
  graph.LabelEvery(2);
  for (int p = 1; p <= 11; ++p) graph.Label(p, p == 1 ? "Eqm" : std::to_string((p - 1) / 4));
  graph.Draw();
  // Points 1, 3, 5, 7, 9, 11: "Eqm", then 0, 1, 1, 2, 2 (equal labels must all show).
  EXPECT_EQ(BottomLabels(graph), (QStringList{"Eqm", "0", "1", "1", "2", "2"}));

  EXPECT_EQ(BottomTicks(graph), 6);

  graph.TickEvery(1);  // ticks at every point, labels still every second one
  graph.Draw();
  EXPECT_EQ(BottomLabels(graph), (QStringList{"Eqm", "0", "1", "1", "2", "2"}));
  EXPECT_EQ(BottomTicks(graph), 11);
}

TEST(GraphControl, TheValueAxisFitsTheValuesOrStaysFixed) {
  struct Case {
    std::vector<float> values;
    double minimum, maximum;
  } cases[] = {
      {{0.0F, 0.5F, 1.0F}, 0, 1},    // a density preview peaking at 1
      {{0.4F, 0.2F, 0.1F}, 0, 0.4},  // F by year
      {{-0.3F, 0.7F}, -0.4, 0.8},    // below 0 too
      {{-0.4F, 0.4F}, -0.4, 0.4},    // single-precision ends on a step
      {{0.0F, 0.0F}, 0, 1},          // nothing to fit
      {{1234.0F}, 0, 1250},          // a single bar
      {{3.0F, 1.0F}, 0, 3},          // counts: whole steps, never 0.5
      {{2.5F, 1.0F}, 0, 2.5},
  };
  for (const Case& c : cases) {
    GraphData data;
    data.labels.resize(c.values.size());
    data.sets[0].values = c.values;
    const ValueAxisRange range = FittedValueRange(data);
    EXPECT_NEAR(range.minimum, c.minimum, 1e-9) << c.values.size();
    EXPECT_NEAR(range.maximum, c.maximum, 1e-9) << c.values.front();
    EXPECT_GE(range.divisions, c.values.front() == 0 && c.values.back() == 0 ? 1 : 2);
  }

  GraphControl graph;
  graph.NumPoints(6);
  for (int p = 1; p <= 6; ++p) graph.Value(1, p, 1.0F);
  graph.FixValueAxis(0, 1.2, 6);
  graph.Draw();
  EXPECT_DOUBLE_EQ(graph.ValueAxis().maximum, 1.2);
  auto* axis = qobject_cast<QValueAxis*>(ChartOf(graph).axes(Qt::Vertical).first());
  ASSERT_NE(axis, nullptr);
  EXPECT_DOUBLE_EQ(axis->max(), 1.2);
  EXPECT_EQ(axis->tickCount(), 7);
}

TEST(GraphControl, HistogramsIntervalsBlankDisplayAndNotes) {
  GraphControl graph;
  graph.Kind(GraphKind::Histogram);
  graph.NumPoints(4);
  for (int p = 1; p <= 4; ++p) graph.Value(1, p, static_cast<float>(p * p));
  graph.Draw();
  ASSERT_EQ(ChartOf(graph).series().size(), 1);
  auto* bars = qobject_cast<QBarSeries*>(ChartOf(graph).series().first());
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->barSets().first()->count(), 4);
  EXPECT_DOUBLE_EQ(bars->barSets().first()->at(3), 16.0);

  graph.AddNote("Not possible: 3", NotePlace::FarCorner);
  ASSERT_EQ(graph.Notes().size(), 1u);
  EXPECT_EQ(graph.Notes()[0].text, "Not possible: 3");
  EXPECT_EQ(NoteTexts(graph), QStringList{"Not possible: 3"});
  graph.Draw();  // a new drawing starts without the notes of the last one
  EXPECT_TRUE(graph.Notes().empty());
  EXPECT_TRUE(NoteTexts(graph).isEmpty());

  // A median with a dashed probability interval: three lines, with their own patterns.
  graph.Kind(GraphKind::Line);
  graph.NumSets(3);
  for (int set : {1, 3}) {
    graph.Color(set, graphcolor::Red);
    graph.Pattern(set, LinePattern::Dash);
  }
  graph.Legend(2, "Median");
  graph.Draw();
  const QList<QAbstractSeries*> lines = ChartOf(graph).series();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(qobject_cast<QLineSeries*>(lines[0])->pen().style(), Qt::DashLine);
  EXPECT_EQ(qobject_cast<QLineSeries*>(lines[1])->pen().style(), Qt::SolidLine);
  EXPECT_EQ(qobject_cast<QLineSeries*>(lines[2])->pen().color(), Palette(graphcolor::Red));
  EXPECT_TRUE(ChartOf(graph).legend()->isVisible());

  graph.Blank(true);
  graph.Draw();
  EXPECT_TRUE(ChartOf(graph).series().isEmpty());
  EXPECT_EQ(graph.Drawn().sets.size(), 3u);  // the data stays for the next curve display
}

TEST(GraphControl, RendersEveryKindOffscreenToPictures) {
  const QDir folder(QStringLiteral(ORVANTA_SCREENSHOT_DIR));
  ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
  struct Case {
    const char* file;
    GraphKind kind;
    int sets;
  } cases[] = {
      {"graph-line.png", GraphKind::Line, 1},
      {"graph-interval.png", GraphKind::Line, 3},
      {"graph-histogram.png", GraphKind::Histogram, 1},
      {"graph-bars.png", GraphKind::Bar, 2},
      {"graph-high-low-close.png", GraphKind::HighLowClose, 3},
  };
  for (const Case& c : cases) {
    GraphControl graph;
    graph.resize(480, 320);
    graph.Kind(c.kind);
    graph.NumSets(c.sets);
    const int n = c.kind == GraphKind::HighLowClose ? 7 : 31;
    graph.NumPoints(n);
    graph.LabelEvery(c.kind == GraphKind::HighLowClose ? 1 : 5);
    for (int p = 1; p <= n; ++p) {
      const double x = (p - 1) / 10.0;
      graph.Label(p, QString::number(x).toStdString());
      for (int s = 1; s <= c.sets; ++s) {
        // Three sets: lower, median and upper; high, low and close.
        const double three[2][3] = {{0.8, 1.0, 1.2}, {1.2, 0.8, 1.0}};
        const double spread =
            c.sets == 3 ? three[c.kind == GraphKind::HighLowClose][s - 1] : 1.0 + 0.3 * s;
        graph.Value(s, p, static_cast<float>(spread * std::exp(-(x - 1.5) * (x - 1.5))));
      }
    }
    if (c.sets == 3 && c.kind == GraphKind::Line) {
      graph.Pattern(1, LinePattern::Dash);
      graph.Pattern(3, LinePattern::Dash);
      graph.Color(3, graph.Color(1));
    }
    graph.Title(c.file);
    graph.LeftTitle("Value");
    graph.BottomTitle("Fishing mortality");
    graph.Draw();
    graph.AddNote("Not possible: 2", NotePlace::FarCorner);
    const QImage picture = graph.Picture();
    EXPECT_EQ(picture.size(), QSize(480, 320)) << c.file;
    EXPECT_TRUE(picture.save(folder.filePath(QString::fromLatin1(c.file)))) << c.file;
    EXPECT_TRUE(graph.SavePicture(folder.filePath(QString::fromLatin1(c.file)).toStdString()));
  }
}

// A point that is not a number is a gap in its line, never joined to its neighbours; the value
// axis fits the numbers alone.
TEST(GraphControl, PointThatIsNotANumberLeavesAGap) {
  GraphControl graph;
  graph.Kind(GraphKind::Line);
  graph.NumSets(2);
  graph.NumPoints(6);
  const float gap = std::nanf("");
  const float first[] = {1, 2, gap, 4, 5, gap};
  for (int p = 1; p <= 6; ++p) {
    graph.Value(1, p, first[p - 1]);
    graph.Value(2, p, static_cast<float>(p));
  }
  graph.Legend(1, "Median");
  graph.Draw();
  QList<QLineSeries*> lines;
  for (QAbstractSeries* series : ChartOf(graph).series()) {
    lines << qobject_cast<QLineSeries*>(series);
  }
  ASSERT_EQ(lines.size(), 3);  // set 1 in two pieces, set 2 whole
  EXPECT_EQ(lines[0]->points(), (QList<QPointF>{{0, 1}, {1, 2}}));
  EXPECT_EQ(lines[1]->points(), (QList<QPointF>{{3, 4}, {4, 5}}));
  EXPECT_EQ(lines[2]->count(), 6);
  EXPECT_EQ(lines[0]->name(), QStringLiteral("Median"));
  EXPECT_TRUE(lines[1]->name().isEmpty());  // one legend entry for the set
  EXPECT_DOUBLE_EQ(graph.ValueAxis().maximum, 6.0);

  graph.Kind(GraphKind::HighLowClose);
  graph.NumSets(3);
  graph.Draw();  // strokes only where high and low are numbers
  for (QAbstractSeries* series : ChartOf(graph).series()) {
    for (const QPointF& point : qobject_cast<QLineSeries*>(series)->points()) {
      EXPECT_TRUE(std::isfinite(point.y()));
    }
  }
}

TEST(GraphControl, EachValueTickIsWrittenWithTheDecimalsItNeeds) {
  struct Case {
    double minimum, step;
    int decimals;
  } cases[] = {
      {0, 0.25, 2},   {0.75, 1.5, 2},  {0, 200, 0},   {0, 0.1, 1},    {0, 1e-7, 7},
      {-0.4, 0.2, 1}, {0, 1.0 / 3, 3}, {0, 2.5e6, 0}, {0, 0.0025, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AxisDecimals(c.minimum, c.step), c.decimals) << c.minimum << " " << c.step;
  }

  // A histogram counts: its axis runs in whole steps written without decimals ("1000").
  GraphControl graph;
  graph.Kind(GraphKind::Histogram);
  graph.NumPoints(3);
  graph.Value(1, 1, 1000.0F);
  graph.Value(1, 2, 3.0F);
  graph.Draw();
  auto* counts = qobject_cast<QValueAxis*>(ChartOf(graph).axes(Qt::Vertical).first());
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(counts->labelFormat(), QStringLiteral("%.0f"));
  graph.FixValueAxis(0.75, 3.75, 2);  // ticks 0.75, 2.25, 3.75
  graph.Draw();
  auto* fixed = qobject_cast<QValueAxis*>(ChartOf(graph).axes(Qt::Vertical).first());
  EXPECT_EQ(fixed->labelFormat(), QStringLiteral("%.2f"));
}

// Under German both axes write a decimal comma: the value axis through the chart's locale, the
// bottom labels through the user's.
TEST(GraphControl, BothAxesWriteTheUsersDecimalSign) {
  testsupport::DefaultLocale german("de_DE");
  GraphControl graph;
  graph.Kind(GraphKind::Line);
  graph.NumPoints(2);
  graph.Value(1, 1, 0.25F);
  graph.Value(1, 2, 0.5F);
  graph.Draw();
  const QChart& chart = ChartOf(graph);
  EXPECT_TRUE(chart.localizeNumbers());
  EXPECT_EQ(chart.locale().decimalPoint(), QStringLiteral(","));
  EXPECT_EQ(chart.locale().toString(0.25, 'f', 2), QStringLiteral("0,25"));
}

TEST(GraphControl, LabelsAreThinnedUntilNeighboursKeepTheirDistance) {
  struct Case {
    std::vector<double> centres, widths;
    int every;
    std::vector<double> lefts;
  } cases[] = {
      // Room for all: centred under their points.
      {{50, 100, 150}, {20, 20, 20}, 1, {40, 90, 140}},
      // Too wide for every one: every second, from the first.
      {{50, 80, 110, 140, 170}, {40, 40, 40, 40, 40}, 2, {30, 90, 150}},
      // Ends pushed inwards to stay whole: the last one ends at the right edge.
      {{0, 100, 200}, {30, 30, 40}, 1, {1, 85, 159}},
  };
  for (const Case& c : cases) {
    const LabelPlacement placement = PlaceLabels(c.centres, c.widths, 1, 199, 5);
    EXPECT_EQ(placement.every, c.every);
    ASSERT_EQ(placement.lefts.size(), c.lefts.size());
    for (std::size_t k = 0; k < c.lefts.size(); ++k)
      EXPECT_DOUBLE_EQ(placement.lefts[k], c.lefts[k]);
  }
  EXPECT_TRUE(PlaceLabels({}, {}, 0, 100, 5).shown.empty());
}

// Whatever the number of points and the length of the texts, the bottom axis shows whole labels
// of labelled points, inside the graph and apart from each other, the first one always.
TEST(GraphControl, BottomLabelsAreNeverCutNorOverlap) {
  struct Case {
    const char* name;
    GraphKind kind;
    int points, labelEvery, tickEvery;
    std::function<std::string(int)> label;
    QSize size;
    int fewest;  // labels that must show at least
  } cases[] = {
      // One F level: seven points of a high-low-close graph in a result window's graph.
      {"one-F-level", GraphKind::HighLowClose, 7, 1, 0,
       [](int p) { return QString::number(p * 0.05, 'f', 3).toStdString(); }, QSize(273, 190), 4},
      // 2000 years: labels every 334 points and ticks every 42.
      {"2000-years", GraphKind::Line, 2001, 334, 42,
       [](int p) { return p == 1 ? std::string("Eqm") : std::to_string(p - 1); }, QSize(273, 190),
       4},
      // Near-equal values binned: long labels under narrow bars.
      {"near-equal", GraphKind::Histogram, 13, 3, 0,
       [](int p) { return QString::number(2.27 + p * 3e-7, 'f', 7).toStdString(); },
       QSize(273, 190), 2},
      // A small preview whose last label stands at the right end.
      {"preview", GraphKind::Line, 101, 50, 50,
       [](int p) { return std::to_string((p - 1) * 1234 / 100); }, QSize(160, 120), 3},
  };
  for (const Case& c : cases) {
    GraphControl graph;
    graph.Kind(c.kind);
    graph.NumSets(c.kind == GraphKind::HighLowClose ? 3 : 1);
    graph.NumPoints(c.points);
    graph.LabelEvery(c.labelEvery);
    graph.TickEvery(c.tickEvery);
    std::vector<std::string> labelled;
    for (int p = 1; p <= c.points; ++p) {
      graph.Label(p, c.label(p));
      graph.Value(1, p, static_cast<float>(p % 7));
      if ((p - 1) % c.labelEvery == 0) labelled.push_back(c.label(p));
    }
    graph.BottomTitle("Fishing mortality");
    graph.Draw();
    const QStringList texts = BottomLabels(graph, c.size);
    const auto& shown = graph.BottomLabels();
    ASSERT_GE(texts.size(), c.fewest) << c.name;
    EXPECT_EQ(texts.first().toStdString(), labelled.front()) << c.name;
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_NE(std::find(labelled.begin(), labelled.end(), shown[k].text), labelled.end())
          << c.name << ": " << shown[k].text;
      EXPECT_GE(shown[k].box.left(), 0) << c.name << ": " << shown[k].text;
      EXPECT_LE(shown[k].box.right(), c.size.width()) << c.name << ": " << shown[k].text;
      if (k > 0) {
        EXPECT_GT(shown[k].box.left(), shown[k - 1].box.right()) << c.name;
      }
    }
    const QString file = QStringLiteral("graph-labels-%1.png").arg(QString::fromLatin1(c.name));
    EXPECT_TRUE(testsupport::SaveScreenshot(graph.grab().toImage(), file));
  }
}

// F set from a year on: flat through the year, rising or falling where the next year starts.
TEST(GraphControl, StepsHoldEachValueUntilTheNextPoint) {
  GraphControl graph;
  graph.Kind(GraphKind::Step);
  graph.NumPoints(3);
  const float f[] = {0.4F, 0.2F, 0.2F};
  for (int p = 1; p <= 3; ++p) graph.Value(1, p, f[p - 1]);
  graph.Draw();
  ASSERT_EQ(ChartOf(graph).series().size(), 1);
  auto* line = qobject_cast<QLineSeries*>(ChartOf(graph).series().first());
  const QList<QPointF> expected{{0, 0.4F}, {1, 0.4F}, {1, 0.2F}, {3, 0.2F}};
  EXPECT_EQ(line->points(), expected);
  auto* bottom = qobject_cast<QCategoryAxis*>(ChartOf(graph).axes(Qt::Horizontal).first());
  ASSERT_NE(bottom, nullptr);
  // The axis ends at the last point as a line graph's does, so that a step in F stands over the
  // change it causes in the graphs beside it.
  EXPECT_DOUBLE_EQ(bottom->max(), 2.0);
  graph.Kind(GraphKind::Line);
  graph.Draw();
  bottom = qobject_cast<QCategoryAxis*>(ChartOf(graph).axes(Qt::Horizontal).first());
  EXPECT_DOUBLE_EQ(bottom->max(), 2.0);
}

// Numeric labels of one axis: every one with the same decimals, as many as the values need, and
// values of a million or more in a unit of a power of ten that the title names.
TEST(GraphControl, NumericLabelsShareTheDecimalsTheirValuesNeed) {
  struct Case {
    const char* name;
    std::vector<double> values;  // of the labelled points
    int exponent, decimals;
  } cases[] = {
      {"growth ages", {0, 7.4, 14.8, 22.2, 29.6, 37}, 0, 1},
      {"steps summed", {0, 0.1 + 0.2, 0.1 + 0.2 + 0.3, 1.2000000000000002}, 0, 1},
      {"a biomass", {734, 984, 1234, 1484, 1734}, 0, 0},
      {"bin centres", {0.4526, 0.455, 0.4574}, 0, 4},
      {"a third", {0, 1.0 / 3, 2.0 / 3, 1}, 0, 3},
      {"whole", {0, 10, 20}, 0, 0},
      {"one value", {2.5}, 0, 1},
      {"a thousand millions", {1e15, 2e15, 3e15}, 15, 0},
      {"just a million", {0, 5e5, 1e6}, 6, 1},
      {"below a million", {0, 5e5, 999999}, 0, 0},
      {"none", {}, 0, 0},
  };
  for (const Case& c : cases) {
    const NumberLabels chosen = ChooseNumberLabels(c.values);
    EXPECT_EQ(chosen.exponent, c.exponent) << c.name;
    EXPECT_EQ(chosen.decimals, c.decimals) << c.name;
  }

  testsupport::DefaultLocale german("de_DE");
  GraphControl graph;
  graph.NumPoints(6);
  graph.LabelEvery(2);
  graph.BottomTitle("R0 (billions)");
  for (int p = 1; p <= 6; ++p) graph.LabelValue(p, 1.5e15 * p);
  graph.Draw();
  EXPECT_TRUE(graph.Label(1).empty());  // the text is written when drawn
  EXPECT_EQ(graph.Drawn().labelExponent, 15);
  EXPECT_EQ(graph.Drawn().labels[0], "1,5");
  EXPECT_EQ(graph.Drawn().labels[1], "3,0");  // not labelled, written alike
  EXPECT_EQ(graph.Drawn().labels[2], "4,5");
  EXPECT_EQ(ChartOf(graph).axes(Qt::Horizontal).first()->titleText(),
            QString::fromUtf8("R0 (billions) (\u00D710\u00B9\u2075)"));
  // A text label replaces the number and takes the factor away.
  for (int p = 1; p <= 6; ++p) graph.Label(p, std::to_string(p));
  graph.Draw();
  EXPECT_EQ(graph.Drawn().labelExponent, 0);
  EXPECT_EQ(graph.Drawn().labels[0], "1");
  EXPECT_EQ(ChartOf(graph).axes(Qt::Horizontal).first()->titleText(), "R0 (billions)");
}

// However few labels there is room for, the anchor's label shows, and the others are counted
// from it.
TEST(GraphControl, TheAnchorsLabelAlwaysShows) {
  GraphData data;
  data.labels.resize(7);
  data.labelEvery = 2;
  data.labelAnchor = 4;
  EXPECT_EQ(LabelledPoints(data), (std::vector<int>{2, 4, 6}));
  const LabelPlacement placement =
      PlaceLabels({10, 40, 70, 100, 130, 160, 190}, std::vector<double>(7, 40), 1, 199, 5, 3);
  EXPECT_EQ(placement.shown, (std::vector<std::size_t>{1, 3, 5}));

  GraphControl graph;
  graph.Kind(GraphKind::HighLowClose);
  graph.NumSets(3);
  graph.NumPoints(7);
  graph.LabelAnchor(4);
  for (int p = 1; p <= 7; ++p) graph.Label(p, "0.0" + std::to_string(p * 75));
  graph.Draw();
  const QStringList shown = BottomLabels(graph, QSize(120, 120));
  EXPECT_TRUE(shown.contains(QStringLiteral("0.0300"))) << shown.join(' ').toStdString();
  EXPECT_LT(shown.size(), 7);
}

// A note in the far corner stands above the plot area, where no bar covers it.
TEST(GraphControl, ANoteInTheFarCornerStandsClearOfTheBars) {
  GraphControl graph;
  graph.Kind(GraphKind::Histogram);
  graph.NumPoints(5);
  for (int p = 1; p <= 5; ++p) graph.Value(1, p, static_cast<float>(p));  // tallest on the right
  graph.Draw();
  graph.AddNote("Not possible: 12", NotePlace::FarCorner);
  graph.resize(360, 240);
  graph.Picture(QSize(360, 240));
  QCoreApplication::processEvents();  // the chart lays itself out again
  ASSERT_EQ(graph.NoteBoxes().size(), 1u);
  const QRectF note = graph.NoteBoxes()[0];
  const QRectF area = graph.PlotArea();
  EXPECT_FALSE(note.intersects(area)) << note.bottom() << " " << area.top();
  EXPECT_GE(note.top(), 0);
  EXPECT_LE(note.right(), area.right() + 1);
  EXPECT_TRUE(graph.grab().save(
      QDir(QStringLiteral(ORVANTA_SCREENSHOT_DIR)).filePath(QStringLiteral("graph-note.png"))));
}

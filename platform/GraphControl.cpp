/*
 * The graph widget. Each setter checks its input and changes only data_. Draw copies data_ into
 * drawn_, writes the numeric labels into that copy and rebuilds. Rebuild hands drawn_ to
 * BuildChart, which fills the chart and returns the scales kept in scales_. Bottom labels and
 * notes are separate text items laid on the chart in its pixels. They are placed against the plot
 * area and placed again on each plotAreaChanged. Notes live only in drawn_, so the next Draw drops
 * them.
 */
#include "platform/GraphControl.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLegend>
#include <QLocale>
#include <cmath>
#include <stdexcept>

#include "platform/GraphPalette.h"

namespace platform {
namespace {

// Every refused setting throws here, before data_ is touched.
void Refuse(const char* what) { throw std::invalid_argument(what); }

// How far below the plot area the bottom labels start, past the ticks.
constexpr double kLabelDrop = 6;
// The chart's margin on every side; KeepRoomForNotes raises only the top one.
constexpr int kMargin = 4;

// The numeric labels written as the axis needs them, into the texts of their points.
void WriteNumberLabels(GraphData& graph) {
  // Reset first, so that a graph with no finite label value names no factor in its bottom title.
  graph.labelExponent = 0;
  std::vector<double> values;
  // Only the labelled points choose the decimals and exponent, but every finite value is written
  // with them.
  for (int p : LabelledPoints(graph)) {
    values.push_back(graph.labelValues[static_cast<std::size_t>(p - 1)]);
  }
  const NumberLabels chosen = ChooseNumberLabels(values);
  bool any = false;
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // For example, with exponent 6, 2500000 is shown as 2.5.
  const double scale = std::pow(10.0, -chosen.exponent);
  for (std::size_t i = 0; i < graph.labelValues.size(); ++i) {
    const double value = graph.labelValues[i];
    // NaN marks a point whose label is text (Label stores NaN), so that text stays as it is.
    if (!std::isfinite(value)) continue;
    any = true;
    double shown = value * scale;
    // No "-0.0" for a value that rounds to nothing.
    if (std::abs(shown) < 0.5 * std::pow(10.0, -chosen.decimals)) shown = 0;
    graph.labels[i] = locale.toString(shown, 'f', chosen.decimals).toStdString();
  }
  if (any) graph.labelExponent = chosen.exponent;
}

}  // namespace

GraphControl::GraphControl(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  chart_ = new QChart();
  chart_->legend()->hide();
  chart_->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
  chart_->setBackgroundRoundness(0);
  // The view is a child widget, so it goes with the control.
  view_ = new QChartView(chart_, this);  // takes the chart
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  // The plot area moves on a resize or a margin change. Notes and labels are in chart pixels, so
  // they must follow it.
  connect(chart_, &QChart::plotAreaChanged, this, [this] {
    PlaceNotes();
    PlaceLabels();
  });
  // drawn_ starts as a copy of the settings without a Draw, so the chart shows from the start
  // while DrawCount stays 0.
  data_.sets[0].color = DefaultSetColor(1);
  drawn_ = data_;
  Rebuild();
}

GraphControl::~GraphControl() = default;

void GraphControl::Kind(GraphKind kind) { data_.kind = kind; }

// A negative count is refused with nothing changed. New points get a NaN label value (no number),
// x 0 and values 0. Shrinking drops the last points.
void GraphControl::NumPoints(int points) {
  if (points < 0) Refuse("Invalid number of points");
  const auto n = static_cast<std::size_t>(points);
  data_.labels.resize(n);
  data_.labelValues.resize(n, std::nan(""));
  data_.x.resize(n, 0.0F);
  for (GraphSet& set : data_.sets) set.values.resize(n, 0.0F);
}

// Sets that stay keep everything. New sets get a zero for each point and their default colour, and
// shrinking drops the last sets.
void GraphControl::NumSets(int sets) {
  if (sets < 1) Refuse("Invalid number of sets");
  const int old = data_.NumSets();
  data_.sets.resize(static_cast<std::size_t>(sets));
  for (int s = old + 1; s <= sets; ++s) {
    GraphSet& set = data_.sets[static_cast<std::size_t>(s - 1)];
    // Sized by labels, which NumPoints keeps the same length as every set's values.
    set.values.assign(data_.labels.size(), 0.0F);
    set.color = DefaultSetColor(s);
  }
}

GraphSet& GraphControl::SetAt(int set) {
  if (set < 1 || set > data_.NumSets()) throw std::out_of_range("Graph set out of range");
  return data_.sets[static_cast<std::size_t>(set - 1)];
}

const GraphSet& GraphControl::SetAt(int set) const {
  // Reuses the range check of the non-const overload, which changes nothing.
  return const_cast<GraphControl*>(this)->SetAt(set);
}

std::size_t GraphControl::PointIndex(int point) const {
  if (point < 1 || point > data_.NumPoints()) throw std::out_of_range("Graph point out of range");
  return static_cast<std::size_t>(point - 1);
}

float GraphControl::Value(int set, int point) const { return SetAt(set).values[PointIndex(point)]; }

void GraphControl::Value(int set, int point, float value) {
  const std::size_t index = PointIndex(point);
  SetAt(set).values[index] = value;
}

std::string GraphControl::Label(int point) const { return data_.labels[PointIndex(point)]; }

void GraphControl::Label(int point, const std::string& text) {
  const std::size_t index = PointIndex(point);
  data_.labels[index] = text;
  // A text label clears the numeric value, so WriteNumberLabels leaves this text alone.
  data_.labelValues[index] = std::nan("");
}

double GraphControl::LabelValue(int point) const { return data_.labelValues[PointIndex(point)]; }

void GraphControl::LabelValue(int point, double value) {
  const std::size_t index = PointIndex(point);
  // Cleared text: Draw writes the number into drawn_ only, so data_ keeps it empty.
  data_.labels[index].clear();
  data_.labelValues[index] = value;
}

float GraphControl::XValue(int point) const { return data_.x[PointIndex(point)]; }

void GraphControl::XValue(int point, float x) {
  data_.x[PointIndex(point)] = x;
  // Nothing in this control sets useX back to false.
  data_.useX = true;
}

void GraphControl::LabelEvery(int points) {
  if (points < 1) Refuse("Invalid label spacing");
  data_.labelEvery = points;
}

void GraphControl::LabelAnchor(int point) {
  if (point < 1) Refuse("Invalid label anchor");
  data_.labelAnchor = point;
}

void GraphControl::TickEvery(int points) {
  // Zero is allowed: a tick at each label.
  if (points < 0) Refuse("Invalid tick spacing");
  data_.tickEvery = points;
}

void GraphControl::Title(const std::string& text) { data_.title = text; }
void GraphControl::LeftTitle(const std::string& text) { data_.leftTitle = text; }
void GraphControl::BottomTitle(const std::string& text) { data_.bottomTitle = text; }

int GraphControl::Color(int set) const { return SetAt(set).color; }

void GraphControl::Color(int set, int paletteIndex) {
  if (!IsPaletteIndex(paletteIndex)) Refuse("Invalid colour");
  SetAt(set).color = paletteIndex;
}

LinePattern GraphControl::Pattern(int set) const { return SetAt(set).pattern; }
void GraphControl::Pattern(int set, LinePattern pattern) { SetAt(set).pattern = pattern; }
std::string GraphControl::Legend(int set) const { return SetAt(set).legend; }
void GraphControl::Legend(int set, const std::string& text) { SetAt(set).legend = text; }

void GraphControl::FixValueAxis(double minimum, double maximum, int divisions) {
  // The negated comparison also refuses NaN bounds.
  if (!(maximum > minimum) || divisions < 1) Refuse("Invalid axis range");
  data_.fixedValueAxis = true;
  data_.valueAxis = {minimum, maximum, divisions};
}

void GraphControl::FitValueAxis() { data_.fixedValueAxis = false; }

// The range of the last drawing, which may have been fitted, not the setting in data_.
ValueAxisRange GraphControl::ValueAxis() const { return scales_.value; }

void GraphControl::Blank(bool blank) { data_.blank = blank; }

void GraphControl::Draw() {
  // Label texts are written into the copy, so data_ keeps its numeric label values for later
  // draws.
  drawn_ = data_;
  drawn_.notes.clear();
  WriteNumberLabels(drawn_);
  ++drawCount_;
  Rebuild();
}

void GraphControl::Rebuild() {
  // Note items are children of the chart, not series, so removeAllSeries in BuildChart would leave
  // them.
  for (QGraphicsSimpleTextItem* item : noteItems_) delete item;
  noteItems_.clear();
  scales_ = BuildChart(*chart_, drawn_);
  // With no notes left this resets the top margin to kMargin.
  KeepRoomForNotes();
  // Called directly, because the plot area may not change and then no plotAreaChanged arrives.
  PlaceLabels();
}

void GraphControl::AddNote(const std::string& text, NotePlace place) {
  // Notes and items are pushed together, so index i of one matches index i of the other.
  drawn_.notes.push_back({text, place});
  auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(text), chart_);
  // Above the series, so no bar or line covers the note.
  item->setZValue(10);
  noteItems_.push_back(item);
  KeepRoomForNotes();
  PlaceNotes();
}

// A line's room above the plot area while a note stands in the far corner.
void GraphControl::KeepRoomForNotes() {
  int top = kMargin;
  // Bounded by both sizes, in case the two lists differ in length.
  for (std::size_t i = 0; i < noteItems_.size() && i < drawn_.notes.size(); ++i) {
    if (drawn_.notes[i].place == NotePlace::FarCorner) {
      top = std::max(top,
                     kMargin + static_cast<int>(std::ceil(noteItems_[i]->boundingRect().height())));
    }
  }
  QMargins margins = chart_->margins();
  // Set only on change, since each change lays the chart out again and re-places notes and labels.
  if (margins.top() != top) {
    margins.setTop(top);
    chart_->setMargins(margins);  // the plot area moves: the notes and labels follow it
  }
}

void GraphControl::PlaceNotes() {
  const QRectF area = chart_->plotArea();
  for (std::size_t i = 0; i < noteItems_.size() && i < drawn_.notes.size(); ++i) {
    QGraphicsSimpleTextItem* item = noteItems_[i];
    const QRectF box = item->boundingRect();
    if (drawn_.notes[i].place == NotePlace::Centre) {
      item->setPos(area.center() - box.center());
    } else {
      // Right-aligned to the plot area, its bottom one pixel above the area's top, inside the room
      // KeepRoomForNotes kept.
      item->setPos(area.right() - box.width(), area.top() - box.height() - 1);
    }
  }
}

std::vector<QRectF> GraphControl::NoteBoxes() const {
  std::vector<QRectF> boxes;
  for (const QGraphicsSimpleTextItem* item : noteItems_) {
    // Mapped to the chart's pixels, the same space as PlotArea.
    boxes.push_back(item->mapRectToParent(item->boundingRect()));
  }
  return boxes;
}

QRectF GraphControl::PlotArea() const { return chart_->plotArea(); }

void GraphControl::PlaceLabels() {
  // Rebuilt from scratch on each call, so the shown labels always match the present size.
  for (QGraphicsSimpleTextItem* item : labelItems_) delete item;
  labelItems_.clear();
  shownLabels_.clear();
  const QRectF area = chart_->plotArea();
  const BottomScale& bottom = scales_.bottom;
  // Nothing to place before the first layout, without marks, or on an empty range.
  if (area.width() <= 0 || bottom.marks.empty() || !(bottom.high > bottom.low)) return;
  QFont font;
  QBrush brush(Qt::black);
  if (const QList<QAbstractAxis*> axes = chart_->axes(Qt::Vertical); !axes.isEmpty()) {
    // As the left axis writes its labels.
    font = axes.first()->labelsFont();
    brush = axes.first()->labelsBrush();
  }
  const QFontMetricsF metrics(font);
  std::vector<double> centres, widths;
  for (const AxisMark& mark : bottom.marks) {
    // For example, with low -0.5 and high 9.5, a mark at 4 gives 0.45. With an area left of 40 and
    // width 200, its centre is at 130.
    const double at = (mark.position - bottom.low) / (bottom.high - bottom.low);
    centres.push_back(area.left() + at * area.width());
    widths.push_back(metrics.horizontalAdvance(QString::fromStdString(mark.text)));
  }
  // The whole chart width, less one pixel at each side, so labels may run past the plot area.
  const double room = chart_->size().width();
  const LabelPlacement placement = platform::PlaceLabels(
      centres, widths, 1, room - 1, metrics.horizontalAdvance(QChar('0')), bottom.anchor);
  // Below the ticks, where the axis keeps a line's room for them.
  const double top = area.bottom() + kLabelDrop;
  // placement.shown holds indexes into the marks; lefts runs parallel to it.
  for (std::size_t k = 0; k < placement.shown.size(); ++k) {
    const AxisMark& mark = bottom.marks[placement.shown[k]];
    auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(mark.text), chart_);
    item->setFont(font);
    item->setBrush(brush);
    item->setPos(placement.lefts[k], top);
    labelItems_.push_back(item);
    // Recorded in chart pixels for BottomLabels.
    shownLabels_.push_back({mark.text, item->mapRectToParent(item->boundingRect())});
  }
}

void GraphControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
}

QImage GraphControl::Picture(QSize minimum) {
  // Only a control that is not visible is enlarged to the minimum; a visible one keeps its size.
  if (!isVisible()) resize(size().expandedTo(minimum));
  view_->setGeometry(rect());
  return grab().toImage();
}

bool GraphControl::SavePicture(const std::string& fileName) {
  return Picture().save(QString::fromStdString(fileName));
}

void GraphControl::CopyPicture() {
  // The clipboard needs a GUI application; without one nothing is copied.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  QGuiApplication::clipboard()->setImage(Picture());
}

}  // namespace platform

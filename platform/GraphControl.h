#pragma once
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/GraphChart.h"
#include "platform/GraphData.h"

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;

namespace platform {

// The graph of the previews and result windows. Settings collect in Data() and show only when
// Draw() is called; Drawn() is what the last Draw() put on screen. Points and sets count from 1;
// an index out of range throws std::out_of_range, a refused setting std::invalid_argument.
class GraphControl : public QWidget {
  Q_OBJECT

 public:
  explicit GraphControl(QWidget* parent = nullptr);
  ~GraphControl() override;

  GraphKind Kind() const { return data_.kind; }
  void Kind(GraphKind kind);

  // Changing a count keeps the values, labels and settings of the points and sets that stay.
  int NumPoints() const { return data_.NumPoints(); }
  void NumPoints(int points);
  int NumSets() const { return data_.NumSets(); }
  void NumSets(int sets);

  float Value(int set, int point) const;
  void Value(int set, int point, float value);
  std::string Label(int point) const;
  void Label(int point, const std::string& text);
  // A label that is a number: Draw() writes every numeric label of the axis with the same
  // decimals, as many as the values need, and values of a million or more divided by a power of
  // ten that the bottom title then names. A text label given later replaces it.
  double LabelValue(int point) const;
  void LabelValue(int point, double value);
  // Giving a point an x position puts every point on a numeric bottom axis.
  float XValue(int point) const;
  void XValue(int point, float x);

  int LabelEvery() const { return data_.labelEvery; }
  void LabelEvery(int points);
  // The point whose label always shows, however few labels the axis has room for; the labels
  // every so many points are counted from it.
  int LabelAnchor() const { return data_.labelAnchor; }
  void LabelAnchor(int point);
  int TickEvery() const { return data_.tickEvery; }
  void TickEvery(int points);  // 0: a tick at each label

  const std::string& Title() const { return data_.title; }
  void Title(const std::string& text);
  const std::string& LeftTitle() const { return data_.leftTitle; }
  void LeftTitle(const std::string& text);
  const std::string& BottomTitle() const { return data_.bottomTitle; }
  void BottomTitle(const std::string& text);

  // Colour of a set as an index into kGraphPalette (graphcolor::Blue drawn, LightGrey greyed).
  int Color(int set) const;
  void Color(int set, int paletteIndex);
  LinePattern Pattern(int set) const;
  void Pattern(int set, LinePattern pattern);
  std::string Legend(int set) const;
  void Legend(int set, const std::string& text);

  // The value axis: fitted to the values, or fixed from minimum to maximum in divisions.
  void FixValueAxis(double minimum, double maximum, int divisions);
  void FitValueAxis();
  ValueAxisRange ValueAxis() const;  // as the last drawing shows it

  // The empty display: axes and titles without curves.
  bool Blank() const { return data_.blank; }
  void Blank(bool blank);

  // Not hidden (isVisible() is also false while the window around is not shown).
  bool Visible() const { return !isHidden(); }
  void Visible(bool visible) { setVisible(visible); }

  // Shows the settings. A later Draw() clears the notes of this one.
  void Draw();
  const GraphData& Data() const { return data_; }
  const GraphData& Drawn() const { return drawn_; }
  int DrawCount() const { return drawCount_; }

  // The labels the bottom axis shows at its present size: always whole, never overlapping, every
  // so many of the labelled points (more than LabelEvery asks when the texts need the room).
  struct ShownLabel {
    std::string text;
    QRectF box;  // in the chart's pixels, which fill the control
  };
  const std::vector<ShownLabel>& BottomLabels() const { return shownLabels_; }

  // Writes a note on the current drawing. A note in the far corner stands above the plot area,
  // where no bar or line can cover it.
  void AddNote(const std::string& text, NotePlace place);
  const std::vector<GraphNote>& Notes() const { return drawn_.notes; }
  // Where the notes and the plot area stand, in the chart's pixels.
  std::vector<QRectF> NoteBoxes() const;
  QRectF PlotArea() const;

  // The graph as a picture at its present size (at least `minimum`), saved, or on the clipboard.
  QImage Picture(QSize minimum = QSize(480, 320));
  bool SavePicture(const std::string& fileName);
  void CopyPicture();

  QSize sizeHint() const override { return QSize(360, 240); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  GraphSet& SetAt(int set);
  const GraphSet& SetAt(int set) const;
  std::size_t PointIndex(int point) const;
  void Rebuild();
  void PlaceNotes();
  void KeepRoomForNotes();
  void PlaceLabels();

  GraphData data_;
  GraphData drawn_;
  int drawCount_ = 0;
  QChartView* view_ = nullptr;
  QChart* chart_ = nullptr;
  ChartScales scales_;
  std::vector<QGraphicsSimpleTextItem*> noteItems_;
  std::vector<QGraphicsSimpleTextItem*> labelItems_;
  std::vector<ShownLabel> shownLabels_;
};

}  // namespace platform

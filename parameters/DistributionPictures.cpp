/*
 * Paints a small picture of a distribution's density shape with its name beneath, and gathers four
 * colourings of it into one icon. OptionIcon calls OptionPicture once per mode and state.
 * OptionPicture maps every point through a plot box where both fraction and height run from 0 to
 * 1.
 */
#include "parameters/DistributionPictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "parameters/clsDualval.h"

namespace DistributionPictures {
namespace {

// Lognormal with sigma 0.6, scaled so its peak is 1: exp(-ln²x/(2σ²))/x has its mode at exp(-σ²),
// about 0.698, so dividing by the density there keeps every height at or below 1.
double LognormalShape(double t) {
  constexpr double sigma = 0.6;
  const double mode = std::exp(-sigma * sigma);
  auto density = [](double x) {
    return std::exp(-std::log(x) * std::log(x) / (2 * sigma * sigma)) / x;
  };
  return density(t) / density(mode);
}

QPixmap OptionPicture(int type, const QFont& font, const QColor& ink, const QColor& paper) {
  QPixmap picture(kPictureSize);
  picture.fill(paper);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The box leaves 12 pixels at each side and spans y 8 to 42, leaving the rest of the 76-pixel
  // height for the two lines of the name.
  const QRectF plot(12, 8, kPictureSize.width() - 24, 34);
  QPainterPath path;
  constexpr int steps = 60;
  auto at = [&plot](double fraction, double height) {
    return QPointF(plot.left() + plot.width() * fraction, plot.bottom() - plot.height() * height);
  };
  switch (type) {
    case uncDTNormal:
      for (int i = 0; i <= steps; ++i) {
        // t runs from -3 to 3 in 60 steps, so the bell reaches three standard deviations each
        // side; exp(-t²/2) is 1 at the centre.
        const double t = -3.0 + 6.0 * i / steps;
        const QPointF point = at(static_cast<double>(i) / steps, std::exp(-t * t / 2));
        if (i == 0) {
          path.moveTo(point);
        } else {
          path.lineTo(point);
        }
      }
      break;
    case uncDTLognormal:
      // The curve starts at height 0 for t = 0, where the logarithm has no value, so the loop
      // begins at i = 1 and ends at t = 3.6.
      path.moveTo(at(0, 0));
      for (int i = 1; i <= steps; ++i) {
        const double t = 3.6 * i / steps;
        path.lineTo(at(static_cast<double>(i) / steps, LognormalShape(t)));
      }
      break;
    // Any other type draws a flat-topped box at 0.8 of the plot height.
    default:
      path.moveTo(at(0.15, 0));
      path.lineTo(at(0.15, 0.8));
      path.lineTo(at(0.85, 0.8));
      path.lineTo(at(0.85, 0));
      break;
  }
  painter.setPen(QPen(ink, 1));
  painter.drawLine(at(0, 0), at(1, 0));
  painter.setPen(QPen(ink, 2));
  painter.drawPath(path);
  static const char* const names[] = {"Normal", "Lognormal", "Uniform"};
  painter.setFont(font);
  painter.drawText(
      QRectF(0, plot.bottom() + 2, kPictureSize.width(), kPictureSize.height() - plot.bottom() - 2),
      Qt::AlignHCenter | Qt::AlignTop,
      QString::fromLatin1(names[type]) + QStringLiteral("\ndistribution"));
  return picture;
}

}  // namespace

QIcon OptionIcon(int type, const QFont& font) {
  QIcon icon;
  icon.addPixmap(OptionPicture(type, font, Qt::black, Qt::white), QIcon::Normal, QIcon::Off);
  // The checked state swaps ink and paper, so a selected option shows inverted.
  icon.addPixmap(OptionPicture(type, font, Qt::white, Qt::black), QIcon::Normal, QIcon::On);
  icon.addPixmap(OptionPicture(type, font, Qt::gray, QColor(240, 240, 240)), QIcon::Disabled,
                 QIcon::Off);
  icon.addPixmap(OptionPicture(type, font, QColor(240, 240, 240), Qt::gray), QIcon::Disabled,
                 QIcon::On);
  return icon;
}

}  // namespace DistributionPictures

#pragma once
#include <QIcon>
#include <QSize>

class QFont;

namespace DistributionPictures {

inline constexpr QSize kPictureSize(96, 76);

// The face of a distribution option (0 normal, 1 lognormal, 2 uniform): the shape of its density
// above its name, in inverted colours when selected and greyed when disabled.
QIcon OptionIcon(int type, const QFont& font);

}  // namespace DistributionPictures

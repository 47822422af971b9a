#pragma once
#include <QIcon>

// The pictures of the result windows' picture buttons, drawn rather than loaded from files.
namespace resultpictures {

QIcon PrintIcon();
QIcon ResultsTableIcon();
QIcon ParametersTableIcon();

}  // namespace resultpictures

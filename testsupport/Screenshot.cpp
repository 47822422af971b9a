/*
 * Saves a picture into the configured screenshots folder, creating the folder first when it is
 * missing.
 */
#include "testsupport/Screenshot.h"

#include <QDir>

namespace testsupport {

bool SaveScreenshot(const QImage& picture, const QString& file) {
  const QDir folder(QStringLiteral(ORVANTA_SCREENSHOTS_DIR));
  return folder.mkpath(QStringLiteral(".")) && picture.save(folder.filePath(file));
}

}  // namespace testsupport

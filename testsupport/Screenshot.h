#pragma once
#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>

namespace testsupport {

// The widget as a user sees it. A redrawn graph hands its old axes to deleteLater, which only the
// event loop carries out, so a picture taken straight away shows both scales; this runs the
// pending events and deletions first, as the event loop does before the user sees the window.
inline QImage Grab(QWidget& widget) {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  return widget.grab().toImage();
}

// Saves a picture for a reviewer as build/test/screenshots/<file>, making the folder first: a
// test run alone in a fresh build folder finds none. False when it could not be saved.
bool SaveScreenshot(const QImage& picture, const QString& file);

}  // namespace testsupport

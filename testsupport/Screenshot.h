#pragma once
#include <QApplication>
#include <QImage>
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

}  // namespace testsupport

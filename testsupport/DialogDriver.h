#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "testsupport/Seams.h"
#include "valuecontrol/ctrDualval.h"

namespace testsupport {

// Queues a responder for the next modal dialog, which must be a Form.
template <typename Form>
void OnDialog(std::function<void(Form&)> body) {
  OnNextDialog([body = std::move(body)](QDialog& dialog) {
    auto* form = dynamic_cast<Form*>(&dialog);
    ASSERT_NE(form, nullptr) << "unexpected dialog " << dialog.objectName().toStdString();
    body(*form);
  });
}

inline void Type(ctrDualval* control, const std::string& text) {
  TypeInto(*control, "txtExact", text);
}

// The three ways of leaving a dialog without OK.
enum class Leave { Cancel, CloseBox, Escape };

inline void LeaveWithout(QDialog& form, Leave how) {
  switch (how) {
    case Leave::Cancel:
      Click(form, "cmdCancel");
      break;
    case Leave::CloseBox:
      form.close();
      break;
    case Leave::Escape:
      QTest::keyClick(&form, Qt::Key_Escape);
      break;
  }
  QApplication::processEvents();
}

// The labels of the points that show one (every 30th from the first).
inline std::vector<std::string> ShownLabels(const platform::GraphControl& graph) {
  std::vector<std::string> shown;
  for (int point : platform::LabelledPoints(graph.Drawn())) {
    shown.push_back(graph.Drawn().labels[static_cast<std::size_t>(point - 1)]);
  }
  return shown;
}

inline int DrawnColor(const platform::GraphControl& graph) {
  return graph.Drawn().sets.at(0).color;
}

inline const std::vector<float>& DrawnValues(const platform::GraphControl& graph) {
  return graph.Drawn().sets.at(0).values;
}

}  // namespace testsupport

#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <array>
#include <string>

#include "stock/clsSeasons.h"
#include "stock/frmSeasons.h"

namespace seasonsdialog {

// The user picks an entry of the time-step list.
inline void Pick(frmSeasons& f, const char* name) {
  const int index = f.cboNumDelts->findText(QString::fromLatin1(name));
  ASSERT_GE(index, 0) << name;
  f.cboNumDelts->setCurrentIndex(index);
  Q_EMIT f.cboNumDelts->activated(index);
  QApplication::processEvents();
}

// The user types into a box (replacing its text) without leaving it.
inline void Type(QComboBox* box, const std::string& text) {
  box->setEditText(QString::fromStdString(text));
}

// The user leaves a box with Tab.
inline void Leave(QComboBox* box) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
}

inline void TypeAndLeave(QComboBox* box, const std::string& text) {
  Type(box, text);
  Leave(box);
}

// The texts of the season boxes: spawning start and end, fishing start and end.
inline std::array<std::string, 4> Shown(const frmSeasons& f) {
  return {f.cboStartSpawn->currentText().toStdString(), f.cboEndSpawn->currentText().toStdString(),
          f.cboStartFishing->currentText().toStdString(),
          f.cboEndFishing->currentText().toStdString()};
}

inline void Enter(clsSeasons& s, long numDelts, long startSpawn, long endSpawn, long startFishing,
                  long endFishing) {
  s.NumDelts(numDelts);
  s.StartSpawn(startSpawn);
  s.EndSpawn(endSpawn);
  s.StartFishing(startFishing);
  s.EndFishing(endFishing);
}

}  // namespace seasonsdialog

#pragma once
#include <functional>
#include <initializer_list>
#include <string>

class QDialog;
class QFrame;
class QPushButton;
class ctrDualval;

namespace platform {
class GraphControl;
}

namespace growth {

inline constexpr const char* kDeliverable = "Ombrin.dll";
inline constexpr const char* kHelpFile = "orvanta.hlp";

// Opens help at the dialog's topic; a failure is shown with the given text and the dialog's name.
void ShowDialogHelp(long context, const std::string& failureText, const std::string& form);

// What the two curve dialogs share below and beside their entries: the frame of the preview and
// the column of buttons.
struct CurveDialogParts {
  QFrame* fraGraph = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdApply = nullptr;
  QPushButton* cmdHelp = nullptr;
};

// The frame `frameTop` twips down, holding the preview graph `graphName` with its axis titles,
// and the buttons OK (the default), Cancel, Apply and Help; the graph.
platform::GraphControl* AddCurveParts(QDialog* dialog, CurveDialogParts& parts, int frameTop,
                                      const char* graphName, const char* bottomTitle,
                                      const char* leftTitle);

// A change of an entry's mean redraws the preview; OK accepts and Apply redraws once the entries
// are valid; Cancel, Esc and the close box only hide the dialog, *mblnOK keeping its value; Help
// opens the dialog's topic. Every slot catches its own errors: none may pass through Qt's signal
// dispatch.
void ConnectCurveDialog(QDialog* dialog, const char* form, long helpContext,
                        const CurveDialogParts& parts, std::initializer_list<ctrDualval*> entries,
                        bool* mblnOK, std::function<bool()> valid, std::function<void()> draw);

}  // namespace growth

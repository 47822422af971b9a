#pragma once
#include <QDialog>
#include <string>

class QPushButton;
class QRect;

// What every result window does alike: it is modal; OK sets mblnOK and hides it; Cancel, Esc and
// the close box hide it without; its caption gets the shared caption suffix once, when it is made
// or when it is first activated; Print asks for a printer and prints it in landscape; Help opens
// its topic.
class ResultWindow : public QDialog {
  Q_OBJECT

 public:
  enum class SuffixAt { Load, FirstActivation };

  ResultWindow(const char* form, const std::string& caption, long helpContext, SuffixAt suffixAt,
               QWidget* parent = nullptr);

  // False until the window is closed with OK.
  bool mblnOK = false;

  // Shows the window modally until it is hidden; returns mblnOK.
  bool ShowModal();

  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHelp = nullptr;

 protected:
  // Places Print (a picture, the default button) and OK, Cancel and Help under one another.
  void PlaceButtons(const QRect& print, const QRect& first, int step);
  // The first activation's own steps, after the caption suffix.
  virtual void FirstActivation() {}
  bool event(QEvent* event) override;
  const std::string& Form() const { return form_; }

 private:
  void AppendCaptionSuffix();
  void cmdPrint_Click();
  void cmdHelp_Click();

  std::string form_;
  long helpContext_;
  SuffixAt suffixAt_;
  bool activated_ = false;
};

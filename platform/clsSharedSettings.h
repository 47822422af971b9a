#pragma once
#include <string>

// Settings shared by the whole program: every instance reads and writes the same values, so a
// window may make its own instance where it needs one.
class clsSharedSettings {
 public:
  // Text that the main window keeps here and the result windows append to their captions.
  std::string CaptionSuffix() const;
  void CaptionSuffix(const std::string& suffix);

  // True: the distribution dialog labels the spread "SD:" instead of "CV:". False at start.
  bool SpreadAsSD() const;
  void SpreadAsSD(bool on);
};

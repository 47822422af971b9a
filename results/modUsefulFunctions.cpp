/*
 * Holds the results library's general routines: a heap sort counting from 1, two substring edits,
 * and printing a window in landscape. The vector form of sort checks the size and then passes its
 * data pointer to the pointer form, so both sort a[1] to a[N] and leave a[0] as it is.
 */
#include "results/modUsefulFunctions.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "results/Kestova.h"

namespace modUsefulFunctions {

void sort(long N, std::vector<double>& Values) {
  if (N < 2) return;
  if (Values.size() < static_cast<std::size_t>(N) + 1) {
    throw RaisedError(9, "Subscript out of range");
  }
  sort(N, Values.data());
}

void sort(long N, double* a) {
  if (N < 2) return;
  // l starts one past the last parent (N / 2), so the first passes sift each parent down and build
  // a max-heap in a[1] to a[r].
  long l = N / 2 + 1;
  long r = N;
  for (;;) {
    double t = 0;
    if (l > 1) {
      --l;
      t = a[l];
    } else {
      // With the heap built, the largest value at a[1] moves to a[r] and the heap shrinks by one;
      // at r == 1 the last value left goes to a[1] and the sort is complete.
      t = a[r];
      a[r] = a[1];
      --r;
      if (r == 1) {
        a[1] = t;
        return;
      }
    }
    long i = l;
    long j = 2 * l;
    while (j <= r) {
      // j moves to the larger child, so t sinks below every child larger than itself.
      if (j < r && a[j] < a[j + 1]) ++j;
      if (t < a[j]) {
        a[i] = a[j];
        i = j;
        j *= 2;
      } else {
        j = r + 1;
      }
    }
    a[i] = t;
  }
}

std::string RemoveSubstring(const std::string& Text, const std::string& Find) {
  std::string s = Text;
  if (Find.empty()) return s;
  // Each search starts over, so an occurrence formed by a cut goes too.
  for (auto at = s.find(Find); at != std::string::npos; at = s.find(Find)) s.erase(at, Find.size());
  return s;
}

std::string InsertSubstring(const std::string& Text, const std::string& Insert, long Position) {
  if (Position <= 1) return Insert + Text;
  const auto before = static_cast<std::size_t>(Position - 1);
  if (before >= Text.size()) return Text + Insert;
  return Text.substr(0, before) + Insert + Text.substr(before);
}

void PrintFormLandscape(QWidget& Window) {
  try {
    platform::PrintWindowLandscape(Window);
  } catch (const platform::OutputFileRefused& refused) {
    // A refused file is told of as a refused save is: the file, why, one line in the log.
    errors::ReportRaised({"SUB", "PrintFormLandscape", "modUsefulFunctions", kestova::kDeliverable},
                         75, refused.what());
    platform::MsgBox(refused.what(), platform::box::OkOnly + platform::box::Exclamation, "Print");
  }
}

}  // namespace modUsefulFunctions

#pragma once
#include <string>
#include <vector>

class QWidget;

// The results library's own utility routines. Nothing here traps: errors reach the caller.
namespace modUsefulFunctions {

// Heap sort of elements 1 to N, ascending, in place (slot 0 is never touched). With N below 2
// nothing is touched; a vector shorter than N + 1 raises error 9.
void sort(long N, std::vector<double>& Values);
// The same on a[1] to a[N] of an array the caller has checked.
void sort(long N, double* a);

// Text without any occurrence of Find, including those that form when one is cut out. An empty
// Find leaves the text as it is.
std::string RemoveSubstring(const std::string& Text, const std::string& Find);
// Text with Insert placed before character Position (from 1); 0 or less puts it in front, a
// position past the end appends it.
std::string InsertSubstring(const std::string& Text, const std::string& Insert, long Position);

// Prints the window on one landscape page of the current printer; the printer's orientation is
// put back afterwards, after a failure too. A file the printer must not write is logged and
// shown here, in a box that names it and says why; other failures are thrown.
void PrintFormLandscape(QWidget& Window);

}  // namespace modUsefulFunctions

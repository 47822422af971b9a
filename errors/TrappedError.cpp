/*
 * Turns the exception being handled into a numbered error record, after calling the test observer
 * if one is set. A RaisedError keeps its own number, description and source; some standard
 * exceptions map to fixed numbers and texts. Any other std::exception becomes 5 with its what()
 * text, and anything else becomes 51.
 */
#include "errors/TrappedError.h"

#include <exception>
#include <ios>
#include <new>
#include <stdexcept>
#include <utility>

#include "errors/RaisedError.h"

namespace {

TrapObserver& Observer() {
  // A function-local static, so it is built on first use; it starts empty.
  static TrapObserver observer;
  return observer;
}

}  // namespace

TrapObserver SetTrapObserver(TrapObserver observer) {
  // The new observer goes in and the previous one comes back, so a test can restore it.
  return std::exchange(Observer(), std::move(observer));
}

TrappedError TrappedError::FromCurrentException() {
  if (Observer()) Observer()();
  TrappedError error;
  try {
    // The rethrow needs an active exception. The catch order matters: RaisedError and the standard
    // types all derive from std::exception and must be caught before it.
    throw;
  } catch (const RaisedError& e) {
    error.Number = e.Number();
    error.Description = e.Description();
    error.Source = e.Source();
  } catch (const std::out_of_range&) {
    error.Number = 9;
    error.Description = "Subscript out of range";
  } catch (const std::bad_alloc&) {
    error.Number = 7;
    error.Description = "Out of memory";
  } catch (const std::overflow_error&) {
    error.Number = 6;
    error.Description = "Overflow";
  } catch (const std::ios_base::failure&) {
    error.Number = 75;
    error.Description = "Path/File access error";
  } catch (const std::exception& e) {
    error.Number = 5;
    error.Description = e.what();
  } catch (...) {
    error.Number = 51;
    error.Description = "Internal error";
  }
  return error;
}

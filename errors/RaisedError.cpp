/*
 * Stores the number, description and source; what() also returns the description.
 */
#include "errors/RaisedError.h"

RaisedError::RaisedError(long number, const std::string& description, const std::string& source)
    : std::runtime_error(description),
      number_(number),
      description_(description),
      source_(source) {}

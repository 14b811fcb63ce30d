// The run-time error of the original language: a type mismatch, a division by
// zero, an overflow, a database or file error. Every such error is a vb::Failure.
#pragma once

#include <stdexcept>
#include <string>

namespace facetrix::vb {

// Error numbers of the original language that callers and messages rely on.
enum class ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    InvalidUseOfNull = 94,
    DatabaseError = 3000,
};

class Failure : public std::runtime_error {
public:
    Failure(ErrorNumber number, const std::string& description) : std::runtime_error(description), number_(number) {}
    explicit Failure(const std::string& description) : Failure(ErrorNumber::InvalidProcedureCall, description) {}

    ErrorNumber number() const { return number_; }
    // The error's description, as the original's Err.Description.
    std::string description() const { return what(); }

private:
    ErrorNumber number_;
};

}  // namespace facetrix::vb

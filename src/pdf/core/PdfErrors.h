#pragma once

// The exception kinds of the PDF writer. Messages are fixed English texts; an error about
// one argument also names that argument, so a caller can tell which input was refused.

#include <stdexcept>
#include <string>

namespace vdv::pdf {

class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument that the operation cannot use; `ParamName` names it.
class ArgumentError : public PdfError {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : PdfError(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"), message_(message),
          paramName_(std::move(paramName))
    {
    }
    const std::string& Message() const noexcept { return message_; }
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string message_;
    std::string paramName_;
};

// A required argument was missing (a null pointer or a null value).
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string paramName) : ArgumentError("Value cannot be null.", std::move(paramName)) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    ArgumentOutOfRangeError(const std::string& message, std::string paramName)
        : ArgumentError(message, std::move(paramName))
    {
    }
};

// The object is not in a state in which the call makes sense.
class InvalidOperationError : public PdfError {
public:
    using PdfError::PdfError;
};

class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(const std::string& objectName)
        : InvalidOperationError("Cannot access a disposed object. Object name: '" + objectName + "'.")
    {
    }
};

class NotSupportedError : public PdfError {
public:
    using PdfError::PdfError;
};

// Malformed input data (a font or image file).
class InvalidDataError : public PdfError {
public:
    using PdfError::PdfError;
};

} // namespace vdv::pdf

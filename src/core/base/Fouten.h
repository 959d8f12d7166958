#pragma once

// The error kinds of the whole system. Services raise these; service and screen
// boundaries catch them, log them with their area tag and turn them into a status
// text or a message.

#include <stdexcept>
#include <string>
#include <utility>

namespace vdv {

// A caller passed an unusable argument. `ParamNaam` names the parameter ("ianaZoneId").
class ArgumentFout : public std::invalid_argument {
public:
    explicit ArgumentFout(const std::string& bericht, std::string paramNaam = {})
        : std::invalid_argument(bericht), paramNaam_(std::move(paramNaam))
    {
    }
    const std::string& ParamNaam() const noexcept { return paramNaam_; }

private:
    std::string paramNaam_;
};

// A required argument was absent (a null record or text).
class ArgumentNullFout : public ArgumentFout {
public:
    explicit ArgumentNullFout(const std::string& paramNaam)
        : ArgumentFout("Waarde mag niet leeg zijn: " + paramNaam, paramNaam)
    {
    }
    ArgumentNullFout(const std::string& bericht, const std::string& paramNaam) : ArgumentFout(bericht, paramNaam) {}
};

// An argument lies outside the range the operation accepts.
class ArgumentBuitenBereikFout : public ArgumentFout {
public:
    using ArgumentFout::ArgumentFout;
};

// The object is not in a state that allows the operation.
class OngeldigeBewerkingFout : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Arithmetic left the representable range (dates, time spans, integer conversions).
class OverloopFout : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// A text did not have the expected form (numbers, dates, JSON, Base64).
class FormaatFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The caller cancelled the operation through its stop token.
class GeannuleerdFout : public std::runtime_error {
public:
    GeannuleerdFout() : std::runtime_error("De bewerking is geannuleerd.") {}
    using std::runtime_error::runtime_error;
};

// The operation is not available in this build or on this platform.
class NietOndersteundFout : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A file, folder or database could not be read or written.
class IoFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A looked-up key does not exist.
class SleutelNietGevondenFout : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

} // namespace vdv

#pragma once

// The Unicode general category of a character, numbered as the managed runtime numbers
// its UnicodeCategory (UppercaseLetter = 0 ... OtherNotAssigned = 29).

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_UNICODECATEGORY_LEDEN(X) \
    X(UppercaseLetter, 0) \
    X(LowercaseLetter, 1) \
    X(TitlecaseLetter, 2) \
    X(ModifierLetter, 3) \
    X(OtherLetter, 4) \
    X(NonSpacingMark, 5) \
    X(SpacingCombiningMark, 6) \
    X(EnclosingMark, 7) \
    X(DecimalDigitNumber, 8) \
    X(LetterNumber, 9) \
    X(OtherNumber, 10) \
    X(SpaceSeparator, 11) \
    X(LineSeparator, 12) \
    X(ParagraphSeparator, 13) \
    X(Control, 14) \
    X(Format, 15) \
    X(Surrogate, 16) \
    X(PrivateUse, 17) \
    X(ConnectorPunctuation, 18) \
    X(DashPunctuation, 19) \
    X(OpenPunctuation, 20) \
    X(ClosePunctuation, 21) \
    X(InitialQuotePunctuation, 22) \
    X(FinalQuotePunctuation, 23) \
    X(OtherPunctuation, 24) \
    X(MathSymbol, 25) \
    X(CurrencySymbol, 26) \
    X(ModifierSymbol, 27) \
    X(OtherSymbol, 28) \
    X(OtherNotAssigned, 29)
// clang-format on
VDV_ENUM(UnicodeCategory, VDV_UNICODECATEGORY_LEDEN)

} // namespace vdv

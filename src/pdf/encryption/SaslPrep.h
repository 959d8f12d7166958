#pragma once

// The SASLprep profile of stringprep (RFC 4013 over RFC 3454) that revision 6 of the
// standard security handler applies to passwords, so that a password typed in another reader
// (or in another Unicode normal form) gives the same bytes: non-ASCII spaces become U+0020,
// the characters commonly mapped to nothing are dropped, the text is normalised to NFKC,
// prohibited characters and text that breaks the bidirectional rule are refused. Unassigned
// code points are let through, as for a query.

#include <string>
#include <string_view>

namespace vdv::pdf {

// The prepared UTF-8 text; an argument error naming `paramName` for ill-formed UTF-8, a
// prohibited character or a violation of the bidirectional rule.
std::string SaslPrep(std::string_view utf8, const char* paramName = "password");

} // namespace vdv::pdf

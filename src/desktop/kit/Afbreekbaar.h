#pragma once

// A text as a message shows it: a long run without spaces (a file name, a path) gets a break
// opportunity (a zero-width space) after each "/", "_", "-" and ".", so a line that cannot
// hold it breaks there, between the parts of the name, rather than inside a word. What the
// text says is unchanged; only where a line may end.

#include <QString>

namespace vdv {

// Runs of at least `vanaf` characters without white space are given the break opportunities.
QString Afbreekbaar(const QString& tekst, int vanaf = 20);

} // namespace vdv

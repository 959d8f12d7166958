#pragma once

// The controls style of the program: Universal, with the plain button and the menu items
// of our own (qml/vensterstijl/). Every program that shows our layouts, the tests and the
// look-at programs included, selects it before its first QML engine starts.

namespace vdv::Vensterstijl {

// The module name of the style, as Qt Quick Controls imports it.
inline constexpr const char* Naam = "Vededuvezi.Vensterstijl";

// Selects the style for the whole process; call it before the first QML engine is made.
void Kies();

} // namespace vdv::Vensterstijl

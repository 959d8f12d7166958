#pragma once

// What the QML engine has to say about the layouts (a binding that reads a property of
// nothing, a wrong type, a script error in a handler) reaches the program's log as a
// warning "[QML] <Qt's own text with the file and line>", beside Qt's own output.

class QQmlEngine;

namespace vdv {

class ISternwaldLogger;

namespace QmlMeldingen {

// Connects the engine's warnings to `logger`, for as long as the engine lives; the logger
// must outlive it.
void NaarLog(QQmlEngine& engine, ISternwaldLogger& logger);

} // namespace QmlMeldingen

} // namespace vdv

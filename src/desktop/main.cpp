/*
 * Registers HoudStuurprogrammasGeladen to run when QCoreApplication is destroyed, then leaves
 * everything else to Program::Main.
 */
#include "desktop/shell/Lekcontrole.h"
#include "desktop/shell/Program.h"

#include <QCoreApplication>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

int main(int argc, char* argv[])
{
    qAddPostRoutine(vdv::HoudStuurprogrammasGeladen);
    return vdv::Program::Main(argc, argv);
}

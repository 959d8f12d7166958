#pragma once

// The display rows of the horary screen, one type per list, each made from one record of
// the horary analysis with its texts, glyphs and colours ready for the layout. Texts are
// made in the current language when the row is made; the screen remakes its rows after a
// language switch. Colours are texts "#RRGGBB", the tone of the fact; the layout draws text in
// them through Stijl.leesbaar, which darkens or lightens them to read on the theme's ground.

#include "core/models/uurhoek/RadicaliteitCheck.h"
#include "core/models/uurhoek/SignificatorAspect.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "core/models/uurhoek/UurhoekTestimonie.h"
#include "core/models/uurhoek/VasteSterConjunctie.h"
#include "localization/IAppStrings.h"
#include "services/uurhoek/IUurhoekOordeelStrings.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vdv {

// Every colour the rows hand to the layout.
QStringList UurhoekRijKleuren();

class RadicaliteitRij {
    Q_GADGET
    QML_VALUE_TYPE(radicaliteitRij)
    Q_PROPERTY(QString omschrijving MEMBER Omschrijving CONSTANT)
    Q_PROPERTY(QString icoon MEMBER Icoon CONSTANT)
    Q_PROPERTY(QString icoonKleur MEMBER IcoonKleur CONSTANT)

public:
    RadicaliteitRij() = default;
    RadicaliteitRij(const RadicaliteitCheck& check, const IUurhoekOordeelStrings& s);

    QString Omschrijving;
    bool IsProblematisch = false;
    bool IsWaarschuwing = false;
    // A problem before a warning: "✗" red, "⚠" orange, otherwise "✓" green.
    QString Icoon;
    QString IcoonKleur;

    bool operator==(const RadicaliteitRij&) const = default;
};

class SignificatorRij {
    Q_GADGET
    QML_VALUE_TYPE(significatorRij)
    Q_PROPERTY(QString rol MEMBER Rol CONSTANT)
    Q_PROPERTY(QString symbool MEMBER Symbool CONSTANT)
    Q_PROPERTY(QString naam MEMBER Naam CONSTANT)
    Q_PROPERTY(QString tekenNaam MEMBER TekenNaam CONSTANT)
    Q_PROPERTY(QString waardigheid MEMBER Waardigheid CONSTANT)
    Q_PROPERTY(QString accidenteelLabel MEMBER AccidenteelLabel CONSTANT)
    Q_PROPERTY(QString extra MEMBER Extra CONSTANT)
    Q_PROPERTY(QString waardigheidsKleur MEMBER WaardigheidsKleur CONSTANT)
    Q_PROPERTY(QString accidenteelKleur MEMBER AccidenteelKleur CONSTANT)

public:
    SignificatorRij() = default;
    SignificatorRij(const SignificatorInfo& sig, const IUurhoekOordeelStrings& s, const IAppStrings& t, QString rol);

    // The colour bands of the two scores; the accidental bands are not the level bands of
    // its label (a score of -4 is "weakened" but red).
    static QString WaardigheidsKleurVan(int score);
    static QString AccidenteelKleurVan(int score);

    AstroPoint Punt = AstroPoint::Zon;
    QString Rol;
    QString Symbool;
    QString Naam;
    QString TekenNaam;
    QString Waardigheid;
    QString AccidenteelLabel;
    QString Extra;
    QString WaardigheidsKleur;
    QString AccidenteelKleur;

    bool operator==(const SignificatorRij&) const = default;
};

// An aspect between two significators, or a text row (light, reception, prohibition and
// the other indications): exactly one of `samengesteldeTekst` and `omschrijving` is shown.
class PerfectieRij {
    Q_GADGET
    QML_VALUE_TYPE(perfectieRij)
    Q_PROPERTY(QString omschrijving MEMBER Omschrijving CONSTANT)
    Q_PROPERTY(QString samengesteldeTekst MEMBER SamengesteldeTekst CONSTANT)
    Q_PROPERTY(bool isPositief MEMBER IsPositief CONSTANT)
    Q_PROPERTY(bool isLichtoverdracht MEMBER IsLichtoverdracht CONSTANT)
    Q_PROPERTY(QString icoon MEMBER Icoon CONSTANT)
    Q_PROPERTY(QString icoonKleur MEMBER IcoonKleur CONSTANT)

public:
    PerfectieRij() = default;
    PerfectieRij(const SignificatorAspect& aspect, const IAppStrings& t);
    PerfectieRij(QString tekst, bool positief);

    // The state of an aspect, in this order: a mirror point, abscission, refranation,
    // return perfection, applying, separating.
    static QString StatusTekst(const SignificatorAspect& aspect, const IAppStrings& t);

    QString Omschrijving;
    QString SamengesteldeTekst;
    bool IsPositief = false;
    bool IsLichtoverdracht = false;
    QString Icoon;
    QString IcoonKleur;

    bool operator==(const PerfectieRij&) const = default;
};

class VasteSterRij {
    Q_GADGET
    QML_VALUE_TYPE(vasteSterRij)
    Q_PROPERTY(QString sterNaam MEMBER SterNaam CONSTANT)
    Q_PROPERTY(QString kwaliteit MEMBER Kwaliteit CONSTANT)
    Q_PROPERTY(QString significatorSymbool MEMBER SignificatorSymbool CONSTANT)
    Q_PROPERTY(QString significatorNaam MEMBER SignificatorNaam CONSTANT)
    Q_PROPERTY(QString orbTekst MEMBER OrbTekst CONSTANT)
    Q_PROPERTY(QString kleur MEMBER Kleur CONSTANT)

public:
    VasteSterRij() = default;
    VasteSterRij(const VasteSterConjunctie& c, const IUurhoekOordeelStrings& s, const IAppStrings& t);

    QString SterNaam;
    QString Kwaliteit;
    QString SignificatorSymbool;
    QString SignificatorNaam;
    QString OrbTekst;
    QString Kleur;

    bool operator==(const VasteSterRij&) const = default;
};

class TestimonieRij {
    Q_GADGET
    QML_VALUE_TYPE(testimonieRij)
    Q_PROPERTY(QString omschrijving MEMBER Omschrijving CONSTANT)
    Q_PROPERTY(QString gewichtTekst MEMBER GewichtTekst CONSTANT)
    Q_PROPERTY(QString icoon MEMBER Icoon CONSTANT)
    Q_PROPERTY(QString kleur MEMBER Kleur CONSTANT)

public:
    TestimonieRij() = default;
    // A testimony for shows its weight with "+", one against as it is.
    TestimonieRij(const UurhoekTestimonie& t, bool voor);

    QString Omschrijving;
    QString GewichtTekst;
    QString Icoon;
    QString Kleur;

    bool operator==(const TestimonieRij&) const = default;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::RadicaliteitRij)
Q_DECLARE_METATYPE(vdv::SignificatorRij)
Q_DECLARE_METATYPE(vdv::PerfectieRij)
Q_DECLARE_METATYPE(vdv::VasteSterRij)
Q_DECLARE_METATYPE(vdv::TestimonieRij)

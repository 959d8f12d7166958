// The shared screen kit's parts for their layout tests, as `KitFabriek`.
#include "desktop/qml/TestFabriek.h"
#include "desktop/weergave/EducatieRij.h"

#include <string>

namespace vdv {

class KitFabriek : public QObject {
    Q_OBJECT
public:
    KitFabriek(TestFabriek&, QObject* ouder) : QObject(ouder) {}

    // Education rows: the astrologer's a heading with its text, a row without text and a long
    // paragraph; the beginner's one row. Titles in Dutch, or in English for "en", as a view
    // model refills them after a language switch.
    static EducatieSecties EducatieAstroloog(const QString& taal)
    {
        const bool en = taal == QStringLiteral("en");
        return {{en ? "Stations" : "Staties", "#Daggang\r\nDe snelheid valt naar nul.\r\n\r\nTweede alinea."},
                {en ? "Empty" : "Leeg", ""},
                {en ? "Long" : "Lang", LangeTekst()}};
    }
    static std::string LangeTekst()
    {
        std::string t;
        for (int i = 0; i < 40; ++i) t += "Een lange alinea loopt door tot ver voorbij de rand. ";
        return t;
    }
    Q_INVOKABLE QObject* educatieNiveaus(const QString& taal)
    {
        auto* n = new EducatieNiveaus;
        n->Vul(EducatieAstroloog(taal), {{taal == QStringLiteral("en") ? "Beginning" : "Begin", "Een."}});
        return n;
    }
    Q_INVOKABLE void vulEducatie(QObject* niveaus, const QString& taal)
    {
        if (auto* n = qobject_cast<EducatieNiveaus*>(niveaus))
            n->Vul(EducatieAstroloog(taal), {{taal == QStringLiteral("en") ? "Beginning" : "Begin", "Een."}});
    }
    Q_INVOKABLE QObject* educatieLijst()
    {
        auto* lijst = new ObjectLijst;
        EducatieRij::Vul(*lijst, EducatieAstroloog(QStringLiteral("nl")));
        return lijst;
    }
};

namespace {
const TestFabriekRegistratie<KitFabriek> registratie("KitFabriek");
} // namespace

} // namespace vdv

#include "KitFabriek.moc"

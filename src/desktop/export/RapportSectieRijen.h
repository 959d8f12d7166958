#pragma once

// The rows of the technique sections of a chart report, copied from the screens that
// computed them: composite, progressions, transits, life line, rulership and receptions, dignities and
// almuten, time lords, midpoints and aspect patterns. The report prints these texts as the
// screens show them and computes nothing itself.
//
// A screen's rows belong to the user-interface thread, where the screen replaces them after
// every run, while a report may be written on a worker. So the rows are copied once, on the
// screens' thread (Van), into this immutable record, which the writer then reads on any
// thread. A section whose screen was never opened (its view model absent) has no copy.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class ComposietHoroscoopViewModel;
struct PrintExportGegevens;

struct RapportSectieRijen {
    struct PositieRegel {
        std::string Motion, PuntNaam, LengteTekst;
    };
    struct HuisRegel {
        std::string Label, Position;
    };
    struct AspectRegel {
        std::string PuntA, Type, PuntB, Orb;
    };
    struct ComposietSectie {
        std::string Titel;
        bool IsDavison = false;
        std::string DavisonDatumTijd, DavisonLocatie;
        std::vector<PositieRegel> Posities;
        std::vector<HuisRegel> Huizen;
        std::vector<AspectRegel> Aspecten;
    };

    struct ProgressieRegel {
        std::string PuntNaam, LengteTekst, RadixLengte;
    };
    struct ProgressiesSectie {
        std::string Naam;
        std::vector<ProgressieRegel> Posities;
        std::vector<AspectRegel> Aspecten;
    };

    struct TransitRegel {
        std::string DatumTijd, TransietLabel, AspectLabel, RadixLabel;
    };
    struct TransitiesSectie {
        std::string Naam;
        std::vector<TransitRegel> Rijen;
    };

    struct LevenslijnRegel {
        std::string Datum, LeeftijdStr, Type, Thema, Label;
    };
    struct LevenslijnSectie {
        std::string Naam;
        std::vector<LevenslijnRegel> Rijen;
        // The marks that occur, for the legend lines.
        bool HeeftGeschatteRijen = false;
        bool HeeftMeerdereDoorgangenRijen = false;
        bool HeeftOngeteldeTypen = false;
    };

    // One house of a ruler table; `Vijfde` is the ruler's house (rulership) or the
    // essential score (dignities).
    struct HuisHeerserRegel {
        std::string Huis, Teken, KlassiekNaam, KlassiekPos, Vijfde, AlmutenNaam;
    };
    struct ReceptieRegel {
        std::string PaarLabel, TypeLabel;
        std::vector<std::string> ComponentRegels;
    };
    struct HeerschapSectie {
        std::string Naam;
        std::vector<HuisHeerserRegel> HuisHeersers;
        std::vector<ReceptieRegel> Wederzijds;
        std::vector<ReceptieRegel> Eenzijdig;
    };

    struct ScoreRegel {
        std::string Planeet, Score;
    };
    struct DigniteitenSectie {
        std::string Naam;
        std::vector<HuisHeerserRegel> HuisHeersers;
        std::vector<ScoreRegel> AlmutenFiguris;
        std::string LordOfGeniture;
    };

    struct SekteRegel {
        std::string Planeet, Status, Hayyiz;
    };
    struct LeeftijdRegel {
        std::string Naam, Planeet, Jaren;
    };
    struct TijdsherenSectie {
        std::string Naam;
        std::vector<SekteRegel> Sekte;
        std::string ProfectieLeeftijdsjaar, ProfectieHuisJaar, ProfectieJaarHeerser;
        std::string TriplPrimair, TriplSecundair, TriplPart, TriplActief;
        std::string ZrL1, ZrL2, ZrL3;
        bool ToonAgesOfMan = false;
        std::vector<LeeftijdRegel> AgesOfMan;
    };

    struct HalfsomRegel {
        std::string SymboolA, NaamA, SymboolB, NaamB, LengteTekst, TekenSymbool;
        double Positie = 0.0; // 0..360, for the order of the printed table
    };
    struct HalfsommenSectie {
        std::string Naam;
        // The three columns of the screen joined in their order (not yet sorted).
        std::vector<HalfsomRegel> Rijen;
    };

    struct PatroonRegel {
        std::string Naam, PuntenTekst;
    };
    struct AspectPatronenSectie {
        std::string Naam;
        std::vector<PatroonRegel> Rijen;
    };

    std::optional<ComposietSectie> Composiet;
    std::optional<ProgressiesSectie> Progressies;
    std::optional<TransitiesSectie> Transities;
    std::optional<LevenslijnSectie> Levenslijn;
    std::optional<HeerschapSectie> Heerschap;
    std::optional<DigniteitenSectie> Digniteiten;
    std::optional<TijdsherenSectie> Tijdsheren;
    std::optional<HalfsommenSectie> Halfsommen;
    std::optional<AspectPatronenSectie> AspectPatronen;

    // The rows of every screen the export data holds, as they are shown now. Call it on the
    // thread the screens live on; a screen of another thread fails with
    // OngeldigeBewerkingFout instead of being read while it may change.
    static std::shared_ptr<const RapportSectieRijen> Van(const PrintExportGegevens& gegevens);
    // The composite section of that screen, on its thread.
    static ComposietSectie UitComposiet(const ComposietHoroscoopViewModel& scherm);
};

} // namespace vdv

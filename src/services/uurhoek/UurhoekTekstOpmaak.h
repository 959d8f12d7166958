#pragma once

// The texts of single facts of a horary analysis in the wording's language: a
// radicality check, the essential dignities of a significator, the nature of a fixed
// star, a besiegement, and the name and formula of an Arabic lot. A fact that carries a
// code the wording can word is worded; otherwise its stored (Dutch) text is returned.
// The judgement, the horary screen's rows and the lot builder (which stores Dutch
// formulas) share them.

#include "core/base/Lijst.h"
#include "core/calculation/DignityScore.h"
#include "core/enums/AstroPoint.h"
#include "core/models/technieken/LotTerm.h"
#include "core/models/uurhoek/ArabischLot.h"
#include "core/models/uurhoek/OmsingelingInfo.h"
#include "core/models/uurhoek/RadicaliteitCheck.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "services/uurhoek/IUurhoekOordeelStrings.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class UurhoekTekstOpmaak {
public:
    UurhoekTekstOpmaak() = delete;

    static std::string RadicaliteitTekst(const RadicaliteitCheck& check, const IUurhoekOordeelStrings& s);
    static std::string SignificatorWaardigheden(const SignificatorInfo& sig, const IUurhoekOordeelStrings& s);
    // The dignities held joined with " + ", in the order domicile, exaltation,
    // triplicity, term, face, detriment, fall; the peregrine word when none is held.
    static std::string DigniteitTekst(const DignityScore& score, const IUurhoekOordeelStrings& s);
    static std::string SterKwaliteitTekst(const std::optional<Lijst<AstroPoint>>& planeten,
                                          std::string_view opgeslagenKwaliteit, const IUurhoekOordeelStrings& s);
    static std::string ItemTekst(const OmsingelingInfo& item, const IUurhoekOordeelStrings& s);
    static std::string CodeTekst(const ArabischLot& lot, const IUurhoekOordeelStrings& s);
    // base + " + " + plus + " − " + minus, with the under-the-beams and night notes.
    static std::string ArabischLotFormule(const ArabischLot& lot, const IUurhoekOordeelStrings& s);
    static std::string ArabischLotFormuleMetBron(const ArabischLot& lot, const IUurhoekOordeelStrings& s);
    // The citations of a lot's source (LotDefinitie::Bron) in the wording's language.
    static std::string LotBronTekst(std::string_view bron, const IUurhoekOordeelStrings& s);
    static std::string LotFormuleTekst(const LotTerm& term, const IUurhoekOordeelStrings& s);
};

} // namespace vdv

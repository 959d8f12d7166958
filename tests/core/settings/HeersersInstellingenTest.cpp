// Rulership bundles, their sub-records, custom presets and the built-in presets.
#include "core/base/Fouten.h"
#include "core/serialization/JsonVorm.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/AppSettings.h"
#include "core/settings/HeersersPresets.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// T occurs only in the return type, so the compiler cannot deduce it and each call has to name the
// record it reads.
template <class T> T Lees(const std::string& tekst)
{
    return json::LeesTekst<T>(tekst);
}

// Here T is deduced from the argument. The result can be compared with == directly only for
// records that hold no preset list; a bundle or preset has to pass through MetLijstVan first.
template <class T> T HeenEnTerug(const T& waarde)
{
    return json::LeesTekst<T>(json::SchrijfTekst(waarde));
}

// A bundle read back holds a new preset list, so it never equals the one written; with
// the written list put back, everything else must be equal.
HeersersInstellingen MetLijstVan(HeersersInstellingen terug, const HeersersInstellingen& origineel)
{
    // The ASSERT macros leave a function without a value, so they cannot be used in one that
    // returns a bundle. EXPECT goes on after a failure, and the if below keeps the size and
    // instance calls away from an unset list.
    EXPECT_TRUE(terug.AangepastePresets.has_value() == origineel.AangepastePresets.has_value());
    if (terug.AangepastePresets && origineel.AangepastePresets) {
        EXPECT_EQ(terug.AangepastePresets->size(), origineel.AangepastePresets->size());
        // This has to be checked before the written list is put back; afterwards both bundles hold
        // the same instance and a list shared by mistake would no longer show.
        EXPECT_NE(terug.AangepastePresets->Instantie(), origineel.AangepastePresets->Instantie());
    }
    // The read bundle came in by value, so the caller's own copy keeps its new list.
    terug.AangepastePresets = origineel.AangepastePresets;
    return terug;
}

// Records built in one step read absent keys as zero values, not as their defaults.
TEST(HeersersInstellingen, EmptyObjectsReadAsZeroValues)
{
    const auto e = Lees<EssentieeleInstellingen>("{}");
    EXPECT_EQ(e.Gezichten, GezichtenWeergave::Tabel);
    // The defaults of this record differ from its zero values, so a reader that started from a
    // default record would fail here.
    EXPECT_NE(e, EssentieeleInstellingen{});

    const auto a = Lees<AlmutenInstellingen>("{}");
    EXPECT_FALSE(a.ToonScoreDetail);
    EXPECT_FALSE(a.ToonAccidenteel);
    EXPECT_FALSE(a.ToonAlmutenPerCusp);
    EXPECT_FALSE(a.ToonLordOfGeniture);
    EXPECT_FALSE(a.GebruikExacteSyzygy);

    const auto r = Lees<ReceptieInstellingen>("{}");
    EXPECT_EQ(r.OrbStrictheid, OrbStrictheid::Strikt);
    EXPECT_EQ(r.AntiscionOrb, 0);
    EXPECT_FALSE(r.ToonEenzijdig);
    EXPECT_FALSE(r.ToonOnderschepteTekens);

    const auto l = Lees<LensInstellingen>("{}");
    // All five members are spelled out because a plain LensInstellingen{} is another value: its
    // lenses are Klassiek, Almuten, Hellenistisch and Evolutionair.
    EXPECT_EQ(l, (LensInstellingen{.DefaultHeerschap = HierarchieLensModus::Klassiek,
                                   .DefaultDigniteiten = HierarchieLensModus::Klassiek,
                                   .DefaultTijdsheren = HierarchieLensModus::Klassiek,
                                   .DefaultArchetypen = HierarchieLensModus::Klassiek,
                                   .HeatMap = HuisHeatMapModus::Geen}));

    const auto v = Lees<EvolutionaireInstellingen>("{}");
    EXPECT_EQ(v.KnoopAsOrb, 0);
    EXPECT_EQ(v.TripliciteitLevensduurJaren, 0);
    EXPECT_EQ(v.ZudoziHorizonJaren, 0);
    EXPECT_FALSE(v.ToonPlutoPolariteit);
    EXPECT_EQ(v.PlutoVierkantModus, PlutoVierkantOrbModus::Normaal10Graden);

    const auto u = Lees<UurhoekLotTradities>("{}");
    EXPECT_EQ(u.Gelukspunt, LotTraditie::ArabischLatijns);
    // The Met calls in the round-trip test further down show that a default record has
    // ArabischLatijns for Reis, so a default and a zero value can coincide for one lot and still
    // differ for the record as a whole.
    EXPECT_NE(u, UurhoekLotTradities{});

    const auto t = Lees<ToegankelijkheidsInstellingen>(R"({"hoogContrast":true})");
    EXPECT_EQ(t, (ToegankelijkheidsInstellingen{.KleurenblindModus = KleurenblindModus::Geen, .HoogContrast = true}));
}

TEST(TijdsherenInstellingen, EmptyObjectAndCheckedMembers)
{
    const auto t = Lees<TijdsherenInstellingen>("{}");
    EXPECT_FALSE(t.ChronocratorsGeboorte);
    EXPECT_FALSE(t.ChronocratorsHuidig);
    EXPECT_FALSE(t.ZRTonen);
    EXPECT_FALSE(t.ToonSekteTab);
    EXPECT_FALSE(t.CircumambulatieToonPartners);
    EXPECT_EQ(t.ZRNiveauDiepte, 0);
    EXPECT_EQ(t.CircumambulatieSleutel, CircumambulatieSleutel::Ptolemeisch);
    // The releasers and the maximum age are the exceptions in this record: with their keys absent
    // they come back as four releasers and 90, not as an empty list and 0.
    EXPECT_EQ(t.CircumambulatieLoslaters,
              (LoslaterLijst{CircumambulatieLoslater::Ascendant, CircumambulatieLoslater::Zon,
                             CircumambulatieLoslater::Maan, CircumambulatieLoslater::LotVanFortuin}));
    EXPECT_EQ(t.CircumambulatieMaxLeeftijd, 90.0);

    struct Geval {
        const char* json;
        double leeftijd;
    };
    // A maximum age that is zero or negative is replaced by 90, and a positive one is kept as it
    // stands. So 0.5 stays 0.5 and 120 stays 120: 90 is a fallback, not an upper limit.
    for (const Geval& g : {Geval{"-5", 90}, Geval{"0", 90}, Geval{"120", 120}, Geval{"0.5", 0.5}}) {
        const auto r = Lees<TijdsherenInstellingen>(std::string(R"({"circumambulatieMaxLeeftijd":)") + g.json + "}");
        EXPECT_EQ(r.CircumambulatieMaxLeeftijd, g.leeftijd) << g.json;
    }
    // A null list is treated like an absent one and gives the four default releasers. An empty
    // array is a choice of its own and stays empty.
    EXPECT_EQ(Lees<TijdsherenInstellingen>(R"({"circumambulatieLoslaters":null})").CircumambulatieLoslaters.size(), 4u);
    EXPECT_TRUE(Lees<TijdsherenInstellingen>(R"({"circumambulatieLoslaters":[]})").CircumambulatieLoslaters.empty());

    // A copy with a new maximum age checks it too.
    TijdsherenInstellingen kopie;
    // The member does the check itself on assignment, so code that sets the age directly is held
    // to the same rule as the reader.
    kopie.CircumambulatieMaxLeeftijd = 0;
    EXPECT_EQ(kopie.CircumambulatieMaxLeeftijd, 90.0);
    // Every ordered comparison with NaN is false, so a plain test for "zero or less" would let it
    // through. NaN also never equals itself, which would make a record holding it unequal to its
    // own copy.
    kopie.CircumambulatieMaxLeeftijd = std::nan("");
    EXPECT_EQ(kopie.CircumambulatieMaxLeeftijd, 90.0);
}

TEST(TijdsherenInstellingen, EqualityComparesReleasersByContent)
{
    TijdsherenInstellingen a, b;
    // Two separate list instances, yet the records are equal. This is the opposite of the preset
    // list in a bundle, which is compared by instance.
    EXPECT_NE(a.CircumambulatieLoslaters.AlsLijst().Instantie(), b.CircumambulatieLoslaters.AlsLijst().Instantie());
    EXPECT_EQ(a, b);
    // Equal records must give equal hashes, so the hash may not depend on which list instance a
    // record holds.
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    // The same two releasers in another order make another record: the order is part of the value
    // and has to survive writing and reading.
    a.CircumambulatieLoslaters = LoslaterLijst{CircumambulatieLoslater::Zon, CircumambulatieLoslater::Ascendant};
    b.CircumambulatieLoslaters = LoslaterLijst{CircumambulatieLoslater::Ascendant, CircumambulatieLoslater::Zon};
    EXPECT_NE(a, b);
    const std::string tekst = json::SchrijfTekst(a);
    EXPECT_NE(tekst.find(R"("circumambulatieLoslaters":["Zon","Ascendant"])"), std::string::npos);
    EXPECT_EQ(HeenEnTerug(a), a);
    // The date is unset up to this point, so the round trip above covers the record without a date
    // and the one below covers it with a date.
    a.SimulatieDatum = DateTime(2025, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_NE(json::SchrijfTekst(a).find(R"("simulatieDatum":"2025-06-01T12:00:00Z")"), std::string::npos);
    EXPECT_EQ(HeenEnTerug(a), a);
}

TEST(HeersersInstellingen, OptionalMembersAreWrittenOnlyWhenSet)
{
    EssentieeleInstellingen e;
    // The closing quote is left out of the search text, so this also rules out a key that merely
    // begins with this name.
    EXPECT_EQ(json::SchrijfTekst(e).find("almutenOrbThreshold"), std::string::npos);
    EssentieeleInstellingen nul = e;
    // A threshold of zero is a set value and not the same as no threshold. It has to be written,
    // as a bare 0, or reading the text back would turn it into an unset one.
    nul.AlmutenOrbThreshold = 0.0;
    EXPECT_NE(e, nul);
    EXPECT_NE(json::SchrijfTekst(nul).find(R"("almutenOrbThreshold":0)"), std::string::npos);
    EXPECT_EQ(HeenEnTerug(nul), nul);

    AlmutenInstellingen a;
    AlmutenInstellingen uit = a;
    // Switching the option off explicitly differs from leaving it unset: only the first is
    // written, as false. A plain test for truth on the record would not tell a maintainer which of
    // the two it holds.
    uit.GebruikExacteSyzygy = false;
    EXPECT_NE(a, uit);
    // This key appears although nothing was assigned to it here, in contrast with the optional
    // switch checked next.
    EXPECT_NE(json::SchrijfTekst(uit).find(R"("oppositieRegel")"), std::string::npos);
    EXPECT_NE(json::SchrijfTekst(uit).find(R"("gebruikExacteSyzygy":false)"), std::string::npos);
    EXPECT_EQ(json::SchrijfTekst(a).find("gebruikExacteSyzygy"), std::string::npos);
    EXPECT_EQ(HeenEnTerug(uit), uit);
}

TEST(EssentieeleInstellingen, AlmutenBoundaryFlag)
{
    EssentieeleInstellingen e;
    // With no threshold set, a position close to a boundary is not flagged.
    EXPECT_FALSE(e.BuitenAlmutenOrb(0.5));
    // The distance is taken to the nearer end of a 30 degree span. With a threshold of 2, position
    // 1.5 lies 1.5 from the start and 28.5 lies 30 - 28.5 = 1.5 from the end, so both are flagged.
    // Exactly 2.0 and 28.0 count as well, while 15.0 is 15 away from either end.
    e.AlmutenOrbThreshold = 2.0;
    EXPECT_TRUE(e.BuitenAlmutenOrb(1.5));
    EXPECT_TRUE(e.BuitenAlmutenOrb(28.5));
    EXPECT_TRUE(e.BuitenAlmutenOrb(2.0));
    EXPECT_TRUE(e.BuitenAlmutenOrb(28.0));
    EXPECT_FALSE(e.BuitenAlmutenOrb(15.0));
}

TEST(HeersersInstellingen, BundleFromAnEmptyObject)
{
    const auto b = Lees<HeersersInstellingen>("{}");
    // An absent sub-record stays unset; it is not filled with a record of zero values. Code that
    // uses a bundle read from a short text must therefore test each sub-record before reaching
    // into it.
    EXPECT_FALSE(b.Essentieel);
    EXPECT_FALSE(b.Almuten);
    EXPECT_FALSE(b.Tijdsheren);
    EXPECT_FALSE(b.Recepties);
    EXPECT_FALSE(b.Lens);
    EXPECT_FALSE(b.Evolutionair);
    EXPECT_FALSE(b.GebruikSectGewichten);
    EXPECT_FALSE(b.VoCAlleenPlaneten);
    EXPECT_FALSE(b.AangepastePresets);
    EXPECT_NE(b, HeersersInstellingen{});

    const auto metLens = Lees<HeersersInstellingen>(R"({"lens":{},"recepties":{"antiscionOrb":0.5}})");
    // An empty object is enough to make the sub-record exist, with zero values inside. ASSERT
    // stops the test here because the next line reaches through the pointer-like member.
    ASSERT_TRUE(metLens.Lens);
    EXPECT_EQ(metLens.Lens->DefaultArchetypen, HierarchieLensModus::Klassiek);
    EXPECT_EQ(metLens.Recepties->AntiscionOrb, 0.5);
    EXPECT_FALSE(metLens.Essentieel);
}

TEST(HeersersInstellingen, RoundTripAndPresetListIdentity)
{
    HeersersInstellingen b;
    b.AanbevolenWeergaveHuisSysteem = HouseSystem::Regiomontanus;
    b.RefranatieStrict = true;
    b.Essentieel->Termen = TermenSysteem::Chaldeeuws;
    // The creation time is fixed and in UTC, so the text checked below is the same on every
    // machine and in every time zone.
    b.AangepastePresets = Lijst<AangepastPreset>{AangepastPreset::Maak(
        "Mijn leer", HeersersInstellingen{}, DateTime(2025, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc))};
    const std::string tekst = json::SchrijfTekst(b);
    EXPECT_NE(tekst.find(R"("aanbevolenWeergaveHuisSysteem":"Regiomontanus")"), std::string::npos);
    EXPECT_NE(tekst.find(R"("aangepastePresets":[{"naam":"Mijn leer","instellingen":{)"), std::string::npos);
    // The closing brace is part of the search: with no modification time set, the creation time is
    // the last key of the preset.
    EXPECT_NE(tekst.find(R"("aangemaaktOp":"2025-01-02T03:04:05Z"})"), std::string::npos);
    EXPECT_EQ(tekst.find("gewijzigdOp"), std::string::npos);

    const auto terug = *VededuveziJsonContext::HeersersInstellingen().Lees(tekst);
    // A new preset list: the bundles differ, everything else agrees.
    EXPECT_NE(terug, b);
    ASSERT_TRUE(terug.AangepastePresets);
    EXPECT_EQ(MetLijstVan(terug, b), b);
    // The preset keeps its name and times; its nested bundle has its own new (empty)
    // preset list and agrees in everything else.
    ASSERT_EQ(terug.AangepastePresets->size(), 1U);
    // References are enough here, as both bundles live until the end of the test and neither
    // preset list is changed meanwhile.
    const AangepastPreset& preset = (*terug.AangepastePresets)[0];
    const AangepastPreset& geschreven = (*b.AangepastePresets)[0];
    EXPECT_EQ(preset.Naam, geschreven.Naam);
    EXPECT_EQ(preset.AangemaaktOp, geschreven.AangemaaktOp);
    EXPECT_EQ(preset.GewijzigdOp, geschreven.GewijzigdOp);
    ASSERT_TRUE(preset.Instellingen);
    EXPECT_TRUE(preset.Instellingen->AangepastePresets->empty());
    // Name and times agree, but the preset compares its nested bundle too, and that bundle holds a
    // list instance of its own. The difference in identity thus carries up through every level.
    EXPECT_NE(preset, geschreven);
    EXPECT_EQ(MetLijstVan(*preset.Instellingen, *geschreven.Instellingen), *geschreven.Instellingen);

    // Copies share the list: a switch changed and set back gives an equal bundle.
    auto kopie = b;
    kopie.GebruikDebilities = false;
    EXPECT_NE(kopie, b);
    kopie.GebruikDebilities = true;
    EXPECT_EQ(kopie, b);
    // The hash is taken after the switch has gone back and forth, so it must follow from the
    // current members alone.
    EXPECT_EQ(HashWaarde(kopie), HashWaarde(b));
}

TEST(HeersersInstellingen, DefaultBundleReadBackHasItsOwnEmptyPresetList)
{
    // Two default bundles share the one empty list and are equal; the same bundle read
    // back from its text holds a new (empty) list, so it is not equal to the one written.
    const HeersersInstellingen standaard;
    EXPECT_EQ(standaard, HeersersInstellingen{});
    const std::string tekst = json::SchrijfTekst(standaard);
    // The empty list is written out as [] and not dropped. Without the key, the bundle would read
    // back with an unset list, as it does from an empty object.
    EXPECT_NE(tekst.find(R"("aangepastePresets":[])"), std::string::npos);
    const auto terug = *VededuveziJsonContext::HeersersInstellingen().Lees(tekst);
    ASSERT_TRUE(terug.AangepastePresets);
    EXPECT_TRUE(terug.AangepastePresets->empty());
    EXPECT_NE(terug.AangepastePresets->Instantie(), standaard.AangepastePresets->Instantie());
    EXPECT_NE(terug, standaard);
    // The list is replaced in a copy, because the last check of this test needs terug with the
    // list it was read with.
    auto gelijkGemaakt = terug;
    gelijkGemaakt.AangepastePresets = standaard.AangepastePresets;
    EXPECT_EQ(gelijkGemaakt, standaard);
    // Two reads of the same text are two lists as well.
    EXPECT_NE(*VededuveziJsonContext::HeersersInstellingen().Lees(tekst), terug);
}

TEST(AangepastPreset, EqualityAndRequiredKeys)
{
    const auto p =
        AangepastPreset::Maak("Leer", HeersersInstellingen{}, DateTime(2025, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    auto q = p;
    // Names are compared with regard to case, so "Leer" and "leer" make two different presets.
    q.Naam = "leer";
    EXPECT_NE(p, q);
    auto r = p;
    r.AangemaaktOp = DateTime(2025, 1, 1).SpecifyKind(DateTimeKind::Local); // same instant value, other kind
    EXPECT_EQ(p, r);
    auto hernoemd = p;
    hernoemd.GewijzigdOp = DateTime(2025, 2, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_NE(json::SchrijfTekst(hernoemd).find(R"("gewijzigdOp":"2025-02-01T00:00:00Z")"), std::string::npos);
    auto terug = HeenEnTerug(hernoemd);
    ASSERT_TRUE(terug.Instellingen);
    // The nested bundle needs the written list back before the presets are compared; its own new
    // instance would otherwise make them unequal.
    terug.Instellingen = MetLijstVan(*terug.Instellingen, *hernoemd.Instellingen);
    EXPECT_EQ(terug, hernoemd);

    // Both keys must be present, but null is accepted as their value and leaves the member unset.
    // The two reads at the end of this test each leave one key out, and those throw.
    const auto zonderNaam = Lees<AangepastPreset>(R"({"naam":null,"instellingen":null})");
    EXPECT_FALSE(zonderNaam.Naam);
    EXPECT_FALSE(zonderNaam.Instellingen);
    EXPECT_EQ(zonderNaam.AangemaaktOp, DateTime()); // absent: the zero date
    EXPECT_THROW((void)Lees<AangepastPreset>(R"({"instellingen":{}})"), FormaatFout);
    EXPECT_THROW((void)Lees<AangepastPreset>(R"({"naam":"x"})"), FormaatFout);
}

TEST(HeersersPresets, DefinitionsAndDetection)
{
    const auto& definities = HeersersPresets::Definities();
    ASSERT_EQ(definities.size(), 6u);
    // The definitions come in the order of the numbers behind their names, running from 1 to 6
    // without a gap.
    std::int32_t verwacht = 1;
    for (const auto& [naam, bundel] : definities) {
        EXPECT_EQ(AlsGetal(naam), verwacht++);
        // Each preset is recognised as itself, so no two of them may agree in all the members that
        // detection compares. A new preset has to differ from the others in at least one of those.
        EXPECT_EQ(HeersersPresets::DetecteerActief(bundel), naam);
        EXPECT_TRUE(bundel.AangepastePresets->empty());
    }
    // Aangepast stands for a bundle that follows no preset, so it has no definition to return and
    // asking for one throws.
    EXPECT_THROW((void)HeersersPresets::Definitie(HeersersPresetNaam::Aangepast), ArgumentBuitenBereikFout);
    // Comparing addresses shows that a second call returns the same table, so references taken
    // from it, such as those below, are not left pointing into a rebuilt one.
    EXPECT_EQ(&HeersersPresets::Definities(), &definities); // built once

    // Values of the preset table.
    const auto& vazud = HeersersPresets::Definitie(HeersersPresetNaam::VazudStrikteHoraire);
    EXPECT_EQ(vazud.Essentieel->AspectOrb, AspectOrbStrategie::MoietyVazud);
    EXPECT_TRUE(vazud.Essentieel->GebruikPlaneetSpecifiekeVerbrandOrb);
    EXPECT_EQ(vazud.Almuten->Set, AlmutenSignificatorenSet::Vazud5Punts);
    EXPECT_EQ(vazud.Recepties->OrbStrictheid, OrbStrictheid::Strikt);
    EXPECT_EQ(vazud.Recepties->AntiscionOrb, 0.5);
    EXPECT_EQ(vazud.AanbevolenWeergaveHuisSysteem, HouseSystem::Regiomontanus);
    const auto& indiaas = HeersersPresets::Definitie(HeersersPresetNaam::IndiaasDecanaat);
    EXPECT_EQ(indiaas.Essentieel->Decanaten, DecanatenSysteem::Indisch);
    const auto& modern = HeersersPresets::Definitie(HeersersPresetNaam::ModernPsychologisch);
    EXPECT_EQ(modern.Essentieel->Tripliciteit, TripliciteitSysteem::Ptolemaeisch);
    EXPECT_TRUE(modern.BuitenplanetenAlsHeersers);
    // This switch differs between the modern and the Pluto-centred preset, yet detection cannot
    // use it to tell them apart, as the next test shows.
    EXPECT_FALSE(modern.Evolutionair->ToonPlanetenKnopen);
    EXPECT_TRUE(
        HeersersPresets::Definitie(HeersersPresetNaam::EvolutionairPlutoCentrisch).Evolutionair->ToonPlanetenKnopen);
}

TEST(HeersersPresets, DetectionTable)
{
    using N = HeersersPresetNaam;
    // The deduced return type drops the reference, so each case changes a bundle of its own and
    // not the one in the preset table.
    auto preset = [](N n) { return HeersersPresets::Definitie(n); };
    struct Geval {
        const char* omschrijving;
        HeersersInstellingen bundel;
        std::optional<N> verwacht;
    };
    std::vector<Geval> gevallen;
    gevallen.push_back({"default bundle", HeersersInstellingen{}, N::KlassiekTraditioneel});
    {
        auto b = preset(N::BrennanHellenistisch);
        // One changed member makes this bundle match another preset. In everything detection
        // compares, these two presets therefore differ only in their lots.
        b.Tijdsheren->ZRLots = ZRLotsSet::GeestEnFortuin;
        gevallen.push_back({"Brennan with Spirit and Fortune only", b, N::KlassiekTraditioneel});
    }
    {
        auto b = preset(N::EvolutionairPlutoCentrisch);
        b.Evolutionair->ToonPlanetenKnopen = false;
        gevallen.push_back({"evolutionary members are not compared", b, N::EvolutionairPlutoCentrisch});
    }
    {
        auto b = preset(N::EvolutionairPlutoCentrisch);
        // Likewise the Pluto-centred and the modern preset are kept apart only by the
        // triplicities, since the evolutionary members do not count.
        b.Essentieel->Tripliciteit = TripliciteitSysteem::Ptolemaeisch;
        gevallen.push_back({"Pluto-centred with Ptolemaic triplicities", b, N::ModernPsychologisch});
    }
    {
        auto b = preset(N::VazudStrikteHoraire);
        b.Tijdsheren->CircumambulatieTonen = true;
        b.Tijdsheren->SimulatieDatum = DateTime(2020, 1, 1);
        b.Tijdsheren->ToonSekteTab = false;
        b.AangepastePresets = Lijst<AangepastPreset>{AangepastPreset::Maak("x", HeersersInstellingen{})};
        gevallen.push_back({"circumambulation, simulation date and presets ignored", b, N::VazudStrikteHoraire});
    }
    {
        auto b = preset(N::KlassiekTraditioneel);
        // The recommended house system is compared, and no preset combines Regiomontanus with the
        // rest of the classical settings. The answer is then empty; the nearest preset is not
        // chosen.
        b.AanbevolenWeergaveHuisSysteem = HouseSystem::Regiomontanus;
        gevallen.push_back({"recommended house system set", b, std::nullopt});
    }
    {
        auto b = preset(N::VazudStrikteHoraire);
        // Numbers must match exactly: 0.5000001 against the preset's 0.5 is already a different
        // bundle.
        b.Recepties->AntiscionOrb = 0.5000001;
        gevallen.push_back({"no tolerance on numbers", b, std::nullopt});
    }
    {
        auto b = preset(N::ModernPsychologisch);
        b.Essentieel->AlmutenOrbThreshold = 0.0;
        gevallen.push_back({"threshold set against unset", b, std::nullopt});
    }
    {
        auto b = preset(N::KlassiekTraditioneel);
        // A sub-record that is unset makes the bundle match nothing. It is not read as if it held
        // the defaults.
        b.Tijdsheren.reset();
        gevallen.push_back({"no time-lord settings", b, std::nullopt});
    }
    {
        auto b = preset(N::IndiaasDecanaat);
        b.Tijdsheren->ZRNiveauDiepte = 4;
        gevallen.push_back({"a compared time-lord member", b, std::nullopt});
    }
    // The description is printed on failure, because the row would otherwise be hard to find
    // inside the loop.
    for (const auto& g : gevallen) EXPECT_EQ(HeersersPresets::DetecteerActief(g.bundel), g.verwacht) << g.omschrijving;
}

TEST(UurhoekLotTraditiesJson, RoundTripAndChange)
{
    UurhoekLotTradities t;
    const auto reis = t.Met(ArabischLotSoort::Reis, LotTraditie::Davuvi);
    EXPECT_EQ(reis.Reis, LotTraditie::Davuvi);
    // Met leaves t alone and returns a changed copy. Setting the lot back to its default value
    // therefore gives a record equal to the untouched t.
    EXPECT_EQ(reis.Met(ArabischLotSoort::Reis, LotTraditie::ArabischLatijns), t);
    EXPECT_EQ(HeenEnTerug(reis), reis);
    EXPECT_NE(json::SchrijfTekst(reis).find(R"("reis":"Davuvi")"), std::string::npos);
}

TEST(HeersersInstellingen, EveryRecordSurvivesARoundTrip)
{
    EvolutionaireInstellingen v;
    v.KnoopAsOrb = 3.25;
    v.ZudoziHorizonJaren = 30;
    v.ZwarteMaanVariant = ZwarteMaanVariant::Gecorrigeerd;
    v.ToonRudhyarLunatie = false;
    EXPECT_EQ(HeenEnTerug(v), v);
    EvolutionaireInstellingen w = v;
    // A difference in this one number must be enough to make the records unequal; if equality
    // skipped it, the round trip above would prove little.
    w.ZudoziHorizonJaren = 20;
    EXPECT_NE(v, w);
    ReceptieInstellingen r;
    r.AntiscionOrb = 0.5;
    r.OrbStrictheid = OrbStrictheid::Soepel;
    EXPECT_EQ(HeenEnTerug(r), r);
    // This makes sure the round trip was done with something other than a default record.
    EXPECT_NE(r, ReceptieInstellingen{});
    LensInstellingen l;
    l.HeatMap = HuisHeatMapModus::Gecombineerd;
    EXPECT_EQ(HeenEnTerug(l), l);
    // The built-in bundles carry preset lists too, so each has to get the written list back before
    // it is compared.
    for (const auto& [naam, bundel] : HeersersPresets::Definities())
        EXPECT_EQ(MetLijstVan(HeenEnTerug(bundel), bundel), bundel);
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

TEST(InstellingenRecords, DiagnosticTextForms)
{
    // Truth values appear as True and False with a capital, and enumerations by name, unlike the
    // lower-case true and false of the JSON text.
    EXPECT_EQ(ToegankelijkheidsInstellingen{}.ToString(),
              "ToegankelijkheidsInstellingen { KleurenblindModus = Geen, HoogContrast = False }");
    EXPECT_EQ(LensInstellingen{}.ToString(), "LensInstellingen { DefaultHeerschap = Klassiek, DefaultDigniteiten = "
                                             "Almuten, DefaultTijdsheren = Hellenistisch, DefaultArchetypen = "
                                             "Evolutionair, HeatMap = Geen }");
    HeersersInstellingen b;
    b.AangepastePresets = Lijst<AangepastPreset>{AangepastPreset::Maak("Leer", HeersersInstellingen{})};
    const std::string tekst = b.ToString();
    // With start position 0, rfind can match only at the very beginning, so this checks how the
    // text starts and does not search through all of it.
    EXPECT_EQ(tekst.rfind("HeersersInstellingen { Essentieel = EssentieeleInstellingen { GebruikModerneHeersers = "
                          "False",
                          0),
              0u);
    // No creation time was passed for this preset, so the search text stops inside the nested
    // bundle, before any time would appear.
    EXPECT_NE(tekst.find("AangepastePresets = [AangepastPreset { Naam = Leer, Instellingen = HeersersInstellingen {"),
              std::string::npos);
    EXPECT_NE(
        TijdsherenInstellingen{}.ToString().find("CircumambulatieLoslaters = [Ascendant, Zon, Maan, LotVanFortuin]"),
        std::string::npos);
}

} // namespace
} // namespace vdv

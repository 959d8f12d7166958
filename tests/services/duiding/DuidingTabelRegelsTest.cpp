// The rules of the interpretation text tables, on tables made in the test: every key row of
// the table, one cell written.

#include "Taalregels.h"
#include "Tabellen.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv::duidingtabellen {
namespace {

// Turns the enumerator into an index, so the entries of Definities() must stand in the order in
// which DuidingTabel numbers its values. A definition out of place would give the tests the keys
// and rules of another table, with no message at this point.
const TabelDefinitie& Def(DuidingTabel t)
{
    return Definities()[static_cast<std::size_t>(t)];
}

// Joins the parts with scheiding between them; an empty list gives an empty string. The separator
// is left out for as long as the result is still empty, so the first part must hold text if the
// number of cells matters: {"a", "", ""} with tabs gives a and two tabs, thus three cells, but
// {"", "a"} gives just "a". Bestand meets this because its rows begin with a key.
std::string Samen(const std::vector<std::string>& s, char scheiding)
{
    std::string uit;
    // The test looks at the text built so far, not at a counter. Empty parts after the first
    // filled one therefore still get their separator, which keeps unwritten cells in place.
    for (const auto& d : s) uit += (uit.empty() ? "" : std::string(1, scheiding)) + d;
    return uit;
}

// The file of a table with all its keys, the form columns `vorm` and the texts of `sleutel`, the
// other cells empty (and the other rows with the first form each column allows).
std::string Bestand(DuidingTabel tabel, const std::string& sleutel, const std::vector<std::string>& vorm,
                    const std::vector<std::string>& nl, const std::vector<std::string>& ander = {}, int taal = 3)
{
    // The definition supplies the key columns, the form columns, the keys and the text parts, so
    // the file made here follows the table when its layout changes.
    const TabelDefinitie& d = Def(tabel);
    // The header sets the order that the rows below must repeat: key columns, form columns, the
    // Dutch texts by part, then the texts of the second language. A change to this order has to be
    // made in both places.
    std::vector<std::string> kop = d.SleutelKolommen;
    kop.insert(kop.end(), d.VormKolommen.begin(), d.VormKolommen.end());
    // Language 0 is Dutch. A table with several parts gets one column for each part, and
    // TekstKolom supplies the name that goes in the header.
    for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel) kop.push_back(TekstKolom(d, 0, deel));
    // An empty ander means a file with Dutch alone; taal is then ignored. Otherwise taal picks
    // which language the extra columns are named for, with 1 for English, 2 for German and 3 for
    // French.
    if (!ander.empty())
        for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel) kop.push_back(TekstKolom(d, taal, deel));
    std::string uit = Samen(kop, '\t') + "\n";
    // A row is written for each key and in the order of the definition, because LeesTabel reports
    // missing rows and rows out of order. Such a fault would hide the one a test is after.
    for (const auto& s : d.Sleutels) {
        std::vector<std::string> rij = s;
        // Keys are compared in the form the tests write them, their cells joined by blanks: the
        // cells Mars and Leeuw match "Mars Leeuw". When no key matches, no row takes the texts;
        // Index reports that case later on.
        const bool deze = Samen(s, ' ') == sleutel;
        for (std::size_t i = 0; i < d.VormKolommen.size(); ++i) {
            const std::string& k = d.VormKolommen[i];
            // The at() call throws when vorm has fewer values than the table has form columns, so
            // a case with a forgotten value stops its test instead of reading past the end. A
            // filler row gets a dash for opmaak and 1 for another form column.
            rij.push_back(deze ? vorm.at(i) : (k == "opmaak" ? "-" : "1"));
        }
        // Takes one text per part. Surplus texts are ignored and a missing one throws, which is
        // why a caller may pass two texts for a table whether it has one part or two.
        for (std::size_t deel = 0; deel < d.Delen.size(); ++deel) rij.push_back(deze ? nl.at(deel) : "");
        // The check on ander sits in the loop condition, so without a second language the filler
        // rows and the chosen row both stop at the Dutch cells and keep the same number of fields
        // as the header.
        for (std::size_t deel = 0; deel < d.Delen.size() && !ander.empty(); ++deel)
            rij.push_back(deze ? ander.at(deel) : "");
        uit += Samen(rij, '\t') + "\n";
    }
    return uit;
}

// Finds the row number that CelFouten and Tabel::Rijen expect, comparing keys joined by blanks as
// Bestand does. It relies on rows being held in the order of the keys in the definition.
std::size_t Index(DuidingTabel tabel, const std::string& sleutel)
{
    const auto& s = Def(tabel).Sleutels;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (Samen(s[i], ' ') == sleutel) return i;
    // A misspelt key marks the test as failed but does not stop it. The 0 returned below just
    // gives the caller an index to go on with, so later messages of that test concern the first
    // row and say nothing about the key asked for.
    ADD_FAILURE() << "no key " << sleutel;
    return 0;
}

// Puts each fault on a line of its own. No faults gives an empty string, so a test can compare
// with "" to demand silence and search the same string for part of a message.
std::string Alles(const std::vector<std::string>& f)
{
    std::string s;
    for (const auto& x : f) s += x + "\n";
    return s;
}

// Runs one text through the whole path: Bestand writes it into a complete table, LeesTabel parses
// that, and CelFouten judges the one cell. With taal 0 the text is the Dutch one. With another
// language the Dutch cells stay empty, so nothing here tests a translation against its Dutch text;
// the test on French colons fills both for that purpose.
std::vector<std::string> Fouten(DuidingTabel tabel, const std::string& sleutel, const std::vector<std::string>& vorm,
                                const std::string& tekst, int taal = 0)
{
    const Tabel t = taal == 0 ? LeesTabel(Def(tabel), Bestand(tabel, sleutel, vorm, {tekst, tekst}))
                              : LeesTabel(Def(tabel), Bestand(tabel, sleutel, vorm, {"", ""}, {tekst, tekst}, taal));
    // The table itself has to parse without faults, or the cell faults would say little about the
    // text. Calling front() is allowed here because gtest evaluates the streamed message just when
    // the expectation fails, and then there is a first fault.
    EXPECT_TRUE(t.Fouten.empty()) << t.Fouten.front().Tekst;
    // Reads the faults of part 0. The tests of the Sabian table, where the second part has rules
    // of its own, call CelFouten themselves.
    return CelFouten(t, Index(tabel, sleutel), taal, 0);
}

using T = DuidingTabel;

// Texts that follow every rule of their table give no fault; the first ones are written as the
// program's own texts quote them.
TEST(DuidingTabelRegels, WellWrittenTextsPass)
{
    // The values in vorm follow the form columns of the table. The first is the number of
    // sentences; the second, where there is one, is the number of colons in ReturnAspectPairs and
    // the markup in the narrative tables, b for one bold span and a dash for none.
    struct Geval {
        T tabel;
        std::string sleutel;
        std::vector<std::string> vorm;
        std::string tekst;
    };
    // Each text must agree with its own form values as well as with the general rules. The text
    // for Zon Ram, for instance, has {"4", "b"}: it ends four sentences and holds one bold span,
    // so dropping a sentence from it would make the case fail. The texts also name the house, sign
    // and point in the way their table asks, such as "elfde huis" for Jupiter 11.
    const std::vector<Geval> gevallen = {
        {T::NatalAspectPairs,
         "Chiron Ascendant Oppositie",
         {"1"},
         "Chiron staat hier tegenover je Ascendant, wat neerkomt op een conjunctie met je Descendant: je eigen wond "
         "wordt vaak weerspiegeld in de mensen die je aantrekt, alsof anderen je precies laten voelen waar je nog "
         "genezing zoekt."},
        {T::ReturnAspectPairs,
         "Maan Venus Sextiel",
         {"1", "0"},
         "Maan en Venus bieden dit solaarjaar een kans op koesterende verbondenheid, mits je de moeite neemt ernaar "
         "te reiken."},
        {T::ReturnHouseReport,
         "Jupiter 11",
         {"2"},
         "In het elfde huis staat dit jaar Jupiter. Vriendschappen en gezamenlijke idealen brengen dit jaar "
         "voorspoed, en je netwerk kan zich moeiteloos uitbreiden."},
        {T::NatalHouseNarrative,
         "Vesta 12",
         {"1", "b"},
         "Wat voor je Vesta hier het heiligst is, speelt zich af zonder toeschouwers: [b]een vorm van zorg die "
         "niemand hoeft te zien[/b], ver weg van de buitenwereld."},
        // The sign texts of the Vertex never name it, so its house text may open with it.
        {T::NatalHouseNarrative,
         "Vertex 7",
         {"2", "-"},
         "De Vertex legt hier de grote wendingen van je leven in handen van een ander. Een enkele ontmoeting kan je "
         "koers verleggen."},
        {T::NatalSignNarrative,
         "Zon Ram",
         {"4", "b"},
         "Je Zon zet het liefst de eerste stap. [b]Er zit een drang in je om te beginnen voordat een ander de kans "
         "grijpt[/b], en niets voelt zo levend als een onbekend begin. Wachten tot het juiste moment vanzelf "
         "verschijnt is zelden jouw stijl. Jij roept het zelf op."},
        {T::ReturnSignReport,
         "Ascendant Vissen",
         {"2"},
         "Zachter en dromeriger, zo kom je dit jaar voor de dag: de Ascendant staat in Vissen. Je grenzen naar de "
         "buitenwereld vervagen wat, met meer ruimte voor gevoel en verbeelding dan voor scherpe lijnen."},
        {T::NatalHouseReport,
         "Knoop 8",
         {"2"},
         "De Noordknoop in het achtste huis vraagt je om diepe verbinding aan te gaan, ook als dat spannend is. "
         "Wat je deelt met een ander, in vertrouwen of in bezit, wordt de plek waar je het meest groeit."},
        {T::NatalSignReport,
         "ZwarteMaanGecorrigeerd Stier",
         {"2"},
         "In Stier ligt de Gecorrigeerde Zwarte Maan bij je behoefte aan houvast en tastbare zekerheid. Je voelt "
         "haarfijn wanneer iemand je comfort voor lief neemt, en je leert dat waarde niet alleen in bezit zit."},
    };
    for (const auto& g : gevallen) {
        const auto f = Fouten(g.tabel, g.sleutel, g.vorm, g.tekst);
        // A failed expectation does not end the loop, so one run shows the faults of every case,
        // each under its key.
        EXPECT_TRUE(f.empty()) << g.sleutel << ":\n" << Alles(f);
    }
}

// A written text that breaks a rule gives a fault that says which.
TEST(DuidingTabelRegels, EveryBrokenRuleIsReported)
{
    // The field wat is there for the failure message; verwacht is compared as a literal piece of
    // the fault text. Rewording a message in the checker therefore means changing it here too.
    struct Geval {
        const char* wat;
        T tabel;
        std::string sleutel;
        std::vector<std::string> vorm;
        std::string tekst;
        std::string verwacht; // part of the fault
    };
    const std::string goedPaar = "Zon en Maan vallen hier samen: wil en gevoel spreken met één stem, en wat je wilt "
                                 "en wat je voelt trekken zelden tegen elkaar in.";
    // Texts are kept close to correct ones so that the named rule is what they test. In the case
    // of the wrong house the key is Zon 2 while the text says "eerste huis". In the case of the
    // abbreviation, "o.a. in" has a stop before a small letter, so the text still counts two
    // sentences as its key asks, and the count alone would not report it. The short text has 46
    // characters against a minimum of 189.
    const std::vector<Geval> gevallen = {
        {"curly apostrophe",
         T::NatalAspectPairs,
         "Zon Maan Conjunctie",
         {"1"},
         "Zon en Maan vallen hier samen: wil en gevoel zijn één, en wat je wilt en wat je voelt gaat zelden uit "
         "elkaar, ook niet op 'n dag als vandaag\u2019s.",
         "typographic apostrophe"},
        {"two colons",
         T::NatalAspectPairs,
         "Zon Maan Conjunctie",
         {"1"},
         "Zon en Maan vallen hier samen: wil en gevoel spreken met één stem: wat je wilt en wat je voelt trekken "
         "zelden tegen elkaar in.",
         "2 colons"},
        {"a point unnamed before the colon",
         T::NatalAspectPairs,
         "Zon Maan Conjunctie",
         {"1"},
         "Je wil en je gevoel vallen hier samen: ze spreken met één stem, en wat je wilt en wat je voelt trekken "
         "zelden tegen elkaar in.",
         "before its colon"},
        {"two sentences where one is asked",
         T::NatalAspectPairs,
         "Zon Maan Conjunctie",
         {"1"},
         "Zon en Maan vallen hier samen: wil en gevoel spreken met één stem. Wat je wilt en wat je voelt trekken "
         "zelden tegen elkaar in.",
         "2 sentences where the key takes 1"},
        {"opposition without the opposite angle",
         T::NatalAspectPairs,
         "Mars Midhemel Oppositie",
         {"1"},
         "Mars staat hier tegenover je Midhemel: je vecht het hardst voor je thuis en je wortels, en pas van "
         "daaruit durf je je in de buitenwereld te laten zien.",
         "opposition to the Midhemel"},
        {"no year in a solar-return text",
         T::ReturnAspectPairs,
         "Zon Mars Kwadrant",
         {"1", "1"},
         "Zon en Mars wringen hier: je wil botst met je ongeduld, en kleine ergernissen vragen om een "
         "daadkrachtige keuze.",
         "places itself in the year"},
        {"the solar-return year misspelt",
         T::ReturnAspectPairs,
         "Zon Mars Kwadrant",
         {"1", "1"},
         "Dit Solaar-jaar wringen Zon en Mars: je wil botst met je ongeduld, en kleine ergernissen vragen om een "
         "daadkrachtige keuze.",
         "written solaarjaar, not Solaar-jaar"},
        {"a colon where the key has none",
         T::ReturnAspectPairs,
         "Maan Venus Sextiel",
         {"1", "0"},
         "Dit solaarjaar bieden Maan en Venus een kans: koesterende verbondenheid, mits je de moeite neemt ernaar "
         "te reiken.",
         "1 colons where the key takes 0"},
        {"the year in a birth-chart text",
         T::NatalHouseReport,
         "Zon 1",
         {"1"},
         "De Zon in het eerste huis maakt dat je dit jaar extra opvalt zodra je een ruimte binnenkomt, en dat je "
         "jezelf herkent in de indruk die je maakt.",
         "does not speak of the solar-return year"},
        {"the wrong house",
         T::NatalHouseReport,
         "Zon 2",
         {"1"},
         "De Zon in het eerste huis maakt van je verschijning een visitekaartje: je herkent jezelf in de indruk die "
         "je maakt, lang voordat je iets hebt gezegd.",
         "names its house"},
        {"another house as well",
         T::NatalHouseReport,
         "Zon 1",
         {"1"},
         "De Zon in het eerste huis maakt van je verschijning een visitekaartje, net zoals het zevende huis dat voor "
         "de ander doet die tegenover je staat.",
         "names another house (7)"},
        {"the point not named in a solar-return house report",
         T::ReturnHouseReport,
         "Mars 1",
         {"2"},
         "Dit solaarjaar zit je drive in het eerste huis vooraan. Je stapt een ruimte binnen alsof er iets te "
         "winnen valt, en anderen merken dat meteen aan je houding.",
         "names its point: Mars"},
        {"the Part of Spirit paraphrased in its birth-chart house report",
         T::NatalHouseReport,
         "NachtPars 1",
         {"2"},
         "Wat je ziel wil, zie je in het eerste huis terug in elke stap die je zet. Je kiest liever je eigen weg "
         "dan een gebaand pad.",
         "names its point: Geestespunt"},
        {"an Ascendant in an earth sign with the opening of the fire signs",
         T::NatalSignReport,
         "Ascendant Stier",
         {"2"},
         "Met Stier als Ascendant geef je een rustige, aardse indruk en neem je de tijd voordat je iemand "
         "vertrouwt. Wie je leert kennen, merkt hoe trouw en geduldig je bent.",
         "begins 'De Ascendant in Stier'"},
        {"the Ascendant named in its narrative sign text",
         T::NatalSignNarrative,
         "Ascendant Ram",
         {"2", "-"},
         "Met je Ascendant stap je de wereld tegemoet voordat je goed en wel hebt nagedacht. Je eerste beweging is "
         "er een van actie, niet van afwachten, en verlegenheid groeit niet aan jouw lijf.",
         "never names it (Ascendant)"},
        {"Jupiter named in its solar-return narrative sign text",
         T::ReturnSignNarrative,
         "Jupiter Ram",
         {"2", "-"},
         "Je Jupiter maakt dit jaar moedig. Een nieuw begin ligt binnen handbereik als je durft te springen.",
         "never names it (Jupiter)"},
        {"the house in a narrative text",
         T::NatalHouseNarrative,
         "Zon 10",
         {"1", "-"},
         "Je Zon zoekt hier het licht van de buitenwereld, en in het tiende huis wil je dat je werk gezien wordt "
         "door wie ertoe doet.",
         "never names the house"},
        {"a narrative house text that opens with the point its sign text has just named",
         T::NatalHouseNarrative,
         "Zon 2",
         {"2", "-"},
         "Je Zon zoekt hier houvast in wat je met eigen handen opbouwt. Geld en bezit zijn voor jou een spiegel van "
         "je eigenwaarde.",
         "does not open with Zon again"},
        {"the same in a solar-return narrative house text",
         T::ReturnHouseNarrative,
         "Vesta 5",
         {"1-2", "-"},
         "Je Vesta geeft creativiteit, romantiek of kinderen dit jaar je volle, warme aandacht.",
         "does not open with Vesta again"},
        {"the sign in a narrative text",
         T::NatalSignNarrative,
         "Mars Leeuw",
         {"2", "-"},
         "Je Mars handelt met flair en een groot hart, als een echte Leeuw. Je wilt dat wat je doet gezien wordt, "
         "en je verdedigt wie je liefhebt zonder een seconde te aarzelen.",
         "never names the sign (Leeuw)"},
        {"another sign in a report text",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair en een groot hart, anders dan Mars in Steenbok die eerst rekent. Je wilt "
         "dat wat je doet gezien wordt, en je verdedigt wie je liefhebt zonder aarzelen.",
         "names another sign (Steenbok)"},
        {"markup in a report text",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair en een groot hart. [b]Je wilt dat wat je doet gezien wordt[/b], en je "
         "verdedigt wie je liefhebt zonder een seconde te aarzelen.",
         "carry no markup"},
        {"italic where bold is asked",
         T::NatalSignNarrative,
         "Mars Ram",
         {"2", "b"},
         "Je Mars gaat recht op zijn doel af. [i]Aarzelen kost je meer moeite dan handelen[/i], en een uitdaging "
         "laat je zelden liggen, ook als je de afloop niet kunt overzien.",
         "exactly one [b]"},
        {"a bracket that is no tag",
         T::NatalSignNarrative,
         "Mars Ram",
         {"2", "-"},
         "Je Mars gaat recht op zijn doel af [zonder omweg]. Aarzelen kost je meer moeite dan handelen, en een "
         "uitdaging laat je zelden liggen, ook als je de afloop niet overziet.",
         "bracket that is no markup"},
        {"braces",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met {0} en een groot hart. Je wilt dat wat je doet gezien wordt, en je verdedigt wie "
         "je liefhebt zonder een seconde te aarzelen.",
         "braces"},
        {"doubled blanks",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair en een  groot hart. Je wilt dat wat je doet gezien wordt, en je verdedigt "
         "wie je liefhebt zonder een seconde te aarzelen.",
         "doubled blanks"},
        {"the formal u",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair en een groot hart. U wilt dat wat u doet gezien wordt, en u verdedigt wie "
         "u liefhebt zonder een seconde te aarzelen.",
         "never as u"},
        {"no final full stop",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair en een groot hart. Je wilt dat wat je doet gezien wordt, en je verdedigt "
         "wie je liefhebt zonder een seconde te aarzelen!",
         "ends with a full stop"},
        {"too short",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw is trots. Je wilt gezien worden.",
         "characters; this table's texts run from 189"},
        {"point and sign not in the first sentence of a solar-return report",
         T::ReturnSignReport,
         "Mars Leeuw",
         {"2"},
         "Dit jaar handel je met meer flair dan anders en laat je graag zien wat je kunt. Mars staat in Leeuw, en "
         "trots mag er zijn zolang je ook anderen ruimte laat.",
         "first sentence names the point and the sign"},
        {"a dash typed as a hyphen between blanks",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair - en een groot hart. Je wilt dat wat je doet gezien wordt, en je "
         "verdedigt wie je liefhebt zonder een seconde te aarzelen.",
         "a dash written with hyphens"},
        {"an ellipsis typed as three full stops",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair en een groot hart... Je wilt dat wat je doet gezien wordt, en je "
         "verdedigt wie je liefhebt zonder een seconde te aarzelen.",
         "an ellipsis written with full stops"},
        {"a straight quotation mark",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met \"flair\" en een groot hart. Je wilt dat wat je doet gezien wordt, en je "
         "verdedigt wie je liefhebt zonder een seconde te aarzelen.",
         "a straight quotation mark"},
        {"an abbreviation that keeps the sentence count",
         T::NatalSignReport,
         "Mars Leeuw",
         {"2"},
         "Mars in Leeuw handelt met flair, o.a. in de liefde. Je wilt dat wat je doet gezien wordt, en je "
         "verdedigt wie je liefhebt zonder een seconde te aarzelen.",
         "an abbreviation with a full stop"},
    };
    for (const auto& g : gevallen) {
        // Goes through Fouten without a language, so these texts are judged as Dutch.
        const auto f = Fouten(g.tabel, g.sleutel, g.vorm, g.tekst);
        // Asks that the expected piece occurs among the faults, not that it is the sole fault; a
        // text may break a second rule as well. Here verwacht must not be empty, since find would
        // then succeed at position 0 even when the checker reported nothing.
        EXPECT_NE(Alles(f).find(g.verwacht), std::string::npos) << g.wat << ":\n" << Alles(f);
    }
}

// The same rules in the words of the translations.
TEST(DuidingTabelRegels, TheTranslationsKeepTheRulesInTheirOwnWords)
{
    // Adds the language to the cases above and gives an empty verwacht its own meaning: the text
    // must pass. That lets a good text stand beside a bad one that differs from it in little more
    // than a word, as "chafe" and "grind" do.
    struct Geval {
        const char* wat;
        T tabel;
        std::string sleutel;
        std::vector<std::string> vorm;
        int taal;
        std::string tekst;
        std::string verwacht; // part of the fault; empty: none
    };
    const std::vector<Geval> gevallen = {
        {"German, well written",
         T::NatalAspectPairs,
         "Zon Mars Kwadrant",
         {"1"},
         2,
         "Sonne und Mars reiben sich hier aneinander: Ihr Wille stößt auf Ihre Ungeduld, und gerade diese Reibung "
         "macht "
         "Sie entschlossen, wenn es darauf ankommt.",
         ""},
        {"German goes on with a capital",
         T::NatalAspectPairs,
         "Zon Mars Kwadrant",
         {"1"},
         2,
         "Sonne und Mars reiben sich hier aneinander: ihr Wille stößt auf Ungeduld, und gerade diese Reibung macht "
         "Sie entschlossen, wenn es darauf ankommt.",
         "capital"},
        {"German du",
         T::NatalAspectPairs,
         "Zon Mars Kwadrant",
         {"1"},
         2,
         "Sonne und Mars reiben sich hier aneinander: Dein Wille stößt auf deine Ungeduld, und gerade diese Reibung "
         "macht dich entschlossen, wenn es darauf ankommt.",
         "never as du"},
        {"German names a declined sign in a narrative",
         T::NatalSignNarrative,
         "Mars Leeuw",
         {"3", "-"},
         2,
         "Ihr Mars handelt mit Stolz. Wie im Löwen üblich, wollen Sie gesehen werden. Sie verteidigen, wen Sie lieben, "
         "ohne zu zögern und mit ganzem Herzen.",
         "never names the sign (Löwe)"},
        {"English names another sign",
         T::NatalSignReport,
         "Zon Leeuw",
         {"3"},
         1,
         "The Sun in Leo wants to be seen. Unlike the Sun in Virgo, you shine when you stand in the middle of things. "
         "Warmth and pride go together, and you give generously to those you love.",
         "names another sign (Virgo)"},
        {"English carried over from the Dutch: of themselves",
         T::NatalAspectPairs,
         "Zon Midhemel Kwadrant",
         {"1"},
         1,
         "Your Sun and Midheaven do not fit together of themselves: your personal goals and your public role each "
         "call for a different approach.",
         "not 'of themselves'"},
        {"English carried over from the Dutch: grind",
         T::NatalAspectPairs,
         "Zon Mars Kwadrant",
         {"1"},
         1,
         "The Sun and Mars grind against each other here: your will meets your impatience, and that friction makes "
         "you decisive when it counts.",
         "not 'of themselves' or 'grind'"},
        {"English chafes, well written",
         T::NatalAspectPairs,
         "Zon Mars Kwadrant",
         {"1"},
         1,
         "The Sun and Mars chafe against each other here: your will meets your impatience, and that friction makes "
         "you decisive when it counts.",
         ""},
        {"English without the year",
         T::ReturnSignNarrative,
         "Mars Leeuw",
         {"2", "b"},
         1,
         "[b]Your drive wants an audience.[/b] You act with more pride and flair than usual and like to be seen doing "
         "it.",
         "places itself in the year"},
        {"German places itself in the year with the whole year",
         T::ReturnSignNarrative,
         "Mars Leeuw",
         {"2", "b"},
         2,
         "[b]Ihr Tatendrang sucht ein Publikum.[/b] Das ganze Jahr über handeln Sie mit mehr Stolz und Schwung als "
         "sonst.",
         ""},
        {"French places itself in the year with a capital and an elision",
         T::ReturnSignNarrative,
         "Mars Leeuw",
         {"2", "b"},
         3,
         "[b]Votre élan cherche un public.[/b] Une année d'audace commence, et vous agissez avec plus de fierté que "
         "d'habitude.",
         ""},
        {"German names the White Moon after a possessive and the year in the genitive",
         T::ReturnSignReport,
         "WitteMaan Leeuw",
         {"2"},
         2,
         "Im Lauf dieses Solarjahres steht Ihr Weißer Mond im Löwen und zeigt, wo Sie Ihr Licht ohne Eitelkeit "
         "leuchten lassen dürfen. Wenn Sie großzügig schaffen, ohne auf Beifall zu warten, wächst in Ihnen eine "
         "stille Würde, die andere spüren.",
         ""},
        {"English birth chart speaking of the year",
         T::NatalSignNarrative,
         "Mars Leeuw",
         {"3", "-"},
         1,
         "Your Mars acts with pride. This year you want to be seen more than ever. You defend the ones you love "
         "without hesitation and with your whole heart.",
         "does not speak of the solar-return year"},
        {"German opens a narrative house text with the point again",
         T::NatalHouseNarrative,
         "Zon 9",
         {"3", "-"},
         2,
         "Ihre Sonne blickt hier zum Horizont. Ferne Länder, Bücher und die großen Fragen nähren Sie. Was Sie "
         "unterwegs entdecken, geben Sie gern weiter.",
         "does not open with Sonne again"},
        {"French, a narrative house text that names the point later",
         T::NatalHouseNarrative,
         "Zon 9",
         {"3", "-"},
         3,
         "Ici, vous regardez vers l'horizon. Les pays lointains, les livres et les grandes questions nourrissent "
         "votre Soleil. Ce que vous découvrez en chemin, vous le partagez volontiers.",
         ""},
        {"French, the right house",
         T::ReturnHouseReport,
         "Vesta 7",
         {"1"},
         3,
         "Dans cette révolution solaire, Vesta tombe en maison VII\u00A0: le partenaire ou un contrat reçoit toute "
         "votre attention, une attention fidèle.",
         ""},
        {"French, another house",
         T::ReturnHouseReport,
         "Vesta 7",
         {"1"},
         3,
         "Dans cette révolution solaire, Vesta tombe en maison VIII\u00A0: le partenaire ou un contrat reçoit toute "
         "votre attention, une attention fidèle.",
         "names its house (house 7)"},
        {"French opposition without the opposite angle",
         T::NatalAspectPairs,
         "Mars Ascendant Oppositie",
         {"1"},
         3,
         "Mars s'oppose ici à votre Ascendant\u00A0: vous rencontrez votre propre force chez les autres, et les "
         "conflits vous apprennent à défendre votre place sans l'imposer.",
         "names the opposite angle"},
        {"French tu",
         T::NatalSignReport,
         "Zon Leeuw",
         {"3"},
         3,
         "Le Soleil en Lion veut être vu. Tu brilles quand tu te tiens au centre des choses, avec chaleur. La fierté "
         "et "
         "la générosité vont ensemble chez toi, et tu donnes beaucoup à ceux que tu aimes.",
         "never as tu"},
    };
    for (const auto& g : gevallen) {
        // The faults are joined first because both branches below work on one string, either to
        // compare it whole or to search it.
        const auto f = Alles(Fouten(g.tabel, g.sleutel, g.vorm, g.tekst, g.taal));
        // The two kinds of case need different checks. Searching for an empty string always
        // succeeds, so a well-written text has to be compared with "" to prove that the checker
        // was silent.
        if (g.verwacht.empty())
            EXPECT_EQ(f, "") << g.wat;
        else
            EXPECT_NE(f.find(g.verwacht), std::string::npos) << g.wat << ":\n" << f;
    }
}

// The three French texts share one Dutch text and one key; what changes is the blank before the
// colon or the number of sentences, so each expected fault can be traced to a single difference.
TEST(DuidingTabelRegels, FrenchPutsANoBreakSpaceBeforeColonsAndTranslationsKeepTheDutchSentences)
{
    // One sentence, in line with the form value 1 given below. The French text has to match this
    // count.
    const std::string nl = "Zon en Maan vallen hier samen: wil en gevoel spreken met één stem, en wat je wilt en wat "
                           "je voelt trekken zelden tegen elkaar in.";
    const std::string goed = "Le Soleil et la Lune se rejoignent ici\u00A0: la volonté et le sentiment parlent d'une "
                             "seule voix, et ce que vous voulez et ce que vous ressentez tirent rarement en sens "
                             "contraire.";
    // Same words as the good text, but with an ordinary blank before the colon, which is what the
    // rule has to tell apart.
    const std::string gewoon = "Le Soleil et la Lune se rejoignent ici : la volonté et le sentiment parlent d'une "
                               "seule voix, et ce que vous voulez et ce que vous ressentez tirent rarement en sens "
                               "contraire.";
    // Here the blank is right and the comma has become a full stop before a capital, so the text
    // has two sentences where the Dutch has one.
    const std::string twee = "Le Soleil et la Lune se rejoignent ici\u00A0: la volonté et le sentiment parlent d'une "
                             "seule voix. Ce que vous voulez et ce que vous ressentez tirent rarement en sens "
                             "contraire.";
    const auto& d = Def(T::NatalAspectPairs);
    // The list is a temporary that the range-based for keeps alive until the loop ends, so the
    // references bound to its pairs stay valid in the body.
    for (const auto& [fr, verwacht] : std::vector<std::pair<std::string, std::string>>{
             {goed, ""}, {gewoon, "no-break space"}, {twee, "where the Dutch text has 1"}}) {
        // Calls Bestand directly because Fouten would leave the Dutch cells empty. With both
        // languages filled, the checker can set the sentence count of the French beside that of
        // the Dutch. The language is left at its default, 3, the same number that CelFouten gets
        // below.
        const Tabel t = LeesTabel(d, Bestand(T::NatalAspectPairs, "Zon Maan Conjunctie", {"1"}, {nl}, {fr}));
        const auto f = Alles(CelFouten(t, Index(T::NatalAspectPairs, "Zon Maan Conjunctie"), 3, 0));
        if (verwacht.empty())
            EXPECT_EQ(f, "");
        else
            EXPECT_NE(f.find(verwacht), std::string::npos) << f;
    }
}

// The texts the program fixes word for word, in every language, follow the rules of their table
// (the translations set into the rows of the tables as they are written now).
TEST(DuidingTabelRegels, EveryQuotedTextFollowsTheRulesOfItsTable)
{
    // VDV_SOURCE_DIR has to be defined by the build. This test reads the tables and the reference
    // from the source tree, so an edit to those data files can make it fail without any change to
    // the code.
    const std::filesystem::path map = std::filesystem::path(VDV_SOURCE_DIR) / "data" / "interpretation";
    const auto tabellen = LeesTabellen(map);
    const auto referentie = LeesReferentie(map / "reference");
    // Stops the test when the reference holds 100 fixed texts or fewer, as when it was not read.
    // The loops below would have little or nothing to check in that case.
    ASSERT_GT(referentie.Vast.size(), 100u);
    // Counts the fixed texts that found their cell, so that a text which matches no table is
    // noticed at the end.
    int gezien = 0;
    for (const VasteTekst& v : referentie.Vast) {
        // Such an entry fixes just the opening words of a text. As a whole text it would break
        // rules on length and sentences, so it is passed over and allowed for in the final count.
        if (v.AlleenBegin) continue;
        for (const Tabel& t : tabellen) {
            const TabelDefinitie& d = *t.Definitie;
            // File name and column name together lead from a fixed text to its table, language and
            // part. The loops over languages and parts try each combination until the column name
            // agrees.
            if (d.Bestand != v.Bestand) continue;
            for (int taal = 0; taal < 4; ++taal) {
                for (int deel = 0; deel < static_cast<int>(d.Delen.size()); ++deel) {
                    if (TekstKolom(d, taal, deel) != v.Kolom) continue;
                    // The text is set into a copy, so the tables as read stay unchanged for the
                    // next text, and one replaced cell cannot influence the check of another.
                    Tabel kopie = t;
                    // Marks the language as present in the copy. A fixed translation can then be
                    // checked even when the table has no column for that language yet.
                    kopie.Talen[static_cast<std::size_t>(taal)] = true;
                    const std::size_t i = Index(d.Tabel, v.Sleutel);
                    // Replaces this one cell and leaves the rest of the row as it was read, so a
                    // translation is checked in the row with its own form values and its present
                    // Dutch text.
                    kopie.Rijen[i].Tekst[static_cast<std::size_t>(taal)][static_cast<std::size_t>(deel)] = v.Tekst;
                    EXPECT_EQ(Alles(CelFouten(kopie, i, taal, deel)), "")
                        << v.Bestand << " " << v.Sleutel << " " << v.Kolom;
                    ++gezien;
                }
            }
        }
    }
    // Equality holds only if the matches add up to one for each whole text. A misspelt file or
    // column name in the reference gives no match and would otherwise pass unnoticed; here it
    // makes the count too low. The 2 must change when entries that fix just an opening are added
    // or removed.
    EXPECT_EQ(gezien, static_cast<int>(referentie.Vast.size()) - 2); // all but the two opening words
}

TEST(DuidingTabelRegels, SentencesEndAtAStopBeforeACapitalAndMarkupDoesNotCount)
{
    // The pairs mark the limits of the rule. The stop in "bijv. een" is followed by a small letter
    // and ends nothing, nor does the one inside 1.5. After "Avond." the next sentence opens with
    // 's, and the capital of "Ochtends" still makes it a new one. The tags around "Twee." are
    // looked through, so that text counts three.
    const std::vector<std::pair<std::string, int>> gevallen = {
        {"Een zin.", 1},
        {"Een. Twee.", 2},
        {"Wat wil je? Dat ene.", 2},
        {"Zie bijv. een ander voorbeeld.", 1},
        {"Avond. 's Ochtends weer.", 2},
        {"Een. [b]Twee.[/b] Drie.", 3},
        {"[i]Een zin die zelf een span is.[/i]", 1},
        {"Een zin met 1.5 graad erin.", 1},
    };
    for (const auto& [tekst, zinnen] : gevallen) EXPECT_EQ(TelZinnen(tekst), zinnen) << tekst;
}

// What the checker says of whole tables: structure, form columns, texts fixed word for word,
// one text in two cells, and tables that are not written yet.
TEST(DuidingTabelRegels, WholeTablesAndTheReference)
{
    // Two sentences, to agree with the form value 2 under which it is put into two tables below.
    const std::string zin = "Mars in Leeuw handelt met flair en een groot hart. Je wilt dat wat je doet gezien wordt, "
                            "en je verdedigt wie je liefhebt zonder een seconde te aarzelen.";
    // One table per definition, in the same order, so that an enumerator can be used as an index
    // into this list further on, as Def does with Definities().
    std::vector<Tabel> tabellen;
    for (const auto& d : Definities()) {
        Tabel t;
        // The table points to its definition and holds no copy, so the definition must live at
        // least as long as the table.
        t.Definitie = &d;
        // One row for each key, with nothing written in it. Controleer thus gets tables of the
        // right size that have no texts.
        t.Rijen.resize(d.Sleutels.size());
        tabellen.push_back(t);
    }
    // Nothing present: incomplete, no fault.
    Referentie leeg = LeesReferentieUitTekst("bestand\tsleutel\tkolom\tvorm\ttekst\n", "bestand\ttaal\n");
    // Unwritten cells make the result incomplete and no more than that, which is why the faults
    // and Volledig are checked apart.
    Uitslag u = Controleer(tabellen, leeg);
    EXPECT_TRUE(u.Fouten.empty()) << u.Fouten.front().Tekst;
    EXPECT_FALSE(u.Volledig);

    // The same text in the report and the narrative sign table.
    auto& rapport = tabellen[static_cast<std::size_t>(T::NatalSignReport)];
    // Mars Leeuw gets the sentence; Bestand leaves the other Dutch cells of this table empty and
    // gives their rows the form value 1. The expectations on empty cells and on zinnen below rest
    // on those filler rows.
    rapport = LeesTabel(Def(T::NatalSignReport), Bestand(T::NatalSignReport, "Mars Leeuw", {"2"}, {zin}));
    // The second copy goes into the table of introductions, which has other keys, so the repeated
    // text has to be found across tables and not just within one.
    auto& verhaal = tabellen[static_cast<std::size_t>(T::NarrativeIntroductions)];
    verhaal = LeesTabel(Def(T::NarrativeIntroductions),
                        Bestand(T::NarrativeIntroductions, "GeldBezit Geboortekaart", {"2"}, {zin}));
    // Sets up two faults for the sign report. The entry with vorm begin asks that Mars Leeuw opens
    // with "Mars in Ram", while the text opens with "Mars in Leeuw". The second part declares the
    // Dutch column complete, although one cell of it is written.
    const Referentie vast = LeesReferentieUitTekst(
        "bestand\tsleutel\tkolom\tvorm\ttekst\nnatal-sign-report.tsv\tMars Leeuw\tnl\tbegin\tMars in Ram\n",
        "bestand\ttaal\nnatal-sign-report.tsv\tnl\n");
    u = Controleer(tabellen, vast);
    std::string alles;
    // Place and text are joined for the failure message, so that a missing expectation shows what
    // the checker did report and where.
    for (const auto& f : u.Fouten) alles += f.Plaats + ": " + f.Tekst + "\n";
    EXPECT_NE(alles.find("the same text as natal-sign-report.tsv"), std::string::npos) << alles;
    EXPECT_NE(alles.find("begins exactly with: Mars in Ram"), std::string::npos) << alles;
    // The table has 288 keys and one written text, which leaves 287 empty cells. A key added to or
    // taken from the sign report changes this number.
    EXPECT_NE(alles.find("287 cells of nl are empty in a table that is declared complete"), std::string::npos) << alles;
    // The filler rows each take zinnen 1, far from the counts the sign table keeps.
    EXPECT_NE(alles.find("268 keys take zinnen 3"), std::string::npos) << alles;
}

// Where a whole table fixes how many of its texts name their point: the Dutch count once every
// cell is written, and in the translations the same keys as in Dutch.
TEST(DuidingTabelRegels, TheCountOfTextsThatNameTheirPoint)
{
    // Every cell written; the first `metPunt` keys name their point, the others speak of "het".
    auto tabel = [](T soort, std::size_t metPunt, const std::string& frans = "") {
        // Builds a table in which the share of texts that name their point can be chosen exactly.
        // It writes the file itself because Bestand fills the cells of a single key.
        const TabelDefinitie& d = Def(soort);
        // The column fr is added just when a French text is given, and the rows below use the same
        // condition, so header and rows keep equal numbers of fields.
        std::string uit = Samen(d.SleutelKolommen, '\t') + "\t" + Samen(d.VormKolommen, '\t') + "\tnl" +
                          (frans.empty() ? "" : "\tfr") + "\n";
        for (std::size_t i = 0; i < d.Sleutels.size(); ++i) {
            // In the tables used here the first cell of a key is the point, as Zon in the key Zon
            // Ram.
            const std::string& p = d.Sleutels[i][0];
            // Some keys are not the name a Dutch reader sees: Knoop appears in the text as
            // Noordknoop and NachtPars as Geestespunt. Writing the bare key would leave such a
            // text without its point, and the count would come out lower than metPunt. The other
            // keys serve as the name themselves.
            const std::string naam = p == "Knoop"                    ? "Noordknoop"
                                     : p == "ZwarteMaanGemiddeld"    ? "Zwarte Maan"
                                     : p == "ZwarteMaanGecorrigeerd" ? "Gecorrigeerde Zwarte Maan"
                                     : p == "WitteMaan"              ? "Witte Maan"
                                     : p == "ParsFortunae"           ? "Gelukspunt"
                                     : p == "NachtPars"              ? "Geestespunt"
                                                                     : p;
            // A table with two form columns gets 1 and a dash, one with a single form column just
            // the 1. The texts are far shorter than real ones, which does no harm because
            // TellingFouten looks at the names of points and not at the rules for a single cell.
            // The French text, if given, is the same in every row.
            uit += Samen(d.Sleutels[i], '\t') + (d.VormKolommen.size() == 2 ? "\t1\t-\t" : "\t1\t") +
                   (i < metPunt ? naam + " staat er." : "Het staat er.") + (frans.empty() ? "" : "\t" + frans) + "\n";
        }
        return LeesTabel(Def(soort), uit);
    };
    // Keeps the place in front of each message and ends it with a newline, so an expectation can
    // pin down the row, the language and the end of the message at once.
    auto alles = [](const std::vector<Melding>& m) {
        std::string s;
        for (const auto& f : m) s += f.Plaats + ": " + f.Tekst + "\n";
        return s;
    };
    // 229 of the 264 birth-chart house reports name their point.
    EXPECT_EQ(alles(TellingFouten(tabel(T::NatalHouseReport, 229))), "");
    EXPECT_NE(alles(TellingFouten(tabel(T::NatalHouseReport, 264))).find("264 of the 264 Dutch texts name their point"),
              std::string::npos);
    EXPECT_NE(alles(TellingFouten(tabel(T::NatalHouseReport, 200))).find("the table names it in 229"),
              std::string::npos);
    // 143 of the 288 solar-return narrative sign texts.
    EXPECT_EQ(alles(TellingFouten(tabel(T::ReturnSignNarrative, 143))), "");
    // One text more than 143 is already a fault, so the count has no margin.
    EXPECT_NE(alles(TellingFouten(tabel(T::ReturnSignNarrative, 144))).find("144 of the 288"), std::string::npos);
    // A French text that leaves out the Sun where the Dutch names it (the first key, Zon Ram).
    const std::string fout = alles(TellingFouten(tabel(T::ReturnSignNarrative, 143, "Il est là.")));
    EXPECT_NE(fout.find("Zon Ram (fr): names its point where the Dutch text does\n"), std::string::npos) << fout;
    // A table not written to the end is not counted yet.
    Tabel half = tabel(T::NatalHouseReport, 264);
    // Clears language 0, part 0 of the last row. One unwritten Dutch cell is enough to put off the
    // count for the table.
    half.Rijen.back().Tekst[0][0].clear();
    EXPECT_EQ(alles(TellingFouten(half)), "");
}

TEST(DuidingTabelRegels, RowsAreCheckedAgainstTheKeysOfTheTable)
{
    // The keys come from the definition, so the correct rows made here stay correct when keys are
    // added, while the expected messages do depend on the first key being 0 Geboortekaart.
    const auto& d = Def(T::NarrativeTransitions);
    const std::string kop = "hoofdstuk\tkaart\tzinnen\tnl\n";
    std::string rijen;
    // The tab after the 1 opens an empty Dutch cell. Without it the row would have three fields
    // under a header of four, which is the fault that one of the cases below provokes on purpose.
    for (const auto& s : d.Sleutels) rijen += s[0] + "\t" + s[1] + "\t1\t\n";
    struct Geval {
        const char* wat;
        std::string inhoud;
        std::string verwacht;
    };
    // Each case damages the correct file in one way. Cutting up to and including the first newline
    // drops the row 0 Geboortekaart; adding that piece again at the end gives a file with all its
    // keys in the wrong order, so the fault can only be about order. The last case adds a row of
    // three fields where the header has four.
    const std::vector<Geval> gevallen = {
        {"a wrong header", "hoofdstuk\tkaart\tnl\n" + rijen, "the first line must be"},
        {"an unknown key", kop + rijen + "6\tGeboortekaart\t1\t\n", "'6 Geboortekaart' is no key"},
        {"a missing key", kop + rijen.substr(rijen.find('\n') + 1), "'0 Geboortekaart' has no row"},
        {"rows out of order", kop + rijen.substr(rijen.find('\n') + 1) + rijen.substr(0, rijen.find('\n') + 1),
         "out of order"},
        {"a missing field", kop + rijen + "0\tZonneReturn\t1\n", "this one has 3"},
    };
    for (const auto& g : gevallen) {
        // LeesTabel collects what it finds in Fouten, so a damaged file still gives a table, and
        // these faults are read from there without calling CelFouten.
        const Tabel t = LeesTabel(d, g.inhoud);
        std::string alles;
        for (const auto& f : t.Fouten) alles += f.Tekst + "\n";
        EXPECT_NE(alles.find(g.verwacht), std::string::npos) << g.wat << ":\n" << alles;
    }
    // Later languages are columns after the Dutch one.
    const Tabel metEngels = LeesTabel(
        d, "hoofdstuk\tkaart\tzinnen\tnl\ten\n" + [&] {
            std::string r;
            for (const auto& s : d.Sleutels) r += s[0] + "\t" + s[1] + "\t1\t\t\n";
            return r;
        }());
    EXPECT_TRUE(metEngels.Fouten.empty());
    // Index 0 is Dutch and 1 English. The flags follow the header: English counts as present
    // although its cells are all empty, and the two languages without a column stay off.
    EXPECT_TRUE(metEngels.Talen[0] && metEngels.Talen[1] && !metEngels.Talen[2] && !metEngels.Talen[3]);
}

// The Sabian table holds one row per degree: the 30 degrees of Aries, then those of Taurus, and
// so on to the 30th degree of Pisces, each row with its two texts in the four languages.
TEST(DuidingTabelRegels, TheSabianTableHasOneRowPerDegreeInZodiacalOrder)
{
    // The order is that of the zodiac, starting at Aries, because the position in this list is
    // computed from the row number below.
    const std::array<std::string, 12> tekens = {"Ram",          "Stier",    "Tweelingen", "Kreeft",
                                                "Leeuw",        "Maagd",    "Weegschaal", "Schorpioen",
                                                "Boogschutter", "Steenbok", "Waterman",   "Vissen"};
    // Reads the data file line by line without LeesTabel, so the expected layout is checked apart
    // from the parser and the key list of the program.
    std::ifstream in(std::filesystem::path(VDV_SOURCE_DIR) / "data" / "interpretation" / "sabian-symbols.tsv");
    // Without the file there are no rows to check, so the test ends here with a plain cause
    // instead of a wrong row count.
    ASSERT_TRUE(in);
    std::vector<std::vector<std::string>> rijen;
    bool kop = true;
    for (std::string regel; std::getline(in, regel);) {
        // Blank lines and lines that open with # do not count as rows. The test for an empty line
        // must come first, since front() needs at least one character.
        if (regel.empty() || regel.front() == '#') continue;
        std::vector<std::string> cellen;
        // Splits at tabs and keeps empty cells. For a line with Ram, a tab, 1 and a closing tab it
        // gives "Ram", "1" and "": after the last tab b equals the length of the line, where
        // substr still returns an empty string. An empty last column is thus counted and can be
        // reported.
        for (std::size_t b = 0;;) {
            const std::size_t e = regel.find('\t', b);
            cellen.push_back(regel.substr(b, e == std::string::npos ? e : e - b));
            if (e == std::string::npos) break;
            b = e + 1;
        }
        // The first line that is neither blank nor a comment is the header. It is compared whole,
        // so names and order of the columns are fixed, and it is kept out of the rows.
        if (kop) {
            kop = false;
            EXPECT_EQ(Samen(cellen, ' '), "teken graad zinnen nl-beeld nl-duiding en-beeld en-duiding de-beeld "
                                          "de-duiding fr-beeld fr-duiding");
            continue;
        }
        rijen.push_back(std::move(cellen));
    }
    // Twelve signs of 30 degrees. The test must stop on another number, because with more rows k /
    // 30 would reach 12 and read past the end of tekens.
    ASSERT_EQ(rijen.size(), 360u);
    for (std::size_t k = 0; k < rijen.size(); ++k) {
        const auto& r = rijen[k];
        // Comes before the cells are used: r[1] and the loop up to column 10 are valid only with
        // 11 cells in the row.
        ASSERT_EQ(r.size(), 11u) << "row " << k + 1;
        // Row index 0 gives Ram 1, index 30 gives Stier 1, and index 359 gives 359 / 30 = 11,
        // Vissen, with degree 359 % 30 + 1 = 30. One row missing or doubled shifts the rows after
        // it, so a single slip shows up as many failures.
        EXPECT_EQ(r[0], tekens[k / 30]) << "row " << k + 1;
        EXPECT_EQ(r[1], std::to_string(k % 30 + 1)) << "row " << k + 1;
        // Columns 0 to 2 hold the sign, the degree and the number of sentences. The eight after
        // them are the image and the reading in four languages, none of which may be empty.
        for (std::size_t c = 3; c < 11; ++c) EXPECT_FALSE(r[c].empty()) << r[0] << " " << r[1] << " column " << c;
    }
}

// The image of a degree is one sentence of 41 to 166 characters, its reading as many sentences as
// the row says (118 to 438 characters); both speak to the reader in the language's own form of
// address, and French sets a no-break space before its colon.
TEST(DuidingTabelRegels, TheTextsOfADegreeKeepTheRulesOfTheSabianTable)
{
    // A correct image and, below it, a correct reading of two sentences. The cases replace one of
    // them at a time in Dutch, and in the translated cases the pair fills the Dutch cells.
    const std::string beeld = "Een komiek staat voor een kleine kring toeschouwers en laat hen schateren om zijn "
                              "grappen.";
    const std::string duiding = "Deze graad kent de gave om anderen te laten lachen. Je voelt haarfijn aan wat een "
                                "gezelschap nodig heeft, en met een grap breng je lucht in een zware stemming.";
    // The text with the fault and the one that is read need not be the same, so deel says which
    // faults to fetch: 0 for the image, 1 for the reading.
    struct Geval {
        const char* wat;
        int taal;
        std::string beeld;
        std::string duiding;
        int deel;             // the text whose faults are read
        std::string verwacht; // part of the fault, or empty
    };
    // The lengths lie at or near the limits. The short image has 40 characters, one below the
    // minimum of 41. The long one has 17 before the row of x, 150 of those and a full stop, 168 in
    // all against a maximum of 166. The short reading has 46 characters but two sentences, so its
    // length is what fails and not its count.
    const std::vector<Geval> gevallen = {
        {"a well-written image", 0, beeld, duiding, 0, ""},
        {"a well-written reading", 0, beeld, duiding, 1, ""},
        {"an image of two sentences", 0, "Een komiek staat voor een kleine kring. Zijn toeschouwers schateren om hem.",
         duiding, 0, "2 sentences where the key takes 1"},
        {"an image too short", 0, "Een komiek maakt een grap voor vrienden.", duiding, 0, "40 characters"},
        {"an image too long", 0, "Een komiek staat " + std::string(150, 'x') + ".", duiding, 0, "168 characters"},
        {"a reading of one sentence", 0, beeld,
         "Deze graad kent de gave om anderen te laten lachen, want je voelt haarfijn aan wat een gezelschap nodig "
         "heeft en met een grap breng je lucht in een zware stemming.",
         1, "1 sentences where the key takes 2 to 3"},
        {"a reading too short", 0, beeld, "Je maakt graag grappen. Je bent een lichtpunt.", 1, "46 characters"},
        {"Dutch u", 0, beeld,
         "Deze graad kent de gave om anderen te laten lachen. U voelt haarfijn aan wat een gezelschap nodig heeft, "
         "en met een grap brengt u lucht in een zware stemming.",
         1, "never as u"},
        {"German du", 2,
         "Ein Komiker steht vor einem kleinen Kreis von Zuschauern und bringt sie mit seinen Späßen "
         "zum Lachen.",
         "Dieser Grad kennt die Gabe, andere zum Lachen zu bringen. Du spürst genau, was eine Runde braucht, und mit "
         "einem Scherz bringst du Luft in eine schwere Stimmung.",
         1, "never as du"},
        {"French tu", 3, "Un comique se tient devant un petit cercle de spectateurs et les fait rire aux éclats.",
         "Ce degré connaît le don de faire rire les autres. Tu sens très bien ce dont un groupe a besoin, et une "
         "plaisanterie suffit à alléger une atmosphère pesante.",
         1, "never as tu"},
        {"French colon without its no-break space", 3,
         "Un comique se tient devant un petit cercle : ses spectateurs rient aux éclats de ses plaisanteries.",
         "Ce degré connaît le don de faire rire les autres. Vous sentez très bien ce dont un groupe a besoin, et une "
         "plaisanterie suffit à alléger une atmosphère pesante.",
         0, "no-break space"},
    };
    for (const Geval& g : gevallen) {
        // Builds the table here and not through Fouten, which would put the same text in both
        // parts. The form value "2-3" is a range that applies to the reading; the image is held to
        // one sentence whatever the row says. For a translation the Dutch cells are filled as
        // well, so its sentence count has a Dutch text to agree with.
        const Tabel t =
            g.taal == 0
                ? LeesTabel(Def(T::SabianSymbols), Bestand(T::SabianSymbols, "Leeuw 1", {"2-3"}, {g.beeld, g.duiding}))
                : LeesTabel(Def(T::SabianSymbols), Bestand(T::SabianSymbols, "Leeuw 1", {"2-3"}, {beeld, duiding},
                                                           {g.beeld, g.duiding}, g.taal));
        // A table that does not parse ends the test at once, since the cell faults read after it
        // would mean nothing.
        ASSERT_TRUE(t.Fouten.empty()) << g.wat << ": " << t.Fouten.front().Tekst;
        const std::string f = Alles(CelFouten(t, Index(T::SabianSymbols, "Leeuw 1"), g.taal, g.deel));
        // As with the other translated texts, an empty verwacht demands that no fault at all is
        // reported, which a search could not prove.
        if (g.verwacht.empty())
            EXPECT_EQ(f, "") << g.wat;
        else
            EXPECT_NE(f.find(g.verwacht), std::string::npos) << g.wat << ":\n" << f;
    }
}

} // namespace
} // namespace vdv::duidingtabellen

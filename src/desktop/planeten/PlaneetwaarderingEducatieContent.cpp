#include "desktop/planeten/PlaneetwaarderingEducatieContent.h"

namespace vdv {

EducatieSecties PlaneetwaarderingEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsNl()
{
    return {
        {"Essentiële waardigheid",
         "Essentiële waardigheid zegt hoe goed een planeet in haar teken staat: hoeveel zij daar te zeggen heeft. "
         "Elke waardigheid telt punten: domicilie (het eigen teken) +5, verhoging +4, tripliciteit +3, term +2 en "
         "gezicht (decanaat) +1."
         "\n\n"
         "Dit scherm gebruikt de tripliciteitsheersers van Dorotheus, de Egyptische termen en de Chaldeeuwse "
         "gezichten. Uranus, Neptunus en Pluto krijgen alleen hun moderne domicilie en vernietiging."},
        {"Val en Vernietiging",
         "Tegenover de waardigheden staan de zwakten. In vernietiging staat een planeet in het teken tegenover haar "
         "domicilie (−5), in val in het teken tegenover haar verhoging (−4)."
         "\n\n"
         "Een planeet zonder enige waardigheid of zwakte is peregrien: zij scoort 0 en hangt af van de planeten met "
         "wie zij in contact staat."},
        {"Score interpreteren",
         "De totaalscore is de som van alle punten. Vanaf +4 staat een planeet sterk: zij kan haar aard goed "
         "uitdrukken en haar zaken behartigen. Rond 0 is zij neutraal en leunt zij op haar omgeving."
         "\n\n"
         "Een negatieve score betekent niet dat de planeet slecht is: zij werkt op een ongewone manier en kost meer "
         "moeite. Lees de score altijd samen met huis, aspecten en beweging."},
        {"Dag- en nachtgeboorte",
         "Staat de Zon boven de horizon, dan is het een dagkaart, anders een nachtkaart (de sekte). Zonder Zon of "
         "Ascendant telt de kaart als nachtkaart."
         "\n\n"
         "De sekte bepaalt welke planeet de tripliciteit van een element beheerst: in vuur bij dag de Zon, bij nacht "
         "Jupiter; in aarde Venus en de Maan; in lucht Saturnus en Mercurius; in water Venus en Mars. Zo "
         "kan dezelfde planeet in een dag- of nachtkaart drie punten meer of minder krijgen."},
    };
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsEn()
{
    return {
        {"Essential dignity",
         "Essential dignity tells how well a planet is placed in its sign: how much say it has there. Each dignity "
         "earns points: domicile (its own sign) +5, exaltation +4, triplicity +3, term +2 and face (decan) +1."
         "\n\n"
         "This screen uses the triplicity rulers of Dorotheus, the Egyptian terms and the Chaldean faces. Uranus, "
         "Neptune and Pluto receive only their modern domicile and detriment."},
        {"Fall and Detriment",
         "Against the dignities stand the debilities. In detriment a planet is in the sign opposite its domicile "
         "(−5), in fall in the sign opposite its exaltation (−4)."
         "\n\n"
         "A planet with no dignity and no debility at all is peregrine: it scores 0 and depends on the planets it "
         "is in contact with."},
        {"Interpreting the score",
         "The total is the sum of all points. From +4 up a planet is strong: it can express its nature well and "
         "look after its affairs. Around 0 it is neutral and leans on its surroundings."
         "\n\n"
         "A negative score does not make a planet bad: it works in an unusual way and takes more effort. Always read "
         "the score together with house, aspects and motion."},
        {"Day and night birth",
         "With the Sun above the horizon the chart is a day chart, otherwise a night chart (its sect). Without the "
         "Sun or the Ascendant it counts as a night chart."
         "\n\n"
         "Sect decides which planet rules the triplicity of an element: in fire the Sun by day and Jupiter by "
         "night; in earth Venus and the Moon; in air Saturn and Mercury; in water Venus and Mars. So the "
         "same planet may gain or lose three points between a day and a night chart."},
    };
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsDe()
{
    return {
        {"Essentielle Würde",
         "Die essentielle Würde sagt, wie gut ein Planet in seinem Zeichen steht: wie viel er dort zu sagen hat. "
         "Jede Würde bringt Punkte: Domizil (das eigene Zeichen) +5, Erhöhung +4, Triplizität +3, Term +2 und "
         "Gesicht (Dekan) +1."
         "\n\n"
         "Dieser Bildschirm verwendet die Triplizitätsherrscher des Dorotheus, die ägyptischen Terme und die "
         "chaldäischen Gesichter. Uranus, Neptun und Pluto erhalten nur ihr modernes Domizil und Exil."},
        {"Fall und Exil",
         "Den Würden stehen die Schwächen gegenüber. Im Exil steht ein Planet im Zeichen gegenüber seinem Domizil "
         "(−5), im Fall im Zeichen gegenüber seiner Erhöhung (−4)."
         "\n\n"
         "Ein Planet ganz ohne Würde und ohne Schwäche ist peregrin: Er erhält 0 Punkte und hängt von den Planeten "
         "ab, mit denen er in Verbindung steht."},
        {"Die Punktzahl deuten",
         "Die Gesamtzahl ist die Summe aller Punkte. Ab +4 steht ein Planet stark: Er kann sein Wesen gut ausdrücken "
         "und seine Angelegenheiten vertreten. Um 0 ist er neutral und stützt sich auf seine Umgebung."
         "\n\n"
         "Eine negative Zahl macht einen Planeten nicht schlecht: Er wirkt auf ungewohnte Weise und kostet mehr "
         "Mühe. Die Zahl liest man immer zusammen mit Haus, Aspekten und Bewegung."},
        {"Tag- und Nachtgeburt",
         "Steht die Sonne über dem Horizont, ist es ein Taghoroskop, sonst ein Nachthoroskop (die Sekte). Ohne "
         "Sonne oder Aszendent gilt es als Nachthoroskop."
         "\n\n"
         "Die Sekte bestimmt, welcher Planet die Triplizität eines Elements beherrscht: im Feuer bei Tag die Sonne, "
         "bei Nacht Jupiter; in der Erde Venus und der Mond; in der Luft Saturn und Merkur; im Wasser Venus und "
         "Mars. So kann derselbe Planet zwischen Tag- und Nachthoroskop drei Punkte gewinnen oder verlieren."},
    };
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsFr()
{
    return {
        {"Dignité essentielle",
         "La dignité essentielle dit si une planète est bien placée dans son signe\u00A0: quelle autorité elle y "
         "exerce. Chaque dignité rapporte des points\u00A0: domicile (son propre signe) +5, exaltation +4, triplicité "
         "+3, terme +2 et face (décan) +1."
         "\n\n"
         "Cet écran utilise les maîtres de triplicité de Dorothée, les termes égyptiens et les faces chaldéennes. "
         "Uranus, Neptune et Pluton ne reçoivent que leur domicile et leur exil modernes."},
        {"Chute et exil",
         "Aux dignités s'opposent les débilités. En exil, une planète occupe le signe opposé à son domicile "
         "(−5)\u00A0; "
         "en chute, le signe opposé à son exaltation (−4)."
         "\n\n"
         "Une planète sans aucune dignité ni débilité est pérégrine\u00A0: elle obtient 0 et dépend des planètes avec "
         "lesquelles elle est en contact."},
        {"Interpréter le score",
         "Le total est la somme de tous les points. À partir de +4, une planète est forte\u00A0: elle exprime bien sa "
         "nature et défend ses affaires. Autour de 0, elle est neutre et s'appuie sur son entourage."
         "\n\n"
         "Un score négatif ne rend pas une planète mauvaise\u00A0: elle agit de façon inhabituelle et demande plus "
         "d'effort. On lit toujours le score avec la maison, les aspects et le mouvement."},
        {"Naissance de jour et de nuit",
         "Si le Soleil est au-dessus de l'horizon, le thème est diurne, sinon nocturne (la secte). Sans Soleil ni "
         "Ascendant, il compte comme nocturne."
         "\n\n"
         "La secte décide quelle planète gouverne la triplicité d'un élément\u00A0: en feu le Soleil de jour et "
         "Jupiter de nuit\u00A0; en terre Vénus et la Lune\u00A0; en air Saturne et Mercure\u00A0; en eau Vénus et "
         "Mars. Une même planète peut ainsi gagner ou perdre trois points entre un thème diurne et un "
         "thème nocturne."},
    };
}

} // namespace vdv

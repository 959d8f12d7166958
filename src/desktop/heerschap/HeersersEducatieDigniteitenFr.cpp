// The French explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Returns the French astrologer-level explanations as a new vector by value, so a caller can
// change its copy without touching what a later call returns. The body reads no arguments or
// state, and the texts are the same on each call. Entries are ordered by a rising number with
// gaps, from 2 to 27, and DigniteitenAstroloogNl uses the same numbers for the same topics in the
// same order. The beginner lists do not share that numbering: 14 is the hierarchy diagram here but
// the dignities grid there, and 16 is the joys here but the Almuten Figuris there. A number
// therefore identifies a topic only together with its level.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogFr()
{
    // Each entry is filled by position: number, title, body. The bodies are raw literals, so line
    // breaks, apostrophes such as the one in 0°17', and lines starting with # reach the string
    // unchanged, and no line in them is read as a preprocessor directive. A body ends at the first
    // closing parenthesis directly followed by a double quote, so that pair must not occur inside
    // the prose; a parenthesis alone is harmless. The text starts right after the opening
    // parenthesis and stops right before the closing one, which keeps blank lines off both ends.
    // Indenting a body line would add those spaces to the text.
    return {
        {2, "Maîtres de maison — dignités essentielles",
         R"(La dignité essentielle d'une planète est sa force selon le signe et le degré qu'elle occupe.

#Domicile (+5) :
La planète est dans un signe qu'elle gouverne, comme Mars en Bélier. Elle agit pleinement selon sa nature.

#Exaltation (+4) :
Le signe où elle est honorée : Soleil 19° Bélier, Lune 3° Taureau, Mercure 15° Vierge, Vénus 27° Poissons, Mars 28° Capricorne, Jupiter 15° Cancer, Saturne 21° Balance.

#Triplicité, terme, face (+3, +2, +1) :
Les dignités mineures : maître de l'élément de jour ou de nuit, de quelques degrés (les termes) et d'une face de dix degrés.

#Exil (−5) et chute (−4) :
Les signes opposés au domicile et à l'exaltation : la planète agit à contre-courant.

#Pérégrine :
Aucune dignité là où elle se trouve : la planète dépend de son dispositeur et de ses aspects.

#Pourquoi ces nombres :
Les points sont une convention de la tradition tardive pour comparer les planètes. Le domicile pèse plus que l'exaltation parce qu'un maître possède le signe, alors qu'une planète en exaltation est une invitée d'honneur. Les dignités mineures donnent un peu de force, mais ne rendent pas forte une planète faible.

#L'exil et la chute en pratique :
Une planète en exil, comme Vénus en Scorpion ou Mars en Balance, agit encore, mais d'une manière qui lui est étrangère : elle doit agir dans un signe de son opposé. Une planète en chute, comme le Soleil en Balance ou la Lune en Scorpion, est abaissée : elle a moins de prestige et se fait facilement supplanter.

#Pérégrin, plus précisément :
La tradition ne dit une planète pérégrine que si elle n'a aucune des cinq dignités à son degré, pas même un terme ou une face. Une planète pérégrine n'est pas mauvaise en soi ; elle est dépendante, et l'état de son dispositeur et des planètes qui l'aspectent décide de son sort.

#Dans les onglets :
La chaîne de dispositeurs marque d'un ✓ une planète en domicile ; le diagramme de hiérarchie dessine une planète pérégrine d'un anneau rouge en pointillé.)"},
        {3, "Maîtres de maison — dignités accidentelles et almuten",
         R"(La dignité accidentelle est une force due aux circonstances, non au signe.

#Position en maison :
Les maisons angulaires (1, 4, 7, 10) donnent +5, les succédentes +3, les cadentes +1 ; une planète jusqu'à 5° avant un angle compte comme angulaire.

#Mouvement et Soleil :
La rétrogradation coûte 5, une planète rapide gagne 2, une lente en perd 2. À moins de 0°17' du Soleil une planète est cazimi (+5) ; à environ 8° elle est combuste (−5), jusqu'à 17° sous les rayons (−4). L'orientalité de Mercure, la joie et le hayz de la planète s'ajoutent au total.

#Almuten :
L'Almuten Figuris additionne la dignité essentielle sur les points principaux du thème. Certains astrologues le tiennent pour un second maître du thème, à côté du maître de l'Ascendant.

#Aspects :
Les conjonctions, trigones et sextiles de Jupiter et de Vénus renforcent une planète ; les carrés et oppositions de Saturne et de Mars l'affaiblissent. Une conjonction étroite au nœud Nord ajoute, une conjonction au nœud Sud retranche. Une planète assiégée entre les deux maléfiques perd le plus.

#Vitesse :
Une planète plus rapide que son mouvement diurne moyen est prompte et agit sans tarder ; une planète plus lente hésite ; une planète stationnaire rassemble ses forces pour un tournant, mais agit avec retard.

#Essentiel et accidentel ensemble :
La dignité essentielle dit ce que vaut une planète, la dignité accidentelle si elle peut agir. Une planète forte en maison cadente est une personne capable sans occasion ; une planète faible dans une maison angulaire est visible et affairée, mais agit mal. Lisez les deux avant de juger un maître de maison.

#Almuten ou maître de l'Ascendant :
Le maître de l'Ascendant est le maître traditionnel du thème. Quand l'Almuten Figuris est une autre planète, les deux méritent l'attention : le maître de l'Ascendant montre la personne, l'almuten la planète qui pèse le plus sur l'ensemble de la figure.)"},
        {14, "Diagramme de hiérarchie — lire les liens entre maisons",
         R"(L'arbre de droite montre les maisons au lieu des planètes.

#Construction :
Chaque maison est reliée à la maison où se trouve son maître. Le maître de la VII en X trace une ligne de 7 à 10 : associés et carrière sont liés.

#Lecture :
Les maisons en haut de l'arbre reçoivent beaucoup de lignes ; leurs thèmes rassemblent les autres et sont au centre de la vie. Une maison dont le maître est dans la maison même clôt sa branche.

#Liens indirects :
Suivez une branche sur plusieurs niveaux : 3 → 6 → 10 signifie que les affaires de la III atteignent la X en passant par la VI. La carte de chaleur colore les maisons selon la force des planètes qui s'y trouvent.

#Les maisons du sommet :
Une maison en haut de l'arbre dont le maître se trouve en elle se gouverne elle-même : ses affaires tiennent debout seules. Quand les maîtres de deux maisons se trouvent chacun dans la maison de l'autre, un arc les relie et les deux domaines fonctionnent en paire, l'équivalent d'une réception mutuelle pour les maisons.

#Avec les planètes :
Comparez l'arbre des maisons avec celui des planètes : la maison d'un dispositeur final figure souvent haut dans l'arbre des maisons.)"},
        {15, "Maîtres de maison — systèmes de termes comparés",
         R"(Les termes (confins) divisent chaque signe en cinq parts inégales, chacune gouvernée par l'une des cinq planètes.

#Termes égyptiens :
La table la plus ancienne et la plus utilisée. Bélier : Jupiter 0–6°, Vénus 6–12°, Mercure 12–20°, Mars 20–25°, Saturne 25–30°.

#Termes ptoléméens :
La révision de Ptolémée, suivie entre autres par Lilly. Bélier : Jupiter 0–6°, Vénus 6–14°, Mercure 14–21°, Mars 21–26°, Saturne 26–30°.

#Décans :
Les faces classiques suivent l'ordre chaldéen depuis Mars au début du Bélier (Mars, Soleil, Vénus). Les décans modernes suivent la triplicité : le premier appartient au maître du signe, le deuxième et le troisième aux maîtres des signes suivants du même élément (Bélier : Mars, Soleil, Jupiter).

#Quelle table choisir :
La plupart des auteurs hellénistiques et médiévaux emploient les termes égyptiens ; Lilly et beaucoup d'astrologues horaires anglais, les termes ptoléméens. Le choix compte dans les scores : une planète qui a le terme dans une table peut ne pas l'avoir dans l'autre, ce qui peut changer un almuten ou un verdict de pérégrinité.

#Les faces :
Les faces (décans) ne donnent qu'un point. Les faces chaldéennes parcourent tout le zodiaque dans l'ordre Saturne, Jupiter, Mars, Soleil, Vénus, Mercure, Lune, en commençant par Mars à 0° Bélier, de sorte que la dernière face des Poissons et la première du Bélier appartiennent toutes deux à Mars. Les décans indiens (drekkana) suivent l'ordre des triplicités, comme les décans modernes.

#À l'écran :
Le choix des termes et celui des décans modifient tous les scores qui emploient ces dignités : la grille des dignités, l'almuten de chaque cuspide et la table accidentelle.)"},
        {16, "Maîtres de maison — joies des planètes",
         R"(Chaque planète classique a une maison où elle se réjouit, parce que sa nature s'accorde au sujet de la maison.

#Les joies :
Mercure en I (le corps et l'esprit), la Lune en III (la déesse, les courts voyages), Vénus en V (le plaisir, les enfants), Mars en VI (la maladie, la peine), le Soleil en IX (le dieu, la religion), Jupiter en XI (le bon génie, les amis), Saturne en XII (le mauvais génie, la réclusion).

#Pourquoi ces maisons :
Mercure, planète de l'esprit, se réjouit dans la maison du corps et de soi ; la Lune dans la maison de la déesse ; le Soleil dans la maison du dieu. Les bénéfiques se réjouissent dans les bonnes maisons V et XI, les maléfiques dans les mauvaises maisons VI et XII, où leur mal convient au sujet. Les planètes diurnes ont leur joie au-dessus de l'horizon, les nocturnes en dessous, Mercure sur l'horizon même.

#Dans le tableau :
Une planète dans sa joie reçoit +5 au score accidentel et la marque ♪. Les joies montrent le sens ancien, hellénistique, des maisons.)"},
        {19, "Almuten par maison — colonne et calcul",
         R"(L'almuten d'une cuspide est la planète qui a le plus de dignité essentielle à ce degré précis.

#Les points :
Domicile 5, exaltation 4, triplicité 3, terme 2, face 1. Chaque planète classique est évaluée au degré de la cuspide ; le total le plus élevé l'emporte.

#Exemple, 5° Lion dans un thème diurne :
Le Soleil gouverne le Lion (5) et l'élément feu de jour (3) : 8. Jupiter a le terme (2), Saturne la face (1). Le Soleil est l'almuten de cette cuspide.

#Lecture :
Quand l'almuten diffère du maître du signe, tous deux parlent pour la maison : le maître par le signe, l'almuten par la force. La colonne du score montre la solidité de cette prétention.

#La triplicité selon la secte :
Les points de triplicité vont au maître de l'élément pour la secte du thème : dans un thème diurne le Soleil pour le feu, dans un thème nocturne Jupiter. La même cuspide peut donc avoir un autre almuten de jour et de nuit.

#Un second exemple, 15° Bélier dans un thème diurne :
Mars gouverne le Bélier (5). Le Soleil y est en exaltation (4), gouverne le feu de jour (3) et a la face de 10° à 20° (1) : 8. Mercure a le terme (2). Le Soleil l'emporte sur le maître du signe.

#Égalité :
Quand deux planètes atteignent le même total, elles se partagent la cuspide ; beaucoup d'astrologues donnent alors la préséance au maître du signe.)"},
        {21, "Grille des dignités — lire l'onglet",
         R"(La grille donne les dignités essentielles des douze signes.

#Colonnes :
Domicile et exaltation nomment les planètes fortes dans le signe ; exil et chute celles qui y sont faibles. Les maîtres de triplicité de jour et de nuit viennent de l'élément :
- Feu : Soleil de jour, Jupiter de nuit
- Terre : Vénus de jour, Lune de nuit
- Air : Saturne de jour, Mercure de nuit
- Eau : Vénus de jour, Mars de nuit

#Termes :
La dernière colonne donne les cinq termes du signe avec leurs degrés. L'interrupteur des termes ptoléméens change cette colonne et tout score qui utilise les termes.

#Lire la grille avec un thème :
Cherchez le signe d'une planète et parcourez la ligne : si la planète y figure comme maître ou en exaltation, elle est digne ; en exil ou en chute, affaiblie ; comme maître de triplicité ou de terme, elle a une dignité mineure ; si elle n'apparaît nulle part, elle est pérégrine, sauf si elle a la face.

#Le maître participant :
Outre les maîtres de jour et de nuit, la tradition nomme un maître participant de la triplicité : Saturne pour le feu, Mars pour la terre, Jupiter pour l'air et la Lune pour l'eau. La grille montre les maîtres de jour et de nuit, qu'emploient les scores.)"},
        {23, "Termes ptoléméens ou égyptiens — l'interrupteur",
         R"(L'interrupteur choisit la table des termes pour tout l'écran : les maîtres de terme de la grille, l'almuten de chaque cuspide, l'Almuten Figuris et le tableau accidentel.

#Deux exemples :
Bélier, égyptiens : Jupiter 0–6°, Vénus 6–12°, Mercure 12–20°, Mars 20–25°, Saturne 25–30°. Ptoléméens : Jupiter 0–6°, Vénus 6–14°, Mercure 14–21°, Mars 21–26°, Saturne 26–30°.
Gémeaux, égyptiens : Mercure 0–6°, Jupiter 6–12°, Vénus 12–17°, Mars 17–24°, Saturne 24–30°. Ptoléméens : Mercure 0–7°, Jupiter 7–13°, Vénus 13–21°, Saturne 21–25°, Mars 25–30°.

#Lesquels choisir :
Les termes égyptiens sont l'usage courant de la pratique hellénistique et médiévale. Choisissez les ptoléméens si vous suivez Lilly ou refaites ses exemples.

#Ce qui en découle :
Une planète peut avoir le terme dans une table et pas dans l'autre, et un almuten peut changer avec la table, surtout là où les termes se touchent. Quand un jugement dépend d'un terme, vérifiez-le avec les deux tables.

#Là où les tables concordent :
Le premier terme d'un signe appartient le plus souvent à la même planète, et beaucoup de limites ne diffèrent que d'un degré. Les différences comptent surtout pour les planètes et les cuspides proches d'une limite : une planète à 13° Bélier est dans le terme de Mercure selon la table égyptienne, dans celui de Vénus selon la table ptoléméenne.)"},
        {25, "Cazimi et combustion — la proximité du Soleil comme dignité accidentelle",
         R"(La distance au Soleil change beaucoup la force d'une planète.

#Les zones :
- Cazimi, à moins de 0°17' : au cœur du Soleil, renforcée (+5)
- Combuste, de 0°17' à environ 8°30' : brûlée et cachée (−5)
- Sous les rayons, jusqu'à 17° : affaiblie et invisible (−4)

#En outre :
La rétrogradation coûte encore 5. La position en maison donne 5, 3 ou 1. Avec l'orbe propre à chaque planète, la limite de combustion suit la planète (Lune 12,5°, Mercure 7°, Vénus 8°, Saturne 10°, Jupiter 12°).

#Pourquoi les zones diffèrent :
La tradition voit le Soleil comme un roi : une planète en son cœur siège à côté du roi et partage son pouvoir ; une planète proche sans être en son cœur est brûlée par lui ; une planète plus éloignée est seulement cachée par sa lumière. En s'éloignant du Soleil, une planète gagne en force ; en s'en approchant, elle en perd.

#Cas particuliers :
La Lune est le plus fortement en combustion juste avant la nouvelle lune. Certains auteurs ne comptent la combustion que dans le même signe que le Soleil ; l'écran n'emploie que la distance.

#Fréquence :
Mercure et Vénus rencontrent le Soleil plusieurs fois par an, lors de leurs conjonctions inférieure et supérieure ; les planètes extérieures une fois par an, quand le Soleil les dépasse. La combustion est donc fréquente et brève pour les planètes intérieures.

#Lecture :
Un significateur en combustion montre une affaire ou une personne écrasée, craintive ou hors de vue ; un significateur en cazimi, une affaire favorisée par la plus haute autorité.)"},
        {26, "Lord of the Geniture — le plus fort gardien du thème",
         R"(Le Lord of the Geniture est la planète qui a le plus de dignité essentielle sur les points principaux du thème, ici l'Ascendant, le Soleil, la Lune, le Milieu du Ciel et la Part de Fortune (formule diurne).

#Le compte :
À chaque point, une planète reçoit 5, 4, 3, 2 ou 1 pour domicile, exaltation, triplicité, terme et face, et perd 5 ou 4 pour l'exil ou la chute. Le total le plus élevé l'emporte ; en cas d'égalité, ou sans total au-dessus de 0, il n'y a pas de maître. L'onglet montre le score de chaque point et le total.

#Signification :
Le maître désigne la planète qui guide la vie et le tempérament du natif. Il diffère de l'almuten de l'Ascendant, qui ne regarde qu'un degré. Des auteurs anciens n'utilisent parfois que le Soleil, la Lune et l'Ascendant.

#Pourquoi plusieurs points :
Un seul degré peut tromper ; une planète forte sur tous les lieux principaux du thème est un guide plus sûr. Le Seigneur de la Géniture se lit pour le tempérament et la manière de vivre du natif, et dans certaines méthodes pour la durée et la qualité de la vie.

#Lire le seigneur :
Un seigneur également bien placé par maison et par aspect promet une vie guidée par ses meilleures qualités ; un seigneur faible montre un thème directeur difficile à bien vivre.

#À l'écran :
L'onglet donne le score de chaque planète à chaque point. Regardez l'écart entre la première et la deuxième planète : un net vainqueur guide le thème, un vainqueur de justesse partage ce rôle avec son rival.)"},
        {27, "Almuten Figuris (Ibn Ezra) — méthode de calcul",
         R"(L'Almuten Figuris additionne la dignité essentielle sur cinq points : le Soleil, la Lune, l'Ascendant, la Part de Fortune et la syzygie prénatale.

#Le calcul :
À chaque point, une planète reçoit +5 pour le domicile, +4 l'exaltation, +3 la triplicité, +2 le terme, +1 la face. Les débilités ne comptent pas. Avec les modificateurs d'Ibn Ezra, le maître du jour reçoit +7, le maître de l'heure +6, et chaque planète des points pour sa maison.

#Autres ensembles :
L'ensemble Vazud remplace la syzygie par le Milieu du Ciel ; l'ensemble moderne expérimental prend les deux.

#Face au Lord of the Geniture :
L'Almuten Figuris ne compte que la dignité positive et inclut la syzygie ; le Lord of the Geniture compte aussi les débilités et utilise le Milieu du Ciel. Les deux s'accordent souvent, mais pas toujours.

#Pourquoi Ibn Ezra :
Abraham Ibn Ezra a décrit cette méthode au douzième siècle ; des auteurs plus tardifs l'ont reprise avec des variantes. Les cinq points sont les lieux de vie de la tradition hellénistique, d'où l'on jugeait les luminaires, l'horizon et la part de Fortune.

#La syzygie :
La syzygie prénatale est la dernière nouvelle ou pleine lune avant la naissance. Elle marque la lunaison dans laquelle tombe la naissance et compte comme les autres points.

#Lire le résultat :
L'almuten nomme souvent la planète dont les motifs traversent tout le thème natal. S'il est aussi fort par maison et par aspect, sa conduite est nette ; s'il est faible, le thème a un motif fort, mais difficile à porter. Si deux planètes finissent à égalité, lisez les deux ; si tous les totaux sont bas, le thème n'a pas d'almuten fort et le maître de l'Ascendant garde la main.)"},
    };
}

// Returns the four French beginner entries, built anew on each call like the astrologer list, with
// shorter texts that address the reader directly. The cusp example in entry 12 is the one from
// astrologer entry 19, so the two must stay in step: at 5° Leo by day the Sun has 5 for domicile
// plus 3 for triplicity, 8 in all, against 2 for Jupiter and 1 for Saturn. Entry 12 then goes on
// to the night case, where the 3 passes to Jupiter: 3 + 2 = 5 equals the Sun's remaining 5, which
// is why the text speaks of a tie and not of a new winner.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerFr()
{
    // The bodies carry their own layout: a plain opening paragraph, then sections that each start
    // with a line beginning with # and are separated by a blank line. Headings end in a colon or
    // in a question mark, so the # at the start of the line is the dependable sign of a heading,
    // not the punctuation. The point values are typed into the prose and not taken from a
    // calculation: entry 2 gives 5, 4, −5 and −4, while entries 12 and 16 both give the full scale
    // 5, 4, 3, 2, 1. A change to the scale has to be made by hand in each of them.
    return {
        {2, "Maîtres de maison — que sont les dignités essentielles ?",
         R"(Une planète se sent plus ou moins chez elle dans chaque signe.

#Chez elle :
Dans son propre signe (domicile), elle est la plus forte, comme une hôtesse dans sa maison. Dans son exaltation, elle est une invitée d'honneur.

#Loin de chez elle :
Dans le signe opposé (exil), elle n'est pas à sa place ; dans sa chute, elle est faible et peu considérée.

#Pérégrine :
Une planète sans aucune de ces dignités est une étrangère : elle doit s'appuyer sur d'autres. La grille des dignités montre, signe par signe, quelles planètes y sont fortes ou faibles.

#Un exemple :
Mars en Bélier est chez lui : direct, énergique, sûr de lui. Mars en Balance, le signe opposé, est en exil : il doit agir là où l'on demande l'harmonie, ce qui le rend hésitant ou cassant. Le Soleil en Bélier est en exaltation et rayonne ; le Soleil en Balance est en chute et doit partager la scène.

#Quelle force ?
L'écran donne des points : 5 pour le domicile, 4 pour l'exaltation, moins 5 et moins 4 pour l'exil et la chute. Les nombres aident à comparer les planètes, mais une planète faible n'est pas une mauvaise planète : elle doit seulement travailler davantage.)"},
        {12, "Almuten — la planète la plus forte sur une cuspide",
         R"(Chaque signe a un maître, mais à un degré donné plusieurs planètes peuvent détenir une part du pouvoir.

#Les points :
Domicile 5, exaltation 4, triplicité 3, terme 2, face 1. Additionnez-les pour chaque planète ; la gagnante est l'almuten.

#Exemple :
À 5° Lion de jour, le Soleil reçoit 5 + 3 = 8, Jupiter 2 et Saturne 1. Le Soleil y est l'almuten.

#Ce que vous dit l'almuten :
Souvent, l'almuten est simplement le maître du signe. Si une autre planète l'emporte, elle prend part aux affaires de cette maison : le maître possède la maison, l'almuten y a le plus de pouvoir.

#De jour ou de nuit ?
Une partie du score, la triplicité, dépend de votre naissance de jour ou de nuit. C'est pourquoi la même cuspide peut donner un autre résultat dans un thème nocturne : à 5° Lion de nuit, le Soleil garde 5 pour son propre signe, tandis que Jupiter a maintenant 3 pour le feu et 2 pour le terme, et arrive à égalité.

#Dans le tableau :
La colonne almuten des maîtres de maison donne le vainqueur pour chaque cuspide.)"},
        {14, "Grille des dignités — lire une ligne",
         R"(Chaque ligne est un signe.

#Ce que vous voyez :
Qui le gouverne, qui y est exalté, qui y est en exil ou en chute, qui gouverne l'élément de jour et de nuit, et ses cinq termes.

#Comment s'en servir :
Cherchez le signe d'une planète de votre thème. Si la planète figure dans la colonne maître ou exaltation, elle est forte ; dans la colonne exil ou chute, elle est faible.

#Les colonnes une à une :
Maître et exaltation nomment les planètes fortes dans le signe ; exil et chute, celles qui y sont faibles. Les colonnes jour et nuit donnent le maître de l'élément du signe : pour le feu, le Soleil de jour et Jupiter de nuit. La dernière colonne donne les cinq termes : de petites portions du signe, chacune avec sa planète.

#Un exemple :
Votre Lune est en Taureau. La ligne du Taureau montre la Lune dans la colonne exaltation : votre Lune y est forte et à l'aise.

#Colonnes mineures :
Les colonnes triplicité et termes donnent de plus petites quantités de force ; elles comptent surtout quand on compare deux planètes.)"},
        {16, "Almuten Figuris — quelle planète gouverne le thème ?",
         R"(L'Almuten Figuris est la planète qui a le plus de dignité sur cinq points importants : le Soleil, la Lune, l'Ascendant, la Part de Fortune et la dernière nouvelle ou pleine lune avant la naissance.

#Comment :
À chaque point, une planète marque 5 pour le domicile, 4 pour l'exaltation, 3 pour la triplicité, 2 pour le terme et 1 pour la face. Le total le plus élevé gouverne le thème.

#Lecture :
Survolez une planète dans l'onglet pour voir d'où viennent ses points.

#Pourquoi ces cinq points ?
Le Soleil et la Lune sont les deux luminaires, l'Ascendant est votre signe levant, la part de Fortune se calcule à partir des trois, et la dernière nouvelle ou pleine lune marque le mois lunaire de votre naissance. Ensemble, ils représentent la vie, le corps et la fortune.

#Que signifie le vainqueur ?
La planète qui l'emporte est souvent ressentie comme le motif principal du thème : sa nature traverse votre vie. Si elle est aussi bien placée par maison, vous pouvez vous appuyer sur ses meilleures qualités.)"},
    };
}

} // namespace vdv

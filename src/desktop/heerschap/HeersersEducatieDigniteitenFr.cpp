// The French explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogFr()
{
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
Aucune dignité là où elle se trouve : la planète dépend de son dispositeur et de ses aspects.)"},
        {3, "Maîtres de maison — dignités accidentelles et almuten",
         R"(La dignité accidentelle est une force due aux circonstances, non au signe.

#Position en maison :
Les maisons angulaires (1, 4, 7, 10) donnent +5, les succédentes +3, les cadentes +1 ; une planète jusqu'à 5° avant un angle compte comme angulaire.

#Mouvement et Soleil :
La rétrogradation coûte 5, une planète rapide gagne 2, une lente en perd 2. À moins de 0°17' du Soleil une planète est cazimi (+5) ; à environ 8° elle est combuste (−5), jusqu'à 17° sous les rayons (−4). L'orientalité de Mercure, la joie et le hayz de la planète s'ajoutent au total.

#Almuten :
L'Almuten Figuris additionne la dignité essentielle sur les points principaux du thème. Certains astrologues le tiennent pour un second maître du thème, à côté du maître de l'Ascendant.)"},
        {14, "Diagramme de hiérarchie — lire les liens entre maisons",
         R"(L'arbre de droite montre les maisons au lieu des planètes.

#Construction :
Chaque maison est reliée à la maison où se trouve son maître. Le maître de la VII en X trace une ligne de 7 à 10 : associés et carrière sont liés.

#Lecture :
Les maisons en haut de l'arbre reçoivent beaucoup de lignes ; leurs thèmes rassemblent les autres et sont au centre de la vie. Une maison dont le maître est dans la maison même clôt sa branche.

#Liens indirects :
Suivez une branche sur plusieurs niveaux : 3 → 6 → 10 signifie que les affaires de la III atteignent la X en passant par la VI. La carte de chaleur colore les maisons selon la force des planètes qui s'y trouvent.)"},
        {15, "Maîtres de maison — systèmes de termes comparés",
         R"(Les termes (confins) divisent chaque signe en cinq parts inégales, chacune gouvernée par l'une des cinq planètes.

#Termes égyptiens :
La table la plus ancienne et la plus utilisée. Bélier : Jupiter 0–6°, Vénus 6–12°, Mercure 12–20°, Mars 20–25°, Saturne 25–30°.

#Termes ptoléméens :
La révision de Ptolémée, suivie entre autres par Lilly. Bélier : Jupiter 0–6°, Vénus 6–14°, Mercure 14–21°, Mars 21–26°, Saturne 26–30°.

#Décans :
Les faces classiques suivent l'ordre chaldéen depuis Mars au début du Bélier (Mars, Soleil, Vénus). Les décans modernes suivent la triplicité : le premier appartient au maître du signe, le deuxième et le troisième aux maîtres des signes suivants du même élément (Bélier : Mars, Soleil, Jupiter).)"},
        {16, "Maîtres de maison — joies des planètes",
         R"(Chaque planète classique a une maison où elle se réjouit, parce que sa nature s'accorde au sujet de la maison.

#Les joies :
Mercure en I (le corps et l'esprit), la Lune en III (la déesse, les courts voyages), Vénus en V (le plaisir, les enfants), Mars en VI (la maladie, la peine), le Soleil en IX (le dieu, la religion), Jupiter en XI (le bon génie, les amis), Saturne en XII (le mauvais génie, la réclusion).

#Dans le tableau :
Une planète dans sa joie reçoit +5 au score accidentel et la marque ♪. Les joies montrent le sens ancien, hellénistique, des maisons.)"},
        {19, "Almuten par maison — colonne et calcul",
         R"(L'almuten d'une cuspide est la planète qui a le plus de dignité essentielle à ce degré précis.

#Les points :
Domicile 5, exaltation 4, triplicité 3, terme 2, face 1. Chaque planète classique est évaluée au degré de la cuspide ; le total le plus élevé l'emporte.

#Exemple, 5° Lion dans un thème diurne :
Le Soleil gouverne le Lion (5) et l'élément feu de jour (3) : 8. Jupiter a le terme (2), Saturne la face (1). Le Soleil est l'almuten de cette cuspide.

#Lecture :
Quand l'almuten diffère du maître du signe, tous deux parlent pour la maison : le maître par le signe, l'almuten par la force. La colonne du score montre la solidité de cette prétention.)"},
        {21, "Grille des dignités — lire l'onglet",
         R"(La grille donne les dignités essentielles des douze signes.

#Colonnes :
Domicile et exaltation nomment les planètes fortes dans le signe ; exil et chute celles qui y sont faibles. Les maîtres de triplicité de jour et de nuit viennent de l'élément :
- Feu : Soleil de jour, Jupiter de nuit
- Terre : Vénus de jour, Lune de nuit
- Air : Saturne de jour, Mercure de nuit
- Eau : Vénus de jour, Mars de nuit

#Termes :
La dernière colonne donne les cinq termes du signe avec leurs degrés. L'interrupteur des termes ptoléméens change cette colonne et tout score qui utilise les termes.)"},
        {23, "Termes ptoléméens ou égyptiens — l'interrupteur",
         R"(L'interrupteur choisit la table des termes pour tout l'écran : les maîtres de terme de la grille, l'almuten de chaque cuspide, l'Almuten Figuris et le tableau accidentel.

#Deux exemples :
Bélier, égyptiens : Jupiter 0–6°, Vénus 6–12°, Mercure 12–20°, Mars 20–25°, Saturne 25–30°. Ptoléméens : Jupiter 0–6°, Vénus 6–14°, Mercure 14–21°, Mars 21–26°, Saturne 26–30°.
Gémeaux, égyptiens : Mercure 0–6°, Jupiter 6–12°, Vénus 12–17°, Mars 17–24°, Saturne 24–30°. Ptoléméens : Mercure 0–7°, Jupiter 7–13°, Vénus 13–21°, Saturne 21–25°, Mars 25–30°.

#Lesquels choisir :
Les termes égyptiens sont l'usage courant de la pratique hellénistique et médiévale. Choisissez les ptoléméens si vous suivez Lilly ou refaites ses exemples.)"},
        {25, "Cazimi et combustion — la proximité du Soleil comme dignité accidentelle",
         R"(La distance au Soleil change beaucoup la force d'une planète.

#Les zones :
- Cazimi, à moins de 0°17' : au cœur du Soleil, renforcée (+5)
- Combuste, de 0°17' à environ 8°30' : brûlée et cachée (−5)
- Sous les rayons, jusqu'à 17° : affaiblie et invisible (−4)

#En outre :
La rétrogradation coûte encore 5. La position en maison donne 5, 3 ou 1. Avec l'orbe propre à chaque planète, la limite de combustion suit la planète (Lune 12,5°, Mercure 7°, Vénus 8°, Saturne 10°, Jupiter 12°).)"},
        {26, "Lord of the Geniture — le plus fort gardien du thème",
         R"(Le Lord of the Geniture est la planète qui a le plus de dignité essentielle sur les points principaux du thème, ici l'Ascendant, le Soleil, la Lune, le Milieu du Ciel et la Part de Fortune (formule diurne).

#Le compte :
À chaque point, une planète reçoit 5, 4, 3, 2 ou 1 pour domicile, exaltation, triplicité, terme et face, et perd 5 ou 4 pour l'exil ou la chute. Le total le plus élevé l'emporte ; en cas d'égalité, ou sans total au-dessus de 0, il n'y a pas de maître. L'onglet montre le score de chaque point et le total.

#Signification :
Le maître désigne la planète qui guide la vie et le tempérament du natif. Il diffère de l'almuten de l'Ascendant, qui ne regarde qu'un degré. Des auteurs anciens n'utilisent parfois que le Soleil, la Lune et l'Ascendant.)"},
        {27, "Almuten Figuris (Ibn Ezra) — méthode de calcul",
         R"(L'Almuten Figuris additionne la dignité essentielle sur cinq points : le Soleil, la Lune, l'Ascendant, la Part de Fortune et la syzygie prénatale.

#Le calcul :
À chaque point, une planète reçoit +5 pour le domicile, +4 l'exaltation, +3 la triplicité, +2 le terme, +1 la face. Les débilités ne comptent pas. Avec les modificateurs d'Ibn Ezra, le maître du jour reçoit +7, le maître de l'heure +6, et chaque planète des points pour sa maison.

#Autres ensembles :
L'ensemble Vazud remplace la syzygie par le Milieu du Ciel ; l'ensemble moderne expérimental prend les deux.

#Face au Lord of the Geniture :
L'Almuten Figuris ne compte que la dignité positive et inclut la syzygie ; le Lord of the Geniture compte aussi les débilités et utilise le Milieu du Ciel. Les deux s'accordent souvent, mais pas toujours.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerFr()
{
    return {
        {2, "Maîtres de maison — que sont les dignités essentielles ?",
         R"(Une planète se sent plus ou moins chez elle dans chaque signe.

#Chez elle :
Dans son propre signe (domicile), elle est la plus forte, comme une hôtesse dans sa maison. Dans son exaltation, elle est une invitée d'honneur.

#Loin de chez elle :
Dans le signe opposé (exil), elle n'est pas à sa place ; dans sa chute, elle est faible et peu considérée.

#Pérégrine :
Une planète sans aucune de ces dignités est une étrangère : elle doit s'appuyer sur d'autres. La grille des dignités montre, signe par signe, quelles planètes y sont fortes ou faibles.)"},
        {12, "Almuten — la planète la plus forte sur une cuspide",
         R"(Chaque signe a un maître, mais à un degré donné plusieurs planètes peuvent détenir une part du pouvoir.

#Les points :
Domicile 5, exaltation 4, triplicité 3, terme 2, face 1. Additionnez-les pour chaque planète ; la gagnante est l'almuten.

#Exemple :
À 5° Lion de jour, le Soleil reçoit 5 + 3 = 8, Jupiter 2 et Saturne 1. Le Soleil y est l'almuten.)"},
        {14, "Grille des dignités — lire une ligne",
         R"(Chaque ligne est un signe.

#Ce que vous voyez :
Qui le gouverne, qui y est exalté, qui y est en exil ou en chute, qui gouverne l'élément de jour et de nuit, et ses cinq termes.

#Comment s'en servir :
Cherchez le signe d'une planète de votre thème. Si la planète figure dans la colonne maître ou exaltation, elle est forte ; dans la colonne exil ou chute, elle est faible.)"},
        {16, "Almuten Figuris — quelle planète gouverne le thème ?",
         R"(L'Almuten Figuris est la planète qui a le plus de dignité sur cinq points importants : le Soleil, la Lune, l'Ascendant, la Part de Fortune et la dernière nouvelle ou pleine lune avant la naissance.

#Comment :
À chaque point, une planète marque 5 pour le domicile, 4 pour l'exaltation, 3 pour la triplicité, 2 pour le terme et 1 pour la face. Le total le plus élevé gouverne le thème.

#Lecture :
Survolez une planète dans l'onglet pour voir d'où viennent ses points.)"},
    };
}

} // namespace vdv

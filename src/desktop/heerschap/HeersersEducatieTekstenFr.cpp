// Les explications françaises des écrans de maîtrise.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogFr()
{
    return {
        {0, "Maîtres de maison — que montre cet onglet ?",
         R"(Chaque ligne est une maison avec trois données : le signe de sa cuspide, le maître classique de ce signe et son maître moderne.

#Maître de signe et maître de maison :
Une planète gouverne un signe. Quand ce signe occupe la cuspide d'une maison, la planète devient aussi maîtresse de cette maison : Vénus gouverne la Balance et, avec la Balance en cuspide VII, Vénus est maîtresse de la maison VII.

#Où le thème se joue :
Le maître emporte les affaires de sa maison là où il se trouve. Son signe colore leur déroulement, sa maison désigne le domaine de vie, son degré dit s'il est au début ou à la fin du signe. Les colonnes Position et En maison donnent exactement cela. Un maître marqué ℞ est rétrograde : sa maison agit alors souvent par révision et retour.)"},
        {1, "Maîtres de maison — classique ou moderne",
         R"(Pour neuf signes, les deux colonnes concordent. Trois signes ont deux maîtres :
Scorpion : Mars (classique) et Pluton (moderne)
Verseau : Saturne (classique) et Uranus (moderne)
Poissons : Jupiter (classique) et Neptune (moderne)

La plupart des astrologues modernes les lisent comme co-maîtres : le maître classique montre comment l'affaire est menée en pratique, le moderne la couche plus profonde et plus lente.

L'astrologie classique et horaire n'emploie que les sept planètes visibles. Tout le système des dignités (exaltation, triplicité, termes, faces) repose sur elles ; la colonne Moderne y est donc laissée de côté.)"},
        {5, "Maîtres de maison — lire le maître dans une maison",
         R"(Le schéma de base : le maître de la maison A placé en maison B porte les affaires de A dans le domaine de B. Cinq exemples :

1. Maître de la X en VII : la carrière passe par les associés, les clients ou le public.
2. Maître de II en X : des revenus tirés du métier ou de la position sociale.
3. Maître de I en IX : la vie prend sa direction par les études, les voyages ou les convictions.
4. Maître de VII en XII : quelque chose de caché dans les unions, ou des rencontres par la retraite et les institutions.
5. Maître de IV en XI : le foyer et la famille sont liés aux amis et aux groupes.

Tenez toujours compte du signe et de l'état du maître : un maître digne tient ses promesses plus aisément qu'un maître en exil ou en chute.)"},
        {6, "Chaîne de dispositeurs — que montre cet onglet ?",
         R"(Le dispositeur d'une planète est le maître du signe où elle se trouve. En suivant dispositeur après dispositeur, on obtient une chaîne qui se termine de deux façons :

✓ sur une planète dans son propre signe, le dispositeur final, qui ne répond à personne ;
↩ dans un cercle fermé où des planètes se disposent l'une l'autre (une réception mutuelle ou une boucle plus longue).

Chaque planète n'apparaît qu'une fois, à l'endroit où la première chaîne l'atteint. L'onglet est la forme textuelle de l'arbre des maîtres de signe de l'onglet Hiérarchie.)"},
        {7, "Chaîne de dispositeurs — lire les chaînes",
         R"(Lisez une chaîne de gauche à droite, comme une ligne de commandement :
Mars en Poissons → Jupiter en Capricorne → Saturne en Verseau → Saturne ✓

Mars agit pour Jupiter, Jupiter pour Saturne, et Saturne, chez lui en Verseau, a le dernier mot : les thèmes saturniens colorent toute la chaîne.

Une chaîne courte signifie qu'une planète rend compte presque directement au chef du thème et agit sans détour. Une chaîne longue transmet son influence par bien des mains : ses affaires dépendent de l'état des planètes rencontrées en route.)"},
        {8, "Chaîne de dispositeurs — les boucles (↩)",
         R"(Toutes les chaînes ne s'arrêtent pas sur une planète dans son signe. Avec les maîtres modernes, Saturne en Verseau est disposé par Uranus et Uranus en Capricorne par Saturne : les deux renvoient l'un à l'autre et la chaîne se referme.

Un tel cercle n'a pas de chef unique : ses membres partagent l'autorité et nourrissent mutuellement leurs thèmes. L'onglet marque le pas qui ferme la boucle par ↩ ; le diagramme de hiérarchie dessine les membres côte à côte sur la rangée du haut, reliés par un arc.

Avec les maîtres classiques, ce même Saturne est simplement chez lui en Verseau et clôt la chaîne ✓.)"},
        {9, "Réception mutuelle — que montre cet onglet ?",
         R"(Deux planètes sont en réception mutuelle quand chacune se trouve dans un signe gouverné par l'autre : Vénus en Bélier et Mars en Taureau, par exemple.

L'onglet liste chacune de ces paires du thème, ou indique qu'aucune n'a été trouvée, ce qui est fréquent. Le lien ne dépend d'aucun aspect : les deux planètes sont unies par leurs signes seuls.

La réception existe aussi par exaltation : le Soleil en Balance et Saturne en Bélier sont chacun dans le signe d'exaltation de l'autre.)"},
        {10, "Réception mutuelle — sens et interprétation",
         R"(En réception mutuelle, deux planètes se rencontrent d'égal à égal dans une boucle d'échange : chacune est l'hôte de l'autre et peut agir pour elle. La tradition les autorise même à échanger leurs places, de sorte que toutes deux se lisent comme dans leur propre signe.

Exemples :
Soleil en Bélier, Mars en Lion : la volonté et l'élan se renforcent.
Lune en Capricorne, Saturne en Cancer : le sentiment et le devoir apprennent à coopérer.
Mercure en Balance, Vénus en Gémeaux : la pensée et la relation s'enrichissent.

Sans aspect, le lien reste discret et agit en arrière-plan ; avec un aspect entre elles, il devient très sensible.)"},
        {11, "Réception mutuelle par exaltation",
         R"(Outre son domicile, chaque planète a un signe d'exaltation. Le Soleil est exalté en Bélier, Saturne en Balance. Avec le Soleil en Balance et Saturne en Bélier, chacun est dans l'exaltation de l'autre : une réception mutuelle par exaltation.

Fait notable, les deux planètes y sont en chute ; la réception adoucit cette faiblesse, car chacune tient l'autre en estime.

#Réception mixte :
Une planète reçoit par le signe, l'autre par l'exaltation. Mars en Cancer est dans le domicile de la Lune, la Lune en Capricorne dans l'exaltation de Mars : une réception mutuelle mixte.)"},
        {12, "Diagramme de hiérarchie — les deux panneaux", R"(L'onglet Hiérarchie montre deux diagrammes.

À gauche : la hiérarchie des maîtres de signe des planètes. Chaque planète pend sous la planète qui gouverne son signe.

À droite : les liens entre maisons. Chaque maison pend sous la maison où se trouve son maître.

Lisez-les tous deux de haut en bas : la rangée du haut contient ce qui gouverne le reste, les rangées inférieures ce qui en dépend.)"},
        {13, "Diagramme de hiérarchie — lire l'arbre des dispositeurs",
         R"(Une ligne relie une planète à son dispositeur placé au-dessus. Les racines de la rangée du haut sont les dispositeurs finaux (une planète dans son signe, dessinée avec un grand anneau) ou les membres d'une boucle, reliés par un arc.

Les feuilles du bas ne gouvernent personne dans le thème. L'Ascendant, le MC et le nœud Nord sont toujours des feuilles : ce sont des points, non des maîtres.

La profondeur d'une branche compte les pas jusqu'à sa racine. Les planètes profondes agissent par de nombreux intermédiaires ; une racine aux nombreux enfants directs organise fortement le thème. Un anneau rouge en pointillés signale une planète pérégrine, sans dignité essentielle.)"},
        {17, "Diagramme de hiérarchie — ce que dit la forme de l'arbre", R"(#Une racine large :
Une seule planète dans son signe avec beaucoup de planètes juste en dessous : le thème s'organise autour de ses sujets.

#Une racine profonde :
De longues chaînes jusqu'au chef : l'influence circule lentement, par bien des mains.

#Plusieurs racines reliées par des arcs :
Une boucle au sommet partage l'autorité ; le thème fonctionne par la coopération de ces planètes.

#Plusieurs arbres séparés :
Des centres indépendants : des domaines de vie qui suivent chacun leur ligne et peuvent tirer en sens divers.)"},
        {18, "Maîtres classiques ou modernes (option)",
         R"(La case Maîtres modernes modifie la chaîne de dispositeurs, les réceptions mutuelles par signe et le diagramme de hiérarchie.

Décochée (par défaut) : la série classique des sept maîtres.
Cochée : Pluton gouverne le Scorpion, Uranus le Verseau et Neptune les Poissons.

Le classique est le réglage par défaut, car tout l'édifice des dignités repose sur les sept planètes visibles et chaque chaîne se referme alors parmi les planètes traditionnelles. Cochez-la pour voir comment les planètes lentes prennent part à la structure de commandement du thème.)"},
        {20, "Signes interceptés — cause et sens astrologique", R"(Dans les systèmes de quadrants comme Placidus ou Koch, les maisons sont de tailles inégales. Une maison de plus de 30° peut contenir un signe entier sans qu'il touche une cuspide : ce signe est intercepté.

Les interceptions vont par paires : le signe opposé est intercepté dans la maison opposée. Comme douze cuspides tombent alors dans dix signes, deux autres signes occupent chacun deux cuspides : ils sont dupliqués.

Loin de l'équateur, les maisons deviennent très inégales et les interceptions fréquentes. On lit souvent les planètes d'un signe intercepté comme agissant moins directement : leurs qualités demandent un effort plus conscient ou s'épanouissent plus tard. Les maisons égales et les maisons signes entiers n'interceptent jamais.)"},
        {22, "Réception mutuelle — les cinq dignités",
         R"(Le programme détecte les réceptions mutuelles par les cinq dignités essentielles : domicile, exaltation, triplicité, terme et face. La colonne Type nomme la dignité.

Quand les deux planètes se reçoivent par des dignités différentes, par exemple l'une par le signe et l'autre par l'exaltation, le type indique Mixte.

Les dignités n'ont pas le même poids : domicile 5, exaltation 4, triplicité 3, terme 2 et face 1. Une réception par domicile lie fortement, une réception par face seulement légèrement.)"},
        {24, "Signes interceptés — le maître et son double rôle",
         R"(Un signe intercepté n'a pas de cuspide propre, mais son maître participe à la maison qui le contient, à côté du maître de la cuspide.

Exemple : Poissons en cuspide II, Bélier intercepté en II, Taureau en cuspide III. Jupiter gouverne la maison II par les Poissons, mais Mars, maître du Bélier intercepté, a aussi son mot à dire sur l'argent et les ressources, souvent plus tard ou moins ouvertement.

Un signe dupliqué agit à l'inverse : quand le Taureau occupe les cuspides III et IV, Vénus gouverne les deux maisons et relie leurs affaires.)"},
        {29, "Réceptions simples (réception partielle) — qu'est-ce que c'est ?",
         R"(Une réception simple : la planète A se trouve dans un signe ou un degré où la planète B a une dignité ; B reçoit donc A, mais A ne reçoit pas B en retour.

Exemple : Vénus en Capricorne avec Saturne à 5° Sagittaire. Saturne gouverne le Capricorne et reçoit Vénus par domicile ; Saturne lui-même est placé là où Vénus n'a aucune dignité.

Les cinq dignités comptent, avec 5, 4, 3, 2 et 1 points pour le domicile, l'exaltation, la triplicité, le terme et la face. En astrologie horaire, une planète qui reçoit montre de la bienveillance envers la planète reçue. Pour chaque sens, la dignité la plus forte est indiquée.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerFr()
{
    return {
        {0, "Maîtres de maison — qu'est-ce que c'est ?",
         R"(Chaque maison commence dans un signe, et chaque signe a une planète maîtresse. Cette planète est la maîtresse de la maison.

Exemple : la maison VII (les partenaires) commence en Balance. La Balance est gouvernée par Vénus, donc Vénus est maîtresse de la maison VII.

Regardez ensuite où se trouve Vénus : en maison X, par exemple, on rencontre souvent ses partenaires par le travail ou la vie publique.)"},
        {1, "Maîtres de maison — classique et moderne",
         R"(Pourquoi deux colonnes de maîtres ? Avant le télescope, les astrologues connaissaient sept planètes et attribuaient à chaque signe l'une d'elles.

Lorsque de nouvelles planètes furent découvertes, trois signes reçurent un maître moderne : Uranus (découverte en 1781) le Verseau, Neptune (1846) les Poissons et Pluton (1930) le Scorpion.

La colonne Classique montre les anciens maîtres, la colonne Moderne les nouveaux.)"},
        {3, "Maîtres de maison — lire une ligne",
         R"(Une ligne se lit de gauche à droite : la maison, le signe de la cuspide, le maître classique, où se trouve ce maître (signe et degré), la maison qu'il occupe, le maître du décan de la cuspide, le maître moderne et l'almuten, la planète la plus forte sur la cuspide.

Quand les maîtres classique et moderne diffèrent, lisez les deux : pour la maison VIII en Scorpion, Mars montre comment vous agissez, Pluton la transformation plus profonde.)"},
        {4, "Chaîne de dispositeurs — qu'est-ce que c'est ?",
         R"(Le dispositeur d'une planète est le maître du signe où elle se trouve. La Lune en Lion a le Soleil pour dispositeur.

Suivez la chaîne : le dispositeur du Soleil, et ainsi de suite, jusqu'à une planète dans son propre signe, le dispositeur final. L'onglet le marque d'un ✓.

Parfois la chaîne tourne en rond ; vous voyez alors ↩.)"},
        {5, "Chaîne de dispositeurs — un exemple pas à pas",
         R"(Mars et Jupiter sont en Bélier, le Soleil et Vénus en Lion.

Mars en Bélier : son propre signe ✓
Jupiter en Bélier → Mars ✓
Soleil en Lion : son propre signe ✓
Vénus en Lion → Soleil ✓

Ce thème a deux dispositeurs finaux indépendants, Mars et le Soleil : deux centres qui mènent chacun leur groupe.)"},
        {6, "Réception mutuelle — qu'est-ce que c'est ?",
         R"(Deux planètes sont en réception mutuelle quand chacune se trouve dans le signe de l'autre.

Exemple avec les maîtres modernes : Vénus en Scorpion (le signe de Pluton) et Pluton en Taureau (le signe de Vénus).

Dans le diagramme de hiérarchie, les deux se tiennent côte à côte en haut, reliées par un arc.)"},
        {7, "Réception mutuelle — pourquoi est-ce particulier ?",
         R"(La réception mutuelle relie deux planètes même sans aspect entre elles : elles s'entraident par leurs signes.

S'il y a aussi un aspect, le lien est doublement fort.

Un onglet vide est normal : beaucoup de thèmes n'ont aucune réception mutuelle.)"},
        {8, "Le diagramme de hiérarchie — vue d'ensemble",
         R"(L'onglet Hiérarchie a deux panneaux. À gauche, l'arbre des dispositeurs des planètes ; à droite, la façon dont les maisons sont reliées par leurs maîtres.

Lisez-les de haut en bas : en haut les planètes (ou maisons) qui mènent, en dessous celles qui suivent.)"},
        {9, "Le diagramme de hiérarchie — comprendre les symboles",
         R"(Un grand cercle : un dispositeur final, une planète dans son propre signe.
Un petit cercle : une planète qui dépend d'une autre.
Un arc entre deux cercles en haut : des planètes qui se gouvernent l'une l'autre (une boucle).

L'Ascendant, le MC et le nœud Nord sont toujours en bas : ce sont des points qui ne gouvernent rien.)"},
        {10, "Le diagramme de hiérarchie — trois formes d'arbre", R"(#Un seul chef :
un arbre avec une planète au sommet.

#Deux qui partagent le pouvoir :
deux planètes en haut, reliées par un arc.

#Plusieurs chefs indépendants :
des arbres séparés côte à côte, chacun avec sa propre tête.)"},
        {11, "Questions fréquentes", R"(#Pourquoi l'Ascendant est-il en bas ?
C'est un point, pas une planète ; il ne gouverne aucun signe, rien ne pend donc sous lui.

#Pourquoi n'y a-t-il pas de grand cercle ?
Aucune planète n'est dans son propre signe ; les chaînes se terminent alors par une boucle.

#L'arbre utilise-t-il les maîtres classiques ou modernes ?
Cela suit la case Maîtres modernes.

#Quelle différence entre chute et exil ?
L'exil est le signe opposé au domicile (Mars en Balance), la chute le signe opposé à l'exaltation (le Soleil en Balance).

#Que m'apprend l'arbre ?
Quelles planètes dirigent le thème et lesquelles suivent.)"},
        {13, "Signes interceptés et dupliqués — qu'est-ce que c'est ?",
         R"(Dans la plupart des systèmes de maisons, les maisons sont de tailles différentes. Une grande maison peut contenir un signe entier qui ne touche aucune cuspide : un signe intercepté. Ils vont toujours par paires, dans des maisons opposées.

De ce fait, deux autres signes occupent chacun deux cuspides : des signes dupliqués. Leur maître gouverne alors deux maisons.

On dit souvent que les thèmes d'un signe intercepté sont d'abord moins accessibles et grandissent avec le temps.)"},
        {17, "Réception simple — que veut dire être « invitée » pour une planète ?",
         R"(Une planète placée dans le signe d'une autre planète y est invitée, et le maître du signe est son hôte. L'hôte reçoit l'invitée.

Si l'hôte ne se trouve pas à son tour dans le signe de l'invitée, la réception ne va que dans un sens. C'est un lien amical, mais plus faible qu'une réception mutuelle.)"},
    };
}

} // namespace vdv

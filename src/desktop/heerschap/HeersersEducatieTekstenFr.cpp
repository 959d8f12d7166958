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
        {4, "Maîtres des maisons — secte et naissance diurne ou nocturne",
         R"(Un thème est diurne lorsque le Soleil se trouve au-dessus de l'horizon, dans les maisons 7 à 12, et nocturne lorsqu'il est en dessous. Ce seul fait, la secte, répartit les planètes en deux équipes.

#Les deux équipes :
Le Soleil, Jupiter et Saturne appartiennent au jour ; la Lune, Vénus et Mars à la nuit. Mercure rejoint le jour comme étoile du matin, levé avant le Soleil, et la nuit comme étoile du soir, couché après lui. Une planète de la secte du thème agit plus aisément et plus sûrement ; une planète de l'autre équipe, surtout le maléfique hors secte, montre où cela frotte.

#La secte dans le calcul :
La secte décide aussi quel maître de triplicité compte. Chaque élément a un maître de jour, un maître de nuit et un maître participant : le feu a le Soleil de jour et Jupiter de nuit. Dans le calcul de l'almuten, les points de triplicité vont au maître de la secte du thème ; un thème diurne et un thème nocturne de même cuspide peuvent ainsi avoir un almuten différent.

#Dans cet écran :
La colonne « En secte » marque chaque maître de maison : ★ de la secte du thème, ✕ de l'autre, – neutre.)"},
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
        {20, "Signes interceptés — cause et sens astrologique",
         R"(Dans les systèmes de quadrants comme Placidus ou Koch, les maisons sont de tailles inégales. Une maison de plus de 30° peut contenir un signe entier sans qu'il touche une cuspide : ce signe est intercepté.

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
        {30, "Maîtres du temps hellénistiques — introduction",
         R"(Les astrologues hellénistiques ne se demandaient pas seulement ce que promet un thème, mais aussi quand. Leur réponse : les maîtres du temps, des planètes qui gouvernent tour à tour une partie de la vie, de sorte que la promesse natale d'une planète mûrit pendant sa propre période.

Cet écran réunit les principales techniques pour un jour choisi. La profection annuelle avance l'Ascendant d'un signe par an et désigne le maître de l'année. Les chronocrateurs donnent les maîtres du jour et de l'heure planétaires. Le zodiacal releasing part de la Part d'Esprit ou de la Part de Fortune et parcourt les signes en périodes de durée fixe, sur quatre niveaux au plus. Les firdaria, les décennies et les âges de la vie sont d'autres systèmes de périodes.

#Comment les lire :
Un maître du temps active ce qu'il signifie dans le thème natal : ses maisons, son état, sa secte. Un maître de l'année bien placé donne en général une année plus facile qu'un maître affaibli. Lorsque plusieurs systèmes désignent la même planète au même moment, ses thèmes ressortent.)"},
        {31, "Profections — maîtres de l'année en signes entiers",
         R"(La profection annuelle avance l'Ascendant d'un signe entier pour chaque année de vie accomplie. À la naissance et à 12, 24, 36 et 48 ans, l'année tombe en maison I ; à 1 an en maison II, à 2 ans en maison III, et ainsi de suite.

#Le maître de l'année :
Le maître du signe profecté est le maître de l'année. Sa maison, son signe et ses aspects natals décrivent les thèmes de l'année, et les transits qui le touchent pèsent plus que d'habitude.

#Mois et jours :
L'année se divise encore : chaque mois de profection avance d'un signe de plus (un douzième de l'année, environ 30,4 jours après l'anniversaire), et chaque mois à son tour en douze jours d'environ 2,5 jours.

#En pratique :
Regardez d'abord la maison profectée (quel domaine de vie s'éveille), puis le maître de l'année (comment il se porte). La variante par quadrants compte les maisons du système choisi au lieu des signes entiers ; elle est signalée comme expérimentale.)"},
        {32, "Zodiacal Releasing — cycles L1/L2",
         R"(Le zodiacal releasing commence au signe d'une part : la Part d'Esprit pour la carrière et l'action, la Part de Fortune pour le corps et les circonstances. À partir de ce signe, les périodes parcourent le zodiaque dans l'ordre.

#Durées :
Chaque signe dure les années mineures de son maître : Bélier et Scorpion 15, Taureau et Balance 8, Gémeaux et Vierge 20, Cancer 25, Lion 19, Sagittaire et Poissons 12, Verseau 30 ans ; le Capricorne reçoit 27 au lieu des 30 de Saturne.

#Niveaux :
Chaque période de niveau 1 se divise de la même façon en périodes de niveau 2 comptées en mois (une unité vaut 30 jours), celles-ci en niveau 3 d'unités de 2,5 jours, et celles-ci en niveau 4 d'unités de 5 heures. Le niveau 1 donne les chapitres d'une vie, le niveau 2 ses paragraphes.

#Sommets :
Les périodes dans les signes angulaires à partir de la Fortune (1, 10, 7 et 4 depuis elle) sont les temps de plus grande activité et visibilité ; le dixième depuis la Fortune est le plus fort.)"},
        {33, "Zodiacal Releasing — Déliement du lien (LB)",
         R"(Les sous-périodes d'un niveau partent du signe de leur période mère et parcourent le zodiaque. Certaines périodes mères durent plus qu'un tour complet des douze signes. Les douze passés, la suite ne recommence pas au signe de départ : elle saute au signe opposé. Ce saut est le déliement du lien (loosing of the bond).

#Ce qu'il marque :
Le déliement du lien se lit comme un tournant : un changement soudain de direction, une libération de ce qui liait la période jusque-là, souvent un nouveau départ qui se révèle décisif après coup. Pour la Part d'Esprit, il coïncide souvent avec un virage professionnel.

#Où il se produit :
On l'utilise surtout au niveau 2. Un tour complet des périodes de niveau 2 dure environ 17 ans ; seules les périodes de niveau 1 plus longues délient donc le lien : celles des Gémeaux, du Cancer, du Lion, de la Vierge, du Capricorne et du Verseau. L'écran marque ces périodes par LB ; le déliement aux niveaux 3 et 4 s'active dans les réglages.)"},
        {34, "Chronocrateurs — grands maîtres du temps et périodes mineures",
         R"(Chronocrateur signifie maître du temps. Chaque planète a une période mineure en années : Soleil 19, Lune 25, Saturne 30, Jupiter 12, Mars 15, Vénus 8 et Mercure 20. Ces nombres reviennent dans le zodiacal releasing et les décennies, et donnent le temps dans lequel une planète accomplit ce qu'elle promet.

#Jour et heure :
À plus petite échelle, le jour et l'heure planétaires ont leurs maîtres. Le jour planétaire commence au lever du Soleil ; son maître suit le jour de la semaine (dimanche le Soleil, lundi la Lune, samedi Saturne), et les heures suivent l'ordre chaldéen Saturne, Jupiter, Mars, Soleil, Vénus, Mercure, Lune.

#Usage :
L'écran montre les maîtres de l'heure et du jour à la naissance et au jour choisi. Une planète qui gouverne à la fois l'heure de naissance et une période en cours prend du poids dans l'interprétation.)"},
        {35, "Secte et bonification dans l'analyse des maîtres du temps",
         R"(Un maître du temps agit selon son état dans le thème natal, et la secte en est la première composante. Un bénéfique de la secte du thème donne ses bienfaits le plus pleinement ; un maléfique hors secte est le plus rude.

#Bonification et maltraitance :
Une planète est bonifiée lorsque Jupiter ou Vénus l'atteignent par conjonction, sextile, trigone, carré ou opposition, et maltraitée lorsque Saturne ou Mars le font. Le score additionne ces apports ; un bénéfique en secte aide davantage et une réception adoucit le coup d'un maléfique. Être enfermée entre les deux maléfiques, c'est l'assiègement.

#Doryphorie :
Les doryphores escortent un luminaire : planètes qui se lèvent avant le Soleil à moins d'environ 45° et hors de ses rayons, ou qui se tiennent près de la Lune. Elles donnent au luminaire de la dignité et montrent qui le sert.

#Interprétation :
Lisez une période à travers le score de son maître : un maître de l'année ou de releasing bonifié protège en général, un maître maltraité met à l'épreuve.)"},
        {36, "Maîtres de triplicité — maîtres du temps saisonniers",
         R"(Les trois maîtres de triplicité de l'élément de l'Ascendant peuvent partager une vie en trois. Le maître de la secte du thème gouverne le premier tiers, l'autre maître de secte le deuxième et le maître participant le dernier.

#La table utilisée :
Le programme suit Dorothée de Sidon. Feu : le Soleil de jour, Jupiter de nuit, Saturne participant. Terre : Vénus, la Lune, Mars. Air : Saturne, Mercure, Jupiter. Eau : Vénus, Mars, la Lune.

#La durée de vie :
Les tiers dépendent de la durée saisie : 90 ans donnent des limites à 30 et 60, 75 ans à 25 et 50. Cette durée est une convention pour partager la vie, non une prédiction de sa longueur.

#Interprétation :
Un maître de triplicité bien placé promet une période stable ; un maître faible demande plus d'effort. Ensemble, les trois montrent si la vie devient plus facile ou plus difficile avec les années.)"},
        {45, "Circumambulation — aphète, distributeur et partenaire",
         R"(La circumambulation dirige un point du thème, l'aphète, à travers les termes du zodiaque par le mouvement primaire, à raison d'environ un degré par an. Le maître du terme traversé par l'aphète est le distributeur : il donne le ton de cette partie de la vie. Toute planète dont l'aphète rencontre le corps ou un rayon en chemin est un partenaire, qui colore la période à partir de ce contact.

#La différence avec les autres techniques :
Les profections sautent d'un signe par an et le zodiacal releasing avance par périodes fixes de signes. La circumambulation avance lentement et régulièrement : un terme de six degrés dure environ six ans, un signe entier environ trente.

#Les aphètes selon le thème :
L'Ascendant représente le corps et le cours de la vie, le Milieu du Ciel l'action et la réputation, le Soleil l'honneur et le père, la Lune le corps et la fortune, la Part de Fortune les circonstances et les biens, la Part d'Esprit l'esprit et la carrière. L'hyleg du mode durée de vie est un aphète choisi selon des règles.

#Dans cet écran :
Chaque ligne est un terme : l'aphète, les âges, le signe, les degrés du terme, le distributeur et les dates ; un point vert marque la période en cours.)"},
        {46, "Circumambulation — les quatre systèmes de termes",
         R"(Les termes (bornes) divisent chaque signe en cinq parts inégales, chacune gouvernée par l'une des cinq planètes autres que les luminaires. Le système choisi change les distributeurs.

#Égyptien :
La série la plus ancienne et la plus utilisée. Les degrés de chaque planète sur tout le zodiaque font ses années majeures : Saturne 57, Jupiter 79, Mars 66, Vénus 82, Mercure 76, soit 360. Le programme traite les termes de Davuvi comme les égyptiens.

#Ptoléméen :
Ptolémée trouvait les termes égyptiens irréguliers et en donna une série qu'il disait tirée d'un vieux manuscrit, ordonnée selon des règles d'exaltation, de triplicité et de domicile.

#Chaldéen :
Ces termes suivent des règles plutôt qu'une table : dans chaque triplicité, ils partent du maître de triplicité dans l'ordre chaldéen, par segments de 8, 7, 6, 5 et 4 degrés. Le programme les construit règle par règle ; ils demandent la secte.

#In zodiaco et in mundo :
In zodiaco, l'aphète se mesure le long de l'écliptique. In mundo mesure son chemin à travers les maisons, avec ou sans latitude, et n'est proposé que pour le Soleil et la Lune.)"},
        {47, "Circumambulation — élection de l'hyleg et tours imbriqués",
         R"(En mode durée de vie, l'aphète n'est pas choisi selon le thème mais élu : l'hyleg, le donneur de vie.

#L'élection :
De jour, les candidats sont essayés dans l'ordre Soleil, Lune, maître du signe du Soleil, point de la syzygie prénatale et Ascendant ; de nuit, Lune, Soleil, maître du signe de la Lune, point de syzygie et Part de Fortune. Le premier qui se trouve en maison I, VII, IX, X ou XI devient l'hyleg ; à défaut, le luminaire de la secte. Après une pleine lune, la syzygie vaut pour la Fortune, après une nouvelle lune pour l'Ascendant.

#Durée de vie :
L'hyleg est dirigé jusqu'à ce qu'il rencontre un point destructeur : le Descendant ou les corps, carrés et oppositions de Saturne et de Mars. Le premier contact de ce genre, l'anarète, donne l'estimation traditionnelle. Lisez-la comme une technique historique, jamais comme une prédiction à annoncer.

#Tours imbriqués :
Avec les tours imbriqués, chaque période de terme est divisée de nouveau en tours d'année, de mois et de jour, pour lire les distributeurs de tranches plus courtes à l'intérieur d'une longue.)"},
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
        {18, "Profections — qu'est-ce qu'un maître de l'année ?",
         R"(Chaque année de votre vie a une planète qui la conduit : le maître de l'année.

On le trouve en comptant un signe de plus à partir de votre signe Ascendant à chaque anniversaire. L'année de vos 1 an, vous êtes dans le signe qui suit votre Ascendant, à 2 ans dans le suivant, et à 12 ans vous revenez au départ.

#Exemple :
Avec un Ascendant Vierge, l'année de vos 30 ans tombe dans le septième signe à partir de la Vierge, les Poissons. Leur maître, Jupiter, est votre maître de l'année. La place de Jupiter dans votre thème et son état disent de quoi parle cette année.

La maison de ce signe montre le domaine de vie qui s'éveille : avec la maison VII, les partenaires et les relations.)"},
        {19, "Zodiacal Releasing — qu'est-ce que c'est et à quoi sert-il ?",
         R"(Le zodiacal releasing montre le rythme d'une vie : périodes de construction, sommets et vallées plus calmes.

Il part de l'une de deux parts. La Part d'Esprit concerne ce que vous faites, votre travail et votre direction ; la Part de Fortune votre corps, votre santé et vos circonstances. À partir du signe de la part, les périodes parcourent les signes, chacune pendant un nombre fixe d'années.

#Quatre niveaux :
Les longues périodes se divisent en plus courtes, jusqu'à quatre niveaux, des années aux heures.

#Sommets :
Certaines périodes sont des sommets, où les choses deviennent visibles. Le déliement du lien (LB) est un tournant, un changement de cap.)"},
        {26, "Circumambulation — un film de votre vie",
         R"(Imaginez qu'un point de votre thème, comme votre Ascendant ou votre Soleil, glisse lentement à travers le zodiaque, environ d'un degré par an. Ce point est l'aphète.

Le zodiaque est découpé en petits morceaux, les termes, chacun avec sa planète maîtresse. Tant que votre point traverse un terme, son maître, le distributeur, donne le ton de cette partie de votre vie. Un terme de six degrés dure environ six ans.

#Partenaires :
En chemin, le point rencontre d'autres planètes, ou les endroits qu'elles aspectent. Chacune entre alors en jeu comme partenaire.

#Dans le tableau :
Chaque ligne est un chapitre : de quel âge à quel âge, dans quel terme, sous quel distributeur. Le point vert indique le chapitre où vous vous trouvez.)"},
        {27, "Circumambulation et maître de l'année : deux façons de voyager dans le temps",
         R"(Le maître de l'année et la circumambulation disent tous deux quelle planète conduit une partie de votre vie, mais à des vitesses très différentes.

#Le maître de l'année :
La profection saute d'un signe entier à chaque anniversaire. Après douze ans, vous revenez au départ. C'est un rythme rapide et régulier : chaque année a son thème.

#La circumambulation :
L'aphète avance d'environ un degré par an ; un signe entier prend donc une trentaine d'années. Elle décrit les longues phases d'une vie, où tiennent de nombreuses années de profection.

#Ensemble :
Lisez la longue phase dans la circumambulation et l'année qu'elle contient dans la profection. Quand les deux désignent la même planète, celle-ci a clairement quelque chose à dire.)"},
    };
}

} // namespace vdv

// Les explications françaises des écrans de maîtrise.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds the longer, more technical set of French explanations and returns it by value, so each
// call constructs the whole vector again; a caller that needs it repeatedly does better to keep
// the result. The leading number of an entry is not its position: the numbers rise but leave gaps,
// so the third entry carries 4 and the one after 13 carries 17. Look an entry up by that number,
// not by index. The numbers also count only within this list: 4 is about sect here, but about the
// chain of dispositors in BeginnerFr, so the level and the number together identify a text.
std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogFr()
{
    // Raw literals keep line breaks and blank lines exactly, so re-indenting a body changes its
    // text. Lines starting with # are section headings, and entry 17 puts one directly after the
    // opening parenthesis to avoid an empty first line. A closing parenthesis followed by a
    // straight double quote would end the literal early. Entry 9 cites entry 22 by its title, so
    // rename both together. Figures recur and must agree: the year counts in entry 32 add up to
    // 211, and 211 units of 30 days make about 17.3 years, which is why entry 33 lists only signs
    // of 19 years or more.
    return {
        {0, "Maîtres de maison — que montre cet onglet ?",
         R"(Chaque ligne est une maison avec trois données : le signe de sa cuspide, le maître classique de ce signe et son maître moderne.

#Maître de signe et maître de maison :
Une planète gouverne un signe. Quand ce signe occupe la cuspide d'une maison, la planète devient aussi maîtresse de cette maison : Vénus gouverne la Balance et, avec la Balance en cuspide VII, Vénus est maîtresse de la maison VII.

#Où le thème se joue :
Le maître emporte les affaires de sa maison là où il se trouve. Son signe colore leur déroulement, sa maison désigne le domaine de vie, son degré dit s'il est au début ou à la fin du signe. Les colonnes Position et En maison donnent exactement cela. Un maître marqué ℞ est rétrograde : sa maison agit alors souvent par révision et retour.

#Lire les trois ensemble :
Commencez par le signe de la cuspide, qui donne son style à la maison, puis passez au maître et suivez-le jusqu'à sa propre maison : les deux maisons forment une seule histoire. Avec les Gémeaux sur la II et Mercure en IX, le revenu est lié à l'enseignement, à l'édition ou aux voyages. Un maître dans sa propre maison garde l'affaire chez elle ; un maître en maison cadente la fait souvent agir en coulisse. Quand le maître classique et le maître moderne diffèrent, lisez d'abord le classique, puis le moderne comme seconde couche.)"},
        {1, "Maîtres de maison — classique ou moderne",
         R"(Pour neuf signes, les deux colonnes concordent. Trois signes ont deux maîtres :
Scorpion : Mars (classique) et Pluton (moderne)
Verseau : Saturne (classique) et Uranus (moderne)
Poissons : Jupiter (classique) et Neptune (moderne)

La plupart des astrologues modernes les lisent comme co-maîtres : le maître classique montre comment l'affaire est menée en pratique, le moderne la couche plus profonde et plus lente.

L'astrologie classique et horaire n'emploie que les sept planètes visibles. Tout le système des dignités (exaltation, triplicité, termes, faces) repose sur elles ; la colonne Moderne y est donc laissée de côté.

#Lire la paire :
Prenez la maison VIII en Scorpion. Mars montre comment l'argent partagé, les dettes et les crises sont concrètement abordés ; Pluton, la transformation lente et profonde qu'ils entraînent. Si les deux maîtres sont placés à des endroits très différents, la maison agit sur deux plans à la fois.

#Pourquoi les traditions diffèrent :
Les planètes transsaturniennes ne se voient pas à l'œil nu et ont été découvertes longtemps après l'achèvement du système des maîtrises. Leur attribuer des signes fut un choix du vingtième siècle, encore débattu.)"},
        {4, "Maîtres des maisons — secte et naissance diurne ou nocturne",
         R"(Un thème est diurne lorsque le Soleil se trouve au-dessus de l'horizon, dans les maisons 7 à 12, et nocturne lorsqu'il est en dessous. Ce seul fait, la secte, répartit les planètes en deux équipes.

#Les deux équipes :
Le Soleil, Jupiter et Saturne appartiennent au jour ; la Lune, Vénus et Mars à la nuit. Mercure rejoint le jour comme étoile du matin, levé avant le Soleil, et la nuit comme étoile du soir, couché après lui. Une planète de la secte du thème agit plus aisément et plus sûrement ; une planète de l'autre équipe, surtout le maléfique hors secte, montre où cela frotte.

#La secte dans le calcul :
La secte décide aussi quel maître de triplicité compte. Chaque élément a un maître de jour, un maître de nuit et un maître participant : le feu a le Soleil de jour et Jupiter de nuit. Dans le calcul de l'almuten, les points de triplicité vont au maître de la secte du thème ; un thème diurne et un thème nocturne de même cuspide peuvent ainsi avoir un almuten différent.

#Mercure et les luminaires :
Mercure n'a pas de secte propre et suit sa position : étoile du matin, il compte avec le jour ; étoile du soir, avec la nuit. Le Soleil mène la secte diurne et la Lune la secte nocturne ; le luminaire de la secte du thème est le luminaire de la secte et pèse davantage dans toute technique qui choisit entre les luminaires.

#Le hayz :
Une planète est en hayz quand elle est de la secte du thème, se trouve du bon côté de l'horizon (une planète diurne au-dessus de jour, une planète nocturne au-dessus de nuit) et dans un signe de son genre. C'est la forme la plus complète de l'appartenance à la secte.

#Lire un maître selon la secte :
Une maison gouvernée par un bénéfique en secte apporte généralement ses bienfaits avec aisance ; une maison gouvernée par le maléfique hors secte (Mars de jour, Saturne de nuit) est souvent le lieu des leçons les plus dures.

#Dans cet écran :
La colonne « En secte » marque chaque maître de maison : ★ de la secte du thème, ✕ de l'autre, – neutre.)"},
        {5, "Maîtres de maison — lire le maître dans une maison",
         R"(Le schéma de base : le maître de la maison A placé en maison B porte les affaires de A dans le domaine de B. Cinq exemples :

1. Maître de la X en VII : la carrière passe par les associés, les clients ou le public.
2. Maître de II en X : des revenus tirés du métier ou de la position sociale.
3. Maître de I en IX : la vie prend sa direction par les études, les voyages ou les convictions.
4. Maître de VII en XII : quelque chose de caché dans les unions, ou des rencontres par la retraite et les institutions.
5. Maître de IV en XI : le foyer et la famille sont liés aux amis et aux groupes.

Tenez toujours compte du signe et de l'état du maître : un maître digne tient ses promesses plus aisément qu'un maître en exil ou en chute.

#Deux étapes de plus :
Ajoutez les aspects du maître : un aspect au maître de la maison où il se trouve resserre encore le lien entre les deux domaines. Et regardez le lien inverse : si le maître de Y se trouve aussi en X, les deux maisons s'échangent et fonctionnent en paire.)"},
        {6, "Chaîne de dispositeurs — que montre cet onglet ?",
         R"(Le dispositeur d'une planète est le maître du signe où elle se trouve. En suivant dispositeur après dispositeur, on obtient une chaîne qui se termine de deux façons :

✓ sur une planète dans son propre signe, le dispositeur final, qui ne répond à personne ;
↩ dans un cercle fermé où des planètes se disposent l'une l'autre (une réception mutuelle ou une boucle plus longue).

Chaque planète n'apparaît qu'une fois, à l'endroit où la première chaîne l'atteint. L'onglet est la forme textuelle de l'arbre des maîtres de signe de l'onglet Hiérarchie.

#Pourquoi c'est important :
Une planète dépend de son dispositeur comme un invité de son hôte : ce que peut le dispositeur, la planète peut s'en servir. Suivre la chaîne montre de qui chaque planète dépend en fin de compte, et quelle planète tient le plus de fils du thème.)"},
        {7, "Chaîne de dispositeurs — lire les chaînes",
         R"(Lisez une chaîne de gauche à droite, comme une ligne de commandement :
Mars en Poissons → Jupiter en Capricorne → Saturne en Verseau → Saturne ✓

Mars agit pour Jupiter, Jupiter pour Saturne, et Saturne, chez lui en Verseau, a le dernier mot : les thèmes saturniens colorent toute la chaîne.

Une chaîne courte signifie qu'une planète rend compte presque directement au chef du thème et agit sans détour. Une chaîne longue transmet son influence par bien des mains : ses affaires dépendent de l'état des planètes rencontrées en route.

#L'état le long de la chaîne :
Lisez l'état de chaque maillon. Un dispositeur final fort au bout d'une chaîne de planètes faibles rassemble quand même leurs affaires ; une tête faible rend toute la chaîne incertaine. Quand plusieurs chaînes aboutissent à la même planète, celle-ci organise une grande part du thème, comme la racine du diagramme de hiérarchie.)"},
        {8, "Chaîne de dispositeurs — les boucles (↩)",
         R"(Toutes les chaînes ne s'arrêtent pas sur une planète dans son signe. Avec les maîtres modernes, Saturne en Verseau est disposé par Uranus et Uranus en Capricorne par Saturne : les deux renvoient l'un à l'autre et la chaîne se referme.

Un tel cercle n'a pas de chef unique : ses membres partagent l'autorité et nourrissent mutuellement leurs thèmes. L'onglet marque le pas qui ferme la boucle par ↩ ; le diagramme de hiérarchie dessine les membres côte à côte sur la rangée du haut, reliés par un arc.

Avec les maîtres classiques, ce même Saturne est simplement chez lui en Verseau et clôt la chaîne ✓.

#Boucles de plus de deux planètes :
Une boucle peut aussi passer par trois planètes ou plus, chacune disposant de la suivante jusqu'à revenir à la première. Plus la boucle est longue, plus ses membres dépendent les uns des autres ; aucun ne décide seul.)"},
        {9, "Réception mutuelle — que montre cet onglet ?",
         R"(Deux planètes sont en réception mutuelle quand chacune se trouve dans un signe gouverné par l'autre : Vénus en Bélier et Mars en Taureau, par exemple.

L'onglet liste chacune de ces paires du thème, ou indique qu'aucune n'a été trouvée, ce qui est fréquent. Le lien ne dépend d'aucun aspect : les deux planètes sont unies par leurs signes seuls.

La réception existe aussi par exaltation : le Soleil en Balance et Saturne en Bélier sont chacun dans le signe d'exaltation de l'autre.

#Où cela apparaît :
Chaque ligne nomme les deux planètes, leurs signes et la dignité par laquelle elles se reçoivent. La même paire apparaît dans le diagramme de hiérarchie : deux racines reliées par un arc, ou un arc plus bas dans un arbre. Les réceptions par les dignités mineures figurent aussi dans la liste (voir « Réception mutuelle — les cinq dignités »).)"},
        {10, "Réception mutuelle — sens et interprétation",
         R"(En réception mutuelle, deux planètes se rencontrent d'égal à égal dans une boucle d'échange : chacune est l'hôte de l'autre et peut agir pour elle. La tradition les autorise même à échanger leurs places, de sorte que toutes deux se lisent comme dans leur propre signe.

Exemples :
Soleil en Bélier, Mars en Lion : la volonté et l'élan se renforcent.
Lune en Capricorne, Saturne en Cancer : le sentiment et le devoir apprennent à coopérer.
Mercure en Balance, Vénus en Gémeaux : la pensée et la relation s'enrichissent.

Sans aspect, le lien reste discret et agit en arrière-plan ; avec un aspect entre elles, il devient très sensible.

#Ce que signifie l'échange :
Comme chaque planète peut agir à la place de l'autre, une réception mutuelle fait de deux motifs séparés un projet commun. Les maisons où se trouvent les deux planètes et celles qu'elles gouvernent sont liées : ce qui se passe dans un domaine fait appel à l'autre.

#La force du lien :
Une réception par domicile lie plus qu'une réception par exaltation, et les deux plus que les réceptions par triplicité, termes ou face. Une réception mutuelle entre des planètes qui sont aussi en exil ou en chute, comme Mars en Cancer et la Lune en Scorpion, tous deux en chute, aide quand même : chacune prête à l'autre un peu de la dignité qui lui manque là où elle se trouve.

#En horaire :
Une réception mutuelle entre les significateurs peut faire aboutir une affaire que les aspects seuls ne promettent pas, et montre deux parties bien disposées l'une envers l'autre.)"},
        {11, "Réception mutuelle par exaltation",
         R"(Outre son domicile, chaque planète a un signe d'exaltation. Le Soleil est exalté en Bélier, Saturne en Balance. Avec le Soleil en Balance et Saturne en Bélier, chacun est dans l'exaltation de l'autre : une réception mutuelle par exaltation.

Fait notable, les deux planètes y sont en chute ; la réception adoucit cette faiblesse, car chacune tient l'autre en estime.

#Réception mixte :
Une planète reçoit par le signe, l'autre par l'exaltation. Mars en Cancer est dans le domicile de la Lune, la Lune en Capricorne dans l'exaltation de Mars : une réception mutuelle mixte.

#Les degrés d'exaltation :
La tradition donne à chaque exaltation un degré où elle est la plus forte : le Soleil à 19° Bélier, Saturne à 21° Balance. Une réception par exaltation vaut pour tout le signe, pas seulement à ce degré.

#Poids :
L'exaltation compte 4 contre 5 pour le domicile. Une réception par exaltation est donc un peu plus faible, mais elle a sa couleur propre : les planètes s'honorent l'une l'autre au lieu de simplement partager le pouvoir.)"},
        {12, "Diagramme de hiérarchie — les deux panneaux", R"(L'onglet Hiérarchie montre deux diagrammes.

À gauche : la hiérarchie des maîtres de signe des planètes. Chaque planète pend sous la planète qui gouverne son signe.

À droite : les liens entre maisons. Chaque maison pend sous la maison où se trouve son maître.

Lisez-les tous deux de haut en bas : la rangée du haut contient ce qui gouverne le reste, les rangées inférieures ce qui en dépend.

#Comment ils se répondent :
Le panneau de gauche dit quelles planètes dirigent les autres ; celui de droite, quels domaines de vie se déversent dans quels autres. Une planète en haut de l'arbre de gauche gouverne souvent une maison en haut de celui de droite. Ensemble, ils donnent la chaîne de commandement du thème et les domaines où elle s'exerce.)"},
        {13, "Diagramme de hiérarchie — lire l'arbre des dispositeurs",
         R"(Une ligne relie une planète à son dispositeur placé au-dessus. Les racines de la rangée du haut sont les dispositeurs finaux (une planète dans son signe, dessinée avec un grand anneau) ou les membres d'une boucle, reliés par un arc.

Les feuilles du bas ne gouvernent personne dans le thème. L'Ascendant, le MC et le nœud Nord sont toujours des feuilles : ce sont des points, non des maîtres.

La profondeur d'une branche compte les pas jusqu'à sa racine. Les planètes profondes agissent par de nombreux intermédiaires ; une racine aux nombreux enfants directs organise fortement le thème. Un anneau rouge en pointillés signale une planète pérégrine, sans dignité essentielle.

#Lire une branche :
Suivez une branche de bas en haut : chaque étape nomme la planète au nom de laquelle agit la planète du dessous. Une branche qui atteint sa racine en une étape est directe ; une branche qui passe par une planète faible y est ralentie ou détournée.

#Large ou profond :
Un arbre large et peu profond montre un thème au centre net ; un arbre étroit et profond, un thème où l'influence descend le long d'une longue ligne.)"},
        {17, "Diagramme de hiérarchie — ce que dit la forme de l'arbre", R"(#Une racine large :
Une seule planète dans son signe avec beaucoup de planètes juste en dessous : le thème s'organise autour de ses sujets.

#Une racine profonde :
De longues chaînes jusqu'au chef : l'influence circule lentement, par bien des mains.

#Plusieurs racines reliées par des arcs :
Une boucle au sommet partage l'autorité ; le thème fonctionne par la coopération de ces planètes.

#Plusieurs arbres séparés :
Des centres indépendants : des domaines de vie qui suivent chacun leur ligne et peuvent tirer en sens divers.

#Se servir de la forme :
La forme décrit comment le thème est organisé, non s'il est bon. Une seule racine large peut signifier la concentration, mais aussi la dépendance envers une planète ; plusieurs arbres séparés la polyvalence, mais aussi la dispersion. Lisez la forme avec l'état des racines.)"},
        {18, "Maîtres classiques ou modernes (option)",
         R"(La case Maîtres modernes modifie la chaîne de dispositeurs, les réceptions mutuelles par signe et le diagramme de hiérarchie.

Décochée (par défaut) : la série classique des sept maîtres.
Cochée : Pluton gouverne le Scorpion, Uranus le Verseau et Neptune les Poissons.

Le classique est le réglage par défaut, car tout l'édifice des dignités repose sur les sept planètes visibles et chaque chaîne se referme alors parmi les planètes traditionnelles. Cochez-la pour voir comment les planètes lentes prennent part à la structure de commandement du thème.

#Ce qui change :
Avec les maîtres modernes, une planète en Scorpion a pour dispositeur Pluton, une planète en Verseau Uranus et une planète en Poissons Neptune. Des chaînes qui s'arrêtaient à Mars, Saturne ou Jupiter se prolongent parfois jusqu'à une planète transsaturnienne, et de nouvelles boucles peuvent se former. Des réceptions mutuelles par signe avec une planète transsaturnienne apparaissent, comme Vénus en Scorpion et Pluton en Taureau.

#Ce qui ne change pas :
Les scores de dignité, l'almuten et les maîtres des termes et des faces restent classiques, car les planètes transsaturniennes n'ont pas de place dans ce système. Comparez les deux réglages : ce qui vaut dans les deux est la part la plus solide de l'interprétation.)"},
        {20, "Signes interceptés — cause et sens astrologique",
         R"(Dans les systèmes de quadrants comme Placidus ou Koch, les maisons sont de tailles inégales. Une maison de plus de 30° peut contenir un signe entier sans qu'il touche une cuspide : ce signe est intercepté.

Les interceptions vont par paires : le signe opposé est intercepté dans la maison opposée. Comme douze cuspides tombent alors dans dix signes, deux autres signes occupent chacun deux cuspides : ils sont dupliqués.

Loin de l'équateur, les maisons deviennent très inégales et les interceptions fréquentes. On lit souvent les planètes d'un signe intercepté comme agissant moins directement : leurs qualités demandent un effort plus conscient ou s'épanouissent plus tard. Les maisons égales et les maisons signes entiers n'interceptent jamais.

#La latitude :
Au-delà d'environ 50° de latitude, certains signes se lèvent très vite et d'autres très lentement, si bien que les maisons par quadrants enflent et rétrécissent ; au-delà des cercles polaires, les systèmes par quadrants ne fonctionnent plus du tout. C'est pourquoi les thèmes du nord de l'Europe montrent bien plus souvent des interceptions que ceux des tropiques.

#Lire avec prudence :
Le sens des interceptions est une idée moderne ; l'astrologie classique, qui employait surtout les maisons en signes entiers, ne les connaissait pas. Beaucoup d'astrologues lisent donc un signe intercepté surtout à travers son maître et les maisons que celui-ci gouverne.)"},
        {22, "Réception mutuelle — les cinq dignités",
         R"(Le programme détecte les réceptions mutuelles par les cinq dignités essentielles : domicile, exaltation, triplicité, terme et face. La colonne Type nomme la dignité.

Quand les deux planètes se reçoivent par des dignités différentes, par exemple l'une par le signe et l'autre par l'exaltation, le type indique Mixte.

Les dignités n'ont pas le même poids : domicile 5, exaltation 4, triplicité 3, terme 2 et face 1. Une réception par domicile lie fortement, une réception par face seulement légèrement.

#Les réceptions mineures :
Les réceptions par triplicité, termes ou face sont plus fréquentes et bien plus légères : elles montrent de la bonne volonté, non un véritable échange de pouvoir. Beaucoup d'astrologues ne les comptent que si une réception plus forte ou un aspect s'y ajoute.

#Les réceptions par face :
Par face, les planètes ne se reçoivent que sur dix degrés ; ces réceptions sont les plus fugaces et figurent dans la liste par souci d'exhaustivité.

#En horaire :
En horaire, les réceptions mineures comptent pourtant : un significateur qui reçoit l'autre par terme ou par face lui montre au moins quelque bienveillance.

#Lire la liste :
Pesez chaque paire selon son type et l'état des deux planètes ; une réception entre deux planètes fortes porte plus qu'une réception entre deux planètes faibles.)"},
        {24, "Signes interceptés — le maître et son double rôle",
         R"(Un signe intercepté n'a pas de cuspide propre, mais son maître participe à la maison qui le contient, à côté du maître de la cuspide.

Exemple : Poissons en cuspide II, Bélier intercepté en II, Taureau en cuspide III. Jupiter gouverne la maison II par les Poissons, mais Mars, maître du Bélier intercepté, a aussi son mot à dire sur l'argent et les ressources, souvent plus tard ou moins ouvertement.

Un signe dupliqué agit à l'inverse : quand le Taureau occupe les cuspides III et IV, Vénus gouverne les deux maisons et relie leurs affaires.

#Moment et accent :
Les interceptions se lisent souvent comme des affaires qui passent au premier plan plus tard dans la vie, ou seulement après un travail conscient. Le maître du signe intercepté parle dans la maison, mais on l'oublie facilement : suivez-le jusqu'à sa propre maison pour voir où ce thème caché se vit.

#Les deux maîtres :
Pour la maison II de l'exemple, lisez d'abord Jupiter, puis Mars. Si Mars est fort, le thème intercepté (gagner par l'initiative) peut devenir une véritable source de revenus.

#Signes entiers et maisons égales :
Avec les maisons en signes entiers ou égales, il n'y a ni signe intercepté ni signe dupliqué : chaque signe a exactement une cuspide ou aucune. Changer de système de maisons est un bon moyen de voir quelles interprétations dépendent de l'interception.)"},
        {29, "Réceptions simples (réception partielle) — qu'est-ce que c'est ?",
         R"(Une réception simple : la planète A se trouve dans un signe ou un degré où la planète B a une dignité ; B reçoit donc A, mais A ne reçoit pas B en retour.

Exemple : Vénus en Capricorne avec Saturne à 5° Sagittaire. Saturne gouverne le Capricorne et reçoit Vénus par domicile ; Saturne lui-même est placé là où Vénus n'a aucune dignité.

Les cinq dignités comptent, avec 5, 4, 3, 2 et 1 points pour le domicile, l'exaltation, la triplicité, le terme et la face. En astrologie horaire, une planète qui reçoit montre de la bienveillance envers la planète reçue. Pour chaque sens, la dignité la plus forte est indiquée.

#Détails techniques :
Pour chaque sens, la dignité la plus forte est indiquée : si B reçoit A par domicile et par terme, la ligne indique le domicile. Une réception dans les deux sens figure sous réception mutuelle.

#À sens unique ou mutuelle :
Une réception n'est à sens unique que si l'autre sens manque. Une paire où chaque planète reçoit l'autre, même par des dignités différentes, est une réception mutuelle mixte, non deux réceptions à sens unique.

#Usages classiques :
En horaire, une réception à sens unique montre quelle partie est bien disposée : si le significateur du questionné reçoit celui du consultant, l'affaire ou l'autre personne est favorable au consultant. Dans un thème natal, la planète reçue peut s'appuyer sur son hôte : Vénus reçue par Saturne peut compter sur la constance de Saturne.

#Réception et aspect :
Une réception pèse le plus quand les deux planètes sont aussi en aspect : l'hôte peut alors vraiment donner ce dont l'invité a besoin.)"},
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

#Partenaires et aspects :
Un partenaire peut rencontrer l'aphète par son corps (une planète à ce degré) ou par son rayon (le degré de son sextile, carré, trigone ou opposition). Un bénéfique comme partenaire éclaire une période, un maléfique l'alourdit ; le distributeur reste la couleur principale.

#Choisir un aphète :
Suivez l'aphète qui correspond à votre question : le MC pour la carrière, la Lune ou la part de Fortune pour la santé et les circonstances, l'Ascendant pour le cours général de la vie. Comparer deux aphètes sur les mêmes années montre si les domaines de vie évoluent ensemble ou séparément.

#Avec d'autres techniques :
Un changement de distributeur marque un nouveau chapitre. S'il tombe la même année qu'un changement de maître de l'année ou qu'un loosing of the bond, le tournant ressort nettement.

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
In zodiaco, l'aphète se mesure le long de l'écliptique. In mundo mesure son chemin à travers les maisons, avec ou sans latitude, et n'est proposé que pour le Soleil et la Lune.

#Quel système choisir :
La plupart des exemples conservés de circumambulation emploient les termes égyptiens, qui sont le réglage par défaut. Les termes ptoléméens sont proposés à ceux qui suivent la version de Ptolémée, les termes chaldéens pour comparer avec l'ordre babylonien plus ancien. Changer de système déplace les limites des périodes de quelques degrés, donc de quelques années.

#Degrés et années :
In zodiaco, un degré de l'écliptique dure environ un an, mais par le mouvement primaire le rythme dépend du temps d'ascension du signe au lieu de naissance : les signes qui se lèvent vite donnent des périodes plus courtes, ceux qui se lèvent lentement des périodes plus longues.

#Comparer les systèmes :
Faites tourner le même aphète avec deux systèmes : les âges des changements se déplacent, mais la suite des distributeurs reste en général semblable. Là où une planète figure dans un système et pas dans l'autre, le choix du système décide de la lecture de ce passage.

#La latitude in mundo :
In mundo avec latitude, l'aphète est pris là où il se trouve vraiment, hors de l'écliptique ; sans latitude, il est projeté sur l'écliptique. L'écart est le plus grand pour la Lune, dont la latitude atteint environ cinq degrés.)"},
        {47, "Circumambulation — élection de l'hyleg et tours imbriqués",
         R"(En mode durée de vie, l'aphète n'est pas choisi selon le thème mais élu : l'hyleg, le donneur de vie.

#L'élection :
De jour, les candidats sont essayés dans l'ordre Soleil, Lune, maître du signe du Soleil, point de la syzygie prénatale et Ascendant ; de nuit, Lune, Soleil, maître du signe de la Lune, point de syzygie et Part de Fortune. Le premier qui se trouve en maison I, VII, IX, X ou XI devient l'hyleg ; à défaut, le luminaire de la secte. Après une pleine lune, la syzygie vaut pour la Fortune, après une nouvelle lune pour l'Ascendant.

#Durée de vie :
L'hyleg est dirigé jusqu'à ce qu'il rencontre un point destructeur : le Descendant ou les corps, carrés et oppositions de Saturne et de Mars. Le premier contact de ce genre, l'anarète, donne l'estimation traditionnelle. Lisez-la comme une technique historique, jamais comme une prédiction à annoncer.

#Tours imbriqués :
Avec les tours imbriqués, chaque période de terme est divisée de nouveau en tours d'année, de mois et de jour, pour lire les distributeurs de tranches plus courtes à l'intérieur d'une longue.

#Pourquoi ces candidats :
Les luminaires, l'Ascendant, la part de Fortune et la syzygie sont les lieux de vie de l'astrologie hellénistique : on en jugeait la force et le cours de la vie. Les maisons I, VII, IX, X et XI sont celles où un candidat était tenu pour assez fort pour donner la vie.

#Quand aucun candidat ne convient :
Si aucun candidat ne se trouve dans une maison aphétique, le luminaire de la secte sert de hyleg. Certains auteurs jugeaient alors la vie faible ; l'écran suit la règle et nomme le luminaire.

#Lire les cycles :
Le cycle annuel donne le maître de chaque année dans une période de terme, le cycle mensuel le maître de chaque mois dans cette année, le cycle journalier le maître de chaque groupe de quelques jours. Lisez-les du plus long au plus court, chacun à l'intérieur du précédent.)"},
    };
}

// Gives the plain-language counterpart of AstroloogFr, in the same entry shape of number, title
// and body, and likewise returns a newly built vector by value. It covers fewer subjects, and its
// numbers follow their own sequence with gaps: 3 comes right after 1, and 19 is followed by 26.
// Equal numbers in the two lists need not match in subject, since 18 is annual profections here
// and the option for modern rulers there. A new entry therefore needs a number unused in this
// list, and renumbering one would break any lookup that relies on the present value.
std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerFr()
{
    // The worked examples depend on their stated conditions, so keep the two together. Venus in
    // Scorpio with Pluto in Taurus is a mutual reception only under modern rulers; under the
    // classical ones Mars rules Scorpio and the pair disappears. Profections count the Ascendant's
    // sign as the first: at age 30, 30 modulo 12 leaves 6, and six steps on from Virgo is Pisces,
    // the seventh sign, ruled by Jupiter. Entry 27 reuses age 30 with a Saturn term from 27 to 33,
    // six years for six degrees at about one degree a year. Changing one figure means
    // recalculating the others.
    return {
        {0, "Maîtres de maison — qu'est-ce que c'est ?",
         R"(Chaque maison commence dans un signe, et chaque signe a une planète maîtresse. Cette planète est la maîtresse de la maison.

Exemple : la maison VII (les partenaires) commence en Balance. La Balance est gouvernée par Vénus, donc Vénus est maîtresse de la maison VII.

Regardez ensuite où se trouve Vénus : en maison X, par exemple, on rencontre souvent ses partenaires par le travail ou la vie publique.

#Un second exemple :
La maison II (l'argent) commence dans les Gémeaux, gouvernés par Mercure. Si Mercure est en maison III, l'argent vient souvent par l'écriture, la parole ou de courts déplacements. Chaque maison se lit ainsi : trouvez le maître, puis regardez où il va.)"},
        {1, "Maîtres de maison — classique et moderne",
         R"(Pourquoi deux colonnes de maîtres ? Avant le télescope, les astrologues connaissaient sept planètes et attribuaient à chaque signe l'une d'elles.

Lorsque de nouvelles planètes furent découvertes, trois signes reçurent un maître moderne : Uranus (découverte en 1781) le Verseau, Neptune (1846) les Poissons et Pluton (1930) le Scorpion.

La colonne Classique montre les anciens maîtres, la colonne Moderne les nouveaux.

#Lequel employer ?
Beaucoup d'astrologues lisent les deux. L'ancien maître montre souvent ce que vous faites, le nouveau un thème plus profond qui se déploie lentement. En astrologie classique et horaire, on n'emploie que les anciens maîtres, car toutes les règles de cette tradition ont été faites pour sept planètes.)"},
        {3, "Maîtres de maison — lire une ligne",
         R"(Une ligne se lit de gauche à droite : la maison, le signe de la cuspide, le maître classique, où se trouve ce maître (signe et degré), la maison qu'il occupe, le maître du décan de la cuspide, le maître moderne et l'almuten, la planète la plus forte sur la cuspide.

Quand les maîtres classique et moderne diffèrent, lisez les deux : pour la maison VIII en Scorpion, Mars montre comment vous agissez, Pluton la transformation plus profonde.

#Conseil :
Commencez par les maisons qui vous importent le plus, comme la X pour le travail ou la VII pour les partenaires, et suivez leurs maîtres. Un maître dans son propre signe ou dans une maison angulaire (I, IV, VII ou X) porte sa maison avec plus de force.)"},
        {4, "Chaîne de dispositeurs — qu'est-ce que c'est ?",
         R"(Le dispositeur d'une planète est le maître du signe où elle se trouve. La Lune en Lion a le Soleil pour dispositeur.

Suivez la chaîne : le dispositeur du Soleil, et ainsi de suite, jusqu'à une planète dans son propre signe, le dispositeur final. L'onglet le marque d'un ✓.

Parfois la chaîne tourne en rond ; vous voyez alors ↩.

#Pourquoi suivre la chaîne ?
Chaque planète s'appuie sur le maître de son signe, comme un invité sur son hôte. La fin de la chaîne montre quelle planète tient finalement les fils. Beaucoup de thèmes ont une ou deux planètes de ce genre ; elles se font souvent fortement sentir dans la vie.)"},
        {5, "Chaîne de dispositeurs — un exemple pas à pas",
         R"(Mars et Jupiter sont en Bélier, le Soleil et Vénus en Lion.

Mars en Bélier : son propre signe ✓
Jupiter en Bélier → Mars ✓
Soleil en Lion : son propre signe ✓
Vénus en Lion → Soleil ✓

Ce thème a deux dispositeurs finaux indépendants, Mars et le Soleil : deux centres qui mènent chacun leur groupe.

#Ce que cela signifie :
Deux centres séparés dirigent le thème : le groupe de Mars (initiative, courage) et celui du Soleil (expression de soi, fierté). Un tel thème montre souvent deux côtés forts d'une personne, chacun avec ses compagnons. Dans le diagramme de hiérarchie, vous voyez deux arbres séparés.)"},
        {6, "Réception mutuelle — qu'est-ce que c'est ?",
         R"(Deux planètes sont en réception mutuelle quand chacune se trouve dans le signe de l'autre.

Exemple avec les maîtres modernes : Vénus en Scorpion (le signe de Pluton) et Pluton en Taureau (le signe de Vénus).

Dans le diagramme de hiérarchie, les deux se tiennent côte à côte en haut, reliées par un arc.

#Ce que cela signifie :
Chaque planète est l'invitée de l'autre, et chacune peut remplacer l'autre. Leurs motifs se lient : dans l'exemple, l'amour et l'attirance (Vénus) et la transformation profonde (Pluton) agissent ensemble. Dans l'onglet de la chaîne de dispositeurs, une telle paire ferme la chaîne par ↩.)"},
        {7, "Réception mutuelle — pourquoi est-ce particulier ?",
         R"(La réception mutuelle relie deux planètes même sans aspect entre elles : elles s'entraident par leurs signes.

S'il y a aussi un aspect, le lien est doublement fort.

Un onglet vide est normal : beaucoup de thèmes n'ont aucune réception mutuelle.

#Comment la lire ?
Regardez les maisons des deux planètes : les domaines de vie où elles se trouvent et qu'elles gouvernent sont liés, de sorte que ce qui se passe dans l'un touche l'autre. Une réception mutuelle se lit le plus souvent comme un lien qui aide, parce que chaque planète soutient l'autre là où elle est plus faible.

#Aussi par exaltation :
Les planètes peuvent aussi se recevoir par exaltation, le signe où une planète est honorée, comme le Soleil en Balance et Saturne en Bélier.)"},
        {8, "Le diagramme de hiérarchie — vue d'ensemble",
         R"(L'onglet Hiérarchie a deux panneaux. À gauche, l'arbre des dispositeurs des planètes ; à droite, la façon dont les maisons sont reliées par leurs maîtres.

Lisez-les de haut en bas : en haut les planètes (ou maisons) qui mènent, en dessous celles qui suivent.

#Pourquoi deux panneaux ?
L'arbre des planètes dit qui mène qui parmi les planètes ; l'arbre des maisons, quels domaines de vie sont dirigés depuis quels autres. Ensemble, ils montrent d'un coup d'œil la structure du thème, avant la lecture des détails.

#Par où commencer ?
Regardez d'abord la rangée du haut de chaque panneau : ces planètes et ces maisons donnent le ton.)"},
        {9, "Le diagramme de hiérarchie — comprendre les symboles",
         R"(Un grand cercle : un dispositeur final, une planète dans son propre signe.
Un petit cercle : une planète qui dépend d'une autre.
Un arc entre deux cercles en haut : des planètes qui se gouvernent l'une l'autre (une boucle).

L'Ascendant, le MC et le nœud Nord sont toujours en bas : ce sont des points qui ne gouvernent rien.

#Couleurs et anneaux :
Un anneau rouge en pointillé marque une planète sans aucune dignité là où elle se trouve (pérégrine) : elle dépend entièrement des autres. Les lignes vont toujours d'une planète vers le haut, jusqu'à la planète qui gouverne son signe. Plus une planète est haut, plus d'autres dépendent d'elle.)"},
        {10, "Le diagramme de hiérarchie — trois formes d'arbre", R"(#Un seul chef :
un arbre avec une planète au sommet.

#Deux qui partagent le pouvoir :
deux planètes en haut, reliées par un arc.

#Plusieurs chefs indépendants :
des arbres séparés côte à côte, chacun avec sa propre tête.

#Ce que disent les formes :
Un chef : le thème s'organise autour d'une planète dont les motifs colorent tout. Deux qui partagent l'autorité : deux planètes dirigent ensemble ; leur coopération compte. Plusieurs chefs : différentes parties de la vie suivent chacune leur propre meneur, ce qui peut donner de la variété, mais aussi des tensions.

#Quelle est la vôtre ?
Comptez les grands cercles et les arcs en haut du panneau de gauche. Un cercle : un chef. Deux cercles reliés par un arc : deux qui partagent. Plusieurs groupes séparés : plusieurs chefs. Regardez ensuite quelles maisons ces planètes gouvernent pour voir quels domaines de vie mènent.)"},
        {11, "Questions fréquentes", R"(#Pourquoi l'Ascendant est-il en bas ?
C'est un point, pas une planète ; il ne gouverne aucun signe, rien ne pend donc sous lui.

#Pourquoi n'y a-t-il pas de grand cercle ?
Aucune planète n'est dans son propre signe ; les chaînes se terminent alors par une boucle.

#L'arbre utilise-t-il les maîtres classiques ou modernes ?
Cela suit la case Maîtres modernes.

#Quelle différence entre chute et exil ?
L'exil est le signe opposé au domicile (Mars en Balance), la chute le signe opposé à l'exaltation (le Soleil en Balance).

#Que m'apprend l'arbre ?
Quelles planètes dirigent le thème et lesquelles suivent.

#Pourquoi une planète est-elle en haut sans anneau ?
Elle fait partie d'une boucle : des planètes qui se gouvernent l'une l'autre partagent le sommet et sont reliées par un arc.

#Pourquoi l'arbre change-t-il quand j'active les maîtres modernes ?
Avec les maîtres modernes, Pluton, Uranus et Neptune gouvernent le Scorpion, le Verseau et les Poissons ; les planètes dans ces signes se rattachent donc à une autre planète.

#Une planète en bas est-elle faible ?
Non. L'arbre montre qui dépend de qui, non la force d'une planète. La force se lit à son signe et à sa maison.

#Qu'est-ce qu'une planète pérégrine ?
Une planète sans aucune dignité là où elle se trouve ; elle est dessinée avec un anneau rouge en pointillé.)"},
        {13, "Signes interceptés et dupliqués — qu'est-ce que c'est ?",
         R"(Dans la plupart des systèmes de maisons, les maisons sont de tailles différentes. Une grande maison peut contenir un signe entier qui ne touche aucune cuspide : un signe intercepté. Ils vont toujours par paires, dans des maisons opposées.

De ce fait, deux autres signes occupent chacun deux cuspides : des signes dupliqués. Leur maître gouverne alors deux maisons.

On dit souvent que les thèmes d'un signe intercepté sont d'abord moins accessibles et grandissent avec le temps.

#D'où viennent-ils ?
Dans la plupart des systèmes de maisons, les maisons se calculent d'après le temps que mettent les signes à se lever sur votre lieu de naissance. Certains signes se lèvent vite, d'autres lentement, si bien que les maisons deviennent plus grandes ou plus petites que 30°. Plus on naît loin de l'équateur, plus l'effet est fort : dans le nord de l'Europe, beaucoup de thèmes ont des signes interceptés.

#Un exemple :
Le Bélier et la Balance peuvent être interceptés en maisons I et VII. Les Poissons sont alors sur la cuspide I et le Taureau sur la II, et aucune cuspide ne tombe en Bélier. Mars, maître du Bélier, parle quand même pour la maison I, à côté de Jupiter, maître des Poissons.

#Que signifient-ils ?
Beaucoup d'astrologues disent que les qualités d'un signe intercepté sont bien présentes, mais plus difficiles d'accès, et qu'elles se développent souvent plus tard dans la vie. Les signes dupliqués relient deux maisons voisines : une seule planète gouverne les deux, et leurs thèmes vont ensemble.

#Maisons égales :
Avec les maisons égales ou en signes entiers, il n'y a jamais de signes interceptés ni dupliqués.)"},
        {17, "Réception simple — que veut dire être « invitée » pour une planète ?",
         R"(Une planète placée dans le signe d'une autre planète y est invitée, et le maître du signe est son hôte. L'hôte reçoit l'invitée.

Si l'hôte ne se trouve pas à son tour dans le signe de l'invitée, la réception ne va que dans un sens. C'est un lien amical, mais plus faible qu'une réception mutuelle.

#Un exemple :
Vénus en Capricorne est l'invitée de Saturne, maître du Capricorne. Saturne est l'hôte et il est bien disposé envers Vénus : il lui donne structure et patience. Si Saturne n'est pas en Taureau ou en Balance, les signes de Vénus, l'hospitalité ne va que dans un sens.

#Pourquoi c'est important :
L'invitée peut se servir de ce que l'hôte lui offre. Dans un thème, la planète reçue peut s'appuyer sur les qualités de son hôte, surtout si les deux forment aussi un aspect.)"},
        {18, "Profections — qu'est-ce qu'un maître de l'année ?",
         R"(Chaque année de votre vie a une planète qui la conduit : le maître de l'année.

On le trouve en comptant un signe de plus à partir de votre signe Ascendant à chaque anniversaire. L'année de vos 1 an, vous êtes dans le signe qui suit votre Ascendant, à 2 ans dans le suivant, et à 12 ans vous revenez au départ.

#Exemple :
Avec un Ascendant Vierge, l'année de vos 30 ans tombe dans le septième signe à partir de la Vierge, les Poissons. Leur maître, Jupiter, est votre maître de l'année. La place de Jupiter dans votre thème et son état disent de quoi parle cette année.

La maison de ce signe montre le domaine de vie qui s'éveille : avec la maison VII, les partenaires et les relations.

#Mois par mois :
L'année peut se diviser en douze mois de profection, chacun un signe plus loin. Le maître du mois ajoute un thème plus petit à l'intérieur de l'année.)"},
        {19, "Zodiacal Releasing — qu'est-ce que c'est et à quoi sert-il ?",
         R"(Le zodiacal releasing montre le rythme d'une vie : périodes de construction, sommets et vallées plus calmes.

Il part de l'une de deux parts. La Part d'Esprit concerne ce que vous faites, votre travail et votre direction ; la Part de Fortune votre corps, votre santé et vos circonstances. À partir du signe de la part, les périodes parcourent les signes, chacune pendant un nombre fixe d'années.

#Quatre niveaux :
Les longues périodes se divisent en plus courtes, jusqu'à quatre niveaux, des années aux heures.

#Sommets :
Certaines périodes sont des sommets, où les choses deviennent visibles. Le déliement du lien (LB) est un tournant, un changement de cap.

#Comment s'en servir ?
Regardez la période où vous êtes maintenant et le prochain changement : c'est alors que votre travail ou vos conditions de vie risquent de tourner. Comparez les dates avec des événements dont vous vous souvenez pour voir comment le rythme fonctionne pour vous.)"},
        {26, "Circumambulation — un film de votre vie",
         R"(Imaginez qu'un point de votre thème, comme votre Ascendant ou votre Soleil, glisse lentement à travers le zodiaque, environ d'un degré par an. Ce point est l'aphète.

Le zodiaque est découpé en petits morceaux, les termes, chacun avec sa planète maîtresse. Tant que votre point traverse un terme, son maître, le distributeur, donne le ton de cette partie de votre vie. Un terme de six degrés dure environ six ans.

#Partenaires :
En chemin, le point rencontre d'autres planètes, ou les endroits qu'elles aspectent. Chacune entre alors en jeu comme partenaire.

#Qui est l'aphète ?
L'écran propose plusieurs points, chacun pour un thème : l'Ascendant pour le corps et le cours de la vie, le MC pour la carrière, le Soleil pour les honneurs, la Lune pour le corps et la fortune, la part de Fortune pour les circonstances. Choisissez le thème que vous voulez suivre.

#Lire un chapitre :
Un bénéfique comme distributeur (Vénus, Jupiter) donne en général un passage plus facile, un maléfique (Mars, Saturne) un passage plus dur, toujours coloré par la façon dont cette planète est placée dans votre thème.

#Une horloge lente :
Comme un signe entier dure environ trente ans, une vie ne traverse que trois ou quatre signes. Les changements de distributeur sont les tournants à surveiller.

#Bon à savoir :
La circumambulation est une technique ancienne, employée dans l'astrologie hellénistique et médiévale pour décrire les longues phases de la vie. Elle est lente : la plupart des gens ne vivent qu'une poignée de distributeurs.

#Dans le tableau :
Chaque ligne est un chapitre : de quel âge à quel âge, dans quel terme, sous quel distributeur. Le point vert indique le chapitre où vous vous trouvez.)"},
        {27, "Circumambulation et maître de l'année : deux façons de voyager dans le temps",
         R"(Le maître de l'année et la circumambulation disent tous deux quelle planète conduit une partie de votre vie, mais à des vitesses très différentes.

#Le maître de l'année :
La profection saute d'un signe entier à chaque anniversaire. Après douze ans, vous revenez au départ. C'est un rythme rapide et régulier : chaque année a son thème.

#La circumambulation :
L'aphète avance d'environ un degré par an ; un signe entier prend donc une trentaine d'années. Elle décrit les longues phases d'une vie, où tiennent de nombreuses années de profection.

#Ensemble :
Lisez la longue phase dans la circumambulation et l'année qu'elle contient dans la profection. Quand les deux désignent la même planète, celle-ci a clairement quelque chose à dire.

#Un exemple :
À 30 ans, Jupiter peut être le maître de l'année, tandis que la circumambulation se trouve dans un terme de Saturne commencé à 27 ans et qui dure jusqu'à 33 ans. L'année a le thème de Jupiter au sein d'une phase plus longue de Saturne : croissance dans une période de construction et de responsabilité.)"},
    };
}

} // namespace vdv

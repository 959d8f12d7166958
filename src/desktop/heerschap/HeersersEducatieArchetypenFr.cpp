// Les explications françaises de l'écran des archétypes.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds two fixed lists of French explanations for the archetypes screen, one for astrologers and
// one for beginners, and hands each back as a new vector. Neither method takes an argument, reads
// a member or calls the other, so they can run in any order and give the same result every time.
// An entry is a number, a title and a long body text. The astrologer list holds numbers 37 to 44
// and the beginner list 20 to 25, so the two ranges never overlap. The Dutch lists carry the same
// numbers in the same order, so a change of topic or number here has a counterpart there.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogFr()
{
    // The vector is filled from a braced list, so the order written here is the order the caller
    // gets: 37 first, 44 last. The bodies are raw strings: line breaks and blank lines reach the
    // text exactly as typed, and a backslash would stay a backslash. A closing parenthesis
    // directly followed by a double quote ends such a string. A date written as (1781) is
    // therefore fine, but the same date inside straight double quotes would cut the text off
    // there, unless the string gets its own delimiter. The French guillemets used in these texts
    // carry no such risk.
    return {
        {37, "Polarité de Pluton — le cœur évolutif selon Rure Diziz",
         R"(Dans l'astrologie évolutive de Rure Diziz, Pluton représente l'âme elle-même : ses désirs les plus profonds et l'intention avec laquelle elle aborde cette vie. C'est la vision d'une école, et l'écran la présente comme telle.

#Pluton en signe et en maison :
Le signe et la maison de Pluton décrivent les désirs et la manière d'être que l'âme a déjà construits : le terrain qu'elle connaît et auquel elle s'accroche sous la pression.

#Le point de polarité :
Le point opposé à Pluton, au même degré dans le signe et la maison opposés, indique la direction évolutive : ce que l'âme veut maintenant développer. Pluton en maison X dans le Lion renvoie à la maison IV en Verseau : de la position publique et du besoin d'être vu vers la sécurité intérieure et un regard détaché, plus large.

#La méthode :
1. Pluton en signe et en maison : l'orientation passée.
2. Le nœud Sud avec son signe, sa maison et son maître : la façon dont ce passé a été vécu.
3. Le point de polarité : l'intention pour cette vie.
4. Le nœud Nord avec son maître : la façon dont cette intention se réalise.

#Pluton et les nœuds lunaires :
Pluton conjoint au nœud Sud signale un thème qui revient pour être achevé ; Pluton conjoint au nœud Nord une direction déjà engagée auparavant. Pluton en carré à l'axe des nœuds indique des Skipped Steps.)"},
        {38, "L'axe des nœuds lunaires en lecture évolutive (Forrest)",
         R"(Dans la lecture évolutive qu'enseigne Forrest, l'axe des nœuds lunaires est la boussole du thème. Le nœud Sud et le nœud Nord sont toujours opposés ; ensemble, ils décrivent un mouvement du connu vers le nouveau.

#Le nœud Sud :
Le nœud Sud en signe et en maison montre des réflexes familiers : des talents, des habitudes et des peurs qui viennent tout seuls parce qu'ils ont été pratiqués il y a longtemps. C'est confortable, mais y rester mène à la répétition.

#Le nœud Nord :
Le nœud Nord montre l'invitation évolutive : des qualités qui semblent d'abord étrangères et un peu inconfortables et qui apportent la croissance dès qu'on les pratique. Ce n'est pas une récompense qui vient d'elle-même ; elle demande un effort.

#Les aspects aux nœuds :
Une planète conjointe au nœud Sud appartient à l'histoire ancienne et montre souvent comment elle a été vécue. Une planète conjointe au nœud Nord soutient la nouvelle direction, parfois en poussant. Les planètes en carré à l'axe se lisent à part, comme Skipped Steps.

#Les maîtres :
Le maître du signe du nœud Sud, avec son signe, sa maison et ses aspects, précise l'histoire ancienne ; le maître du signe du nœud Nord montre les outils de la nouvelle.

#Exemple :
Nœud Sud en Gémeaux en maison III, nœud Nord en Sagittaire en maison IX : de la collecte de faits et de la parole rapide vers la recherche de sens, la confiance en sa propre vision et les voyages plus lointains.)"},
        {39, "Skipped Steps — les affaires inachevées de l'âme",
         R"(Une planète en carré à l'axe des nœuds lunaires, à environ 90° des deux nœuds, se lit en astrologie évolutive comme un Skipped Step : un thème resté inachevé qui demande maintenant de l'attention avant que le nœud Nord puisse être pleinement vécu.

#Orbe :
L'écran marque une planète comme Skipped Step lorsqu'elle se trouve dans l'orbe du carré aux nœuds ; l'orbe par défaut est de 10°, réglable dans les paramètres de l'écran.

#Ce que cela signifie :
Le signe, la maison et les aspects de la planète décrivent ce qui reste inachevé. L'âme veut avancer, mais cette part la ramène sans cesse en arrière. La personne peine à choisir entre l'ancien et le nouveau et retombe tour à tour dans l'un et l'autre.

#Exemple :
Saturne en Vierge en maison VI en carré à un axe des nœuds Gémeaux–Sagittaire : le devoir et la peur de mal faire n'ont jamais été résolus. Tant que travail et responsabilité ne trouvent pas leur équilibre, la croissance vers le nœud Nord reste bloquée.

#Reconnaître les blocages :
1. Nommer la planète, son signe et sa maison.
2. Regarder les maîtres des deux nœuds : ils montrent ce qui a été vécu autrefois et d'où vient l'aide aujourd'hui.
3. Chercher l'issue : dans cette école, un Skipped Step se résout en vivant consciemment les deux nœuds, l'ancienne compétence mise au service de la nouvelle direction.

Plusieurs planètes en carré aux nœuds signalent un nœud de thèmes qui agissent ensemble.)"},
        {40, "Les nœuds planétaires, porteurs d'une mémoire plus ancienne de l'âme",
         R"(Chaque planète a ses propres nœuds : les deux points où son orbite coupe le plan de l'orbite terrestre, l'écliptique. L'astrologie évolutive dans la lignée de Rure Diziz les lit comme les nœuds lunaires, en porteurs de mémoire, mais d'une couche plus ancienne.

#Pourquoi une mémoire plus ancienne :
Les nœuds lunaires parcourent le zodiaque en 18,6 ans environ. Les nœuds des planètes lentes se déplacent très lentement, de quelques degrés en plusieurs siècles ; ils renvoient donc à des schémas qui remontent plus loin que les thèmes des nœuds lunaires.

#Une méthode pratique :
1. Prendre une planète et son nœud Sud : le signe et la maison où il tombe montrent la manière plus ancienne dont la fonction de la planète a été vécue.
2. Regarder les planètes natales proches de ce nœud Sud : elles sont entraînées dans l'ancien schéma.
3. Lire de même le nœud Nord de la planète, comme la direction dans laquelle cette fonction peut se développer.
4. Comparer avec les nœuds lunaires : là où les deux racontent la même histoire, le thème pèse davantage.

#Exemple :
Le nœud Sud de Vénus en maison VII peut indiquer une vieille habitude de se modeler sur le partenaire ; son nœud Nord en maison I demande de garder ses propres valeurs dans la relation.

#Note technique :
Les nœuds planétaires se calculent de façon héliocentrique, depuis le Soleil, ou géocentrique. Les nœuds héliocentriques sont presque identiques pour toutes les personnes nées dans les mêmes décennies et agissent comme une strate générationnelle ; les nœuds géocentriques des planètes intérieures varient davantage d'un thème à l'autre. L'écran indique le type qu'il affiche.)"},
        {41, "Les transsaturniennes comme maîtres — le débat historique",
         R"(Jusqu'en 1781, l'astrologie connaissait sept planètes, et chaque signe avait l'une d'elles pour maître. Le schéma est symétrique : le Soleil et la Lune gouvernent le Lion et le Cancer, puis, à partir de là, Mercure, Vénus, Mars, Jupiter et Saturne gouvernent chacun deux signes dans l'ordre de leur distance.

#L'attribution moderne :
Après la découverte d'Uranus (1781), de Neptune (1846) et de Pluton (1930), les astrologues leur ont cherché des signes. Au vingtième siècle, Uranus a reçu le Verseau, Neptune les Poissons et Pluton le Scorpion. L'astrologie psychologique et l'astrologie évolutive emploient largement ces maîtres modernes ; Pluton maître du Scorpion est au centre de la méthode évolutive.

#Les objections :
1. Le schéma des sept planètes est complet et symétrique ; les nouvelles planètes le brisent.
2. Les transsaturniennes sont invisibles à l'œil nu et étaient inconnues de la tradition dont les techniques reposent sur les sept.
3. Elles avancent si lentement qu'elles restent des années dans un signe ; comme maîtres, elles donneraient à des générations entières le même dispositeur.
4. L'astrologie horaire, les dignités et l'almuten ne travaillent qu'avec les sept planètes classiques.

#La co-maîtrise comme voie médiane :
Beaucoup d'astrologues lisent les deux : Mars et Pluton pour le Scorpion, Saturne et Uranus pour le Verseau, Jupiter et Neptune pour les Poissons. Le maître classique donne le niveau concret et personnel, le maître moderne la couche collective et psychologique.

#Dans le programme :
L'écran des archétypes lit les maîtres modernes à côté des maîtres classiques. Sur l'écran des maîtrises, la case Maîtres modernes décide quel jeu est utilisé.)"},
        {42, "Cycles mondiaux — l'analyse archétypale et historique de Zudozi",
         R"(Zudozi a comparé les cycles des couples de planètes lentes avec l'histoire des cultures et constaté que les périodes où deux transsaturniennes sont en conjonction, en carré ou en opposition partagent souvent le caractère de ces deux planètes. Cette lecture archétypale de l'histoire décrit du sens, non des événements fixés d'avance.

#Les phases d'un cycle :
Un cycle va d'une conjonction de deux planètes à la suivante. La conjonction est la graine d'un thème nouveau, le premier carré une crise de l'action, l'opposition le moment de pleine visibilité et de confrontation, le second carré une crise de conscience où ce qui a été construit est révisé.

#Les couples pertinents :
Jupiter–Saturne : environ 20 ans, l'ordre social et économique.
Saturne–Uranus : environ 45 ans, l'ancien contre le nouveau.
Saturne–Neptune : environ 36 ans, les idéaux face à la dure réalité.
Saturne–Pluton : environ 33 à 38 ans, pouvoir, pression et effondrement.
Uranus–Neptune : environ 171 ans, visions nouvelles et éveil spirituel.
Uranus–Pluton : environ 127 ans, révolution et renouveau radical.
Neptune–Pluton : environ 492 ans, les mutations les plus profondes d'une culture.

#Orbes :
Les transits mondiaux se lisent avec des orbes larges, environ 10° à 15° pour la conjonction et l'opposition, car les planètes lentes restent des années près d'un aspect.

#Exemple :
La conjonction Uranus–Pluton du milieu des années 1960 a coïncidé avec une décennie de bouleversements et de mouvements d'émancipation ; les carrés des années 2010 ont ramené les mêmes thèmes sous une forme nouvelle.

#Usage personnel :
Un aspect entre deux transsaturniennes dans le thème natal montre la génération à laquelle on appartient. Quand un cycle mondial touche une planète personnelle ou un angle, le thème collectif entre dans votre propre vie. L'écran affiche les phases en cours et les aspects générationnels du thème natal.)"},
        {43, "Trois réactions à l'impulsion évolutive (Diziz, vol. I chap. 1)",
         R"(Rure Diziz décrit l'âme comme porteuse de deux désirs à la fois : l'un de se séparer de sa source pour suivre son propre chemin, l'autre d'y retourner. L'impulsion évolutive, que symbolise Pluton, pousse sans relâche vers la croissance. À chaque étape, une personne peut y répondre de trois façons.

#La résistance :
L'âme s'accroche à ce qu'elle connaît et refuse le changement. La pression ne disparaît pas ; elle s'accumule jusqu'à ce que quelque chose cède. Dans le thème, cela se voit souvent lors de transits difficiles de Pluton vécus comme une perte, une crise ou une fin imposée. La résistance n'est pas une faute ; elle est lente, et la leçon arrive alors le plus souvent sous une forme plus dure.

#La coopération entière :
L'âme dit oui au changement et lâche ce qui ne convient plus. La croissance est alors rapide, et les transitions, si intenses soient-elles, sont vécues comme pleines de sens. C'est rare, car renoncer à la sécurité fait peur à tout le monde.

#La coopération sélective :
La réponse la plus courante : l'âme accepte une partie du changement et résiste à une autre. Quelqu'un quitte un emploi qui ne lui correspond plus mais garde le même schéma dans ses relations. La croissance a lieu, mais la part inchangée revient jusqu'à ce qu'elle soit affrontée à son tour.

#La lire dans un thème :
Le thème montre le sujet, non la réponse. Pluton, les nœuds lunaires et le point de polarité décrivent ce qui demande à changer ; l'histoire et les choix de la personne montrent quelle réponse est active maintenant. Demandez-vous où elle coopère et où elle se retient.

#Pourquoi c'est important :
Vue ainsi, une crise n'est pas une punition mais la mesure de la résistance qu'un changement a rencontrée. Le même transit peut marquer un effondrement dans une vie et une libération dans une autre.)"},
        {44, "Quatre conditions évolutives (Rure Diziz)",
         R"(Rure Diziz distingue quatre conditions évolutives de l'âme. Elles ne se voient pas dans le thème : le même thème peut appartenir à une âme dans n'importe laquelle des quatre. La condition se juge d'après la vie, les valeurs et la manière de penser de la personne, et elle change la lecture de chaque facteur du thème. Les pourcentages sont des estimations de cette école pour l'humanité dans son ensemble.

#Faiblement évoluée (environ 2 à 3 %) :
Des âmes qui entrent tout juste dans la vie humaine ou qui vivent avec une forte limitation de la conscience. Leur monde est petit et proche, leur compréhension des choses abstraites limitée. Le thème est vécu sous sa forme la plus simple et la plus concrète.

#Consensus (environ 75 %) :
La plupart des gens. L'âme veut s'intégrer à la société où elle est née, en faire partie et réussir selon ses normes. Les valeurs du groupe et sa religion ou sa vision du monde sont acceptées sans beaucoup de questions. Pluton en maison X se vit ici comme un désir de statut et de reconnaissance dans l'ordre établi.

#Individuée (environ 20 %) :
L'âme commence à se détacher du consensus et pose ses propres questions : qui suis-je en dehors de ce qu'on m'a appris ? Il en résulte un sentiment de ne pas appartenir, une aliénation et la recherche de personnes qui lui ressemblent. Les thèmes d'Uranus deviennent forts. Le même Pluton en maison X cherche alors une carrière qui exprime qui l'on est vraiment, souvent en dehors des structures habituelles.

#Spirituelle (environ 2 à 3 %) :
Le désir principal de l'âme est de retourner à sa source. La vie s'organise autour d'une voie spirituelle et du service. Pluton en maison X devient le désir de donner forme dans la société à un but spirituel.

#Trois stades dans chacune :
Chaque condition comporte un premier, un deuxième et un troisième stade. Une âme à la fin d'une condition montre déjà des traits de la suivante ; c'est pourquoi les frontières sont floues.

#Mise en pratique :
Interrogez la personne sur ses valeurs et sa vie avant de lire le thème. Lire un thème de consensus comme s'il était spirituel, ou l'inverse, conduit à des conseils qui ne touchent pas. L'écran vous laisse choisir la condition afin que les textes s'adressent au bon niveau.

#Prudence :
Ces conditions décrivent le rythme propre de l'âme ; elles ne sont pas un classement de valeur. Chaque condition a ses leçons, et aucune n'est meilleure qu'une autre.)"},
    };
}

// Returns the six introductory texts, 20 to 25, addressed to the reader as "vous". Several retell
// an astrologer entry in simpler words and repeat its figures, so the two must change together: 24
// goes with 43 on the three responses, 25 with 44 on the four conditions and their percentages,
// and 23 with 42 on the planet cycles. For example, Saturne–Neptune is about 36 years in both 23
// and 42. Entry 42 also lists Saturne–Pluton at about 33 to 38 years, a pair that 23 leaves out.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerFr()
{
    // Some of these texts describe the screen itself, and nothing in the code ties them to it.
    // Entry 21 walks through the tabs by name and gives the orb for Skipped Steps as 10° unless
    // changed, the same default that entry 39 states. Renaming a tab or changing that default
    // means editing the wording by hand, here and in the Dutch text. In entry 23 the second square
    // is given two ways that must agree: 270° ahead on a circle of 360° leaves 360 − 270 = 90°
    // behind.
    return {
        {20, "Qu'est-ce que l'astrologie évolutive ?",
         R"(L'astrologie évolutive est une école au sein de l'astrologie moderne. Elle lit le thème comme l'image d'une âme engagée dans un long voyage de croissance, qui s'étend sur plus d'une vie. Que vous le preniez au pied de la lettre ou comme une image, les questions qu'elle pose sont utiles.

#Pluton, l'âme :
Dans cette école, Pluton représente les désirs les plus profonds de l'âme : ce à quoi elle s'accroche et ce qu'elle veut devenir. Le signe et la maison de Pluton montrent d'où vient l'âme ; le point opposé à Pluton montre où elle veut aller.

#Les nœuds lunaires, une boussole :
Le nœud Sud montre ce qui est familier et vient facilement ; le nœud Nord montre la direction de la croissance. Ensemble, ils agissent comme une aiguille de boussole qui pointe de l'ancien vers le nouveau.

#Des noms clés :
Rure Diziz a posé les bases de la méthode dans les années 1970 et 1980. Forrest l'a fait connaître d'un large public par ses livres sur les nœuds lunaires et la lecture évolutive. Zudozi a relié les cycles des planètes lentes à l'histoire des cultures.

#La question centrale :
Non pas « que va-t-il m'arriver ? », mais « pourquoi mon âme est-elle ici, et que veut-elle apprendre ? ». Le thème ne décrit pas un destin fixé : il décrit une intention et les choix dont vous disposez pour la vivre.)"},
        {21, "Mode lentille évolutive — que vois-je sur cet écran ?",
         R"(L'écran des archétypes lit votre thème à travers la lentille évolutive. Chaque onglet montre une couche ; certains peuvent être masqués dans les paramètres.

#Maîtres des maisons, Hiérarchie et Maîtrises des transsaturniennes :
Les maîtres de vos maisons, l'arbre qui montre quelle planète en dirige une autre, et Uranus, Neptune et Pluton à côté de leurs co-maîtres classiques.

#Polarité de Pluton :
Le signe et la maison de Pluton, ce que l'âme a construit, et le point opposé, la direction dans laquelle elle veut grandir maintenant.

#Nœuds lunaires :
Le nœud Sud et le nœud Nord en signe et en maison, avec leurs maîtres et les planètes qui leur font un aspect.

#Skipped Steps :
Les planètes en carré aux nœuds lunaires : des thèmes restés inachevés. L'orbe est de 10°, sauf si vous le modifiez.

#Blessure, désir & déclencheurs :
Chiron, la Lune noire et le Vertex : là où cela fait mal, ce à quoi vous aspirez et ce qui met les choses en mouvement.

#Nœuds planétaires et Strates générationnelles :
Les nœuds des autres planètes, comme couches plus anciennes de mémoire, et les signes des planètes lentes que vous partagez avec toutes les personnes nées les mêmes années.

#Cycles mondiaux (Zudozi) :
Les phases des grands cycles de couples de planètes, aujourd'hui et à votre naissance.

#Histoire de la tradition et Explications :
Comment cette école est née, et les explications que vous lisez en ce moment.

Lisez les lignes comme des questions à méditer, non comme des affirmations figées : l'écran nomme le thème, vous savez comment vous le vivez.)"},
        {22, "Astrologie occidentale moderne ou évolutive — quelle différence ?",
         R"(Toutes deux relèvent de l'astrologie occidentale moderne. Elles utilisent le même thème, les mêmes planètes et les mêmes signes, et pour l'essentiel les mêmes maîtres. La différence tient à l'endroit où elles mettent l'accent.

#L'astrologie psychologique occidentale moderne :
Elle lit le thème comme une image de votre personnalité : vos besoins, vos talents, vos conflits intérieurs et vos possibilités. Le Soleil, la Lune et l'Ascendant sont au centre. La question principale est : qui suis-je, et comment devenir davantage moi-même ? Le cadre temporel est cette vie-ci.

#L'astrologie évolutive :
Elle lit le même thème comme une étape de la croissance de l'âme sur une durée plus longue. Pluton et les nœuds lunaires passent en premier : d'où vient l'âme, et où veut-elle aller ? La question principale est : pourquoi suis-je ici, et qu'ai-je à apprendre ? Le nœud Sud et la position de Pluton se lisent comme des schémas anciens, le nœud Nord et le point opposé à Pluton comme la direction nouvelle.

#Un exemple :
La Lune en maison XII. Une lecture psychologique dit : vous avez besoin de calme et de temps seul, et vous ne montrez pas toujours facilement vos sentiments. Une lecture évolutive ajoute : l'âme apprend à lâcher le contrôle et à faire confiance à quelque chose de plus grand qu'elle.

#Ce qu'elles partagent :
Toutes deux voient le thème comme une source de connaissance de soi, non comme un destin fixé, et toutes deux vous laissent le choix. Beaucoup d'astrologues les combinent : d'abord la personnalité, puis le fil évolutif qui la sous-tend.

#Sur cet écran :
L'écran des archétypes adopte le regard évolutif ; les autres écrans du programme emploient le plus souvent le regard moderne ou classique.)"},
        {23, "Qu'est-ce qu'un cycle de couple de planètes ?",
         R"(Deux planètes qui parcourent le zodiaque à des vitesses différentes se rencontrent encore et encore : c'est une conjonction. D'une rencontre à la suivante, elles parcourent un cycle, comme la Lune d'une nouvelle lune à la suivante.

#Les quatre phases :
1. Conjonction : les deux planètes sont ensemble. Quelque chose de nouveau commence, souvent encore caché.
2. Premier carré : la planète la plus rapide a 90° d'avance. Le nouveau rencontre une résistance et doit faire ses preuves dans l'action.
3. Opposition : 180° d'écart. Ce qui a commencé est désormais pleinement visible, et la tension entre les deux côtés est à son comble.
4. Second carré : 270° d'avance, soit 90° de retard. Ce qui a été construit est mis à l'épreuve et révisé, et le prochain commencement se prépare.

#Combien de temps dure un cycle ?
Plus le couple est lent, plus le cycle est long :
Jupiter–Saturne : environ 20 ans.
Saturne–Neptune : environ 36 ans.
Saturne–Uranus : environ 45 ans.
Uranus–Pluton : environ 127 ans.
Uranus–Neptune : environ 171 ans.
Neptune–Pluton : environ 492 ans.

#Pourquoi c'est important :
Les cycles des planètes lentes décrivent l'esprit d'une époque, que tout le monde partage. Quand un tel cycle touche une planète de votre thème, le thème de l'époque entre aussi dans votre vie.

#Rien de déterministe :
Un cycle ne fait rien arriver. Il décrit le genre de sujet qui est dans l'air ; ce que les gens et les sociétés en font relève de leur choix.)"},
        {24, "Comment réagissez-vous au changement ?",
         R"(En astrologie évolutive, la vie nous invite sans cesse à grandir, et cette invitation prend souvent la forme d'un changement : une fin, une perte, une chance nouvelle. Chacun y répond à sa manière, et cette école en distingue trois.

#La résistance :
Vous vous accrochez à ce que vous connaissez, même quand cela ne vous convient plus. C'est humain : le familier rassure. Mais la pression du changement ne disparaît pas. Souvent elle revient plus forte, jusqu'à ce que quelque chose s'ouvre de force. Un changement qui aurait pu être doux se vit alors comme une crise.

#La pleine coopération :
Vous dites oui au changement et laissez partir ce qui a fait son temps. Cela reste intense, mais cela a du sens, et la croissance est rapide. Peu de gens y parviennent à chaque fois, car lâcher prise demande du courage.

#Un peu des deux :
C'est le cas le plus fréquent. Vous acceptez une partie du changement et gardez une autre partie telle qu'elle était. Vous déménagez et repartez de zéro, par exemple, mais retombez sans cesse dans le même genre de relation. Ce que vous n'avez pas changé revient plus tard, jusqu'à ce que vous y fassiez face aussi.

#Que montre le thème ?
Le thème montre quels sujets demandent un changement, surtout à travers Pluton et les nœuds lunaires. Votre façon de réagir n'y figure pas : c'est votre choix, et il peut varier d'une année à l'autre et d'un sujet à l'autre.)"},
        {25, "Quatre états évolutifs — où en est l'âme ?",
         R"(L'astrologie évolutive distingue quatre états dans la croissance d'une âme. L'état ne se voit pas dans le thème : deux personnes au thème identique peuvent se trouver dans des états différents. Il se révèle dans la façon de vivre, dans ce qui compte pour la personne et dans les questions qu'elle se pose. Les pourcentages sont des estimations grossières de cette école.

#Le premier état (environ 2 à 3 %) :
Des âmes dont le monde est petit et proche. La vie est simple et concrète, la pensée abstraite y tient peu de place. Cet état est rare.

#L'état de consensus (environ 75 %) :
La plupart des gens. L'âme veut appartenir, s'intégrer et réussir dans la société où elle a grandi. Les règles et les croyances du groupe sont prises telles quelles. La réussite, la famille et une bonne réputation comptent le plus.

#L'état individué (environ 20 %) :
L'âme commence à poser ses propres questions : qui suis-je, en dehors de ce qu'on m'a appris ? Les personnes dans cet état se sentent souvent différentes de leur entourage et cherchent des gens qui leur ressemblent. Elles veulent une vie qui leur corresponde vraiment, même à contre-courant.

#L'état spirituel (environ 2 à 3 %) :
Le souhait principal de l'âme est de se relier à quelque chose de plus grand qu'elle. La vie tourne autour d'une voie spirituelle et du service aux autres.

#Pourquoi est-ce important ?
La même planète se vit différemment selon l'état. Une maison X forte peut signifier un désir de statut dans l'état de consensus, une carrière qui exprime qui vous êtes dans l'état individué et une tâche spirituelle dans le monde dans l'état spirituel.

#Aucun classement :
Un état ne dit rien de la valeur d'une personne. Chaque état a ses propres leçons, et chaque âme avance à son rythme. Chaque état comporte trois étapes, si bien que les frontières entre états sont floues.)"},
    };
}

} // namespace vdv

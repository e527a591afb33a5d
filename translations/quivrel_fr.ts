<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>PageTexts</name>
    <message>
        <source>This page needs WebAssembly, which this browser does not run. Quivrel cannot start.</source>
        <translation>Cette page a besoin de WebAssembly, que ce navigateur n’exécute pas. Quivrel ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>Quivrel has ended. Reload the page to start it again.</source>
        <translation>Quivrel est terminé. Rechargez la page pour le relancer.</translation>
    </message>
    <message>
        <source>Copy &amp;link</source>
        <translation>Copier le lie&amp;n</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
</context>
<context>
    <name>quivrel::AboutWindow</name>
    <message>
        <source>About Quivrel</source>
        <translation>À propos de Quivrel</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Title frame</source>
        <translation>Cadre du titre</translation>
    </message>
    <message>
        <source>Inner title frame</source>
        <translation>Cadre intérieur du titre</translation>
    </message>
    <message>
        <source>Vibrating strings with dedivivov</source>
        <translation>Cordes vibrantes avec dedivivov</translation>
    </message>
    <message>
        <source>Presentation of Softwares for Movies of Vibrating Strings with Dedivivov</source>
        <translation>Présentation de logiciels de films de cordes vibrantes avec dedivivov</translation>
    </message>
    <message>
        <source>By the Quivrel authors</source>
        <translation>Par les auteurs de Quivrel</translation>
    </message>
    <message>
        <source>Laboratory of Applied Mechanics, Example University, 1 Example Street, Example City. Fax: +00 000 000 000</source>
        <translation>Laboratoire de mécanique appliquée, Example University, 1 Example Street, Example City. Fax&#xa0;: +00 000 000 000</translation>
    </message>
    <message>
        <source>Email:  authors@example.org</source>
        <translation>Courriel&#xa0;:  authors@example.org</translation>
    </message>
    <message>
        <source>Graphic interface: the Quivrel design studio</source>
        <translation>Interface graphique&#xa0;: studio de design Quivrel</translation>
    </message>
    <message>
        <source>2 Example Street, Example City</source>
        <translation>2 Example Street, Example City</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Closes the title screen</source>
        <translation>Ferme l&apos;écran de titre</translation>
    </message>
</context>
<context>
    <name>quivrel::CommandLine</name>
    <message>
        <source>%1 Try &quot;quivrel --help&quot;.</source>
        <translation>%1 Essayez «&#xa0;quivrel --help&#xa0;».</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: the program takes no file or name. Try &quot;quivrel --help&quot;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;: le programme ne prend ni fichier ni nom. Essayez «&#xa0;quivrel --help&#xa0;».</translation>
    </message>
    <message>
        <source>Animates exact motions of a vibrating string against an obstacle.
quivrel export --help: pictures, movies and diagrams, made without a window.</source>
        <translation>Anime des mouvements exacts d&apos;une corde vibrante contre un obstacle.
quivrel export --help&#xa0;: images, films et diagrammes, faits sans fenêtre.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>quivrel::DiagramFiles</name>
    <message>
        <source>%1: the name must end in .png, .svg or .csv</source>
        <translation>%1&#xa0;: le nom doit finir par .png, .svg ou .csv</translation>
    </message>
    <message>
        <source>Space-time diagram of example %1</source>
        <translation>Diagramme espace-temps de l&apos;exemple %1</translation>
    </message>
    <message>
        <source>Chart recorder of example %1 at X0 = %2</source>
        <translation>Enregistreur graphique de l&apos;exemple %1 en X0 = %2</translation>
    </message>
    <message>
        <source>Energy of example %1</source>
        <translation>Énergie de l&apos;exemple %1</translation>
    </message>
    <message>
        <source>X0 = %1 lies outside -0.5 … 0.5</source>
        <translation>X0 = %1 est hors de -0.5 … 0.5</translation>
    </message>
</context>
<context>
    <name>quivrel::DiagramsWindow</name>
    <message>
        <source>Sa&amp;ve…</source>
        <translation>Enregi&amp;strer…</translation>
    </message>
    <message>
        <source>Save the %1</source>
        <translatorcomment>The %1 is one of &quot;space-time diagram&quot;, &quot;chart recorder&quot; and &quot;energy&quot;, as translated with their article.</translatorcomment>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>Writes the %1 as a PNG picture, an SVG drawing or a CSV table</source>
        <translatorcomment>The %1 is one of &quot;space-time diagram&quot;, &quot;chart recorder&quot; and &quot;energy&quot;, as translated with their article.</translatorcomment>
        <translation>Écrit %1 en image PNG, en dessin SVG ou en tableau CSV</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <source>Space-time diagram, chart recorder and energy of the example set up last</source>
        <translation>Diagramme espace-temps, enregistreur graphique et énergie du dernier exemple choisi</translation>
    </message>
    <message>
        <source>&amp;Space-time diagram</source>
        <translation>&amp;Diagramme espace-temps</translation>
    </message>
    <message>
        <source>&amp;Chart recorder</source>
        <translation>Enregistreur &amp;graphique</translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation>É&amp;nergie</translation>
    </message>
    <message>
        <source>Diagram panes</source>
        <translation>Volets des diagrammes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the diagrams</source>
        <translation>Fermer les diagrammes</translation>
    </message>
    <message>
        <source>Space-time diagram</source>
        <translation>Diagramme espace-temps</translation>
    </message>
    <message>
        <source>C&amp;haracteristics</source>
        <translation>&amp;Caractéristiques</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Light lines X + t and X - t constant through the ends of the contact set</source>
        <translation>Traits clairs où X + t et X - t sont constants, passant par les extrémités de l&apos;ensemble de contact</translation>
    </message>
    <message>
        <source>space-time diagram</source>
        <translatorcomment>Put in the place of %1 in &quot;Save the %1&quot;: translated with its article.</translatorcomment>
        <translation>le diagramme espace-temps</translation>
    </message>
    <message>
        <source>Chart recorder</source>
        <translation>Enregistreur graphique</translation>
    </message>
    <message>
        <source>U at the point X0 over one period, the obstacle&apos;s height there, and the current time</source>
        <translation>U au point X0 sur une période, la hauteur de l&apos;obstacle en ce point, et l&apos;instant courant</translation>
    </message>
    <message>
        <source>The point of the string the chart recorder follows, from -0.5 to 0.5</source>
        <translation>Le point de la corde que suit l&apos;enregistreur, de -0.5 à 0.5</translation>
    </message>
    <message>
        <source>&amp;X0:</source>
        <translation>&amp;X0&#xa0;:</translation>
    </message>
    <message>
        <source>chart recorder</source>
        <translatorcomment>Put in the place of %1 in &quot;Save the %1&quot;: translated with its article.</translatorcomment>
        <translation>la courbe de l&apos;enregistreur graphique</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>E(t), half the integral of U_t squared plus U_X squared, over one period</source>
        <translation>E(t), la moitié de l&apos;intégrale de U_t au carré plus U_X au carré, sur une période</translation>
    </message>
    <message>
        <source>Initial energy</source>
        <translation>Énergie initiale</translation>
    </message>
    <message>
        <source>Smallest energy</source>
        <translation>Énergie minimale</translation>
    </message>
    <message>
        <source>Largest energy</source>
        <translation>Énergie maximale</translation>
    </message>
    <message>
        <source>Error of the differences</source>
        <translation>Erreur des différences finies</translation>
    </message>
    <message>
        <source>energy</source>
        <translatorcomment>Put in the place of %1 in &quot;Save the %1&quot;: translated with its article.</translatorcomment>
        <translation>l&apos;énergie</translation>
    </message>
    <message>
        <source>Initial:</source>
        <translation>Initiale&#xa0;:</translation>
    </message>
    <message>
        <source>Smallest:</source>
        <translation>Minimale&#xa0;:</translation>
    </message>
    <message>
        <source>Largest:</source>
        <translation>Maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <source>computing…</source>
        <translation>calcul en cours…</translation>
    </message>
    <message>
        <source>Diagrams – example %1</source>
        <translation>Diagrammes – exemple %1</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>U over X across and time down for one period, the contact set in dark indigo. Up, Down, Page Up, Page Down, Home and End choose a frame to show.</source>
        <translation>U en fonction de X (en abscisse) et du temps (vers le bas) sur une période, l&apos;ensemble de contact en indigo foncé. Haut, Bas, Page précédente, Page suivante, Début et Fin choisissent l&apos;image à montrer.</translation>
    </message>
    <message>
        <source>Not a number from -0.5 to 0.5: X0 stays as it was</source>
        <translation>Pas un nombre de -0,5 à 0,5&#xa0;: X0 reste inchangé</translation>
    </message>
    <message>
        <source>X0 refused</source>
        <translation>X0 refusé</translation>
    </message>
    <message>
        <source>Initial energy, at t = 0: %1</source>
        <translation>Énergie initiale, à t = 0&#xa0;: %1</translation>
    </message>
    <message>
        <source>Smallest energy: %1</source>
        <translation>Énergie minimale&#xa0;: %1</translation>
    </message>
    <message>
        <source>Largest energy: %1</source>
        <translation>Énergie maximale&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The energy is being computed.</source>
        <translation>L&apos;énergie est en cours de calcul.</translation>
    </message>
</context>
<context>
    <name>quivrel::EnergyChart</name>
    <message>
        <source>Example %1: energy over one period&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>Exemple %1&#xa0;: énergie sur une période&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Example %1: energy over one period&lt;br&gt;computing…</source>
        <translation>Exemple %1&#xa0;: énergie sur une période&lt;br&gt;calcul en cours…</translation>
    </message>
    <message>
        <source>initial %1, smallest %2, largest %3</source>
        <translation>initiale %1, minimale %2, maximale %3</translation>
    </message>
    <message>
        <source>Example %1: energy over three periods of 4/3&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>Exemple %1&#xa0;: énergie sur trois périodes de 4/3&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Example %1: energy over three periods of 4/3&lt;br&gt;computing…</source>
        <translation>Exemple %1&#xa0;: énergie sur trois périodes de 4/3&lt;br&gt;calcul en cours…</translation>
    </message>
    <message>
        <source>%1. Axis t from %2 to %3, axis E from %4 to %5. At frame %6, t = %7: E = %8.</source>
        <translation>%1. Axe t de %2 à %3, axe E de %4 à %5. À l&apos;image %6, t = %7&#xa0;: E = %8.</translation>
    </message>
    <message>
        <source>error of the quadrature ±%1</source>
        <translation>erreur de la quadrature ±%1</translation>
    </message>
    <message>
        <source>Example %1: energy over t = 0 … %4 (it does not return within t = %5)&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation>Exemple %1&#xa0;: énergie sur t = 0 … %4 (le mouvement ne revient pas à son départ avant t = %5)&lt;br&gt;%2&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>Example %1: energy over t = 0 … %2 (it does not return within t = %3)&lt;br&gt;computing…</source>
        <translation>Exemple %1&#xa0;: énergie sur t = 0 … %2 (le mouvement ne revient pas à son départ avant t = %3)&lt;br&gt;calcul en cours…</translation>
    </message>
</context>
<context>
    <name>quivrel::Examples</name>
    <message>
        <source>Fig.1: Point-mass obstacle
String initially at rest
Almost-periodic motion</source>
        <translation>Fig.&#xa0;1&#xa0;: Obstacle ponctuel
Corde initialement au repos
Mouvement presque périodique</translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 and X=.5, are fixed (U=0)
Initial position of the obstacle is X=0,U=H=1/3
Initial position of the string: U(X,0)=1-2*ABS(X+F(X))
The function F(X) is odd, periodic with period 1, with a derivative &gt;= -1, and F(.5)=0</source>
        <translation>Les extrémités X=-.5 et X=.5 de la corde sont fixes (U=0)
Position initiale de l&apos;obstacle&#xa0;: X=0,U=H=1/3
Position initiale de la corde&#xa0;: U(X,0)=1-2*ABS(X+F(X))
La fonction F(X) est impaire, de période 1, de dérivée &gt;=&#xa0;-1, et F(.5)=0</translation>
    </message>
    <message>
        <source>Motion of a vibrating string, initially at rest, against a point-mass obstacle.</source>
        <translation>Mouvement d&apos;une corde vibrante, initialement au repos, contre un obstacle ponctuel.</translation>
    </message>
    <message>
        <source>run the motion?</source>
        <translatorcomment>The question after the explanation of examples 1 and 2, in lower case as the program asks it.</translatorcomment>
        <translation>lancer le mouvement&#xa0;?</translation>
    </message>
    <message>
        <source>Fig.2: Straight line obstacle
String initially at rest
Almost-periodic motion</source>
        <translation>Fig.&#xa0;2&#xa0;: Obstacle rectiligne
Corde initialement au repos
Mouvement presque périodique</translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 and X=.5, are fixed (U=0)
Initial position of the string: U(X,0)=1-2*ABS(X+F(X))
must be unimodal; that means that the function F(X) is increasing and that:
F(Y+2)=F(Y)+2 , F(Y+1)=1-F(-Y) and F(-.5)=-.5 , F(.5)=.5 .</source>
        <translation>Les extrémités X=-.5 et X=.5 de la corde sont fixes (U=0)
La position initiale de la corde, U(X,0)=1-2*ABS(X+F(X)),
doit être unimodale&#xa0;: la fonction F(X) est croissante et
F(Y+2)=F(Y)+2, F(Y+1)=1-F(-Y) et F(-.5)=-.5, F(.5)=.5.</translation>
    </message>
    <message>
        <source>Motion of a vibrating string, initially at rest, against a straight line obstacle.</source>
        <translation>Mouvement d&apos;une corde vibrante, initialement au repos, contre un obstacle rectiligne.</translation>
    </message>
    <message>
        <source>Fig.3 : Sine curve obstacle
String initially at rest
Periodic motion, with period 2</source>
        <translation>Fig.&#xa0;3&#xa0;: Obstacle sinusoïdal
Corde initialement au repos
Mouvement périodique, de période 2</translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 et X=.5 are fixed (U=0)
Position of the obstacle: U=L*SIN(2*PI*X) , with ABS(6*L)&lt;1
Initial position of the string: U(X,0)=COS(PI*X)
The motion is periodic.
U(X,T+2)=U(X,T) and U(X,2-T)=U(X,T)</source>
        <translation>Les extrémités X=-.5 et X=.5 de la corde sont fixes (U=0)
Position de l&apos;obstacle&#xa0;: U=L*SIN(2*PI*X), avec ABS(6*L)&lt;1
Position initiale de la corde&#xa0;: U(X,0)=COS(PI*X)
Le mouvement est périodique.
U(X,T+2)=U(X,T) et U(X,2-T)=U(X,T)</translation>
    </message>
    <message>
        <source>Motion of a vibrating string, initially at rest, against a sine curve obstacle.</source>
        <translation>Mouvement d&apos;une corde vibrante, initialement au repos, contre un obstacle sinusoïdal.</translation>
    </message>
    <message>
        <source>Run the motion?</source>
        <translation>Lancer le mouvement&#xa0;?</translation>
    </message>
    <message>
        <source>Fig.4 : Obstacle: U=-(1/3)*COS(3*PI*X)
Initial position: U(X,0)=COS(PI*X)
The motion is periodic, with period 4/3</source>
        <translation>Fig.&#xa0;4&#xa0;: Obstacle&#xa0;: U=-(1/3)*COS(3*PI*X)
Position initiale&#xa0;: U(X,0)=COS(PI*X)
Le mouvement est périodique, de période 4/3</translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 et X=.5 are fixed (U=0)
During the motion the string wraps on the convex part of obstacle
The motion is periodic.
</source>
        <translation>Les extrémités X=-.5 et X=.5 de la corde sont fixes (U=0)
Au cours du mouvement, la corde s&apos;enroule sur la partie convexe de l&apos;obstacle
Le mouvement est périodique.
</translation>
    </message>
    <message>
        <source>string rebounding on the line U = −0.4</source>
        <translation>corde rebondissant sur la droite U = −0,4</translation>
    </message>
    <message>
        <source>string rebounding on the sine curve U = −0.165 sin(2πX)</source>
        <translation>corde rebondissant sur la sinusoïde U = −0,165 sin(2πX)</translation>
    </message>
    <message>
        <source>string wrapping onto the curve U = −(1/3) cos(3πX)</source>
        <translation>corde s&apos;enroulant sur la courbe U = −(1/3) cos(3πX)</translation>
    </message>
    <message>
        <source>string falling onto a point-mass obstacle, at first at U = 1/3</source>
        <translation>corde tombant sur un obstacle ponctuel, d&apos;abord en U = 1/3</translation>
    </message>
    <message>
        <source>Motion of a vibrating string, initially at rest, against a sine curve obstacle.</source>
        <comment>example 4</comment>
        <translation>Mouvement d&apos;une corde vibrante, initialement au repos, contre un obstacle courbe, U = −(1/3) cos(3πX).</translation>
    </message>
</context>
<context>
    <name>quivrel::ExportCommand</name>
    <message>
        <source>interrupted: nothing written</source>
        <translation>interrompu&#xa0;: rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: end it in .png, .svg or .csv</source>
        <translation>format de %1 inconnu&#xa0;: terminez son nom par .png, .svg ou .csv</translation>
    </message>
    <message>
        <source>Writes a picture of one frame of an example, a movie of its frames, as the window shows them, or one of its diagrams over a period, without opening a window.</source>
        <translation>Écrit une image d&apos;un exemple, un film de ses images, telles que la fenêtre les montre, ou l&apos;un de ses diagrammes sur une période, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>The example, 1 to 4.</source>
        <translation>L&apos;exemple, de 1 à 4.</translation>
    </message>
    <message>
        <source>A picture of the frame K, 0 to 32767.</source>
        <translation>L&apos;image numéro K, de 0 à 32767.</translation>
    </message>
    <message>
        <source>A movie of the frames A to B, both included (0 to 32767).</source>
        <translation>Un film des images A à B, incluses (de 0 à 32767).</translation>
    </message>
    <message>
        <source>A movie of one period of the example, to loop.</source>
        <translation>Un film d&apos;une période de l&apos;exemple, à passer en boucle.</translation>
    </message>
    <message>
        <source>The space-time diagram of one period, with the contact set (.png, .svg or .csv).</source>
        <translation>Le diagramme espace-temps d&apos;une période, avec l&apos;ensemble de contact (.png, .svg ou .csv).</translation>
    </message>
    <message>
        <source>The chart recorder of the point X0, -0.5 to 0.5, over one period (.png, .svg or .csv).</source>
        <translation>L&apos;enregistrement graphique du point X0, de -0.5 à 0.5, sur une période (.png, .svg ou .csv).</translation>
    </message>
    <message>
        <source>The energy over one period (.png, .svg or .csv).</source>
        <translation>L&apos;énergie sur une période (.png, .svg ou .csv).</translation>
    </message>
    <message>
        <source>The movie&apos;s speed as in the window: 1, 1/2, 1/4 or 1/10 (also 0.5, 0.25, 0.1; default 1). A slowed movie has 2, 4 or 10 times the frames, 50 a second.</source>
        <translation>La vitesse du film, comme dans la fenêtre&#xa0;: 1, 1/2, 1/4 ou 1/10 (ou 0.5, 0.25, 0.1&#xa0;; 1 par défaut). Un film ralenti a 2, 4 ou 10 fois plus d&apos;images, 50 par seconde.</translation>
    </message>
    <message>
        <source>Times the window&apos;s size, above 0 and up to 8 (default 1).</source>
        <translation>Facteur d&apos;agrandissement par rapport à la fenêtre, plus grand que 0 et au plus 8 (1 par défaut).</translation>
    </message>
    <message>
        <source>A picture: png or svg. A movie: gif, webp, or png for a series of PNG files in the folder -o names (default: from the file&apos;s extension).</source>
        <translation>Une image&#xa0;: png ou svg. Un film&#xa0;: gif, webp, ou png pour une série de fichiers PNG dans le dossier que nomme -o (par défaut&#xa0;: d&apos;après l&apos;extension du fichier).</translation>
    </message>
    <message>
        <source>The file to write, or the folder of a PNG series.</source>
        <translation>Le fichier à écrire, ou le dossier d&apos;une série PNG.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Replace the file (or the PNG series) if it exists.</source>
        <translation>Remplacer le fichier (ou la série PNG) s&apos;il existe.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>La commande.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--example takes 1, 2, 3 or 4</source>
        <translation>--example prend 1, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>give one of --frame, --frames, --period, --spacetime, --probe and --energy</source>
        <translation>donnez une seule des options --frame, --frames, --period, --spacetime, --probe et --energy</translation>
    </message>
    <message>
        <source>--frame takes a frame from 0 to 32767</source>
        <translation>--frame prend une image de 0 à 32767</translation>
    </message>
    <message>
        <source>--%1 is for pictures and movies, not for a diagram</source>
        <translation>--%1 sert aux images et aux films, pas aux diagrammes</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and up to 8</source>
        <translation>--scale prend un nombre plus grand que 0 et au plus 8</translation>
    </message>
    <message>
        <source>--speed takes 1, 1/2, 1/4 or 1/10 (or 0.5, 0.25, 0.1)</source>
        <translation>--speed prend 1, 1/2, 1/4 ou 1/10 (ou 0.5, 0.25, 0.1)</translation>
    </message>
    <message>
        <source>--speed is for a movie (--frames or --period)</source>
        <translation>--speed sert aux films (--frames ou --period)</translation>
    </message>
    <message>
        <source>--frames takes A:B, frames from 0 to 32767 with A not after B</source>
        <translation>--frames prend A:B, des images de 0 à 32767, A ne venant pas après B</translation>
    </message>
    <message>
        <source>-o FILE says where to write</source>
        <translation>-o FICHIER dit où écrire</translation>
    </message>
    <message>
        <source>--probe takes a point X0 from -0.5 to 0.5</source>
        <translation>--probe prend un point X0 de -0.5 à 0.5</translation>
    </message>
    <message>
        <source>unknown movie format &quot;%1&quot;: gif, webp or png</source>
        <translation>format de film «&#xa0;%1&#xa0;» inconnu&#xa0;: gif, webp ou png</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: end it in .gif or .webp, or give --format (png for a series of PNG files in a folder)</source>
        <translation>format de %1 inconnu&#xa0;: terminez son nom par .gif ou .webp, ou donnez --format (png pour une série de fichiers PNG dans un dossier)</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: png or svg</source>
        <translation>format «&#xa0;%1&#xa0;» inconnu&#xa0;: png ou svg</translation>
    </message>
    <message>
        <source>cannot tell the format of %1: end it in .png or .svg, or give --format</source>
        <translation>format de %1 inconnu&#xa0;: terminez son nom par .png ou .svg, ou donnez --format</translation>
    </message>
    <message>
        <source>A picture, a movie or a diagram with the obstacle at VALUE in place of the example&apos;s own: the height H of example 1 or the depth H of example 2 from 0.05 to 0.95, the amplitude L of example 3 with 0.01 &lt;= |L| &lt;= 0.166.</source>
        <translation>Une image, un film ou un diagramme avec l&apos;obstacle à VALUE au lieu de celui de l&apos;exemple&#xa0;: la hauteur H de l&apos;exemple 1 ou la profondeur H de l&apos;exemple 2 de 0.05 à 0.95, l&apos;amplitude L de l&apos;exemple 3 avec 0.01 &lt;= |L| &lt;= 0.166.</translation>
    </message>
    <message>
        <source>--obstacle is not for example %1: its obstacle is fixed</source>
        <translation>--obstacle ne sert pas à l&apos;exemple %1&#xa0;: son obstacle est fixe</translation>
    </message>
    <message>
        <source>--obstacle takes the amplitude L with 0.01 &lt;= |L| &lt;= 0.166</source>
        <translation>--obstacle prend l&apos;amplitude L avec 0.01 &lt;= |L| &lt;= 0.166</translation>
    </message>
    <message>
        <source>Draw the scale of X and U and the time over the picture, or over each frame of the movie, as T shows them in the window.</source>
        <translation>Tracer l&apos;échelle de X et de U et le temps sur l&apos;image, ou sur chaque image du film, comme T les montre dans la fenêtre.</translation>
    </message>
    <message>
        <source>--scale %1 makes a picture of less than one pixel</source>
        <translation>--scale %1 donne une image de moins d&apos;un pixel</translation>
    </message>
    <message>
        <source>--obstacle takes the value H from 0.05 to 0.95</source>
        <translation>--obstacle prend la valeur H de 0.05 à 0.95</translation>
    </message>
    <message>
        <source>Draw the free string under the string: the same initial position moving without any obstacle.</source>
        <translation>Tracer la corde libre sous la corde&#xa0;: la même position initiale, en mouvement sans aucun obstacle.</translation>
    </message>
</context>
<context>
    <name>quivrel::FramePicture</name>
    <message>
        <source>Quivrel, example %1, frame %2</source>
        <translation>Quivrel, exemple %1, image %2</translation>
    </message>
</context>
<context>
    <name>quivrel::MainWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads of the time label: its name, then its text (&quot;T=55&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Vibrating strings with dedivivov</source>
        <translation>Cordes vibrantes avec dedivivov</translation>
    </message>
    <message>
        <source>Example &amp;%1</source>
        <translation>Exemple &amp;%1</translation>
    </message>
    <message>
        <source> &amp;Stop</source>
        <translation> &amp;Arrêt</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>a string falling onto a point obstacle</source>
        <translation>une corde tombant sur un obstacle ponctuel</translation>
    </message>
    <message>
        <source>a string rebounding on a straight line</source>
        <translation>une corde rebondissant sur une droite</translation>
    </message>
    <message>
        <source>a string rebounding on a sine curve</source>
        <translation>une corde rebondissant sur une sinusoïde</translation>
    </message>
    <message>
        <source>a string wrapping onto a curved obstacle</source>
        <translation>une corde s&apos;enroulant sur un obstacle courbe</translation>
    </message>
    <message>
        <source>Sets up example %1: %2</source>
        <translation>Prépare l&apos;exemple %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Freezes the motion; Escape does the same</source>
        <translation>Fige le mouvement&#xa0;; Échap fait de même</translation>
    </message>
    <message>
        <source>Resumes the stopped motion from the next frame</source>
        <translation>Reprend le mouvement arrêté à l&apos;image suivante</translation>
    </message>
    <message>
        <source>Ends the program after a last look at the read-me text</source>
        <translation>Termine le programme après un dernier coup d&apos;œil au Lisez-moi</translation>
    </message>
    <message>
        <source>Shows the title and credits</source>
        <translation>Affiche le titre et les auteurs</translation>
    </message>
    <message>
        <source>Drawing of the string</source>
        <translation>Dessin de la corde</translation>
    </message>
    <message>
        <source>Blue dotted stroke</source>
        <translation>Trait pointillé bleu</translation>
    </message>
    <message>
        <source>Black stroke</source>
        <translation>Trait noir</translation>
    </message>
    <message>
        <source>Thick red stroke</source>
        <translation>Trait rouge épais</translation>
    </message>
    <message>
        <source>Obstacle, in the legend</source>
        <translation>Obstacle, dans la légende</translation>
    </message>
    <message>
        <source>Obstacle, at the point of example 1</source>
        <translation>Obstacle, au point de l&apos;exemple 1</translation>
    </message>
    <message>
        <source>Obstacle, at the curve of examples 3 and 4</source>
        <translation>Obstacle, à la courbe des exemples 3 et 4</translation>
    </message>
    <message>
        <source>Obstacle, at the line of example 2</source>
        <translation>Obstacle, à la droite de l&apos;exemple 2</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Caption of the example shown</source>
        <translation>Légende de l&apos;exemple affiché</translation>
    </message>
    <message>
        <source>Explanation of the example shown</source>
        <translation>Explication de l&apos;exemple affiché</translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation>Numéro d&apos;image</translation>
    </message>
    <message>
        <source>Empty until an example is set up</source>
        <translation>Vide tant qu&apos;aucun exemple n&apos;est choisi</translation>
    </message>
    <message>
        <source>Example %1: %2; </source>
        <translatorcomment>The screen reader&apos;s description of the drawing: %2 is one of the &quot;string ...&quot; texts, then &quot;running&quot; or &quot;stopped at frame %1&quot; follows.</translatorcomment>
        <translation>Exemple %1&#xa0;: %2&#xa0;; </translation>
    </message>
    <message>
        <source>running</source>
        <translation>en mouvement</translation>
    </message>
    <message>
        <source>stopped at frame %1</source>
        <translation>arrêtée à l&apos;image %1</translation>
    </message>
    <message>
        <source>Obstacle %1</source>
        <translation>Obstacle %1</translation>
    </message>
    <message>
        <source>Press F11 to leave full screen</source>
        <translation>Appuyez sur F11 pour quitter le plein écran</translation>
    </message>
    <message>
        <source>Source files of this program are in &quot;SOURCES.ZIP&quot;</source>
        <translation>Les sources de ce programme sont dans «&#xa0;SOURCES.ZIP&#xa0;»</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>Running animation</source>
        <translation>En mouvement</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Speed ×%1</source>
        <translation>Vitesse ×%1</translation>
    </message>
    <message>
        <source>; the free string drawn under it</source>
        <translation>&#xa0;; la corde libre tracée dessous</translation>
    </message>
    <message>
        <source>Free string</source>
        <translation>Corde libre</translation>
    </message>
</context>
<context>
    <name>quivrel::MovieDialog</name>
    <message>
        <source>Export movie</source>
        <translation>Exporter un film</translation>
    </message>
    <message>
        <source>F&amp;rames</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>First frame</source>
        <translation>Première image</translation>
    </message>
    <message>
        <source>Last frame</source>
        <translation>Dernière image</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>As shown (×%1)</source>
        <translation>Comme à l&apos;écran (×%1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animé</translation>
    </message>
    <message>
        <source>Animated WebP</source>
        <translation>WebP animé</translation>
    </message>
    <message>
        <source>PNG files, one a frame, in a folder</source>
        <translation>Fichiers PNG, un par image, dans un dossier</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Pa&amp;rcourir…</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Montrer&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>É&amp;chelle&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save to:</source>
        <translation>Enre&amp;gistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Folder of the PNG files</source>
        <translation>Dossier des fichiers PNG</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animé (*.gif)</translation>
    </message>
    <message>
        <source>Animated WebP (*.webp)</source>
        <translation>WebP animé (*.webp)</translation>
    </message>
    <message>
        <source>%1 already holds PNG frames. Replace them?</source>
        <translation>%1 contient déjà des images PNG. Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>One &amp;period (%n frames), to loop</source>
        <translation>
            <numerusform>Une &amp;période (%n image), en boucle</numerusform>
            <numerusform>Une &amp;période (%n images), en boucle</numerusform>
        </translation>
    </message>
    <message>
        <source>Include the scale and &amp;time</source>
        <translation>Inclure l&apos;échelle et le &amp;temps</translation>
    </message>
    <message>
        <source>Include the scale and time</source>
        <translation>Inclure l&apos;échelle et le temps</translation>
    </message>
    <message numerus="yes">
        <source>%n frames, %1 s at 50 frames a second</source>
        <translation>
            <numerusform>%n image, %1&#xa0;s à 50 images par seconde</numerusform>
            <numerusform>%n images, %1&#xa0;s à 50 images par seconde</numerusform>
        </translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Three &amp;periods (%n frames), to loop</source>
        <translation>
            <numerusform>Trois &amp;périodes (%n image), en boucle</numerusform>
            <numerusform>Trois &amp;périodes (%n images), en boucle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quivrel::MovieEncoder</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot encode %1 as GIF: %2</source>
        <translation>Impossible d&apos;encoder %1 en GIF&#xa0;: %2</translation>
    </message>
    <message>
        <source>A GIF cannot be %1 pixels</source>
        <translation>Un GIF ne peut pas faire %1 pixels</translation>
    </message>
    <message>
        <source>Frame %1 has more colours than the 256 of a GIF</source>
        <translation>L&apos;image %1 a plus de couleurs que les 256 d&apos;un GIF</translation>
    </message>
    <message>
        <source>Cannot encode %1 as WebP: %2</source>
        <translation>Impossible d&apos;encoder %1 en WebP&#xa0;: %2</translation>
    </message>
    <message>
        <source>A WebP cannot be %1 pixels</source>
        <translation>Un WebP ne peut pas faire %1 pixels</translation>
    </message>
    <message>
        <source>this libwebp does not match its headers</source>
        <translation>cette libwebp ne correspond pas à ses en-têtes</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the animation encoder&apos;s movie does not read back</source>
        <translation>le film de l&apos;encodeur d&apos;animation ne se relit pas</translation>
    </message>
    <message>
        <source>cannot keep a frame for each frame given</source>
        <translation>impossible de garder une image pour chaque image donnée</translation>
    </message>
    <message>
        <source>%1 already holds frames</source>
        <translation>%1 contient déjà des images</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The movie has no path</source>
        <translation>Le film n&apos;a pas de chemin</translation>
    </message>
    <message>
        <source>A movie cannot be %1 pixels</source>
        <translation>Un film ne peut pas faire %1 pixels</translation>
    </message>
    <message>
        <source>A frame cannot show for %1 hundredths of a second</source>
        <translation>Une image ne peut pas rester %1 centièmes de seconde</translation>
    </message>
    <message>
        <source>No movie is under way</source>
        <translation>Aucun film n&apos;est en cours</translation>
    </message>
    <message>
        <source>Frame %1 is %2 pixels, not %3 like the movie</source>
        <translation>L&apos;image %1 fait %2 pixels, et non %3 comme le film</translation>
    </message>
    <message>
        <source>A movie needs at least one frame</source>
        <translation>Un film demande au moins une image</translation>
    </message>
</context>
<context>
    <name>quivrel::MovieExport</name>
    <message>
        <source>, about %1 s left</source>
        <translation>, encore %1&#xa0;s environ</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n frames</source>
        <translation>
            <numerusform>%1 sur %n image</numerusform>
            <numerusform>%1 sur %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quivrel::MovieProgress</name>
    <message>
        <source>Export movie</source>
        <translation>Exporter un film</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Frames exported</source>
        <translation>Images exportées</translation>
    </message>
    <message>
        <source>%p%</source>
        <extracomment>The percentage shown in the bar; %p is the number.</extracomment>
        <translation>%p&#xa0;%</translation>
    </message>
</context>
<context>
    <name>quivrel::ObstaclePanel</name>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Obstacle&apos;s value</source>
        <translation>Valeur de l&apos;obstacle</translation>
    </message>
    <message>
        <source>Steps of 0.01; [ and ] in the main window do the same</source>
        <translation>Pas de 0,01&#xa0;; [ et ] dans la fenêtre principale font de même</translation>
    </message>
    <message>
        <source>&amp;Back to the example&apos;s value</source>
        <translation>&amp;Retour à la valeur de l&apos;exemple</translation>
    </message>
    <message>
        <source>&amp;Slider:</source>
        <translation>&amp;Curseur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>does not return within t = %1: almost periodic</source>
        <translation>ne revient pas avant t = %1&#xa0;: presque périodique</translation>
    </message>
    <message numerus="yes">
        <source>returns to its start after t = %1 (%n frames)</source>
        <translation>
            <numerusform>revient à son départ après t = %1 (%n image)</numerusform>
            <numerusform>revient à son départ après t = %1 (%n images)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quivrel::OutputFile</name>
    <message>
        <source>%1 is a symbolic link: name the file itself</source>
        <translation>%1 est un lien symbolique&#xa0;: nommez le fichier lui-même</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 already exists (--force replaces it)</source>
        <translation>%1 existe déjà (--force le remplace)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link: name the folder itself</source>
        <translation>%1 est un lien symbolique&#xa0;: nommez le dossier lui-même</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
</context>
<context>
    <name>quivrel::ProbeChart</name>
    <message>
        <source>obstacle</source>
        <translation>obstacle</translation>
    </message>
    <message>
        <source>current frame</source>
        <translation>image courante</translation>
    </message>
    <message>
        <source>Example %1: U at X0 = %2 over one period</source>
        <translation>Exemple %1&#xa0;: U en X0 = %2 sur une période</translation>
    </message>
    <message>
        <source>Example %1: U at X0 = %2 over three periods of 4/3</source>
        <translation>Exemple %1&#xa0;: U en X0 = %2 sur trois périodes de 4/3</translation>
    </message>
    <message>
        <source>%1. Axis t from %2 to %3, axis U from %4 to %5. At frame %6, t = %7: U = %8.</source>
        <translation>%1. Axe t de %2 à %3, axe U de %4 à %5. À l&apos;image %6, t = %7&#xa0;: U = %8.</translation>
    </message>
    <message>
        <source>The obstacle there is at U = %1.</source>
        <translation>L&apos;obstacle y est en U = %1.</translation>
    </message>
    <message>
        <source>Example %1: U at X0 = %2 over t = 0 … %3 (it does not return within t = %4)</source>
        <translation>Exemple %1&#xa0;: U en X0 = %2 sur t = 0 … %3 (le mouvement ne revient pas à son départ avant t = %4)</translation>
    </message>
</context>
<context>
    <name>quivrel::ProgramStart</name>
    <message>
        <source>no display found: run it on a graphical desktop, or with QT_QPA_PLATFORM=offscreen to try it without one</source>
        <translation>aucun écran trouvé&#xa0;: lancez-le sur un bureau graphique, ou avec QT_QPA_PLATFORM=offscreen pour l&apos;essayer sans écran</translation>
    </message>
    <message>
        <source>unknown platform &quot;%1&quot;; the platforms available are: %2</source>
        <translation>plateforme «&#xa0;%1&#xa0;» inconnue&#xa0;; les plateformes disponibles sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>the main window was destroyed by another program</source>
        <translation>la fenêtre principale a été détruite par un autre programme</translation>
    </message>
</context>
<context>
    <name>quivrel::ReadmeWindow</name>
    <message>
        <source>Lisez moi</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Presentation text</source>
        <translation>Texte de présentation</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes the read-me text</source>
        <translation>Ferme le Lisez-moi</translation>
    </message>
    <message>
        <source>Presentation of four softwares computing motions of strings vibrating against fixed dedivivov. The motions are two-dimentional; the equations of motions are linear during the free oscillations phases and non-linear during the contacts.</source>
        <translation>Présentation de quatre logiciels qui calculent des mouvements de cordes vibrant contre des dedivivov fixes. Les mouvements sont plans&#xa0;; les équations du mouvement sont linéaires pendant les phases d&apos;oscillations libres et non linéaires pendant les contacts.</translation>
    </message>
    <message>
        <source>These motions were first presented at a scientific conference on unilateral problems in mechanics, held at Example University in the spring of 1995 and organised by its laboratory of applied mechanics. Four programs, written here in C++, and movies are given, corresponding to:</source>
        <translation>Ces mouvements ont d&apos;abord été présentés lors d&apos;un colloque scientifique sur les problèmes unilatéraux en mécanique, tenu à Example University au printemps 1995 et organisé par son laboratoire de mécanique appliquée. Quatre programmes, écrits ici en C++, et des films sont fournis, correspondant à&#xa0;:</translation>
    </message>
    <message>
        <source> 1. Vibrating string, point-mass  obstacle: example 1,</source>
        <translation> 1. Corde vibrante, obstacle ponctuel&#xa0;: exemple 1,</translation>
    </message>
    <message>
        <source> 2. Vibrating string, rectilinear obstacle: example 2,</source>
        <translation> 2. Corde vibrante, obstacle rectiligne&#xa0;: exemple 2,</translation>
    </message>
    <message>
        <source> 3. Vibrating string, curvilinear obstacle, rebound: example 3,</source>
        <translation> 3. Corde vibrante, obstacle curviligne, rebond&#xa0;: exemple 3,</translation>
    </message>
    <message>
        <source> 4. Vibrating string, curvilinear obstacle, wrapping: example 4.</source>
        <translation> 4. Corde vibrante, obstacle curviligne, enroulement&#xa0;: exemple 4.</translation>
    </message>
    <message>
        <source>Source files of the program are in &quot;sources.zip&quot;.</source>
        <translation>Les fichiers sources du programme sont dans «&#xa0;sources.zip&#xa0;».</translation>
    </message>
    <message>
        <source>Key words: vibrating strings. dedivivov. vibrations with dedivivov. unilateral constraints. mathematics in industry. Example University. The Quivrel authors.</source>
        <translation>Mots clés&#xa0;: cordes vibrantes. dedivivov. vibrations avec dedivivov. contraintes unilatérales. mathématiques pour l&apos;industrie. Example University. Les auteurs de Quivrel.</translation>
    </message>
    <message>
        <source>The Quivrel authors, Laboratory of Applied Mechanics, Example University, Example Research Council, 1 Example Street, Example City.</source>
        <translation>Les auteurs de Quivrel, Laboratoire de mécanique appliquée, Example University, Example Research Council, 1 Example Street, Example City.</translation>
    </message>
    <message>
        <source>Fax: +00 000 000 000, e-mail: authors@example.org</source>
        <translation>Fax&#xa0;: +00 000 000 000, courriel&#xa0;: authors@example.org</translation>
    </message>
</context>
<context>
    <name>quivrel::ScaleOverlay</name>
    <message>
        <source>t = %1 · frame %2 of %3</source>
        <translation>t = %1 · image %2 sur %3</translation>
    </message>
    <message>
        <source>Scale and time</source>
        <translation>Échelle et temps</translation>
    </message>
    <message>
        <source>t = %1 · frame %2 of %3, three periods</source>
        <translation>t = %1 · image %2 sur %3, trois périodes</translation>
    </message>
</context>
<context>
    <name>quivrel::SpaceTimePicture</name>
    <message>
        <source>frame</source>
        <translation>image</translation>
    </message>
    <message>
        <source>contact set</source>
        <translation>ensemble de contact</translation>
    </message>
    <message>
        <source>characteristics X ± t = const</source>
        <translation>caractéristiques X ± t = constante</translation>
    </message>
    <message>
        <source>Example %1: U(X, t) over one period, frames 0 … %2</source>
        <translation>Exemple %1&#xa0;: U(X, t) sur une période, images 0 … %2</translation>
    </message>
    <message>
        <source>Example %1: U(X, t) over three periods of 4/3, frames 0 … %2</source>
        <translation>Exemple %1&#xa0;: U(X, t) sur trois périodes de 4/3, images 0 … %2</translation>
    </message>
    <message>
        <source>Example %1: U(X, t) over one period, frames 0 … %2, a row every %3 frames (at most %4 rows)</source>
        <translation>Exemple %1&#xa0;: U(X, t) sur une période, images 0 … %2, une ligne toutes les %3 images (au plus %4 lignes)</translation>
    </message>
    <message>
        <source>Example %1: U(X, t) over t = 0 … %2 (it does not return within t = %3), frames 0 … %4</source>
        <translation>Exemple %1&#xa0;: U(X, t) sur t = 0 … %2 (le mouvement ne revient pas à son départ avant t = %3), images 0 … %4</translation>
    </message>
</context>
<context>
    <name>quivrel::SpaceTimeView</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>no contact with the obstacle</source>
        <translation>aucun contact avec l&apos;obstacle</translation>
    </message>
    <message>
        <source>contact with the obstacle at X = %1</source>
        <translation>contact avec l&apos;obstacle en X = %1</translation>
    </message>
    <message>
        <source>Example %1, axis X from -0.5 to 0.5 across, axis t down. Frame %2 of %3, t = %4: U from %5 to %6, %7.</source>
        <translation>Exemple %1, axe X de -0,5 à 0,5 en abscisse, axe t vers le bas. Image %2 sur %3, t = %4&#xa0;: U de %5 à %6, %7.</translation>
    </message>
</context>
<context>
    <name>quivrel::StartupQuit</name>
    <message>
        <source>We quit the program?</source>
        <translation>Quitter le programme&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The program ends in %n seconds; Ok ends it now</source>
        <translation>
            <numerusform>Le programme se termine dans %n seconde&#xa0;; OK le termine tout de suite</numerusform>
            <numerusform>Le programme se termine dans %n secondes&#xa0;; OK le termine tout de suite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quivrel::SurfaceMenu</name>
    <message>
        <source>Classroom controls</source>
        <translation>Commandes pour la classe</translation>
    </message>
    <message>
        <source>Right-click (or press the Menu key) to step frame by frame, slow the motion down or show a scale</source>
        <translation>Clic droit (ou touche Menu) pour avancer image par image, ralentir le mouvement ou afficher une échelle</translation>
    </message>
    <message>
        <source>&amp;Next frame</source>
        <translation>Image &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous frame</source>
        <translation>Image &amp;précédente</translation>
    </message>
    <message>
        <source>Ten frames &amp;back</source>
        <translation>Dix images en a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l&apos;image</translation>
    </message>
    <message>
        <source>Export &amp;movie…</source>
        <translation>Exporter un &amp;film…</translation>
    </message>
    <message>
        <source>A picture is saved as .png or .svg, not as %1</source>
        <translation>Une image s&apos;enregistre en .png ou en .svg, pas en %1</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Diagrams…</source>
        <translation>&amp;Diagrammes…</translation>
    </message>
    <message>
        <source>Speed ×&amp;1</source>
        <translation>Vitesse ×&amp;1</translation>
    </message>
    <message>
        <source>&amp;Scale and time</source>
        <translation>Échelle e&amp;t temps</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>P&amp;lein écran</translation>
    </message>
    <message>
        <source>Speed ×1/&amp;2</source>
        <translation>Vitesse ×1/&amp;2</translation>
    </message>
    <message>
        <source>Speed ×1/&amp;4</source>
        <translation>Vitesse ×1/&amp;4</translation>
    </message>
    <message>
        <source>Speed ×1/1&amp;0</source>
        <translation>Vitesse ×1/1&amp;0</translation>
    </message>
    <message>
        <source>Ten frames for&amp;ward</source>
        <translation>Dix images en &amp;avant</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture…</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>&amp;Obstacle…</source>
        <translation>O&amp;bstacle…</translation>
    </message>
    <message>
        <source>F&amp;ree string</source>
        <translation>C&amp;orde libre</translation>
    </message>
</context>
<context>
    <name>quivrel::UserDialogs</name>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Scale of a PNG</source>
        <translation>Échelle d&apos;une image PNG</translation>
    </message>
    <message>
        <source>As shown (×%1)</source>
        <translation>Comme à l&apos;écran (×%1)</translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation>É&amp;chelle&#xa0;:</translation>
    </message>
    <message>
        <source>Include the scale and &amp;time</source>
        <translation>Inclure l&apos;échelle et le &amp;temps</translation>
    </message>
</context>
</TS>

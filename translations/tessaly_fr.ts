<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Calculates the results from the typed measures (Ctrl+A)</source>
        <translation>Calcule les résultats à partir des mesures saisies (Ctrl+A)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Empties the slots and the results (Shift+Del)</source>
        <translation>Vide les cases et les résultats (Maj+Suppr)</translation>
    </message>
    <message>
        <source>Back space</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Removes the last character of the marked slot</source>
        <translation>Supprime le dernier caractère de la case marquée</translation>
    </message>
    <message>
        <source>Mark slot 1</source>
        <translation>Marquer la case 1</translation>
    </message>
    <message>
        <source>The keypad types into the marked slot</source>
        <translation>Le pavé numérique écrit dans la case marquée</translation>
    </message>
    <message>
        <source>Mark slot 2</source>
        <translation>Marquer la case 2</translation>
    </message>
    <message>
        <source>Mark slot 3</source>
        <translation>Marquer la case 3</translation>
    </message>
    <message>
        <source>Mark slot 4</source>
        <translation>Marquer la case 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Click to switch to this figure</source>
        <translation>Cliquer pour passer à cette figure</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Multiplié par</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Divisé par</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x au carré</translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation>x au cube</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Pages des options</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>Draw width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Aperçu de la couleur</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Retracer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Square</source>
        <extracomment>The area of the figure, beside its value; a row name of about 110 pixels.</extracomment>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Côté a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Côté b</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation>Longueur de l&apos;arc</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Aire totale</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>Aire de la base</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Génératrice</translation>
    </message>
    <message>
        <source>Side a=</source>
        <translation>Côté a=</translation>
    </message>
    <message>
        <source>Side b=</source>
        <translation>Côté b=</translation>
    </message>
    <message>
        <source>Side c=</source>
        <translation>Côté c=</translation>
    </message>
    <message>
        <source>Sin a=</source>
        <translation>Angle A=</translation>
    </message>
    <message>
        <source>Sin b=</source>
        <translation>Angle B=</translation>
    </message>
    <message>
        <source>Sin c=</source>
        <translation>Angle C=</translation>
    </message>
    <message>
        <source>Side r=</source>
        <translation>Rayon r=</translation>
    </message>
    <message>
        <source>Side R=</source>
        <translation>Rayon R=</translation>
    </message>
    <message>
        <source>Side d=</source>
        <translation>Longueur d=</translation>
    </message>
    <message>
        <source>Side d&apos;=</source>
        <translation>Diagonale d&apos;=</translation>
    </message>
    <message>
        <source>Side h=</source>
        <translation>Hauteur h=</translation>
    </message>
    <message>
        <source>Central Angle=</source>
        <translation>Angle au centre=</translation>
    </message>
    <message>
        <source>Side l=</source>
        <translation>Génératrice l=</translation>
    </message>
    <message>
        <source>Side m=</source>
        <translation>Diagonale m=</translation>
    </message>
    <message>
        <source>Side n=</source>
        <translation>Diagonale n=</translation>
    </message>
    <message>
        <source>Side d=</source>
        <comment>diameter</comment>
        <translation>Diamètre d=</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>its JPEG picture has more than %1 scans</source>
        <extracomment>Why a card file is not opened; it follows &quot;This file cannot be read: &quot;.</extracomment>
        <translation>son image JPEG compte plus de %1 passes</translation>
    </message>
</context>
<context>
    <name>CardOpener</name>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation>Ce fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The card saved in this picture is damaged.</source>
        <translation>La fiche enregistrée dans cette image est endommagée.</translation>
    </message>
    <message>
        <source>This file holds no saved card.</source>
        <translation>Ce fichier ne contient aucune fiche enregistrée.</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be found</source>
        <translation>son nom n&apos;est pas un texte valide, il est donc introuvable</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator</source>
        <translation>Calculatrice de géométrie Tessaly</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1</source>
        <translation>Seul le premier fichier a été ouvert&#xa0;; ceux-ci ont été ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1 … and %2 more files</source>
        <translation>Seul le premier fichier a été ouvert&#xa0;; ceux-ci ont été ignorés&#xa0;: %1 … et %2 autres fichiers</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Side a</source>
        <translation>Côté a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Côté b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Côté c</translation>
    </message>
    <message>
        <source>Side d</source>
        <translation>Côté d</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>Hauteur h</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Génératrice</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>  Central        Angle</source>
        <extracomment>Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks.</extracomment>
        <translation>  Angle        au centre</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>Rayon r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>Rayon R</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Side m</source>
        <translation>Diagonale m</translation>
    </message>
    <message>
        <source>Side n</source>
        <translation>Diagonale n</translation>
    </message>
    <message>
        <source>Side a;Side b;Side c</source>
        <translation>Côté a;Côté b;Côté c</translation>
    </message>
    <message>
        <source>A;Side b;Side c</source>
        <translation>A;Côté b;Côté c</translation>
    </message>
    <message>
        <source>Side a;B;Side c</source>
        <translation>Côté a;B;Côté c</translation>
    </message>
    <message>
        <source>Side a;Side b;C</source>
        <translation>Côté a;Côté b;C</translation>
    </message>
    <message>
        <source>( Side a &lt; Side c ; Side b &lt; Side c )</source>
        <translation>( Côté a &lt; Côté c ; Côté b &lt; Côté c )</translation>
    </message>
    <message>
        <source>Side a;A</source>
        <translation>Côté a;A</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c</source>
        <translation>Côté a = Côté b = Côté c</translation>
    </message>
    <message>
        <source>Side a;Side b;Side c;Side d</source>
        <translation>Côté a;Côté b;Côté c;Côté d</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d</source>
        <translation>Côté a = Côté c ; Côté b = Côté d</translation>
    </message>
    <message>
        <source>Side a;Diagonal</source>
        <translation>Côté a;Diagonale</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d ( Side a &lt; Side d&apos; )</source>
        <translation>Côté a = Côté c ; Côté b = Côté d ( Côté a &lt; Diagonale d&apos; )</translation>
    </message>
    <message>
        <source>Side a;Side h</source>
        <translation>Côté a;Hauteur h</translation>
    </message>
    <message>
        <source>Side m;Side n</source>
        <translation>Diagonale m;Diagonale n</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c = Side d</source>
        <translation>Côté a = Côté b = Côté c = Côté d</translation>
    </message>
    <message>
        <source>Side a;Side b;Side h</source>
        <translation>Côté a;Côté b;Hauteur h</translation>
    </message>
    <message>
        <source>Side b = Side d ( Side a &gt; Side c )</source>
        <translation>Côté b = Côté d ( Côté a &gt; Côté c )</translation>
    </message>
    <message>
        <source>Radius;Central Angle</source>
        <translation>Rayon;Angle au centre</translation>
    </message>
    <message>
        <source>Side a;Side b;Height</source>
        <translation>Côté a;Côté b;Hauteur</translation>
    </message>
    <message>
        <source>Side a = Side b = Side h</source>
        <translation>Côté a = Côté b = Hauteur h</translation>
    </message>
    <message>
        <source>Radius;Height</source>
        <translation>Rayon;Hauteur</translation>
    </message>
    <message>
        <source>Diameter;Height</source>
        <translation>Diamètre;Hauteur</translation>
    </message>
    <message>
        <source>Radius;Generatrix</source>
        <translation>Rayon;Génératrice</translation>
    </message>
    <message>
        <source>( Side r &lt; Side l )</source>
        <translation>( Rayon r &lt; Génératrice l )</translation>
    </message>
    <message>
        <source>Diameter;Generatrix</source>
        <translation>Diamètre;Génératrice</translation>
    </message>
    <message>
        <source>( Side d / 2 &lt; Side l )</source>
        <translation>( Diamètre d / 2 &lt; Génératrice l )</translation>
    </message>
    <message>
        <source>Height;Generatrix</source>
        <translation>Hauteur;Génératrice</translation>
    </message>
    <message>
        <source>( Side h &lt; Side l )</source>
        <translation>( Hauteur h &lt; Génératrice l )</translation>
    </message>
    <message>
        <source>Side r;Side R;Height</source>
        <translation>Rayon r;Rayon R;Hauteur</translation>
    </message>
    <message>
        <source>( Side r &lt; Side R )</source>
        <translation>( Rayon r &lt; Rayon R )</translation>
    </message>
    <message>
        <source>Side r;Side R;Generatrix</source>
        <translation>Rayon r;Rayon R;Génératrice</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Triangle(Triangle)</source>
        <translation>Triangle(Triangle)</translation>
    </message>
    <message>
        <source>Not a Triangle</source>
        <translation>Ce n&apos;est pas un triangle</translation>
    </message>
    <message>
        <source>RightTriangle</source>
        <translation>Triangle rectangle</translation>
    </message>
    <message>
        <source>Triangle(RightTriangle)</source>
        <translation>Triangle(Triangle rectangle)</translation>
    </message>
    <message>
        <source>EquilateralTriangle</source>
        <translation>Triangle équilatéral</translation>
    </message>
    <message>
        <source>Triangle(EquilateralTriangle)</source>
        <translation>Triangle(Triangle équilatéral)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle)</source>
        <translation>Quadrilatère(Rectangle)</translation>
    </message>
    <message>
        <source>Not a Rectangle</source>
        <translation>Ce n&apos;est pas un rectangle</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Quadrilateral(Rhombus)</source>
        <translation>Quadrilatère(Losange)</translation>
    </message>
    <message>
        <source>Not a Rhombus</source>
        <translation>Ce n&apos;est pas un losange</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Quadrilateral(Square)</source>
        <translation>Quadrilatère(Carré)</translation>
    </message>
    <message>
        <source>Not a Square</source>
        <translation>Ce n&apos;est pas un carré</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Quadrilateral(Trapezium)</source>
        <translation>Quadrilatère(Trapèze)</translation>
    </message>
    <message>
        <source>Not a Trapezium</source>
        <translation>Ce n&apos;est pas un trapèze</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Circle(Circle)</source>
        <translation>Cercle(Cercle)</translation>
    </message>
    <message>
        <source>Not a Circle</source>
        <translation>Ce n&apos;est pas un cercle</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur circulaire</translation>
    </message>
    <message>
        <source>Circle(Sector)</source>
        <translation>Cercle(Secteur circulaire)</translation>
    </message>
    <message>
        <source>Not a Sector</source>
        <translation>Ce n&apos;est pas un secteur circulaire</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Pavé droit</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid)</source>
        <translation>Pavé droit(Pavé droit)</translation>
    </message>
    <message>
        <source>Not a Cuboid</source>
        <translation>Ce n&apos;est pas un pavé droit</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cuboid(Cube)</source>
        <translation>Pavé droit(Cube)</translation>
    </message>
    <message>
        <source>Not a Cube</source>
        <translation>Ce n&apos;est pas un cube</translation>
    </message>
    <message>
        <source>Circular Cylinder</source>
        <translation>Cylindre de révolution</translation>
    </message>
    <message>
        <source>Not a Circular Cylinder</source>
        <translation>Ce n&apos;est pas un cylindre de révolution</translation>
    </message>
    <message>
        <source>Circular Cone</source>
        <translation>Cône de révolution</translation>
    </message>
    <message>
        <source>Not a Circular Cone</source>
        <translation>Ce n&apos;est pas un cône de révolution</translation>
    </message>
    <message>
        <source>Frustum of a Cone</source>
        <translation>Tronc de cône</translation>
    </message>
    <message>
        <source>Not a Frustum of a Cone</source>
        <translation>Ce n&apos;est pas un tronc de cône</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Boule</translation>
    </message>
    <message>
        <source>Not a Globe</source>
        <translation>Ce n&apos;est pas une boule</translation>
    </message>
    <message>
        <source>Quadrilateral</source>
        <translation>Quadrilatère</translation>
    </message>
    <message>
        <source>      Circular                Cylinder</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>      Cylindre                de révolution</translation>
    </message>
    <message>
        <source>   Frustum of a              Cone</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>   Tronc de              cône</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaly Geometry Calculator: area, perimeter, volume and surface area of plane figures and solids.</source>
        <translation>Calculatrice de géométrie Tessaly&#xa0;: aire, périmètre, volume et aire totale des figures planes et des solides.</translation>
    </message>
    <message>
        <source>A card picture saved by the program, to open.</source>
        <translation>Une image de fiche enregistrée par le programme, à ouvrir.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
</context>
<context>
    <name>FormulaSheet</name>
    <message>
        <source>Formula for %1</source>
        <extracomment>The title of a formula sheet; %1 is the name of a figure family.</extracomment>
        <translation>Formulaire : %1</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Radius; Central Angle</source>
        <translation>Rayon ; Angle au centre</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>θ = 360: Circle</source>
        <translation>θ = 360 : Cercle</translation>
    </message>
    <message>
        <source>r radius · d diameter · θ central angle in degrees (0 &lt; θ ≤ 360) · L arc length · S area · C perimeter · π = 3.14159265358979</source>
        <translation>r rayon · d diamètre · θ angle au centre en degrés (0 &lt; θ ≤ 360) · L longueur de l&apos;arc · S aire · C périmètre · π = 3.14159265358979</translation>
    </message>
    <message>
        <source>Radius; Height</source>
        <translation>Rayon ; Hauteur</translation>
    </message>
    <message>
        <source>Diameter; Height</source>
        <translation>Diamètre ; Hauteur</translation>
    </message>
    <message>
        <source>Radius; Generatrix</source>
        <translation>Rayon ; Génératrice</translation>
    </message>
    <message>
        <source>Diameter; Generatrix</source>
        <translation>Diamètre ; Génératrice</translation>
    </message>
    <message>
        <source>Height; Generatrix</source>
        <translation>Hauteur ; Génératrice</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · l generatrix (longer than r and h) · V volume · S surface area · s basal area</source>
        <translation>r rayon · d diamètre · h hauteur · l génératrice (plus longue que r et h) · V volume · S aire totale · s aire de la base</translation>
    </message>
    <message>
        <source>Side a; Side b; Height</source>
        <translation>Côté a ; Côté b ; Hauteur</translation>
    </message>
    <message>
        <source>a = b = h: Cube</source>
        <translation>a = b = h : Cube</translation>
    </message>
    <message>
        <source>a, b sides of the base · h height · V volume · S surface area · s basal area</source>
        <translation>a, b côtés de la base · h hauteur · V volume · S aire totale · s aire de la base</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · V volume · S surface area · s basal area</source>
        <translation>r rayon · d diamètre · h hauteur · V volume · S aire totale · s aire de la base</translation>
    </message>
    <message>
        <source>Side r; Side R; Height</source>
        <translation>Rayon r ; Rayon R ; Hauteur</translation>
    </message>
    <message>
        <source>Side r; Side R; Generatrix</source>
        <translation>Rayon r ; Rayon R ; Génératrice</translation>
    </message>
    <message>
        <source>r, R radii of the top and the base (r &lt; R) · h height · l generatrix · V volume · S surface area · s basal area</source>
        <translation>r, R rayons du dessus et de la base (r &lt; R) · h hauteur · l génératrice · V volume · S aire totale · s aire de la base</translation>
    </message>
    <message>
        <source>r radius · d diameter · V volume · S surface area</source>
        <translation>r rayon · d diamètre · V volume · S aire de la sphère</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c; Side d</source>
        <translation>Côté a ; Côté b ; Côté c ; Côté d</translation>
    </message>
    <message>
        <source>Side a; Diagonal</source>
        <translation>Côté a ; Diagonale</translation>
    </message>
    <message>
        <source>a = b: Square</source>
        <translation>a = b : Carré</translation>
    </message>
    <message>
        <source>Side a; Side h</source>
        <translation>Côté a ; Hauteur h</translation>
    </message>
    <message>
        <source>Side m; Side n</source>
        <translation>Diagonale m ; Diagonale n</translation>
    </message>
    <message>
        <source>a = h or m = n: Square</source>
        <translation>a = h ou m = n : Carré</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>Rayon r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>Rayon R</translation>
    </message>
    <message>
        <source>Side a; Side c; Side h</source>
        <translation>Côté a ; Côté c ; Hauteur h</translation>
    </message>
    <message>
        <source>a, b, c, d sides (trapezium: a &gt; c parallel) · d&apos; diagonal · m, n diagonals · h height · r, R radii of the inscribed and circumscribed circles · S area · C perimeter</source>
        <translation>a, b, c, d côtés (trapèze : a &gt; c parallèles) · d&apos; diagonale · m, n diagonales · h hauteur · r, R rayons des cercles inscrit et circonscrit · S aire · C périmètre</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c</source>
        <translation>Côté a ; Côté b ; Côté c</translation>
    </message>
    <message>
        <source>A; Side b; Side c</source>
        <translation>A ; Côté b ; Côté c</translation>
    </message>
    <message>
        <source>Side a; B; Side c</source>
        <translation>Côté a ; B ; Côté c</translation>
    </message>
    <message>
        <source>Side a; Side b; C</source>
        <translation>Côté a ; Côté b ; C</translation>
    </message>
    <message>
        <source>a² + b² = c², a² + c² = b² or b² + c² = a²: RightTriangle</source>
        <translation>a² + b² = c², a² + c² = b² ou b² + c² = a² : rectangle</translation>
    </message>
    <message>
        <source>a = b = c: EquilateralTriangle</source>
        <translation>a = b = c : équilatéral</translation>
    </message>
    <message>
        <source>one side empty</source>
        <translation>un côté vide</translation>
    </message>
    <message>
        <source>Side a; A</source>
        <translation>Côté a ; A</translation>
    </message>
    <message>
        <source>a, b, c sides · A, B, C angles in degrees, A opposite a · r, R radii of the inscribed and circumscribed circles · S area · C perimeter · H hypotenuse</source>
        <translation>a, b, c côtés · A, B, C angles en degrés, A opposé à a · r, R rayons des cercles inscrit et circonscrit · S aire · C périmètre · H hypoténuse</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Not a Function</source>
        <extracomment>Fits about 290 pixels on one line; a longer text wraps.</extracomment>
        <translation>Ce n&apos;est pas une fonction</translation>
    </message>
    <message>
        <source>Linear Function</source>
        <extracomment>The families of the function list, about 140 pixels wide.</extracomment>
        <translation>Fonction affine</translation>
    </message>
    <message>
        <source>Quadratic Function</source>
        <translation>Fonction du second degré</translation>
    </message>
    <message>
        <source>Cubics Function</source>
        <translation>Fonction du troisième degré</translation>
    </message>
    <message>
        <source>Sine Function</source>
        <translation>Fonction sinus</translation>
    </message>
    <message>
        <source>Cosine Function</source>
        <translation>Fonction cosinus</translation>
    </message>
    <message>
        <source>Tangent Function</source>
        <translation>Fonction tangente</translation>
    </message>
    <message>
        <source>Exponential Function</source>
        <translation>Fonction exponentielle</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Cut_Text%1(&amp;T)</source>
        <translation>Co&amp;uper (case %1)</translation>
    </message>
    <message>
        <source>Copy_Text%1(&amp;C)</source>
        <translation>Co&amp;pier (case %1)</translation>
    </message>
    <message>
        <source>Paste_Text%1(&amp;P)</source>
        <translation>C&amp;oller (case %1)</translation>
    </message>
    <message>
        <source>Delete_Text%1(&amp;D)</source>
        <translation>&amp;Supprimer (case %1)</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>BMP (*.bmp)</source>
        <translation>BMP (*.bmp)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>it is made up by the system as it is read, not a stored file</source>
        <extracomment>Why a file is not read as a picture; it follows &quot;This file cannot be read: &quot;.</extracomment>
        <translation>il est produit par le système à la lecture, ce n&apos;est pas un fichier enregistré</translation>
    </message>
</context>
<context>
    <name>PlaneFile</name>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type in the save dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <extracomment>File type in the save dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>Function graph</source>
        <translation>Courbe de fonction</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
</context>
<context>
    <name>Polygon</name>
    <message>
        <source>Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>Polygone régulier</translation>
    </message>
    <message>
        <source>Not a Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>Ce n&apos;est pas un polygone régulier</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>Périmètre*</translation>
    </message>
    <message>
        <source>Sum of Inner Angles*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>Somme des angles intérieurs*</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultField</name>
    <message>
        <source>Square*</source>
        <translation>Aire*</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <translation>Périmètre*</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Hypotenuse*</source>
        <translation>Hypoténuse*</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypoténuse</translation>
    </message>
    <message>
        <source>Diagonal*</source>
        <translation>Diagonale*</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Determine*</source>
        <translation>Nature*</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Arc Length*</source>
        <translation>Longueur de l&apos;arc*</translation>
    </message>
    <message>
        <source>Arc Length</source>
        <translation>Longueur de l&apos;arc</translation>
    </message>
    <message>
        <source>Diameter*</source>
        <translation>Diamètre*</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Radius*</source>
        <translation>Rayon*</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Volume*</source>
        <translation>Volume*</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Surface Area*</source>
        <translation>Aire totale*</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Aire totale</translation>
    </message>
    <message>
        <source>Basal Area*</source>
        <translation>Aire de la base*</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>Aire de la base</translation>
    </message>
    <message>
        <source>Side a*</source>
        <translation>Côté a*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Côté a</translation>
    </message>
    <message>
        <source>Side b*</source>
        <translation>Côté b*</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Côté b</translation>
    </message>
    <message>
        <source>Side h*</source>
        <translation>Hauteur h*</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>Hauteur h</translation>
    </message>
    <message>
        <source>Generatrix*</source>
        <translation>Génératrice*</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Génératrice</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Le fichier n&apos;a pas pu être ouvert&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>Le fichier est trop volumineux pour être ouvert (plus de %1&#xa0;Mo).</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>Le fichier n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text, which the TextBoard cannot open.</source>
        <translation>Le fichier est un texte UTF-16, que le Bloc-notes ne peut pas ouvrir.</translation>
    </message>
    <message>
        <source>The file has too many lines to open (more than %1).</source>
        <translation>Le fichier a trop de lignes pour être ouvert (plus de %1).</translation>
    </message>
</context>
<context>
    <name>ToolRegistry</name>
    <message>
        <source>TextBoard(&amp;T)...</source>
        <translation>&amp;Bloc-notes...</translation>
    </message>
    <message>
        <source>TextBoard(&amp;T)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>&amp;Bloc-notes</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)...</source>
        <translation>Ca&amp;lculatrice...</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>Ca&amp;lculatrice</translation>
    </message>
    <message>
        <source>Palette(&amp;E)...</source>
        <translation>&amp;Palette...</translation>
    </message>
    <message>
        <source>Palette(&amp;E)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>Regular Polygon Calculator(&amp;R)...</source>
        <translation>Polygones &amp;réguliers...</translation>
    </message>
    <message>
        <source>       Regular                Polygon</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>      Polygone              régulier</translation>
    </message>
    <message>
        <source>Function Graphing Calculator(&amp;G)...</source>
        <translation>&amp;Traceur de courbes...</translation>
    </message>
    <message>
        <source>     Function     Graph</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>   Traceur de      courbes</translation>
    </message>
    <message>
        <source>Working Sheet(&amp;K)</source>
        <translation>&amp;Détail des calculs</translation>
    </message>
    <message>
        <source>Focus(&amp;F)...</source>
        <translation>&amp;Fiche...</translation>
    </message>
    <message>
        <source>Focus(&amp;F)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>&amp;Fiche</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Formula(&amp;F)...</source>
        <translation>&amp;Formulaire...</translation>
    </message>
    <message>
        <source>Formula</source>
        <extracomment>Fits about 280 pixels; keep it short.</extracomment>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>About Tessaly Geometry Calculator(&amp;A)...</source>
        <translation>À &amp;propos de la calculatrice de géométrie Tessaly...</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>c&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1; the old contents are kept in %2</source>
        <translation>%1&#xa0;; l&apos;ancien contenu est conservé dans %2</translation>
    </message>
    <message>
        <source>it is a file of the running system, not a file on a disk</source>
        <translation>c&apos;est un fichier du système en marche, pas un fichier sur un disque</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1&#xa0;Mo</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1 is not computed: %2 has no value</source>
        <extracomment>%1 is a result&apos;s symbol, %2 the part of its formula, in numbers, that has no value (a root of a negative number, a division by zero).</extracomment>
        <translation>%1 n&apos;est pas calculé&#xa0;: %2 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>%1: %2 holds</source>
        <extracomment>A comparison of the working sheet: %1 in symbols, %2 in numbers.</extracomment>
        <translation>%1&#xa0;: %2 est vérifiée</translation>
    </message>
    <message>
        <source>%1: %2 does not hold</source>
        <translation>%1&#xa0;: %2 n&apos;est pas vérifiée</translation>
    </message>
    <message>
        <source>Given: %1</source>
        <extracomment>The measures typed, e.g. &quot;a = 3, b = 4, A = 30°&quot;.</extracomment>
        <translation>Données&#xa0;: %1</translation>
    </message>
    <message>
        <source>The measures do not form the figure.</source>
        <translation>Les mesures ne forment pas la figure.</translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation>Condition&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <extracomment>%1 is the figure the measures form (the verdict), %2 the comparison that shows it.</extracomment>
        <translation>%1, car %2</translation>
    </message>
</context>
<context>
    <name>WorkingSheet</name>
    <message>
        <source>PDF (*.pdf)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>Texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>geo::AboutBox</name>
    <message>
        <source>About Tessaly Geometry Calculator</source>
        <translation>À propos de la calculatrice de géométrie Tessaly</translation>
    </message>
    <message>
        <source>&gt;English</source>
        <extracomment>The language the program speaks, named in that language; the &quot;&gt;&quot; stays.</extracomment>
        <translation>&gt;Français</translation>
    </message>
    <message>
        <source>Geometry Calculator</source>
        <extracomment>The program&apos;s name after the brand; translated as in the window titles.</extracomment>
        <translation>Calculatrice de géométrie</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The edition; about 105 pixels at 14 points before it runs into the logo.</extracomment>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Staff</source>
        <extracomment>Shows the credits; about 33 pixels, room for about 90 before the copyright line.</extracomment>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Team Leader  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Chef d&apos;équipe  %1</translation>
    </message>
    <message>
        <source>Lead Designer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Concepteur principal  %1</translation>
    </message>
    <message>
        <source>Lead Programmer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Programmeur principal  %1</translation>
    </message>
    <message>
        <source>Lead Artist  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Graphiste principal  %1</translation>
    </message>
    <message>
        <source>Shows or hides the staff (Ctrl+S)</source>
        <translation>Affiche ou masque l&apos;équipe (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>geo::FocusCard</name>
    <message>
        <source>Focus card</source>
        <translation>Fiche résumé</translation>
    </message>
    <message>
        <source>   Tessaly Geometry Calculator</source>
        <extracomment>The card&apos;s header; the leading blanks are its indent.</extracomment>
        <translation>   Calculatrice de géométrie Tessaly</translation>
    </message>
    <message>
        <source>Capture the card</source>
        <translation>Capturer la fiche</translation>
    </message>
    <message>
        <source>Saves the card as a picture file (Ctrl+S)</source>
        <translation>Enregistre la fiche dans un fichier image (Ctrl+S)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Calculatrice de géométrie Tessaly Q8</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>geo::FormulaSheet</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Figure family</source>
        <translation>Famille de figures</translation>
    </message>
    <message>
        <source>Formula sheet</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>geo::MainWindow</name>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Calculatrice de géométrie Tessaly Q8</translation>
    </message>
    <message>
        <source>Plane Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>Géométrie plane</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>Géométrie dans l&apos;espace</translation>
    </message>
    <message>
        <source>Sample:</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Calculate(&amp;A)</source>
        <translation>C&amp;alculer</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>geo::SheetDrawing</name>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>The figure to scale</source>
        <translation>La figure à l&apos;échelle</translation>
    </message>
</context>
<context>
    <name>geo::WorkingWindow</name>
    <message>
        <source>Calculate to see the working.</source>
        <translation>Calculez pour voir le détail des calculs.</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator - Working Sheet</source>
        <translation>Calculatrice de géométrie Tessaly - Détail des calculs</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Détail des calculs</translation>
    </message>
    <message>
        <source>Sheet(&amp;H)</source>
        <translation>&amp;Feuille</translation>
    </message>
    <message>
        <source>Export(&amp;S)...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Print(&amp;P)...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Close(&amp;C)</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>The sheet was not saved: %1</source>
        <translation>La feuille n&apos;a pas été enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>it could not be written.</source>
        <translation>elle n&apos;a pas pu être écrite.</translation>
    </message>
</context>
<context>
    <name>geo::Workspace</name>
    <message>
        <source>Type*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>Type*</translation>
    </message>
    <message>
        <source>Method*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>Méthode*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Variant of the figure</source>
        <translation>Variante de la figure</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Measures to type</source>
        <translation>Mesures à saisir</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <extracomment>The name a screen reader gives an input slot for an angle, e.g. &quot;Angle A&quot;.</extracomment>
        <translation>Angle %1</translation>
    </message>
</context>
<context>
    <name>geo::calculator::CalculatorWindow</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Back space</source>
        <extracomment>The backspace key of the calculator pad; fits about 38 pixels at 6 points, a longer text is set smaller.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Options(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>geo::graph::GraphWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Function Graphing Calculator</source>
        <translation>Calculatrice de géométrie Tessaly - Traceur de courbes</translation>
    </message>
    <message>
        <source>Type*</source>
        <extracomment>Caption of the family list; fits about 49 pixels, a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>Type*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Retracer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The scale box and the scale bar beside it</extracomment>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Pointer coordinates</source>
        <translation>Coordonnées du pointeur</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>geo::options::OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Trigonometric Functions</source>
        <translation>Fonctions trigonométriques</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Save and Quit(&amp;S)</source>
        <translation>&amp;Enregistrer et quitter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>geo::palette::Board</name>
    <message>
        <source>Drawing board</source>
        <translation>Planche à dessin</translation>
    </message>
    <message>
        <source>Draws with the pen colour and width of the Options</source>
        <translation>Dessine avec la couleur et l&apos;épaisseur de trait des options</translation>
    </message>
</context>
<context>
    <name>geo::palette::PaletteWindow</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Save As(&amp;E)</source>
        <translation>En&amp;registrer sous</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Coordinate(&amp;C)</source>
        <translation>Re&amp;père</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The drawing has not been saved. Save it before the program ends?</source>
        <translation>Le dessin n&apos;a pas été enregistré. L&apos;enregistrer avant de quitter le programme&#xa0;?</translation>
    </message>
</context>
<context>
    <name>geo::polygon::PolygonWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Regular Polygon Calculator</source>
        <translation>Calculatrice de géométrie Tessaly - Polygones réguliers</translation>
    </message>
    <message>
        <source>Sides*</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>Côtés*</translation>
    </message>
    <message>
        <source>Side a</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. &quot;a&quot; is the symbol of the side.</extracomment>
        <translation>Côté a</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Périmètre</translation>
    </message>
    <message>
        <source>Sum of Inner Angles</source>
        <translation>Somme des angles intérieurs</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Côtés</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>geo::textboard::TextBoardWindow</name>
    <message>
        <source>TextBoard</source>
        <extracomment>The name of the text tool window</extracomment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Aucune imprimante n&apos;est disponible.</translation>
    </message>
    <message>
        <source>No default printer is set. Print... lets you choose one.</source>
        <translation>Aucune imprimante par défaut n&apos;est définie. Imprimer... permet d&apos;en choisir une.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As(&amp;E)...</source>
        <translation>En&amp;registrer sous...</translation>
    </message>
    <message>
        <source>Fast Print</source>
        <translation>Impression rapide</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Time/Date(&amp;D)</source>
        <translation>&amp;Heure/Date</translation>
    </message>
    <message>
        <source>Find(&amp;F)...</source>
        <translation>Re&amp;chercher...</translation>
    </message>
    <message>
        <source>Find Next(&amp;N)</source>
        <translation>Rechercher le sui&amp;vant</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Word Wrap(&amp;W)</source>
        <translation>&amp;Retour automatique à la ligne</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Le fichier n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation>Le texte n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Match case(&amp;C)</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Impossible de trouver «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The text has not been saved. Save it before the program ends?</source>
        <translation>Le texte n&apos;a pas été enregistré. L&apos;enregistrer avant de quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>The text of %1 has changed. Save it before the program ends?</source>
        <translation>Le texte de %1 a été modifié. L&apos;enregistrer avant de quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Word wrap is off: the text has a line of more than %1 characters, too long to wrap.</source>
        <translation>Le retour à la ligne est désactivé : le texte a une ligne de plus de %1 caractères, trop longue pour être coupée.</translation>
    </message>
</context>
</TS>

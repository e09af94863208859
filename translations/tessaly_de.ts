<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calculates the results from the typed measures (Ctrl+A)</source>
        <translation>Berechnet die Ergebnisse aus den eingegebenen Maßen (Strg+A)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Empties the slots and the results (Shift+Del)</source>
        <translation>Leert die Eingabefelder und die Ergebnisse (Umschalt+Entf)</translation>
    </message>
    <message>
        <source>Back space</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Removes the last character of the marked slot</source>
        <translation>Entfernt das letzte Zeichen im markierten Eingabefeld</translation>
    </message>
    <message>
        <source>Mark slot 1</source>
        <translation>Eingabefeld 1 markieren</translation>
    </message>
    <message>
        <source>The keypad types into the marked slot</source>
        <translation>Die Tastatur schreibt in das markierte Eingabefeld</translation>
    </message>
    <message>
        <source>Mark slot 2</source>
        <translation>Eingabefeld 2 markieren</translation>
    </message>
    <message>
        <source>Mark slot 3</source>
        <translation>Eingabefeld 3 markieren</translation>
    </message>
    <message>
        <source>Mark slot 4</source>
        <translation>Eingabefeld 4 markieren</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Click to switch to this figure</source>
        <translation>Klicken, um zu dieser Figur zu wechseln</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x hoch 2</translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation>x hoch 3</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Seiten der Optionen</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Hintergrundbild auswählen</translation>
    </message>
    <message>
        <source>Draw width</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Farbmuster</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Square</source>
        <extracomment>The area of the figure, beside its value; a row name of about 110 pixels.</extracomment>
        <translation>Flächeninhalt</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Bestimmung</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>Grundfläche</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Mantellinie</translation>
    </message>
    <message>
        <source>Side a=</source>
        <translation>Seite a=</translation>
    </message>
    <message>
        <source>Side b=</source>
        <translation>Seite b=</translation>
    </message>
    <message>
        <source>Side c=</source>
        <translation>Seite c=</translation>
    </message>
    <message>
        <source>Sin a=</source>
        <translation>Winkel a=</translation>
    </message>
    <message>
        <source>Sin b=</source>
        <translation>Winkel b=</translation>
    </message>
    <message>
        <source>Sin c=</source>
        <translation>Winkel c=</translation>
    </message>
    <message>
        <source>Side r=</source>
        <translation>Radius r=</translation>
    </message>
    <message>
        <source>Side R=</source>
        <translation>Radius R=</translation>
    </message>
    <message>
        <source>Side d=</source>
        <translation>Strecke d=</translation>
    </message>
    <message>
        <source>Side d&apos;=</source>
        <translation>Diagonale d&apos;=</translation>
    </message>
    <message>
        <source>Side h=</source>
        <translation>Höhe h=</translation>
    </message>
    <message>
        <source>Central Angle=</source>
        <translation>Zentriwinkel=</translation>
    </message>
    <message>
        <source>Side l=</source>
        <translation>Mantellinie l=</translation>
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
        <translation>Durchmesser d=</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>its JPEG picture has more than %1 scans</source>
        <extracomment>Why a card file is not opened; it follows &quot;This file cannot be read: &quot;.</extracomment>
        <translation>ihr JPEG-Bild hat mehr als %1 Scans</translation>
    </message>
</context>
<context>
    <name>CardOpener</name>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation>Diese Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The card saved in this picture is damaged.</source>
        <translation>Die in diesem Bild gespeicherte Karte ist beschädigt.</translation>
    </message>
    <message>
        <source>This file holds no saved card.</source>
        <translation>Diese Datei enthält keine gespeicherte Karte.</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be found</source>
        <translation>ihr Name ist kein gültiger Text, daher kann sie nicht gefunden werden</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator</source>
        <translation>Tessaly Geometrie-Rechner</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1</source>
        <translation>Nur die erste Datei wurde geöffnet; diese wurden ignoriert: %1</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1 … and %2 more files</source>
        <translation>Nur die erste Datei wurde geöffnet; diese wurden ignoriert: %1 … und %2 weitere Dateien</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Seite c</translation>
    </message>
    <message>
        <source>Side d</source>
        <translation>Seite d</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>Höhe h</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Mantellinie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>  Central        Angle</source>
        <extracomment>Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks.</extracomment>
        <translation>  Zentri-        winkel</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>Radius r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>Radius R</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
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
        <translation>Seite a;Seite b;Seite c</translation>
    </message>
    <message>
        <source>A;Side b;Side c</source>
        <translation>A;Seite b;Seite c</translation>
    </message>
    <message>
        <source>Side a;B;Side c</source>
        <translation>Seite a;B;Seite c</translation>
    </message>
    <message>
        <source>Side a;Side b;C</source>
        <translation>Seite a;Seite b;C</translation>
    </message>
    <message>
        <source>( Side a &lt; Side c ; Side b &lt; Side c )</source>
        <translation>( Seite a &lt; Seite c ; Seite b &lt; Seite c )</translation>
    </message>
    <message>
        <source>Side a;A</source>
        <translation>Seite a;A</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c</source>
        <translation>Seite a = Seite b = Seite c</translation>
    </message>
    <message>
        <source>Side a;Side b;Side c;Side d</source>
        <translation>Seite a;Seite b;Seite c;Seite d</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d</source>
        <translation>Seite a = Seite c ; Seite b = Seite d</translation>
    </message>
    <message>
        <source>Side a;Diagonal</source>
        <translation>Seite a;Diagonale</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d ( Side a &lt; Side d&apos; )</source>
        <translation>Seite a = Seite c ; Seite b = Seite d ( Seite a &lt; Diagonale d&apos; )</translation>
    </message>
    <message>
        <source>Side a;Side h</source>
        <translation>Seite a;Höhe h</translation>
    </message>
    <message>
        <source>Side m;Side n</source>
        <translation>Diagonale m;Diagonale n</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c = Side d</source>
        <translation>Seite a = Seite b = Seite c = Seite d</translation>
    </message>
    <message>
        <source>Side a;Side b;Side h</source>
        <translation>Seite a;Seite b;Höhe h</translation>
    </message>
    <message>
        <source>Side b = Side d ( Side a &gt; Side c )</source>
        <translation>Seite b = Seite d ( Seite a &gt; Seite c )</translation>
    </message>
    <message>
        <source>Radius;Central Angle</source>
        <translation>Radius;Zentriwinkel</translation>
    </message>
    <message>
        <source>Side a;Side b;Height</source>
        <translation>Seite a;Seite b;Höhe</translation>
    </message>
    <message>
        <source>Side a = Side b = Side h</source>
        <translation>Seite a = Seite b = Höhe h</translation>
    </message>
    <message>
        <source>Radius;Height</source>
        <translation>Radius;Höhe</translation>
    </message>
    <message>
        <source>Diameter;Height</source>
        <translation>Durchmesser;Höhe</translation>
    </message>
    <message>
        <source>Radius;Generatrix</source>
        <translation>Radius;Mantellinie</translation>
    </message>
    <message>
        <source>( Side r &lt; Side l )</source>
        <translation>( Radius r &lt; Mantellinie l )</translation>
    </message>
    <message>
        <source>Diameter;Generatrix</source>
        <translation>Durchmesser;Mantellinie</translation>
    </message>
    <message>
        <source>( Side d / 2 &lt; Side l )</source>
        <translation>( Durchmesser d / 2 &lt; Mantellinie l )</translation>
    </message>
    <message>
        <source>Height;Generatrix</source>
        <translation>Höhe;Mantellinie</translation>
    </message>
    <message>
        <source>( Side h &lt; Side l )</source>
        <translation>( Höhe h &lt; Mantellinie l )</translation>
    </message>
    <message>
        <source>Side r;Side R;Height</source>
        <translation>Radius r;Radius R;Höhe</translation>
    </message>
    <message>
        <source>( Side r &lt; Side R )</source>
        <translation>( Radius r &lt; Radius R )</translation>
    </message>
    <message>
        <source>Side r;Side R;Generatrix</source>
        <translation>Radius r;Radius R;Mantellinie</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Triangle(Triangle)</source>
        <translation>Dreieck(Dreieck)</translation>
    </message>
    <message>
        <source>Not a Triangle</source>
        <translation>Kein Dreieck</translation>
    </message>
    <message>
        <source>RightTriangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Triangle(RightTriangle)</source>
        <translation>Dreieck(rechtwinklig)</translation>
    </message>
    <message>
        <source>EquilateralTriangle</source>
        <translation>Gleichseitiges Dreieck</translation>
    </message>
    <message>
        <source>Triangle(EquilateralTriangle)</source>
        <translation>Dreieck(gleichseitig)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle)</source>
        <translation>Viereck(Rechteck)</translation>
    </message>
    <message>
        <source>Not a Rectangle</source>
        <translation>Kein Rechteck</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Quadrilateral(Rhombus)</source>
        <translation>Viereck(Raute)</translation>
    </message>
    <message>
        <source>Not a Rhombus</source>
        <translation>Keine Raute</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Quadrilateral(Square)</source>
        <translation>Viereck(Quadrat)</translation>
    </message>
    <message>
        <source>Not a Square</source>
        <translation>Kein Quadrat</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Quadrilateral(Trapezium)</source>
        <translation>Viereck(Trapez)</translation>
    </message>
    <message>
        <source>Not a Trapezium</source>
        <translation>Kein Trapez</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Circle(Circle)</source>
        <translation>Kreis(Kreis)</translation>
    </message>
    <message>
        <source>Not a Circle</source>
        <translation>Kein Kreis</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Kreisausschnitt</translation>
    </message>
    <message>
        <source>Circle(Sector)</source>
        <translation>Kreis(Kreisausschnitt)</translation>
    </message>
    <message>
        <source>Not a Sector</source>
        <translation>Kein Kreisausschnitt</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid)</source>
        <translation>Quader(Quader)</translation>
    </message>
    <message>
        <source>Not a Cuboid</source>
        <translation>Kein Quader</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Cuboid(Cube)</source>
        <translation>Quader(Würfel)</translation>
    </message>
    <message>
        <source>Not a Cube</source>
        <translation>Kein Würfel</translation>
    </message>
    <message>
        <source>Circular Cylinder</source>
        <translation>Kreiszylinder</translation>
    </message>
    <message>
        <source>Not a Circular Cylinder</source>
        <translation>Kein Kreiszylinder</translation>
    </message>
    <message>
        <source>Circular Cone</source>
        <translation>Kreiskegel</translation>
    </message>
    <message>
        <source>Not a Circular Cone</source>
        <translation>Kein Kreiskegel</translation>
    </message>
    <message>
        <source>Frustum of a Cone</source>
        <translation>Kegelstumpf</translation>
    </message>
    <message>
        <source>Not a Frustum of a Cone</source>
        <translation>Kein Kegelstumpf</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Not a Globe</source>
        <translation>Keine Kugel</translation>
    </message>
    <message>
        <source>Quadrilateral</source>
        <translation>Viereck</translation>
    </message>
    <message>
        <source>      Circular                Cylinder</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>      Kreis-                zylinder</translation>
    </message>
    <message>
        <source>   Frustum of a              Cone</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>   Kegel-              stumpf</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaly Geometry Calculator: area, perimeter, volume and surface area of plane figures and solids.</source>
        <translation>Tessaly Geometrie-Rechner: Flächeninhalt, Umfang, Volumen und Oberfläche ebener Figuren und Körper.</translation>
    </message>
    <message>
        <source>A card picture saved by the program, to open.</source>
        <translation>Ein vom Programm gespeichertes Kartenbild, das geöffnet werden soll.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
</context>
<context>
    <name>FormulaSheet</name>
    <message>
        <source>Formula for %1</source>
        <extracomment>The title of a formula sheet; %1 is the name of a figure family.</extracomment>
        <translation>Formeln: %1</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Radius; Central Angle</source>
        <translation>Radius; Zentriwinkel</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Bestimmung</translation>
    </message>
    <message>
        <source>θ = 360: Circle</source>
        <translation>θ = 360: Kreis</translation>
    </message>
    <message>
        <source>r radius · d diameter · θ central angle in degrees (0 &lt; θ ≤ 360) · L arc length · S area · C perimeter · π = 3.14159265358979</source>
        <translation>r Radius · d Durchmesser · θ Zentriwinkel in Grad (0 &lt; θ ≤ 360) · L Bogenlänge · S Flächeninhalt · C Umfang · π = 3.14159265358979</translation>
    </message>
    <message>
        <source>Radius; Height</source>
        <translation>Radius; Höhe</translation>
    </message>
    <message>
        <source>Diameter; Height</source>
        <translation>Durchmesser; Höhe</translation>
    </message>
    <message>
        <source>Radius; Generatrix</source>
        <translation>Radius; Mantellinie</translation>
    </message>
    <message>
        <source>Diameter; Generatrix</source>
        <translation>Durchmesser; Mantellinie</translation>
    </message>
    <message>
        <source>Height; Generatrix</source>
        <translation>Höhe; Mantellinie</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · l generatrix (longer than r and h) · V volume · S surface area · s basal area</source>
        <translation>r Radius · d Durchmesser · h Höhe · l Mantellinie (länger als r und h) · V Volumen · S Oberfläche · s Grundfläche</translation>
    </message>
    <message>
        <source>Side a; Side b; Height</source>
        <translation>Seite a; Seite b; Höhe</translation>
    </message>
    <message>
        <source>a = b = h: Cube</source>
        <translation>a = b = h: Würfel</translation>
    </message>
    <message>
        <source>a, b sides of the base · h height · V volume · S surface area · s basal area</source>
        <translation>a, b Seiten der Grundfläche · h Höhe · V Volumen · S Oberfläche · s Grundfläche</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · V volume · S surface area · s basal area</source>
        <translation>r Radius · d Durchmesser · h Höhe · V Volumen · S Oberfläche · s Grundfläche</translation>
    </message>
    <message>
        <source>Side r; Side R; Height</source>
        <translation>Radius r; Radius R; Höhe</translation>
    </message>
    <message>
        <source>Side r; Side R; Generatrix</source>
        <translation>Radius r; Radius R; Mantellinie</translation>
    </message>
    <message>
        <source>r, R radii of the top and the base (r &lt; R) · h height · l generatrix · V volume · S surface area · s basal area</source>
        <translation>r, R Radien der Deck- und der Grundfläche (r &lt; R) · h Höhe · l Mantellinie · V Volumen · S Oberfläche · s Grundfläche</translation>
    </message>
    <message>
        <source>r radius · d diameter · V volume · S surface area</source>
        <translation>r Radius · d Durchmesser · V Volumen · S Oberfläche</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c; Side d</source>
        <translation>Seite a; Seite b; Seite c; Seite d</translation>
    </message>
    <message>
        <source>Side a; Diagonal</source>
        <translation>Seite a; Diagonale</translation>
    </message>
    <message>
        <source>a = b: Square</source>
        <translation>a = b: Quadrat</translation>
    </message>
    <message>
        <source>Side a; Side h</source>
        <translation>Seite a; Höhe h</translation>
    </message>
    <message>
        <source>Side m; Side n</source>
        <translation>Diagonale m; Diagonale n</translation>
    </message>
    <message>
        <source>a = h or m = n: Square</source>
        <translation>a = h oder m = n: Quadrat</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>Radius r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>Radius R</translation>
    </message>
    <message>
        <source>Side a; Side c; Side h</source>
        <translation>Seite a; Seite c; Höhe h</translation>
    </message>
    <message>
        <source>a, b, c, d sides (trapezium: a &gt; c parallel) · d&apos; diagonal · m, n diagonals · h height · r, R radii of the inscribed and circumscribed circles · S area · C perimeter</source>
        <translation>a, b, c, d Seiten (Trapez: a &gt; c parallel) · d&apos; Diagonale · m, n Diagonalen · h Höhe · r, R Radien des In- und des Umkreises · S Flächeninhalt · C Umfang</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c</source>
        <translation>Seite a; Seite b; Seite c</translation>
    </message>
    <message>
        <source>A; Side b; Side c</source>
        <translation>A; Seite b; Seite c</translation>
    </message>
    <message>
        <source>Side a; B; Side c</source>
        <translation>Seite a; B; Seite c</translation>
    </message>
    <message>
        <source>Side a; Side b; C</source>
        <translation>Seite a; Seite b; C</translation>
    </message>
    <message>
        <source>a² + b² = c², a² + c² = b² or b² + c² = a²: RightTriangle</source>
        <translation>a² + b² = c², a² + c² = b² oder b² + c² = a²: rechtwinklig</translation>
    </message>
    <message>
        <source>a = b = c: EquilateralTriangle</source>
        <translation>a = b = c: gleichseitig</translation>
    </message>
    <message>
        <source>one side empty</source>
        <translation>eine Seite leer</translation>
    </message>
    <message>
        <source>Side a; A</source>
        <translation>Seite a; A</translation>
    </message>
    <message>
        <source>a, b, c sides · A, B, C angles in degrees, A opposite a · r, R radii of the inscribed and circumscribed circles · S area · C perimeter · H hypotenuse</source>
        <translation>a, b, c Seiten · A, B, C Winkel in Grad, A gegenüber a · r, R Radien des In- und des Umkreises · S Flächeninhalt · C Umfang · H Hypotenuse</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Not a Function</source>
        <extracomment>Fits about 290 pixels on one line; a longer text wraps.</extracomment>
        <translation>Keine Funktion</translation>
    </message>
    <message>
        <source>Linear Function</source>
        <extracomment>The families of the function list, about 140 pixels wide.</extracomment>
        <translation>Lineare Funktion</translation>
    </message>
    <message>
        <source>Quadratic Function</source>
        <translation>Quadratische Funktion</translation>
    </message>
    <message>
        <source>Cubics Function</source>
        <translation>Kubische Funktion</translation>
    </message>
    <message>
        <source>Sine Function</source>
        <translation>Sinusfunktion</translation>
    </message>
    <message>
        <source>Cosine Function</source>
        <translation>Kosinusfunktion</translation>
    </message>
    <message>
        <source>Tangent Function</source>
        <translation>Tangensfunktion</translation>
    </message>
    <message>
        <source>Exponential Function</source>
        <translation>Exponentialfunktion</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Cut_Text%1(&amp;T)</source>
        <translation>Ausschneiden_Text%1(&amp;A)</translation>
    </message>
    <message>
        <source>Copy_Text%1(&amp;C)</source>
        <translation>Kopieren_Text%1(&amp;K)</translation>
    </message>
    <message>
        <source>Paste_Text%1(&amp;P)</source>
        <translation>Einfügen_Text%1(&amp;E)</translation>
    </message>
    <message>
        <source>Delete_Text%1(&amp;D)</source>
        <translation>Löschen_Text%1(&amp;L)</translation>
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
        <translation>sie wird vom System beim Lesen erzeugt und ist keine gespeicherte Datei</translation>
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
        <translation>Funktionsgraph</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>Polygon</name>
    <message>
        <source>Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>Regelmäßiges Vieleck</translation>
    </message>
    <message>
        <source>Not a Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>Kein regelmäßiges Vieleck</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>Umfang*</translation>
    </message>
    <message>
        <source>Sum of Inner Angles*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>Innenwinkelsumme*</translation>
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
        <translation>Flächeninhalt*</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Flächeninhalt</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <translation>Umfang*</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Hypotenuse*</source>
        <translation>Hypotenuse*</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypotenuse</translation>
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
        <translation>Bestimmung*</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Bestimmung</translation>
    </message>
    <message>
        <source>Arc Length*</source>
        <translation>Bogenlänge*</translation>
    </message>
    <message>
        <source>Arc Length</source>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>Diameter*</source>
        <translation>Durchmesser*</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Radius*</source>
        <translation>Radius*</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Volume*</source>
        <translation>Volumen*</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Surface Area*</source>
        <translation>Oberfläche*</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Basal Area*</source>
        <translation>Grundfläche*</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>Grundfläche</translation>
    </message>
    <message>
        <source>Side a*</source>
        <translation>Seite a*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side b*</source>
        <translation>Seite b*</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Side h*</source>
        <translation>Höhe h*</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>Höhe h</translation>
    </message>
    <message>
        <source>Generatrix*</source>
        <translation>Mantellinie*</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Mantellinie</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>Die Datei ist zu groß zum Öffnen (mehr als %1 MB).</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>Die Datei ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text, which the TextBoard cannot open.</source>
        <translation>Die Datei enthält UTF-16-Text, den der Texteditor nicht öffnen kann.</translation>
    </message>
    <message>
        <source>The file has too many lines to open (more than %1).</source>
        <translation>Die Datei hat zu viele Zeilen zum Öffnen (mehr als %1).</translation>
    </message>
</context>
<context>
    <name>ToolRegistry</name>
    <message>
        <source>TextBoard(&amp;T)...</source>
        <translation>Texteditor(&amp;T)...</translation>
    </message>
    <message>
        <source>TextBoard(&amp;T)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>Texteditor(&amp;T)</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)...</source>
        <translation>Taschenrechner(&amp;R)...</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>Taschenrechner(&amp;R)</translation>
    </message>
    <message>
        <source>Palette(&amp;E)...</source>
        <translation>Palette(&amp;E)...</translation>
    </message>
    <message>
        <source>Palette(&amp;E)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>Palette(&amp;E)</translation>
    </message>
    <message>
        <source>Regular Polygon Calculator(&amp;R)...</source>
        <translation>Rechner für regelmäßige Vielecke(&amp;V)...</translation>
    </message>
    <message>
        <source>       Regular                Polygon</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>       Regelmäßiges                Vieleck</translation>
    </message>
    <message>
        <source>Function Graphing Calculator(&amp;G)...</source>
        <translation>Funktionsplotter(&amp;F)...</translation>
    </message>
    <message>
        <source>     Function     Graph</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>     Funktions-     graph</translation>
    </message>
    <message>
        <source>Working Sheet(&amp;K)</source>
        <translation>Rechenweg(&amp;W)</translation>
    </message>
    <message>
        <source>Focus(&amp;F)...</source>
        <translation>Fokus(&amp;O)...</translation>
    </message>
    <message>
        <source>Focus(&amp;F)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>Fokus(&amp;O)</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>Optionen(&amp;P)...</translation>
    </message>
    <message>
        <source>Formula(&amp;F)...</source>
        <translation>Formeln(&amp;M)...</translation>
    </message>
    <message>
        <source>Formula</source>
        <extracomment>Fits about 280 pixels; keep it short.</extracomment>
        <translation>Formeln</translation>
    </message>
    <message>
        <source>About Tessaly Geometry Calculator(&amp;A)...</source>
        <translation>Über Tessaly Geometrie-Rechner(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1; the old contents are kept in %2</source>
        <translation>%1; der alte Inhalt bleibt in %2 erhalten</translation>
    </message>
    <message>
        <source>it is a file of the running system, not a file on a disk</source>
        <translation>es ist eine Datei des laufenden Systems, keine Datei auf einem Datenträger</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1 is not computed: %2 has no value</source>
        <extracomment>%1 is a result&apos;s symbol, %2 the part of its formula, in numbers, that has no value (a root of a negative number, a division by zero).</extracomment>
        <translation>%1 wird nicht berechnet: %2 hat keinen Wert</translation>
    </message>
    <message>
        <source>%1: %2 holds</source>
        <extracomment>A comparison of the working sheet: %1 in symbols, %2 in numbers.</extracomment>
        <translation>%1: %2 gilt</translation>
    </message>
    <message>
        <source>%1: %2 does not hold</source>
        <translation>%1: %2 gilt nicht</translation>
    </message>
    <message>
        <source>Given: %1</source>
        <extracomment>The measures typed, e.g. &quot;a = 3, b = 4, A = 30°&quot;.</extracomment>
        <translation>Gegeben: %1</translation>
    </message>
    <message>
        <source>The measures do not form the figure.</source>
        <translation>Die Maße ergeben die Figur nicht.</translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation>Bedingung: %1</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <extracomment>%1 is the figure the measures form (the verdict), %2 the comparison that shows it.</extracomment>
        <translation>%1, da %2</translation>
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
        <translation>Text (*.txt)</translation>
    </message>
</context>
<context>
    <name>geo::AboutBox</name>
    <message>
        <source>About Tessaly Geometry Calculator</source>
        <translation>Über Tessaly Geometrie-Rechner</translation>
    </message>
    <message>
        <source>&gt;English</source>
        <extracomment>The language the program speaks, named in that language; the &quot;&gt;&quot; stays.</extracomment>
        <translation>&gt;Deutsch</translation>
    </message>
    <message>
        <source>Geometry Calculator</source>
        <extracomment>The program&apos;s name after the brand; translated as in the window titles.</extracomment>
        <translation>Geometrie-Rechner</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The edition; about 105 pixels at 14 points before it runs into the logo.</extracomment>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Staff</source>
        <extracomment>Shows the credits; about 33 pixels, room for about 90 before the copyright line.</extracomment>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team Leader  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Projektleitung  %1</translation>
    </message>
    <message>
        <source>Lead Designer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Leitung Design  %1</translation>
    </message>
    <message>
        <source>Lead Programmer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Leitung Programmierung  %1</translation>
    </message>
    <message>
        <source>Lead Artist  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Leitung Grafik  %1</translation>
    </message>
    <message>
        <source>Shows or hides the staff (Ctrl+S)</source>
        <translation>Zeigt oder verbirgt das Team (Strg+S)</translation>
    </message>
</context>
<context>
    <name>geo::FocusCard</name>
    <message>
        <source>Focus card</source>
        <translation>Fokuskarte</translation>
    </message>
    <message>
        <source>   Tessaly Geometry Calculator</source>
        <extracomment>The card&apos;s header; the leading blanks are its indent.</extracomment>
        <translation>   Tessaly Geometrie-Rechner</translation>
    </message>
    <message>
        <source>Capture the card</source>
        <translation>Karte aufnehmen</translation>
    </message>
    <message>
        <source>Saves the card as a picture file (Ctrl+S)</source>
        <translation>Speichert die Karte als Bilddatei (Strg+S)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Tessaly Geometrie-Rechner Q8</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>geo::FormulaSheet</name>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Figure family</source>
        <translation>Figurenfamilie</translation>
    </message>
    <message>
        <source>Formula sheet</source>
        <translation>Formelblatt</translation>
    </message>
</context>
<context>
    <name>geo::MainWindow</name>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Tessaly Geometrie-Rechner Q8</translation>
    </message>
    <message>
        <source>Plane Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>Ebene Geometrie</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>Räumliche Geometrie</translation>
    </message>
    <message>
        <source>Sample:</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;B)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Ausschneiden(&amp;A)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Kopieren(&amp;K)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>Einfügen(&amp;E)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Löschen(&amp;L)</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>Leeren(&amp;N)</translation>
    </message>
    <message>
        <source>Calculate(&amp;A)</source>
        <translation>Berechnen(&amp;R)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Extras(&amp;X)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Hilfe(&amp;H)</translation>
    </message>
</context>
<context>
    <name>geo::SheetDrawing</name>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>The figure to scale</source>
        <translation>Die Figur maßstabsgetreu</translation>
    </message>
</context>
<context>
    <name>geo::WorkingWindow</name>
    <message>
        <source>Calculate to see the working.</source>
        <translation>Berechnen Sie, um den Rechenweg zu sehen.</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator - Working Sheet</source>
        <translation>Tessaly Geometrie-Rechner - Rechenweg</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Sheet(&amp;H)</source>
        <translation>Blatt(&amp;B)</translation>
    </message>
    <message>
        <source>Export(&amp;S)...</source>
        <translation>Exportieren(&amp;E)...</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Print(&amp;P)...</source>
        <translation>Drucken(&amp;D)...</translation>
    </message>
    <message>
        <source>Close(&amp;C)</source>
        <translation>Schließen(&amp;S)</translation>
    </message>
    <message>
        <source>The sheet was not saved: %1</source>
        <translation>Das Blatt wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>it could not be written.</source>
        <translation>es konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>geo::Workspace</name>
    <message>
        <source>Type*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>Art*</translation>
    </message>
    <message>
        <source>Method*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>Methode*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Variant of the figure</source>
        <translation>Variante der Figur</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Measures to type</source>
        <translation>Einzugebende Maße</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <extracomment>The name a screen reader gives an input slot for an angle, e.g. &quot;Angle A&quot;.</extracomment>
        <translation>Winkel %1</translation>
    </message>
</context>
<context>
    <name>geo::calculator::CalculatorWindow</name>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Back space</source>
        <extracomment>The backspace key of the calculator pad; fits about 38 pixels at 6 points, a longer text is set smaller.</extracomment>
        <translation>Rück</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;B)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Kopieren(&amp;K)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>Einfügen(&amp;E)</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>Löschen(&amp;L)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Extras(&amp;X)</translation>
    </message>
    <message>
        <source>Options(&amp;O)</source>
        <translation>Optionen(&amp;O)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>geo::graph::GraphWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Function Graphing Calculator</source>
        <translation>Tessaly Geometrie-Rechner - Funktionsplotter</translation>
    </message>
    <message>
        <source>Type*</source>
        <extracomment>Caption of the family list; fits about 49 pixels, a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>Art*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The scale box and the scale bar beside it</extracomment>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Pointer coordinates</source>
        <translation>Koordinaten des Mauszeigers</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>geo::options::OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Trigonometric Functions</source>
        <translation>Trigonometrische Funktionen</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Save and Quit(&amp;S)</source>
        <translation>Speichern und beenden(&amp;S)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>geo::palette::Board</name>
    <message>
        <source>Drawing board</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Draws with the pen colour and width of the Options</source>
        <translation>Zeichnet mit Stiftfarbe und Strichstärke aus den Optionen</translation>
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
        <translation>Datei(&amp;D)</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>Neu(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>Öffnen(&amp;F)</translation>
    </message>
    <message>
        <source>Save As(&amp;E)</source>
        <translation>Speichern unter(&amp;U)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;B)</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>Rückgängig(&amp;R)</translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation>Wiederholen(&amp;W)</translation>
    </message>
    <message>
        <source>Coordinate(&amp;C)</source>
        <translation>Koordinaten(&amp;K)</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>Leeren(&amp;L)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Extras(&amp;X)</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>Optionen(&amp;O)...</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The drawing has not been saved. Save it before the program ends?</source>
        <translation>Die Zeichnung wurde nicht gespeichert. Vor dem Beenden des Programms speichern?</translation>
    </message>
</context>
<context>
    <name>geo::polygon::PolygonWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Regular Polygon Calculator</source>
        <translation>Tessaly Geometrie-Rechner - Regelmäßige Vielecke</translation>
    </message>
    <message>
        <source>Sides*</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>Ecken*</translation>
    </message>
    <message>
        <source>Side a</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. &quot;a&quot; is the symbol of the side.</extracomment>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Sum of Inner Angles</source>
        <translation>Innenwinkelsumme</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>geo::textboard::TextBoardWindow</name>
    <message>
        <source>TextBoard</source>
        <extracomment>The name of the text tool window</extracomment>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Es ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>No default printer is set. Print... lets you choose one.</source>
        <translation>Es ist kein Standarddrucker eingestellt. Mit Drucken... können Sie einen auswählen.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>Neu(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation>Öffnen(&amp;F)...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As(&amp;E)...</source>
        <translation>Speichern unter(&amp;U)...</translation>
    </message>
    <message>
        <source>Fast Print</source>
        <translation>Schnelldruck</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Beenden(&amp;B)</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>Rückgängig(&amp;R)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Ausschneiden(&amp;A)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Kopieren(&amp;K)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>Einfügen(&amp;E)</translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation>Löschen(&amp;L)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Alles markieren(&amp;M)</translation>
    </message>
    <message>
        <source>Time/Date(&amp;D)</source>
        <translation>Uhrzeit/Datum(&amp;Z)</translation>
    </message>
    <message>
        <source>Find(&amp;F)...</source>
        <translation>Suchen(&amp;S)...</translation>
    </message>
    <message>
        <source>Find Next(&amp;N)</source>
        <translation>Weitersuchen(&amp;W)</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>Datei(&amp;D)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;B)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>Ansicht(&amp;I)</translation>
    </message>
    <message>
        <source>Word Wrap(&amp;W)</source>
        <translation>Zeilenumbruch(&amp;U)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation>Der Text konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Match case(&amp;C)</source>
        <translation>Groß-/Kleinschreibung beachten(&amp;G)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The text has not been saved. Save it before the program ends?</source>
        <translation>Der Text wurde nicht gespeichert. Vor dem Beenden des Programms speichern?</translation>
    </message>
    <message>
        <source>The text of %1 has changed. Save it before the program ends?</source>
        <translation>Der Text von %1 wurde geändert. Vor dem Beenden des Programms speichern?</translation>
    </message>
    <message>
        <source>Word wrap is off: the text has a line of more than %1 characters, too long to wrap.</source>
        <translation>Der Zeilenumbruch ist aus: Der Text hat eine Zeile mit mehr als %1 Zeichen, zu lang zum Umbrechen.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calculates the results from the typed measures (Ctrl+A)</source>
        <translation>Calcula los resultados a partir de las medidas escritas (Ctrl+A)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Empties the slots and the results (Shift+Del)</source>
        <translation>Vacía las casillas y los resultados (Mayús+Supr)</translation>
    </message>
    <message>
        <source>Back space</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Removes the last character of the marked slot</source>
        <translation>Borra el último carácter de la casilla marcada</translation>
    </message>
    <message>
        <source>Mark slot 1</source>
        <translation>Marcar casilla 1</translation>
    </message>
    <message>
        <source>The keypad types into the marked slot</source>
        <translation>El teclado escribe en la casilla marcada</translation>
    </message>
    <message>
        <source>Mark slot 2</source>
        <translation>Marcar casilla 2</translation>
    </message>
    <message>
        <source>Mark slot 3</source>
        <translation>Marcar casilla 3</translation>
    </message>
    <message>
        <source>Mark slot 4</source>
        <translation>Marcar casilla 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Click to switch to this figure</source>
        <translation>Haga clic para pasar a esta figura</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x al cuadrado</translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation>x al cubo</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>Elegir una imagen de fondo</translation>
    </message>
    <message>
        <source>Draw width</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Muestra de color</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Elegir un color</translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Plot</source>
        <translation>Representar</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redibujar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Square</source>
        <extracomment>The area of the figure, beside its value; a row name of about 110 pixels.</extracomment>
        <translation>Área</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Lado a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Lado b</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation>Longitud del arco</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Área total</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>Área de la base</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Generatriz</translation>
    </message>
    <message>
        <source>Side a=</source>
        <translation>Lado a=</translation>
    </message>
    <message>
        <source>Side b=</source>
        <translation>Lado b=</translation>
    </message>
    <message>
        <source>Side c=</source>
        <translation>Lado c=</translation>
    </message>
    <message>
        <source>Sin a=</source>
        <translation>Sen a=</translation>
    </message>
    <message>
        <source>Sin b=</source>
        <translation>Sen b=</translation>
    </message>
    <message>
        <source>Sin c=</source>
        <translation>Sen c=</translation>
    </message>
    <message>
        <source>Side r=</source>
        <translation>Radio r=</translation>
    </message>
    <message>
        <source>Side R=</source>
        <translation>Radio R=</translation>
    </message>
    <message>
        <source>Side d=</source>
        <translation>d=</translation>
    </message>
    <message>
        <source>Side d&apos;=</source>
        <translation>Diagonal d&apos;=</translation>
    </message>
    <message>
        <source>Side h=</source>
        <translation>Altura h=</translation>
    </message>
    <message>
        <source>Central Angle=</source>
        <translation>Ángulo central=</translation>
    </message>
    <message>
        <source>Side l=</source>
        <translation>Generatriz l=</translation>
    </message>
    <message>
        <source>Side m=</source>
        <translation>Diagonal m=</translation>
    </message>
    <message>
        <source>Side n=</source>
        <translation>Diagonal n=</translation>
    </message>
    <message>
        <source>Side d=</source>
        <comment>diameter</comment>
        <translation>Diámetro d=</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>its JPEG picture has more than %1 scans</source>
        <extracomment>Why a card file is not opened; it follows &quot;This file cannot be read: &quot;.</extracomment>
        <translation>su imagen JPEG tiene más de %1 barridos</translation>
    </message>
</context>
<context>
    <name>CardOpener</name>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation>No se puede leer este archivo: %1.</translation>
    </message>
    <message>
        <source>The card saved in this picture is damaged.</source>
        <translation>La ficha guardada en esta imagen está dañada.</translation>
    </message>
    <message>
        <source>This file holds no saved card.</source>
        <translation>Este archivo no contiene ninguna ficha guardada.</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be found</source>
        <translation>su nombre no es un texto válido, así que no se puede encontrar</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator</source>
        <translation>Tessaly Calculadora Geométrica</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1</source>
        <translation>Solo se abrió el primer archivo; se han omitido estos: %1</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1 … and %2 more files</source>
        <translation>Solo se abrió el primer archivo; se han omitido estos: %1 … y %2 archivos más</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Side a</source>
        <translation>Lado a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Lado b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>Lado c</translation>
    </message>
    <message>
        <source>Side d</source>
        <translation>Lado d</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>Altura h</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Generatriz</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>  Central        Angle</source>
        <extracomment>Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks.</extracomment>
        <translation>  Ángulo        central</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>Radio r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>Radio R</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Side m</source>
        <translation>Diag. m</translation>
    </message>
    <message>
        <source>Side n</source>
        <translation>Diag. n</translation>
    </message>
    <message>
        <source>Side a;Side b;Side c</source>
        <translation>Lado a;Lado b;Lado c</translation>
    </message>
    <message>
        <source>A;Side b;Side c</source>
        <translation>A;Lado b;Lado c</translation>
    </message>
    <message>
        <source>Side a;B;Side c</source>
        <translation>Lado a;B;Lado c</translation>
    </message>
    <message>
        <source>Side a;Side b;C</source>
        <translation>Lado a;Lado b;C</translation>
    </message>
    <message>
        <source>( Side a &lt; Side c ; Side b &lt; Side c )</source>
        <translation>( Lado a &lt; Lado c ; Lado b &lt; Lado c )</translation>
    </message>
    <message>
        <source>Side a;A</source>
        <translation>Lado a;A</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c</source>
        <translation>Lado a = Lado b = Lado c</translation>
    </message>
    <message>
        <source>Side a;Side b;Side c;Side d</source>
        <translation>Lado a;Lado b;Lado c;Lado d</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d</source>
        <translation>Lado a = Lado c ; Lado b = Lado d</translation>
    </message>
    <message>
        <source>Side a;Diagonal</source>
        <translation>Lado a;Diagonal</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d ( Side a &lt; Side d&apos; )</source>
        <translation>Lado a = Lado c ; Lado b = Lado d ( Lado a &lt; Diagonal d&apos; )</translation>
    </message>
    <message>
        <source>Side a;Side h</source>
        <translation>Lado a;Altura h</translation>
    </message>
    <message>
        <source>Side m;Side n</source>
        <translation>Diag. m;Diag. n</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c = Side d</source>
        <translation>Lado a = Lado b = Lado c = Lado d</translation>
    </message>
    <message>
        <source>Side a;Side b;Side h</source>
        <translation>Lado a;Lado b;Altura h</translation>
    </message>
    <message>
        <source>Side b = Side d ( Side a &gt; Side c )</source>
        <translation>Lado b = Lado d ( Lado a &gt; Lado c )</translation>
    </message>
    <message>
        <source>Radius;Central Angle</source>
        <translation>Radio;Ángulo central</translation>
    </message>
    <message>
        <source>Side a;Side b;Height</source>
        <translation>Lado a;Lado b;Altura</translation>
    </message>
    <message>
        <source>Side a = Side b = Side h</source>
        <translation>Lado a = Lado b = Altura h</translation>
    </message>
    <message>
        <source>Radius;Height</source>
        <translation>Radio;Altura</translation>
    </message>
    <message>
        <source>Diameter;Height</source>
        <translation>Diámetro;Altura</translation>
    </message>
    <message>
        <source>Radius;Generatrix</source>
        <translation>Radio;Generatriz</translation>
    </message>
    <message>
        <source>( Side r &lt; Side l )</source>
        <translation>( Radio r &lt; Generatriz l )</translation>
    </message>
    <message>
        <source>Diameter;Generatrix</source>
        <translation>Diámetro;Generatriz</translation>
    </message>
    <message>
        <source>( Side d / 2 &lt; Side l )</source>
        <translation>( Diámetro d / 2 &lt; Generatriz l )</translation>
    </message>
    <message>
        <source>Height;Generatrix</source>
        <translation>Altura;Generatriz</translation>
    </message>
    <message>
        <source>( Side h &lt; Side l )</source>
        <translation>( Altura h &lt; Generatriz l )</translation>
    </message>
    <message>
        <source>Side r;Side R;Height</source>
        <translation>Radio r;Radio R;Altura</translation>
    </message>
    <message>
        <source>( Side r &lt; Side R )</source>
        <translation>( Radio r &lt; Radio R )</translation>
    </message>
    <message>
        <source>Side r;Side R;Generatrix</source>
        <translation>Radio r;Radio R;Generatriz</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Triangle(Triangle)</source>
        <translation>Triángulo(Triángulo)</translation>
    </message>
    <message>
        <source>Not a Triangle</source>
        <translation>No es un triángulo</translation>
    </message>
    <message>
        <source>RightTriangle</source>
        <translation>Triángulo rectángulo</translation>
    </message>
    <message>
        <source>Triangle(RightTriangle)</source>
        <translation>Triángulo(Triángulo rectángulo)</translation>
    </message>
    <message>
        <source>EquilateralTriangle</source>
        <translation>Triángulo equilátero</translation>
    </message>
    <message>
        <source>Triangle(EquilateralTriangle)</source>
        <translation>Triángulo(Triángulo equilátero)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle)</source>
        <translation>Cuadrilátero(Rectángulo)</translation>
    </message>
    <message>
        <source>Not a Rectangle</source>
        <translation>No es un rectángulo</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Quadrilateral(Rhombus)</source>
        <translation>Cuadrilátero(Rombo)</translation>
    </message>
    <message>
        <source>Not a Rhombus</source>
        <translation>No es un rombo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Quadrilateral(Square)</source>
        <translation>Cuadrilátero(Cuadrado)</translation>
    </message>
    <message>
        <source>Not a Square</source>
        <translation>No es un cuadrado</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>Trapecio</translation>
    </message>
    <message>
        <source>Quadrilateral(Trapezium)</source>
        <translation>Cuadrilátero(Trapecio)</translation>
    </message>
    <message>
        <source>Not a Trapezium</source>
        <translation>No es un trapecio</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Circle(Circle)</source>
        <translation>Círculo(Círculo)</translation>
    </message>
    <message>
        <source>Not a Circle</source>
        <translation>No es un círculo</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector circular</translation>
    </message>
    <message>
        <source>Circle(Sector)</source>
        <translation>Círculo(Sector circular)</translation>
    </message>
    <message>
        <source>Not a Sector</source>
        <translation>No es un sector circular</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Ortoedro</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid)</source>
        <translation>Ortoedro(Ortoedro)</translation>
    </message>
    <message>
        <source>Not a Cuboid</source>
        <translation>No es un ortoedro</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Cuboid(Cube)</source>
        <translation>Ortoedro(Cubo)</translation>
    </message>
    <message>
        <source>Not a Cube</source>
        <translation>No es un cubo</translation>
    </message>
    <message>
        <source>Circular Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Not a Circular Cylinder</source>
        <translation>No es un cilindro</translation>
    </message>
    <message>
        <source>Circular Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Not a Circular Cone</source>
        <translation>No es un cono</translation>
    </message>
    <message>
        <source>Frustum of a Cone</source>
        <translation>Tronco de cono</translation>
    </message>
    <message>
        <source>Not a Frustum of a Cone</source>
        <translation>No es un tronco de cono</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Not a Globe</source>
        <translation>No es una esfera</translation>
    </message>
    <message>
        <source>Quadrilateral</source>
        <translation>Cuadrilátero</translation>
    </message>
    <message>
        <source>      Circular                Cylinder</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>      Cilindro</translation>
    </message>
    <message>
        <source>   Frustum of a              Cone</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>   Tronco de              cono</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaly Geometry Calculator: area, perimeter, volume and surface area of plane figures and solids.</source>
        <translation>Tessaly Calculadora Geométrica: área, perímetro, volumen y área total de figuras planas y cuerpos geométricos.</translation>
    </message>
    <message>
        <source>A card picture saved by the program, to open.</source>
        <translation>Una imagen de ficha guardada por el programa, para abrirla.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
</context>
<context>
    <name>FormulaSheet</name>
    <message>
        <source>Formula for %1</source>
        <extracomment>The title of a formula sheet; %1 is the name of a figure family.</extracomment>
        <translation>Fórmulas: %1</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Radius; Central Angle</source>
        <translation>Radio; Ángulo central</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>θ = 360: Circle</source>
        <translation>θ = 360: Círculo</translation>
    </message>
    <message>
        <source>r radius · d diameter · θ central angle in degrees (0 &lt; θ ≤ 360) · L arc length · S area · C perimeter · π = 3.14159265358979</source>
        <translation>r radio · d diámetro · θ ángulo central en grados (0 &lt; θ ≤ 360) · L longitud del arco · S área · C perímetro · π = 3.14159265358979</translation>
    </message>
    <message>
        <source>Radius; Height</source>
        <translation>Radio; Altura</translation>
    </message>
    <message>
        <source>Diameter; Height</source>
        <translation>Diámetro; Altura</translation>
    </message>
    <message>
        <source>Radius; Generatrix</source>
        <translation>Radio; Generatriz</translation>
    </message>
    <message>
        <source>Diameter; Generatrix</source>
        <translation>Diámetro; Generatriz</translation>
    </message>
    <message>
        <source>Height; Generatrix</source>
        <translation>Altura; Generatriz</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · l generatrix (longer than r and h) · V volume · S surface area · s basal area</source>
        <translation>r radio · d diámetro · h altura · l generatriz (mayor que r y h) · V volumen · S área total · s área de la base</translation>
    </message>
    <message>
        <source>Side a; Side b; Height</source>
        <translation>Lado a; Lado b; Altura</translation>
    </message>
    <message>
        <source>a = b = h: Cube</source>
        <translation>a = b = h: Cubo</translation>
    </message>
    <message>
        <source>a, b sides of the base · h height · V volume · S surface area · s basal area</source>
        <translation>a, b lados de la base · h altura · V volumen · S área total · s área de la base</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · V volume · S surface area · s basal area</source>
        <translation>r radio · d diámetro · h altura · V volumen · S área total · s área de la base</translation>
    </message>
    <message>
        <source>Side r; Side R; Height</source>
        <translation>Radio r; Radio R; Altura</translation>
    </message>
    <message>
        <source>Side r; Side R; Generatrix</source>
        <translation>Radio r; Radio R; Generatriz</translation>
    </message>
    <message>
        <source>r, R radii of the top and the base (r &lt; R) · h height · l generatrix · V volume · S surface area · s basal area</source>
        <translation>r, R radios de la cara superior y de la base (r &lt; R) · h altura · l generatriz · V volumen · S área total · s área de la base</translation>
    </message>
    <message>
        <source>r radius · d diameter · V volume · S surface area</source>
        <translation>r radio · d diámetro · V volumen · S área de la superficie</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c; Side d</source>
        <translation>Lado a; Lado b; Lado c; Lado d</translation>
    </message>
    <message>
        <source>Side a; Diagonal</source>
        <translation>Lado a; Diagonal</translation>
    </message>
    <message>
        <source>a = b: Square</source>
        <translation>a = b: Cuadrado</translation>
    </message>
    <message>
        <source>Side a; Side h</source>
        <translation>Lado a; Altura h</translation>
    </message>
    <message>
        <source>Side m; Side n</source>
        <translation>Diag. m; Diag. n</translation>
    </message>
    <message>
        <source>a = h or m = n: Square</source>
        <translation>a = h o m = n: Cuadrado</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>Radio r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>Radio R</translation>
    </message>
    <message>
        <source>Side a; Side c; Side h</source>
        <translation>Lado a; Lado c; Altura h</translation>
    </message>
    <message>
        <source>a, b, c, d sides (trapezium: a &gt; c parallel) · d&apos; diagonal · m, n diagonals · h height · r, R radii of the inscribed and circumscribed circles · S area · C perimeter</source>
        <translation>a, b, c, d lados (trapecio: a &gt; c paralelos) · d&apos; diagonal · m, n diagonales · h altura · r, R radios de las circunferencias inscrita y circunscrita · S área · C perímetro</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c</source>
        <translation>Lado a; Lado b; Lado c</translation>
    </message>
    <message>
        <source>A; Side b; Side c</source>
        <translation>A; Lado b; Lado c</translation>
    </message>
    <message>
        <source>Side a; B; Side c</source>
        <translation>Lado a; B; Lado c</translation>
    </message>
    <message>
        <source>Side a; Side b; C</source>
        <translation>Lado a; Lado b; C</translation>
    </message>
    <message>
        <source>a² + b² = c², a² + c² = b² or b² + c² = a²: RightTriangle</source>
        <translation>a² + b² = c², a² + c² = b² o b² + c² = a²: rectángulo</translation>
    </message>
    <message>
        <source>a = b = c: EquilateralTriangle</source>
        <translation>a = b = c: equilátero</translation>
    </message>
    <message>
        <source>one side empty</source>
        <translation>un lado vacío</translation>
    </message>
    <message>
        <source>Side a; A</source>
        <translation>Lado a; A</translation>
    </message>
    <message>
        <source>a, b, c sides · A, B, C angles in degrees, A opposite a · r, R radii of the inscribed and circumscribed circles · S area · C perimeter · H hypotenuse</source>
        <translation>a, b, c lados · A, B, C ángulos en grados, A opuesto a a · r, R radios de las circunferencias inscrita y circunscrita · S área · C perímetro · H hipotenusa</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Not a Function</source>
        <extracomment>Fits about 290 pixels on one line; a longer text wraps.</extracomment>
        <translation>No es una función</translation>
    </message>
    <message>
        <source>Linear Function</source>
        <extracomment>The families of the function list, about 140 pixels wide.</extracomment>
        <translation>Función lineal</translation>
    </message>
    <message>
        <source>Quadratic Function</source>
        <translation>Función cuadrática</translation>
    </message>
    <message>
        <source>Cubics Function</source>
        <translation>Función cúbica</translation>
    </message>
    <message>
        <source>Sine Function</source>
        <translation>Función seno</translation>
    </message>
    <message>
        <source>Cosine Function</source>
        <translation>Función coseno</translation>
    </message>
    <message>
        <source>Tangent Function</source>
        <translation>Función tangente</translation>
    </message>
    <message>
        <source>Exponential Function</source>
        <translation>Función exponencial</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Cut_Text%1(&amp;T)</source>
        <translation>Cor&amp;tar_Texto%1</translation>
    </message>
    <message>
        <source>Copy_Text%1(&amp;C)</source>
        <translation>&amp;Copiar_Texto%1</translation>
    </message>
    <message>
        <source>Paste_Text%1(&amp;P)</source>
        <translation>&amp;Pegar_Texto%1</translation>
    </message>
    <message>
        <source>Delete_Text%1(&amp;D)</source>
        <translation>&amp;Eliminar_Texto%1</translation>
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
        <translation>el sistema lo genera al leerlo, no es un archivo guardado</translation>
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
        <translation>Gráfica de la función</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
</context>
<context>
    <name>Polygon</name>
    <message>
        <source>Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>Polígono regular</translation>
    </message>
    <message>
        <source>Not a Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>No es un polígono regular</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>Perímetro*</translation>
    </message>
    <message>
        <source>Sum of Inner Angles*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>Suma de ángulos interiores*</translation>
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
        <translation>Área*</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <translation>Perímetro*</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Hypotenuse*</source>
        <translation>Hipotenusa*</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hipotenusa</translation>
    </message>
    <message>
        <source>Diagonal*</source>
        <translation>Diagonal*</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Determine*</source>
        <translation>Clasificación*</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Arc Length*</source>
        <translation>Longitud del arco*</translation>
    </message>
    <message>
        <source>Arc Length</source>
        <translation>Longitud del arco</translation>
    </message>
    <message>
        <source>Diameter*</source>
        <translation>Diámetro*</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Radius*</source>
        <translation>Radio*</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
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
        <translation>Área total*</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>Área total</translation>
    </message>
    <message>
        <source>Basal Area*</source>
        <translation>Área de la base*</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>Área de la base</translation>
    </message>
    <message>
        <source>Side a*</source>
        <translation>Lado a*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Lado a</translation>
    </message>
    <message>
        <source>Side b*</source>
        <translation>Lado b*</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Lado b</translation>
    </message>
    <message>
        <source>Side h*</source>
        <translation>Altura h*</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>Altura h</translation>
    </message>
    <message>
        <source>Generatrix*</source>
        <translation>Generatriz*</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>Generatriz</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>No se pudo abrir el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>El archivo es demasiado grande para abrirlo (más de %1 MB).</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>El archivo no es un archivo de texto.</translation>
    </message>
    <message>
        <source>The file is UTF-16 text, which the TextBoard cannot open.</source>
        <translation>El archivo es texto UTF-16, que la Pizarra de texto no puede abrir.</translation>
    </message>
    <message>
        <source>The file has too many lines to open (more than %1).</source>
        <translation>El archivo tiene demasiadas líneas para abrirlo (más de %1).</translation>
    </message>
</context>
<context>
    <name>ToolRegistry</name>
    <message>
        <source>TextBoard(&amp;T)...</source>
        <translation>Pizarra de &amp;texto...</translation>
    </message>
    <message>
        <source>TextBoard(&amp;T)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>Pizarra de &amp;texto</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)...</source>
        <translation>Ca&amp;lculadora...</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>Ca&amp;lculadora</translation>
    </message>
    <message>
        <source>Palette(&amp;E)...</source>
        <translation>Pal&amp;eta...</translation>
    </message>
    <message>
        <source>Palette(&amp;E)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>Pal&amp;eta</translation>
    </message>
    <message>
        <source>Regular Polygon Calculator(&amp;R)...</source>
        <translation>Calculadora de polígonos &amp;regulares...</translation>
    </message>
    <message>
        <source>       Regular                Polygon</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>     Polígono                regular</translation>
    </message>
    <message>
        <source>Function Graphing Calculator(&amp;G)...</source>
        <translation>Calculadora &amp;gráfica de funciones...</translation>
    </message>
    <message>
        <source>     Function     Graph</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>     Gráfica de     funciones</translation>
    </message>
    <message>
        <source>Working Sheet(&amp;K)</source>
        <translation>Hoja de re&amp;solución</translation>
    </message>
    <message>
        <source>Focus(&amp;F)...</source>
        <translation>&amp;Ficha...</translation>
    </message>
    <message>
        <source>Focus(&amp;F)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>&amp;Ficha</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Formula(&amp;F)...</source>
        <translation>Fórm&amp;ulas...</translation>
    </message>
    <message>
        <source>Formula</source>
        <extracomment>Fits about 280 pixels; keep it short.</extracomment>
        <translation>Fórmulas</translation>
    </message>
    <message>
        <source>About Tessaly Geometry Calculator(&amp;A)...</source>
        <translation>&amp;Acerca de Tessaly Calculadora Geométrica...</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1; the old contents are kept in %2</source>
        <translation>%1; el contenido anterior se conserva en %2</translation>
    </message>
    <message>
        <source>it is a file of the running system, not a file on a disk</source>
        <translation>es un archivo del sistema en marcha, no un archivo en un disco</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1 is not computed: %2 has no value</source>
        <extracomment>%1 is a result&apos;s symbol, %2 the part of its formula, in numbers, that has no value (a root of a negative number, a division by zero).</extracomment>
        <translation>%1 no se calcula: %2 no tiene valor</translation>
    </message>
    <message>
        <source>%1: %2 holds</source>
        <extracomment>A comparison of the working sheet: %1 in symbols, %2 in numbers.</extracomment>
        <translation>%1: se cumple %2</translation>
    </message>
    <message>
        <source>%1: %2 does not hold</source>
        <translation>%1: no se cumple %2</translation>
    </message>
    <message>
        <source>Given: %1</source>
        <extracomment>The measures typed, e.g. &quot;a = 3, b = 4, A = 30°&quot;.</extracomment>
        <translation>Datos: %1</translation>
    </message>
    <message>
        <source>The measures do not form the figure.</source>
        <translation>Las medidas no forman la figura.</translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation>Condición: %1</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <extracomment>%1 is the figure the measures form (the verdict), %2 the comparison that shows it.</extracomment>
        <translation>%1, ya que %2</translation>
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
        <translation>Texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>geo::AboutBox</name>
    <message>
        <source>About Tessaly Geometry Calculator</source>
        <translation>Acerca de Tessaly Calculadora Geométrica</translation>
    </message>
    <message>
        <source>&gt;English</source>
        <extracomment>The language the program speaks, named in that language; the &quot;&gt;&quot; stays.</extracomment>
        <translation>&gt;Español</translation>
    </message>
    <message>
        <source>Geometry Calculator</source>
        <extracomment>The program&apos;s name after the brand; translated as in the window titles.</extracomment>
        <translation>Calculadora Geométrica</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The edition; about 105 pixels at 14 points before it runs into the logo.</extracomment>
        <translation>Profesional</translation>
    </message>
    <message>
        <source>Staff</source>
        <extracomment>Shows the credits; about 33 pixels, room for about 90 before the copyright line.</extracomment>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Team Leader  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Jefe de equipo  %1</translation>
    </message>
    <message>
        <source>Lead Designer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Diseño principal  %1</translation>
    </message>
    <message>
        <source>Lead Programmer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Programación principal  %1</translation>
    </message>
    <message>
        <source>Lead Artist  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>Dirección artística  %1</translation>
    </message>
    <message>
        <source>Shows or hides the staff (Ctrl+S)</source>
        <translation>Muestra u oculta el equipo (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>geo::FocusCard</name>
    <message>
        <source>Focus card</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>   Tessaly Geometry Calculator</source>
        <extracomment>The card&apos;s header; the leading blanks are its indent.</extracomment>
        <translation>   Tessaly Calculadora Geométrica</translation>
    </message>
    <message>
        <source>Capture the card</source>
        <translation>Capturar la ficha</translation>
    </message>
    <message>
        <source>Saves the card as a picture file (Ctrl+S)</source>
        <translation>Guarda la ficha como archivo de imagen (Ctrl+S)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Tessaly Calculadora Geométrica Q8</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>No se pudo guardar la imagen como &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>geo::FormulaSheet</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Figure family</source>
        <translation>Familia de figuras</translation>
    </message>
    <message>
        <source>Formula sheet</source>
        <translation>Hoja de fórmulas</translation>
    </message>
</context>
<context>
    <name>geo::MainWindow</name>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Tessaly Calculadora Geométrica Q8</translation>
    </message>
    <message>
        <source>Plane Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>Geometría plana</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>Geometría espacial</translation>
    </message>
    <message>
        <source>Sample:</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Calculate(&amp;A)</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>geo::SheetDrawing</name>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>The figure to scale</source>
        <translation>La figura a escala</translation>
    </message>
</context>
<context>
    <name>geo::WorkingWindow</name>
    <message>
        <source>Calculate to see the working.</source>
        <translation>Calcule para ver la resolución.</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator - Working Sheet</source>
        <translation>Tessaly Calculadora Geométrica - Hoja de resolución</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Sheet(&amp;H)</source>
        <translation>&amp;Hoja</translation>
    </message>
    <message>
        <source>Export(&amp;S)...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Print(&amp;P)...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close(&amp;C)</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The sheet was not saved: %1</source>
        <translation>La hoja no se ha guardado: %1</translation>
    </message>
    <message>
        <source>it could not be written.</source>
        <translation>no se pudo escribir.</translation>
    </message>
</context>
<context>
    <name>geo::Workspace</name>
    <message>
        <source>Type*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>Tipo*</translation>
    </message>
    <message>
        <source>Method*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>Método*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Variant of the figure</source>
        <translation>Variante de la figura</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Measures to type</source>
        <translation>Medidas que se escriben</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <extracomment>The name a screen reader gives an input slot for an angle, e.g. &quot;Angle A&quot;.</extracomment>
        <translation>Ángulo %1</translation>
    </message>
</context>
<context>
    <name>geo::calculator::CalculatorWindow</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Back space</source>
        <extracomment>The backspace key of the calculator pad; fits about 38 pixels at 6 points, a longer text is set smaller.</extracomment>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Options(&amp;O)</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>geo::graph::GraphWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Function Graphing Calculator</source>
        <translation>Tessaly Calculadora Geométrica - Calculadora gráfica de funciones</translation>
    </message>
    <message>
        <source>Type*</source>
        <extracomment>Caption of the family list; fits about 49 pixels, a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>Tipo*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Representar</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redibujar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The scale box and the scale bar beside it</extracomment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Pointer coordinates</source>
        <translation>Coordenadas del puntero</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>No se pudo guardar la imagen en %1: %2</translation>
    </message>
</context>
<context>
    <name>geo::options::OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Trigonometric Functions</source>
        <translation>Funciones trigonométricas</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradianes</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation>Grosor del trazo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma de borrar</translation>
    </message>
    <message>
        <source>Save and Quit(&amp;S)</source>
        <translation>&amp;Guardar y salir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>geo::palette::Board</name>
    <message>
        <source>Drawing board</source>
        <translation>Tablero de dibujo</translation>
    </message>
    <message>
        <source>Draws with the pen colour and width of the Options</source>
        <translation>Dibuja con el color y el grosor del lápiz de las Opciones</translation>
    </message>
</context>
<context>
    <name>geo::palette::PaletteWindow</name>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Save As(&amp;E)</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Coordinate(&amp;C)</source>
        <translation>C&amp;oordenadas</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la imagen en %1: %2.</translation>
    </message>
    <message>
        <source>The drawing has not been saved. Save it before the program ends?</source>
        <translation>El dibujo no se ha guardado. ¿Guardarlo antes de cerrar el programa?</translation>
    </message>
</context>
<context>
    <name>geo::polygon::PolygonWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Regular Polygon Calculator</source>
        <translation>Tessaly Calculadora Geométrica - Calculadora de polígonos regulares</translation>
    </message>
    <message>
        <source>Sides*</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>Lados*</translation>
    </message>
    <message>
        <source>Side a</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. &quot;a&quot; is the symbol of the side.</extracomment>
        <translation>Lado a</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Sum of Inner Angles</source>
        <translation>Suma de ángulos interiores</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Lados</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>geo::textboard::TextBoardWindow</name>
    <message>
        <source>TextBoard</source>
        <extracomment>The name of the text tool window</extracomment>
        <translation>Pizarra de texto</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>No hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>No default printer is set. Print... lets you choose one.</source>
        <translation>No hay ninguna impresora predeterminada. Imprimir... le permite elegir una.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As(&amp;E)...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Fast Print</source>
        <translation>Impresión rápida</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Time/Date(&amp;D)</source>
        <translation>&amp;Hora/Fecha</translation>
    </message>
    <message>
        <source>Find(&amp;F)...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Find Next(&amp;N)</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Word Wrap(&amp;W)</source>
        <translation>&amp;Ajuste de línea</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation>No se pudo imprimir el texto.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Match case(&amp;C)</source>
        <translation>&amp;Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>No se encuentra &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The text has not been saved. Save it before the program ends?</source>
        <translation>El texto no se ha guardado. ¿Guardarlo antes de cerrar el programa?</translation>
    </message>
    <message>
        <source>The text of %1 has changed. Save it before the program ends?</source>
        <translation>El texto de %1 ha cambiado. ¿Guardarlo antes de cerrar el programa?</translation>
    </message>
    <message>
        <source>Word wrap is off: the text has a line of more than %1 characters, too long to wrap.</source>
        <translation>El ajuste de línea está desactivado: el texto tiene una línea de más de %1 caracteres, demasiado larga para ajustarla.</translation>
    </message>
</context>
</TS>

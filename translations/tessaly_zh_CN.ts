<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculates the results from the typed measures (Ctrl+A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the slots and the results (Shift+Del)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the last character of the marked slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark slot 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keypad types into the marked slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark slot 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark slot 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark slot 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to switch to this figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Square</source>
        <extracomment>The area of the figure, beside its value; a row name of about 110 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side b=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side c=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin a=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin b=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin c=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side r=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side R=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side d=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side d&apos;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side h=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central Angle=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side l=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side m=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side n=</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>its JPEG picture has more than %1 scans</source>
        <extracomment>Why a card file is not opened; it follows &quot;This file cannot be read: &quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardOpener</name>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card saved in this picture is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds no saved card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Side a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Central        Angle</source>
        <extracomment>Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;Side b;Side c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A;Side b;Side c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;B;Side c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;Side b;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Side a &lt; Side c ; Side b &lt; Side c )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a = Side b = Side c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;Side b;Side c;Side d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d ( Side a &lt; Side d&apos; )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;Side h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side m;Side n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a = Side b = Side c = Side d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;Side b;Side h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side b = Side d ( Side a &gt; Side c )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius;Central Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a;Side b;Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a = Side b = Side h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius;Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter;Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius;Generatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Side r &lt; Side l )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter;Generatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Side d / 2 &lt; Side l )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height;Generatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Side h &lt; Side l )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side r;Side R;Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Side r &lt; Side R )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side r;Side R;Generatrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle(Triangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RightTriangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle(RightTriangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EquilateralTriangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle(EquilateralTriangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrilateral(Rhombus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Rhombus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrilateral(Square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrilateral(Trapezium)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Trapezium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle(Circle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle(Sector)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuboid(Cuboid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Cuboid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuboid(Cube)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Circular Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Circular Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frustum of a Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Frustum of a Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Globe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrilateral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Circular                Cylinder</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Frustum of a              Cone</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaly Geometry Calculator: area, perimeter, volume and surface area of plane figures and solids.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card picture saved by the program, to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Not a Function</source>
        <extracomment>Fits about 290 pixels on one line; a longer text wraps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Function</source>
        <extracomment>The families of the function list, about 140 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratic Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cubics Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponential Function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Cut_Text%1(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy_Text%1(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste_Text%1(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete_Text%1(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaneFile</name>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type in the save dialog; the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <extracomment>File type in the save dialog; the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Polygon</name>
    <message>
        <source>Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of Inner Angles*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypotenuse*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Length*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basal Area*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side b*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side h*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatrix*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is UTF-16 text, which the TextBoard cannot open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has too many lines to open (more than %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolRegistry</name>
    <message>
        <source>TextBoard(&amp;T)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextBoard(&amp;T)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator(&amp;L)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator(&amp;L)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette(&amp;E)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette(&amp;E)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Polygon Calculator(&amp;R)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Regular                Polygon</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function Graphing Calculator(&amp;G)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Function     Graph</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Sheet(&amp;K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus(&amp;F)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus(&amp;F)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula(&amp;F)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <extracomment>Fits about 280 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tessaly Geometry Calculator(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the old contents are kept in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1 is not computed: %2 has no value</source>
        <extracomment>%1 is a result&apos;s symbol, %2 the part of its formula, in numbers, that has no value (a root of a negative number, a division by zero).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 holds</source>
        <extracomment>A comparison of the working sheet: %1 in symbols, %2 in numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 does not hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given: %1</source>
        <extracomment>The measures typed, e.g. &quot;a = 3, b = 4, A = 30°&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measures do not form the figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <extracomment>%1 is the figure the measures form (the verdict), %2 the comparison that shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingSheet</name>
    <message>
        <source>PDF (*.pdf)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::AboutBox</name>
    <message>
        <source>About Tessaly Geometry Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;English</source>
        <extracomment>The language the program speaks, named in that language; the &quot;&gt;&quot; stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry Calculator</source>
        <extracomment>The program&apos;s name after the brand; translated as in the window titles.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The edition; about 105 pixels at 14 points before it runs into the logo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff</source>
        <extracomment>Shows the credits; about 33 pixels, room for about 90 before the copyright line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Leader  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead Designer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead Programmer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead Artist  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the staff (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::FocusCard</name>
    <message>
        <source>Focus card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Tessaly Geometry Calculator</source>
        <extracomment>The card&apos;s header; the leading blanks are its indent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the card as a picture file (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::FormulaSheet</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::MainWindow</name>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample:</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::SheetDrawing</name>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figure to scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::WorkingWindow</name>
    <message>
        <source>Calculate to see the working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator - Working Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export(&amp;S)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print(&amp;P)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::Workspace</name>
    <message>
        <source>Type*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant of the figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures to type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle %1</source>
        <extracomment>The name a screen reader gives an input slot for an angle, e.g. &quot;Angle A&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::calculator::CalculatorWindow</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back space</source>
        <extracomment>The backspace key of the calculator pad; fits about 38 pixels at 6 points, a longer text is set smaller.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::graph::GraphWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Function Graphing Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type*</source>
        <extracomment>Caption of the family list; fits about 49 pixels, a longer text is set smaller. The star stays at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The scale box and the scale bar beside it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::options::OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigonometric Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Quit(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::palette::Board</name>
    <message>
        <source>Drawing board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws with the pen colour and width of the Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::palette::PaletteWindow</name>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::polygon::PolygonWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Regular Polygon Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sides*</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. The star stays at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side a</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. &quot;a&quot; is the symbol of the side.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of Inner Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::textboard::TextBoardWindow</name>
    <message>
        <source>TextBoard</source>
        <extracomment>The name of the text tool window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No default printer is set. Print... lets you choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As(&amp;E)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/Date(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find(&amp;F)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Wrap(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match case(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

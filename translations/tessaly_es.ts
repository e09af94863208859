<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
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
</TS>

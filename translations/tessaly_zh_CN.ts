<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Calculates the results from the typed measures (Ctrl+A)</source>
        <translation>根据输入的量计算结果 (Ctrl+A)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Empties the slots and the results (Shift+Del)</source>
        <translation>清空输入框和结果 (Shift+Del)</translation>
    </message>
    <message>
        <source>Back space</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Removes the last character of the marked slot</source>
        <translation>删除选中输入框的最后一个字符</translation>
    </message>
    <message>
        <source>Mark slot 1</source>
        <translation>选中输入框 1</translation>
    </message>
    <message>
        <source>The keypad types into the marked slot</source>
        <translation>小键盘输入到选中的输入框</translation>
    </message>
    <message>
        <source>Mark slot 2</source>
        <translation>选中输入框 2</translation>
    </message>
    <message>
        <source>Mark slot 3</source>
        <translation>选中输入框 3</translation>
    </message>
    <message>
        <source>Mark slot 4</source>
        <translation>选中输入框 4</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Click to switch to this figure</source>
        <translation>单击切换到此图形</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零</translation>
    </message>
    <message>
        <source>One</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>乘</translation>
    </message>
    <message>
        <source>Divided by</source>
        <translation>除以</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>正负号</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x 的平方</translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation>x 的立方</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>阶乘</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>清除输入</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>选项页</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Choose a background picture</source>
        <translation>选择背景图片</translation>
    </message>
    <message>
        <source>Draw width</source>
        <translation>画笔宽度</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>颜色样本</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>重画</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Square</source>
        <extracomment>The area of the figure, beside its value; a row name of about 110 pixels.</extracomment>
        <translation>面积</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>对角线</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>边 a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>边 b</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Arc length</source>
        <translation>弧长</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>表面积</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>底面积</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>母线</translation>
    </message>
    <message>
        <source>Side a=</source>
        <translation>边 a=</translation>
    </message>
    <message>
        <source>Side b=</source>
        <translation>边 b=</translation>
    </message>
    <message>
        <source>Side c=</source>
        <translation>边 c=</translation>
    </message>
    <message>
        <source>Sin a=</source>
        <translation>角 A=</translation>
    </message>
    <message>
        <source>Sin b=</source>
        <translation>角 B=</translation>
    </message>
    <message>
        <source>Sin c=</source>
        <translation>角 C=</translation>
    </message>
    <message>
        <source>Side r=</source>
        <translation>半径 r=</translation>
    </message>
    <message>
        <source>Side R=</source>
        <translation>半径 R=</translation>
    </message>
    <message>
        <source>Side d=</source>
        <translation>d=</translation>
    </message>
    <message>
        <source>Side d&apos;=</source>
        <translation>对角线 d&apos;=</translation>
    </message>
    <message>
        <source>Side h=</source>
        <translation>高 h=</translation>
    </message>
    <message>
        <source>Central Angle=</source>
        <translation>圆心角=</translation>
    </message>
    <message>
        <source>Side l=</source>
        <translation>母线 l=</translation>
    </message>
    <message>
        <source>Side m=</source>
        <translation>对角线 m=</translation>
    </message>
    <message>
        <source>Side n=</source>
        <translation>对角线 n=</translation>
    </message>
    <message>
        <source>Side d=</source>
        <comment>diameter</comment>
        <translation>直径 d=</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>its JPEG picture has more than %1 scans</source>
        <extracomment>Why a card file is not opened; it follows &quot;This file cannot be read: &quot;.</extracomment>
        <translation>其 JPEG 图片的扫描数超过 %1</translation>
    </message>
</context>
<context>
    <name>CardOpener</name>
    <message>
        <source>This file cannot be read: %1.</source>
        <translation>无法读取此文件：%1。</translation>
    </message>
    <message>
        <source>The card saved in this picture is damaged.</source>
        <translation>此图片中保存的卡片已损坏。</translation>
    </message>
    <message>
        <source>This file holds no saved card.</source>
        <translation>此文件中没有保存的卡片。</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be found</source>
        <translation>其名称不是有效的文本，因此无法找到</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator</source>
        <translation>Tessaly 几何计算器</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1</source>
        <translation>只打开了第一个文件；以下文件被忽略：%1</translation>
    </message>
    <message>
        <source>Only the first file was opened; these were ignored: %1 … and %2 more files</source>
        <translation>只打开了第一个文件；以下文件被忽略：%1 … 以及另外 %2 个文件</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Side a</source>
        <translation>边 a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>边 b</translation>
    </message>
    <message>
        <source>Side c</source>
        <translation>边 c</translation>
    </message>
    <message>
        <source>Side d</source>
        <translation>边 d</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>高 h</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>母线</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>对角线</translation>
    </message>
    <message>
        <source>  Central        Angle</source>
        <extracomment>Two lines beside an input slot, 57 x 33 px: the run of blanks is where the line breaks.</extracomment>
        <translation>圆心角</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>半径 r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>半径 R</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Side m</source>
        <translation>对角线 m</translation>
    </message>
    <message>
        <source>Side n</source>
        <translation>对角线 n</translation>
    </message>
    <message>
        <source>Side a;Side b;Side c</source>
        <translation>边 a;边 b;边 c</translation>
    </message>
    <message>
        <source>A;Side b;Side c</source>
        <translation>A;边 b;边 c</translation>
    </message>
    <message>
        <source>Side a;B;Side c</source>
        <translation>边 a;B;边 c</translation>
    </message>
    <message>
        <source>Side a;Side b;C</source>
        <translation>边 a;边 b;C</translation>
    </message>
    <message>
        <source>( Side a &lt; Side c ; Side b &lt; Side c )</source>
        <translation>( 边 a &lt; 边 c ; 边 b &lt; 边 c )</translation>
    </message>
    <message>
        <source>Side a;A</source>
        <translation>边 a;A</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c</source>
        <translation>边 a = 边 b = 边 c</translation>
    </message>
    <message>
        <source>Side a;Side b;Side c;Side d</source>
        <translation>边 a;边 b;边 c;边 d</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d</source>
        <translation>边 a = 边 c ; 边 b = 边 d</translation>
    </message>
    <message>
        <source>Side a;Diagonal</source>
        <translation>边 a;对角线</translation>
    </message>
    <message>
        <source>Side a = Side c ; Side b = Side d ( Side a &lt; Side d&apos; )</source>
        <translation>边 a = 边 c ; 边 b = 边 d ( 边 a &lt; 对角线 d&apos; )</translation>
    </message>
    <message>
        <source>Side a;Side h</source>
        <translation>边 a;高 h</translation>
    </message>
    <message>
        <source>Side m;Side n</source>
        <translation>对角线 m;对角线 n</translation>
    </message>
    <message>
        <source>Side a = Side b = Side c = Side d</source>
        <translation>边 a = 边 b = 边 c = 边 d</translation>
    </message>
    <message>
        <source>Side a;Side b;Side h</source>
        <translation>边 a;边 b;高 h</translation>
    </message>
    <message>
        <source>Side b = Side d ( Side a &gt; Side c )</source>
        <translation>边 b = 边 d ( 边 a &gt; 边 c )</translation>
    </message>
    <message>
        <source>Radius;Central Angle</source>
        <translation>半径;圆心角</translation>
    </message>
    <message>
        <source>Side a;Side b;Height</source>
        <translation>边 a;边 b;高</translation>
    </message>
    <message>
        <source>Side a = Side b = Side h</source>
        <translation>边 a = 边 b = 高 h</translation>
    </message>
    <message>
        <source>Radius;Height</source>
        <translation>半径;高</translation>
    </message>
    <message>
        <source>Diameter;Height</source>
        <translation>直径;高</translation>
    </message>
    <message>
        <source>Radius;Generatrix</source>
        <translation>半径;母线</translation>
    </message>
    <message>
        <source>( Side r &lt; Side l )</source>
        <translation>( 半径 r &lt; 母线 l )</translation>
    </message>
    <message>
        <source>Diameter;Generatrix</source>
        <translation>直径;母线</translation>
    </message>
    <message>
        <source>( Side d / 2 &lt; Side l )</source>
        <translation>( 直径 d / 2 &lt; 母线 l )</translation>
    </message>
    <message>
        <source>Height;Generatrix</source>
        <translation>高;母线</translation>
    </message>
    <message>
        <source>( Side h &lt; Side l )</source>
        <translation>( 高 h &lt; 母线 l )</translation>
    </message>
    <message>
        <source>Side r;Side R;Height</source>
        <translation>半径 r;半径 R;高</translation>
    </message>
    <message>
        <source>( Side r &lt; Side R )</source>
        <translation>( 半径 r &lt; 半径 R )</translation>
    </message>
    <message>
        <source>Side r;Side R;Generatrix</source>
        <translation>半径 r;半径 R;母线</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Triangle(Triangle)</source>
        <translation>三角形(三角形)</translation>
    </message>
    <message>
        <source>Not a Triangle</source>
        <translation>不能构成三角形</translation>
    </message>
    <message>
        <source>RightTriangle</source>
        <translation>直角三角形</translation>
    </message>
    <message>
        <source>Triangle(RightTriangle)</source>
        <translation>三角形(直角三角形)</translation>
    </message>
    <message>
        <source>EquilateralTriangle</source>
        <translation>等边三角形</translation>
    </message>
    <message>
        <source>Triangle(EquilateralTriangle)</source>
        <translation>三角形(等边三角形)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Quadrilateral(Rectangle)</source>
        <translation>四边形(矩形)</translation>
    </message>
    <message>
        <source>Not a Rectangle</source>
        <translation>不是矩形</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>菱形</translation>
    </message>
    <message>
        <source>Quadrilateral(Rhombus)</source>
        <translation>四边形(菱形)</translation>
    </message>
    <message>
        <source>Not a Rhombus</source>
        <translation>不是菱形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Quadrilateral(Square)</source>
        <translation>四边形(正方形)</translation>
    </message>
    <message>
        <source>Not a Square</source>
        <translation>不是正方形</translation>
    </message>
    <message>
        <source>Trapezium</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>Quadrilateral(Trapezium)</source>
        <translation>四边形(梯形)</translation>
    </message>
    <message>
        <source>Not a Trapezium</source>
        <translation>不是梯形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Circle(Circle)</source>
        <translation>圆(圆)</translation>
    </message>
    <message>
        <source>Not a Circle</source>
        <translation>不是圆</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>扇形</translation>
    </message>
    <message>
        <source>Circle(Sector)</source>
        <translation>圆(扇形)</translation>
    </message>
    <message>
        <source>Not a Sector</source>
        <translation>不是扇形</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>长方体</translation>
    </message>
    <message>
        <source>Cuboid(Cuboid)</source>
        <translation>长方体(长方体)</translation>
    </message>
    <message>
        <source>Not a Cuboid</source>
        <translation>不是长方体</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>正方体</translation>
    </message>
    <message>
        <source>Cuboid(Cube)</source>
        <translation>长方体(正方体)</translation>
    </message>
    <message>
        <source>Not a Cube</source>
        <translation>不是正方体</translation>
    </message>
    <message>
        <source>Circular Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Not a Circular Cylinder</source>
        <translation>不是圆柱</translation>
    </message>
    <message>
        <source>Circular Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Not a Circular Cone</source>
        <translation>不是圆锥</translation>
    </message>
    <message>
        <source>Frustum of a Cone</source>
        <translation>圆台</translation>
    </message>
    <message>
        <source>Not a Frustum of a Cone</source>
        <translation>不是圆台</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Not a Globe</source>
        <translation>不是球</translation>
    </message>
    <message>
        <source>Quadrilateral</source>
        <translation>四边形</translation>
    </message>
    <message>
        <source>      Circular                Cylinder</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>            圆柱</translation>
    </message>
    <message>
        <source>   Frustum of a              Cone</source>
        <extracomment>Two lines in a rail entry of 81 x 25 px: the run of blanks is where the line breaks; keep it short.</extracomment>
        <translation>            圆台</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tessaly Geometry Calculator: area, perimeter, volume and surface area of plane figures and solids.</source>
        <translation>Tessaly 几何计算器：计算平面图形和立体图形的面积、周长、体积和表面积。</translation>
    </message>
    <message>
        <source>A card picture saved by the program, to open.</source>
        <translation>要打开的、由本程序保存的卡片图片。</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[文件]</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 文件</translation>
    </message>
</context>
<context>
    <name>FormulaSheet</name>
    <message>
        <source>Formula for %1</source>
        <extracomment>The title of a formula sheet; %1 is the name of a figure family.</extracomment>
        <translation>%1公式</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Radius; Central Angle</source>
        <translation>半径; 圆心角</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>θ = 360: Circle</source>
        <translation>θ = 360: 圆</translation>
    </message>
    <message>
        <source>r radius · d diameter · θ central angle in degrees (0 &lt; θ ≤ 360) · L arc length · S area · C perimeter · π = 3.14159265358979</source>
        <translation>r 半径 · d 直径 · θ 圆心角（度，0 &lt; θ ≤ 360） · L 弧长 · S 面积 · C 周长 · π = 3.14159265358979</translation>
    </message>
    <message>
        <source>Radius; Height</source>
        <translation>半径; 高</translation>
    </message>
    <message>
        <source>Diameter; Height</source>
        <translation>直径; 高</translation>
    </message>
    <message>
        <source>Radius; Generatrix</source>
        <translation>半径; 母线</translation>
    </message>
    <message>
        <source>Diameter; Generatrix</source>
        <translation>直径; 母线</translation>
    </message>
    <message>
        <source>Height; Generatrix</source>
        <translation>高; 母线</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · l generatrix (longer than r and h) · V volume · S surface area · s basal area</source>
        <translation>r 半径 · d 直径 · h 高 · l 母线（长于 r 和 h） · V 体积 · S 表面积 · s 底面积</translation>
    </message>
    <message>
        <source>Side a; Side b; Height</source>
        <translation>边 a; 边 b; 高</translation>
    </message>
    <message>
        <source>a = b = h: Cube</source>
        <translation>a = b = h: 正方体</translation>
    </message>
    <message>
        <source>a, b sides of the base · h height · V volume · S surface area · s basal area</source>
        <translation>a, b 底面的边 · h 高 · V 体积 · S 表面积 · s 底面积</translation>
    </message>
    <message>
        <source>r radius · d diameter · h height · V volume · S surface area · s basal area</source>
        <translation>r 半径 · d 直径 · h 高 · V 体积 · S 表面积 · s 底面积</translation>
    </message>
    <message>
        <source>Side r; Side R; Height</source>
        <translation>半径 r; 半径 R; 高</translation>
    </message>
    <message>
        <source>Side r; Side R; Generatrix</source>
        <translation>半径 r; 半径 R; 母线</translation>
    </message>
    <message>
        <source>r, R radii of the top and the base (r &lt; R) · h height · l generatrix · V volume · S surface area · s basal area</source>
        <translation>r, R 上底和下底的半径（r &lt; R） · h 高 · l 母线 · V 体积 · S 表面积 · s 底面积</translation>
    </message>
    <message>
        <source>r radius · d diameter · V volume · S surface area</source>
        <translation>r 半径 · d 直径 · V 体积 · S 表面积</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c; Side d</source>
        <translation>边 a; 边 b; 边 c; 边 d</translation>
    </message>
    <message>
        <source>Side a; Diagonal</source>
        <translation>边 a; 对角线</translation>
    </message>
    <message>
        <source>a = b: Square</source>
        <translation>a = b: 正方形</translation>
    </message>
    <message>
        <source>Side a; Side h</source>
        <translation>边 a; 高 h</translation>
    </message>
    <message>
        <source>Side m; Side n</source>
        <translation>对角线 m; 对角线 n</translation>
    </message>
    <message>
        <source>a = h or m = n: Square</source>
        <translation>a = h 或 m = n: 正方形</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>对角线</translation>
    </message>
    <message>
        <source>Side r</source>
        <translation>半径 r</translation>
    </message>
    <message>
        <source>Side R</source>
        <translation>半径 R</translation>
    </message>
    <message>
        <source>Side a; Side c; Side h</source>
        <translation>边 a; 边 c; 高 h</translation>
    </message>
    <message>
        <source>a, b, c, d sides (trapezium: a &gt; c parallel) · d&apos; diagonal · m, n diagonals · h height · r, R radii of the inscribed and circumscribed circles · S area · C perimeter</source>
        <translation>a, b, c, d 边（梯形：a &gt; c 平行） · d&apos; 对角线 · m, n 对角线 · h 高 · r, R 内切圆和外接圆的半径 · S 面积 · C 周长</translation>
    </message>
    <message>
        <source>Side a; Side b; Side c</source>
        <translation>边 a; 边 b; 边 c</translation>
    </message>
    <message>
        <source>A; Side b; Side c</source>
        <translation>A; 边 b; 边 c</translation>
    </message>
    <message>
        <source>Side a; B; Side c</source>
        <translation>边 a; B; 边 c</translation>
    </message>
    <message>
        <source>Side a; Side b; C</source>
        <translation>边 a; 边 b; C</translation>
    </message>
    <message>
        <source>a² + b² = c², a² + c² = b² or b² + c² = a²: RightTriangle</source>
        <translation>a² + b² = c²、a² + c² = b² 或 b² + c² = a²: 直角三角形</translation>
    </message>
    <message>
        <source>a = b = c: EquilateralTriangle</source>
        <translation>a = b = c: 等边三角形</translation>
    </message>
    <message>
        <source>one side empty</source>
        <translation>一边留空</translation>
    </message>
    <message>
        <source>Side a; A</source>
        <translation>边 a; A</translation>
    </message>
    <message>
        <source>a, b, c sides · A, B, C angles in degrees, A opposite a · r, R radii of the inscribed and circumscribed circles · S area · C perimeter · H hypotenuse</source>
        <translation>a, b, c 边 · A, B, C 角（度），A 与 a 相对 · r, R 内切圆和外接圆的半径 · S 面积 · C 周长 · H 斜边</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Not a Function</source>
        <extracomment>Fits about 290 pixels on one line; a longer text wraps.</extracomment>
        <translation>不是函数</translation>
    </message>
    <message>
        <source>Linear Function</source>
        <extracomment>The families of the function list, about 140 pixels wide.</extracomment>
        <translation>一次函数</translation>
    </message>
    <message>
        <source>Quadratic Function</source>
        <translation>二次函数</translation>
    </message>
    <message>
        <source>Cubics Function</source>
        <translation>三次函数</translation>
    </message>
    <message>
        <source>Sine Function</source>
        <translation>正弦函数</translation>
    </message>
    <message>
        <source>Cosine Function</source>
        <translation>余弦函数</translation>
    </message>
    <message>
        <source>Tangent Function</source>
        <translation>正切函数</translation>
    </message>
    <message>
        <source>Exponential Function</source>
        <translation>指数函数</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Cut_Text%1(&amp;T)</source>
        <translation>剪切文本框%1(&amp;T)</translation>
    </message>
    <message>
        <source>Copy_Text%1(&amp;C)</source>
        <translation>复制文本框%1(&amp;C)</translation>
    </message>
    <message>
        <source>Paste_Text%1(&amp;P)</source>
        <translation>粘贴到文本框%1(&amp;P)</translation>
    </message>
    <message>
        <source>Delete_Text%1(&amp;D)</source>
        <translation>删除文本框%1(&amp;D)</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG 图片 (*.jpg)</translation>
    </message>
    <message>
        <source>BMP (*.bmp)</source>
        <translation>BMP 图片 (*.bmp)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>it is made up by the system as it is read, not a stored file</source>
        <extracomment>Why a file is not read as a picture; it follows &quot;This file cannot be read: &quot;.</extracomment>
        <translation>它由系统在读取时生成，不是存储的文件</translation>
    </message>
</context>
<context>
    <name>PlaneFile</name>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type in the save dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <extracomment>File type in the save dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>SVG 图片 (*.svg)</translation>
    </message>
    <message>
        <source>Function graph</source>
        <translation>函数图像</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>无法对图片进行编码</translation>
    </message>
</context>
<context>
    <name>Polygon</name>
    <message>
        <source>Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>正多边形</translation>
    </message>
    <message>
        <source>Not a Regular Polygon</source>
        <extracomment>Fits about 280 pixels on one line; a longer text wraps.</extracomment>
        <translation>不是正多边形</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>周长*</translation>
    </message>
    <message>
        <source>Sum of Inner Angles*</source>
        <extracomment>Result caption before a calculation; the star stays at the end. Fits about 280 pixels; a longer text is set smaller.</extracomment>
        <translation>内角和*</translation>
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
        <translation>面积*</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Circumference*</source>
        <translation>周长*</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Hypotenuse*</source>
        <translation>斜边*</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>斜边</translation>
    </message>
    <message>
        <source>Diagonal*</source>
        <translation>对角线*</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>对角线</translation>
    </message>
    <message>
        <source>Determine*</source>
        <translation>判定*</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Arc Length*</source>
        <translation>弧长*</translation>
    </message>
    <message>
        <source>Arc Length</source>
        <translation>弧长</translation>
    </message>
    <message>
        <source>Diameter*</source>
        <translation>直径*</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Radius*</source>
        <translation>半径*</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Volume*</source>
        <translation>体积*</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Surface Area*</source>
        <translation>表面积*</translation>
    </message>
    <message>
        <source>Surface Area</source>
        <translation>表面积</translation>
    </message>
    <message>
        <source>Basal Area*</source>
        <translation>底面积*</translation>
    </message>
    <message>
        <source>Basal Area</source>
        <translation>底面积</translation>
    </message>
    <message>
        <source>Side a*</source>
        <translation>边 a*</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>边 a</translation>
    </message>
    <message>
        <source>Side b*</source>
        <translation>边 b*</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>边 b</translation>
    </message>
    <message>
        <source>Side h*</source>
        <translation>高 h*</translation>
    </message>
    <message>
        <source>Side h</source>
        <translation>高 h</translation>
    </message>
    <message>
        <source>Generatrix*</source>
        <translation>母线*</translation>
    </message>
    <message>
        <source>Generatrix</source>
        <translation>母线</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>无法打开文件：%1。</translation>
    </message>
    <message>
        <source>The file is too large to open (more than %1 MB).</source>
        <translation>文件太大，无法打开（超过 %1 MB）。</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>此文件不是文本文件。</translation>
    </message>
    <message>
        <source>The file is UTF-16 text, which the TextBoard cannot open.</source>
        <translation>此文件是 UTF-16 文本，文本板无法打开。</translation>
    </message>
    <message>
        <source>The file has too many lines to open (more than %1).</source>
        <translation>文件行数太多，无法打开（超过 %1 行）。</translation>
    </message>
</context>
<context>
    <name>ToolRegistry</name>
    <message>
        <source>TextBoard(&amp;T)...</source>
        <translation>文本板(&amp;T)...</translation>
    </message>
    <message>
        <source>TextBoard(&amp;T)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>文本板(&amp;T)</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)...</source>
        <translation>计算器(&amp;L)...</translation>
    </message>
    <message>
        <source>Calculator(&amp;L)</source>
        <extracomment>Fits about 113 pixels; keep it short.</extracomment>
        <translation>计算器(&amp;L)</translation>
    </message>
    <message>
        <source>Palette(&amp;E)...</source>
        <translation>画板(&amp;E)...</translation>
    </message>
    <message>
        <source>Palette(&amp;E)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>画板(&amp;E)</translation>
    </message>
    <message>
        <source>Regular Polygon Calculator(&amp;R)...</source>
        <translation>正多边形计算器(&amp;R)...</translation>
    </message>
    <message>
        <source>       Regular                Polygon</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>        正多边形</translation>
    </message>
    <message>
        <source>Function Graphing Calculator(&amp;G)...</source>
        <translation>函数图像计算器(&amp;G)...</translation>
    </message>
    <message>
        <source>     Function     Graph</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>函数图像</translation>
    </message>
    <message>
        <source>Working Sheet(&amp;K)</source>
        <translation>演算纸(&amp;K)</translation>
    </message>
    <message>
        <source>Focus(&amp;F)...</source>
        <translation>要点卡(&amp;F)...</translation>
    </message>
    <message>
        <source>Focus(&amp;F)</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>要点(&amp;F)</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Formula(&amp;F)...</source>
        <translation>公式(&amp;F)...</translation>
    </message>
    <message>
        <source>Formula</source>
        <extracomment>Fits about 280 pixels; keep it short.</extracomment>
        <translation>公式</translation>
    </message>
    <message>
        <source>About Tessaly Geometry Calculator(&amp;A)...</source>
        <translation>关于 Tessaly 几何计算器(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a pipe, not a file</source>
        <translation>它是管道，不是文件</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>它是设备，不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>它是套接字，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>%1; the old contents are kept in %2</source>
        <translation>%1；原有内容保留在 %2 中</translation>
    </message>
    <message>
        <source>it is a file of the running system, not a file on a disk</source>
        <translation>它是正在运行的系统的文件，不是磁盘上的文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>它大于 %1 MB</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>%1 is not computed: %2 has no value</source>
        <extracomment>%1 is a result&apos;s symbol, %2 the part of its formula, in numbers, that has no value (a root of a negative number, a division by zero).</extracomment>
        <translation>%1 无法计算：%2 没有值</translation>
    </message>
    <message>
        <source>%1: %2 holds</source>
        <extracomment>A comparison of the working sheet: %1 in symbols, %2 in numbers.</extracomment>
        <translation>%1：%2 成立</translation>
    </message>
    <message>
        <source>%1: %2 does not hold</source>
        <translation>%1：%2 不成立</translation>
    </message>
    <message>
        <source>Given: %1</source>
        <extracomment>The measures typed, e.g. &quot;a = 3, b = 4, A = 30°&quot;.</extracomment>
        <translation>已知：%1</translation>
    </message>
    <message>
        <source>The measures do not form the figure.</source>
        <translation>这些量不能构成该图形。</translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation>条件：%1</translation>
    </message>
    <message>
        <source>%1, since %2</source>
        <extracomment>%1 is the figure the measures form (the verdict), %2 the comparison that shows it.</extracomment>
        <translation>%1，因为 %2</translation>
    </message>
</context>
<context>
    <name>WorkingSheet</name>
    <message>
        <source>PDF (*.pdf)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>SVG 图片 (*.svg)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <extracomment>File type in the export dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>文本文件 (*.txt)</translation>
    </message>
</context>
<context>
    <name>geo::AboutBox</name>
    <message>
        <source>About Tessaly Geometry Calculator</source>
        <translation>关于 Tessaly 几何计算器</translation>
    </message>
    <message>
        <source>&gt;English</source>
        <extracomment>The language the program speaks, named in that language; the &quot;&gt;&quot; stays.</extracomment>
        <translation>&gt;简体中文</translation>
    </message>
    <message>
        <source>Geometry Calculator</source>
        <extracomment>The program&apos;s name after the brand; translated as in the window titles.</extracomment>
        <translation>几何计算器</translation>
    </message>
    <message>
        <source>Professional</source>
        <extracomment>The edition; about 105 pixels at 14 points before it runs into the logo.</extracomment>
        <translation>专业版</translation>
    </message>
    <message>
        <source>Staff</source>
        <extracomment>Shows the credits; about 33 pixels, room for about 90 before the copyright line.</extracomment>
        <translation>制作人员</translation>
    </message>
    <message>
        <source>Team Leader  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>团队负责人  %1</translation>
    </message>
    <message>
        <source>Lead Designer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>首席设计师  %1</translation>
    </message>
    <message>
        <source>Lead Programmer  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>首席程序员  %1</translation>
    </message>
    <message>
        <source>Lead Artist  %1</source>
        <extracomment>A credit line: the role, two spaces, and the team&apos;s name (%1).</extracomment>
        <translation>首席美术师  %1</translation>
    </message>
    <message>
        <source>Shows or hides the staff (Ctrl+S)</source>
        <translation>显示或隐藏制作人员 (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>geo::FocusCard</name>
    <message>
        <source>Focus card</source>
        <translation>要点卡</translation>
    </message>
    <message>
        <source>   Tessaly Geometry Calculator</source>
        <extracomment>The card&apos;s header; the leading blanks are its indent.</extracomment>
        <translation>   Tessaly 几何计算器</translation>
    </message>
    <message>
        <source>Capture the card</source>
        <translation>保存卡片</translation>
    </message>
    <message>
        <source>Saves the card as a picture file (Ctrl+S)</source>
        <translation>将卡片保存为图片文件 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样图</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Tessaly 几何计算器 Q8</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>无法将图片保存为“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>geo::FormulaSheet</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Figure family</source>
        <translation>图形类别</translation>
    </message>
    <message>
        <source>Formula sheet</source>
        <translation>公式表</translation>
    </message>
</context>
<context>
    <name>geo::MainWindow</name>
    <message>
        <source>Tessaly Geometry Calculator Q8</source>
        <translation>Tessaly 几何计算器 Q8</translation>
    </message>
    <message>
        <source>Plane Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>平面图形</translation>
    </message>
    <message>
        <source>Solid Geometry</source>
        <extracomment>Two lines of about 80 pixels; keep it short.</extracomment>
        <translation>立体图形</translation>
    </message>
    <message>
        <source>Sample:</source>
        <extracomment>Fits about 57 pixels; keep it short.</extracomment>
        <translation>样图：</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>Calculate(&amp;A)</source>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>geo::SheetDrawing</name>
    <message>
        <source>Drawing</source>
        <translation>图示</translation>
    </message>
    <message>
        <source>The figure to scale</source>
        <translation>按比例绘制的图形</translation>
    </message>
</context>
<context>
    <name>geo::WorkingWindow</name>
    <message>
        <source>Calculate to see the working.</source>
        <translation>计算后即可查看演算过程。</translation>
    </message>
    <message>
        <source>Tessaly Geometry Calculator - Working Sheet</source>
        <translation>Tessaly 几何计算器 - 演算纸</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>演算过程</translation>
    </message>
    <message>
        <source>Sheet(&amp;H)</source>
        <translation>演算纸(&amp;H)</translation>
    </message>
    <message>
        <source>Export(&amp;S)...</source>
        <translation>导出(&amp;S)...</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Print(&amp;P)...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Close(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>The sheet was not saved: %1</source>
        <translation>演算纸未保存：%1</translation>
    </message>
    <message>
        <source>it could not be written.</source>
        <translation>无法写入。</translation>
    </message>
</context>
<context>
    <name>geo::Workspace</name>
    <message>
        <source>Type*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>类型*</translation>
    </message>
    <message>
        <source>Method*</source>
        <extracomment>Fits about 60 pixels; keep it short.</extracomment>
        <translation>方法*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Variant of the figure</source>
        <translation>图形的类型</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Measures to type</source>
        <translation>要输入的量</translation>
    </message>
    <message>
        <source>Angle %1</source>
        <extracomment>The name a screen reader gives an input slot for an angle, e.g. &quot;Angle A&quot;.</extracomment>
        <translation>角 %1</translation>
    </message>
</context>
<context>
    <name>geo::calculator::CalculatorWindow</name>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>算式</translation>
    </message>
    <message>
        <source>Back space</source>
        <extracomment>The backspace key of the calculator pad; fits about 38 pixels at 6 points, a longer text is set smaller.</extracomment>
        <translation>退格</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Options(&amp;O)</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>geo::graph::GraphWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Function Graphing Calculator</source>
        <translation>Tessaly 几何计算器 - 函数图像计算器</translation>
    </message>
    <message>
        <source>Type*</source>
        <extracomment>Caption of the family list; fits about 49 pixels, a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>类型*</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>重画</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The scale box and the scale bar beside it</extracomment>
        <translation>比例</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Pointer coordinates</source>
        <translation>指针坐标</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>保存图片...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>无法将图片保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>geo::options::OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐方式</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Trigonometric Functions</source>
        <translation>三角函数</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>梯度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Draw Width</source>
        <translation>画笔宽度</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Save and Quit(&amp;S)</source>
        <translation>保存并退出(&amp;S)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>geo::palette::Board</name>
    <message>
        <source>Drawing board</source>
        <translation>画图板</translation>
    </message>
    <message>
        <source>Draws with the pen colour and width of the Options</source>
        <translation>用选项中的画笔颜色和宽度绘图</translation>
    </message>
</context>
<context>
    <name>geo::palette::PaletteWindow</name>
    <message>
        <source>Palette</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Save As(&amp;E)</source>
        <translation>另存为(&amp;E)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Redo(&amp;R)</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Coordinate(&amp;C)</source>
        <translation>坐标(&amp;C)</translation>
    </message>
    <message>
        <source>Clear(&amp;L)</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Options(&amp;O)...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>无法将图片保存到 %1：%2。</translation>
    </message>
    <message>
        <source>The drawing has not been saved. Save it before the program ends?</source>
        <translation>绘图尚未保存。是否在程序结束前保存？</translation>
    </message>
</context>
<context>
    <name>geo::polygon::PolygonWindow</name>
    <message>
        <source>Tessaly Geometry Calculator - Regular Polygon Calculator</source>
        <translation>Tessaly 几何计算器 - 正多边形计算器</translation>
    </message>
    <message>
        <source>Sides*</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. The star stays at the end.</extracomment>
        <translation>边数*</translation>
    </message>
    <message>
        <source>Side a</source>
        <extracomment>Fits about 57 pixels; a longer text is set smaller. &quot;a&quot; is the symbol of the side.</extracomment>
        <translation>边长 a</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Sum of Inner Angles</source>
        <translation>内角和</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>边数</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>geo::textboard::TextBoardWindow</name>
    <message>
        <source>TextBoard</source>
        <extracomment>The name of the text tool window</extracomment>
        <translation>文本板</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>没有可用的打印机。</translation>
    </message>
    <message>
        <source>No default printer is set. Print... lets you choose one.</source>
        <translation>未设置默认打印机。可通过“打印...”选择一台。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As(&amp;E)...</source>
        <translation>另存为(&amp;E)...</translation>
    </message>
    <message>
        <source>Fast Print</source>
        <translation>快速打印</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Undo(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cut(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Paste(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete(&amp;L)</source>
        <translation>删除(&amp;L)</translation>
    </message>
    <message>
        <source>Select All(&amp;A)</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Time/Date(&amp;D)</source>
        <translation>时间/日期(&amp;D)</translation>
    </message>
    <message>
        <source>Find(&amp;F)...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find Next(&amp;N)</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Word Wrap(&amp;W)</source>
        <translation>自动换行(&amp;W)</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>无法保存文件：%1</translation>
    </message>
    <message>
        <source>The text could not be printed.</source>
        <translation>无法打印文本。</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>查找内容：</translation>
    </message>
    <message>
        <source>Match case(&amp;C)</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>The text has not been saved. Save it before the program ends?</source>
        <translation>文本尚未保存。是否在程序结束前保存？</translation>
    </message>
    <message>
        <source>The text of %1 has changed. Save it before the program ends?</source>
        <translation>%1 的文本已更改。是否在程序结束前保存？</translation>
    </message>
    <message>
        <source>Word wrap is off: the text has a line of more than %1 characters, too long to wrap.</source>
        <translation>自动换行已关闭：文本中有一行超过 %1 个字符，太长，无法换行。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>quivrel::AboutWindow</name>
    <message>
        <source>About Quivrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner title frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrating strings with dedivivov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation of Softwares for Movies of Vibrating Strings with Dedivivov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By the Quivrel authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laboratory of Applied Mechanics, Example University, 1 Example Street, Example City. Fax: +00 000 000 000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:  authors@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic interface: the Quivrel design studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Example Street, Example City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the title screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::CommandLine</name>
    <message>
        <source>Animates exact motions of a vibrating string against an obstacle.
quivrel export --help: pictures of a frame, made without a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try &quot;quivrel --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;: the program takes no file or name. Try &quot;quivrel --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::DiagramFiles</name>
    <message>
        <source>%1: the name must end in .png, .svg or .csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space-time diagram of example %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart recorder of example %1 at X0 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy of example %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X0 = %1 lies outside -0.5 … 0.5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::DiagramsWindow</name>
    <message>
        <source>Sa&amp;ve…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the %1 as a PNG picture, an SVG drawing or a CSV table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space-time diagram, chart recorder and energy of the example set up last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Space-time diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space-time diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U over X across and time down for one period, the contact set in green. Up, Down, Page Up, Page Down, Home and End choose a frame to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;haracteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light lines X + t and X - t constant through the ends of the contact set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space-time diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U at the point X0 over one period, the obstacle&apos;s height there, and the current time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point of the string the chart recorder follows, from -0.5 to 0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E(t), half the integral of U_t squared plus U_X squared, over one period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error of the differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagrams – example %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::EnergyChart</name>
    <message>
        <source>Example %1: energy over one period&lt;br&gt;%2&lt;br&gt;%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example %1: energy over one period&lt;br&gt;computing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>initial %1, smallest %2, largest %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error of the differences ±%1 (ΔX = 1/%2, Δt = %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::Examples</name>
    <message>
        <source>Fig.1: Point-mass obstacle
String initially at rest
Almost-periodic motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 and X=.5, are fixed (U=0)
Initial position of the obstacle is X=0,U=H=1/3
Initial position of the string: U(X,0)=1-2*ABS(X+F(X))
The function F(X) is odd, periodic with period 1, with a derivative &gt;= -1, and F(.5)=0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion of a vibrating string, initially at rest, against a point-mass obstacle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run the motion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fig.2: Straight line obstacle
String initially at rest
Almost-periodic motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 and X=.5, are fixed (U=0)
Initial position of the string: U(X,0)=1-2*ABS(X+F(X))
must be unimodal; that means that the function F(X) is increasing and that:
F(Y+2)=F(Y)+2 , F(Y+1)=1-F(-Y) and F(-.5)=-.5 , F(.5)=.5 .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion of a vibrating string, initially at rest, against a straight line obstacle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fig.3 : Sine curve obstacle
String initially at rest
Periodic motion, with period 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 et X=.5 are fixed (U=0)
Position of the obstacle: U=L*SIN(2*PI*X) , with ABS(6*L)&lt;1
Initial position of the string: U(X,0)=COS(PI*X)
The motion is periodic.
U(X,T+2)=U(X,T) and U(X,2-T)=U(X,T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion of a vibrating string, initially at rest, against a sine curve obstacle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the motion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fig.4 : Obstacle: U=-(1/3)*COS(3*PI*X)
Initial position: U(X,0)=COS(PI*X)
The motion is periodic, with period 4/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extremities of the string, X=-.5 et X=.5 are fixed (U=0)
During the motion the string wraps on the convex part of obstacle
The motion is periodic.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::ExportCommand</name>
    <message>
        <source>%1 already exists (--force replaces it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted: nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the format of %1: end it in .png, .svg or .csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a picture of one frame of an example, a movie of its frames, as the window shows them, or one of its diagrams over a period, without opening a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The example, 1 to 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture of the frame K, 0 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A movie of the frames A to B, both included (0 to 32767).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A movie of one period of the example, to loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space-time diagram of one period, with the contact set (.png, .svg or .csv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart recorder of the point X0, -0.5 to 0.5, over one period (.png, .svg or .csv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy over one period (.png, .svg or .csv).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The movie&apos;s speed as in the window: 1, 1/2, 1/4 or 1/10 (also 0.5, 0.25, 0.1; default 1). A slowed movie has 2, 4 or 10 times the frames, 50 a second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times the window&apos;s size, above 0 and up to 8 (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture: png or svg. A movie: gif, webp, or png for a series of PNG files in the folder -o names (default: from the file&apos;s extension).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to write, or the folder of a PNG series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the file (or the PNG series) if it exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--example takes 1, 2, 3 or 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one of --frame, --frames, --period, --spacetime, --probe and --energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--frame takes a frame from 0 to 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is for pictures and movies, not for a diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and up to 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed takes 1, 1/2, 1/4 or 1/10 (or 0.5, 0.25, 0.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed is for a movie (--frames or --period)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--frames takes A:B, frames from 0 to 32767 with A not after B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o FILE says where to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--probe takes a point X0 from -0.5 to 0.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown movie format &quot;%1&quot;: gif, webp or png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the format of %1: end it in .gif or .webp, or give --format (png for a series of PNG files in a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;: png or svg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot tell the format of %1: end it in .png or .svg, or give --format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::FramePicture</name>
    <message>
        <source>Quivrel, example %1, frame %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists (--force replaces it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::MainWindow</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads of the time label: its name, then its text (&quot;T=55&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrating strings with dedivivov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string falling onto a point obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string rebounding on a straight line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string rebounding on a sine curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string wrapping onto a curved obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets up example %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freezes the motion; Escape does the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resumes the stopped motion from the next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program after a last look at the read-me text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the title and credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue dotted stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick red stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle, in the legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle, at the point of example 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle, at the curve of examples 3 and 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle, at the line of example 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the example shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation of the example shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty until an example is set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string falling onto a point-mass obstacle, at first at U = 1/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string rebounding on the line U = −0.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string rebounding on the sine curve U = −0.165 sin(2πX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>string wrapping onto the curve U = −(1/3) cos(3πX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example %1: %2; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped at frame %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F11 to leave full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source files of this program are in &quot;SOURCES.ZIP&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::MessageBoxes</name>
    <message>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale of a PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As shown (×%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::MovieDialog</name>
    <message>
        <source>Export movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One &amp;period (%1 frames), to loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;rames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As shown (×%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated WebP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files, one a frame, in a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 frames, %2 s at 50 frames a second</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Folder of the PNG files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated WebP (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already holds PNG frames. Replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::MovieEncoder</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot encode %1 as GIF: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A GIF cannot be %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1 has more colours than the 256 of a GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot encode %1 as WebP: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A WebP cannot be %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this libwebp does not match its headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the animation encoder&apos;s movie does not read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep a frame for each frame given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already holds frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The movie has no path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A movie cannot be %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame cannot show for %1 hundredths of a second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No movie is under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1 is %2 pixels, not %3 like the movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A movie needs at least one frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::MovieExport</name>
    <message numerus="yes">
        <source>%1 of %2 frames</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::MovieProgress</name>
    <message>
        <source>Export movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::ProbeChart</name>
    <message>
        <source>obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example %1: U at X0 = %2 over one period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::ProgramStart</name>
    <message>
        <source>no display found: run it on a graphical desktop, or with QT_QPA_PLATFORM=offscreen to try it without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown platform &quot;%1&quot;; the platforms available are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the main window was destroyed by another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::ReadmeWindow</name>
    <message>
        <source>Lisez moi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the read-me text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation of four softwares computing motions of strings vibrating against fixed dedivivov. The motions are two-dimentional; the equations of motions are linear during the free oscillations phases and non-linear during the contacts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These motions were first presented at a scientific conference on unilateral problems in mechanics, held at Example University in the spring of 1995 and organised by its laboratory of applied mechanics. Four programs, written here in C++, and movies are given, corresponding to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1. Vibrating string, point-mass  obstacle: example 1,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2. Vibrating string, rectilinear obstacle: example 2,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3. Vibrating string, curvilinear obstacle, rebound: example 3,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4. Vibrating string, curvilinear obstacle, wrapping: example 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source files of the program are in &quot;sources.zip&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key words: vibrating strings. dedivivov. vibrations with dedivivov. unilateral constraints. mathematics in industry. Example University. The Quivrel authors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quivrel authors, Laboratory of Applied Mechanics, Example University, Example Research Council, 1 Example Street, Example City.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax: +00 000 000 000, e-mail: authors@example.org</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::ScaleOverlay</name>
    <message>
        <source>t = %1 · frame %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale and time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::SpaceTimePicture</name>
    <message>
        <source>frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characteristics X ± t = const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example %1: U(X, t) over one period, frames 0 … %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::StartupQuit</name>
    <message>
        <source>We quit the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program ends in %1 seconds; Ok ends it now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quivrel::SurfaceMenu</name>
    <message>
        <source>Classroom controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click (or press the Menu key) to step frame by frame, slow the motion down or show a scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten frames &amp;forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten frames &amp;back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;movie…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture is saved as .png or .svg, not as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Diagrams…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed ×&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed ൱/&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed ൱/&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed ൱/1&amp;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

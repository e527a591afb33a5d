<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>quivrel::MovieDialog</name>
    <message numerus="yes">
        <source>One &amp;period (%n frames), to loop</source>
        <translation>
            <numerusform>One &amp;period (%n frame), to loop</numerusform>
            <numerusform>One &amp;period (%n frames), to loop</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames, %1 s at 50 frames a second</source>
        <translation>
            <numerusform>%n frame, %1 s at 50 frames a second</numerusform>
            <numerusform>%n frames, %1 s at 50 frames a second</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Three &amp;periods (%n frames), to loop</source>
        <translation>
            <numerusform>Three &amp;periods (%n frame), to loop</numerusform>
            <numerusform>Three &amp;periods (%n frames), to loop</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quivrel::MovieExport</name>
    <message numerus="yes">
        <source>%1 of %n frames</source>
        <translation>
            <numerusform>%1 of %n frame</numerusform>
            <numerusform>%1 of %n frames</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quivrel::ObstaclePanel</name>
    <message numerus="yes">
        <source>returns to its start after t = %1 (%n frames)</source>
        <translation>
            <numerusform>returns to its start after t = %1 (%n frame)</numerusform>
            <numerusform>returns to its start after t = %1 (%n frames)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quivrel::StartupQuit</name>
    <message numerus="yes">
        <source>The program ends in %n seconds; Ok ends it now</source>
        <translation>
            <numerusform>The program ends in %n second; Ok ends it now</numerusform>
            <numerusform>The program ends in %n seconds; Ok ends it now</numerusform>
        </translation>
    </message>
</context>
</TS>

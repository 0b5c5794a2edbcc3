<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>hxr4c::AboutDialog</name>
    <message>
        <source>about : Tesk HXR calculator </source>
        <translation>über : Tesk-HXR-Rechner </translation>
    </message>
    <message>
        <source>visit the author&apos;s site for all details on HXR construction</source>
        <translation>zur Seite des Autors: alles zum Bau des HXR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>all details on HXR construction available  at :</source>
        <translation>Alles zum Bau des HXR steht unter:</translation>
    </message>
</context>
<context>
    <name>hxr4c::BridlesDialog</name>
    <message>
        <source>bridles options</source>
        <translation>Waageleinen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>number of C bridles </source>
        <translation>Anzahl der C-Waageleinen </translation>
    </message>
    <message>
        <source>number of B bridles </source>
        <translation>Anzahl der B-Waageleinen </translation>
    </message>
    <message>
        <source>keep the profile (fit the new lengths)</source>
        <translation>Profil beibehalten (neue Längen anpassen)</translation>
    </message>
</context>
<context>
    <name>hxr4c::BuyingList</name>
    <message>
        <source>fabric: %1</source>
        <translation>Stoff: %1</translation>
    </message>
    <message>
        <source>%1 cm wide, %2 g/m²; %3 m laid out + %4 % spare</source>
        <translation>%1 cm breit, %2 g/m²; %3 m ausgelegt + %4 % Reserve</translation>
    </message>
    <message>
        <source>line: %1</source>
        <translation>Leine: %1</translation>
    </message>
    <message>
        <source>flying line: %1</source>
        <translation>Flugleine: %1</translation>
    </message>
    <message>
        <source>none holds the pull</source>
        <translation>keine hält den Zug</translation>
    </message>
    <message>
        <source>as long as you fly it</source>
        <translation>so lang, wie man fliegt</translation>
    </message>
    <message>
        <source>rings and swivel</source>
        <translation>Ringe und Wirbel</translation>
    </message>
    <message>
        <source>kite&apos;s mass</source>
        <translation>Masse des Drachens</translation>
    </message>
    <message>
        <source>fabric %1 g, lines %2 g, rings and swivel %3 g</source>
        <translation>Stoff %1 g, Leinen %2 g, Ringe und Wirbel %3 g</translation>
    </message>
    <message>
        <source>least wind to fly</source>
        <translation>kleinster Wind zum Fliegen</translation>
    </message>
    <message>
        <source>pull at %1 m/s</source>
        <translation>Zug bei %1 m/s</translation>
    </message>
    <message>
        <source>design wind</source>
        <translation>Auslegungswind</translation>
    </message>
    <message>
        <source>what</source>
        <translation>was</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Buying list: %1, %2</source>
        <translation>Einkaufsliste: %1, %2</translation>
    </message>
    <message>
        <source>The pieces on the roll</source>
        <translation>Die Teile auf der Rolle</translation>
    </message>
    <message>
        <source>The kite: its mass, the least wind to fly and its pull</source>
        <translation>Der Drachen: seine Masse, der kleinste Wind zum Fliegen und sein Zug</translation>
    </message>
    <message>
        <source>Buying list</source>
        <translation>Einkaufsliste</translation>
    </message>
</context>
<context>
    <name>hxr4c::Compare</name>
    <message>
        <source>standard</source>
        <translation>einfach</translation>
    </message>
    <message>
        <source>cascade</source>
        <translation>Kaskade</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>nicht gelöst</translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>rote Waageleinen</translation>
    </message>
    <message>
        <source>%1 bridles</source>
        <translation>Waageleinen %1</translation>
    </message>
    <message>
        <source>%1 brake</source>
        <translation>%1 Bremse</translation>
    </message>
    <message>
        <source>AoA</source>
        <translation>Anstellwinkel</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Profildicke</translation>
    </message>
    <message>
        <source>%1: %2 cm, re-tie</source>
        <translation>%1: %2 cm, neu knoten</translation>
    </message>
    <message>
        <source>%1: other line type or ends, re-cut at %2 cm</source>
        <translation>%1: andere Leinenart oder Enden, neu schneiden auf %2 cm</translation>
    </message>
    <message>
        <source>%1: added, cut at %2 cm</source>
        <translation>%1: neu, schneiden auf %2 cm</translation>
    </message>
    <message>
        <source>%1: missing, take it off</source>
        <translation>%1: fehlt, abnehmen</translation>
    </message>
    <message>
        <source>this kite</source>
        <translation>dieser Drachen</translation>
    </message>
    <message>
        <source>the kite before my changes</source>
        <translation>der Drachen vor meinen Änderungen</translation>
    </message>
</context>
<context>
    <name>hxr4c::CompareWindow</name>
    <message>
        <source>Compare two kites</source>
        <translation>Zwei Drachen vergleichen</translation>
    </message>
    <message>
        <source>&amp;Dimension file…</source>
        <translation>&amp;Maßdatei…</translation>
    </message>
    <message>
        <source>&amp;Kept kite…</source>
        <translation>&amp;Aufbewahrter Drachen…</translation>
    </message>
    <message>
        <source>&amp;Before my changes</source>
        <translation>V&amp;or meinen Änderungen</translation>
    </message>
    <message>
        <source>only what differs</source>
        <translation>nur Abweichungen</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Open the other kite</source>
        <translation>Den anderen Drachen öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <source>Lines to re-tie, cut or take off:</source>
        <translation>Leinen zum Neuknoten, Schneiden oder Abnehmen:</translation>
    </message>
    <message>
        <source>No kite has been kept from an earlier session yet.</source>
        <translation>Aus früheren Sitzungen ist noch kein Drachen aufbewahrt.</translation>
    </message>
    <message>
        <source>The other kite: %1</source>
        <translation>Der andere Drachen: %1</translation>
    </message>
    <message>
        <source>The other kite: %1. Reading it said: %2</source>
        <translation>Der andere Drachen: %1. Beim Lesen hieß es: %2</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>The lines of a kite whose profiles could not be solved are not known.</source>
        <translation>Die Leinen eines Drachens, dessen Profile sich nicht lösen ließen, sind nicht bekannt.</translation>
    </message>
    <message>
        <source>No line to change.</source>
        <translation>Keine Leine zu ändern.</translation>
    </message>
    <message>
        <source>the redraw stopped (%1)</source>
        <translation>die Zeichnung brach ab (%1)</translation>
    </message>
    <message>
        <source>AoA %1, thickness %2</source>
        <translation>Anstellwinkel %1, Profildicke %2</translation>
    </message>
    <message>
        <source>%1: %2.
%3 (dashed): %4.</source>
        <translation>%1: %2.
%3 (gestrichelt): %4.</translation>
    </message>
</context>
<context>
    <name>hxr4c::CuttingList</name>
    <message>
        <source>C row</source>
        <translation>C-Ebene</translation>
    </message>
    <message>
        <source>brake lines</source>
        <translation>Bremsleinen</translation>
    </message>
    <message>
        <source>Planform (cm)</source>
        <translation>Grundriss (cm)</translation>
    </message>
    <message>
        <source>dimension</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Lines, each on the left and on the right of the kite</source>
        <translation>Leinen, jede links und rechts am Drachen</translation>
    </message>
    <message>
        <source>Equal cut lengths, cut together</source>
        <translation>Gleiche Zuschnittlängen, zusammen schneiden</translation>
    </message>
    <message>
        <source>Trim ladder, %1, knots %2 cm apart: every line shortened (-) or lengthened (+) by the change</source>
        <translation>Trimmleiter, %1, Knoten im Abstand von %2 cm: jede Leine um die Änderung gekürzt (-) oder verlängert (+)</translation>
    </message>
    <message>
        <source>No ladder: %1.</source>
        <translation>Keine Leiter: %1.</translation>
    </message>
    <message>
        <source>standard bridling</source>
        <translation>einfache Waage</translation>
    </message>
    <message>
        <source>cascade bridling</source>
        <translation>Kaskadenwaage</translation>
    </message>
    <message>
        <source>bridle</source>
        <translation>Waageleine</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>Stammleine</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>Zwischenleine</translation>
    </message>
    <message>
        <source>handle</source>
        <translation>Griff</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Leine</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>carries</source>
        <translation>trägt</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>Bremse</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>finished (cm)</source>
        <translation>fertig (cm)</translation>
    </message>
    <message>
        <source>upper end</source>
        <translation>oberes Ende</translation>
    </message>
    <message>
        <source>lower end</source>
        <translation>unteres Ende</translation>
    </message>
    <message>
        <source>cut (cm)</source>
        <translation>Zuschnitt (cm)</translation>
    </message>
    <message>
        <source>brake line</source>
        <translation>Bremsleine</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>trim ladder</source>
        <translation>Trimmleiter</translation>
    </message>
    <message>
        <source>change (cm)</source>
        <translation>Änderung (cm)</translation>
    </message>
    <message>
        <source>AoA (°)</source>
        <translation>Anstellwinkel (°)</translation>
    </message>
    <message>
        <source>thickness (%)</source>
        <translation>Profildicke (%)</translation>
    </message>
    <message>
        <source>C angle (°)</source>
        <translation>C-Winkel (°)</translation>
    </message>
    <message>
        <source>C depth (%)</source>
        <translation>C-Wölbung (%)</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>rote Waageleinen</translation>
    </message>
    <message>
        <source>redraw stopped: %1</source>
        <translation>Zeichnung abgebrochen: %1</translation>
    </message>
    <message>
        <source>no ladder: %1</source>
        <translation>keine Leiter: %1</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>master size A (cm)</source>
        <translation>Grundmaß A (cm)</translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>bridles A, B, C</source>
        <translation>Waageleinen A, B, C</translation>
    </message>
    <message>
        <source>surface (m²)</source>
        <translation>Segelfläche (m²)</translation>
    </message>
    <message>
        <source>measuring tension (daN)</source>
        <translation>Messzug (daN)</translation>
    </message>
    <message>
        <source>tolerance (± cm)</source>
        <translation>Toleranz (± cm)</translation>
    </message>
    <message>
        <source>allowance, %1 (cm)</source>
        <translation>Zugabe, %1 (cm)</translation>
    </message>
    <message>
        <source>marks</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>red: impossible</source>
        <translation>rot: unmöglich</translation>
    </message>
    <message>
        <source>red: impossible = a length the profile cannot take (red in the window)</source>
        <translation>rot: unmöglich = eine Länge, die das Profil nicht annehmen kann (im Fenster rot)</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) cutting list</source>
        <translation>Kestrin Para Wing (Modell 4C) Zuschnittliste</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) calculator</source>
        <translation>Kestrin Para Wing (Modell 4C) – Rechner</translation>
    </message>
    <message>
        <source>line chosen</source>
        <translation>gewählte Leine</translation>
    </message>
    <message>
        <source>load (daN)</source>
        <translation>Last (daN)</translation>
    </message>
</context>
<context>
    <name>hxr4c::ExploreWindow</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Explore the kite</source>
        <translation>Den Drachen erkunden</translation>
    </message>
    <message>
        <source>&amp;Sweep</source>
        <translation>&amp;Durchlaufen</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Eingabe</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Schritt</translation>
    </message>
    <message>
        <source>No sweep: %1.</source>
        <translation>Kein Durchlauf: %1.</translation>
    </message>
    <message>
        <source>%1 values, %2 with a bridle red, %3 with the redraw stopped</source>
        <translation>%1 Werte, %2 mit einer roten Waageleine, %3 mit abgebrochener Zeichnung</translation>
    </message>
    <message>
        <source>AoA (°)</source>
        <translation>Anstellwinkel (°)</translation>
    </message>
    <message>
        <source>thickness (%)</source>
        <translation>Profildicke (%)</translation>
    </message>
    <message>
        <source>a bridle red</source>
        <translation>eine Waageleine rot</translation>
    </message>
    <message>
        <source>redraw stopped</source>
        <translation>Zeichnung abgebrochen</translation>
    </message>
    <message>
        <source>AoA and thickness against %1</source>
        <translation>Anstellwinkel und Profildicke über %1</translation>
    </message>
    <message>
        <source>Choose an input and a range, then Sweep</source>
        <translation>Eingabe und Bereich wählen, dann Durchlaufen</translation>
    </message>
    <message>
        <source> (at %1: %2)</source>
        <translation> (bei %1: %2)</translation>
    </message>
    <message>
        <source>The kite has changed since this sweep: the chart and the summary are of an earlier kite.</source>
        <translation>Der Drachen hat sich seit diesem Durchlauf geändert: Diagramm und Zusammenfassung gehören zu einem früheren Drachen.</translation>
    </message>
    <message>
        <source>Sweep &amp;again</source>
        <translation>&amp;Erneut durchlaufen</translation>
    </message>
    <message>
        <source>Of an earlier kite: %1</source>
        <translation>Von einem früheren Drachen: %1</translation>
    </message>
    <message>
        <source>AoA and thickness against %1, of an earlier kite</source>
        <translation>Anstellwinkel und Profildicke über %1, von einem früheren Drachen</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileKind</name>
    <message>
        <source>Export Kestrin DoduRide dimensions to file</source>
        <translation>Kestrin-DoduRide-Maße in Datei exportieren</translation>
    </message>
    <message>
        <source>Import Kestrin DoduRide dimensions from file</source>
        <translation>Kestrin-DoduRide-Maße aus Datei importieren</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt</source>
        <translation>Alle Dateien (*.*)|*.*|HXR4C-Textdateien (*.HXR4C.txt)|*.HXR4C.txt</translation>
    </message>
    <message>
        <source>Export Kestrin DoduRide to VRML format</source>
        <translation>Kestrin DoduRide als VRML exportieren</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|HXR4c VRML Files (*wrl)|*.wrl</source>
        <translation>Alle Dateien (*.*)|*.*|HXR4c-VRML-Dateien (*wrl)|*.wrl</translation>
    </message>
    <message>
        <source>Export Kestrin DoduRide 3D model</source>
        <translation>3D-Modell des Kestrin DoduRide exportieren</translation>
    </message>
    <message>
        <source>glTF binary (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|All Files (*.*)|*.*</source>
        <translation>glTF binär (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save the profile picture</source>
        <translation>Profilbild speichern</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png</source>
        <translation>SVG-Bild (*.svg)|*.svg|PNG-Bild (*.png)|*.png</translation>
    </message>
    <message>
        <source>Save the cutting list</source>
        <translation>Zuschnittliste speichern</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)|*.csv|PDF to print (*.pdf)|*.pdf</source>
        <translation>CSV für die Tabellenkalkulation (*.csv)|*.csv|PDF zum Drucken (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export the sweep of </source>
        <translation>Durchlauf exportieren: </translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|CSV Files (*.csv)|*.csv</source>
        <translation>Alle Dateien (*.*)|*.*|CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Read measured lengths</source>
        <translation>Gemessene Längen lesen</translation>
    </message>
    <message>
        <source>Cutting list as CSV (*.csv)|*.csv|Any file (*)|*</source>
        <translation>Zuschnittliste als CSV (*.csv)|*.csv|Jede Datei (*)|*</translation>
    </message>
    <message>
        <source>Save the canopy pattern</source>
        <translation>Schnittmuster des Segels speichern</translation>
    </message>
    <message>
        <source>PDF to print at 1:1 (*.pdf)|*.pdf|DXF for a plotter or cutter (*.dxf)|*.dxf|SVG drawing (*.svg)|*.svg</source>
        <translation>PDF zum Drucken in 1:1 (*.pdf)|*.pdf|DXF für Plotter oder Schneidgerät (*.dxf)|*.dxf|SVG-Zeichnung (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>, of an earlier kite</source>
        <translation>, von einem früheren Drachen</translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation>Vergleich exportieren</translation>
    </message>
    <message>
        <source>Save the fabric layout</source>
        <translation>Stoff auf der Rolle speichern</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)|*.svg|DXF for a plotter or cutter (*.dxf)|*.dxf|PDF on one sheet (*.pdf)|*.pdf</source>
        <translation>SVG-Zeichnung (*.svg)|*.svg|DXF für Plotter oder Cutter (*.dxf)|*.dxf|PDF auf einem Blatt (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save the buying list</source>
        <translation>Einkaufsliste speichern</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileName</name>
    <message>
        <source>kite</source>
        <translation>Drachen</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>cutting_list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>sweep_</source>
        <translation>Durchlauf_</translation>
    </message>
    <message>
        <source>canopy-pattern</source>
        <translation>Segel-Schnittmuster</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>fabric-layout</source>
        <translation>Stoff-Rolle</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileSave</name>
    <message>
        <source>no program is reading from it</source>
        <translation>kein Programm liest daraus</translation>
    </message>
</context>
<context>
    <name>hxr4c::Form</name>
    <message>
        <source>Kestrin Para Wing (model 4C) - </source>
        <translation>Kestrin Para Wing (Modell 4C) - </translation>
    </message>
    <message>
        <source>A profile</source>
        <translation>A-Profil</translation>
    </message>
    <message>
        <source>B profile</source>
        <translation>B-Profil</translation>
    </message>
    <message>
        <source>C profile</source>
        <translation>C-Profil</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Griff</translation>
    </message>
    <message>
        <source>bridle length</source>
        <translation>Leinenlänge</translation>
    </message>
    <message>
        <source>A primary</source>
        <translation>Stammleine A</translation>
    </message>
    <message>
        <source>B primary</source>
        <translation>Stammleine B</translation>
    </message>
    <message>
        <source>C primary</source>
        <translation>Stammleine C</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) cascade bridling calculator</source>
        <translation>Kestrin Para Wing (Modell 4C) – Rechner für die Kaskadenwaage</translation>
    </message>
    <message>
        <source>sec. bridle</source>
        <translation>Galerieleine</translation>
    </message>
    <message>
        <source>AoA = %1</source>
        <translation>Anstellwinkel = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <translation>Profildicke = %1</translation>
    </message>
</context>
<context>
    <name>hxr4c::Import</name>
    <message>
        <source>incorrect import file format : expected string (%1)</source>
        <translation>falsches Format der Importdatei: erwartet wurde die Zeile (%1)</translation>
    </message>
    <message>
        <source>error line %1 : expected %2 = string</source>
        <translation>Fehler in Zeile %1: erwartet wurde %2 = Text</translation>
    </message>
    <message>
        <source>error line %1 : expected TAB between fields</source>
        <translation>Fehler in Zeile %1: Tabulator zwischen den Feldern erwartet</translation>
    </message>
    <message>
        <source>error line %1 : expected  TAB between fields</source>
        <translation>Fehler in Zeile %1: Tabulator zwischen den Feldern erwartet</translation>
    </message>
    <message>
        <source>error line %1 : expected numeric value</source>
        <translation>Fehler in Zeile %1: Zahl erwartet</translation>
    </message>
    <message>
        <source>error line %1 : expected positive value</source>
        <translation>Fehler in Zeile %1: positiver Wert erwartet</translation>
    </message>
    <message>
        <source>error line %1 : expected %2 bridles number from 1 to %3</source>
        <translation>Fehler in Zeile %1: Anzahl der %2-Waageleinen von 1 bis %3 erwartet</translation>
    </message>
    <message>
        <source>error line %1 : expected  0 or 1 for brake value</source>
        <translation>Fehler in Zeile %1: 0 oder 1 für die Bremse erwartet</translation>
    </message>
</context>
<context>
    <name>hxr4c::KeptKitesDialog</name>
    <message>
        <source>Reopen a kite</source>
        <translation>Einen Drachen wieder öffnen</translation>
    </message>
    <message>
        <source>Kites kept from earlier sessions, the newest first:</source>
        <translation>Aus früheren Sitzungen aufbewahrte Drachen, der neueste zuerst:</translation>
    </message>
</context>
<context>
    <name>hxr4c::KiteView</name>
    <message>
        <source>3D view of the kite</source>
        <translation>3D-Ansicht des Drachens</translation>
    </message>
</context>
<context>
    <name>hxr4c::KiteViewWindow</name>
    <message>
        <source>The 3D view needs OpenGL, which this display does not offer.
File &gt; Export 3D model… writes the kite for any 3D viewer instead.</source>
        <translation>Die 3D-Ansicht braucht OpenGL, das diese Anzeige nicht bietet.
Datei &gt; 3D-Modell exportieren… schreibt den Drachen stattdessen für jeden 3D-Betrachter.</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) in 3D</source>
        <translation>Kestrin Para Wing (Modell 4C) in 3D</translation>
    </message>
    <message>
        <source>&amp;Front view</source>
        <translation>&amp;Vorderansicht</translation>
    </message>
    <message>
        <source>Drag to turn, right-drag to move, wheel to zoom</source>
        <translation>Ziehen dreht, rechts ziehen verschiebt, Mausrad zoomt</translation>
    </message>
    <message>
        <source>There is no 3D model for this kite: %1.</source>
        <translation>Für diesen Drachen gibt es kein 3D-Modell: %1.</translation>
    </message>
    <message>
        <source>Colour by &amp;bridle</source>
        <translation>Nach &amp;Waageleine färben</translation>
    </message>
</context>
<context>
    <name>hxr4c::LineEnd</name>
    <message>
        <source>knot</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>sewn loop</source>
        <translation>genähte Schlaufe</translation>
    </message>
    <message>
        <source>splice</source>
        <translation>Spleiß</translation>
    </message>
    <message>
        <source>lark&apos;s head</source>
        <translation>Ankerstich</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
</context>
<context>
    <name>hxr4c::LineEndsDialog</name>
    <message>
        <source>Line ends</source>
        <translation>Leinenenden</translation>
    </message>
    <message>
        <source>&amp;Knot:</source>
        <translation>&amp;Knoten:</translation>
    </message>
    <message>
        <source>Sewn &amp;loop:</source>
        <translation>Genähte &amp;Schlaufe:</translation>
    </message>
    <message>
        <source>S&amp;plice:</source>
        <translation>S&amp;pleiß:</translation>
    </message>
    <message>
        <source>Lark&apos;s &amp;head:</source>
        <translation>&amp;Ankerstich:</translation>
    </message>
    <message>
        <source>&amp;None:</source>
        <translation>&amp;Keins:</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> daN</source>
        <translation> daN</translation>
    </message>
    <message>
        <source>Measuring &amp;tension:</source>
        <translation>Mess&amp;zug:</translation>
    </message>
    <message>
        <source>T&amp;olerance (±):</source>
        <translation>T&amp;oleranz (±):</translation>
    </message>
    <message>
        <source>What each end takes of a line, added to its finished length to give the length to cut:</source>
        <translation>Was jedes Ende von einer Leine braucht, zur fertigen Länge addiert ergibt die Zuschnittlänge:</translation>
    </message>
    <message>
        <source>The ends of each line, at the top and at the bottom:</source>
        <translation>Die Enden jeder Leine, oben und unten:</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Leine</translation>
    </message>
    <message>
        <source>upper end</source>
        <translation>oberes Ende</translation>
    </message>
    <message>
        <source>lower end</source>
        <translation>unteres Ende</translation>
    </message>
    <message>
        <source>&amp;Seams:</source>
        <translation>&amp;Nähte:</translation>
    </message>
    <message>
        <source>He&amp;ms:</source>
        <translation>Sä&amp;ume:</translation>
    </message>
    <message>
        <source>Leading &amp;edge:</source>
        <translation>&amp;Eintrittskante:</translation>
    </message>
    <message>
        <source>T&amp;ip:</source>
        <translation>F&amp;lügelende:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>What the canopy pattern adds beyond each sewn edge to give the cut line:</source>
        <translation>Was das Schnittmuster an jeder Nahtlinie zugibt, um die Schnittlinie zu erhalten:</translation>
    </message>
</context>
<context>
    <name>hxr4c::Loads</name>
    <message>
        <source>flying line</source>
        <translation>Flugleine</translation>
    </message>
    <message>
        <source>No line of the catalogue holds %1: it carries %2 daN at the design wind.</source>
        <translation>Keine Leine des Katalogs hält %1: sie trägt %2 daN beim Auslegungswind.</translation>
    </message>
    <message>
        <source>%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · flying line %5 daN</source>
        <translation>%1 g · fliegt ab %2 m/s · zieht %3 daN bei %4 m/s · Flugleine %5 daN</translation>
    </message>
    <message>
        <source>%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · no flying line holds it</source>
        <translation>%1 g · fliegt ab %2 m/s · zieht %3 daN bei %4 m/s · keine Flugleine hält das</translation>
    </message>
</context>
<context>
    <name>hxr4c::MainWindow</name>
    <message>
        <source>check for a brake line</source>
        <translation>ankreuzen für eine Bremsleine</translation>
    </message>
    <message>
        <source>enter A bridle length in cm. Becomes red if incorrect length value for this profile</source>
        <translation>Länge der A-Waageleine in cm eingeben. Wird rot, wenn das Profil diese Länge nicht annehmen kann</translation>
    </message>
    <message>
        <source>Show A profile</source>
        <translation>A-Profil zeigen</translation>
    </message>
    <message>
        <source>check to display A profile</source>
        <translation>ankreuzen, um das A-Profil zu zeichnen</translation>
    </message>
    <message>
        <source>enter B bridle length in cm. Becomes red if incorrect length value for this profile</source>
        <translation>Länge der B-Waageleine in cm eingeben. Wird rot, wenn das Profil diese Länge nicht annehmen kann</translation>
    </message>
    <message>
        <source>Show B profile</source>
        <translation>B-Profil zeigen</translation>
    </message>
    <message>
        <source>check to display B profile</source>
        <translation>ankreuzen, um das B-Profil zu zeichnen</translation>
    </message>
    <message>
        <source>Show C profile</source>
        <translation>C-Profil zeigen</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>Bremse</translation>
    </message>
    <message>
        <source>%1 brake</source>
        <translation>Bremse %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Render (VRML export)</source>
        <translation>&amp;Rendern (VRML-Export)</translation>
    </message>
    <message>
        <source>Export 3D &amp;model…</source>
        <translation>3D-&amp;Modell exportieren…</translation>
    </message>
    <message>
        <source>Save profile &amp;picture…</source>
        <translation>&amp;Profilbild speichern…</translation>
    </message>
    <message>
        <source>&amp;Cutting list…</source>
        <translation>&amp;Zuschnittliste…</translation>
    </message>
    <message>
        <source>Check mea&amp;sured lines…</source>
        <translation>&amp;Gemessene Leinen prüfen…</translation>
    </message>
    <message>
        <source>Reopen &amp;last kite</source>
        <translation>&amp;Letzten Drachen wieder öffnen</translation>
    </message>
    <message>
        <source>Reopen a &amp;kite…</source>
        <translation>Einen &amp;Drachen wieder öffnen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Bridles</source>
        <translation>&amp;Waageleinen</translation>
    </message>
    <message>
        <source>&amp;Explore…</source>
        <translation>&amp;Erkunden…</translation>
    </message>
    <message>
        <source>&amp;Size for a surface…</source>
        <translation>&amp;Größe nach Fläche…</translation>
    </message>
    <message>
        <source>&amp;Line ends…</source>
        <translation>&amp;Leinenenden…</translation>
    </message>
    <message>
        <source>&amp;3D view</source>
        <translation>&amp;3D-Ansicht</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Fit lengths to the profile</source>
        <translation>Längen ans &amp;Profil anpassen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>enter this dimension to change HXR size</source>
        <translation>dieses Maß eingeben, um die Größe des HXR zu ändern</translation>
    </message>
    <message>
        <source>extra dart</source>
        <translation>zusätzlicher Abnäher</translation>
    </message>
    <message>
        <source>surface = </source>
        <translation>Fläche = </translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>einfach</translation>
    </message>
    <message>
        <source>cascade</source>
        <translation>Kaskade</translation>
    </message>
    <message>
        <source>check for standard bridling. Enables bridles modification</source>
        <translation>ankreuzen für die einfache Waage. Die Waageleinen lassen sich ändern</translation>
    </message>
    <message>
        <source>check for cascade bridling. Disables bridles modification</source>
        <translation>ankreuzen für die Kaskadenwaage. Die Waageleinen lassen sich nicht ändern</translation>
    </message>
    <message>
        <source>length for all A primary bridles</source>
        <translation>Länge aller A-Stammleinen</translation>
    </message>
    <message>
        <source>%1 primary</source>
        <translation>Stammleine %1</translation>
    </message>
    <message>
        <source>handle length (small effect on profile)</source>
        <translation>Länge des Griffs (wenig Einfluss auf das Profil)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Griff</translation>
    </message>
    <message>
        <source>bridles spacing</source>
        <translation>Abstand der Waagepunkte</translation>
    </message>
    <message>
        <source>A-A spacing</source>
        <translation>Abstand A-A</translation>
    </message>
    <message>
        <source>B-B spacing</source>
        <translation>Abstand B-B</translation>
    </message>
    <message>
        <source>C-C spacing</source>
        <translation>Abstand C-C</translation>
    </message>
    <message>
        <source>distance between two A bridle points</source>
        <translation>Abstand zweier A-Waagepunkte</translation>
    </message>
    <message>
        <source>distance between two B bridle points</source>
        <translation>Abstand zweier B-Waagepunkte</translation>
    </message>
    <message>
        <source>distance between two C bridle points</source>
        <translation>Abstand zweier C-Waagepunkte</translation>
    </message>
    <message>
        <source>show lines</source>
        <translation>Leinen zeigen</translation>
    </message>
    <message>
        <source>check to show profile plus lines</source>
        <translation>ankreuzen, um Profil und Leinen zu zeichnen</translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation>%1-Profil</translation>
    </message>
    <message>
        <source>display the Angle of Attack</source>
        <translation>zeigt den Anstellwinkel</translation>
    </message>
    <message>
        <source>AoA =</source>
        <translation>Anstellwinkel =</translation>
    </message>
    <message>
        <source>Thickness =</source>
        <translation>Profildicke =</translation>
    </message>
    <message>
        <source>%1 · cannot be read: %2</source>
        <translation>%1 · nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1 · cannot be reopened: %2</source>
        <translation>%1 · nicht wieder zu öffnen: %2</translation>
    </message>
    <message>
        <source>%1 · A %2 cm · %3 · %4 A, %5 B, %6 C bridles</source>
        <translation>%1 · A %2 cm · %3 · %4 A-, %5 B-, %6 C-Waageleinen</translation>
    </message>
    <message>
        <source>standard bridling</source>
        <translation>einfache Waage</translation>
    </message>
    <message>
        <source>cascade bridling</source>
        <translation>Kaskadenwaage</translation>
    </message>
    <message>
        <source>The calculator did not end normally last time. File &gt; Reopen last kite brings back the kite it showed.</source>
        <translation>Der Rechner wurde letztes Mal nicht normal beendet. Datei &gt; Letzten Drachen wieder öffnen holt den Drachen zurück, den er zeigte.</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Zuletzt ben&amp;utzte Dateien</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>Noch keine Dateien</translation>
    </message>
    <message>
        <source>No kite has been kept from an earlier session yet.</source>
        <translation>Aus früheren Sitzungen ist noch kein Drachen aufbewahrt.</translation>
    </message>
    <message>
        <source>The dimension file %1 is no longer there; it is taken off the recent files.</source>
        <translation>Die Maßdatei %1 ist nicht mehr da; sie wird aus der Liste der zuletzt benutzten Dateien genommen.</translation>
    </message>
    <message>
        <source>Canopy pa&amp;ttern…</source>
        <translation>Schnittmus&amp;ter des Segels…</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Mit anderem Drachen &amp;vergleichen…</translation>
    </message>
    <message>
        <source>&amp;Materials and wind…</source>
        <translation>&amp;Material und Wind…</translation>
    </message>
    <message>
        <source>&amp;Fabric layout…</source>
        <translation>&amp;Stoff auf der Rolle…</translation>
    </message>
    <message>
        <source>&amp;Buying list…</source>
        <translation>&amp;Einkaufsliste…</translation>
    </message>
</context>
<context>
    <name>hxr4c::Materials</name>
    <message>
        <source>line %1: cannot read &quot;%2&quot;</source>
        <translation>Zeile %1: „%2“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>the line catalogue holds no line</source>
        <translation>der Leinenkatalog enthält keine Leine</translation>
    </message>
    <message>
        <source>line %1 of the catalogue needs a name, and a break strength, mass and diameter of more than 0</source>
        <translation>Leine %1 des Katalogs braucht einen Namen sowie Bruchlast, Gewicht und Durchmesser über 0</translation>
    </message>
    <message>
        <source>the fabric&apos;s mass per area must be more than 0 g/m²</source>
        <translation>das Flächengewicht des Stoffs muss über 0 g/m² liegen</translation>
    </message>
    <message>
        <source>the roll&apos;s width must be more than 0 cm</source>
        <translation>die Rollenbreite muss über 0 cm liegen</translation>
    </message>
    <message>
        <source>the safety factor, the design wind, the air density, C_L and C_R must each be more than 0</source>
        <translation>Sicherheitsfaktor, Auslegungswind, Luftdichte, C_L und C_R müssen jeweils über 0 liegen</translation>
    </message>
</context>
<context>
    <name>hxr4c::MaterialsDialog</name>
    <message>
        <source>Fabric &amp;mass:</source>
        <translation>Stoff&amp;gewicht:</translation>
    </message>
    <message>
        <source>Roll &amp;width:</source>
        <translation>&amp;Rollenbreite:</translation>
    </message>
    <message>
        <source>S&amp;pare fabric:</source>
        <translation>&amp;Zugabe an Stoff:</translation>
    </message>
    <message>
        <source>&amp;Joining seam allowance:</source>
        <translation>Nahtzugabe zum &amp;Ansetzen:</translation>
    </message>
    <message>
        <source>Safety fac&amp;tor:</source>
        <translation>Sicherheits&amp;faktor:</translation>
    </message>
    <message>
        <source>&amp;Design wind:</source>
        <translation>Aus&amp;legungswind:</translation>
    </message>
    <message>
        <source>&amp;Air density:</source>
        <translation>Luft&amp;dichte:</translation>
    </message>
    <message>
        <source>&amp;Lift coefficient C_L:</source>
        <translation>A&amp;uftriebsbeiwert C_L:</translation>
    </message>
    <message>
        <source>&amp;Resultant coefficient C_R:</source>
        <translation>&amp;Beiwert der Gesamtkraft C_R:</translation>
    </message>
    <message>
        <source>Rin&amp;gs and swivel:</source>
        <translation>R&amp;inge und Wirbel:</translation>
    </message>
    <message>
        <source>Materials and wind</source>
        <translation>Material und Wind</translation>
    </message>
    <message>
        <source>&amp;Fabric:</source>
        <translation>&amp;Stoff:</translation>
    </message>
    <message>
        <source>The lines to choose from, the lightest that holds its load by the safety factor chosen for each line of the kite:</source>
        <translation>Die Leinen zur Auswahl; für jede Leine des Drachens wird die leichteste gewählt, die ihre Last mit dem Sicherheitsfaktor hält:</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Leine</translation>
    </message>
    <message>
        <source>break (daN)</source>
        <translation>Bruchlast (daN)</translation>
    </message>
    <message>
        <source>mass (g per 10 m)</source>
        <translation>Gewicht (g je 10 m)</translation>
    </message>
    <message>
        <source>diameter (mm)</source>
        <translation>Durchmesser (mm)</translation>
    </message>
    <message>
        <source>Add li&amp;ne</source>
        <translation>Leine &amp;hinzufügen</translation>
    </message>
    <message>
        <source>new line</source>
        <translation>neue Leine</translation>
    </message>
    <message>
        <source>R&amp;emove line</source>
        <translation>Leine &amp;entfernen</translation>
    </message>
</context>
<context>
    <name>hxr4c::MeasuredLinesWindow</name>
    <message>
        <source>Check measured lines</source>
        <translation>Gemessene Leinen prüfen</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Leine</translation>
    </message>
    <message>
        <source>design (cm)</source>
        <translation>Entwurf (cm)</translation>
    </message>
    <message>
        <source>measured (cm)</source>
        <translation>gemessen (cm)</translation>
    </message>
    <message>
        <source>difference (cm)</source>
        <translation>Abweichung (cm)</translation>
    </message>
    <message>
        <source>&amp;Read CSV…</source>
        <translation>CSV &amp;lesen…</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>%1, measured length in cm</source>
        <translation>%1, gemessene Länge in cm</translation>
    </message>
    <message>
        <source>AoA %1, thickness %2</source>
        <translation>Anstellwinkel %1, Profildicke %2</translation>
    </message>
    <message>
        <source>The profiles of this kite could not be solved, so its lines&apos; lengths are not known.</source>
        <translation>Die Profile dieses Drachens ließen sich nicht berechnen, daher sind die Längen seiner Leinen nicht bekannt.</translation>
    </message>
    <message>
        <source>Design: %1. Measured: %2. %4 line off by more than ±%3 cm.</source>
        <translation>Entwurf: %1. Gemessen: %2. %4 Leine weicht um mehr als ±%3 cm ab.</translation>
    </message>
    <message>
        <source>Design: %1. Measured: %2. %4 lines off by more than ±%3 cm.</source>
        <translation>Entwurf: %1. Gemessen: %2. %4 Leinen weichen um mehr als ±%3 cm ab.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>AoA unknown: %1</source>
        <translation>Anstellwinkel unbekannt: %1</translation>
    </message>
    <message>
        <source>the redraw stopped (%1)</source>
        <translation>die Zeichnung brach ab (%1)</translation>
    </message>
</context>
<context>
    <name>hxr4c::Message</name>
    <message>
        <source>The 3D model was written to %1, but no viewer could be started for it. A VRML viewer is needed to look at it, for example the Debian package view3dscene.</source>
        <translation>Das 3D-Modell wurde nach %1 geschrieben, aber kein Betrachter ließ sich dafür starten. Zum Anschauen braucht es einen VRML-Betrachter, zum Beispiel das Debian-Paket view3dscene.</translation>
    </message>
    <message>
        <source>The 3D model could not be built for this kite: %1. No file was written.</source>
        <translation>Für diesen Drachen ließ sich kein 3D-Modell bauen: %1. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The 3D model could not be written: %1</source>
        <translation>Das 3D-Modell ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The picture of the window could not be copied to the clipboard.</source>
        <translation>Das Bild des Fensters ließ sich nicht in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>The help page %1 could not be read.</source>
        <translation>Die Hilfeseite %1 ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>A cutting list is saved as .csv or .pdf: %1 names neither.</source>
        <translation>Eine Zuschnittliste wird als .csv oder .pdf gespeichert: %1 endet auf keins von beiden.</translation>
    </message>
    <message>
        <source>A profile picture is saved as .svg or .png: %1 names neither.</source>
        <translation>Ein Profilbild wird als .svg oder .png gespeichert: %1 endet auf keins von beiden.</translation>
    </message>
    <message>
        <source>The profile picture could not be drawn. No file was written.</source>
        <translation>Das Profilbild ließ sich nicht zeichnen. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The profile picture could not be written: %1</source>
        <translation>Das Profilbild ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The profiles of this kite could not be solved in cascade bridling, so its secondary lengths are not known. No cutting list was written.</source>
        <translation>Die Profile dieses Drachens ließen sich mit Kaskadenwaage nicht berechnen, daher sind die Längen der Galerieleinen nicht bekannt. Es wurde keine Zuschnittliste geschrieben.</translation>
    </message>
    <message>
        <source>The cutting list could not be made. No file was written.</source>
        <translation>Die Zuschnittliste ließ sich nicht erstellen. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The cutting list could not be written: %1</source>
        <translation>Die Zuschnittliste ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The measured lengths could not be read: %1</source>
        <translation>Die gemessenen Längen ließen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The table could not be written: %1</source>
        <translation>Die Tabelle ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The kept kite %1 could not be read: %2</source>
        <translation>Der aufbewahrte Drachen %1 ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The kept kite %1 was not restored: %2.</source>
        <translation>Der aufbewahrte Drachen %1 wurde nicht zurückgeholt: %2.</translation>
    </message>
    <message>
        <source>The dimension file could not be written: %1</source>
        <translation>Die Maßdatei ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The dimension file could not be read: %1</source>
        <translation>Die Maßdatei ließ sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The master size A can be changed in standard bridling only.</source>
        <translation>Das Grundmaß A lässt sich nur bei einfacher Waage ändern.</translation>
    </message>
    <message>
        <source>No master size gives a surface of &quot;%1&quot; m². Enter a surface greater than 0.</source>
        <translation>Kein Grundmaß ergibt eine Fläche von „%1“ m². Eine Fläche größer als 0 eingeben.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be made for this kite: %1. No file was written.</source>
        <translation>Für diesen Drachen ließ sich kein Schnittmuster des Segels erstellen: %1. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be printed to PDF here.</source>
        <translation>Das Schnittmuster des Segels ließ sich hier nicht als PDF drucken.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be written: %1</source>
        <translation>Das Schnittmuster des Segels konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>No row has a new count, a new spacing or a red length: there is nothing to fit.</source>
        <translation>Keine Reihe hat eine neue Anzahl, einen neuen Abstand oder eine rote Länge: es gibt nichts anzupassen.</translation>
    </message>
    <message>
        <source>Row %1 has had no redraw without a red length since start-up or import: there is no profile to fit its lengths to. Nothing was changed.</source>
        <translation>Reihe %1 wurde seit dem Start oder dem Import nie ohne rote Länge gezeichnet: es gibt kein Profil, an das ihre Längen angepasst werden könnten. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The profile row %1 had is too short for its new steps: it ends before %2. Nothing was changed.</source>
        <translation>Das frühere Profil der Reihe %1 ist zu kurz für ihre neuen Abstände: es endet vor %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>No length of %1 reaches its point on the profile row %2 had. Nothing was changed.</source>
        <translation>Keine Länge von %1 reicht bis zu ihrem Punkt auf dem früheren Profil der Reihe %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The profiles cannot be worked out from these lengths, so no lengths were fitted.</source>
        <translation>Aus diesen Längen lassen sich die Profile nicht berechnen, daher wurden keine Längen angepasst.</translation>
    </message>
    <message>
        <source>%1 fitted, largest change %2 cm</source>
        <translation>%1 angepasst, größte Änderung %2 cm</translation>
    </message>
    <message>
        <source>The dimension file %1 ends before its last dimension.</source>
        <translation>Die Maßdatei %1 endet vor ihrem letzten Maß.</translation>
    </message>
    <message>
        <source>The loads need the kite&apos;s 3D model and pattern: %1.</source>
        <translation>Die Lasten brauchen das 3D-Modell und das Schnittmuster des Drachens: %1.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The loads could not be written: %1</source>
        <translation>Die Lasten ließen sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>The fabric layout could not be made for this kite: %1. No file was written.</source>
        <translation>Für diesen Drachen konnte der Stoff nicht auf die Rolle gelegt werden: %1. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The buying list could not be written: %1</source>
        <translation>Die Einkaufsliste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The fabric layout could not be printed to PDF here.</source>
        <translation>Der Stoff auf der Rolle konnte hier nicht als PDF gedruckt werden.</translation>
    </message>
    <message>
        <source>The fabric layout could not be written: %1</source>
        <translation>Der Stoff auf der Rolle konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>A buying list is saved as .csv or .pdf: %1 names neither.</source>
        <translation>Eine Einkaufsliste wird als .csv oder .pdf gespeichert: %1 nennt keins von beiden.</translation>
    </message>
    <message>
        <source>The buying list could not be printed to PDF here. No file was written.</source>
        <translation>Die Einkaufsliste konnte hier nicht als PDF gedruckt werden. Es wurde keine Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>hxr4c::Pattern</name>
    <message>
        <source>grain</source>
        <translation>Fadenlauf</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>Bremse</translation>
    </message>
    <message>
        <source>centre panel</source>
        <translation>Mittelbahn</translation>
    </message>
    <message>
        <source>cut 1</source>
        <translation>1 × zuschneiden</translation>
    </message>
    <message>
        <source>side wing</source>
        <translation>Seitenflügel</translation>
    </message>
    <message>
        <source>cut 2, mirrored</source>
        <translation>2 × zuschneiden, gespiegelt</translation>
    </message>
    <message>
        <source>100 mm test bar: measure it before cutting</source>
        <translation>100-mm-Prüfbalken: vor dem Zuschneiden nachmessen</translation>
    </message>
    <message>
        <source>100 × 100 mm square</source>
        <translation>Quadrat 100 × 100 mm</translation>
    </message>
    <message>
        <source>%1: canopy pattern</source>
        <translation>%1: Schnittmuster des Segels</translation>
    </message>
    <message>
        <source>Print at 100 % (actual size). Do not choose &quot;fit to page&quot;.</source>
        <translation>In 100 % drucken (tatsächliche Größe). Nicht „An Seite anpassen“ wählen.</translation>
    </message>
    <message>
        <source>Check the 100 mm test bar on every page before cutting; tape the pages on their crosses.</source>
        <translation>Vor dem Schneiden den 100-mm-Prüfbalken jeder Seite messen; die Seiten an den Kreuzen kleben.</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Allowances beyond the sewn line (dashed blue)</source>
        <translation>Nahtzugaben über die Nahtlinie hinaus (blau gestrichelt)</translation>
    </message>
    <message>
        <source>seam %1 mm, hem %2 mm, leading edge %3 mm, tip %4 mm</source>
        <translation>Naht %1 mm, Saum %2 mm, Eintrittskante %3 mm, Flügelende %4 mm</translation>
    </message>
    <message>
        <source>Sheet map: %1 pages of %2 (row, column)</source>
        <translation>Blattübersicht: %1 Seiten von %2 (Reihe, Spalte)</translation>
    </message>
    <message>
        <source>%1, %2  -  row %3, column %4  (page %5 of %6)</source>
        <translation>%1, %2  -  Reihe %3, Spalte %4  (Seite %5 von %6)</translation>
    </message>
    <message>
        <source>%1, canopy pattern</source>
        <translation>%1, Schnittmuster des Segels</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C)</source>
        <translation>Kestrin Para Wing (Modell 4C)</translation>
    </message>
    <message>
        <source>row A has no bridle, so the canopy has no length</source>
        <translation>die A-Ebene hat keine Waageleine, also hat das Segel keine Länge</translation>
    </message>
    <message>
        <source>the darts cannot be drawn: their opening K, spacing L and length M must be more than 0, and their tapered point N no longer than M</source>
        <translation>die Abnäher lassen sich nicht zeichnen: ihre Öffnung K, ihr Abstand L und ihre Länge M müssen größer als 0 sein, und ihre auslaufende Spitze N nicht länger als M</translation>
    </message>
    <message>
        <source>the darts do not fit side by side across the centre panel: each opening K must be narrower than their spacing L</source>
        <translation>die Abnäher passen nicht nebeneinander über die Mittelbahn: jede Öffnung K muss schmaler sein als ihr Abstand L</translation>
    </message>
    <message>
        <source>the darts are longer than the centre panel behind its nose</source>
        <translation>die Abnäher sind länger als die Mittelbahn hinter ihrer Nase</translation>
    </message>
    <message>
        <source>the centre panel&apos;s width B must be more than 0</source>
        <translation>die Breite B der Mittelbahn muss größer als 0 sein</translation>
    </message>
    <message>
        <source>the side wing&apos;s outline crosses itself: its edge F, its back edge G and row A&apos;s length do not make a wing</source>
        <translation>der Umriss des Seitenflügels kreuzt sich selbst: seine Kante F, seine hintere Kante G und die Länge der A-Ebene ergeben keinen Flügel</translation>
    </message>
    <message>
        <source>bridle %1 would be sewn beyond the wing tip: row B is longer than the wing&apos;s edge F</source>
        <translation>Waageleine %1 würde hinter dem Flügelende angenäht: die B-Ebene ist länger als die Flügelkante F</translation>
    </message>
    <message>
        <source>bridle %1 would be sewn outside the side wing: row C runs past its edge</source>
        <translation>Waageleine %1 würde außerhalb des Seitenflügels angenäht: die C-Ebene läuft über seine Kante hinaus</translation>
    </message>
    <message>
        <source>the kite has no 3D model: %1</source>
        <translation>der Drachen hat kein 3D-Modell: %1</translation>
    </message>
    <message>
        <source>a dimension of the kite cannot be read: %1</source>
        <translation>ein Maß des Drachens ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>the %1&apos;s allowances do not make one cut line</source>
        <translation>die Zugaben des Teils „%1“ ergeben keine Schnittlinie</translation>
    </message>
    <message>
        <source>the %1&apos;s cut line crosses itself</source>
        <translation>die Schnittlinie des Teils „%1“ kreuzt sich selbst</translation>
    </message>
    <message>
        <source>sew to side wing</source>
        <translation>an Seitenflügel nähen</translation>
    </message>
    <message>
        <source>trailing edge</source>
        <translation>Hinterkante</translation>
    </message>
    <message>
        <source>nose edge</source>
        <translation>Nasenkante</translation>
    </message>
    <message>
        <source>nose line</source>
        <translation>Nasenlinie</translation>
    </message>
    <message>
        <source>dart</source>
        <translation>Abnäher</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>Flügelende</translation>
    </message>
    <message>
        <source>leading edge</source>
        <translation>Eintrittskante</translation>
    </message>
    <message>
        <source>root: sew to centre panel</source>
        <translation>Wurzel: an Mittelbahn nähen</translation>
    </message>
    <message>
        <source>glue under %1</source>
        <translation>unter %1 kleben</translation>
    </message>
    <message>
        <source>trim here</source>
        <translation>hier abschneiden</translation>
    </message>
    <message>
        <source>Sheet: %1 × %2 mm</source>
        <translation>Bogen: %1 × %2 mm</translation>
    </message>
    <message>
        <source>the first A bridle is tied at the nose T in from each side edge: T must be 0 or more and less than half the centre panel&apos;s width B</source>
        <translation>die erste A-Waageleine wird an der Nase um T von jeder Seitenkante eingerückt angeknüpft: T muss 0 oder mehr und kleiner als die halbe Breite B der Mittelbahn sein</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>roll %1 cm wide: %2 m used, buy %3 m (%4 % spare)</source>
        <translation>Rolle %1 cm breit: %2 m belegt, %3 m kaufen (%4 % Reserve)</translation>
    </message>
    <message>
        <source>the roll must be wider than two joining seam allowances</source>
        <translation>die Rolle muss breiter sein als zwei Nahtzugaben der Verbindungsnaht</translation>
    </message>
    <message>
        <source>the pieces could not be laid on the roll</source>
        <translation>die Teile ließen sich nicht auf die Rolle legen</translation>
    </message>
    <message>
        <source>join to strip %1</source>
        <translation>an Streifen %1 nähen</translation>
    </message>
    <message>
        <source>%1, strip %2 of %3</source>
        <translation>%1, Streifen %2 von %3</translation>
    </message>
    <message>
        <source>%1: fabric layout</source>
        <translation>%1: Stoff auf der Rolle</translation>
    </message>
</context>
<context>
    <name>hxr4c::PatternWindow</name>
    <message>
        <source>Canopy pattern</source>
        <translation>Schnittmuster des Segels</translation>
    </message>
    <message>
        <source>A4 pages</source>
        <translation>A4-Seiten</translation>
    </message>
    <message>
        <source>Letter pages</source>
        <translation>Letter-Seiten</translation>
    </message>
    <message>
        <source>A3 pages</source>
        <translation>A3-Seiten</translation>
    </message>
    <message>
        <source>One sheet (plotter, copy shop)</source>
        <translation>Ein Bogen (Plotter, Copyshop)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>One sheet of %1 × %2 mm.</source>
        <translation>Ein Bogen von %1 × %2 mm.</translation>
    </message>
    <message>
        <source>%1 pages to print at 100 %, after the sheet map.</source>
        <translation>%1 Seiten, in 100 % zu drucken, nach der Blattübersicht.</translation>
    </message>
    <message>
        <source>The pattern was written to %1.</source>
        <translation>Das Schnittmuster wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>The wheel zooms; drag to move the pattern.</source>
        <translation>Das Mausrad zoomt; ziehen verschiebt das Schnittmuster.</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>The whole pattern</source>
        <translation>Das ganze Schnittmuster</translation>
    </message>
    <message>
        <source>split for a roll of %1 cm</source>
        <translation>für eine Rolle von %1 cm teilen</translation>
    </message>
</context>
<context>
    <name>hxr4c::PlotWidget</name>
    <message>
        <source>profile plot</source>
        <translation>Profilzeichnung</translation>
    </message>
</context>
<context>
    <name>hxr4c::QtPlatform</name>
    <message>
        <source>No web browser could be started for %1.</source>
        <translation>Für %1 ließ sich kein Webbrowser starten.</translation>
    </message>
</context>
<context>
    <name>hxr4c::Reason</name>
    <message>
        <source>a ladder has 1 to %1 knots on each side and a positive step</source>
        <translation>eine Leiter hat 1 bis %1 Knoten auf jeder Seite und einen positiven Abstand</translation>
    </message>
    <message>
        <source>the C bridles take no typed length in cascade bridling</source>
        <translation>in der Kaskadenwaage nehmen die C-Waageleinen keine eingegebene Länge an</translation>
    </message>
    <message>
        <source>no brake line to trim: no brake box is checked</source>
        <translation>keine Bremsleine zu trimmen: kein Bremskästchen ist angekreuzt</translation>
    </message>
    <message>
        <source>%1 shows no length to trim</source>
        <translation>%1 zeigt keine Länge zum Trimmen</translation>
    </message>
    <message>
        <source>%1 cannot reach the nose</source>
        <translation>%1 reicht nicht bis zur Nase</translation>
    </message>
    <message>
        <source>%1 cannot reach its point on the canopy</source>
        <translation>%1 reicht nicht bis zu ihrem Punkt am Segel</translation>
    </message>
    <message>
        <source>the Handle cannot reach the brake lines</source>
        <translation>der Griff reicht nicht bis zu den Bremsleinen</translation>
    </message>
    <message>
        <source>the %1 primary cannot reach its bridles</source>
        <translation>die Stammleine %1 reicht nicht bis zu ihren Waageleinen</translation>
    </message>
    <message>
        <source>the cascade lengths cannot be worked out from these bridles</source>
        <translation>aus diesen Waageleinen lassen sich die Kaskadenlängen nicht ermitteln</translation>
    </message>
    <message>
        <source>the profiles cannot be drawn from these lengths</source>
        <translation>mit diesen Längen lassen sich die Profile nicht zeichnen</translation>
    </message>
    <message>
        <source>AoA and thickness cannot be measured on these profiles</source>
        <translation>an diesen Profilen lassen sich Anstellwinkel und Profildicke nicht messen</translation>
    </message>
    <message>
        <source>the profiles cannot be worked out from these lengths</source>
        <translation>aus diesen Längen lassen sich die Profile nicht ermitteln</translation>
    </message>
</context>
<context>
    <name>hxr4c::SessionKeeper</name>
    <message>
        <source>The kite cannot be kept in %1: %2</source>
        <translation>Der Drachen kann nicht in %1 aufbewahrt werden: %2</translation>
    </message>
</context>
<context>
    <name>hxr4c::SurfaceDialog</name>
    <message>
        <source>Size for a surface</source>
        <translation>Größe nach Fläche</translation>
    </message>
    <message>
        <source>The kite&apos;s master size A follows the canopy&apos;s surface.</source>
        <translation>Das Grundmaß A des Drachens folgt aus der Segelfläche.</translation>
    </message>
    <message>
        <source>&amp;Surface (m²):</source>
        <translation>&amp;Fläche (m²):</translation>
    </message>
    <message>
        <source>Type the canopy&apos;s surface in m², then press OK.</source>
        <translation>Die Segelfläche in m² eingeben, dann OK drücken.</translation>
    </message>
</context>
<context>
    <name>hxr4c::SweepInput</name>
    <message>
        <source>B-B spacing</source>
        <translation>Abstand B-B</translation>
    </message>
    <message>
        <source>C-C spacing</source>
        <translation>Abstand C-C</translation>
    </message>
    <message>
        <source>A primary</source>
        <translation>Stammleine A</translation>
    </message>
    <message>
        <source>B primary</source>
        <translation>Stammleine B</translation>
    </message>
    <message>
        <source>C primary</source>
        <translation>Stammleine C</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Griff</translation>
    </message>
</context>
<context>
    <name>hxr4c::TrimLadderPanel</name>
    <message>
        <source>Trim ladder</source>
        <translation>Trimmleiter</translation>
    </message>
    <message>
        <source>C row</source>
        <translation>C-Ebene</translation>
    </message>
    <message>
        <source>brake lines</source>
        <translation>Bremsleinen</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>&amp;Ladder</source>
        <translation>&amp;Leiter</translation>
    </message>
    <message>
        <source>Export ladder CS&amp;V…</source>
        <translation>Leiter als CS&amp;V exportieren…</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>AoA</source>
        <translation>Anstellwinkel</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Profildicke</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>rote Waageleinen</translation>
    </message>
    <message>
        <source>Li&amp;nes</source>
        <translation>Lei&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Knots</source>
        <translation>&amp;Knoten</translation>
    </message>
    <message>
        <source>Knot step</source>
        <translation>Knotenabstand</translation>
    </message>
    <message>
        <source>No ladder: %1.</source>
        <translation>Keine Leiter: %1.</translation>
    </message>
    <message>
        <source>Every line of the row shortened (−) or lengthened (+) by the change.</source>
        <translation>Jede Leine der Ebene um die Änderung gekürzt (−) oder verlängert (+).</translation>
    </message>
    <message>
        <source>C angle</source>
        <translation>C-Winkel</translation>
    </message>
    <message>
        <source>C depth</source>
        <translation>C-Wölbung</translation>
    </message>
    <message>
        <source>redraw stopped: %1</source>
        <translation>Zeichnung abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>hxr4c::Usage</name>
    <message>
        <source>click a check box, an option button or the plot surface:
Check_brake_A[10], Check_show_B, show_lines,
bridling_Option[1], plot</source>
        <translation>ein Kästchen, eine Option oder die Zeichenfläche klicken:
Check_brake_A[10], Check_show_B, show_lines,
bridling_Option[1], plot</translation>
    </message>
    <message>
        <source>paste TEXT over the field&apos;s text, then leave it; a TEXT that
is not a number the key filter lets through empties it</source>
        <translation>TEXT über den Text des Feldes einfügen, dann das Feld
verlassen; ein TEXT, den die Tastenprüfung nicht als Zahl
durchlässt, leert es</translation>
    </message>
    <message>
        <source>enter a field (its text selected), type KEYS through the key
filter, then leave it</source>
        <translation>ein Feld betreten (sein Text markiert), KEYS durch die
Tastenprüfung tippen, dann das Feld verlassen</translation>
    </message>
    <message>
        <source>choose the bridle counts in the Bridles dialog and press OK</source>
        <translation>die Zahl der Waageleinen im Dialog Waageleinen wählen und OK
drücken</translation>
    </message>
    <message>
        <source>write the whole state of the kite as JSON (- for stdout):
every control, the model, the last redraw&apos;s results</source>
        <translation>den ganzen Zustand des Drachens als JSON schreiben (- für
stdout): jedes Bedienelement, das Modell, die Ergebnisse der
letzten Zeichnung</translation>
    </message>
    <message>
        <source>bring back the kite of a state file written by --state or
kept by the window, as one step --undo takes back</source>
        <translation>den Drachen einer Zustandsdatei zurückholen, die --state
schrieb oder das Fenster aufbewahrte, als ein Schritt, den
--undo zurücknimmt</translation>
    </message>
    <message>
        <source>File &gt; Export: write the dimension file to PATH</source>
        <translation>Datei &gt; Exportieren: die Maßdatei nach PATH schreiben</translation>
    </message>
    <message>
        <source>File &gt; Import: read the dimension file PATH</source>
        <translation>Datei &gt; Importieren: die Maßdatei PATH lesen</translation>
    </message>
    <message>
        <source>File &gt; Render: write the kite&apos;s 3D model as a VRML world
to PATH (no viewer is opened)</source>
        <translation>Datei &gt; Rendern: das 3D-Modell des Drachens als VRML-Welt
nach PATH schreiben (kein Betrachter wird geöffnet)</translation>
    </message>
    <message>
        <source>File &gt; Export 3D model: write the kite&apos;s mesh as binary
glTF 2.0 (.glb) to PATH</source>
        <translation>Datei &gt; 3D-Modell exportieren: das Netz des Drachens als
binäres glTF 2.0 (.glb) nach PATH schreiben</translation>
    </message>
    <message>
        <source>the same as Wavefront OBJ, with its materials in the .mtl
file of the same name beside it</source>
        <translation>dasselbe als Wavefront OBJ, mit den Materialien in der
gleichnamigen .mtl-Datei daneben</translation>
    </message>
    <message>
        <source>Edit &gt; Undo and Edit &gt; Redo: one change back or forward</source>
        <translation>Bearbeiten &gt; Rückgängig und Bearbeiten &gt; Wiederherstellen:
eine Änderung zurück oder vor</translation>
    </message>
    <message>
        <source>solve a copy of the kite for each value of one input from
FROM to TO by STEP (cm, written with a point), each pasted
into its field and the field left; the kite stays as it is.
NAME: A, B_B, C_C, A_pri, B_pri, C_pri, handle, or a bridle
by row and number from the top, A1 to A12, B1 to B6, C1 to C8</source>
        <translation>eine Kopie des Drachens für jeden Wert einer Eingabe von
FROM bis TO in Schritten von STEP berechnen (cm, mit Punkt
geschrieben), jeder in sein Feld eingefügt und das Feld
verlassen; der Drachen bleibt, wie er ist.
NAME: A, B_B, C_C, A_pri, B_pri, C_pri, handle, oder eine
Waageleine nach Ebene und Nummer von oben, A1 bis A12, B1
bis B6, C1 bis C8</translation>
    </message>
    <message>
        <source>a trim ladder on a copy of the kite: every line of LINES (C,
the C row, or brake, the bridles with a brake box checked)
shorter and longer by 1 to KNOTS times STEP cm (3 and 0.5)</source>
        <translation>eine Trimmleiter an einer Kopie des Drachens: jede Leine von
LINES (C, die C-Ebene, oder brake, die Waageleinen mit
angekreuzter Bremse) um 1 bis KNOTS mal STEP cm kürzer und
länger (3 und 0.5)</translation>
    </message>
    <message>
        <source>Options &gt; Size for a surface: set A to the master size whose
canopy has M2 square metres (the machine&apos;s notation)</source>
        <translation>Optionen &gt; Größe nach Fläche: A auf das Grundmaß setzen,
dessen Segel M2 Quadratmeter hat (in der Schreibweise des
Rechners)</translation>
    </message>
    <message>
        <source>File &gt; Save profile picture: the profiles as PATH.svg or
PATH.png, 1600 pixels wide</source>
        <translation>Datei &gt; Profilbild speichern: die Profile als PATH.svg oder
PATH.png, 1600 Pixel breit</translation>
    </message>
    <message>
        <source>File &gt; Cutting list: every line to cut and the trim ladders
of the C row and the brake lines, as PATH.csv (&quot;,&quot; between
columns, &quot;;&quot; with a decimal comma) or PATH.pdf</source>
        <translation>Datei &gt; Zuschnittliste: jede zu schneidende Leine und die
Trimmleitern der C-Ebene und der Bremsleinen, als PATH.csv
(&quot;,&quot; zwischen Spalten, &quot;;&quot; bei Dezimalkomma) oder PATH.pdf</translation>
    </message>
    <message>
        <source>the line ends, tension and tolerance of FILE for the cutting
lists that follow, instead of those the window keeps</source>
        <translation>die Leinenenden, den Messzug und die Toleranz aus FILE für
die folgenden Zuschnittlisten, statt der des Fensters</translation>
    </message>
    <message>
        <source>File &gt; Check measured lines: read the lengths measured on
the built kite (the cutting list&apos;s CSV format, its
&quot;measured (cm)&quot; or &quot;finished (cm)&quot; column), print each
line off by more than the tolerance as &quot;name&lt;TAB&gt;design
&lt;TAB&gt;measured&lt;TAB&gt;difference&quot; on stdout, then carry on
with the measured kite (a new start, nothing to undo), so
that --state after it writes the measured kite</source>
        <translation>Datei &gt; Gemessene Leinen prüfen: die am gebauten Drachen
gemessenen Längen lesen (das CSV-Format der Zuschnittliste,
ihre Spalte &quot;measured (cm)&quot; oder &quot;finished (cm)&quot;), jede
Leine, die mehr als die Toleranz abweicht, als &quot;name&lt;TAB&gt;
design&lt;TAB&gt;measured&lt;TAB&gt;difference&quot; auf stdout ausgeben,
dann mit dem gemessenen Drachen weitermachen (ein neuer
Start, nichts rückgängig zu machen), so dass --state danach
den gemessenen Drachen schreibt</translation>
    </message>
    <message>
        <source>use M as the machine&apos;s decimal mark (default: the locale&apos;s)</source>
        <translation>M als Dezimalzeichen des Rechners nehmen (sonst das der
Ländereinstellung)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text zeigen</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>die Version des Programms zeigen</translation>
    </message>
    <message>
        <source>Starts the Kestrin Para Wing (model 4C) calculator as its window does (start-up,
then one redraw) and applies the actions left to right.

Actions:
</source>
        <translation>Startet den Rechner des Kestrin Para Wing (Modell 4C) wie sein Fenster (Start,
dann eine Zeichnung) und führt die Aktionen von links nach rechts aus.

Aktionen:
</translation>
    </message>
    <message>
        <source>A line-ends file holds &quot;name = value&quot; lines, &quot;#&quot; starting a comment: the cm each
end takes (knot = 4, sewn loop = 3, splice = 6, lark&apos;s head = 1, none = 0), the
measuring tension in daN (tension = 5), the tolerance in cm (tolerance = 0.5), and
a line&apos;s own ends, upper then lower (A3 = splice, knot; B primary 2 = knot, none).
What the file leaves out keeps the default shown here.

Options:
</source>
        <translation>Eine Leinenenden-Datei enthält Zeilen &quot;name = value&quot;, &quot;#&quot; beginnt einen Kommentar:
die cm, die jedes Ende braucht (knot = 4, sewn loop = 3, splice = 6, lark&apos;s
head = 1, none = 0), den Messzug in daN (tension = 5), die Toleranz in cm
(tolerance = 0.5) und die eigenen Enden einer Leine, oben, dann unten (A3 =
splice, knot; B primary 2 = knot, none). Was die Datei auslässt, behält den hier
gezeigten Wert. Die Namen in der Datei sind die englischen.

Optionen:
</translation>
    </message>
    <message>
        <source>Each text the window would show in a message box goes to stderr as one line
&quot;message: TEXT&quot;. A usage error exits with status 2 before any action runs; a path
that cannot be read or written exits with status 1 after its message.

A file is replaced whole, or left as it was when the save fails. A link is followed;
a device or a FIFO is written into (--state /dev/null, --export /dev/stdout) or read
(--import /dev/stdin); a folder or a file you may not write is refused.
</source>
        <translation>Jeder Text, den das Fenster in einem Meldungsfenster zeigen würde, geht als eine
Zeile &quot;message: TEXT&quot; nach stderr. Ein Aufruffehler endet mit Status 2, bevor
eine Aktion läuft; ein Pfad, der sich nicht lesen oder schreiben lässt, endet
nach seiner Meldung mit Status 1.

Eine Datei wird ganz ersetzt oder bleibt, wie sie war, wenn das Speichern
scheitert. Einem Link wird gefolgt; in ein Gerät oder ein FIFO wird geschrieben
(--state /dev/null, --export /dev/stdout) oder daraus gelesen (--import
/dev/stdin); ein Ordner oder eine Datei ohne Schreibrecht wird abgelehnt.
</translation>
    </message>
    <message>
        <source>write the table of the last sweep or trim ladder (value,
AoA_deg, thickness_pct, stopped, red_bridles; the C ladder
adds row C&apos;s own C_angle_deg and C_depth_pct) as
comma-separated values (- for stdout)</source>
        <translation>die Tabelle des letzten Durchlaufs oder der letzten
Trimmleiter (value, AoA_deg, thickness_pct, stopped,
red_bridles; die C-Leiter fügt C_angle_deg und C_depth_pct
der C-Ebene hinzu) als kommagetrennte Werte schreiben (- für
stdout)</translation>
    </message>
    <message>
        <source>File &gt; Canopy pattern: the canopy&apos;s pieces at full size with
their sewn and cut lines, tab marks, notches, darts and
labels, as PATH.pdf (printed at 1:1), PATH.dxf (mm; layers
CUT, SEW, MARK, TEXT) or PATH.svg</source>
        <translation>Datei &gt; Schnittmuster des Segels: die Teile des Segels in
voller Größe mit Naht- und Schnittlinien, Laschenmarken,
Passmarken, Abnähern und Beschriftung, als PATH.pdf (1:1
gedruckt), PATH.dxf (mm; Ebenen CUT, SEW, MARK, TEXT) oder
PATH.svg</translation>
    </message>
    <message>
        <source>the paper of the PDF patterns that follow: pages of A4,
Letter or A3 to tape together, or the whole layout on one
sheet (default: Letter where the locale measures in inches,
else A4)</source>
        <translation>das Papier der folgenden PDF-Schnittmuster: Seiten in A4,
Letter oder A3 zum Zusammenkleben, oder alles auf einem
Bogen (Vorgabe: Letter, wo das Gebietsschema in Zoll misst,
sonst A4)</translation>
    </message>
    <message>
        <source>Edit &gt; Fit lengths to the profile: new lengths for rows B
and C (ROWS: B, C or B,C; left out: the rows whose count
or spacing changed or with a red length) that give each
the profile of its last redraw with nothing red</source>
        <translation>Bearbeiten &gt; Längen ans Profil anpassen: neue Längen für die
Reihen B und C (ROWS: B, C oder B,C; weggelassen: die Reihen,
deren Anzahl oder Abstand sich geändert hat oder mit roter Länge),
die jeder Reihe das Profil ihrer letzten Zeichnung ohne Rot geben</translation>
    </message>
    <message>
        <source>File &gt; Compare with: read the dimension file OTHER on a copy
of the kite as --import would and print each input or result
that differs as &quot;name&lt;TAB&gt;this&lt;TAB&gt;other&lt;TAB&gt;difference&quot;,
then each line to re-tie, cut or take off; the kite stays
as it is. --csv after it writes the table and the lines
(part, name, this, other, difference, percent, differs,
change)</source>
        <translation>Datei &gt; Mit anderem Drachen vergleichen: die Maßdatei OTHER
wie --import in eine Kopie des Drachens lesen und jede
abweichende Eingabe und jedes abweichende Ergebnis als
&quot;name&lt;TAB&gt;this&lt;TAB&gt;other&lt;TAB&gt;difference&quot; ausgeben, dann jede
Leine zum Neuknoten, Schneiden oder Abnehmen; der Drachen
bleibt, wie er ist. --csv danach schreibt die Tabelle und die
Leinen (part, name, this, other, difference, percent,
differs, change)</translation>
    </message>
    <message>
        <source>the fabric, roll, line catalogue and wind of FILE (as
Options &gt; Materials and wind keeps them) for what follows,
instead of those the window keeps</source>
        <translation>Stoff, Rolle, Leinenkatalog und Wind aus FILE (wie Optionen &gt;
Material und Wind sie hält) für alles Folgende, statt der
vom Fenster gehaltenen</translation>
    </message>
    <message>
        <source>each line&apos;s load at the design wind as PATH, a CSV: line,
load (daN), the lightest catalogue line that holds it by the
safety factor, its break strength (daN) and the margin</source>
        <translation>die Last jeder Leine beim Auslegungswind als PATH, ein CSV:
Leine, Last (daN), die leichteste Katalogleine, die sie mit dem
Sicherheitsfaktor hält, deren Bruchlast (daN) und die Reserve</translation>
    </message>
    <message>
        <source>the patterns that follow with each piece wider than the roll
of the materials in strips along the grain, as the fabric
layout cuts them (default: off)</source>
        <translation>die folgenden Muster mit jedem Teil, das breiter als die Rolle
der Materialien ist, in Streifen längs des Fadenlaufs, wie der
Stoff auf der Rolle sie schneidet (Vorgabe: off)</translation>
    </message>
    <message>
        <source>File &gt; Fabric layout: the pieces laid on the fabric&apos;s roll,
grain along it, wider ones in strips, with the length to
buy, as PATH.svg, PATH.dxf (mm; the pattern&apos;s layers and
ROLL) or PATH.pdf (one sheet)</source>
        <translation>Datei &gt; Stoff auf der Rolle: die Teile auf der Stoffrolle,
Fadenlauf entlang der Rolle, breitere in Streifen, mit der zu
kaufenden Länge, als PATH.svg, PATH.dxf (mm; die Ebenen des
Musters und ROLL) oder PATH.pdf (ein Blatt)</translation>
    </message>
    <message>
        <source>File &gt; Buying list: the fabric in metres at the roll&apos;s width,
each catalogue line in metres (cut lengths + 10 %, rounded
up), rings and swivel, the kite&apos;s mass, the least wind to
fly and the pull from 2 to 14 m/s, as PATH.csv or PATH.pdf
(printed, with the fabric layout pictured)</source>
        <translation>Datei &gt; Einkaufsliste: der Stoff in Metern bei der Rollenbreite,
jede Katalogleine in Metern (Schnittlängen + 10 %, aufgerundet),
Ringe und Wirbel, die Masse des Drachens, der kleinste Wind zum
Fliegen und der Zug von 2 bis 14 m/s, als PATH.csv oder PATH.pdf
(gedruckt, mit dem Bild des Stoffs auf der Rolle)</translation>
    </message>
</context>
<context>
    <name>hxr4c::WindowModules</name>
    <message>
        <source>%1 cannot be drawn</source>
        <translation>%1 lässt sich nicht zeichnen</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1: its module %2 does not load (%3).</source>
        <translation>%1: Das Modul %2 lässt sich nicht laden (%3).</translation>
    </message>
    <message>
        <source>%1: its module %2 has no %3 (%4).</source>
        <translation>%1: Dem Modul %2 fehlt %3 (%4).</translation>
    </message>
    <message>
        <source>%1: its module %2 is missing from %3 and %4.</source>
        <translation>%1: Das Modul %2 fehlt in %3 und in %4.</translation>
    </message>
    <message>
        <source>The 3D view</source>
        <translation>Die 3D-Ansicht</translation>
    </message>
    <message>
        <source>The Explore window</source>
        <translation>Das Fenster Erkunden</translation>
    </message>
    <message>
        <source>The canopy pattern window</source>
        <translation>Das Fenster des Schnittmusters</translation>
    </message>
    <message>
        <source>The measured lines window</source>
        <translation>Das Fenster der gemessenen Leinen</translation>
    </message>
    <message>
        <source>The profile picture</source>
        <translation>Das Profilbild</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>hxr4c::AboutDialog</name>
    <message>
        <source>about : Tesk HXR calculator </source>
        <translation>à propos : calculatrice HXR de Tesk </translation>
    </message>
    <message>
        <source>visit the author&apos;s site for all details on HXR construction</source>
        <translation>voir le site de l&apos;auteur : tout sur la construction du HXR</translation>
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
        <translation>tous les détails sur la construction du HXR sur :</translation>
    </message>
</context>
<context>
    <name>hxr4c::BridlesDialog</name>
    <message>
        <source>bridles options</source>
        <translation>options des brides</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>number of C bridles </source>
        <translation>nombre de brides C </translation>
    </message>
    <message>
        <source>number of B bridles </source>
        <translation>nombre de brides B </translation>
    </message>
    <message>
        <source>keep the profile (fit the new lengths)</source>
        <translation>garder le profil (ajuster les nouvelles longueurs)</translation>
    </message>
</context>
<context>
    <name>hxr4c::BuyingList</name>
    <message>
        <source>fabric: %1</source>
        <translation>tissu : %1</translation>
    </message>
    <message>
        <source>%1 cm wide, %2 g/m²; %3 m laid out + %4 % spare</source>
        <translation>%1 cm de large, %2 g/m² ; %3 m placés + %4 % de réserve</translation>
    </message>
    <message>
        <source>line: %1</source>
        <translation>ligne : %1</translation>
    </message>
    <message>
        <source>flying line: %1</source>
        <translation>ligne de vol : %1</translation>
    </message>
    <message>
        <source>none holds the pull</source>
        <translation>aucune ne tient la traction</translation>
    </message>
    <message>
        <source>as long as you fly it</source>
        <translation>la longueur voulue pour voler</translation>
    </message>
    <message>
        <source>rings and swivel</source>
        <translation>anneaux et émerillon</translation>
    </message>
    <message>
        <source>kite&apos;s mass</source>
        <translation>masse du cerf-volant</translation>
    </message>
    <message>
        <source>fabric %1 g, lines %2 g, rings and swivel %3 g</source>
        <translation>tissu %1 g, lignes %2 g, anneaux et émerillon %3 g</translation>
    </message>
    <message>
        <source>least wind to fly</source>
        <translation>vent minimal pour voler</translation>
    </message>
    <message>
        <source>pull at %1 m/s</source>
        <translation>traction à %1 m/s</translation>
    </message>
    <message>
        <source>design wind</source>
        <translation>vent de calcul</translation>
    </message>
    <message>
        <source>what</source>
        <translation>quoi</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unité</translation>
    </message>
    <message>
        <source>note</source>
        <translation>remarque</translation>
    </message>
    <message>
        <source>Buying list: %1, %2</source>
        <translation>Liste d&apos;achats : %1, %2</translation>
    </message>
    <message>
        <source>The pieces on the roll</source>
        <translation>Les pièces sur le rouleau</translation>
    </message>
    <message>
        <source>The kite: its mass, the least wind to fly and its pull</source>
        <translation>Le cerf-volant : sa masse, le vent minimal pour voler et sa traction</translation>
    </message>
    <message>
        <source>Buying list</source>
        <translation>Liste d&apos;achats</translation>
    </message>
</context>
<context>
    <name>hxr4c::Compare</name>
    <message>
        <source>standard</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>cascade</source>
        <translation>en cascade</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>cochée</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>non résolu</translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>bridage</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>brides rouges</translation>
    </message>
    <message>
        <source>%1 bridles</source>
        <translation>brides %1</translation>
    </message>
    <message>
        <source>%1 brake</source>
        <translation>frein %1</translation>
    </message>
    <message>
        <source>AoA</source>
        <translation>Incidence</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>%1: %2 cm, re-tie</source>
        <translation>%1 : %2 cm, à renouer</translation>
    </message>
    <message>
        <source>%1: other line type or ends, re-cut at %2 cm</source>
        <translation>%1 : autre type de ligne ou autres bouts, à recouper à %2 cm</translation>
    </message>
    <message>
        <source>%1: added, cut at %2 cm</source>
        <translation>%1 : ajoutée, à couper à %2 cm</translation>
    </message>
    <message>
        <source>%1: missing, take it off</source>
        <translation>%1 : absente, à retirer</translation>
    </message>
    <message>
        <source>this kite</source>
        <translation>ce cerf-volant</translation>
    </message>
    <message>
        <source>the kite before my changes</source>
        <translation>le cerf-volant avant mes changements</translation>
    </message>
</context>
<context>
    <name>hxr4c::CompareWindow</name>
    <message>
        <source>Compare two kites</source>
        <translation>Comparer deux cerfs-volants</translation>
    </message>
    <message>
        <source>&amp;Dimension file…</source>
        <translation>&amp;Fichier de cotes…</translation>
    </message>
    <message>
        <source>&amp;Kept kite…</source>
        <translation>Cerf-volant &amp;gardé…</translation>
    </message>
    <message>
        <source>&amp;Before my changes</source>
        <translation>&amp;Avant mes changements</translation>
    </message>
    <message>
        <source>only what differs</source>
        <translation>seulement ce qui diffère</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Permuter</translation>
    </message>
    <message>
        <source>Open the other kite</source>
        <translation>Ouvrir l&apos;autre cerf-volant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparer avec :</translation>
    </message>
    <message>
        <source>Lines to re-tie, cut or take off:</source>
        <translation>Lignes à renouer, couper ou retirer :</translation>
    </message>
    <message>
        <source>No kite has been kept from an earlier session yet.</source>
        <translation>Aucun cerf-volant n&apos;a encore été gardé d&apos;une séance précédente.</translation>
    </message>
    <message>
        <source>The other kite: %1</source>
        <translation>L&apos;autre cerf-volant : %1</translation>
    </message>
    <message>
        <source>The other kite: %1. Reading it said: %2</source>
        <translation>L&apos;autre cerf-volant : %1. Sa lecture a signalé : %2</translation>
    </message>
    <message>
        <source>input</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>écart</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>The lines of a kite whose profiles could not be solved are not known.</source>
        <translation>Les lignes d&apos;un cerf-volant dont les profils n&apos;ont pas pu être résolus ne sont pas connues.</translation>
    </message>
    <message>
        <source>No line to change.</source>
        <translation>Aucune ligne à changer.</translation>
    </message>
    <message>
        <source>the redraw stopped (%1)</source>
        <translation>le tracé s&apos;est interrompu (%1)</translation>
    </message>
    <message>
        <source>AoA %1, thickness %2</source>
        <translation>incidence %1, épaisseur %2</translation>
    </message>
    <message>
        <source>%1: %2.
%3 (dashed): %4.</source>
        <translation>%1 : %2.
%3 (en tirets) : %4.</translation>
    </message>
</context>
<context>
    <name>hxr4c::CuttingList</name>
    <message>
        <source>C row</source>
        <translation>rang C</translation>
    </message>
    <message>
        <source>brake lines</source>
        <translation>lignes de frein</translation>
    </message>
    <message>
        <source>Planform (cm)</source>
        <translation>Plan de forme (cm)</translation>
    </message>
    <message>
        <source>dimension</source>
        <translation>cote</translation>
    </message>
    <message>
        <source>Lines, each on the left and on the right of the kite</source>
        <translation>Lignes, chacune à gauche et à droite du cerf-volant</translation>
    </message>
    <message>
        <source>Equal cut lengths, cut together</source>
        <translation>Longueurs de coupe égales, à couper ensemble</translation>
    </message>
    <message>
        <source>Trim ladder, %1, knots %2 cm apart: every line shortened (-) or lengthened (+) by the change</source>
        <translation>Échelle de réglage, %1, nœuds espacés de %2 cm : chaque ligne raccourcie (-) ou allongée (+) de l&apos;écart</translation>
    </message>
    <message>
        <source>No ladder: %1.</source>
        <translation>Pas d&apos;échelle : %1.</translation>
    </message>
    <message>
        <source>standard bridling</source>
        <translation>bridage simple</translation>
    </message>
    <message>
        <source>cascade bridling</source>
        <translation>bridage en cascade</translation>
    </message>
    <message>
        <source>bridle</source>
        <translation>bride</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primaire</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secondaire</translation>
    </message>
    <message>
        <source>handle</source>
        <translation>poignée</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>carries</source>
        <translation>porte</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>frein</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>profil</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>finished (cm)</source>
        <translation>finie (cm)</translation>
    </message>
    <message>
        <source>upper end</source>
        <translation>bout haut</translation>
    </message>
    <message>
        <source>lower end</source>
        <translation>bout bas</translation>
    </message>
    <message>
        <source>cut (cm)</source>
        <translation>coupe (cm)</translation>
    </message>
    <message>
        <source>brake line</source>
        <translation>ligne de frein</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>trim ladder</source>
        <translation>échelle de réglage</translation>
    </message>
    <message>
        <source>change (cm)</source>
        <translation>écart (cm)</translation>
    </message>
    <message>
        <source>AoA (°)</source>
        <translation>incidence (°)</translation>
    </message>
    <message>
        <source>thickness (%)</source>
        <translation>épaisseur (%)</translation>
    </message>
    <message>
        <source>C angle (°)</source>
        <translation>angle C (°)</translation>
    </message>
    <message>
        <source>C depth (%)</source>
        <translation>creux C (%)</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>brides en rouge</translation>
    </message>
    <message>
        <source>redraw stopped: %1</source>
        <translation>tracé interrompu : %1</translation>
    </message>
    <message>
        <source>no ladder: %1</source>
        <translation>pas d&apos;échelle : %1</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>master size A (cm)</source>
        <translation>cote maîtresse A (cm)</translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>bridage</translation>
    </message>
    <message>
        <source>bridles A, B, C</source>
        <translation>brides A, B, C</translation>
    </message>
    <message>
        <source>surface (m²)</source>
        <translation>surface (m²)</translation>
    </message>
    <message>
        <source>measuring tension (daN)</source>
        <translation>tension de mesure (daN)</translation>
    </message>
    <message>
        <source>tolerance (± cm)</source>
        <translation>tolérance (± cm)</translation>
    </message>
    <message>
        <source>allowance, %1 (cm)</source>
        <translation>surlongueur, %1 (cm)</translation>
    </message>
    <message>
        <source>marks</source>
        <translation>repères</translation>
    </message>
    <message>
        <source>red: impossible</source>
        <translation>rouge : impossible</translation>
    </message>
    <message>
        <source>red: impossible = a length the profile cannot take (red in the window)</source>
        <translation>rouge : impossible = une longueur que le profil ne peut pas prendre (en rouge dans la fenêtre)</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) cutting list</source>
        <translation>Kestrin Para Wing (modèle 4C), liste de coupe</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) calculator</source>
        <translation>Kestrin Para Wing (modèle 4C) – calculateur</translation>
    </message>
    <message>
        <source>line chosen</source>
        <translation>ligne choisie</translation>
    </message>
    <message>
        <source>load (daN)</source>
        <translation>charge (daN)</translation>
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
        <translation>Explorer le cerf-volant</translation>
    </message>
    <message>
        <source>&amp;Sweep</source>
        <translation>&amp;Balayer</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Entrée</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;À</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>No sweep: %1.</source>
        <translation>Pas de balayage : %1.</translation>
    </message>
    <message>
        <source>%1 values, %2 with a bridle red, %3 with the redraw stopped</source>
        <translation>%1 valeurs, %2 avec une bride en rouge, %3 avec le tracé interrompu</translation>
    </message>
    <message>
        <source>AoA (°)</source>
        <translation>incidence (°)</translation>
    </message>
    <message>
        <source>thickness (%)</source>
        <translation>épaisseur (%)</translation>
    </message>
    <message>
        <source>a bridle red</source>
        <translation>une bride en rouge</translation>
    </message>
    <message>
        <source>redraw stopped</source>
        <translation>tracé interrompu</translation>
    </message>
    <message>
        <source>AoA and thickness against %1</source>
        <translation>incidence et épaisseur selon %1</translation>
    </message>
    <message>
        <source>Choose an input and a range, then Sweep</source>
        <translation>Choisir une entrée et une plage, puis Balayer</translation>
    </message>
    <message>
        <source> (at %1: %2)</source>
        <translation> (à %1 : %2)</translation>
    </message>
    <message>
        <source>The kite has changed since this sweep: the chart and the summary are of an earlier kite.</source>
        <translation>Le cerf-volant a changé depuis ce balayage : le graphique et le résumé sont ceux d&apos;un cerf-volant antérieur.</translation>
    </message>
    <message>
        <source>Sweep &amp;again</source>
        <translation>&amp;Rebalayer</translation>
    </message>
    <message>
        <source>Of an earlier kite: %1</source>
        <translation>D&apos;un cerf-volant antérieur : %1</translation>
    </message>
    <message>
        <source>AoA and thickness against %1, of an earlier kite</source>
        <translation>incidence et épaisseur selon %1, d&apos;un cerf-volant antérieur</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileKind</name>
    <message>
        <source>Export Kestrin DoduRide dimensions to file</source>
        <translation>Exporter les cotes Kestrin DoduRide dans un fichier</translation>
    </message>
    <message>
        <source>Import Kestrin DoduRide dimensions from file</source>
        <translation>Importer les cotes Kestrin DoduRide d&apos;un fichier</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt</source>
        <translation>Tous les fichiers (*.*)|*.*|Fichiers texte HXR4C (*.HXR4C.txt)|*.HXR4C.txt</translation>
    </message>
    <message>
        <source>Export Kestrin DoduRide to VRML format</source>
        <translation>Exporter Kestrin DoduRide au format VRML</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|HXR4c VRML Files (*wrl)|*.wrl</source>
        <translation>Tous les fichiers (*.*)|*.*|Fichiers VRML HXR4c (*wrl)|*.wrl</translation>
    </message>
    <message>
        <source>Export Kestrin DoduRide 3D model</source>
        <translation>Exporter le modèle 3D Kestrin DoduRide</translation>
    </message>
    <message>
        <source>glTF binary (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|All Files (*.*)|*.*</source>
        <translation>glTF binaire (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save the profile picture</source>
        <translation>Enregistrer l&apos;image du profil</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png</source>
        <translation>Image SVG (*.svg)|*.svg|Image PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Save the cutting list</source>
        <translation>Enregistrer la liste de coupe</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)|*.csv|PDF to print (*.pdf)|*.pdf</source>
        <translation>CSV pour un tableur (*.csv)|*.csv|PDF à imprimer (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export the sweep of </source>
        <translation>Exporter le balayage de </translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|CSV Files (*.csv)|*.csv</source>
        <translation>Tous les fichiers (*.*)|*.*|Fichiers CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Read measured lengths</source>
        <translation>Lire les longueurs mesurées</translation>
    </message>
    <message>
        <source>Cutting list as CSV (*.csv)|*.csv|Any file (*)|*</source>
        <translation>Liste de coupe en CSV (*.csv)|*.csv|Tout fichier (*)|*</translation>
    </message>
    <message>
        <source>Save the canopy pattern</source>
        <translation>Enregistrer le patron de la voile</translation>
    </message>
    <message>
        <source>PDF to print at 1:1 (*.pdf)|*.pdf|DXF for a plotter or cutter (*.dxf)|*.dxf|SVG drawing (*.svg)|*.svg</source>
        <translation>PDF à imprimer à 1:1 (*.pdf)|*.pdf|DXF pour traceur ou découpe (*.dxf)|*.dxf|Dessin SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>, of an earlier kite</source>
        <translation>, d&apos;un cerf-volant antérieur</translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation>Exporter la comparaison</translation>
    </message>
    <message>
        <source>Save the fabric layout</source>
        <translation>Enregistrer le placement sur le rouleau</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)|*.svg|DXF for a plotter or cutter (*.dxf)|*.dxf|PDF on one sheet (*.pdf)|*.pdf</source>
        <translation>Dessin SVG (*.svg)|*.svg|DXF pour traceur ou découpeuse (*.dxf)|*.dxf|PDF sur une feuille (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save the buying list</source>
        <translation>Enregistrer la liste d&apos;achats</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileName</name>
    <message>
        <source>kite</source>
        <translation>cerf-volant</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>profil</translation>
    </message>
    <message>
        <source>cutting_list</source>
        <translation>liste_de_coupe</translation>
    </message>
    <message>
        <source>sweep_</source>
        <translation>balayage_</translation>
    </message>
    <message>
        <source>canopy-pattern</source>
        <translation>patron-voile</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>comparaison</translation>
    </message>
    <message>
        <source>fabric-layout</source>
        <translation>placement-rouleau</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileSave</name>
    <message>
        <source>no program is reading from it</source>
        <translation>aucun programme ne la lit</translation>
    </message>
</context>
<context>
    <name>hxr4c::Form</name>
    <message>
        <source>Kestrin Para Wing (model 4C) - </source>
        <translation>Kestrin Para Wing (modèle 4C) - </translation>
    </message>
    <message>
        <source>A profile</source>
        <translation>profil A</translation>
    </message>
    <message>
        <source>B profile</source>
        <translation>profil B</translation>
    </message>
    <message>
        <source>C profile</source>
        <translation>profil C</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Poignée</translation>
    </message>
    <message>
        <source>bridle length</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>A primary</source>
        <translation>primaire A</translation>
    </message>
    <message>
        <source>B primary</source>
        <translation>primaire B</translation>
    </message>
    <message>
        <source>C primary</source>
        <translation>primaire C</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) cascade bridling calculator</source>
        <translation>Kestrin Para Wing (modèle 4C) – calcul du bridage en cascade</translation>
    </message>
    <message>
        <source>sec. bridle</source>
        <translation>secondaire</translation>
    </message>
    <message>
        <source>AoA = %1</source>
        <translation>Incidence = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <translation>Épaisseur = %1</translation>
    </message>
</context>
<context>
    <name>hxr4c::Import</name>
    <message>
        <source>incorrect import file format : expected string (%1)</source>
        <translation>format de fichier d&apos;import incorrect : chaîne attendue (%1)</translation>
    </message>
    <message>
        <source>error line %1 : expected %2 = string</source>
        <translation>erreur ligne %1 : %2 = chaîne attendu</translation>
    </message>
    <message>
        <source>error line %1 : expected TAB between fields</source>
        <translation>erreur ligne %1 : tabulation attendue entre les champs</translation>
    </message>
    <message>
        <source>error line %1 : expected  TAB between fields</source>
        <translation>erreur ligne %1 : tabulation attendue entre les champs</translation>
    </message>
    <message>
        <source>error line %1 : expected numeric value</source>
        <translation>erreur ligne %1 : valeur numérique attendue</translation>
    </message>
    <message>
        <source>error line %1 : expected positive value</source>
        <translation>erreur ligne %1 : valeur positive attendue</translation>
    </message>
    <message>
        <source>error line %1 : expected %2 bridles number from 1 to %3</source>
        <translation>erreur ligne %1 : nombre de brides %2 de 1 à %3 attendu</translation>
    </message>
    <message>
        <source>error line %1 : expected  0 or 1 for brake value</source>
        <translation>erreur ligne %1 : 0 ou 1 attendu pour le frein</translation>
    </message>
</context>
<context>
    <name>hxr4c::KeptKitesDialog</name>
    <message>
        <source>Reopen a kite</source>
        <translation>Rouvrir un cerf-volant</translation>
    </message>
    <message>
        <source>Kites kept from earlier sessions, the newest first:</source>
        <translation>Cerfs-volants gardés des séances précédentes, le plus récent d&apos;abord :</translation>
    </message>
</context>
<context>
    <name>hxr4c::KiteView</name>
    <message>
        <source>3D view of the kite</source>
        <translation>vue 3D du cerf-volant</translation>
    </message>
</context>
<context>
    <name>hxr4c::KiteViewWindow</name>
    <message>
        <source>The 3D view needs OpenGL, which this display does not offer.
File &gt; Export 3D model… writes the kite for any 3D viewer instead.</source>
        <translation>La vue 3D a besoin d&apos;OpenGL, que cet écran n&apos;offre pas.
Fichier &gt; Exporter le modèle 3D… écrit le cerf-volant pour n&apos;importe quel visualiseur 3D.</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) in 3D</source>
        <translation>Kestrin Para Wing (modèle 4C) en 3D</translation>
    </message>
    <message>
        <source>&amp;Front view</source>
        <translation>Vue de &amp;face</translation>
    </message>
    <message>
        <source>Drag to turn, right-drag to move, wheel to zoom</source>
        <translation>Glisser pour tourner, clic droit pour déplacer, molette pour zoomer</translation>
    </message>
    <message>
        <source>There is no 3D model for this kite: %1.</source>
        <translation>Pas de modèle 3D pour ce cerf-volant : %1.</translation>
    </message>
    <message>
        <source>Colour by &amp;bridle</source>
        <translation>Couleur par &amp;bride</translation>
    </message>
</context>
<context>
    <name>hxr4c::LineEnd</name>
    <message>
        <source>knot</source>
        <translation>nœud</translation>
    </message>
    <message>
        <source>sewn loop</source>
        <translation>boucle cousue</translation>
    </message>
    <message>
        <source>splice</source>
        <translation>épissure</translation>
    </message>
    <message>
        <source>lark&apos;s head</source>
        <translation>tête d&apos;alouette</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>hxr4c::LineEndsDialog</name>
    <message>
        <source>Line ends</source>
        <translation>Terminaisons des lignes</translation>
    </message>
    <message>
        <source>&amp;Knot:</source>
        <translation>&amp;Nœud :</translation>
    </message>
    <message>
        <source>Sewn &amp;loop:</source>
        <translation>&amp;Boucle cousue :</translation>
    </message>
    <message>
        <source>S&amp;plice:</source>
        <translation>É&amp;pissure :</translation>
    </message>
    <message>
        <source>Lark&apos;s &amp;head:</source>
        <translation>Tête d&apos;&amp;alouette :</translation>
    </message>
    <message>
        <source>&amp;None:</source>
        <translation>&amp;Aucune :</translation>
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
        <translation>&amp;Tension de mesure :</translation>
    </message>
    <message>
        <source>T&amp;olerance (±):</source>
        <translation>T&amp;olérance (±) :</translation>
    </message>
    <message>
        <source>What each end takes of a line, added to its finished length to give the length to cut:</source>
        <translation>Ce que chaque terminaison prend sur une ligne, ajouté à sa longueur finie pour donner la longueur de coupe :</translation>
    </message>
    <message>
        <source>The ends of each line, at the top and at the bottom:</source>
        <translation>Les terminaisons de chaque ligne, en haut et en bas :</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>upper end</source>
        <translation>bout haut</translation>
    </message>
    <message>
        <source>lower end</source>
        <translation>bout bas</translation>
    </message>
    <message>
        <source>&amp;Seams:</source>
        <translation>&amp;Coutures :</translation>
    </message>
    <message>
        <source>He&amp;ms:</source>
        <translation>Our&amp;lets :</translation>
    </message>
    <message>
        <source>Leading &amp;edge:</source>
        <translation>Bor&amp;d d&apos;attaque :</translation>
    </message>
    <message>
        <source>T&amp;ip:</source>
        <translation>Bout d&apos;a&amp;ile :</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>What the canopy pattern adds beyond each sewn edge to give the cut line:</source>
        <translation>Ce que le patron ajoute au-delà de chaque bord cousu pour donner la ligne de coupe :</translation>
    </message>
</context>
<context>
    <name>hxr4c::Loads</name>
    <message>
        <source>flying line</source>
        <translation>ligne de vol</translation>
    </message>
    <message>
        <source>No line of the catalogue holds %1: it carries %2 daN at the design wind.</source>
        <translation>Aucune ligne du catalogue ne tient %1 : elle porte %2 daN au vent de calcul.</translation>
    </message>
    <message>
        <source>%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · flying line %5 daN</source>
        <translation>%1 g · vole dès %2 m/s · tire %3 daN à %4 m/s · ligne de vol %5 daN</translation>
    </message>
    <message>
        <source>%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · no flying line holds it</source>
        <translation>%1 g · vole dès %2 m/s · tire %3 daN à %4 m/s · aucune ligne de vol ne le tient</translation>
    </message>
</context>
<context>
    <name>hxr4c::MainWindow</name>
    <message>
        <source>check for a brake line</source>
        <translation>cocher pour une ligne de frein</translation>
    </message>
    <message>
        <source>enter A bridle length in cm. Becomes red if incorrect length value for this profile</source>
        <translation>entrer la longueur de bride A en cm. Devient rouge si le profil ne peut pas prendre cette longueur</translation>
    </message>
    <message>
        <source>Show A profile</source>
        <translation>Voir profil A</translation>
    </message>
    <message>
        <source>check to display A profile</source>
        <translation>cocher pour tracer le profil A</translation>
    </message>
    <message>
        <source>enter B bridle length in cm. Becomes red if incorrect length value for this profile</source>
        <translation>entrer la longueur de bride B en cm. Devient rouge si le profil ne peut pas prendre cette longueur</translation>
    </message>
    <message>
        <source>Show B profile</source>
        <translation>Voir profil B</translation>
    </message>
    <message>
        <source>check to display B profile</source>
        <translation>cocher pour tracer le profil B</translation>
    </message>
    <message>
        <source>Show C profile</source>
        <translation>Voir profil C</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>frein</translation>
    </message>
    <message>
        <source>%1 brake</source>
        <translation>frein %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Render (VRML export)</source>
        <translation>&amp;Rendu (export VRML)</translation>
    </message>
    <message>
        <source>Export 3D &amp;model…</source>
        <translation>Exporter le &amp;modèle 3D…</translation>
    </message>
    <message>
        <source>Save profile &amp;picture…</source>
        <translation>Enregistrer l&apos;image du &amp;profil…</translation>
    </message>
    <message>
        <source>&amp;Cutting list…</source>
        <translation>Liste de &amp;coupe…</translation>
    </message>
    <message>
        <source>Check mea&amp;sured lines…</source>
        <translation>Contrôler les brides me&amp;surées…</translation>
    </message>
    <message>
        <source>Reopen &amp;last kite</source>
        <translation>Rouvrir le &amp;dernier cerf-volant</translation>
    </message>
    <message>
        <source>Reopen a &amp;kite…</source>
        <translation>Rouvrir un cerf-&amp;volant…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Bridles</source>
        <translation>&amp;Brides</translation>
    </message>
    <message>
        <source>&amp;Explore…</source>
        <translation>&amp;Explorer…</translation>
    </message>
    <message>
        <source>&amp;Size for a surface…</source>
        <translation>Taille pour une &amp;surface…</translation>
    </message>
    <message>
        <source>&amp;Line ends…</source>
        <translation>&amp;Terminaisons des lignes…</translation>
    </message>
    <message>
        <source>&amp;3D view</source>
        <translation>Vue &amp;3D</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Fit lengths to the profile</source>
        <translation>Ajuster les longueurs au &amp;profil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>about</source>
        <translation>à propos</translation>
    </message>
    <message>
        <source>enter this dimension to change HXR size</source>
        <translation>entrer cette cote pour changer la taille du HXR</translation>
    </message>
    <message>
        <source>extra dart</source>
        <translation>pince supplémentaire</translation>
    </message>
    <message>
        <source>surface = </source>
        <translation>surface = </translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>bridage</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>cascade</source>
        <translation>cascade</translation>
    </message>
    <message>
        <source>check for standard bridling. Enables bridles modification</source>
        <translation>cocher pour le bridage simple. Les brides se modifient</translation>
    </message>
    <message>
        <source>check for cascade bridling. Disables bridles modification</source>
        <translation>cocher pour le bridage en cascade. Les brides ne se modifient plus</translation>
    </message>
    <message>
        <source>length for all A primary bridles</source>
        <translation>longueur de toutes les brides primaires A</translation>
    </message>
    <message>
        <source>%1 primary</source>
        <translation>primaire %1</translation>
    </message>
    <message>
        <source>handle length (small effect on profile)</source>
        <translation>longueur de la poignée (peu d&apos;effet sur le profil)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Poignée</translation>
    </message>
    <message>
        <source>bridles spacing</source>
        <translation>écart des brides</translation>
    </message>
    <message>
        <source>A-A spacing</source>
        <translation>écart A-A</translation>
    </message>
    <message>
        <source>B-B spacing</source>
        <translation>écart B-B</translation>
    </message>
    <message>
        <source>C-C spacing</source>
        <translation>écart C-C</translation>
    </message>
    <message>
        <source>distance between two A bridle points</source>
        <translation>distance entre deux points de bride A</translation>
    </message>
    <message>
        <source>distance between two B bridle points</source>
        <translation>distance entre deux points de bride B</translation>
    </message>
    <message>
        <source>distance between two C bridle points</source>
        <translation>distance entre deux points de bride C</translation>
    </message>
    <message>
        <source>show lines</source>
        <translation>voir les brides</translation>
    </message>
    <message>
        <source>check to show profile plus lines</source>
        <translation>cocher pour tracer le profil et les brides</translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation>profil %1</translation>
    </message>
    <message>
        <source>display the Angle of Attack</source>
        <translation>affiche l&apos;angle d&apos;incidence</translation>
    </message>
    <message>
        <source>AoA =</source>
        <translation>Incidence =</translation>
    </message>
    <message>
        <source>Thickness =</source>
        <translation>Épaisseur =</translation>
    </message>
    <message>
        <source>%1 · cannot be read: %2</source>
        <translation>%1 · illisible : %2</translation>
    </message>
    <message>
        <source>%1 · cannot be reopened: %2</source>
        <translation>%1 · impossible à rouvrir : %2</translation>
    </message>
    <message>
        <source>%1 · A %2 cm · %3 · %4 A, %5 B, %6 C bridles</source>
        <translation>%1 · A %2 cm · %3 · brides : %4 A, %5 B, %6 C</translation>
    </message>
    <message>
        <source>standard bridling</source>
        <translation>bridage simple</translation>
    </message>
    <message>
        <source>cascade bridling</source>
        <translation>bridage en cascade</translation>
    </message>
    <message>
        <source>The calculator did not end normally last time. File &gt; Reopen last kite brings back the kite it showed.</source>
        <translation>La calculatrice ne s&apos;est pas terminée normalement la dernière fois. Fichier &gt; Rouvrir le dernier cerf-volant ramène le cerf-volant qu&apos;elle montrait.</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>Aucun fichier pour l&apos;instant</translation>
    </message>
    <message>
        <source>No kite has been kept from an earlier session yet.</source>
        <translation>Aucun cerf-volant n&apos;a encore été gardé d&apos;une séance précédente.</translation>
    </message>
    <message>
        <source>The dimension file %1 is no longer there; it is taken off the recent files.</source>
        <translation>Le fichier de cotes %1 n&apos;existe plus ; il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>Canopy pa&amp;ttern…</source>
        <translation>Pa&amp;tron de la voile…</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Compar&amp;er avec…</translation>
    </message>
    <message>
        <source>&amp;Materials and wind…</source>
        <translation>&amp;Matériaux et vent…</translation>
    </message>
    <message>
        <source>&amp;Fabric layout…</source>
        <translation>&amp;Placement sur le rouleau…</translation>
    </message>
    <message>
        <source>&amp;Buying list…</source>
        <translation>Liste d&apos;ach&amp;ats…</translation>
    </message>
</context>
<context>
    <name>hxr4c::Materials</name>
    <message>
        <source>line %1: cannot read &quot;%2&quot;</source>
        <translation>ligne %1 : « %2 » est illisible</translation>
    </message>
    <message>
        <source>the line catalogue holds no line</source>
        <translation>le catalogue des lignes ne contient aucune ligne</translation>
    </message>
    <message>
        <source>line %1 of the catalogue needs a name, and a break strength, mass and diameter of more than 0</source>
        <translation>la ligne %1 du catalogue demande un nom, et une charge de rupture, une masse et un diamètre supérieurs à 0</translation>
    </message>
    <message>
        <source>the fabric&apos;s mass per area must be more than 0 g/m²</source>
        <translation>le grammage du tissu doit dépasser 0 g/m²</translation>
    </message>
    <message>
        <source>the roll&apos;s width must be more than 0 cm</source>
        <translation>la laize du rouleau doit dépasser 0 cm</translation>
    </message>
    <message>
        <source>the safety factor, the design wind, the air density, C_L and C_R must each be more than 0</source>
        <translation>le coefficient de sécurité, le vent de calcul, la densité de l&apos;air, C_L et C_R doivent chacun dépasser 0</translation>
    </message>
</context>
<context>
    <name>hxr4c::MaterialsDialog</name>
    <message>
        <source>Fabric &amp;mass:</source>
        <translation>&amp;Grammage du tissu :</translation>
    </message>
    <message>
        <source>Roll &amp;width:</source>
        <translation>&amp;Laize du rouleau :</translation>
    </message>
    <message>
        <source>S&amp;pare fabric:</source>
        <translation>&amp;Marge de tissu :</translation>
    </message>
    <message>
        <source>&amp;Joining seam allowance:</source>
        <translation>Couture d&apos;&amp;assemblage des lés :</translation>
    </message>
    <message>
        <source>Safety fac&amp;tor:</source>
        <translation>Coefficient de &amp;sécurité :</translation>
    </message>
    <message>
        <source>&amp;Design wind:</source>
        <translation>&amp;Vent de calcul :</translation>
    </message>
    <message>
        <source>&amp;Air density:</source>
        <translation>&amp;Densité de l&apos;air :</translation>
    </message>
    <message>
        <source>&amp;Lift coefficient C_L:</source>
        <translation>Coefficient de &amp;portance C_L :</translation>
    </message>
    <message>
        <source>&amp;Resultant coefficient C_R:</source>
        <translation>Coefficient de la &amp;résultante C_R :</translation>
    </message>
    <message>
        <source>Rin&amp;gs and swivel:</source>
        <translation>Anneau&amp;x et émerillon :</translation>
    </message>
    <message>
        <source>Materials and wind</source>
        <translation>Matériaux et vent</translation>
    </message>
    <message>
        <source>&amp;Fabric:</source>
        <translation>&amp;Tissu :</translation>
    </message>
    <message>
        <source>The lines to choose from, the lightest that holds its load by the safety factor chosen for each line of the kite:</source>
        <translation>Les lignes au choix ; pour chaque ligne du cerf-volant, la plus légère qui tient sa charge avec le coefficient de sécurité est choisie :</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>break (daN)</source>
        <translation>rupture (daN)</translation>
    </message>
    <message>
        <source>mass (g per 10 m)</source>
        <translation>masse (g pour 10 m)</translation>
    </message>
    <message>
        <source>diameter (mm)</source>
        <translation>diamètre (mm)</translation>
    </message>
    <message>
        <source>Add li&amp;ne</source>
        <translation>Ajouter une lig&amp;ne</translation>
    </message>
    <message>
        <source>new line</source>
        <translation>nouvelle ligne</translation>
    </message>
    <message>
        <source>R&amp;emove line</source>
        <translation>Supprim&amp;er la ligne</translation>
    </message>
</context>
<context>
    <name>hxr4c::MeasuredLinesWindow</name>
    <message>
        <source>Check measured lines</source>
        <translation>Contrôler les brides mesurées</translation>
    </message>
    <message>
        <source>line</source>
        <translation>bride</translation>
    </message>
    <message>
        <source>design (cm)</source>
        <translation>plan (cm)</translation>
    </message>
    <message>
        <source>measured (cm)</source>
        <translation>mesurée (cm)</translation>
    </message>
    <message>
        <source>difference (cm)</source>
        <translation>écart (cm)</translation>
    </message>
    <message>
        <source>&amp;Read CSV…</source>
        <translation>&amp;Lire un CSV…</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>%1, measured length in cm</source>
        <translation>%1, longueur mesurée en cm</translation>
    </message>
    <message>
        <source>AoA %1, thickness %2</source>
        <translation>incidence %1, épaisseur %2</translation>
    </message>
    <message>
        <source>The profiles of this kite could not be solved, so its lines&apos; lengths are not known.</source>
        <translation>Les profils de ce cerf-volant n&apos;ont pas pu être calculés : la longueur de ses brides n&apos;est pas connue.</translation>
    </message>
    <message>
        <source>Design: %1. Measured: %2. %4 line off by more than ±%3 cm.</source>
        <translation>Plan : %1. Mesuré : %2. %4 bride s&apos;écarte de plus de ±%3 cm.</translation>
    </message>
    <message>
        <source>Design: %1. Measured: %2. %4 lines off by more than ±%3 cm.</source>
        <translation>Plan : %1. Mesuré : %2. %4 brides s&apos;écartent de plus de ±%3 cm.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>AoA unknown: %1</source>
        <translation>incidence inconnue : %1</translation>
    </message>
    <message>
        <source>the redraw stopped (%1)</source>
        <translation>le tracé s&apos;est interrompu (%1)</translation>
    </message>
</context>
<context>
    <name>hxr4c::Message</name>
    <message>
        <source>The 3D model was written to %1, but no viewer could be started for it. A VRML viewer is needed to look at it, for example the Debian package view3dscene.</source>
        <translation>Le modèle 3D a été écrit dans %1, mais aucune visionneuse n&apos;a pu être lancée. Il faut une visionneuse VRML pour le voir, par exemple le paquet Debian view3dscene.</translation>
    </message>
    <message>
        <source>The 3D model could not be built for this kite: %1. No file was written.</source>
        <translation>Le modèle 3D de ce cerf-volant n&apos;a pas pu être construit : %1. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The 3D model could not be written: %1</source>
        <translation>Le modèle 3D n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The picture of the window could not be copied to the clipboard.</source>
        <translation>L&apos;image de la fenêtre n&apos;a pas pu être copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The help page %1 could not be read.</source>
        <translation>La page d&apos;aide %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>A cutting list is saved as .csv or .pdf: %1 names neither.</source>
        <translation>Une liste de coupe s&apos;enregistre en .csv ou en .pdf : %1 ne finit par aucun des deux.</translation>
    </message>
    <message>
        <source>A profile picture is saved as .svg or .png: %1 names neither.</source>
        <translation>Une image de profil s&apos;enregistre en .svg ou en .png : %1 ne finit par aucun des deux.</translation>
    </message>
    <message>
        <source>The profile picture could not be drawn. No file was written.</source>
        <translation>L&apos;image du profil n&apos;a pas pu être tracée. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The profile picture could not be written: %1</source>
        <translation>L&apos;image du profil n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The profiles of this kite could not be solved in cascade bridling, so its secondary lengths are not known. No cutting list was written.</source>
        <translation>Les profils de ce cerf-volant n&apos;ont pas pu être calculés en bridage en cascade : la longueur des brides secondaires n&apos;est pas connue. Aucune liste de coupe n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>The cutting list could not be made. No file was written.</source>
        <translation>La liste de coupe n&apos;a pas pu être établie. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The cutting list could not be written: %1</source>
        <translation>La liste de coupe n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The measured lengths could not be read: %1</source>
        <translation>Les longueurs mesurées n&apos;ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>The table could not be written: %1</source>
        <translation>Le tableau n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The kept kite %1 could not be read: %2</source>
        <translation>Le cerf-volant gardé %1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>The kept kite %1 was not restored: %2.</source>
        <translation>Le cerf-volant gardé %1 n&apos;a pas été rétabli : %2.</translation>
    </message>
    <message>
        <source>The dimension file could not be written: %1</source>
        <translation>Le fichier de cotes n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The dimension file could not be read: %1</source>
        <translation>Le fichier de cotes n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>The master size A can be changed in standard bridling only.</source>
        <translation>La cote maîtresse A ne se change qu&apos;en bridage simple.</translation>
    </message>
    <message>
        <source>No master size gives a surface of &quot;%1&quot; m². Enter a surface greater than 0.</source>
        <translation>Aucune cote maîtresse ne donne une surface de « %1 » m². Entrer une surface supérieure à 0.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be made for this kite: %1. No file was written.</source>
        <translation>Le patron de la voile n&apos;a pas pu être fait pour ce cerf-volant : %1. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be printed to PDF here.</source>
        <translation>Le patron de la voile n&apos;a pas pu être imprimé en PDF ici.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be written: %1</source>
        <translation>Le patron de la voile n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>No row has a new count, a new spacing or a red length: there is nothing to fit.</source>
        <translation>Aucune rangée n&apos;a un nouveau nombre, un nouvel espacement ou une longueur rouge : il n&apos;y a rien à ajuster.</translation>
    </message>
    <message>
        <source>Row %1 has had no redraw without a red length since start-up or import: there is no profile to fit its lengths to. Nothing was changed.</source>
        <translation>La rangée %1 n&apos;a pas été redessinée sans longueur rouge depuis le démarrage ou l&apos;importation : il n&apos;y a pas de profil auquel ajuster ses longueurs. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The profile row %1 had is too short for its new steps: it ends before %2. Nothing was changed.</source>
        <translation>Le profil qu&apos;avait la rangée %1 est trop court pour ses nouveaux pas : il s&apos;arrête avant %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No length of %1 reaches its point on the profile row %2 had. Nothing was changed.</source>
        <translation>Aucune longueur de %1 n&apos;atteint son point sur le profil qu&apos;avait la rangée %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The profiles cannot be worked out from these lengths, so no lengths were fitted.</source>
        <translation>Les profils ne peuvent pas être calculés à partir de ces longueurs : aucune longueur n&apos;a été ajustée.</translation>
    </message>
    <message>
        <source>%1 fitted, largest change %2 cm</source>
        <translation>%1 ajustées, plus grand changement %2 cm</translation>
    </message>
    <message>
        <source>The dimension file %1 ends before its last dimension.</source>
        <translation>Le fichier de cotes %1 s&apos;arrête avant sa dernière cote.</translation>
    </message>
    <message>
        <source>The loads need the kite&apos;s 3D model and pattern: %1.</source>
        <translation>Les charges demandent le modèle 3D et le patron du cerf-volant : %1.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The loads could not be written: %1</source>
        <translation>Les charges n&apos;ont pas pu être écrites : %1</translation>
    </message>
    <message>
        <source>The fabric layout could not be made for this kite: %1. No file was written.</source>
        <translation>Le placement sur le rouleau n&apos;a pas pu être fait pour ce cerf-volant : %1. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The buying list could not be written: %1</source>
        <translation>La liste d&apos;achats n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The fabric layout could not be printed to PDF here.</source>
        <translation>Le placement sur le rouleau n&apos;a pas pu être imprimé en PDF ici.</translation>
    </message>
    <message>
        <source>The fabric layout could not be written: %1</source>
        <translation>Le placement sur le rouleau n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>A buying list is saved as .csv or .pdf: %1 names neither.</source>
        <translation>Une liste d&apos;achats s&apos;enregistre en .csv ou en .pdf : %1 ne nomme ni l&apos;un ni l&apos;autre.</translation>
    </message>
    <message>
        <source>The buying list could not be printed to PDF here. No file was written.</source>
        <translation>La liste d&apos;achats n&apos;a pas pu être imprimée en PDF ici. Aucun fichier n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>hxr4c::Pattern</name>
    <message>
        <source>grain</source>
        <translation>droit-fil</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>frein</translation>
    </message>
    <message>
        <source>centre panel</source>
        <translation>panneau central</translation>
    </message>
    <message>
        <source>cut 1</source>
        <translation>couper 1</translation>
    </message>
    <message>
        <source>side wing</source>
        <translation>aile latérale</translation>
    </message>
    <message>
        <source>cut 2, mirrored</source>
        <translation>couper 2, en miroir</translation>
    </message>
    <message>
        <source>100 mm test bar: measure it before cutting</source>
        <translation>barre de contrôle de 100 mm : la mesurer avant de couper</translation>
    </message>
    <message>
        <source>100 × 100 mm square</source>
        <translation>carré de 100 × 100 mm</translation>
    </message>
    <message>
        <source>%1: canopy pattern</source>
        <translation>%1 : patron de la voile</translation>
    </message>
    <message>
        <source>Print at 100 % (actual size). Do not choose &quot;fit to page&quot;.</source>
        <translation>Imprimer à 100 % (taille réelle). Ne pas choisir « ajuster à la page ».</translation>
    </message>
    <message>
        <source>Check the 100 mm test bar on every page before cutting; tape the pages on their crosses.</source>
        <translation>Mesurer la barre de 100 mm de chaque page avant de couper ; assembler les pages sur leurs croix.</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Allowances beyond the sewn line (dashed blue)</source>
        <translation>Surplus au-delà de la ligne de couture (tirets bleus)</translation>
    </message>
    <message>
        <source>seam %1 mm, hem %2 mm, leading edge %3 mm, tip %4 mm</source>
        <translation>couture %1 mm, ourlet %2 mm, bord d&apos;attaque %3 mm, bout d&apos;aile %4 mm</translation>
    </message>
    <message>
        <source>Sheet map: %1 pages of %2 (row, column)</source>
        <translation>Plan d&apos;assemblage : %1 pages sur %2 (rangée, colonne)</translation>
    </message>
    <message>
        <source>%1, %2  -  row %3, column %4  (page %5 of %6)</source>
        <translation>%1, %2  -  rangée %3, colonne %4  (page %5 sur %6)</translation>
    </message>
    <message>
        <source>%1, canopy pattern</source>
        <translation>%1, patron de la voile</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C)</source>
        <translation>Kestrin Para Wing (modèle 4C)</translation>
    </message>
    <message>
        <source>row A has no bridle, so the canopy has no length</source>
        <translation>le rang A n&apos;a pas de bride, la voile n&apos;a donc pas de longueur</translation>
    </message>
    <message>
        <source>the darts cannot be drawn: their opening K, spacing L and length M must be more than 0, and their tapered point N no longer than M</source>
        <translation>les pinces ne peuvent pas être tracées : leur ouverture K, leur écart L et leur longueur M doivent dépasser 0, et leur pointe effilée N ne pas dépasser M</translation>
    </message>
    <message>
        <source>the darts do not fit side by side across the centre panel: each opening K must be narrower than their spacing L</source>
        <translation>les pinces ne tiennent pas côte à côte sur le panneau central : chaque ouverture K doit être plus étroite que leur écart L</translation>
    </message>
    <message>
        <source>the darts are longer than the centre panel behind its nose</source>
        <translation>les pinces sont plus longues que le panneau central derrière son nez</translation>
    </message>
    <message>
        <source>the centre panel&apos;s width B must be more than 0</source>
        <translation>la largeur B du panneau central doit dépasser 0</translation>
    </message>
    <message>
        <source>the side wing&apos;s outline crosses itself: its edge F, its back edge G and row A&apos;s length do not make a wing</source>
        <translation>le contour de l&apos;aile latérale se croise : son bord F, son bord arrière G et la longueur du rang A ne font pas une aile</translation>
    </message>
    <message>
        <source>bridle %1 would be sewn beyond the wing tip: row B is longer than the wing&apos;s edge F</source>
        <translation>la bride %1 serait cousue au-delà du bout d&apos;aile : le rang B est plus long que le bord F de l&apos;aile</translation>
    </message>
    <message>
        <source>bridle %1 would be sewn outside the side wing: row C runs past its edge</source>
        <translation>la bride %1 serait cousue hors de l&apos;aile latérale : le rang C dépasse son bord</translation>
    </message>
    <message>
        <source>the kite has no 3D model: %1</source>
        <translation>le cerf-volant n&apos;a pas de modèle 3D : %1</translation>
    </message>
    <message>
        <source>a dimension of the kite cannot be read: %1</source>
        <translation>une cote du cerf-volant est illisible : %1</translation>
    </message>
    <message>
        <source>the %1&apos;s allowances do not make one cut line</source>
        <translation>les surplus de la pièce « %1 » ne donnent pas une ligne de coupe</translation>
    </message>
    <message>
        <source>the %1&apos;s cut line crosses itself</source>
        <translation>la ligne de coupe de la pièce « %1 » se croise</translation>
    </message>
    <message>
        <source>sew to side wing</source>
        <translation>coudre à l&apos;aile latérale</translation>
    </message>
    <message>
        <source>trailing edge</source>
        <translation>bord de fuite</translation>
    </message>
    <message>
        <source>nose edge</source>
        <translation>bord du nez</translation>
    </message>
    <message>
        <source>nose line</source>
        <translation>ligne du nez</translation>
    </message>
    <message>
        <source>dart</source>
        <translation>pince</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>bout d&apos;aile</translation>
    </message>
    <message>
        <source>leading edge</source>
        <translation>bord d&apos;attaque</translation>
    </message>
    <message>
        <source>root: sew to centre panel</source>
        <translation>emplanture : coudre au panneau central</translation>
    </message>
    <message>
        <source>glue under %1</source>
        <translation>coller sous %1</translation>
    </message>
    <message>
        <source>trim here</source>
        <translation>couper ici</translation>
    </message>
    <message>
        <source>Sheet: %1 × %2 mm</source>
        <translation>Feuille : %1 × %2 mm</translation>
    </message>
    <message>
        <source>the first A bridle is tied at the nose T in from each side edge: T must be 0 or more and less than half the centre panel&apos;s width B</source>
        <translation>la première bride A est nouée au nez à T de chaque bord latéral : T doit valoir 0 ou plus et moins que la moitié de la largeur B du panneau central</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>roll %1 cm wide: %2 m used, buy %3 m (%4 % spare)</source>
        <translation>rouleau de %1 cm : %2 m utilisés, acheter %3 m (%4 % de réserve)</translation>
    </message>
    <message>
        <source>the roll must be wider than two joining seam allowances</source>
        <translation>le rouleau doit être plus large que deux valeurs de couture de jonction</translation>
    </message>
    <message>
        <source>the pieces could not be laid on the roll</source>
        <translation>les pièces n&apos;ont pas pu être posées sur le rouleau</translation>
    </message>
    <message>
        <source>join to strip %1</source>
        <translation>joindre à la bande %1</translation>
    </message>
    <message>
        <source>%1, strip %2 of %3</source>
        <translation>%1, bande %2 sur %3</translation>
    </message>
    <message>
        <source>%1: fabric layout</source>
        <translation>%1 : placement sur le rouleau</translation>
    </message>
</context>
<context>
    <name>hxr4c::PatternWindow</name>
    <message>
        <source>Canopy pattern</source>
        <translation>Patron de la voile</translation>
    </message>
    <message>
        <source>A4 pages</source>
        <translation>Pages A4</translation>
    </message>
    <message>
        <source>Letter pages</source>
        <translation>Pages Letter</translation>
    </message>
    <message>
        <source>A3 pages</source>
        <translation>Pages A3</translation>
    </message>
    <message>
        <source>One sheet (plotter, copy shop)</source>
        <translation>Une seule feuille (traceur, reprographie)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>One sheet of %1 × %2 mm.</source>
        <translation>Une feuille de %1 × %2 mm.</translation>
    </message>
    <message>
        <source>%1 pages to print at 100 %, after the sheet map.</source>
        <translation>%1 pages à imprimer à 100 %, après le plan d&apos;assemblage.</translation>
    </message>
    <message>
        <source>The pattern was written to %1.</source>
        <translation>Le patron a été écrit dans %1.</translation>
    </message>
    <message>
        <source>The wheel zooms; drag to move the pattern.</source>
        <translation>La molette zoome ; faire glisser déplace le patron.</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>The whole pattern</source>
        <translation>Le patron entier</translation>
    </message>
    <message>
        <source>split for a roll of %1 cm</source>
        <translation>découper pour un rouleau de %1 cm</translation>
    </message>
</context>
<context>
    <name>hxr4c::PlotWidget</name>
    <message>
        <source>profile plot</source>
        <translation>tracé des profils</translation>
    </message>
</context>
<context>
    <name>hxr4c::QtPlatform</name>
    <message>
        <source>No web browser could be started for %1.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour %1.</translation>
    </message>
</context>
<context>
    <name>hxr4c::Reason</name>
    <message>
        <source>a ladder has 1 to %1 knots on each side and a positive step</source>
        <translation>une échelle a de 1 à %1 nœuds de chaque côté et un pas positif</translation>
    </message>
    <message>
        <source>the C bridles take no typed length in cascade bridling</source>
        <translation>en bridage en cascade, les brides C ne prennent pas de longueur saisie</translation>
    </message>
    <message>
        <source>no brake line to trim: no brake box is checked</source>
        <translation>aucune ligne de frein à régler : aucune case de frein n&apos;est cochée</translation>
    </message>
    <message>
        <source>%1 shows no length to trim</source>
        <translation>%1 n&apos;affiche aucune longueur à régler</translation>
    </message>
    <message>
        <source>%1 cannot reach the nose</source>
        <translation>%1 n&apos;atteint pas le nez</translation>
    </message>
    <message>
        <source>%1 cannot reach its point on the canopy</source>
        <translation>%1 n&apos;atteint pas son point sur la voile</translation>
    </message>
    <message>
        <source>the Handle cannot reach the brake lines</source>
        <translation>la poignée n&apos;atteint pas les lignes de frein</translation>
    </message>
    <message>
        <source>the %1 primary cannot reach its bridles</source>
        <translation>la primaire %1 n&apos;atteint pas ses brides</translation>
    </message>
    <message>
        <source>the cascade lengths cannot be worked out from these bridles</source>
        <translation>les longueurs de la cascade ne se déduisent pas de ces brides</translation>
    </message>
    <message>
        <source>the profiles cannot be drawn from these lengths</source>
        <translation>les profils ne peuvent pas être tracés avec ces longueurs</translation>
    </message>
    <message>
        <source>AoA and thickness cannot be measured on these profiles</source>
        <translation>l&apos;incidence et l&apos;épaisseur ne se mesurent pas sur ces profils</translation>
    </message>
    <message>
        <source>the profiles cannot be worked out from these lengths</source>
        <translation>les profils ne se déduisent pas de ces longueurs</translation>
    </message>
</context>
<context>
    <name>hxr4c::SessionKeeper</name>
    <message>
        <source>The kite cannot be kept in %1: %2</source>
        <translation>Le cerf-volant ne peut pas être gardé dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>hxr4c::SurfaceDialog</name>
    <message>
        <source>Size for a surface</source>
        <translation>Taille pour une surface</translation>
    </message>
    <message>
        <source>The kite&apos;s master size A follows the canopy&apos;s surface.</source>
        <translation>La cote maîtresse A du cerf-volant découle de la surface de la voile.</translation>
    </message>
    <message>
        <source>&amp;Surface (m²):</source>
        <translation>&amp;Surface (m²) :</translation>
    </message>
    <message>
        <source>Type the canopy&apos;s surface in m², then press OK.</source>
        <translation>Taper la surface de la voile en m², puis appuyer sur OK.</translation>
    </message>
</context>
<context>
    <name>hxr4c::SweepInput</name>
    <message>
        <source>B-B spacing</source>
        <translation>écart B-B</translation>
    </message>
    <message>
        <source>C-C spacing</source>
        <translation>écart C-C</translation>
    </message>
    <message>
        <source>A primary</source>
        <translation>primaire A</translation>
    </message>
    <message>
        <source>B primary</source>
        <translation>primaire B</translation>
    </message>
    <message>
        <source>C primary</source>
        <translation>primaire C</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Poignée</translation>
    </message>
</context>
<context>
    <name>hxr4c::TrimLadderPanel</name>
    <message>
        <source>Trim ladder</source>
        <translation>Échelle de réglage</translation>
    </message>
    <message>
        <source>C row</source>
        <translation>rang C</translation>
    </message>
    <message>
        <source>brake lines</source>
        <translation>lignes de frein</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>&amp;Ladder</source>
        <translation>É&amp;chelle</translation>
    </message>
    <message>
        <source>Export ladder CS&amp;V…</source>
        <translation>Exporter l&apos;échelle en CS&amp;V…</translation>
    </message>
    <message>
        <source>change</source>
        <translation>écart</translation>
    </message>
    <message>
        <source>AoA</source>
        <translation>incidence</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>brides en rouge</translation>
    </message>
    <message>
        <source>Li&amp;nes</source>
        <translation>Lig&amp;nes</translation>
    </message>
    <message>
        <source>&amp;Knots</source>
        <translation>&amp;Nœuds</translation>
    </message>
    <message>
        <source>Knot step</source>
        <translation>Pas entre nœuds</translation>
    </message>
    <message>
        <source>No ladder: %1.</source>
        <translation>Pas d&apos;échelle : %1.</translation>
    </message>
    <message>
        <source>Every line of the row shortened (−) or lengthened (+) by the change.</source>
        <translation>Chaque ligne du rang raccourcie (−) ou allongée (+) de l&apos;écart.</translation>
    </message>
    <message>
        <source>C angle</source>
        <translation>angle C</translation>
    </message>
    <message>
        <source>C depth</source>
        <translation>creux C</translation>
    </message>
    <message>
        <source>redraw stopped: %1</source>
        <translation>tracé interrompu : %1</translation>
    </message>
</context>
<context>
    <name>hxr4c::Usage</name>
    <message>
        <source>click a check box, an option button or the plot surface:
Check_brake_A[10], Check_show_B, show_lines,
bridling_Option[1], plot</source>
        <translation>cliquer une case, un bouton d&apos;option ou la zone de tracé :
Check_brake_A[10], Check_show_B, show_lines,
bridling_Option[1], plot</translation>
    </message>
    <message>
        <source>paste TEXT over the field&apos;s text, then leave it; a TEXT that
is not a number the key filter lets through empties it</source>
        <translation>coller TEXT sur le texte du champ, puis le quitter ; un TEXT
que le filtre de touches ne laisse pas passer le vide</translation>
    </message>
    <message>
        <source>enter a field (its text selected), type KEYS through the key
filter, then leave it</source>
        <translation>entrer dans un champ (son texte sélectionné), taper KEYS à
travers le filtre de touches, puis le quitter</translation>
    </message>
    <message>
        <source>choose the bridle counts in the Bridles dialog and press OK</source>
        <translation>choisir le nombre de brides dans le dialogue Brides et valider
par OK</translation>
    </message>
    <message>
        <source>write the whole state of the kite as JSON (- for stdout):
every control, the model, the last redraw&apos;s results</source>
        <translation>écrire tout l&apos;état du cerf-volant en JSON (- pour stdout) :
chaque contrôle, le modèle, les résultats du dernier tracé</translation>
    </message>
    <message>
        <source>bring back the kite of a state file written by --state or
kept by the window, as one step --undo takes back</source>
        <translation>ramener le cerf-volant d&apos;un fichier d&apos;état écrit par --state
ou gardé par la fenêtre, en une étape que --undo annule</translation>
    </message>
    <message>
        <source>File &gt; Export: write the dimension file to PATH</source>
        <translation>Fichier &gt; Exporter : écrire le fichier de cotes dans PATH</translation>
    </message>
    <message>
        <source>File &gt; Import: read the dimension file PATH</source>
        <translation>Fichier &gt; Importer : lire le fichier de cotes PATH</translation>
    </message>
    <message>
        <source>File &gt; Render: write the kite&apos;s 3D model as a VRML world
to PATH (no viewer is opened)</source>
        <translation>Fichier &gt; Rendu : écrire le modèle 3D du cerf-volant en
monde VRML dans PATH (aucune visionneuse n&apos;est ouverte)</translation>
    </message>
    <message>
        <source>File &gt; Export 3D model: write the kite&apos;s mesh as binary
glTF 2.0 (.glb) to PATH</source>
        <translation>Fichier &gt; Exporter le modèle 3D : écrire le maillage du
cerf-volant en glTF 2.0 binaire (.glb) dans PATH</translation>
    </message>
    <message>
        <source>the same as Wavefront OBJ, with its materials in the .mtl
file of the same name beside it</source>
        <translation>la même chose en Wavefront OBJ, ses matériaux dans le
fichier .mtl du même nom à côté</translation>
    </message>
    <message>
        <source>Edit &gt; Undo and Edit &gt; Redo: one change back or forward</source>
        <translation>Édition &gt; Annuler et Édition &gt; Rétablir : une modification
en arrière ou en avant</translation>
    </message>
    <message>
        <source>solve a copy of the kite for each value of one input from
FROM to TO by STEP (cm, written with a point), each pasted
into its field and the field left; the kite stays as it is.
NAME: A, B_B, C_C, A_pri, B_pri, C_pri, handle, or a bridle
by row and number from the top, A1 to A12, B1 to B6, C1 to C8</source>
        <translation>calculer une copie du cerf-volant pour chaque valeur d&apos;une
entrée de FROM à TO par pas de STEP (cm, écrits avec un
point), chacune collée dans son champ puis le champ quitté ;
le cerf-volant reste tel quel.
NAME : A, B_B, C_C, A_pri, B_pri, C_pri, handle, ou une bride
par rang et numéro depuis le haut, A1 à A12, B1 à B6, C1 à C8</translation>
    </message>
    <message>
        <source>a trim ladder on a copy of the kite: every line of LINES (C,
the C row, or brake, the bridles with a brake box checked)
shorter and longer by 1 to KNOTS times STEP cm (3 and 0.5)</source>
        <translation>une échelle de réglage sur une copie du cerf-volant : chaque
ligne de LINES (C, le rang C, ou brake, les brides dont la
case frein est cochée) plus courte et plus longue de 1 à
KNOTS fois STEP cm (3 et 0.5)</translation>
    </message>
    <message>
        <source>Options &gt; Size for a surface: set A to the master size whose
canopy has M2 square metres (the machine&apos;s notation)</source>
        <translation>Options &gt; Taille pour une surface : mettre A à la cote dont
la voile a M2 mètres carrés (notation de la machine)</translation>
    </message>
    <message>
        <source>File &gt; Save profile picture: the profiles as PATH.svg or
PATH.png, 1600 pixels wide</source>
        <translation>Fichier &gt; Enregistrer l&apos;image du profil : les profils en
PATH.svg ou PATH.png, 1600 pixels de large</translation>
    </message>
    <message>
        <source>File &gt; Cutting list: every line to cut and the trim ladders
of the C row and the brake lines, as PATH.csv (&quot;,&quot; between
columns, &quot;;&quot; with a decimal comma) or PATH.pdf</source>
        <translation>Fichier &gt; Liste de coupe : chaque ligne à couper et les
échelles du rang C et des lignes de frein, en PATH.csv
(&quot;,&quot; entre colonnes, &quot;;&quot; avec une virgule décimale) ou
PATH.pdf</translation>
    </message>
    <message>
        <source>the line ends, tension and tolerance of FILE for the cutting
lists that follow, instead of those the window keeps</source>
        <translation>les terminaisons, la tension et la tolérance de FILE pour
les listes de coupe qui suivent, au lieu de celles de la
fenêtre</translation>
    </message>
    <message>
        <source>File &gt; Check measured lines: read the lengths measured on
the built kite (the cutting list&apos;s CSV format, its
&quot;measured (cm)&quot; or &quot;finished (cm)&quot; column), print each
line off by more than the tolerance as &quot;name&lt;TAB&gt;design
&lt;TAB&gt;measured&lt;TAB&gt;difference&quot; on stdout, then carry on
with the measured kite (a new start, nothing to undo), so
that --state after it writes the measured kite</source>
        <translation>Fichier &gt; Contrôler les brides mesurées : lire les longueurs
mesurées sur le cerf-volant construit (le format CSV de la
liste de coupe, sa colonne &quot;measured (cm)&quot; ou &quot;finished
(cm)&quot;), afficher sur stdout chaque ligne qui s&apos;écarte de
plus que la tolérance en &quot;name&lt;TAB&gt;design&lt;TAB&gt;measured&lt;TAB&gt;
difference&quot;, puis continuer avec le cerf-volant mesuré (un
nouveau départ, rien à annuler), pour que --state écrive
ensuite le cerf-volant mesuré</translation>
    </message>
    <message>
        <source>use M as the machine&apos;s decimal mark (default: the locale&apos;s)</source>
        <translation>prendre M comme séparateur décimal de la machine (par
défaut : celui des paramètres régionaux)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>afficher la version du programme</translation>
    </message>
    <message>
        <source>Starts the Kestrin Para Wing (model 4C) calculator as its window does (start-up,
then one redraw) and applies the actions left to right.

Actions:
</source>
        <translation>Démarre la calculatrice du Kestrin Para Wing (modèle 4C) comme sa fenêtre
(démarrage, puis un tracé) et applique les actions de gauche à droite.

Actions :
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
        <translation>Un fichier de terminaisons contient des lignes &quot;name = value&quot;, &quot;#&quot; commençant un
commentaire : les cm que prend chaque terminaison (knot = 4, sewn loop = 3,
splice = 6, lark&apos;s head = 1, none = 0), la tension de mesure en daN (tension =
5), la tolérance en cm (tolerance = 0.5), et les terminaisons propres d&apos;une
ligne, en haut puis en bas (A3 = splice, knot ; B primary 2 = knot, none). Ce
que le fichier omet garde la valeur montrée ici. Les noms du fichier restent en
anglais.

Options :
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
        <translation>Chaque texte que la fenêtre montrerait dans une boîte de message va sur stderr en
une ligne &quot;message: TEXT&quot;. Une erreur d&apos;appel sort avec le statut 2 avant toute
action ; un chemin qui ne peut être lu ou écrit sort avec le statut 1 après son
message.

Un fichier est remplacé en entier, ou laissé tel quel quand l&apos;enregistrement
échoue. Un lien est suivi ; un périphérique ou un FIFO est écrit (--state
/dev/null, --export /dev/stdout) ou lu (--import /dev/stdin) ; un dossier ou un
fichier que vous ne pouvez pas écrire est refusé.
</translation>
    </message>
    <message>
        <source>write the table of the last sweep or trim ladder (value,
AoA_deg, thickness_pct, stopped, red_bridles; the C ladder
adds row C&apos;s own C_angle_deg and C_depth_pct) as
comma-separated values (- for stdout)</source>
        <translation>écrire le tableau du dernier balayage ou de la dernière
échelle de réglage (value, AoA_deg, thickness_pct, stopped,
red_bridles ; l&apos;échelle C ajoute C_angle_deg et C_depth_pct
du rang C) en valeurs séparées par des virgules (- : stdout)</translation>
    </message>
    <message>
        <source>File &gt; Canopy pattern: the canopy&apos;s pieces at full size with
their sewn and cut lines, tab marks, notches, darts and
labels, as PATH.pdf (printed at 1:1), PATH.dxf (mm; layers
CUT, SEW, MARK, TEXT) or PATH.svg</source>
        <translation>Fichier &gt; Patron de la voile : les pièces de la voile en
vraie grandeur avec lignes de couture et de coupe, repères
de pattes, crans, pinces et étiquettes, en PATH.pdf (imprimé
à 1:1), PATH.dxf (mm ; calques CUT, SEW, MARK, TEXT) ou
PATH.svg</translation>
    </message>
    <message>
        <source>the paper of the PDF patterns that follow: pages of A4,
Letter or A3 to tape together, or the whole layout on one
sheet (default: Letter where the locale measures in inches,
else A4)</source>
        <translation>le papier des patrons PDF qui suivent : pages A4, Letter ou
A3 à assembler au ruban adhésif, ou toute la disposition sur
une feuille (par défaut : Letter là où les réglages
régionaux mesurent en pouces, sinon A4)</translation>
    </message>
    <message>
        <source>Edit &gt; Fit lengths to the profile: new lengths for rows B
and C (ROWS: B, C or B,C; left out: the rows whose count
or spacing changed or with a red length) that give each
the profile of its last redraw with nothing red</source>
        <translation>Édition &gt; Ajuster les longueurs au profil : nouvelles longueurs
des rangées B et C (ROWS : B, C ou B,C ; omis : les rangées dont
le nombre ou l&apos;espacement a changé ou qui ont une longueur rouge)
qui donnent à chacune le profil de son dernier dessin sans rouge</translation>
    </message>
    <message>
        <source>File &gt; Compare with: read the dimension file OTHER on a copy
of the kite as --import would and print each input or result
that differs as &quot;name&lt;TAB&gt;this&lt;TAB&gt;other&lt;TAB&gt;difference&quot;,
then each line to re-tie, cut or take off; the kite stays
as it is. --csv after it writes the table and the lines
(part, name, this, other, difference, percent, differs,
change)</source>
        <translation>Fichier &gt; Comparer avec : lire le fichier de cotes OTHER dans
une copie du cerf-volant comme --import le ferait, afficher
chaque entrée ou résultat qui diffère sous la forme
&quot;name&lt;TAB&gt;this&lt;TAB&gt;other&lt;TAB&gt;difference&quot;, puis chaque ligne à
renouer, couper ou retirer ; le cerf-volant reste tel quel.
--csv ensuite écrit le tableau et les lignes (part, name,
this, other, difference, percent, differs, change)</translation>
    </message>
    <message>
        <source>the fabric, roll, line catalogue and wind of FILE (as
Options &gt; Materials and wind keeps them) for what follows,
instead of those the window keeps</source>
        <translation>le tissu, le rouleau, le catalogue des lignes et le vent de FILE
(comme Options &gt; Matériaux et vent les garde) pour la suite,
au lieu de ceux que garde la fenêtre</translation>
    </message>
    <message>
        <source>each line&apos;s load at the design wind as PATH, a CSV: line,
load (daN), the lightest catalogue line that holds it by the
safety factor, its break strength (daN) and the margin</source>
        <translation>la charge de chaque ligne au vent de calcul dans PATH, un CSV :
ligne, charge (daN), la ligne du catalogue la plus légère qui la
tient avec le coefficient de sécurité, sa rupture (daN) et la marge</translation>
    </message>
    <message>
        <source>the patterns that follow with each piece wider than the roll
of the materials in strips along the grain, as the fabric
layout cuts them (default: off)</source>
        <translation>les patrons qui suivent avec chaque pièce plus large que le
rouleau des matériaux en bandes dans le sens du droit-fil, comme
le placement les coupe (par défaut : off)</translation>
    </message>
    <message>
        <source>File &gt; Fabric layout: the pieces laid on the fabric&apos;s roll,
grain along it, wider ones in strips, with the length to
buy, as PATH.svg, PATH.dxf (mm; the pattern&apos;s layers and
ROLL) or PATH.pdf (one sheet)</source>
        <translation>Fichier &gt; Placement sur le rouleau : les pièces posées sur le
rouleau, droit-fil le long du rouleau, les plus larges en bandes,
avec la longueur à acheter, en PATH.svg, PATH.dxf (mm ; les
calques du patron et ROLL) ou PATH.pdf (une feuille)</translation>
    </message>
    <message>
        <source>File &gt; Buying list: the fabric in metres at the roll&apos;s width,
each catalogue line in metres (cut lengths + 10 %, rounded
up), rings and swivel, the kite&apos;s mass, the least wind to
fly and the pull from 2 to 14 m/s, as PATH.csv or PATH.pdf
(printed, with the fabric layout pictured)</source>
        <translation>Fichier &gt; Liste d&apos;achats : le tissu en mètres à la largeur du
rouleau, chaque ligne du catalogue en mètres (longueurs de coupe
+ 10 %, arrondies), anneaux et émerillon, la masse du cerf-volant,
le vent minimal pour voler et la traction de 2 à 14 m/s, en
PATH.csv ou PATH.pdf (imprimée, avec le placement sur le rouleau)</translation>
    </message>
</context>
<context>
    <name>hxr4c::WindowModules</name>
    <message>
        <source>%1 cannot be drawn</source>
        <translation>%1 ne peut pas être tracée</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>%1: its module %2 does not load (%3).</source>
        <translation>%1 : son module %2 ne se charge pas (%3).</translation>
    </message>
    <message>
        <source>%1: its module %2 has no %3 (%4).</source>
        <translation>%1 : son module %2 n&apos;a pas de %3 (%4).</translation>
    </message>
    <message>
        <source>%1: its module %2 is missing from %3 and %4.</source>
        <translation>%1 : son module %2 manque dans %3 et dans %4.</translation>
    </message>
    <message>
        <source>The 3D view</source>
        <translation>La vue 3D</translation>
    </message>
    <message>
        <source>The Explore window</source>
        <translation>La fenêtre Explorer</translation>
    </message>
    <message>
        <source>The canopy pattern window</source>
        <translation>La fenêtre du patron de la voile</translation>
    </message>
    <message>
        <source>The measured lines window</source>
        <translation>La fenêtre des brides mesurées</translation>
    </message>
    <message>
        <source>The profile picture</source>
        <translation>L&apos;image du profil</translation>
    </message>
</context>
</TS>

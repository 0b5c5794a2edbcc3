<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>hxr4c::AboutDialog</name>
    <message>
        <source>about : Tesk HXR calculator </source>
        <translation>acerca de : calculadora HXR de Tesk </translation>
    </message>
    <message>
        <source>visit the author&apos;s site for all details on HXR construction</source>
        <translation>visitar la página del autor: todo sobre la construcción del HXR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>all details on HXR construction available  at :</source>
        <translation>todos los detalles sobre la construcción del HXR en:</translation>
    </message>
</context>
<context>
    <name>hxr4c::BridlesDialog</name>
    <message>
        <source>bridles options</source>
        <translation>opciones de bridas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>number of C bridles </source>
        <translation>número de bridas C </translation>
    </message>
    <message>
        <source>number of B bridles </source>
        <translation>número de bridas B </translation>
    </message>
    <message>
        <source>keep the profile (fit the new lengths)</source>
        <translation>mantener el perfil (ajustar las nuevas longitudes)</translation>
    </message>
</context>
<context>
    <name>hxr4c::BuyingList</name>
    <message>
        <source>fabric: %1</source>
        <translation>tela: %1</translation>
    </message>
    <message>
        <source>%1 cm wide, %2 g/m²; %3 m laid out + %4 % spare</source>
        <translation>%1 cm de ancho, %2 g/m²; %3 m colocados + %4 % de reserva</translation>
    </message>
    <message>
        <source>line: %1</source>
        <translation>línea: %1</translation>
    </message>
    <message>
        <source>flying line: %1</source>
        <translation>línea de vuelo: %1</translation>
    </message>
    <message>
        <source>none holds the pull</source>
        <translation>ninguna aguanta la tracción</translation>
    </message>
    <message>
        <source>as long as you fly it</source>
        <translation>tan larga como se vuele</translation>
    </message>
    <message>
        <source>rings and swivel</source>
        <translation>anillas y emerillón</translation>
    </message>
    <message>
        <source>kite&apos;s mass</source>
        <translation>masa de la cometa</translation>
    </message>
    <message>
        <source>fabric %1 g, lines %2 g, rings and swivel %3 g</source>
        <translation>tela %1 g, líneas %2 g, anillas y emerillón %3 g</translation>
    </message>
    <message>
        <source>least wind to fly</source>
        <translation>viento mínimo para volar</translation>
    </message>
    <message>
        <source>pull at %1 m/s</source>
        <translation>tracción a %1 m/s</translation>
    </message>
    <message>
        <source>design wind</source>
        <translation>viento de diseño</translation>
    </message>
    <message>
        <source>what</source>
        <translation>qué</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidad</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>Buying list: %1, %2</source>
        <translation>Lista de compra: %1, %2</translation>
    </message>
    <message>
        <source>The pieces on the roll</source>
        <translation>Las piezas en el rollo</translation>
    </message>
    <message>
        <source>The kite: its mass, the least wind to fly and its pull</source>
        <translation>La cometa: su masa, el viento mínimo para volar y su tracción</translation>
    </message>
    <message>
        <source>Buying list</source>
        <translation>Lista de compra</translation>
    </message>
</context>
<context>
    <name>hxr4c::Compare</name>
    <message>
        <source>standard</source>
        <translation>simples</translation>
    </message>
    <message>
        <source>cascade</source>
        <translation>en cascada</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>not solved</source>
        <translation>sin resolver</translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>bridas</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>bridas rojas</translation>
    </message>
    <message>
        <source>%1 bridles</source>
        <translation>bridas %1</translation>
    </message>
    <message>
        <source>%1 brake</source>
        <translation>freno %1</translation>
    </message>
    <message>
        <source>AoA</source>
        <translation>Ángulo de ataque</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>%1: %2 cm, re-tie</source>
        <translation>%1: %2 cm, volver a anudar</translation>
    </message>
    <message>
        <source>%1: other line type or ends, re-cut at %2 cm</source>
        <translation>%1: otro tipo de línea u otros extremos, volver a cortar a %2 cm</translation>
    </message>
    <message>
        <source>%1: added, cut at %2 cm</source>
        <translation>%1: nueva, cortar a %2 cm</translation>
    </message>
    <message>
        <source>%1: missing, take it off</source>
        <translation>%1: falta, quitarla</translation>
    </message>
    <message>
        <source>this kite</source>
        <translation>esta cometa</translation>
    </message>
    <message>
        <source>the kite before my changes</source>
        <translation>la cometa antes de mis cambios</translation>
    </message>
</context>
<context>
    <name>hxr4c::CompareWindow</name>
    <message>
        <source>Compare two kites</source>
        <translation>Comparar dos cometas</translation>
    </message>
    <message>
        <source>&amp;Dimension file…</source>
        <translation>&amp;Archivo de medidas…</translation>
    </message>
    <message>
        <source>&amp;Kept kite…</source>
        <translation>Cometa &amp;guardada…</translation>
    </message>
    <message>
        <source>&amp;Before my changes</source>
        <translation>Antes de mis &amp;cambios</translation>
    </message>
    <message>
        <source>only what differs</source>
        <translation>solo lo que difiere</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Open the other kite</source>
        <translation>Abrir la otra cometa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparar con:</translation>
    </message>
    <message>
        <source>Lines to re-tie, cut or take off:</source>
        <translation>Líneas que volver a anudar, cortar o quitar:</translation>
    </message>
    <message>
        <source>No kite has been kept from an earlier session yet.</source>
        <translation>Todavía no se ha guardado ninguna cometa de una sesión anterior.</translation>
    </message>
    <message>
        <source>The other kite: %1</source>
        <translation>La otra cometa: %1</translation>
    </message>
    <message>
        <source>The other kite: %1. Reading it said: %2</source>
        <translation>La otra cometa: %1. Al leerla se indicó: %2</translation>
    </message>
    <message>
        <source>input</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferencia</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>The lines of a kite whose profiles could not be solved are not known.</source>
        <translation>No se conocen las líneas de una cometa cuyos perfiles no se pudieron resolver.</translation>
    </message>
    <message>
        <source>No line to change.</source>
        <translation>Ninguna línea que cambiar.</translation>
    </message>
    <message>
        <source>the redraw stopped (%1)</source>
        <translation>el dibujo se interrumpió (%1)</translation>
    </message>
    <message>
        <source>AoA %1, thickness %2</source>
        <translation>ángulo de ataque %1, espesor %2</translation>
    </message>
    <message>
        <source>%1: %2.
%3 (dashed): %4.</source>
        <translation>%1: %2.
%3 (a trazos): %4.</translation>
    </message>
</context>
<context>
    <name>hxr4c::CuttingList</name>
    <message>
        <source>C row</source>
        <translation>fila C</translation>
    </message>
    <message>
        <source>brake lines</source>
        <translation>líneas de freno</translation>
    </message>
    <message>
        <source>Planform (cm)</source>
        <translation>Planta (cm)</translation>
    </message>
    <message>
        <source>dimension</source>
        <translation>medida</translation>
    </message>
    <message>
        <source>Lines, each on the left and on the right of the kite</source>
        <translation>Líneas, cada una a la izquierda y a la derecha de la cometa</translation>
    </message>
    <message>
        <source>Equal cut lengths, cut together</source>
        <translation>Longitudes de corte iguales, cortar juntas</translation>
    </message>
    <message>
        <source>Trim ladder, %1, knots %2 cm apart: every line shortened (-) or lengthened (+) by the change</source>
        <translation>Escalera de trimado, %1, nudos cada %2 cm: cada línea acortada (-) o alargada (+) según el cambio</translation>
    </message>
    <message>
        <source>No ladder: %1.</source>
        <translation>Sin escalera: %1.</translation>
    </message>
    <message>
        <source>standard bridling</source>
        <translation>bridas simples</translation>
    </message>
    <message>
        <source>cascade bridling</source>
        <translation>bridas en cascada</translation>
    </message>
    <message>
        <source>bridle</source>
        <translation>brida</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primaria</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secundaria</translation>
    </message>
    <message>
        <source>handle</source>
        <translation>asa</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>carries</source>
        <translation>lleva</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>freno</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>perfil</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>finished (cm)</source>
        <translation>terminada (cm)</translation>
    </message>
    <message>
        <source>upper end</source>
        <translation>remate superior</translation>
    </message>
    <message>
        <source>lower end</source>
        <translation>remate inferior</translation>
    </message>
    <message>
        <source>cut (cm)</source>
        <translation>corte (cm)</translation>
    </message>
    <message>
        <source>brake line</source>
        <translation>línea de freno</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>líneas</translation>
    </message>
    <message>
        <source>trim ladder</source>
        <translation>escalera de trimado</translation>
    </message>
    <message>
        <source>change (cm)</source>
        <translation>cambio (cm)</translation>
    </message>
    <message>
        <source>AoA (°)</source>
        <translation>ángulo de ataque (°)</translation>
    </message>
    <message>
        <source>thickness (%)</source>
        <translation>espesor (%)</translation>
    </message>
    <message>
        <source>C angle (°)</source>
        <translation>ángulo C (°)</translation>
    </message>
    <message>
        <source>C depth (%)</source>
        <translation>flecha C (%)</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>bridas en rojo</translation>
    </message>
    <message>
        <source>redraw stopped: %1</source>
        <translation>dibujo interrumpido: %1</translation>
    </message>
    <message>
        <source>no ladder: %1</source>
        <translation>sin escalera: %1</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>master size A (cm)</source>
        <translation>medida maestra A (cm)</translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>bridas</translation>
    </message>
    <message>
        <source>bridles A, B, C</source>
        <translation>bridas A, B, C</translation>
    </message>
    <message>
        <source>surface (m²)</source>
        <translation>superficie (m²)</translation>
    </message>
    <message>
        <source>measuring tension (daN)</source>
        <translation>tensión de medida (daN)</translation>
    </message>
    <message>
        <source>tolerance (± cm)</source>
        <translation>tolerancia (± cm)</translation>
    </message>
    <message>
        <source>allowance, %1 (cm)</source>
        <translation>añadido, %1 (cm)</translation>
    </message>
    <message>
        <source>marks</source>
        <translation>marcas</translation>
    </message>
    <message>
        <source>red: impossible</source>
        <translation>rojo: imposible</translation>
    </message>
    <message>
        <source>red: impossible = a length the profile cannot take (red in the window)</source>
        <translation>rojo: imposible = una longitud que el perfil no puede tomar (en rojo en la ventana)</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) cutting list</source>
        <translation>Kestrin Para Wing (modelo 4C), lista de corte</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) calculator</source>
        <translation>Kestrin Para Wing (modelo 4C) – calculadora</translation>
    </message>
    <message>
        <source>line chosen</source>
        <translation>línea elegida</translation>
    </message>
    <message>
        <source>load (daN)</source>
        <translation>carga (daN)</translation>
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
        <translation>Explorar la cometa</translation>
    </message>
    <message>
        <source>&amp;Sweep</source>
        <translation>&amp;Barrido</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>&amp;Input</source>
        <translation>&amp;Entrada</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>No sweep: %1.</source>
        <translation>Sin barrido: %1.</translation>
    </message>
    <message>
        <source>%1 values, %2 with a bridle red, %3 with the redraw stopped</source>
        <translation>%1 valores, %2 con una brida en rojo, %3 con el dibujo interrumpido</translation>
    </message>
    <message>
        <source>AoA (°)</source>
        <translation>ángulo de ataque (°)</translation>
    </message>
    <message>
        <source>thickness (%)</source>
        <translation>espesor (%)</translation>
    </message>
    <message>
        <source>a bridle red</source>
        <translation>una brida en rojo</translation>
    </message>
    <message>
        <source>redraw stopped</source>
        <translation>dibujo interrumpido</translation>
    </message>
    <message>
        <source>AoA and thickness against %1</source>
        <translation>ángulo de ataque y espesor según %1</translation>
    </message>
    <message>
        <source>Choose an input and a range, then Sweep</source>
        <translation>Elegir una entrada y un intervalo, luego Barrido</translation>
    </message>
    <message>
        <source> (at %1: %2)</source>
        <translation> (en %1: %2)</translation>
    </message>
    <message>
        <source>The kite has changed since this sweep: the chart and the summary are of an earlier kite.</source>
        <translation>La cometa ha cambiado desde este barrido: el gráfico y el resumen son de una cometa anterior.</translation>
    </message>
    <message>
        <source>Sweep &amp;again</source>
        <translation>&amp;Repetir el barrido</translation>
    </message>
    <message>
        <source>Of an earlier kite: %1</source>
        <translation>De una cometa anterior: %1</translation>
    </message>
    <message>
        <source>AoA and thickness against %1, of an earlier kite</source>
        <translation>ángulo de ataque y espesor según %1, de una cometa anterior</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileKind</name>
    <message>
        <source>Export Kestrin DoduRide dimensions to file</source>
        <translation>Exportar las medidas Kestrin DoduRide a un archivo</translation>
    </message>
    <message>
        <source>Import Kestrin DoduRide dimensions from file</source>
        <translation>Importar las medidas Kestrin DoduRide de un archivo</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|HXR4C Text Files (*.HXR4C.txt)|*.HXR4C.txt</source>
        <translation>Todos los archivos (*.*)|*.*|Archivos de texto HXR4C (*.HXR4C.txt)|*.HXR4C.txt</translation>
    </message>
    <message>
        <source>Export Kestrin DoduRide to VRML format</source>
        <translation>Exportar Kestrin DoduRide en formato VRML</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|HXR4c VRML Files (*wrl)|*.wrl</source>
        <translation>Todos los archivos (*.*)|*.*|Archivos VRML HXR4c (*wrl)|*.wrl</translation>
    </message>
    <message>
        <source>Export Kestrin DoduRide 3D model</source>
        <translation>Exportar el modelo 3D Kestrin DoduRide</translation>
    </message>
    <message>
        <source>glTF binary (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|All Files (*.*)|*.*</source>
        <translation>glTF binario (*.glb)|*.glb|Wavefront OBJ (*.obj)|*.obj|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save the profile picture</source>
        <translation>Guardar la imagen del perfil</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)|*.svg|PNG picture (*.png)|*.png</source>
        <translation>Imagen SVG (*.svg)|*.svg|Imagen PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Save the cutting list</source>
        <translation>Guardar la lista de corte</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)|*.csv|PDF to print (*.pdf)|*.pdf</source>
        <translation>CSV para hoja de cálculo (*.csv)|*.csv|PDF para imprimir (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Export the sweep of </source>
        <translation>Exportar el barrido de </translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|CSV Files (*.csv)|*.csv</source>
        <translation>Todos los archivos (*.*)|*.*|Archivos CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Read measured lengths</source>
        <translation>Leer las longitudes medidas</translation>
    </message>
    <message>
        <source>Cutting list as CSV (*.csv)|*.csv|Any file (*)|*</source>
        <translation>Lista de corte en CSV (*.csv)|*.csv|Cualquier archivo (*)|*</translation>
    </message>
    <message>
        <source>Save the canopy pattern</source>
        <translation>Guardar el patrón de la vela</translation>
    </message>
    <message>
        <source>PDF to print at 1:1 (*.pdf)|*.pdf|DXF for a plotter or cutter (*.dxf)|*.dxf|SVG drawing (*.svg)|*.svg</source>
        <translation>PDF para imprimir a 1:1 (*.pdf)|*.pdf|DXF para plóter o cortadora (*.dxf)|*.dxf|Dibujo SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>, of an earlier kite</source>
        <translation>, de una cometa anterior</translation>
    </message>
    <message>
        <source>Export the comparison</source>
        <translation>Exportar la comparación</translation>
    </message>
    <message>
        <source>Save the fabric layout</source>
        <translation>Guardar la tela en el rollo</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)|*.svg|DXF for a plotter or cutter (*.dxf)|*.dxf|PDF on one sheet (*.pdf)|*.pdf</source>
        <translation>Dibujo SVG (*.svg)|*.svg|DXF para plóter o cortadora (*.dxf)|*.dxf|PDF en una hoja (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save the buying list</source>
        <translation>Guardar la lista de compra</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileName</name>
    <message>
        <source>kite</source>
        <translation>cometa</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>perfil</translation>
    </message>
    <message>
        <source>cutting_list</source>
        <translation>lista_de_corte</translation>
    </message>
    <message>
        <source>sweep_</source>
        <translation>barrido_</translation>
    </message>
    <message>
        <source>canopy-pattern</source>
        <translation>patron-vela</translation>
    </message>
    <message>
        <source>comparison</source>
        <translation>comparación</translation>
    </message>
    <message>
        <source>fabric-layout</source>
        <translation>tela-rollo</translation>
    </message>
</context>
<context>
    <name>hxr4c::FileSave</name>
    <message>
        <source>no program is reading from it</source>
        <translation>ningún programa la está leyendo</translation>
    </message>
</context>
<context>
    <name>hxr4c::Form</name>
    <message>
        <source>Kestrin Para Wing (model 4C) - </source>
        <translation>Kestrin Para Wing (modelo 4C) - </translation>
    </message>
    <message>
        <source>A profile</source>
        <translation>perfil A</translation>
    </message>
    <message>
        <source>B profile</source>
        <translation>perfil B</translation>
    </message>
    <message>
        <source>C profile</source>
        <translation>perfil C</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Asa</translation>
    </message>
    <message>
        <source>bridle length</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>A primary</source>
        <translation>primaria A</translation>
    </message>
    <message>
        <source>B primary</source>
        <translation>primaria B</translation>
    </message>
    <message>
        <source>C primary</source>
        <translation>primaria C</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) cascade bridling calculator</source>
        <translation>Kestrin Para Wing (modelo 4C) – cálculo de bridas en cascada</translation>
    </message>
    <message>
        <source>sec. bridle</source>
        <translation>secundaria</translation>
    </message>
    <message>
        <source>AoA = %1</source>
        <translation>Ángulo de ataque = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <translation>Espesor = %1</translation>
    </message>
</context>
<context>
    <name>hxr4c::Import</name>
    <message>
        <source>incorrect import file format : expected string (%1)</source>
        <translation>formato de archivo de importación incorrecto: se esperaba la cadena (%1)</translation>
    </message>
    <message>
        <source>error line %1 : expected %2 = string</source>
        <translation>error en la línea %1: se esperaba %2 = cadena</translation>
    </message>
    <message>
        <source>error line %1 : expected TAB between fields</source>
        <translation>error en la línea %1: se esperaba un tabulador entre los campos</translation>
    </message>
    <message>
        <source>error line %1 : expected  TAB between fields</source>
        <translation>error en la línea %1: se esperaba un tabulador entre los campos</translation>
    </message>
    <message>
        <source>error line %1 : expected numeric value</source>
        <translation>error en la línea %1: se esperaba un valor numérico</translation>
    </message>
    <message>
        <source>error line %1 : expected positive value</source>
        <translation>error en la línea %1: se esperaba un valor positivo</translation>
    </message>
    <message>
        <source>error line %1 : expected %2 bridles number from 1 to %3</source>
        <translation>error en la línea %1: se esperaba un número de bridas %2 de 1 a %3</translation>
    </message>
    <message>
        <source>error line %1 : expected  0 or 1 for brake value</source>
        <translation>error en la línea %1: se esperaba 0 o 1 para el freno</translation>
    </message>
</context>
<context>
    <name>hxr4c::KeptKitesDialog</name>
    <message>
        <source>Reopen a kite</source>
        <translation>Reabrir una cometa</translation>
    </message>
    <message>
        <source>Kites kept from earlier sessions, the newest first:</source>
        <translation>Cometas guardadas de sesiones anteriores, la más reciente primero:</translation>
    </message>
</context>
<context>
    <name>hxr4c::KiteView</name>
    <message>
        <source>3D view of the kite</source>
        <translation>vista 3D de la cometa</translation>
    </message>
</context>
<context>
    <name>hxr4c::KiteViewWindow</name>
    <message>
        <source>The 3D view needs OpenGL, which this display does not offer.
File &gt; Export 3D model… writes the kite for any 3D viewer instead.</source>
        <translation>La vista 3D necesita OpenGL, que esta pantalla no ofrece.
Archivo &gt; Exportar modelo 3D… escribe la cometa para cualquier visor 3D.</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C) in 3D</source>
        <translation>Kestrin Para Wing (modelo 4C) en 3D</translation>
    </message>
    <message>
        <source>&amp;Front view</source>
        <translation>Vista &amp;frontal</translation>
    </message>
    <message>
        <source>Drag to turn, right-drag to move, wheel to zoom</source>
        <translation>Arrastrar para girar, botón derecho para mover, rueda para acercar</translation>
    </message>
    <message>
        <source>There is no 3D model for this kite: %1.</source>
        <translation>No hay modelo 3D para esta cometa: %1.</translation>
    </message>
    <message>
        <source>Colour by &amp;bridle</source>
        <translation>Color por &amp;brida</translation>
    </message>
</context>
<context>
    <name>hxr4c::LineEnd</name>
    <message>
        <source>knot</source>
        <translation>nudo</translation>
    </message>
    <message>
        <source>sewn loop</source>
        <translation>gaza cosida</translation>
    </message>
    <message>
        <source>splice</source>
        <translation>empalme</translation>
    </message>
    <message>
        <source>lark&apos;s head</source>
        <translation>nudo de alondra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>hxr4c::LineEndsDialog</name>
    <message>
        <source>Line ends</source>
        <translation>Remates de líneas</translation>
    </message>
    <message>
        <source>&amp;Knot:</source>
        <translation>&amp;Nudo:</translation>
    </message>
    <message>
        <source>Sewn &amp;loop:</source>
        <translation>&amp;Gaza cosida:</translation>
    </message>
    <message>
        <source>S&amp;plice:</source>
        <translation>&amp;Empalme:</translation>
    </message>
    <message>
        <source>Lark&apos;s &amp;head:</source>
        <translation>Nudo de &amp;alondra:</translation>
    </message>
    <message>
        <source>&amp;None:</source>
        <translation>N&amp;inguno:</translation>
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
        <translation>&amp;Tensión de medida:</translation>
    </message>
    <message>
        <source>T&amp;olerance (±):</source>
        <translation>T&amp;olerancia (±):</translation>
    </message>
    <message>
        <source>What each end takes of a line, added to its finished length to give the length to cut:</source>
        <translation>Lo que cada remate toma de una línea, sumado a su longitud terminada da la longitud de corte:</translation>
    </message>
    <message>
        <source>The ends of each line, at the top and at the bottom:</source>
        <translation>Los remates de cada línea, arriba y abajo:</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>upper end</source>
        <translation>remate superior</translation>
    </message>
    <message>
        <source>lower end</source>
        <translation>remate inferior</translation>
    </message>
    <message>
        <source>&amp;Seams:</source>
        <translation>&amp;Costuras:</translation>
    </message>
    <message>
        <source>He&amp;ms:</source>
        <translation>Dobla&amp;dillos:</translation>
    </message>
    <message>
        <source>Leading &amp;edge:</source>
        <translation>Borde de ata&amp;que:</translation>
    </message>
    <message>
        <source>T&amp;ip:</source>
        <translation>P&amp;unta del ala:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>What the canopy pattern adds beyond each sewn edge to give the cut line:</source>
        <translation>Lo que el patrón añade más allá de cada borde cosido para dar la línea de corte:</translation>
    </message>
</context>
<context>
    <name>hxr4c::Loads</name>
    <message>
        <source>flying line</source>
        <translation>línea de vuelo</translation>
    </message>
    <message>
        <source>No line of the catalogue holds %1: it carries %2 daN at the design wind.</source>
        <translation>Ninguna línea del catálogo aguanta %1: soporta %2 daN con el viento de diseño.</translation>
    </message>
    <message>
        <source>%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · flying line %5 daN</source>
        <translation>%1 g · vuela desde %2 m/s · tira %3 daN a %4 m/s · línea de vuelo %5 daN</translation>
    </message>
    <message>
        <source>%1 g · flies from %2 m/s · pulls %3 daN at %4 m/s · no flying line holds it</source>
        <translation>%1 g · vuela desde %2 m/s · tira %3 daN a %4 m/s · ninguna línea de vuelo lo aguanta</translation>
    </message>
</context>
<context>
    <name>hxr4c::MainWindow</name>
    <message>
        <source>check for a brake line</source>
        <translation>marcar para una línea de freno</translation>
    </message>
    <message>
        <source>enter A bridle length in cm. Becomes red if incorrect length value for this profile</source>
        <translation>introducir la longitud de brida A en cm. Se vuelve roja si el perfil no admite esa longitud</translation>
    </message>
    <message>
        <source>Show A profile</source>
        <translation>Ver perfil A</translation>
    </message>
    <message>
        <source>check to display A profile</source>
        <translation>marcar para dibujar el perfil A</translation>
    </message>
    <message>
        <source>enter B bridle length in cm. Becomes red if incorrect length value for this profile</source>
        <translation>introducir la longitud de brida B en cm. Se vuelve roja si el perfil no admite esa longitud</translation>
    </message>
    <message>
        <source>Show B profile</source>
        <translation>Ver perfil B</translation>
    </message>
    <message>
        <source>check to display B profile</source>
        <translation>marcar para dibujar el perfil B</translation>
    </message>
    <message>
        <source>Show C profile</source>
        <translation>Ver perfil C</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>freno</translation>
    </message>
    <message>
        <source>%1 brake</source>
        <translation>freno %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Render (VRML export)</source>
        <translation>&amp;Renderizar (exportar VRML)</translation>
    </message>
    <message>
        <source>Export 3D &amp;model…</source>
        <translation>Exportar &amp;modelo 3D…</translation>
    </message>
    <message>
        <source>Save profile &amp;picture…</source>
        <translation>Guardar imagen del &amp;perfil…</translation>
    </message>
    <message>
        <source>&amp;Cutting list…</source>
        <translation>Lista de &amp;corte…</translation>
    </message>
    <message>
        <source>Check mea&amp;sured lines…</source>
        <translation>Comprobar bridas me&amp;didas…</translation>
    </message>
    <message>
        <source>Reopen &amp;last kite</source>
        <translation>Reabrir la ú&amp;ltima cometa</translation>
    </message>
    <message>
        <source>Reopen a &amp;kite…</source>
        <translation>Reabrir una c&amp;ometa…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Bridles</source>
        <translation>&amp;Bridas</translation>
    </message>
    <message>
        <source>&amp;Explore…</source>
        <translation>&amp;Explorar…</translation>
    </message>
    <message>
        <source>&amp;Size for a surface…</source>
        <translation>&amp;Tamaño según superficie…</translation>
    </message>
    <message>
        <source>&amp;Line ends…</source>
        <translation>&amp;Remates de líneas…</translation>
    </message>
    <message>
        <source>&amp;3D view</source>
        <translation>Vista &amp;3D</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Fit lengths to the profile</source>
        <translation>&amp;Ajustar las longitudes al perfil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>about</source>
        <translation>acerca de</translation>
    </message>
    <message>
        <source>enter this dimension to change HXR size</source>
        <translation>introducir esta medida para cambiar el tamaño del HXR</translation>
    </message>
    <message>
        <source>extra dart</source>
        <translation>pinza adicional</translation>
    </message>
    <message>
        <source>surface = </source>
        <translation>superficie = </translation>
    </message>
    <message>
        <source>bridling</source>
        <translation>bridas</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>cascade</source>
        <translation>cascada</translation>
    </message>
    <message>
        <source>check for standard bridling. Enables bridles modification</source>
        <translation>marcar para bridas simples. Permite cambiar las bridas</translation>
    </message>
    <message>
        <source>check for cascade bridling. Disables bridles modification</source>
        <translation>marcar para bridas en cascada. Las bridas ya no se pueden cambiar</translation>
    </message>
    <message>
        <source>length for all A primary bridles</source>
        <translation>longitud de todas las bridas primarias A</translation>
    </message>
    <message>
        <source>%1 primary</source>
        <translation>primaria %1</translation>
    </message>
    <message>
        <source>handle length (small effect on profile)</source>
        <translation>longitud del asa (poco efecto en el perfil)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Asa</translation>
    </message>
    <message>
        <source>bridles spacing</source>
        <translation>separación de bridas</translation>
    </message>
    <message>
        <source>A-A spacing</source>
        <translation>separación A-A</translation>
    </message>
    <message>
        <source>B-B spacing</source>
        <translation>separación B-B</translation>
    </message>
    <message>
        <source>C-C spacing</source>
        <translation>separación C-C</translation>
    </message>
    <message>
        <source>distance between two A bridle points</source>
        <translation>distancia entre dos puntos de brida A</translation>
    </message>
    <message>
        <source>distance between two B bridle points</source>
        <translation>distancia entre dos puntos de brida B</translation>
    </message>
    <message>
        <source>distance between two C bridle points</source>
        <translation>distancia entre dos puntos de brida C</translation>
    </message>
    <message>
        <source>show lines</source>
        <translation>ver las bridas</translation>
    </message>
    <message>
        <source>check to show profile plus lines</source>
        <translation>marcar para dibujar el perfil y las bridas</translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation>perfil %1</translation>
    </message>
    <message>
        <source>display the Angle of Attack</source>
        <translation>muestra el ángulo de ataque</translation>
    </message>
    <message>
        <source>AoA =</source>
        <translation>Ángulo de ataque =</translation>
    </message>
    <message>
        <source>Thickness =</source>
        <translation>Espesor =</translation>
    </message>
    <message>
        <source>%1 · cannot be read: %2</source>
        <translation>%1 · no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 · cannot be reopened: %2</source>
        <translation>%1 · no se puede reabrir: %2</translation>
    </message>
    <message>
        <source>%1 · A %2 cm · %3 · %4 A, %5 B, %6 C bridles</source>
        <translation>%1 · A %2 cm · %3 · bridas: %4 A, %5 B, %6 C</translation>
    </message>
    <message>
        <source>standard bridling</source>
        <translation>bridas simples</translation>
    </message>
    <message>
        <source>cascade bridling</source>
        <translation>bridas en cascada</translation>
    </message>
    <message>
        <source>The calculator did not end normally last time. File &gt; Reopen last kite brings back the kite it showed.</source>
        <translation>La calculadora no terminó con normalidad la última vez. Archivo &gt; Reabrir la última cometa recupera la cometa que mostraba.</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>Arc&amp;hivos recientes</translation>
    </message>
    <message>
        <source>No files yet</source>
        <translation>Todavía no hay archivos</translation>
    </message>
    <message>
        <source>No kite has been kept from an earlier session yet.</source>
        <translation>Todavía no se ha guardado ninguna cometa de una sesión anterior.</translation>
    </message>
    <message>
        <source>The dimension file %1 is no longer there; it is taken off the recent files.</source>
        <translation>El archivo de medidas %1 ya no está; se quita de los archivos recientes.</translation>
    </message>
    <message>
        <source>Canopy pa&amp;ttern…</source>
        <translation>Pa&amp;trón de la vela…</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Compar&amp;ar con…</translation>
    </message>
    <message>
        <source>&amp;Materials and wind…</source>
        <translation>&amp;Materiales y viento…</translation>
    </message>
    <message>
        <source>&amp;Fabric layout…</source>
        <translation>&amp;Tela en el rollo…</translation>
    </message>
    <message>
        <source>&amp;Buying list…</source>
        <translation>Lista de co&amp;mpra…</translation>
    </message>
</context>
<context>
    <name>hxr4c::Materials</name>
    <message>
        <source>line %1: cannot read &quot;%2&quot;</source>
        <translation>línea %1: no se puede leer «%2»</translation>
    </message>
    <message>
        <source>the line catalogue holds no line</source>
        <translation>el catálogo de líneas no contiene ninguna línea</translation>
    </message>
    <message>
        <source>line %1 of the catalogue needs a name, and a break strength, mass and diameter of more than 0</source>
        <translation>la línea %1 del catálogo necesita un nombre, y una carga de rotura, una masa y un diámetro mayores que 0</translation>
    </message>
    <message>
        <source>the fabric&apos;s mass per area must be more than 0 g/m²</source>
        <translation>el gramaje de la tela debe ser mayor que 0 g/m²</translation>
    </message>
    <message>
        <source>the roll&apos;s width must be more than 0 cm</source>
        <translation>el ancho del rollo debe ser mayor que 0 cm</translation>
    </message>
    <message>
        <source>the safety factor, the design wind, the air density, C_L and C_R must each be more than 0</source>
        <translation>el factor de seguridad, el viento de diseño, la densidad del aire, C_L y C_R deben ser cada uno mayores que 0</translation>
    </message>
</context>
<context>
    <name>hxr4c::MaterialsDialog</name>
    <message>
        <source>Fabric &amp;mass:</source>
        <translation>&amp;Gramaje de la tela:</translation>
    </message>
    <message>
        <source>Roll &amp;width:</source>
        <translation>&amp;Ancho del rollo:</translation>
    </message>
    <message>
        <source>S&amp;pare fabric:</source>
        <translation>&amp;Margen de tela:</translation>
    </message>
    <message>
        <source>&amp;Joining seam allowance:</source>
        <translation>Costura de &amp;unión de paños:</translation>
    </message>
    <message>
        <source>Safety fac&amp;tor:</source>
        <translation>Factor de &amp;seguridad:</translation>
    </message>
    <message>
        <source>&amp;Design wind:</source>
        <translation>&amp;Viento de diseño:</translation>
    </message>
    <message>
        <source>&amp;Air density:</source>
        <translation>&amp;Densidad del aire:</translation>
    </message>
    <message>
        <source>&amp;Lift coefficient C_L:</source>
        <translation>Coeficiente de sustentación C_&amp;L:</translation>
    </message>
    <message>
        <source>&amp;Resultant coefficient C_R:</source>
        <translation>Coeficiente de la &amp;resultante C_R:</translation>
    </message>
    <message>
        <source>Rin&amp;gs and swivel:</source>
        <translation>A&amp;nillas y giratorio:</translation>
    </message>
    <message>
        <source>Materials and wind</source>
        <translation>Materiales y viento</translation>
    </message>
    <message>
        <source>&amp;Fabric:</source>
        <translation>&amp;Tela:</translation>
    </message>
    <message>
        <source>The lines to choose from, the lightest that holds its load by the safety factor chosen for each line of the kite:</source>
        <translation>Las líneas para elegir; para cada línea de la cometa se elige la más ligera que aguanta su carga con el factor de seguridad:</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>break (daN)</source>
        <translation>rotura (daN)</translation>
    </message>
    <message>
        <source>mass (g per 10 m)</source>
        <translation>masa (g por 10 m)</translation>
    </message>
    <message>
        <source>diameter (mm)</source>
        <translation>diámetro (mm)</translation>
    </message>
    <message>
        <source>Add li&amp;ne</source>
        <translation>Añad&amp;ir línea</translation>
    </message>
    <message>
        <source>new line</source>
        <translation>línea nueva</translation>
    </message>
    <message>
        <source>R&amp;emove line</source>
        <translation>&amp;Quitar línea</translation>
    </message>
</context>
<context>
    <name>hxr4c::MeasuredLinesWindow</name>
    <message>
        <source>Check measured lines</source>
        <translation>Comprobar bridas medidas</translation>
    </message>
    <message>
        <source>line</source>
        <translation>brida</translation>
    </message>
    <message>
        <source>design (cm)</source>
        <translation>diseño (cm)</translation>
    </message>
    <message>
        <source>measured (cm)</source>
        <translation>medida (cm)</translation>
    </message>
    <message>
        <source>difference (cm)</source>
        <translation>diferencia (cm)</translation>
    </message>
    <message>
        <source>&amp;Read CSV…</source>
        <translation>&amp;Leer CSV…</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>%1, measured length in cm</source>
        <translation>%1, longitud medida en cm</translation>
    </message>
    <message>
        <source>AoA %1, thickness %2</source>
        <translation>ángulo de ataque %1, espesor %2</translation>
    </message>
    <message>
        <source>The profiles of this kite could not be solved, so its lines&apos; lengths are not known.</source>
        <translation>Los perfiles de esta cometa no se pudieron calcular, así que no se conocen las longitudes de sus bridas.</translation>
    </message>
    <message>
        <source>Design: %1. Measured: %2. %4 line off by more than ±%3 cm.</source>
        <translation>Diseño: %1. Medido: %2. %4 brida se desvía más de ±%3 cm.</translation>
    </message>
    <message>
        <source>Design: %1. Measured: %2. %4 lines off by more than ±%3 cm.</source>
        <translation>Diseño: %1. Medido: %2. %4 bridas se desvían más de ±%3 cm.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>AoA unknown: %1</source>
        <translation>ángulo de ataque desconocido: %1</translation>
    </message>
    <message>
        <source>the redraw stopped (%1)</source>
        <translation>el dibujo se interrumpió (%1)</translation>
    </message>
</context>
<context>
    <name>hxr4c::Message</name>
    <message>
        <source>The 3D model was written to %1, but no viewer could be started for it. A VRML viewer is needed to look at it, for example the Debian package view3dscene.</source>
        <translation>El modelo 3D se escribió en %1, pero no se pudo abrir ningún visor. Hace falta un visor VRML para verlo, por ejemplo el paquete de Debian view3dscene.</translation>
    </message>
    <message>
        <source>The 3D model could not be built for this kite: %1. No file was written.</source>
        <translation>No se pudo construir el modelo 3D de esta cometa: %1. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The 3D model could not be written: %1</source>
        <translation>No se pudo escribir el modelo 3D: %1</translation>
    </message>
    <message>
        <source>The picture of the window could not be copied to the clipboard.</source>
        <translation>No se pudo copiar la imagen de la ventana al portapapeles.</translation>
    </message>
    <message>
        <source>The help page %1 could not be read.</source>
        <translation>No se pudo leer la página de ayuda %1.</translation>
    </message>
    <message>
        <source>A cutting list is saved as .csv or .pdf: %1 names neither.</source>
        <translation>Una lista de corte se guarda como .csv o .pdf: %1 no termina en ninguno de los dos.</translation>
    </message>
    <message>
        <source>A profile picture is saved as .svg or .png: %1 names neither.</source>
        <translation>Una imagen de perfil se guarda como .svg o .png: %1 no termina en ninguno de los dos.</translation>
    </message>
    <message>
        <source>The profile picture could not be drawn. No file was written.</source>
        <translation>No se pudo dibujar la imagen del perfil. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The profile picture could not be written: %1</source>
        <translation>No se pudo escribir la imagen del perfil: %1</translation>
    </message>
    <message>
        <source>The profiles of this kite could not be solved in cascade bridling, so its secondary lengths are not known. No cutting list was written.</source>
        <translation>Los perfiles de esta cometa no se pudieron calcular con bridas en cascada, así que no se conocen las longitudes de las bridas secundarias. No se escribió ninguna lista de corte.</translation>
    </message>
    <message>
        <source>The cutting list could not be made. No file was written.</source>
        <translation>No se pudo hacer la lista de corte. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The cutting list could not be written: %1</source>
        <translation>No se pudo escribir la lista de corte: %1</translation>
    </message>
    <message>
        <source>The measured lengths could not be read: %1</source>
        <translation>No se pudieron leer las longitudes medidas: %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The table could not be written: %1</source>
        <translation>No se pudo escribir la tabla: %1</translation>
    </message>
    <message>
        <source>The kept kite %1 could not be read: %2</source>
        <translation>No se pudo leer la cometa guardada %1: %2</translation>
    </message>
    <message>
        <source>The kept kite %1 was not restored: %2.</source>
        <translation>La cometa guardada %1 no se recuperó: %2.</translation>
    </message>
    <message>
        <source>The dimension file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de medidas: %1</translation>
    </message>
    <message>
        <source>The dimension file could not be read: %1</source>
        <translation>No se pudo leer el archivo de medidas: %1</translation>
    </message>
    <message>
        <source>The master size A can be changed in standard bridling only.</source>
        <translation>La medida maestra A solo se puede cambiar con bridas simples.</translation>
    </message>
    <message>
        <source>No master size gives a surface of &quot;%1&quot; m². Enter a surface greater than 0.</source>
        <translation>Ninguna medida maestra da una superficie de «%1» m². Introducir una superficie mayor que 0.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be made for this kite: %1. No file was written.</source>
        <translation>No se pudo hacer el patrón de la vela para esta cometa: %1. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be printed to PDF here.</source>
        <translation>El patrón de la vela no se pudo imprimir en PDF aquí.</translation>
    </message>
    <message>
        <source>The canopy pattern could not be written: %1</source>
        <translation>No se pudo escribir el patrón de la vela: %1</translation>
    </message>
    <message>
        <source>No row has a new count, a new spacing or a red length: there is nothing to fit.</source>
        <translation>Ninguna fila tiene un número nuevo, una separación nueva o una longitud roja: no hay nada que ajustar.</translation>
    </message>
    <message>
        <source>Row %1 has had no redraw without a red length since start-up or import: there is no profile to fit its lengths to. Nothing was changed.</source>
        <translation>La fila %1 no se ha redibujado sin una longitud roja desde el inicio o la importación: no hay perfil al que ajustar sus longitudes. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The profile row %1 had is too short for its new steps: it ends before %2. Nothing was changed.</source>
        <translation>El perfil que tenía la fila %1 es demasiado corto para sus nuevos pasos: termina antes de %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>No length of %1 reaches its point on the profile row %2 had. Nothing was changed.</source>
        <translation>Ninguna longitud de %1 llega a su punto en el perfil que tenía la fila %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The profiles cannot be worked out from these lengths, so no lengths were fitted.</source>
        <translation>Los perfiles no se pueden calcular con estas longitudes, así que no se ha ajustado ninguna longitud.</translation>
    </message>
    <message>
        <source>%1 fitted, largest change %2 cm</source>
        <translation>%1 ajustadas, mayor cambio %2 cm</translation>
    </message>
    <message>
        <source>The dimension file %1 ends before its last dimension.</source>
        <translation>El archivo de medidas %1 termina antes de su última medida.</translation>
    </message>
    <message>
        <source>The loads need the kite&apos;s 3D model and pattern: %1.</source>
        <translation>Las cargas necesitan el modelo 3D y el patrón de la cometa: %1.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The loads could not be written: %1</source>
        <translation>No se pudieron escribir las cargas: %1</translation>
    </message>
    <message>
        <source>The fabric layout could not be made for this kite: %1. No file was written.</source>
        <translation>No se pudo colocar la tela en el rollo para esta cometa: %1. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The buying list could not be written: %1</source>
        <translation>No se pudo escribir la lista de compra: %1</translation>
    </message>
    <message>
        <source>The fabric layout could not be printed to PDF here.</source>
        <translation>La tela en el rollo no se pudo imprimir en PDF aquí.</translation>
    </message>
    <message>
        <source>The fabric layout could not be written: %1</source>
        <translation>No se pudo escribir la tela en el rollo: %1</translation>
    </message>
    <message>
        <source>A buying list is saved as .csv or .pdf: %1 names neither.</source>
        <translation>Una lista de compra se guarda como .csv o .pdf: %1 no nombra ninguno.</translation>
    </message>
    <message>
        <source>The buying list could not be printed to PDF here. No file was written.</source>
        <translation>La lista de compra no se pudo imprimir en PDF aquí. No se escribió ningún archivo.</translation>
    </message>
</context>
<context>
    <name>hxr4c::Pattern</name>
    <message>
        <source>grain</source>
        <translation>hilo</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>freno</translation>
    </message>
    <message>
        <source>centre panel</source>
        <translation>panel central</translation>
    </message>
    <message>
        <source>cut 1</source>
        <translation>cortar 1</translation>
    </message>
    <message>
        <source>side wing</source>
        <translation>ala lateral</translation>
    </message>
    <message>
        <source>cut 2, mirrored</source>
        <translation>cortar 2, en espejo</translation>
    </message>
    <message>
        <source>100 mm test bar: measure it before cutting</source>
        <translation>barra de prueba de 100 mm: medirla antes de cortar</translation>
    </message>
    <message>
        <source>100 × 100 mm square</source>
        <translation>cuadrado de 100 × 100 mm</translation>
    </message>
    <message>
        <source>%1: canopy pattern</source>
        <translation>%1: patrón de la vela</translation>
    </message>
    <message>
        <source>Print at 100 % (actual size). Do not choose &quot;fit to page&quot;.</source>
        <translation>Imprimir al 100 % (tamaño real). No elegir «ajustar a la página».</translation>
    </message>
    <message>
        <source>Check the 100 mm test bar on every page before cutting; tape the pages on their crosses.</source>
        <translation>Medir la barra de 100 mm de cada página antes de cortar; unir las páginas por sus cruces.</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Allowances beyond the sewn line (dashed blue)</source>
        <translation>Márgenes más allá de la línea de costura (azul discontinuo)</translation>
    </message>
    <message>
        <source>seam %1 mm, hem %2 mm, leading edge %3 mm, tip %4 mm</source>
        <translation>costura %1 mm, dobladillo %2 mm, borde de ataque %3 mm, punta %4 mm</translation>
    </message>
    <message>
        <source>Sheet map: %1 pages of %2 (row, column)</source>
        <translation>Mapa de hojas: %1 páginas de %2 (fila, columna)</translation>
    </message>
    <message>
        <source>%1, %2  -  row %3, column %4  (page %5 of %6)</source>
        <translation>%1, %2  -  fila %3, columna %4  (página %5 de %6)</translation>
    </message>
    <message>
        <source>%1, canopy pattern</source>
        <translation>%1, patrón de la vela</translation>
    </message>
    <message>
        <source>Kestrin Para Wing (model 4C)</source>
        <translation>Kestrin Para Wing (modelo 4C)</translation>
    </message>
    <message>
        <source>row A has no bridle, so the canopy has no length</source>
        <translation>la fila A no tiene ninguna brida, así que la vela no tiene longitud</translation>
    </message>
    <message>
        <source>the darts cannot be drawn: their opening K, spacing L and length M must be more than 0, and their tapered point N no longer than M</source>
        <translation>las pinzas no se pueden dibujar: su abertura K, su separación L y su longitud M deben ser mayores que 0, y su punta afinada N no más larga que M</translation>
    </message>
    <message>
        <source>the darts do not fit side by side across the centre panel: each opening K must be narrower than their spacing L</source>
        <translation>las pinzas no caben una al lado de otra en el panel central: cada abertura K debe ser más estrecha que su separación L</translation>
    </message>
    <message>
        <source>the darts are longer than the centre panel behind its nose</source>
        <translation>las pinzas son más largas que el panel central detrás de su nariz</translation>
    </message>
    <message>
        <source>the centre panel&apos;s width B must be more than 0</source>
        <translation>el ancho B del panel central debe ser mayor que 0</translation>
    </message>
    <message>
        <source>the side wing&apos;s outline crosses itself: its edge F, its back edge G and row A&apos;s length do not make a wing</source>
        <translation>el contorno del ala lateral se cruza: su borde F, su borde trasero G y la longitud de la fila A no forman un ala</translation>
    </message>
    <message>
        <source>bridle %1 would be sewn beyond the wing tip: row B is longer than the wing&apos;s edge F</source>
        <translation>la brida %1 se cosería más allá de la punta del ala: la fila B es más larga que el borde F del ala</translation>
    </message>
    <message>
        <source>bridle %1 would be sewn outside the side wing: row C runs past its edge</source>
        <translation>la brida %1 se cosería fuera del ala lateral: la fila C pasa de su borde</translation>
    </message>
    <message>
        <source>the kite has no 3D model: %1</source>
        <translation>la cometa no tiene modelo 3D: %1</translation>
    </message>
    <message>
        <source>a dimension of the kite cannot be read: %1</source>
        <translation>una medida de la cometa no se puede leer: %1</translation>
    </message>
    <message>
        <source>the %1&apos;s allowances do not make one cut line</source>
        <translation>los márgenes de la pieza «%1» no dan una línea de corte</translation>
    </message>
    <message>
        <source>the %1&apos;s cut line crosses itself</source>
        <translation>la línea de corte de la pieza «%1» se cruza</translation>
    </message>
    <message>
        <source>sew to side wing</source>
        <translation>coser al ala lateral</translation>
    </message>
    <message>
        <source>trailing edge</source>
        <translation>borde de salida</translation>
    </message>
    <message>
        <source>nose edge</source>
        <translation>borde de la nariz</translation>
    </message>
    <message>
        <source>nose line</source>
        <translation>línea de la nariz</translation>
    </message>
    <message>
        <source>dart</source>
        <translation>pinza</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>punta</translation>
    </message>
    <message>
        <source>leading edge</source>
        <translation>borde de ataque</translation>
    </message>
    <message>
        <source>root: sew to centre panel</source>
        <translation>raíz: coser al panel central</translation>
    </message>
    <message>
        <source>glue under %1</source>
        <translation>pegar bajo %1</translation>
    </message>
    <message>
        <source>trim here</source>
        <translation>recortar aquí</translation>
    </message>
    <message>
        <source>Sheet: %1 × %2 mm</source>
        <translation>Hoja: %1 × %2 mm</translation>
    </message>
    <message>
        <source>the first A bridle is tied at the nose T in from each side edge: T must be 0 or more and less than half the centre panel&apos;s width B</source>
        <translation>la primera brida A se ata en la nariz a T de cada borde lateral: T debe ser 0 o más y menor que la mitad del ancho B del panel central</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>roll %1 cm wide: %2 m used, buy %3 m (%4 % spare)</source>
        <translation>rollo de %1 cm: %2 m usados, comprar %3 m (%4 % de reserva)</translation>
    </message>
    <message>
        <source>the roll must be wider than two joining seam allowances</source>
        <translation>el rollo debe ser más ancho que dos márgenes de la costura de unión</translation>
    </message>
    <message>
        <source>the pieces could not be laid on the roll</source>
        <translation>las piezas no se pudieron colocar en el rollo</translation>
    </message>
    <message>
        <source>join to strip %1</source>
        <translation>unir a la tira %1</translation>
    </message>
    <message>
        <source>%1, strip %2 of %3</source>
        <translation>%1, tira %2 de %3</translation>
    </message>
    <message>
        <source>%1: fabric layout</source>
        <translation>%1: tela en el rollo</translation>
    </message>
</context>
<context>
    <name>hxr4c::PatternWindow</name>
    <message>
        <source>Canopy pattern</source>
        <translation>Patrón de la vela</translation>
    </message>
    <message>
        <source>A4 pages</source>
        <translation>Páginas A4</translation>
    </message>
    <message>
        <source>Letter pages</source>
        <translation>Páginas Carta</translation>
    </message>
    <message>
        <source>A3 pages</source>
        <translation>Páginas A3</translation>
    </message>
    <message>
        <source>One sheet (plotter, copy shop)</source>
        <translation>Una sola hoja (plóter, copistería)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>One sheet of %1 × %2 mm.</source>
        <translation>Una hoja de %1 × %2 mm.</translation>
    </message>
    <message>
        <source>%1 pages to print at 100 %, after the sheet map.</source>
        <translation>%1 páginas para imprimir al 100 %, tras el mapa de hojas.</translation>
    </message>
    <message>
        <source>The pattern was written to %1.</source>
        <translation>El patrón se escribió en %1.</translation>
    </message>
    <message>
        <source>The wheel zooms; drag to move the pattern.</source>
        <translation>La rueda amplía; arrastrar mueve el patrón.</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>The whole pattern</source>
        <translation>El patrón entero</translation>
    </message>
    <message>
        <source>split for a roll of %1 cm</source>
        <translation>dividir para un rollo de %1 cm</translation>
    </message>
</context>
<context>
    <name>hxr4c::PlotWidget</name>
    <message>
        <source>profile plot</source>
        <translation>dibujo de los perfiles</translation>
    </message>
</context>
<context>
    <name>hxr4c::QtPlatform</name>
    <message>
        <source>No web browser could be started for %1.</source>
        <translation>No se pudo abrir ningún navegador web para %1.</translation>
    </message>
</context>
<context>
    <name>hxr4c::Reason</name>
    <message>
        <source>a ladder has 1 to %1 knots on each side and a positive step</source>
        <translation>una escalera tiene de 1 a %1 nudos a cada lado y un paso positivo</translation>
    </message>
    <message>
        <source>the C bridles take no typed length in cascade bridling</source>
        <translation>con bridas en cascada, las bridas C no admiten una longitud escrita</translation>
    </message>
    <message>
        <source>no brake line to trim: no brake box is checked</source>
        <translation>ninguna línea de freno que ajustar: no hay ninguna casilla de freno marcada</translation>
    </message>
    <message>
        <source>%1 shows no length to trim</source>
        <translation>%1 no muestra ninguna longitud que ajustar</translation>
    </message>
    <message>
        <source>%1 cannot reach the nose</source>
        <translation>%1 no llega a la nariz</translation>
    </message>
    <message>
        <source>%1 cannot reach its point on the canopy</source>
        <translation>%1 no llega a su punto en la vela</translation>
    </message>
    <message>
        <source>the Handle cannot reach the brake lines</source>
        <translation>el asa no llega a las líneas de freno</translation>
    </message>
    <message>
        <source>the %1 primary cannot reach its bridles</source>
        <translation>la primaria %1 no llega a sus bridas</translation>
    </message>
    <message>
        <source>the cascade lengths cannot be worked out from these bridles</source>
        <translation>las longitudes de la cascada no se pueden calcular con estas bridas</translation>
    </message>
    <message>
        <source>the profiles cannot be drawn from these lengths</source>
        <translation>los perfiles no se pueden dibujar con estas longitudes</translation>
    </message>
    <message>
        <source>AoA and thickness cannot be measured on these profiles</source>
        <translation>el ángulo de ataque y el espesor no se pueden medir en estos perfiles</translation>
    </message>
    <message>
        <source>the profiles cannot be worked out from these lengths</source>
        <translation>los perfiles no se pueden calcular con estas longitudes</translation>
    </message>
</context>
<context>
    <name>hxr4c::SessionKeeper</name>
    <message>
        <source>The kite cannot be kept in %1: %2</source>
        <translation>La cometa no se puede guardar en %1: %2</translation>
    </message>
</context>
<context>
    <name>hxr4c::SurfaceDialog</name>
    <message>
        <source>Size for a surface</source>
        <translation>Tamaño según superficie</translation>
    </message>
    <message>
        <source>The kite&apos;s master size A follows the canopy&apos;s surface.</source>
        <translation>La medida maestra A de la cometa sale de la superficie de la vela.</translation>
    </message>
    <message>
        <source>&amp;Surface (m²):</source>
        <translation>&amp;Superficie (m²):</translation>
    </message>
    <message>
        <source>Type the canopy&apos;s surface in m², then press OK.</source>
        <translation>Escribir la superficie de la vela en m² y pulsar Aceptar.</translation>
    </message>
</context>
<context>
    <name>hxr4c::SweepInput</name>
    <message>
        <source>B-B spacing</source>
        <translation>separación B-B</translation>
    </message>
    <message>
        <source>C-C spacing</source>
        <translation>separación C-C</translation>
    </message>
    <message>
        <source>A primary</source>
        <translation>primaria A</translation>
    </message>
    <message>
        <source>B primary</source>
        <translation>primaria B</translation>
    </message>
    <message>
        <source>C primary</source>
        <translation>primaria C</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Asa</translation>
    </message>
</context>
<context>
    <name>hxr4c::TrimLadderPanel</name>
    <message>
        <source>Trim ladder</source>
        <translation>Escalera de trimado</translation>
    </message>
    <message>
        <source>C row</source>
        <translation>fila C</translation>
    </message>
    <message>
        <source>brake lines</source>
        <translation>líneas de freno</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>&amp;Ladder</source>
        <translation>&amp;Escalera</translation>
    </message>
    <message>
        <source>Export ladder CS&amp;V…</source>
        <translation>Exportar escalera CS&amp;V…</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambio</translation>
    </message>
    <message>
        <source>AoA</source>
        <translation>ángulo de ataque</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>espesor</translation>
    </message>
    <message>
        <source>red bridles</source>
        <translation>bridas en rojo</translation>
    </message>
    <message>
        <source>Li&amp;nes</source>
        <translation>Lí&amp;neas</translation>
    </message>
    <message>
        <source>&amp;Knots</source>
        <translation>N&amp;udos</translation>
    </message>
    <message>
        <source>Knot step</source>
        <translation>Paso entre nudos</translation>
    </message>
    <message>
        <source>No ladder: %1.</source>
        <translation>Sin escalera: %1.</translation>
    </message>
    <message>
        <source>Every line of the row shortened (−) or lengthened (+) by the change.</source>
        <translation>Cada línea de la fila acortada (−) o alargada (+) según el cambio.</translation>
    </message>
    <message>
        <source>C angle</source>
        <translation>ángulo C</translation>
    </message>
    <message>
        <source>C depth</source>
        <translation>flecha C</translation>
    </message>
    <message>
        <source>redraw stopped: %1</source>
        <translation>dibujo interrumpido: %1</translation>
    </message>
</context>
<context>
    <name>hxr4c::Usage</name>
    <message>
        <source>click a check box, an option button or the plot surface:
Check_brake_A[10], Check_show_B, show_lines,
bridling_Option[1], plot</source>
        <translation>pulsar una casilla, una opción o la zona de dibujo:
Check_brake_A[10], Check_show_B, show_lines,
bridling_Option[1], plot</translation>
    </message>
    <message>
        <source>paste TEXT over the field&apos;s text, then leave it; a TEXT that
is not a number the key filter lets through empties it</source>
        <translation>pegar TEXT sobre el texto del campo y salir de él; un TEXT
que el filtro de teclas no deja pasar lo vacía</translation>
    </message>
    <message>
        <source>enter a field (its text selected), type KEYS through the key
filter, then leave it</source>
        <translation>entrar en un campo (con su texto seleccionado), teclear KEYS
a través del filtro de teclas y salir de él</translation>
    </message>
    <message>
        <source>choose the bridle counts in the Bridles dialog and press OK</source>
        <translation>elegir el número de bridas en el diálogo Bridas y pulsar
Aceptar</translation>
    </message>
    <message>
        <source>write the whole state of the kite as JSON (- for stdout):
every control, the model, the last redraw&apos;s results</source>
        <translation>escribir todo el estado de la cometa en JSON (- para stdout):
cada control, el modelo, los resultados del último dibujo</translation>
    </message>
    <message>
        <source>bring back the kite of a state file written by --state or
kept by the window, as one step --undo takes back</source>
        <translation>recuperar la cometa de un archivo de estado escrito por
--state o guardado por la ventana, como un paso que --undo
deshace</translation>
    </message>
    <message>
        <source>File &gt; Export: write the dimension file to PATH</source>
        <translation>Archivo &gt; Exportar: escribir el archivo de medidas en PATH</translation>
    </message>
    <message>
        <source>File &gt; Import: read the dimension file PATH</source>
        <translation>Archivo &gt; Importar: leer el archivo de medidas PATH</translation>
    </message>
    <message>
        <source>File &gt; Render: write the kite&apos;s 3D model as a VRML world
to PATH (no viewer is opened)</source>
        <translation>Archivo &gt; Renderizar: escribir el modelo 3D de la cometa
como mundo VRML en PATH (no se abre ningún visor)</translation>
    </message>
    <message>
        <source>File &gt; Export 3D model: write the kite&apos;s mesh as binary
glTF 2.0 (.glb) to PATH</source>
        <translation>Archivo &gt; Exportar modelo 3D: escribir la malla de la
cometa como glTF 2.0 binario (.glb) en PATH</translation>
    </message>
    <message>
        <source>the same as Wavefront OBJ, with its materials in the .mtl
file of the same name beside it</source>
        <translation>lo mismo en Wavefront OBJ, con sus materiales en el
archivo .mtl del mismo nombre al lado</translation>
    </message>
    <message>
        <source>Edit &gt; Undo and Edit &gt; Redo: one change back or forward</source>
        <translation>Edición &gt; Deshacer y Edición &gt; Rehacer: un cambio atrás o
adelante</translation>
    </message>
    <message>
        <source>solve a copy of the kite for each value of one input from
FROM to TO by STEP (cm, written with a point), each pasted
into its field and the field left; the kite stays as it is.
NAME: A, B_B, C_C, A_pri, B_pri, C_pri, handle, or a bridle
by row and number from the top, A1 to A12, B1 to B6, C1 to C8</source>
        <translation>calcular una copia de la cometa para cada valor de una
entrada de FROM a TO en pasos de STEP (cm, escritos con
punto), cada uno pegado en su campo y saliendo del campo;
la cometa queda como está.
NAME: A, B_B, C_C, A_pri, B_pri, C_pri, handle, o una brida
por fila y número desde arriba, A1 a A12, B1 a B6, C1 a C8</translation>
    </message>
    <message>
        <source>a trim ladder on a copy of the kite: every line of LINES (C,
the C row, or brake, the bridles with a brake box checked)
shorter and longer by 1 to KNOTS times STEP cm (3 and 0.5)</source>
        <translation>una escalera de trimado sobre una copia de la cometa: cada
línea de LINES (C, la fila C, o brake, las bridas con la
casilla de freno marcada) más corta y más larga de 1 a KNOTS
veces STEP cm (3 y 0.5)</translation>
    </message>
    <message>
        <source>Options &gt; Size for a surface: set A to the master size whose
canopy has M2 square metres (the machine&apos;s notation)</source>
        <translation>Opciones &gt; Tamaño según superficie: poner A en la medida
cuya vela tiene M2 metros cuadrados (notación de la máquina)</translation>
    </message>
    <message>
        <source>File &gt; Save profile picture: the profiles as PATH.svg or
PATH.png, 1600 pixels wide</source>
        <translation>Archivo &gt; Guardar imagen del perfil: los perfiles como
PATH.svg o PATH.png, de 1600 píxeles de ancho</translation>
    </message>
    <message>
        <source>File &gt; Cutting list: every line to cut and the trim ladders
of the C row and the brake lines, as PATH.csv (&quot;,&quot; between
columns, &quot;;&quot; with a decimal comma) or PATH.pdf</source>
        <translation>Archivo &gt; Lista de corte: cada línea que cortar y las
escaleras de la fila C y de las líneas de freno, como
PATH.csv (&quot;,&quot; entre columnas, &quot;;&quot; con coma decimal) o
PATH.pdf</translation>
    </message>
    <message>
        <source>the line ends, tension and tolerance of FILE for the cutting
lists that follow, instead of those the window keeps</source>
        <translation>los remates, la tensión y la tolerancia de FILE para las
listas de corte que siguen, en lugar de las de la ventana</translation>
    </message>
    <message>
        <source>File &gt; Check measured lines: read the lengths measured on
the built kite (the cutting list&apos;s CSV format, its
&quot;measured (cm)&quot; or &quot;finished (cm)&quot; column), print each
line off by more than the tolerance as &quot;name&lt;TAB&gt;design
&lt;TAB&gt;measured&lt;TAB&gt;difference&quot; on stdout, then carry on
with the measured kite (a new start, nothing to undo), so
that --state after it writes the measured kite</source>
        <translation>Archivo &gt; Comprobar bridas medidas: leer las longitudes
medidas en la cometa construida (el formato CSV de la lista
de corte, su columna &quot;measured (cm)&quot; o &quot;finished (cm)&quot;),
mostrar en stdout cada línea que se desvía más que la
tolerancia como &quot;name&lt;TAB&gt;design&lt;TAB&gt;measured&lt;TAB&gt;
difference&quot;, y seguir con la cometa medida (un nuevo
comienzo, nada que deshacer), para que --state escriba
después la cometa medida</translation>
    </message>
    <message>
        <source>use M as the machine&apos;s decimal mark (default: the locale&apos;s)</source>
        <translation>usar M como separador decimal de la máquina (por defecto:
el de la configuración regional)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostrar este texto</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>mostrar la versión del programa</translation>
    </message>
    <message>
        <source>Starts the Kestrin Para Wing (model 4C) calculator as its window does (start-up,
then one redraw) and applies the actions left to right.

Actions:
</source>
        <translation>Arranca la calculadora del Kestrin Para Wing (modelo 4C) como su ventana
(arranque y un dibujo) y aplica las acciones de izquierda a derecha.

Acciones:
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
        <translation>Un archivo de remates contiene líneas &quot;name = value&quot;, &quot;#&quot; empieza un comentario:
los cm que toma cada remate (knot = 4, sewn loop = 3, splice = 6, lark&apos;s head =
1, none = 0), la tensión de medida en daN (tension = 5), la tolerancia en cm
(tolerance = 0.5) y los remates propios de una línea, arriba y luego abajo (A3 =
splice, knot; B primary 2 = knot, none). Lo que el archivo omite conserva el
valor mostrado aquí. Los nombres del archivo siguen en inglés.

Opciones:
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
        <translation>Cada texto que la ventana mostraría en un cuadro de mensaje va a stderr como una
línea &quot;message: TEXT&quot;. Un error de uso termina con estado 2 antes de ejecutar
ninguna acción; una ruta que no se puede leer o escribir termina con estado 1
tras su mensaje.

Un archivo se sustituye entero, o queda como estaba si falla el guardado. Se
sigue un enlace; en un dispositivo o un FIFO se escribe (--state /dev/null,
--export /dev/stdout) o se lee (--import /dev/stdin); una carpeta o un archivo
que no se puede escribir se rechaza.
</translation>
    </message>
    <message>
        <source>write the table of the last sweep or trim ladder (value,
AoA_deg, thickness_pct, stopped, red_bridles; the C ladder
adds row C&apos;s own C_angle_deg and C_depth_pct) as
comma-separated values (- for stdout)</source>
        <translation>escribir la tabla del último barrido o escalera de ajuste
(value, AoA_deg, thickness_pct, stopped, red_bridles; la
escalera C añade C_angle_deg y C_depth_pct de la fila C)
como valores separados por comas (- para stdout)</translation>
    </message>
    <message>
        <source>File &gt; Canopy pattern: the canopy&apos;s pieces at full size with
their sewn and cut lines, tab marks, notches, darts and
labels, as PATH.pdf (printed at 1:1), PATH.dxf (mm; layers
CUT, SEW, MARK, TEXT) or PATH.svg</source>
        <translation>Archivo &gt; Patrón de la vela: las piezas de la vela a tamaño
real con líneas de costura y de corte, marcas de las
pestañas, piquetes, pinzas y etiquetas, como PATH.pdf
(impreso a 1:1), PATH.dxf (mm; capas CUT, SEW, MARK, TEXT)
o PATH.svg</translation>
    </message>
    <message>
        <source>the paper of the PDF patterns that follow: pages of A4,
Letter or A3 to tape together, or the whole layout on one
sheet (default: Letter where the locale measures in inches,
else A4)</source>
        <translation>el papel de los patrones PDF que siguen: páginas A4, Letter
o A3 para unir con cinta, o toda la disposición en una hoja
(por defecto: Letter donde la configuración regional mide
en pulgadas, si no A4)</translation>
    </message>
    <message>
        <source>Edit &gt; Fit lengths to the profile: new lengths for rows B
and C (ROWS: B, C or B,C; left out: the rows whose count
or spacing changed or with a red length) that give each
the profile of its last redraw with nothing red</source>
        <translation>Editar &gt; Ajustar las longitudes al perfil: longitudes nuevas de
las filas B y C (ROWS: B, C o B,C; omitido: las filas cuyo número
o separación cambió o con una longitud roja) que dan a cada una
el perfil de su último dibujo sin rojo</translation>
    </message>
    <message>
        <source>File &gt; Compare with: read the dimension file OTHER on a copy
of the kite as --import would and print each input or result
that differs as &quot;name&lt;TAB&gt;this&lt;TAB&gt;other&lt;TAB&gt;difference&quot;,
then each line to re-tie, cut or take off; the kite stays
as it is. --csv after it writes the table and the lines
(part, name, this, other, difference, percent, differs,
change)</source>
        <translation>Archivo &gt; Comparar con: leer el archivo de medidas OTHER en una
copia de la cometa como lo haría --import y mostrar cada
entrada o resultado que difiere como
&quot;name&lt;TAB&gt;this&lt;TAB&gt;other&lt;TAB&gt;difference&quot;, y después cada línea
que volver a anudar, cortar o quitar; la cometa no cambia.
--csv después escribe la tabla y las líneas (part, name, this,
other, difference, percent, differs, change)</translation>
    </message>
    <message>
        <source>the fabric, roll, line catalogue and wind of FILE (as
Options &gt; Materials and wind keeps them) for what follows,
instead of those the window keeps</source>
        <translation>la tela, el rollo, el catálogo de líneas y el viento de FILE
(como los guarda Opciones &gt; Materiales y viento) para lo que
sigue, en lugar de los que guarda la ventana</translation>
    </message>
    <message>
        <source>each line&apos;s load at the design wind as PATH, a CSV: line,
load (daN), the lightest catalogue line that holds it by the
safety factor, its break strength (daN) and the margin</source>
        <translation>la carga de cada línea con el viento de diseño como PATH, un CSV:
línea, carga (daN), la línea del catálogo más ligera que la
aguanta con el factor de seguridad, su rotura (daN) y el margen</translation>
    </message>
    <message>
        <source>the patterns that follow with each piece wider than the roll
of the materials in strips along the grain, as the fabric
layout cuts them (default: off)</source>
        <translation>los patrones que siguen con cada pieza más ancha que el rollo
de los materiales en tiras a lo largo del hilo, como las corta
la tela en el rollo (por defecto: off)</translation>
    </message>
    <message>
        <source>File &gt; Fabric layout: the pieces laid on the fabric&apos;s roll,
grain along it, wider ones in strips, with the length to
buy, as PATH.svg, PATH.dxf (mm; the pattern&apos;s layers and
ROLL) or PATH.pdf (one sheet)</source>
        <translation>Archivo &gt; Tela en el rollo: las piezas sobre el rollo, con el
hilo a lo largo, las más anchas en tiras, con la longitud a
comprar, como PATH.svg, PATH.dxf (mm; las capas del patrón y
ROLL) o PATH.pdf (una hoja)</translation>
    </message>
    <message>
        <source>File &gt; Buying list: the fabric in metres at the roll&apos;s width,
each catalogue line in metres (cut lengths + 10 %, rounded
up), rings and swivel, the kite&apos;s mass, the least wind to
fly and the pull from 2 to 14 m/s, as PATH.csv or PATH.pdf
(printed, with the fabric layout pictured)</source>
        <translation>Archivo &gt; Lista de compra: la tela en metros al ancho del rollo,
cada línea del catálogo en metros (longitudes de corte + 10 %,
redondeadas), anillas y emerillón, la masa de la cometa, el
viento mínimo para volar y la tracción de 2 a 14 m/s, como
PATH.csv o PATH.pdf (impresa, con la tela en el rollo dibujada)</translation>
    </message>
</context>
<context>
    <name>hxr4c::WindowModules</name>
    <message>
        <source>%1 cannot be drawn</source>
        <translation>%1 no se puede dibujar</translation>
    </message>
    <message>
        <source>%1 cannot be opened</source>
        <translation>%1 no se puede abrir</translation>
    </message>
    <message>
        <source>%1: its module %2 does not load (%3).</source>
        <translation>%1: su módulo %2 no se carga (%3).</translation>
    </message>
    <message>
        <source>%1: its module %2 has no %3 (%4).</source>
        <translation>%1: su módulo %2 no tiene %3 (%4).</translation>
    </message>
    <message>
        <source>%1: its module %2 is missing from %3 and %4.</source>
        <translation>%1: su módulo %2 no está en %3 ni en %4.</translation>
    </message>
    <message>
        <source>The 3D view</source>
        <translation>La vista 3D</translation>
    </message>
    <message>
        <source>The Explore window</source>
        <translation>La ventana Explorar</translation>
    </message>
    <message>
        <source>The canopy pattern window</source>
        <translation>La ventana del patrón de la vela</translation>
    </message>
    <message>
        <source>The measured lines window</source>
        <translation>La ventana de bridas medidas</translation>
    </message>
    <message>
        <source>The profile picture</source>
        <translation>La imagen del perfil</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>Acerca de Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Salir de Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Solo dinero de juego. Sin apuestas con dinero real.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>Hold'em, Veintiuno, Big Two, Dou Dizhu, Shengji, Trece, Pineapple y Solitario</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Juega suelto y comete errores. Ideal para aprender.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Sólido, estilos variados.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Cuidadoso con las probabilidades, farolea cuando compensa.</translation>
    </message>
</context>
</TS>

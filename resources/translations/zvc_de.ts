<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>Über Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Zanvik Cards beenden</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Nur Spielgeld. Kein Glücksspiel um echtes Geld.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>Hold'em, Einundzwanzig, Big Two, Dou Dizhu, Shengji, Dreizehn, Pineapple und Solitär</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Spielt locker, macht Fehler. Gut zum Lernen.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Solide, gemischte Stile.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Achtet auf die Odds, blufft, wenn es sich lohnt.</translation>
    </message>
</context>
</TS>

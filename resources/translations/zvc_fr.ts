<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>À propos de Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Quitter Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Argent fictif uniquement. Aucun jeu d'argent réel.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>Hold'em, Vingt-et-un, Big Two, Dou Dizhu, Shengji, Treize, Pineapple et Solitaire</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Joue large, fait des erreurs. Idéal pour apprendre.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Solide, styles variés.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Attentif aux cotes, bluffe quand ça paie.</translation>
    </message>
</context>
</TS>

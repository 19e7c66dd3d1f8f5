<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>關於 Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>結束 Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>僅限遊戲籌碼，不涉及真錢賭博。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>德州撲克、二十一點、鋤大地、鬥地主、升級、十三張、大菠蘿和接龍</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>打法鬆散，常犯錯誤。適合學習。</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>穩健，風格多樣。</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>注重賠率，該詐唬時會詐唬。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>关于 Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>退出 Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>仅限游戏筹码，不涉及真钱赌博。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>德州扑克、二十一点、锄大地、斗地主、升级、十三张、大菠萝和纸牌接龙</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>打法松散，常犯错误。适合学习。</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>稳健，风格多样。</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>注重赔率，该诈唬时会诈唬。</translation>
    </message>
</context>
</TS>

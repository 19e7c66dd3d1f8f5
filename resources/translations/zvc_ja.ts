<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>Zanvik Cards について</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Zanvik Cards を終了</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>プレイマネー専用です。現金を賭けることはありません。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>ホールデム、トゥエンティワン、ビッグツー、闘地主、昇級、十三張、パイナップル、ソリティア</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>ゆるく打ち、ミスもします。練習に最適です。</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>堅実で、スタイルはさまざま。</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>オッズに慎重で、効くときはブラフします。</translation>
    </message>
</context>
</TS>

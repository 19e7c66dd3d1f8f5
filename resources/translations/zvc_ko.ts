<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>About Zanvik Cards</source>
        <translation>Zanvik Cards 정보</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Zanvik Cards 종료</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>게임 머니 전용입니다. 실제 돈을 건 도박이 아닙니다.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>홀덤, 트웬티원, 빅투, 두디주, 승급, 서틴, 파인애플, 솔리테어</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>느슨하게 치고 실수도 합니다. 배우기에 좋습니다.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>안정적이며 스타일이 다양합니다.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>확률에 신중하고, 통할 때 블러핑합니다.</translation>
    </message>
</context>
</TS>

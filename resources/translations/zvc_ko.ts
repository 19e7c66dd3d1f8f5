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
    <message>
        <source>Fold</source>
        <translation>폴드</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>체크</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>올인 %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>콜 %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>%1(으)로 레이즈</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>레이즈 %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1위</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2위</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3위</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1위</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>호스트가 회원님을 테이블에서 내보냈습니다.</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Zanvik Cards 버전이 서로 다릅니다. 함께 플레이하려면 모든 기기에서 앱을 업데이트하세요.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>테이블이 꽉 찼습니다.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>호스트가 테이블을 닫았습니다.</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>게임이 이미 시작되었습니다.</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>게임이 아직 시작되지 않았습니다. 대신 플레이어로 참가하세요.</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>그 자리는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>그 플레이어는 먼저 답해야 할 다른 요청이 있습니다.</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>플레이어가 자리를 지키고 싶어 합니다.</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>응답이 없습니다. 자리는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>자리를 넘겨받을 컴퓨터 플레이어가 없습니다.</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>게임이 이미 시작되어 “%1”을(를) 위한 빈자리가 없습니다.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1시간 전</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>사운드 및 음악</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>뒤집힌 카드</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>늘리기</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>줄이기</translation>
    </message>
</context>
</TS>

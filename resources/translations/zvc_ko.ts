<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>Single %1</source>
        <translation>싱글 %1</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>%1 페어</translation>
    </message>
    <message>
        <source>Three %1s</source>
        <translation>%1 트리플</translation>
    </message>
    <message>
        <source>Three %1s with one</source>
        <translation>%1 트리플 + 1장</translation>
    </message>
    <message>
        <source>Three %1s with a pair</source>
        <translation>%1 트리플 + 페어</translation>
    </message>
    <message>
        <source>Straight of %1</source>
        <translation>%1장 스트레이트</translation>
    </message>
    <message>
        <source>Pair straight of %1</source>
        <translation>%1쌍 연속 페어</translation>
    </message>
    <message>
        <source>Plane of %1</source>
        <translation>%1조 비행기</translation>
    </message>
    <message>
        <source>Plane of %1 with wings</source>
        <translation>%1조 비행기 + 날개</translation>
    </message>
    <message>
        <source>Four %1s with two</source>
        <translation>%1 포카드 + 2장</translation>
    </message>
    <message>
        <source>Four %1s with two pairs</source>
        <translation>%1 포카드 + 투 페어</translation>
    </message>
    <message>
        <source>Bomb of %1s</source>
        <translation>%1 폭탄</translation>
    </message>
    <message>
        <source>Single %1%2</source>
        <translation>싱글 %1%2</translation>
    </message>
    <message>
        <source>Three with one</source>
        <translation>트리플 + 1장</translation>
    </message>
    <message>
        <source>Three with a pair</source>
        <translation>트리플 + 페어</translation>
    </message>
    <message>
        <source>Plane with singles</source>
        <translation>비행기 + 싱글</translation>
    </message>
    <message>
        <source>Plane with pairs</source>
        <translation>비행기 + 페어</translation>
    </message>
    <message>
        <source>Four with two pairs</source>
        <translation>포카드 + 투 페어</translation>
    </message>
    <message>
        <source>small joker</source>
        <translation>작은 조커</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>큰 조커</translation>
    </message>
    <message>
        <source>Those cards do not make a play.</source>
        <translation>그 카드로는 낼 수 있는 조합이 안 됩니다.</translation>
    </message>
    <message>
        <source>%1 Heads-Up</source>
        <translation>%1 헤즈업</translation>
    </message>
    <message>
        <source>Heads-Up</source>
        <translation>헤즈업</translation>
    </message>
    <message>
        <source>Heads-Up · %1</source>
        <translation>헤즈업 · %1</translation>
    </message>
    <message>
        <source>Cash table.</source>
        <translation>캐시 테이블.</translation>
    </message>
    <message>
        <source>Sit &amp; Go.</source>
        <translation>싯앤고.</translation>
    </message>
    <message>
        <source>Steady blinds. Rebuy when you run out. Play as long as you like.</source>
        <translation>블라인드는 고정. 칩이 떨어지면 리바이. 원하는 만큼 플레이하세요.</translation>
    </message>
    <message>
        <source>One opponent. Blinds climb until one of you is out.</source>
        <translation>상대는 한 명. 한쪽이 탈락할 때까지 블라인드가 오릅니다.</translation>
    </message>
    <message>
        <source>Everyone starts equal. Blinds rise. Last one standing wins.</source>
        <translation>모두 같은 칩으로 시작합니다. 블라인드가 오르고, 마지막까지 남은 사람이 이깁니다.</translation>
    </message>
    <message>
        <source>Two cards each, five shared. No limit.</source>
        <translation>각자 2장, 공유 카드 5장. 노리밋.</translation>
    </message>
    <message>
        <source>Four cards each, use exactly two. Pot limit.</source>
        <translation>각자 4장, 정확히 2장을 씁니다. 팟리밋.</translation>
    </message>
    <message>
        <source>36 cards, sixes and up. Flush beats a full house. Antes.</source>
        <translation>6 이상 36장. 플러시가 풀하우스를 이깁니다. 앤티 있음.</translation>
    </message>
    <message>
        <source>3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: ×2 to ×1000.</source>
        <translation>3인, 칩 500개, 블라인드는 3핸드마다 오릅니다. 첫 핸드 전에 상금 배수(×2~×1000)를 돌립니다.</translation>
    </message>
    <message>
        <source>Draw 1</source>
        <translation>1장 뽑기</translation>
    </message>
    <message>
        <source>Draw 3</source>
        <translation>3장 뽑기</translation>
    </message>
    <message>
        <source>Turn the waste back over.</source>
        <translation>버린 카드 더미를 다시 뒤집으세요.</translation>
    </message>
    <message>
        <source>Turn over the stock.</source>
        <translation>스톡을 넘기세요.</translation>
    </message>
    <message>
        <source>Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.</source>
        <translation>카드를 탭하면 갈 수 있는 곳으로 갑니다. 파운데이션에 맞으면 파운데이션으로, 아니면 가장 좋은 더미로 갑니다. 원하는 곳으로 드래그해도 됩니다. 실행 취소로 최근 400수까지 한 수씩 되돌릴 수 있고, 나중에 다시 이어 하는 게임은 최근 60수까지입니다.</translation>
    </message>
    <message>
        <source>1 suit</source>
        <translation>1무늬</translation>
    </message>
    <message>
        <source>2 suits</source>
        <translation>2무늬</translation>
    </message>
    <message>
        <source>4 suits</source>
        <translation>4무늬</translation>
    </message>
    <message>
        <source>Fill every empty column before you deal.</source>
        <translation>돌리기 전에 빈 열을 모두 채우세요.</translation>
    </message>
    <message>
        <source>Deal a new row.</source>
        <translation>새 줄을 돌리세요.</translation>
    </message>
    <message>
        <source>The computer found no way to win these deals. Take a seat to play this one, or start a new game.</source>
        <translation>컴퓨터가 이 판들에서 이길 방법을 찾지 못했습니다. 자리에 앉아 이 판을 직접 하거나 새 게임을 시작하세요.</translation>
    </message>
    <message>
        <source>Mission complete +%1 XP</source>
        <translation>미션 완료 +%1 XP</translation>
    </message>
    <message>
        <source>%1 belt · unlocked %2</source>
        <translation>%1 띠 · 해금: %2</translation>
    </message>
    <message>
        <source>Level %1: %2!</source>
        <translation>레벨 %1: %2!</translation>
    </message>
    <message>
        <source>Level %1: %2 belt!</source>
        <translation>레벨 %1: %2 띠!</translation>
    </message>
    <message>
        <source>Achievement +%1 XP</source>
        <translation>업적 +%1 XP</translation>
    </message>
    <message>
        <source>Achievement</source>
        <translation>업적</translation>
    </message>
    <message>
        <source>Come back tomorrow for more</source>
        <translation>내일 다시 오세요</translation>
    </message>
    <message>
        <source>Daily bonus +%1 XP</source>
        <translation>일일 보너스 +%1 XP</translation>
    </message>
    <message>
        <source>You won! +%1 XP</source>
        <translation>우승! +%1 XP</translation>
    </message>
    <message>
        <source>Finished 2nd +%1 XP</source>
        <translation>2위 +%1 XP</translation>
    </message>
    <message>
        <source>Finished 3rd +%1 XP</source>
        <translation>3위 +%1 XP</translation>
    </message>
    <message>
        <source>Finished %1th +%2 XP</source>
        <translation>%1위 +%2 XP</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Computer players fill the other seats.</source>
        <translation>21을 넘지 않고 딜러를 이기세요. 나머지 자리는 컴퓨터 플레이어가 채웁니다.</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>%1 기록</translation>
    </message>
    <message>
        <source>4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.</source>
        <translation>4인. 13장을 몰래 세 줄로 나눕니다. 슛, 홈런, 특수 패.</translation>
    </message>
    <message>
        <source>3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.</source>
        <translation>3인. 몇 장씩 앞면으로 세 줄을 쌓습니다. 로열티와 판타지랜드.</translation>
    </message>
    <message>
        <source>Klondike. Draw one or three, undo, hints, and deals that can always be won.</source>
        <translation>클론다이크. 1장 또는 3장 뽑기, 되돌리기, 힌트, 항상 이길 수 있는 판.</translation>
    </message>
    <message>
        <source>Eight columns and four free cells. Nearly every deal can be won with careful play.</source>
        <translation>8열과 프리셀 4칸. 신중하게 하면 거의 모든 판을 이길 수 있습니다.</translation>
    </message>
    <message>
        <source>Build whole suits from king to ace. One, two or four suits.</source>
        <translation>킹부터 에이스까지 한 무늬를 완성하세요. 1, 2, 4무늬.</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>잭</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>퀸</translation>
    </message>
    <message>
        <source>King</source>
        <translation>킹</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>에이스</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>잭</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>퀸</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>킹</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>에이스</translation>
    </message>
    <message>
        <source>%1-high</source>
        <translation>%1 하이</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>%1 원페어</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1·%2 투페어</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>%1 트리플</translation>
    </message>
    <message>
        <source>%1-high Straight</source>
        <translation>%1 하이 스트레이트</translation>
    </message>
    <message>
        <source>%1-high Flush</source>
        <translation>%1 하이 플러시</translation>
    </message>
    <message>
        <source>%1 full of %2</source>
        <translation>%1·%2 풀하우스</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>%1 포카드</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>로열 플러시</translation>
    </message>
    <message>
        <source>%1-high Straight Flush</source>
        <translation>%1 하이 스트레이트 플러시</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>하이카드</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>원페어</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>투페어</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>트리플</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>풀하우스</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>포카드</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>스트레이트 플러시</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>프리플롭</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>쇼다운</translation>
    </message>
    <message>
        <source>Strong spot. Calling is clearly profitable, raising is reasonable.</source>
        <translation>좋은 상황입니다. 콜은 확실히 이득이고, 레이즈도 괜찮습니다.</translation>
    </message>
    <message>
        <source>The price is right. Calling is profitable in the long run.</source>
        <translation>가격이 적당합니다. 길게 보면 콜이 이득입니다.</translation>
    </message>
    <message>
        <source>The price is too high for your chances. Folding is the safe play.</source>
        <translation>승산에 비해 가격이 너무 높습니다. 폴드가 안전합니다.</translation>
    </message>
    <message>
        <source>You are well ahead. A bet builds the pot.</source>
        <translation>크게 앞서 있습니다. 베팅으로 팟을 키우세요.</translation>
    </message>
    <message>
        <source>Slightly ahead. A small bet or a check are both fine.</source>
        <translation>약간 앞서 있습니다. 작은 베팅이나 체크 모두 괜찮습니다.</translation>
    </message>
    <message>
        <source>Behind or unsure. Checking is cheap.</source>
        <translation>뒤처졌거나 확실하지 않습니다. 체크는 비용이 적습니다.</translation>
    </message>
    <message>
        <source>Pocket %1</source>
        <translation>포켓 %1</translation>
    </message>
    <message>
        <source>%1-%2 suited</source>
        <translation>%1-%2 수티드</translation>
    </message>
    <message>
        <source>%1-%2 offsuit</source>
        <translation>%1-%2 오프수트</translation>
    </message>
    <message>
        <source>%1 three of a suit</source>
        <translation>%1 같은 무늬 3장</translation>
    </message>
    <message>
        <source>%1 single-suited</source>
        <translation>%1 싱글 수티드</translation>
    </message>
    <message>
        <source>%1 double-suited</source>
        <translation>%1 더블 수티드</translation>
    </message>
    <message>
        <source>%1 rainbow</source>
        <translation>%1 레인보우</translation>
    </message>
    <message>
        <source>Play 10 hands</source>
        <translation>10핸드 플레이</translation>
    </message>
    <message>
        <source>Play 25 hands</source>
        <translation>25핸드 플레이</translation>
    </message>
    <message>
        <source>Win 3 hands</source>
        <translation>3핸드 승리</translation>
    </message>
    <message>
        <source>Win 6 hands</source>
        <translation>6핸드 승리</translation>
    </message>
    <message>
        <source>Win 2 hands at showdown</source>
        <translation>쇼다운에서 2번 승리</translation>
    </message>
    <message>
        <source>Win a pot of 20 big blinds or more</source>
        <translation>20빅블라인드 이상 팟 획득</translation>
    </message>
    <message>
        <source>Win with two pair or better, twice</source>
        <translation>투페어 이상으로 2번 승리</translation>
    </message>
    <message>
        <source>Finish a Sit &amp; Go</source>
        <translation>싯앤고 완주</translation>
    </message>
    <message>
        <source>Finish in the top three of a Sit &amp; Go</source>
        <translation>싯앤고 3위 이내</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>첫걸음</translation>
    </message>
    <message>
        <source>Play your first hand.</source>
        <translation>첫 핸드를 플레이하세요.</translation>
    </message>
    <message>
        <source>First Blood</source>
        <translation>첫 승리</translation>
    </message>
    <message>
        <source>Win a hand.</source>
        <translation>핸드에서 한 번 이기세요.</translation>
    </message>
    <message>
        <source>Regular player</source>
        <translation>단골 플레이어</translation>
    </message>
    <message>
        <source>Play 100 hands.</source>
        <translation>100핸드를 플레이하세요.</translation>
    </message>
    <message>
        <source>Pot Collector</source>
        <translation>팟 수집가</translation>
    </message>
    <message>
        <source>Win 50 hands.</source>
        <translation>50핸드를 이기세요.</translation>
    </message>
    <message>
        <source>Show and Tell</source>
        <translation>보여 주고 이기기</translation>
    </message>
    <message>
        <source>Win a hand at showdown.</source>
        <translation>쇼다운에서 핸드를 이기세요.</translation>
    </message>
    <message>
        <source>Flush with Success</source>
        <translation>플러시의 성공</translation>
    </message>
    <message>
        <source>Win with a flush or better.</source>
        <translation>플러시 이상으로 이기세요.</translation>
    </message>
    <message>
        <source>Full House Party</source>
        <translation>풀하우스 파티</translation>
    </message>
    <message>
        <source>Win with a full house or better.</source>
        <translation>풀하우스 이상으로 이기세요.</translation>
    </message>
    <message>
        <source>Quad Squad</source>
        <translation>포카드 분대</translation>
    </message>
    <message>
        <source>Win with four of a kind or better.</source>
        <translation>포카드 이상으로 이기세요.</translation>
    </message>
    <message>
        <source>Big Fish</source>
        <translation>대어</translation>
    </message>
    <message>
        <source>Win a pot of 30 big blinds or more.</source>
        <translation>30빅블라인드 이상의 팟을 따세요.</translation>
    </message>
    <message>
        <source>Nerves of Steel</source>
        <translation>강철 멘탈</translation>
    </message>
    <message>
        <source>Win a hand while all-in.</source>
        <translation>올인 상태로 핸드를 이기세요.</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>챔피언</translation>
    </message>
    <message>
        <source>Win a Sit &amp; Go.</source>
        <translation>싯앤고에서 우승하세요.</translation>
    </message>
    <message>
        <source>On the Podium</source>
        <translation>시상대</translation>
    </message>
    <message>
        <source>Finish in the money in a Sit &amp; Go.</source>
        <translation>싯앤고에서 입상하세요.</translation>
    </message>
    <message>
        <source>Duelist</source>
        <translation>결투가</translation>
    </message>
    <message>
        <source>Win a heads-up match.</source>
        <translation>헤즈업 매치에서 이기세요.</translation>
    </message>
    <message>
        <source>Regular Visitor</source>
        <translation>단골손님</translation>
    </message>
    <message>
        <source>Claim the daily bonus 3 days in a row.</source>
        <translation>일일 보너스를 3일 연속 받으세요.</translation>
    </message>
    <message>
        <source>Dedicated</source>
        <translation>개근상</translation>
    </message>
    <message>
        <source>Claim the daily bonus 7 days in a row.</source>
        <translation>일일 보너스를 7일 연속 받으세요.</translation>
    </message>
    <message>
        <source>Orange Belt</source>
        <translation>주황 띠</translation>
    </message>
    <message>
        <source>Reach level 10.</source>
        <translation>레벨 10에 도달하세요.</translation>
    </message>
    <message>
        <source>Generous</source>
        <translation>후한 손님</translation>
    </message>
    <message>
        <source>Tip the dealer 5 times.</source>
        <translation>딜러에게 팁을 5번 주세요.</translation>
    </message>
    <message>
        <source>Jackpot Winner</source>
        <translation>잭팟 우승</translation>
    </message>
    <message>
        <source>Win a Jackpot game.</source>
        <translation>잭팟 게임에서 우승하세요.</translation>
    </message>
    <message>
        <source>Lucky Spin</source>
        <translation>행운의 스핀</translation>
    </message>
    <message>
        <source>Spin a jackpot of ×25 or more.</source>
        <translation>×25 이상의 잭팟을 돌리세요.</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>비취</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>한밤</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>버건디</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>차콜</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>자수정</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>불씨</translation>
    </message>
    <message>
        <source>Lacquer</source>
        <translation>옻칠</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>먹</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>브론즈</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>실버</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>골드</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>루비</translation>
    </message>
    <message>
        <source>%1 frame</source>
        <translation>%1 테두리</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <comment>1 round</comment>
        <translation>
            <numerusform>%n라운드</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deals</source>
        <comment>1 deal</comment>
        <translation>
            <numerusform>%n판</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <comment>1 minute ago</comment>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hands · %2 won</source>
        <comment>%1 hand · %2 won</comment>
        <translation>
            <numerusform>%1핸드 · 승률 %2</numerusform>
        </translation>
    </message>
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
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>호스트가 나를 테이블에서 내보냈습니다.</translation>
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
        <source>The connection to the host was lost.</source>
        <translation>호스트와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The host did not answer. Try joining again.</source>
        <translation>호스트가 응답하지 않았습니다. 다시 참가해 보세요.</translation>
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
        <source>yesterday</source>
        <translation>어제</translation>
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
    <message>
        <source>Hand %1 · blinds %2/%3</source>
        <translation>핸드 %1 · 블라인드 %2/%3</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 님이 %2 획득</translation>
    </message>
    <message>
        <source>%1 wins %2 with %3</source>
        <translation>%1 님이 %3(으)로 %2 획득</translation>
    </message>
    <message>
        <source>You win %1</source>
        <translation>%1 획득</translation>
    </message>
    <message>
        <source>You win %1 with %2</source>
        <translation>%2(으)로 %1 획득</translation>
    </message>
    <message>
        <source>%1 finishes %2</source>
        <translation>%1 님 최종 %2</translation>
    </message>
    <message>
        <source>%1 left. A bot takes the seat.</source>
        <translation>%1 님이 나갔습니다. 봇이 자리를 맡습니다.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 님이 테이블로 돌아왔습니다.</translation>
    </message>
    <message>
        <source>%1 takes %2's seat.</source>
        <translation>%1 님이 %2 님의 자리에 앉았습니다.</translation>
    </message>
    <message>
        <source>%1 buys back in</source>
        <translation>%1 님이 리바이했습니다</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>폴드했습니다</translation>
    </message>
    <message>
        <source>Nice hand!</source>
        <translation>나이스 핸드!</translation>
    </message>
    <message>
        <source>Good luck</source>
        <translation>행운을 빌어요</translation>
    </message>
    <message>
        <source>Well played</source>
        <translation>잘했어요</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>앗</translation>
    </message>
    <message>
        <source>Hurry up!</source>
        <translation>서둘러요!</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>고마워요!</translation>
    </message>
    <message>
        <source>Big Two</source>
        <translation>빅투</translation>
    </message>
    <message>
        <source>Dou Dizhu</source>
        <translation>더우디주</translation>
    </message>
    <message>
        <source>Shengji</source>
        <translation>승급</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>서틴</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>파인애플</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>솔리테어</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation>프리셀</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>스파이더</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>Card order</source>
        <translation>카드 순위</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>족보</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>라운드 진행</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>입찰</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>플레이</translation>
    </message>
    <message>
        <source>A deal</source>
        <translation>한 판</translation>
    </message>
    <message>
        <source>What is trump</source>
        <translation>트럼프란</translation>
    </message>
    <message>
        <source>Leading and following</source>
        <translation>리드와 팔로우</translation>
    </message>
    <message>
        <source>Points and levels</source>
        <translation>점수와 레벨</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>한 라운드</translation>
    </message>
    <message>
        <source>Insurance and the peek</source>
        <translation>인슈어런스와 피크</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>스플릿</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>칩</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Special hands</source>
        <translation>특수 패</translation>
    </message>
    <message>
        <source>A hand</source>
        <translation>한 핸드</translation>
    </message>
    <message>
        <source>Royalties</source>
        <translation>로열티</translation>
    </message>
    <message>
        <source>Fantasyland</source>
        <translation>판타지랜드</translation>
    </message>
    <message>
        <source>The seven piles</source>
        <translation>일곱 개의 더미</translation>
    </message>
    <message>
        <source>The stock</source>
        <translation>스톡</translation>
    </message>
    <message>
        <source>Tap or drag</source>
        <translation>탭 또는 드래그</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>풀 수 있는 판</translation>
    </message>
    <message>
        <source>The columns and the free cells</source>
        <translation>열과 프리셀</translation>
    </message>
    <message>
        <source>Moving several cards</source>
        <translation>여러 장 옮기기</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>The columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>카드 돌리기</translation>
    </message>
    <message>
        <source>Suits</source>
        <translation>무늬</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>싱글</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>페어</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>트리플</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>스트레이트</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>플러시</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>풀하우스</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>포카드</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>스트레이트 플러시</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>트리플</translation>
    </message>
    <message>
        <source>Pair straight</source>
        <translation>연속 페어</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>비행기</translation>
    </message>
    <message>
        <source>Four with two</source>
        <translation>포카드 + 2장</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>폭탄</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>로켓</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>트랙터</translation>
    </message>
    <message>
        <source>One card.</source>
        <translation>카드 한 장.</translation>
    </message>
    <message>
        <source>Two cards of the same rank. Compare the higher suit.</source>
        <translation>같은 숫자 두 장. 높은 무늬끼리 비교합니다.</translation>
    </message>
    <message>
        <source>Three cards of the same rank.</source>
        <translation>같은 숫자 세 장.</translation>
    </message>
    <message>
        <source>Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.</source>
        <translation>다섯 장 연속. A-2-3-4-5와 2-3-4-5-6도 되며, 10-J-Q-K-A가 가장 높은 스트레이트입니다.</translation>
    </message>
    <message>
        <source>Five of one suit. Higher suit wins first, then the highest card.</source>
        <translation>같은 무늬 다섯 장. 먼저 무늬가 높은 쪽이, 그다음 가장 높은 카드가 이깁니다.</translation>
    </message>
    <message>
        <source>Three of a kind and a pair. The three decides.</source>
        <translation>트리플과 페어. 트리플로 비교합니다.</translation>
    </message>
    <message>
        <source>Four of a rank plus any card.</source>
        <translation>같은 숫자 네 장과 아무 카드 한 장.</translation>
    </message>
    <message>
        <source>The strongest hand there is.</source>
        <translation>가장 강한 패입니다.</translation>
    </message>
    <message>
        <source>Optionally with one single card or one pair attached.</source>
        <translation>카드 한 장이나 페어 하나를 붙일 수 있습니다.</translation>
    </message>
    <message>
        <source>Five or more in a row, from 3 up to Ace (never 2 or jokers).</source>
        <translation>다섯 장 이상 연속, 3부터 A까지(2와 조커는 불가).</translation>
    </message>
    <message>
        <source>Three or more pairs in a row.</source>
        <translation>세 쌍 이상의 연속된 페어.</translation>
    </message>
    <message>
        <source>Two or more threes in a row, each with a single or a pair attached (or none).</source>
        <translation>두 개 이상의 연속된 트리플, 각각 카드 한 장이나 페어를 붙이거나 붙이지 않습니다.</translation>
    </message>
    <message>
        <source>Four of a rank with two single cards or two pairs.</source>
        <translation>같은 숫자 네 장에 싱글 두 장 또는 페어 두 쌍.</translation>
    </message>
    <message>
        <source>Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.</source>
        <translation>같은 숫자 네 장. 더 높은 폭탄과 로켓 외에는 모두 이깁니다. 점수가 두 배가 됩니다.</translation>
    </message>
    <message>
        <source>Both jokers. Beats everything. Doubles the score.</source>
        <translation>조커 두 장. 모두 이깁니다. 점수가 두 배가 됩니다.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring ranks in the same suit.</source>
        <translation>같은 무늬에서 이웃한 숫자의 페어들.</translation>
    </message>
    <message>
        <source>Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.</source>
        <translation>네 명이 각자 13장씩 받습니다. 자기 카드를 가장 먼저 모두 내는 것이 목표입니다. 누군가 다 내면, 나머지 플레이어는 손에 남은 카드 한 장마다 1점씩 냅니다. 8장 이상 남았으면 두 배, 한 장도 내지 못했으면 세 배입니다.</translation>
    </message>
    <message>
        <source>**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.</source>
        <translation>**3**이 가장 낮고, 그다음 4 5 6 7 8 9 10 J Q K A, 그리고 **2가 가장 높습니다**.</translation>
    </message>
    <message>
        <source>Suits break ties: ♣ clubs &lt; ♦ diamonds &lt; ♥ hearts &lt; ♠ spades. So the 2 of spades is the best card in the game.</source>
        <translation>같은 숫자는 무늬로 가립니다: ♣ 클로버 &lt; ♦ 다이아몬드 &lt; ♥ 하트 &lt; ♠ 스페이드. 그래서 스페이드 2가 게임에서 가장 좋은 카드입니다.</translation>
    </message>
    <message>
        <source>The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.</source>
        <translation>**클로버 3**을 가진 플레이어가 먼저 시작하며, 그 카드를 단독으로든 족보의 일부로든 반드시 내야 합니다.</translation>
    </message>
    <message>
        <source>After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.</source>
        <translation>그다음부터는 차례대로 **같은 종류**의 더 높은 패를 내거나 **패스**해야 합니다. 다섯 장짜리 패는 등급으로 겨룹니다. 낮은 것부터 스트레이트, 플러시, 풀하우스, 포카드, 스트레이트 플러시 순입니다.</translation>
    </message>
    <message>
        <source>When three players pass in a row, the last player to have played leads anything they like.</source>
        <translation>세 명이 연달아 패스하면, 마지막으로 카드를 낸 플레이어가 원하는 패로 새로 시작합니다.</translation>
    </message>
    <message>
        <source>Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.</source>
        <translation>카드를 탭해서 고른 다음 **내기**를 누르세요. **힌트**는 좋은 수를 대신 골라 줍니다.</translation>
    </message>
    <message>
        <source>When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>규칙상 낼 수 있는 수가 정해져 있으면(시작할 때의 3♣, 또는 앞 패를 이길 수 있는 수가 하나뿐일 때) 그 카드가 자동으로 선택되고, 낼 수 없는 카드는 어둡게 표시됩니다. 앞 패를 이길 수 있는 것이 없으면 자동으로 패스합니다.</translation>
    </message>
    <message>
        <source>Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.</source>
        <translation>세 명이 조커 두 장이 든 54장 덱을 씁니다. 한 명이 **지주**가 되어 함께 싸우는 두 **농민**을 상대로 혼자 싸웁니다. 먼저 패를 다 낸 쪽이 이깁니다. 지주가 다 내면 지주가 이기고, 농민 중 누구든 다 내면 두 농민이 함께 이깁니다.</translation>
    </message>
    <message>
        <source>Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.</source>
        <translation>모두 17장씩 받고 세 장은 따로 둡니다. 차례대로 **1, 2, 3** 중 하나를 앞보다 높게 부르거나 패스합니다. 가장 높게 부른 사람이 지주가 되어 남은 세 장을 가져가며, 이 카드는 모두에게 공개됩니다. 3을 부르면 즉시 입찰이 끝납니다. 아무도 부르지 않으면 다시 돌립니다.</translation>
    </message>
    <message>
        <source>3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.</source>
        <translation>3이 가장 낮고, 그다음 4 5 6 7 8 9 10 J Q K A, 이어서 **2**, **작은 조커**, **큰 조커** 순입니다. 무늬는 상관없습니다.</translation>
    </message>
    <message>
        <source>The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.</source>
        <translation>지주가 아무 패로나 시작합니다. 이후 플레이어는 **같은 종류와 길이로 더 높은** 패를 내거나 패스해야 합니다. 폭탄이나 로켓은 어떤 패든 이깁니다. 다른 두 명이 모두 패스하면, 마지막으로 낸 플레이어가 다시 시작합니다.</translation>
    </message>
    <message>
        <source>**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.</source>
        <translation>**점수:** 입찰 점수(1~3)는 나온 폭탄과 로켓마다 두 배가 되고, **봄**이면 다시 두 배가 됩니다. 봄이란 농민이 카드를 한 장도 내기 전에 지주가 이기거나, 지주가 한 번만 낸 상태에서 농민이 이기는 것입니다. 지주는 그 점수의 두 배를, 농민은 각자 한 배를 얻거나 잃습니다.</translation>
    </message>
    <message>
        <source>**Hint** shows what a sharp player would do.</source>
        <translation>**힌트**는 고수라면 어떻게 할지 보여 줍니다.</translation>
    </message>
    <message>
        <source>When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>앞 패를 이길 수 있는 수가 하나뿐이면 그 카드가 자동으로 선택되고, 낼 수 없는 카드는 어둡게 표시됩니다. 앞 패를 이길 수 있는 것이 없으면 자동으로 패스합니다.</translation>
    </message>
    <message>
        <source>Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.</source>
        <translation>네 명이 두 팀으로 나뉩니다. 나와 맞은편 플레이어가 나머지 두 명과 겨루며, 덱 두 벌(108장)을 씁니다. 트릭에서 얻은 점수로 팀의 레벨이 **2에서 A까지** 올라갑니다. A를 넘어선 팀이 경기에서 이깁니다. 빠른 경기는 레벨 6까지입니다.</translation>
    </message>
    <message>
        <source>**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.</source>
        <translation>**1. 딜과 선언.** 각자 한 장씩 25장을 받고, 8장은 **바닥패**로 둡니다. 카드를 돌리는 동안 현재 **레벨** 카드(예를 들어 레벨 5일 때 5)를 보이면 그 카드의 무늬가 **트럼프 무늬**가 됩니다. 레벨 카드 한 쌍은 한 장을 이기고, 조커 한 쌍은 트럼프 무늬가 없다는 뜻입니다. 첫 판에서는 처음 선언한 플레이어가 **장가**가 됩니다.</translation>
    </message>
    <message>
        <source>**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.</source>
        <translation>**선언할 수 있는 사람:** 레벨 카드를 가진 누구든, 카드를 돌리는 동안 언제든, 그리고 그 뒤의 짧은 마지막 기회 동안 선언할 수 있습니다. 선언할 수 있는 카드는 빛납니다. **선언**을 탭하세요. 레벨 카드 한 쌍은 한 장을 뒤집고, 조커 한 쌍은 한 쌍을 뒤집습니다. 새로 선언할 때마다 모두에게 응답할 시간이 몇 초 더 주어집니다.</translation>
    </message>
    <message>
        <source>**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.</source>
        <translation>**2. 바닥패.** 장가는 바닥패를 가져온 뒤 아무 카드 8장을 묻습니다. 장가의 팀은 수비하고, 다른 팀인 **공격 팀**은 점수를 따려고 합니다.</translation>
    </message>
    <message>
        <source>**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.</source>
        <translation>**3. 플레이.** 25트릭. 장가가 첫 트릭을 리드하고, 각 트릭의 승자가 다음 트릭을 리드합니다.</translation>
    </message>
    <message>
        <source>Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.</source>
        <translation>트럼프는 **조커**, 모든 무늬의 **레벨 카드**, 그리고 트럼프 무늬의 모든 카드입니다. 높은 순서대로: 큰 조커, 작은 조커, 트럼프 무늬의 레벨 카드, 다른 무늬의 레벨 카드(서로 같음), 그다음 트럼프 무늬의 A K Q부터 2까지입니다.</translation>
    </message>
    <message>
        <source>In the other suits, cards rank A K Q ... 2 and the level rank is skipped.</source>
        <translation>다른 무늬에서는 A K Q ... 2 순이며 레벨 숫자는 건너뜁니다.</translation>
    </message>
    <message>
        <source>You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.</source>
        <translation>**싱글**, **페어**(무늬와 숫자가 같은 똑같은 두 장), 또는 **트랙터**(拖拉機)로 리드할 수 있습니다. 트랙터는 7♠7♠ 8♠8♠처럼 이어진 두 쌍 이상의 페어입니다.</translation>
    </message>
    <message>
        <source>**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.</source>
        <translation>할 수 있다면 **리드된 무늬를 따르고**, 같은 장수를 냅니다. 그 무늬의 페어(또는 트랙터)를 가지고 있다면, 페어(트랙터)가 리드되었을 때 반드시 내야 합니다. 그 무늬가 없으면 아무거나 냅니다. 트럼프는 하나의 무늬로 칩니다.</translation>
    </message>
    <message>
        <source>With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.</source>
        <translation>리드된 무늬의 카드가 없으면 **트럼프로 자를** 수 있습니다. 리드와 같은 모양의 트럼프를 내면 트릭을 이깁니다. 가장 높은 트럼프가 이깁니다.</translation>
    </message>
    <message>
        <source>**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).</source>
        <translation>**던지기(甩牌):** 한 무늬의 최고 카드 여러 장을 한꺼번에 리드할 수 있습니다. 예를 들어 A♠ K♠, 또는 페어 하나와 싱글 하나입니다. 다른 플레이어가 그중 일부라도 이길 수 있으면 던지기는 실패하고, 이길 수 있었던 부분만 나갑니다(여럿이면 가장 작은 것).</translation>
    </message>
    <message>
        <source>Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.</source>
        <translation>5는 5점, 10과 K는 10점으로 모두 200점입니다. 공격 팀은 이긴 트릭의 점수를 가져갑니다. 공격 팀이 **마지막 트릭**을 이기면 바닥패의 점수도 얻는데, 이긴 패의 크기에 따라 배가됩니다.</translation>
    </message>
    <message>
        <source>**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.</source>
        <translation>**공격 팀 80점 미만:** 장가 팀이 계속 장가를 맡으며 레벨이 오릅니다. 0점이면 3레벨, 40점 미만이면 2레벨, 80점 미만이면 1레벨. 다음 장가는 장가의 파트너입니다.</translation>
    </message>
    <message>
        <source>**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.</source>
        <translation>**공격 팀 80점 이상:** 공격 팀이 장가 쪽을 넘겨받습니다. 80~119: 레벨 변화 없음, 120 이상: 1레벨, 160 이상: 2, 200: 3.</translation>
    </message>
    <message>
        <source>Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.</source>
        <translation>카드를 탭해서 고르세요. 트럼프에는 금색 표시가 있습니다. **힌트**가 수를 제안합니다.</translation>
    </message>
    <message>
        <source>When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.</source>
        <translation>규칙상 낼 수 있는 수가 정해져 있으면(리드된 무늬의 유일한 페어, 또는 한 무늬의 마지막 카드들) 그 카드가 자동으로 선택되고, 낼 수 없는 카드는 어둡게 표시됩니다. 마지막 트릭에서는 모두의 카드가 공개되고 내 카드는 모두 선택됩니다.</translation>
    </message>
    <message>
        <source>Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.</source>
        <translation>딜러를 이기세요. 21을 넘지 않으면서 딜러보다 21에 더 가까워야 합니다. 숫자 카드는 그 숫자, 그림 카드는 10, 에이스는 유리한 쪽으로 11 또는 1로 셉니다. 여섯 덱을 슈에서 나눠 줍니다.</translation>
    </message>
    <message>
        <source>1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.</source>
        <translation>1. 칩으로 베팅합니다(5~500). 모두 앞면으로 두 장을 받고, 딜러는 앞면 한 장과 뒷면 한 장을 받습니다.</translation>
    </message>
    <message>
        <source>2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.</source>
        <translation>2. **블랙잭**은 처음 두 장이 에이스와 10점 카드인 경우입니다. 즉시 3 대 2로 지급되지만, 딜러도 블랙잭이면 무승부입니다.</translation>
    </message>
    <message>
        <source>3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.</source>
        <translation>3. 내 차례에는: **히트**로 한 장 받고, **스탠드**로 합계를 유지하고, **더블**로 베팅을 두 배로 하고 정확히 한 장만 더 받으며, **스플릿**으로 페어를 추가 베팅과 함께 두 핸드로 나누고, **서렌더**로 베팅의 절반을 포기합니다.</translation>
    </message>
    <message>
        <source>4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.</source>
        <translation>4. 21을 넘으면 **버스트**입니다. 나중에 딜러가 버스트해도 베팅은 잃습니다.</translation>
    </message>
    <message>
        <source>5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.</source>
        <translation>5. 딜러는 뒷면 카드를 뒤집고 17 이상이 될 때까지 받으며, 소프트 17에서는 멈춥니다. 딜러보다 합계가 높으면 같은 금액을 따고, 합계가 같으면 무승부입니다.</translation>
    </message>
    <message>
        <source>When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.</source>
        <translation>딜러가 에이스를 보이면 베팅의 절반으로 인슈어런스를 걸 수 있습니다. 딜러가 블랙잭이면 인슈어런스는 2 대 1로 지급됩니다. 딜러는 에이스나 10일 때 뒷면 카드를 확인하므로, 딜러의 블랙잭은 누구든 더블이나 스플릿을 하기 전에 라운드를 끝냅니다.</translation>
    </message>
    <message>
        <source>Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.</source>
        <translation>같은 값의 두 장이면 무엇이든 스플릿할 수 있으며, 최대 네 핸드까지입니다. 스플릿한 에이스는 한 장씩만 받고, 스플릿 후의 21은 블랙잭이 아닙니다. 스플릿 후 더블은 가능하지만 서렌더는 안 됩니다.</translation>
    </message>
    <message>
        <source>The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.</source>
        <translation>힌트 버튼은 여섯 덱 기본 전략에 따른 수를 알려 줍니다. 길게 보면 가장 좋은 선택입니다. 컴퓨터 플레이어도 이를 씁니다.</translation>
    </message>
    <message>
        <source>The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.</source>
        <translation>칩은 게임용 돈입니다. 다 떨어지면 무료로 다시 채울 수 있습니다. 게임은 가장 큰 승리 금액과 플레이한 핸드 수를 기록합니다.</translation>
    </message>
    <message>
        <source>Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.</source>
        <translation>네 명이 각자 열세 장을 받아 몰래 세 개의 포커 패로 나눕니다. 세 장짜리 **앞줄**, 다섯 장짜리 **가운데줄**, 다섯 장짜리 **뒷줄**입니다. 뒷줄은 가운데줄 이상, 가운데줄은 앞줄 이상으로 강해야 하며, 그렇지 않으면 그 패는 **파울**(倒水)이 되어 모두에게 집니다.</translation>
    </message>
    <message>
        <source>Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.</source>
        <translation>두 명씩 줄과 줄을 비교해 이긴 줄마다 1점을 얻습니다. 상대 한 명에게 세 줄을 모두 이기면 **샷**(打槍)으로 점수가 두 배가 되고, 상대 세 명 모두에게 샷을 하면 **홈런**(全壘打)으로 모든 점수가 다시 두 배가 됩니다.</translation>
    </message>
    <message>
        <source>Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.</source>
        <translation>이겼을 때 점수가 더 큰 줄도 있습니다. 앞줄 트리플 3, 가운데줄 풀하우스 2, 포카드는 가운데줄 8·뒷줄 4, 스트레이트 플러시는 가운데줄 10·뒷줄 5.</translation>
    </message>
    <message>
        <source>The front row has no straights or flushes: only high card, a pair or three of a kind count.</source>
        <translation>앞줄에는 스트레이트나 플러시가 없습니다. 하이카드, 페어, 트리플만 인정됩니다.</translation>
    </message>
    <message>
        <source>Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.</source>
        <translation>열세 장이 특별한 모양을 이루면 줄을 나누지 않고도 이기며, 일반 상대 각각에게서 정해진 점수를 받습니다. 특수 패끼리는 높은 쪽이 점수를 얻습니다. 모양과 점수: 스트레이트 셋 또는 플러시 셋 3, 여섯 페어 3, 다섯 페어와 트리플 5, 트리플 넷 6, 한 색·모두 작은 수·모두 큰 수 10, 그림 카드 열두 장 12, 드래곤(A부터 K까지) 13, 스트레이트 플러시 셋 20, 한 무늬 드래곤 26.</translation>
    </message>
    <message>
        <source>Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.</source>
        <translation>카드를 탭한 다음 줄을 탭해 그곳에 놓습니다. 놓은 카드를 탭하면 되돌립니다. **자동**은 컴퓨터처럼 줄을 나누며, 그 뒤에 바꿀 수도 있습니다. **확인**으로 확정합니다. 컴퓨터 플레이어는 모든 나눔을 완전히 탐색해 카드를 놓습니다.</translation>
    </message>
    <message>
        <source>Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.</source>
        <translation>파인애플 방식의 오픈 페이스 차이니즈 포커로, 세 명이 합니다. 서틴과 같은 세 줄이지만, 카드를 앞면으로 몇 장씩 놓으며 한 번 놓으면 그대로 둡니다.</translation>
    </message>
    <message>
        <source>1. Everyone gets five cards and places all five, in turn from the left of the button.</source>
        <translation>1. 모두 다섯 장을 받아 다섯 장 모두를 놓습니다. 버튼 왼쪽부터 차례로 합니다.</translation>
    </message>
    <message>
        <source>2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.</source>
        <translation>2. 그 뒤 네 번 더: 세 장을 받아 두 장을 놓고 한 장은 뒷면으로 버립니다. 그러면 열세 장이 모두 놓입니다.</translation>
    </message>
    <message>
        <source>3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.</source>
        <translation>3. 줄은 서틴처럼 비교합니다. 줄마다 1점, 세 줄을 모두 이기는 **스쿠프**면 3점 더. 파울은 모든 줄에서 지고 상대의 로열티도 냅니다.</translation>
    </message>
    <message>
        <source>Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):</source>
        <translation>상대의 패와 관계없이 지급되는 보너스(두 사람 모두 자기 몫을 받고, 차액이 오갑니다):</translation>
    </message>
    <message>
        <source>**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.</source>
        <translation>**뒷줄**: 스트레이트 2, 플러시 4, 풀하우스 6, 포카드 10, 스트레이트 플러시 15, 로열 플러시 25.</translation>
    </message>
    <message>
        <source>**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.</source>
        <translation>**가운데줄**: 트리플 2, 스트레이트 4, 플러시 8, 풀하우스 12, 포카드 20, 스트레이트 플러시 30, 로열 플러시 50.</translation>
    </message>
    <message>
        <source>**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).</source>
        <translation>**앞줄**: 6 페어 1부터 A 페어 9까지, 트리플 10(2)부터 22(A)까지.</translation>
    </message>
    <message>
        <source>Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.</source>
        <translation>파울 없이 앞줄에 Q 페어 이상을 만들면 **판타지랜드**에 갑니다. 다음 핸드에서 열네 장을 한꺼번에 받아, 다른 누구보다 먼저 열세 장을 비공개로 놓고 한 장을 버립니다. 앞줄에 트리플, 또는 뒷줄에 포카드 이상을 만들면 그곳에 머뭅니다.</translation>
    </message>
    <message>
        <source>Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.</source>
        <translation>카드를 탭한 다음 줄을 탭하세요. 세 장일 때는 원하지 않는 한 장에 **버리기**를 탭합니다. **완료**로 차례를 끝내고, **자동**은 컴퓨터가 대신 놓게 합니다. 컴퓨터 플레이어는 모든 배치를 시도하고 각각을 여러 번 끝까지 플레이해 가장 좋은 것을 고릅니다.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.</source>
        <translation>52장을 모두 오른쪽 위의 네 파운데이션 더미로 옮기세요. 무늬마다 하나씩, 에이스부터 킹까지입니다.</translation>
    </message>
    <message>
        <source>Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.</source>
        <translation>더미는 색을 번갈아 가며 내림차순으로 쌓습니다. 빨간 6은 검은 7 위에 놓입니다. 앞면인 카드의 연속은 한 번에 옮겨집니다. 빈 더미에는 킹, 또는 킹으로 시작하는 연속만 놓을 수 있습니다. 더미에서 카드를 옮기면 그 아래 카드가 뒤집힙니다.</translation>
    </message>
    <message>
        <source>Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.</source>
        <translation>스톡을 넘기면 카드를 더 얻습니다. 1장 뽑기에서는 한 장씩, 3장 뽑기에서는 세 장씩 넘기며 맨 위 카드만 쓸 수 있습니다. 스톡이 바닥나면 버린 카드 더미를 다시 뒤집는데, 점수가 깎입니다.</translation>
    </message>
    <message>
        <source>5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.</source>
        <translation>버린 카드 더미에서 더미로 옮긴 카드와 카드를 뒤집을 때마다 5점, 파운데이션으로 옮긴 카드마다 10점, 파운데이션에서 되돌린 카드마다 -15점, 버린 카드 더미를 다시 뒤집을 때마다 -100점(1장 뽑기) 또는 -20점(3장 뽑기)입니다.</translation>
    </message>
    <message>
        <source>Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.</source>
        <translation>무작위 판은 대부분 풀 수 있지만 전부는 아닙니다. 풀 수 있는 판이란 컴퓨터가 풀 수 있다고 증명한 판입니다. 오늘의 판은 모두에게 같습니다. 힌트는 이기는 길을 찾으면 그 길을 따릅니다.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.</source>
        <translation>52장을 모두 오른쪽 위의 네 파운데이션으로 옮기세요. 무늬마다 하나씩, 에이스부터 킹까지입니다.</translation>
    </message>
    <message>
        <source>Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.</source>
        <translation>모든 카드가 앞면입니다. 여덟 열은 색을 번갈아 가며 내림차순으로 쌓습니다. 빨간 6은 검은 7 위에 놓입니다. 프리셀에는 아무 카드나 한 장 둘 수 있습니다. 열의 맨 끝 카드만 옮길 수 있습니다.</translation>
    </message>
    <message>
        <source>A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.</source>
        <translation>옮길 공간만 있으면 카드의 연속을 한 번에 옮길 수 있습니다. 빈 프리셀과 빈 열이 많을수록 더 긴 연속을 옮깁니다. 카드를 탭하면 갈 수 있는 곳으로 가고, 드래그해도 됩니다.</translation>
    </message>
    <message>
        <source>Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.</source>
        <translation>거의 모든 판을 풀 수 있습니다. 판 번호는 Windows의 FreeCell과 같아서, 여기의 1번 판이 그곳의 1번 판입니다. 힌트는 이기는 길을 찾으면 그 길을 따릅니다.</translation>
    </message>
    <message>
        <source>Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.</source>
        <translation>같은 무늬로 킹부터 에이스까지 내림차순으로 쌓으세요. 완성된 무늬는 테이블에서 빠집니다. 여덟 무늬를 모두 치우면 이깁니다.</translation>
    </message>
    <message>
        <source>A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.</source>
        <translation>카드는 무늬와 관계없이 하나 높은 카드 위에 놓을 수 있지만, 함께 옮길 수 있는 것은 같은 무늬로 순서대로 놓인 카드뿐입니다. 열에서 카드를 옮기면 그 아래 카드가 뒤집힙니다. 빈 열에는 아무 카드나 연속을 놓을 수 있습니다.</translation>
    </message>
    <message>
        <source>When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.</source>
        <translation>더 둘 수가 없으면 스톡을 탭해 모든 열에 한 장씩 새 줄을 돌립니다. 빈 열이 없을 때만 돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.</source>
        <translation>무늬가 하나면 무난하고, 둘이면 계획이 필요하며, 넷이면 어렵고 풀 수 없는 판도 많습니다. 풀 수 있는 판이란 컴퓨터가 풀 수 있다고 증명한 판입니다.</translation>
    </message>
    <message>
        <source>You start with 500 points, lose one for every move, and win 100 for each suit you finish.</source>
        <translation>500점으로 시작해 한 수마다 1점을 잃고, 무늬 하나를 완성할 때마다 100점을 얻습니다.</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>내 패</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1장</translation>
    </message>
    <message>
        <source>their turn</source>
        <translation>차례</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>시간 연장</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>1 second</comment>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Raise to</source>
        <translation>레이즈 금액</translation>
    </message>
    <message>
        <source>Lower the raise</source>
        <translation>레이즈 금액 낮추기</translation>
    </message>
    <message>
        <source>Increase the raise</source>
        <translation>레이즈 금액 올리기</translation>
    </message>
    <message>
        <source>Double the raise</source>
        <translation>레이즈 금액 두 배로</translation>
    </message>
    <message>
        <source>You are watching</source>
        <translation>관전 중</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Take a seat</source>
        <translation>자리에 앉기</translation>
    </message>
    <message>
        <source>There is no seat to take.</source>
        <translation>앉을 자리가 없습니다.</translation>
    </message>
    <message>
        <source>Watching the computers</source>
        <translation>컴퓨터 대전 관전 중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>패</translation>
    </message>
    <message>
        <source>Recording mode</source>
        <translation>녹화 모드</translation>
    </message>
    <message>
        <source>No play beats that. Passing for you…</source>
        <translation>이길 수 있는 패가 없습니다. 패스합니다…</translation>
    </message>
    <message>
        <source>Only one play is allowed. It is selected for you.</source>
        <translation>가능한 수는 하나뿐입니다. 선택해 두었습니다.</translation>
    </message>
    <message>
        <source>These cards must be played. They are selected for you.</source>
        <translation>이 카드는 반드시 내야 합니다. 선택해 두었습니다.</translation>
    </message>
    <message>
        <source>Only the bright cards can be played.</source>
        <translation>밝은 카드만 낼 수 있습니다.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1라운드</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>관전</translation>
    </message>
    <message>
        <source>Ask for a seat</source>
        <translation>자리 요청</translation>
    </message>
    <message>
        <source>Not your turn.</source>
        <translation>내 차례가 아닙니다.</translation>
    </message>
    <message>
        <source>Those cards do not make a play. Try a single, pair, three, or five cards.</source>
        <translation>그 카드로는 낼 수 없습니다. 싱글, 페어, 트리플 또는 다섯 장을 내 보세요.</translation>
    </message>
    <message>
        <source>The first play must include the 3 of clubs.</source>
        <translation>첫 수에는 클로버 3이 포함되어야 합니다.</translation>
    </message>
    <message>
        <source>Beat the %1 or pass.</source>
        <translation>%1보다 높은 패를 내거나 패스하세요.</translation>
    </message>
    <message>
        <source>That play is not available.</source>
        <translation>그 수는 낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Four of a kind!</source>
        <translation>포카드!</translation>
    </message>
    <message>
        <source>Straight flush!</source>
        <translation>스트레이트 플러시!</translation>
    </message>
    <message>
        <source>Time's up · passed</source>
        <translation>시간 초과 · 패스</translation>
    </message>
    <message>
        <source>Time's up · played for you</source>
        <translation>시간 초과 · 대신 냈습니다</translation>
    </message>
    <message>
        <source>Round %1 · you %2</source>
        <translation>라운드 %1 · 나 %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>%1 Rules</source>
        <translation>%1 규칙</translation>
    </message>
    <message>
        <source>%1 ran out of time</source>
        <translation>%1 님의 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>핸드 %1</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>라운드 종료</translation>
    </message>
    <message>
        <source>You hold the 3 of clubs: lead with it</source>
        <translation>클로버 3이 있습니다. 클로버 3으로 시작하세요</translation>
    </message>
    <message>
        <source>Your lead. Play anything.</source>
        <translation>내가 선입니다. 아무 패나 내세요.</translation>
    </message>
    <message>
        <source>Beat the %1, or pass</source>
        <translation>%1보다 높게 내거나 패스하세요</translation>
    </message>
    <message>
        <source>Autopilot is playing for you…</source>
        <translation>자동 플레이 중…</translation>
    </message>
    <message>
        <source>%1 is thinking…</source>
        <translation>%1 님이 생각 중…</translation>
    </message>
    <message>
        <source>You lead with the 3 of clubs</source>
        <translation>내가 클로버 3으로 시작합니다</translation>
    </message>
    <message>
        <source>You lead</source>
        <translation>내가 선입니다</translation>
    </message>
    <message>
        <source>%1 leads with the 3 of clubs</source>
        <translation>%1 님이 클로버 3으로 시작합니다</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1 님이 선입니다</translation>
    </message>
    <message>
        <source>You went out first!</source>
        <translation>가장 먼저 다 냈습니다!</translation>
    </message>
    <message>
        <source>%1 went out first</source>
        <translation>%1 님이 가장 먼저 다 냈습니다</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>A computer player takes your seat.</source>
        <translation>컴퓨터 플레이어가 자리를 이어받습니다.</translation>
    </message>
    <message>
        <source>The table closes for everyone.</source>
        <translation>모두에게 테이블이 닫힙니다.</translation>
    </message>
    <message>
        <source>The running score will be lost.</source>
        <translation>현재 점수는 사라집니다.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>A sharp player would pass here.</source>
        <translation>고수라면 여기서 패스합니다.</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>내기</translation>
    </message>
    <message>
        <source>Next Round</source>
        <translation>다음 라운드</translation>
    </message>
    <message>
        <source>Waiting for the host…</source>
        <translation>호스트를 기다리는 중…</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>이 게임에서 나갈까요?</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <translation>게임 나가기</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>계속하기</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the four seats.</source>
        <translation>이 리플레이는 손상되었습니다: 플레이어의 자리가 네 자리 중 하나가 아닙니다.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's dealt hands are not four hands of 13 different cards.</source>
        <translation>이 리플레이는 손상되었습니다: 한 라운드에 나눠 준 패가 서로 다른 13장씩의 네 패가 아닙니다.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's result does not have a score for every seat.</source>
        <translation>이 리플레이는 손상되었습니다: 한 라운드의 결과에 모든 자리의 점수가 없습니다.</translation>
    </message>
    <message>
        <source>This replay is damaged: it holds no round that can be shown.</source>
        <translation>이 리플레이는 손상되었습니다: 보여 줄 수 있는 라운드가 없습니다.</translation>
    </message>
    <message>
        <source>There is no stored Big Two replay yet. Turn on recording in the settings and play a round.</source>
        <translation>저장된 빅투 리플레이가 아직 없습니다. 설정에서 기록을 켜고 한 라운드를 플레이하세요.</translation>
    </message>
    <message>
        <source>This replay could not be found or read.</source>
        <translation>이 리플레이를 찾거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The first team wins the deal</source>
        <translation>첫 번째 팀이 이번 판을 이겼습니다</translation>
    </message>
    <message>
        <source>The second team wins the deal</source>
        <translation>두 번째 팀이 이번 판을 이겼습니다</translation>
    </message>
    <message>
        <source>Deal %1 of %2 · trick %3</source>
        <translation>%2판 중 %1번째 판 · 트릭 %3</translation>
    </message>
    <message>
        <source>%1 chose no trump suit</source>
        <translation>%1 님이 노트럼프를 골랐습니다</translation>
    </message>
    <message>
        <source>%1 chose %2 as trump</source>
        <translation>%1 님이 %2 무늬를 트럼프로 골랐습니다</translation>
    </message>
    <message>
        <source>%1 buried the bottom</source>
        <translation>%1 님이 바닥패를 묻었습니다</translation>
    </message>
    <message>
        <source>Nobody declared. %1 is the banker and chooses the trump suit.</source>
        <translation>아무도 선언하지 않았습니다. %1 님이 장가이며 트럼프 무늬를 고릅니다.</translation>
    </message>
    <message>
        <source>A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>리플레이는 기록된 카드로 경기 전체를 한 수씩 다시 보여 줍니다. 아무것도 추측하지 않고 컴퓨터 플레이어에게 묻지도 않습니다. 실제로 일어난 그대로입니다.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to start that deal.</source>
        <translation>화살표로 수나 트릭 단위로 이동하고, 막대를 끌어 트릭으로 건너뛰고, 판 번호를 누르면 그 판을 처음부터 봅니다.</translation>
    </message>
    <message>
        <source>This game was recorded on a friend's device, so only that player's own cards are known.</source>
        <translation>이 게임은 친구의 기기에서 기록되어 그 플레이어의 카드만 알 수 있습니다.</translation>
    </message>
    <message>
        <source>This replay holds no deal to show.</source>
        <translation>이 리플레이에는 보여 줄 판이 없습니다.</translation>
    </message>
    <message>
        <source>There is no stored Shengji replay yet. Turn on recording in the settings and play a deal.</source>
        <translation>저장된 승급 리플레이가 아직 없습니다. 설정에서 기록을 켜고 한 판을 플레이하세요.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>리플레이</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>%2라운드 중 %1라운드</translation>
    </message>
    <message>
        <source>The cards are dealt. Everyone's hand is face up.</source>
        <translation>카드를 나눠 주었습니다. 모두의 패가 공개되어 있습니다.</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>패스했습니다</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 님이 패스했습니다</translation>
    </message>
    <message>
        <source>You play</source>
        <translation>내가 냅니다</translation>
    </message>
    <message>
        <source>%1 plays</source>
        <translation>%1 님이 냅니다</translation>
    </message>
    <message>
        <source>You win the round</source>
        <translation>라운드에서 이겼습니다</translation>
    </message>
    <message>
        <source>%1 wins the round</source>
        <translation>%1 님이 라운드에서 이겼습니다</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>차례</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>트릭</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>이전 트릭</translation>
    </message>
    <message>
        <source>Previous play</source>
        <translation>이전 수</translation>
    </message>
    <message>
        <source>Next play</source>
        <translation>다음 수</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>다음 트릭</translation>
    </message>
    <message>
        <source>Hide other hands</source>
        <translation>다른 패 숨기기</translation>
    </message>
    <message>
        <source>Show all hands</source>
        <translation>모든 패 보기</translation>
    </message>
    <message>
        <source>A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>리플레이는 기록된 카드로 게임 전체를 한 수씩 다시 보여 줍니다. 아무것도 추측하지 않고 컴퓨터 플레이어에게 묻지도 않습니다. 실제로 일어난 그대로입니다.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round.</source>
        <translation>화살표로 수나 트릭 단위로 이동하고, 막대를 끌어 트릭으로 건너뛰고, 라운드 번호를 누르면 그 라운드를 처음부터 봅니다.</translation>
    </message>
    <message>
        <source>Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.</source>
        <translation>공개된 패는 모두의 카드를 보여 줍니다. 숨기면 그 플레이어가 본 대로 게임을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>This replay cannot be shown</source>
        <translation>이 리플레이를 표시할 수 없습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Watch the Computers Play</source>
        <translation>컴퓨터 대전 관전</translation>
    </message>
    <message>
        <source>Pick a game and sit back. Pause, speed it up, or take a seat any time.</source>
        <translation>게임을 고르고 편히 지켜보세요. 언제든 일시 정지하거나 빠르게 보거나 자리에 앉을 수 있습니다.</translation>
    </message>
    <message>
        <source>Chinese games</source>
        <translation>중국 게임</translation>
    </message>
    <message>
        <source>Western games</source>
        <translation>서양 게임</translation>
    </message>
    <message>
        <source>Sit &amp; Go</source>
        <translation>싯앤고</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>관전</translation>
    </message>
    <message>
        <source>A saved game will be replaced</source>
        <translation>저장된 게임이 대체됩니다</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>새 게임 시작</translation>
    </message>
    <message>
        <source>You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.</source>
        <translation>저장된 포커 게임이 있습니다. 새 게임이 그것을 대체합니다. 남기려면 포커 룸에서 이어서 하세요.</translation>
    </message>
    <message>
        <source>You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead.</source>
        <translation>저장된 %1 게임이 있습니다. 새 게임이 그것을 대체합니다. 남기려면 카드 룸에서 이어서 하세요.</translation>
    </message>
    <message>
        <source>Card Room</source>
        <translation>카드 룸</translation>
    </message>
    <message>
        <source>Vadedod Ored Ireze</source>
        <translation>Vadedod Ored Ireze</translation>
    </message>
    <message>
        <source>Solitaire, Big Two, Dou Dizhu, Shengji and Chinese Poker. Play the computer, or set up a table and let friends nearby join.</source>
        <translation>솔리테어, 빅투, 더우디주, 승급, 차이니즈 포커. 컴퓨터와 대전하거나, 테이블을 열어 근처의 친구를 초대하세요.</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em and Twenty-One: tournaments, cash tables and the dealer&apos;s table, with the computer or friends nearby.</source>
        <translation>텍사스 홀덤과 트웬티원: 토너먼트, 캐시 테이블, 딜러 테이블. 컴퓨터나 근처의 친구와 함께 즐기세요.</translation>
    </message>
    <message>
        <source>Pick a door. Every room plays differently.</source>
        <translation>문을 고르세요. 방마다 즐기는 방식이 다릅니다.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>No ads</source>
        <translation>광고 없음</translation>
    </message>
    <message>
        <source>Play money</source>
        <translation>게임 머니</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>The dealer, %1</source>
        <translation>딜러, %1</translation>
    </message>
    <message>
        <source>Dealers on duty today</source>
        <translation>오늘 근무하는 딜러</translation>
    </message>
    <message>
        <source>Level %1, %2 belt</source>
        <translation>레벨 %1, %2 띠</translation>
    </message>
    <message>
        <source>%1 belt</source>
        <translation>%1 띠</translation>
    </message>
    <message>
        <source>%1 / %2 XP to level %3</source>
        <translation>레벨 %3까지 %1 / %2 XP</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Daily bonus ready</source>
        <translation>일일 보너스 준비 완료</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>갈색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>초보자</translation>
    </message>
    <message>
        <source>Disciple</source>
        <translation>제자</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>전사</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>달인</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>그랜드마스터</translation>
    </message>
    <message>
        <source>The hand history is full. The next hand replaces the oldest one (starred hands are kept).</source>
        <translation>핸드 기록이 가득 찼습니다. 다음 핸드가 가장 오래된 핸드를 대체합니다(별표한 핸드는 유지됩니다).</translation>
    </message>
    <message>
        <source>The history is full. The next recording replaces the oldest one.</source>
        <translation>기록이 가득 찼습니다. 다음 기록이 가장 오래된 기록을 대체합니다.</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>게임 기록</translation>
    </message>
    <message>
        <source>No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.</source>
        <translation>아직 저장된 게임이 없습니다. 기록을 켜면(설정 또는 테이블을 준비할 때) 게임이 여기에 보관됩니다.</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>로그 내보내기</translation>
    </message>
    <message>
        <source>Share log</source>
        <translation>로그 공유</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>로그 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>로그가 복사됨</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>미완료</translation>
    </message>
    <message>
        <source>levels %1 – %2</source>
        <translation>레벨 %1 – %2</translation>
    </message>
    <message>
        <source>partial view</source>
        <translation>부분 보기</translation>
    </message>
    <message>
        <source>from a saved game</source>
        <translation>저장된 게임에서</translation>
    </message>
    <message>
        <source>First team won</source>
        <translation>첫 번째 팀 승리</translation>
    </message>
    <message>
        <source>Second team won</source>
        <translation>두 번째 팀 승리</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>승리</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>패배</translation>
    </message>
    <message>
        <source>Set up a table</source>
        <translation>테이블 준비</translation>
    </message>
    <message>
        <source>Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.</source>
        <translation>게임을 고르세요. 바로 컴퓨터와 플레이하거나 다른 사람이 참여하기를 기다릴 수 있습니다. 빈 자리는 컴퓨터가 플레이하며, 나중에 온 사람은 그 자리에 앉거나 관전만 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em</source>
        <translation>텍사스 홀덤</translation>
    </message>
    <message>
        <source>Twenty-One</source>
        <translation>트웬티원</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>방식</translation>
    </message>
    <message>
        <source>Cash table</source>
        <translation>캐시 테이블</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>진행 속도</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>좌석</translation>
    </message>
    <message>
        <source>Record this game</source>
        <translation>이 게임 기록하기</translation>
    </message>
    <message>
        <source>Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.</source>
        <translation>플레이한 모든 핸드를 저장해 Vadedod Ored Ireze의 핸드 기록에서 다시 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.</source>
        <translation>이번 판의 리플레이를 저장해 Vadedod Ored Ireze의 게임 기록에서 다시 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Keep a replay you can watch again from Game history in the Card Room.</source>
        <translation>카드 룸의 게임 기록에서 다시 볼 수 있는 리플레이를 저장합니다.</translation>
    </message>
    <message>
        <source>Play the Computer Now</source>
        <translation>지금 컴퓨터와 플레이</translation>
    </message>
    <message>
        <source>Start right away. Nobody else can see this table.</source>
        <translation>바로 시작합니다. 다른 사람은 이 테이블을 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Wait for Players</source>
        <translation>플레이어 기다리기</translation>
    </message>
    <message>
        <source>Open the table to people nearby. Start when you like.</source>
        <translation>근처에 있는 사람에게 테이블을 엽니다. 원할 때 시작하세요.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>스탠더드</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>터보</translation>
    </message>
    <message>
        <source>Deep Stack</source>
        <translation>딥 스택</translation>
    </message>
    <message>
        <source>1,500 chips. Blinds rise every 8 hands.</source>
        <translation>칩 1,500개. 블라인드는 8핸드마다 오릅니다.</translation>
    </message>
    <message>
        <source>1,000 chips. Blinds rise every 5 hands. Quick and sharp.</source>
        <translation>칩 1,000개. 블라인드는 5핸드마다 오릅니다. 빠르고 날카롭게.</translation>
    </message>
    <message>
        <source>3,000 chips. Blinds rise every 10 hands. Room to outplay people.</source>
        <translation>칩 3,000개. 블라인드는 10핸드마다 오릅니다. 실력으로 앞설 여유가 있습니다.</translation>
    </message>
    <message>
        <source>4 players. Shed your cards first. 2 is the highest card.</source>
        <translation>4인. 먼저 카드를 모두 내면 이깁니다. 2가 가장 높은 카드입니다.</translation>
    </message>
    <message>
        <source>3 players. Bid to be the landlord against two peasants. Bombs and the rocket.</source>
        <translation>3인. 입찰로 지주가 되어 두 농민과 겨룹니다. 폭탄과 로켓.</translation>
    </message>
    <message>
        <source>4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.</source>
        <translation>4인, 2팀. 트럼프, 트랙터, 점수. 2에서 에이스까지 올라갑니다.</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.</source>
        <translation>21을 넘지 않고 딜러를 이기세요. 더블, 스플릿, 인슈어런스. 블랙잭은 3 대 2로 지급합니다.</translation>
    </message>
    <message>
        <source>Concourse</source>
        <translation>중앙 홀</translation>
    </message>
    <message>
        <source>Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.</source>
        <translation>지금 컴퓨터와 플레이하거나 근처 친구들이 참가하기를 기다리세요. 빈 자리는 컴퓨터가 플레이합니다.</translation>
    </message>
    <message>
        <source>Resume %1</source>
        <translation>%1 계속하기</translation>
    </message>
    <message>
        <source>Their seats are kept: %1</source>
        <translation>자리를 남겨 두었습니다: %1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Sit &amp; Go tournaments and cash tables</source>
        <translation>싯앤고 토너먼트와 캐시 테이블</translation>
    </message>
    <message>
        <source>Play the computer</source>
        <translation>컴퓨터와 대결</translation>
    </message>
    <message>
        <source>Start a game right away.</source>
        <translation>바로 게임을 시작하세요.</translation>
    </message>
    <message>
        <source>Discard the saved game?</source>
        <translation>저장된 게임을 삭제할까요?</translation>
    </message>
    <message>
        <source>The chip counts are lost.</source>
        <translation>칩 현황이 사라집니다.</translation>
    </message>
    <message>
        <source>The scores and levels are lost.</source>
        <translation>점수와 레벨이 사라집니다.</translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Place your bet.</source>
        <translation>베팅하세요.</translation>
    </message>
    <message>
        <source>Here are some fresh chips.</source>
        <translation>새 칩을 드립니다.</translation>
    </message>
    <message>
        <source>New shoe.</source>
        <translation>새 슈입니다.</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <translation>블랙잭!</translation>
    </message>
    <message>
        <source>Insurance?</source>
        <translation>인슈어런스?</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <translation>딜러가 블랙잭입니다.</translation>
    </message>
    <message>
        <source>No blackjack. Play on.</source>
        <translation>블랙잭이 아닙니다. 계속합니다.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>딜러 버스트입니다.</translation>
    </message>
    <message>
        <source>Dealer has %1.</source>
        <translation>딜러는 %1입니다.</translation>
    </message>
    <message>
        <source>That is not available now.</source>
        <translation>지금은 할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not enough chips to double.</source>
        <translation>더블할 칩이 부족합니다.</translation>
    </message>
    <message>
        <source>Not enough chips to split.</source>
        <translation>스플릿할 칩이 부족합니다.</translation>
    </message>
    <message>
        <source>Not enough chips for insurance.</source>
        <translation>인슈어런스할 칩이 부족합니다.</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>버스트</translation>
    </message>
    <message>
        <source>Too many.</source>
        <translation>21을 넘었습니다.</translation>
    </message>
    <message>
        <source>Twenty-one!</source>
        <translation>21!</translation>
    </message>
    <message>
        <source>Time's up · stand</source>
        <translation>시간 초과 · 스탠드</translation>
    </message>
    <message>
        <source>Blackjack · +%1</source>
        <translation>블랙잭 · +%1</translation>
    </message>
    <message>
        <source>You win · +%1</source>
        <translation>승리 · +%1</translation>
    </message>
    <message>
        <source>Tap a card first, then a row.</source>
        <translation>먼저 카드를, 그다음 줄을 누르세요.</translation>
    </message>
    <message>
        <source>The %1 is full.</source>
        <translation>%1에 더 놓을 자리가 없습니다.</translation>
    </message>
    <message>
        <source>Throw one card away.</source>
        <translation>카드 한 장을 버리세요.</translation>
    </message>
    <message>
        <source>Tap the card to throw away.</source>
        <translation>버릴 카드를 누르세요.</translation>
    </message>
    <message>
        <source>Nothing is thrown away this turn.</source>
        <translation>이번 차례에는 버리는 카드가 없습니다.</translation>
    </message>
    <message>
        <source>Place every card (and throw one away) first.</source>
        <translation>먼저 모든 카드를 놓으세요(한 장은 버리고).</translation>
    </message>
    <message>
        <source>Only the %1 has room: placed for you.</source>
        <translation>%1에만 자리가 있어 대신 놓았습니다.</translation>
    </message>
    <message>
        <source>The last card is the one to throw away.</source>
        <translation>마지막 카드는 버릴 카드입니다.</translation>
    </message>
    <message>
        <source>Suggestion: %1.</source>
        <translation>추천: %1.</translation>
    </message>
    <message>
        <source>Suggestion: %1; throw away %2.</source>
        <translation>추천: %1, %2 버리기.</translation>
    </message>
    <message>
        <source>Time&apos;s up · placed for you</source>
        <translation>시간 초과 · 대신 놓았습니다</translation>
    </message>
    <message>
        <source>Fantasyland!</source>
        <translation>판타지랜드!</translation>
    </message>
    <message>
        <source>Foul · %1</source>
        <translation>파울 · %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>펠트</translation>
    </message>
    <message>
        <source>The table cloth and rail</source>
        <translation>테이블 천과 레일</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>카드 뒷면</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Four-colour suits are easier to tell apart at a glance</source>
        <translation>4색 무늬는 한눈에 구별하기 쉽습니다</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <translation>4색 무늬</translation>
    </message>
    <message>
        <source>Larger cards</source>
        <translation>큰 카드</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>아바타</translation>
    </message>
    <message>
        <source>How you look at the table</source>
        <translation>테이블에서 보이는 모습</translation>
    </message>
    <message>
        <source>Players at a nearby table see a picture made from your name.</source>
        <translation>근처 테이블의 플레이어에게는 이름으로 만든 그림이 보입니다.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>이니셜</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>색상 %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>On duty today</source>
        <translation>오늘의 딜러</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>딜러</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>보상</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>일일 보너스</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>받음</translation>
    </message>
    <message>
        <source>Claim +%1</source>
        <translation>받기 +%1</translation>
    </message>
    <message>
        <source>Today&apos;s missions</source>
        <translation>오늘의 미션</translation>
    </message>
    <message>
        <source>New ones every day</source>
        <translation>매일 새로 바뀝니다</translation>
    </message>
    <message>
        <source>Belts</source>
        <translation>띠</translation>
    </message>
    <message>
        <source>Rank by level</source>
        <translation>레벨별 등급</translation>
    </message>
    <message>
        <source>Opens next</source>
        <translation>다음 해금</translation>
    </message>
    <message>
        <source>Style items you unlock by levelling up</source>
        <translation>레벨을 올리면 열리는 스타일</translation>
    </message>
    <message>
        <source>Everything is unlocked.</source>
        <translation>모두 해금되었습니다.</translation>
    </message>
    <message>
        <source>Open Style</source>
        <translation>스타일 열기</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>업적</translation>
    </message>
    <message>
        <source>%1 of %2 earned · +%3 XP each</source>
        <translation>%2개 중 %1개 달성 · 각 +%3 XP</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>어려움</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60초</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%2 중 %1 · %3</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>%2명 중 %1위</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 중 %1</translation>
    </message>
    <message>
        <source>%1 XP in all · %2 to level %3</source>
        <translation>총 %1 XP · 레벨 %3까지 %2</translation>
    </message>
    <message>
        <source>Next rank: %1, at level %2</source>
        <translation>다음 등급: %1, 레벨 %2</translation>
    </message>
    <message>
        <source>Next belt: %1, at level %2</source>
        <translation>다음 띠: %1, 레벨 %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>레벨 %1</translation>
    </message>
    <message>
        <source>Start a streak</source>
        <translation>연속 기록을 시작하세요</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>모든 게임</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>플레이 횟수</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>승률</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>게임별</translation>
    </message>
    <message>
        <source>Tap a game for its own numbers. Hold&apos;em counts hands; the other games count rounds or finished games.</source>
        <translation>게임을 누르면 해당 기록이 보입니다. 홀덤은 핸드 수, 다른 게임은 라운드 수나 끝난 게임 수를 셉니다.</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>플레이한 핸드</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>최대 획득 팟</translation>
    </message>
    <message>
        <source>Best hand won</source>
        <translation>최고 승리 족보</translation>
    </message>
    <message>
        <source>How you play at Hold&apos;em</source>
        <translation>나의 홀덤 스타일</translation>
    </message>
    <message>
        <source>From the hands you recorded in Hand History (recording is off until you turn it on).</source>
        <translation>핸드 기록에 저장한 핸드 기준 (기록은 켜기 전까지 꺼져 있습니다).</translation>
    </message>
    <message>
        <source>Hold&apos;em tournaments</source>
        <translation>홀덤 토너먼트</translation>
    </message>
    <message>
        <source>Best finish</source>
        <translation>최고 순위</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>아직 플레이한 게임이 없습니다.</translation>
    </message>
    <message>
        <source>Chips won or lost, in all</source>
        <translation>총 칩 득실</translation>
    </message>
    <message>
        <source>Points, in all</source>
        <translation>총 점수</translation>
    </message>
    <message>
        <source>Best round</source>
        <translation>최고 라운드</translation>
    </message>
    <message>
        <source>Chips now</source>
        <translation>현재 칩</translation>
    </message>
    <message>
        <source>Most chips ever</source>
        <translation>최대 보유 칩</translation>
    </message>
    <message>
        <source>Play 10 hands to see your style.</source>
        <translation>10핸드를 플레이하면 스타일이 보입니다.</translation>
    </message>
    <message>
        <source>Loose and passive: you see many flops and call a lot.</source>
        <translation>루즈 패시브: 플롭을 많이 보고 콜을 자주 합니다.</translation>
    </message>
    <message>
        <source>Tight and careful: you wait for good hands.</source>
        <translation>타이트하고 신중함: 좋은 패를 기다립니다.</translation>
    </message>
    <message>
        <source>Loose and aggressive: you play many hands and push.</source>
        <translation>루즈 어그레시브: 많은 핸드를 플레이하며 밀어붙입니다.</translation>
    </message>
    <message>
        <source>Tight and aggressive: few hands, played hard.</source>
        <translation>타이트 어그레시브: 적은 핸드를 강하게 플레이합니다.</translation>
    </message>
    <message>
        <source>%1 felt</source>
        <translation>%1 펠트</translation>
    </message>
    <message>
        <source>%1 avatar frame</source>
        <translation>%1 아바타 테두리</translation>
    </message>
    <message>
        <source>%1, opens at level %2</source>
        <translation>%1, 레벨 %2에 해금</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>난이도</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Show the dealer</source>
        <translation>딜러 표시</translation>
    </message>
    <message>
        <source>Recording is off until you turn it on. Games against the computer that you only watch are never recorded.</source>
        <translation>기록은 켜기 전까지 꺼져 있습니다. 관전만 하는 컴퓨터 게임은 기록되지 않습니다.</translation>
    </message>
    <message>
        <source>Record my games</source>
        <translation>내 게임 기록</translation>
    </message>
    <message>
        <source>Clear game history</source>
        <translation>게임 기록 지우기</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.</source>
        <translation>시간이 다 되면 가능하면 체크, 아니면 폴드합니다. 다음 핸드는 딜러가 항상 알아서 돌립니다. 카드 게임(빅투, 더우디주, 승급)도 같은 시간을 쓰며, 시간이 다 되면 안전한 수가 대신 나갑니다.</translation>
    </message>
    <message>
        <source>Odds coach</source>
        <translation>확률 코치</translation>
    </message>
    <message>
        <source>Shows your chance to win and whether the price to call is worth it.</source>
        <translation>이길 확률과 콜할 가치가 있는지 보여 줍니다.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>통계 초기화</translation>
    </message>
    <message>
        <source>Reset Level and Rewards</source>
        <translation>레벨과 보상 초기화</translation>
    </message>
    <message>
        <source>Delete all saved games?</source>
        <translation>저장된 게임을 모두 삭제할까요?</translation>
    </message>
    <message>
        <source>Every recorded game and Hold&apos;em hand is removed from this device, starred ones too.</source>
        <translation>기록된 모든 게임과 홀덤 핸드가 별표한 것까지 이 기기에서 삭제됩니다.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Reset your level, belt, missions and achievements?</source>
        <translation>레벨, 띠, 미션, 업적을 초기화할까요?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>모든 통계를 초기화할까요?</translation>
    </message>
    <message>
        <source>Your Hold&apos;em figures and every card game&apos;s records are cleared, and your chips go back to 1,000. Your level and rewards stay.</source>
        <translation>홀덤 기록과 모든 카드 게임 기록이 지워지고 칩은 1,000으로 돌아갑니다. 레벨과 보상은 유지됩니다.</translation>
    </message>
    <message>
        <source>Hands analysed</source>
        <translation>분석한 핸드</translation>
    </message>
    <message>
        <source>Hands you play</source>
        <translation>참여한 핸드</translation>
    </message>
    <message>
        <source>Raise before the flop</source>
        <translation>플롭 전 레이즈</translation>
    </message>
    <message>
        <source>See the flop</source>
        <translation>플롭을 본 비율</translation>
    </message>
    <message>
        <source>Raises per call after the flop</source>
        <translation>플롭 후 콜당 레이즈</translation>
    </message>
    <message>
        <source>Showdowns won</source>
        <translation>쇼다운 승리</translation>
    </message>
    <message>
        <source>Could not connect to the table. Check that this computer is on the same local network as the host and that the Avahi service is running, and try again.</source>
        <translation>테이블에 연결할 수 없습니다. 이 컴퓨터가 호스트와 같은 로컬 네트워크에 있고 Avahi 서비스가 실행 중인지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.</source>
        <translation>다른 사람이 이 테이블을 볼 수 없습니다: 근처 테이블에는 이 컴퓨터에서 Avahi 서비스(avahi-daemon)가 실행 중이어야 합니다.</translation>
    </message>
    <message>
        <source>Others cannot see this table. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>다른 사람이 이 테이블을 볼 수 없습니다. Avahi 서비스가 실행 중이고 이 컴퓨터가 다른 플레이어와 같은 로컬 네트워크에 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.</source>
        <translation>근처 테이블에는 Avahi 서비스(avahi-daemon)가 필요하지만 이 컴퓨터에서 실행 중이지 않습니다.</translation>
    </message>
    <message>
        <source>Nearby tables are not available: a part of this program is missing. Installing it again may help.</source>
        <translation>주변 테이블을 사용할 수 없습니다. 이 프로그램의 일부가 없습니다. 다시 설치하면 해결될 수 있습니다.</translation>
    </message>
    <message>
        <source>Could not search for tables. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>테이블을 검색할 수 없습니다. Avahi 서비스가 실행 중이고 이 컴퓨터가 다른 플레이어와 같은 로컬 네트워크에 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Nobody bid. New deal.</source>
        <translation>아무도 입찰하지 않았습니다. 다시 나눕니다.</translation>
    </message>
    <message>
        <source>You are the landlord</source>
        <translation>내가 지주입니다</translation>
    </message>
    <message>
        <source>%1 is the landlord</source>
        <translation>%1 님이 지주입니다</translation>
    </message>
    <message>
        <source>Bomb!  ×2</source>
        <translation>폭탄!  ×2</translation>
    </message>
    <message>
        <source>Rocket!  ×2</source>
        <translation>로켓!  ×2</translation>
    </message>
    <message>
        <source>Spring!  ×2</source>
        <translation>봄!  ×2</translation>
    </message>
    <message>
        <source>Reverse spring!  ×2</source>
        <translation>역봄!  ×2</translation>
    </message>
    <message>
        <source>Time's up</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>Too weak.</source>
        <translation>너무 약합니다.</translation>
    </message>
    <message>
        <source>BUBBLE</source>
        <translation>버블</translation>
    </message>
    <message>
        <source>IN THE MONEY</source>
        <translation>입상권 진입</translation>
    </message>
    <message>
        <source>HEADS-UP</source>
        <translation>헤즈업</translation>
    </message>
    <message>
        <source>The next player out finishes without a prize.</source>
        <translation>다음 탈락자는 상금 없이 끝납니다.</translation>
    </message>
    <message>
        <source>Everyone left has won something.</source>
        <translation>남은 플레이어는 모두 상금을 확보했습니다.</translation>
    </message>
    <message>
        <source>Two players left.</source>
        <translation>두 명 남았습니다.</translation>
    </message>
    <message>
        <source>Check / Fold</source>
        <translation>체크 / 폴드</translation>
    </message>
    <message>
        <source>Call any</source>
        <translation>모두 콜</translation>
    </message>
    <message>
        <source>All in!</source>
        <translation>올인!</translation>
    </message>
    <message>
        <source>What a pot!</source>
        <translation>엄청난 팟이네요!</translation>
    </message>
    <message>
        <source>The bubble!</source>
        <translation>버블입니다!</translation>
    </message>
    <message>
        <source>In the money</source>
        <translation>입상권 진입</translation>
    </message>
    <message>
        <source>Heads-up!</source>
        <translation>헤즈업!</translation>
    </message>
    <message>
        <source>Blinds up!</source>
        <translation>블라인드 인상!</translation>
    </message>
    <message>
        <source>BLINDS UP</source>
        <translation>블라인드 인상</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>행운을 빌어요!</translation>
    </message>
    <message>
        <source>A big one!</source>
        <translation>대박!</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>시작합시다!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>챔피언!</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>플롭</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>턴</translation>
    </message>
    <message>
        <source>River</source>
        <translation>리버</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>감사합니다!</translation>
    </message>
    <message>
        <source>Thanks, %1!</source>
        <translation>고마워요, %1!</translation>
    </message>
    <message>
        <source>friend</source>
        <translation>친구</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>점수 %1</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>이동 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Your game is saved. You can pick it up where you left off.</source>
        <translation>게임이 저장되었습니다. 멈춘 곳부터 이어서 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Deal Again</source>
        <translation>같은 판 다시</translation>
    </message>
    <message>
        <source>New Deal</source>
        <translation>새 판</translation>
    </message>
    <message>
        <source>New Deal · %1</source>
        <translation>새 판 · %1</translation>
    </message>
    <message>
        <source>Winnable Deal</source>
        <translation>풀 수 있는 판</translation>
    </message>
    <message>
        <source>Daily Deal</source>
        <translation>오늘의 판</translation>
    </message>
    <message>
        <source>Watch It Solve Itself</source>
        <translation>자동 풀이 보기</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>완료!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>승리!</translation>
    </message>
    <message>
        <source>The next deal starts by itself.</source>
        <translation>다음 판이 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>풀 수 있음</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>오늘의 판</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>최단 시간 경신!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>최소 이동 경신!</translation>
    </message>
    <message>
        <source>New best score!</source>
        <translation>최고 점수 경신!</translation>
    </message>
    <message>
        <source>No moves left. Try undo, or start a new game.</source>
        <translation>더 이상 이동할 수 없습니다. 되돌리거나 새 게임을 시작하세요.</translation>
    </message>
    <message>
        <source>%1 is deciding…</source>
        <translation>%1 님이 결정 중…</translation>
    </message>
    <message>
        <source>Highest bid is %1. Outbid it or pass.</source>
        <translation>최고 입찰은 %1입니다. 더 높이 부르거나 패스하세요.</translation>
    </message>
    <message>
        <source>Bid 1, 2 or 3 to be the landlord, or pass</source>
        <translation>1, 2, 3을 불러 지주가 되거나 패스하세요</translation>
    </message>
    <message>
        <source>BID %1</source>
        <translation>입찰 %1</translation>
    </message>
    <message>
        <source>NO BID</source>
        <translation>입찰 안 함</translation>
    </message>
    <message>
        <source>LANDLORD</source>
        <translation>지주</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>지주</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>농민</translation>
    </message>
    <message>
        <source>You bid %1</source>
        <translation>%1 입찰함</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>입찰 %1</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>패스했습니다</translation>
    </message>
    <message>
        <source>The landlord wins</source>
        <translation>지주 승리</translation>
    </message>
    <message>
        <source>The peasants win</source>
        <translation>농민 승리</translation>
    </message>
    <message>
        <source>Spring ×2</source>
        <translation>봄 ×2</translation>
    </message>
    <message>
        <source>landlord</source>
        <translation>지주</translation>
    </message>
    <message>
        <source>peasant</source>
        <translation>농민</translation>
    </message>
    <message>
        <source>Landlord's three</source>
        <translation>지주의 석 장</translation>
    </message>
    <message>
        <source>Extra three</source>
        <translation>추가 석 장</translation>
    </message>
    <message>
        <source>No bid</source>
        <translation>입찰 안 함</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>팟</translation>
    </message>
    <message>
        <source>The connection to the online account failed.</source>
        <translation>온라인 계정 연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>The online account refused the address or password. Check them in Settings.</source>
        <translation>온라인 계정이 주소 또는 비밀번호를 거부했습니다. 설정에서 확인하세요.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted, so the connection was not made.</source>
        <translation>서버 인증서를 신뢰할 수 없어 연결하지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not reach the server of the online account.</source>
        <translation>온라인 계정 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection to the online account was lost.</source>
        <translation>온라인 계정과의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The message is too large to send.</source>
        <translation>메시지가 너무 커서 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Online play is not available: a part of this program is missing. Installing it again may help.</source>
        <translation>온라인 플레이를 사용할 수 없습니다. 이 프로그램의 일부가 없습니다. 다시 설치하면 해결될 수 있습니다.</translation>
    </message>
    <message>
        <source>Could not set up the online table.</source>
        <translation>온라인 테이블을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>ALL IN</source>
        <translation>올인</translation>
    </message>
    <message>
        <source>Says %1</source>
        <translation>말풍선: %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>%1 보내기</translation>
    </message>
    <message>
        <source>Tip the dealer · %1</source>
        <translation>딜러에게 팁 · %1</translation>
    </message>
    <message>
        <source>Tip the dealer between hands</source>
        <translation>팁은 핸드 사이에</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the three seats.</source>
        <translation>이 리플레이는 손상되었습니다: 플레이어의 자리가 세 자리 중 하나가 아닙니다.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.</source>
        <translation>이 리플레이는 손상되었습니다: 한 판의 카드가 한 벌에서 나온 17장 패 세 개와 바닥 패 3장이 아닙니다.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's result does not name its seats or score every seat.</source>
        <translation>이 리플레이는 손상되었습니다: 한 판의 결과가 자리를 밝히지 않거나 모든 자리의 점수를 담고 있지 않습니다.</translation>
    </message>
    <message>
        <source>There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round.</source>
        <translation>저장된 더우디주 리플레이가 아직 없습니다. 설정에서 기록을 켜고 한 라운드를 플레이하세요.</translation>
    </message>
    <message>
        <source>You pass on the bid</source>
        <translation>입찰을 패스합니다</translation>
    </message>
    <message>
        <source>%1 passes on the bid</source>
        <translation>%1 님이 입찰을 패스합니다</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 님이 %2 입찰</translation>
    </message>
    <message>
        <source>You play a bomb!</source>
        <translation>폭탄을 냅니다!</translation>
    </message>
    <message>
        <source>%1 plays a bomb!</source>
        <translation>%1 님이 폭탄을 냅니다!</translation>
    </message>
    <message>
        <source>You win as landlord</source>
        <translation>지주로 승리했습니다</translation>
    </message>
    <message>
        <source>%1 wins as landlord</source>
        <translation>%1 님이 지주로 승리</translation>
    </message>
    <message>
        <source>Landlord: %1</source>
        <translation>지주: %1</translation>
    </message>
    <message>
        <source>%1: no bid</source>
        <translation>%1: 입찰 안 함</translation>
    </message>
    <message>
        <source>%1: bid %2</source>
        <translation>%1: 입찰 %2</translation>
    </message>
    <message>
        <source>The landlord wins the round</source>
        <translation>지주가 라운드에서 승리</translation>
    </message>
    <message>
        <source>The peasants win the round</source>
        <translation>농민이 라운드에서 승리</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>봄</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>입찰</translation>
    </message>
    <message>
        <source>%1 declines insurance</source>
        <translation>%1 님이 인슈어런스를 거절합니다</translation>
    </message>
    <message>
        <source>%1 doubles down</source>
        <translation>%1 님이 더블다운합니다</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 님이 히트합니다</translation>
    </message>
    <message>
        <source>%1 splits</source>
        <translation>%1 님이 스플릿합니다</translation>
    </message>
    <message>
        <source>%1 stands</source>
        <translation>%1 님이 스탠드합니다</translation>
    </message>
    <message>
        <source>%1 surrenders</source>
        <translation>%1 님이 서렌더합니다</translation>
    </message>
    <message>
        <source>%1 takes insurance</source>
        <translation>%1 님이 인슈어런스를 받습니다</translation>
    </message>
    <message>
        <source>A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened.</source>
        <translation>리플레이는 기록된 카드와 결정으로 라운드를 하나씩 다시 보여 줍니다. 추측은 없습니다. 실제로 일어난 그대로입니다.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>BJ</source>
        <translation>BJ</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <translation>블랙잭</translation>
    </message>
    <message>
        <source>BLACKJACK +%1</source>
        <translation>블랙잭 +%1</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>블랙잭은 3 대 2 지급</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>버스트</translation>
    </message>
    <message>
        <source>BUST %1</source>
        <translation>버스트 %1</translation>
    </message>
    <message>
        <source>Basic strategy says: double down.</source>
        <translation>기본 전략: 더블다운.</translation>
    </message>
    <message>
        <source>Basic strategy says: hit.</source>
        <translation>기본 전략: 히트.</translation>
    </message>
    <message>
        <source>Basic strategy says: split.</source>
        <translation>기본 전략: 스플릿.</translation>
    </message>
    <message>
        <source>Basic strategy says: stand.</source>
        <translation>기본 전략: 스탠드.</translation>
    </message>
    <message>
        <source>Basic strategy says: surrender.</source>
        <translation>기본 전략: 서렌더.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>베팅</translation>
    </message>
    <message>
        <source>Bust · %1</source>
        <translation>버스트 · %1</translation>
    </message>
    <message>
        <source>Clear bet</source>
        <translation>베팅 지우기</translation>
    </message>
    <message>
        <source>DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1</source>
        <translation>딜러는 17에서 스탠드 · 인슈어런스는 2 대 1 지급</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>더블</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>딜</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>카드를 나누는 중…</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>더블</translation>
    </message>
    <message>
        <source>Hand %1: you have %2 against a %3</source>
        <translation>핸드 %1: 내 패 %2, 딜러 %3</translation>
    </message>
    <message>
        <source>Hide the hole card</source>
        <translation>홀 카드 숨기기</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>히트</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <translation>인슈어런스 %1</translation>
    </message>
    <message>
        <source>Insure for %1</source>
        <translation>%1에 인슈어런스</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <translation>패배 %1</translation>
    </message>
    <message>
        <source>You are %1 in chips.</source>
        <translation>칩 순위 %1입니다.</translation>
    </message>
    <message>
        <source>You are %1 in chips · below the average.</source>
        <translation>칩 순위 %1 · 평균 이하입니다.</translation>
    </message>
    <message>
        <source>You are %1 in chips · above the average.</source>
        <translation>칩 순위 %1 · 평균 이상입니다.</translation>
    </message>
    <message>
        <source>Play-money prizes are XP. %1 XP in all.</source>
        <translation>상금은 XP입니다(실제 돈 아님). 총 %1 XP.</translation>
    </message>
    <message>
        <source>Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.</source>
        <translation>잭팟 ×%1: %2 XP 상금이 %3 XP가 됩니다. 이런 배율은 %4번에 1번 나옵니다.</translation>
    </message>
    <message>
        <source>Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.</source>
        <translation>블라인드는 %1 / %2로 고정됩니다. 칩이 떨어지면 %3에 리바이하세요. 상금은 없으니 원하는 만큼 즐기세요.</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>winner takes all</source>
        <translation>우승자 독식</translation>
    </message>
    <message>
        <source>top three paid</source>
        <translation>상위 3명 지급</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>%1번에 1번</translation>
    </message>
    <message>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>hands %1–%2</source>
        <translation>핸드 %1–%2</translation>
    </message>
    <message>
        <source>The host can start a rematch.</source>
        <translation>호스트가 재대결을 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>If you give it up you keep watching, and you can ask for a seat again.</source>
        <translation>자리를 양보해도 계속 관전할 수 있고, 다시 자리를 요청할 수 있습니다.</translation>
    </message>
    <message>
        <source>Give Up the Seat</source>
        <translation>자리 양보</translation>
    </message>
    <message>
        <source>%1 to win</source>
        <translation>승률 %1</translation>
    </message>
    <message>
        <source>· need %1</source>
        <translation>· 필요 승률 %1</translation>
    </message>
    <message>
        <source>Ask %1 for the seat</source>
        <translation>%1에게 자리 요청</translation>
    </message>
    <message>
        <source>%1 would like your seat.</source>
        <translation>%1 님이 내 자리를 원합니다.</translation>
    </message>
    <message>
        <source>Your game will be lost.</source>
        <translation>게임이 사라집니다.</translation>
    </message>
    <message>
        <source>A watched table is not saved.</source>
        <translation>관전 중인 테이블은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game is saved: resume it from the Poker Room.</source>
        <translation>모두에게 테이블이 닫힙니다. 아직 테이블에 있는 플레이어는 메뉴로 돌아갑니다. 게임이 저장되어 있으니 포커 룸에서 이어서 하세요.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game will be lost.</source>
        <translation>모두에게 테이블이 닫힙니다. 아직 테이블에 있는 플레이어는 메뉴로 돌아갑니다. 게임이 사라집니다.</translation>
    </message>
    <message>
        <source>Your game is saved: resume it from the Poker Room.</source>
        <translation>게임이 저장되어 있으니 포커 룸에서 이어서 하세요.</translation>
    </message>
    <message>
        <source>Your game will be lost: a table is saved once its first hand is over.</source>
        <translation>게임이 사라집니다. 테이블은 첫 핸드가 끝나야 저장됩니다.</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>핸드 기록</translation>
    </message>
    <message>
        <source>Sit in for a computer player</source>
        <translation>컴퓨터 플레이어 대신 앉기</translation>
    </message>
    <message>
        <source>Deal Now</source>
        <translation>지금 딜</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Where you stand</source>
        <translation>현재 위치</translation>
    </message>
    <message>
        <source>Players left</source>
        <translation>남은 플레이어</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>내 칩</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>상금</translation>
    </message>
    <message>
        <source>Everyone else gets 10 XP for playing.</source>
        <translation>나머지 모두 참가 보상으로 10 XP를 받습니다.</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>블라인드</translation>
    </message>
    <message>
        <source>Game info: prizes, blinds and chip counts</source>
        <translation>게임 정보: 상금, 블라인드, 칩 현황</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>리액션</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>잭팟</translation>
    </message>
    <message>
        <source>Jackpot ×%1</source>
        <translation>잭팟 ×%1</translation>
    </message>
    <message>
        <source>%1 · nearby</source>
        <translation>%1 · 근처</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Ante %3 · Hand %4</source>
        <translation>블라인드 %1/%2 · 앤티 %3 · 핸드 %4</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Hand %3</source>
        <translation>블라인드 %1/%2 · 핸드 %3</translation>
    </message>
    <message>
        <source>up in %1</source>
        <translation>%1핸드 후 상승</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>내 차례</translation>
    </message>
    <message>
        <source>Hand complete</source>
        <translation>핸드 종료</translation>
    </message>
    <message>
        <source>Dealing the rest…</source>
        <translation>나머지 딜 중…</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>누군가</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Auto-check in %1s</source>
        <translation>%1초 후 자동 체크</translation>
    </message>
    <message>
        <source>Auto-fold in %1s</source>
        <translation>%1초 후 자동 폴드</translation>
    </message>
    <message>
        <source>+%1s · %2</source>
        <translation>+%1초 · %2</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>베팅 %1</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>All-in</source>
        <translation>올인</translation>
    </message>
    <message>
        <source>Next hand in %1</source>
        <translation>다음 핸드까지 %1</translation>
    </message>
    <message>
        <source>Rebuy %1</source>
        <translation>리바이 %1</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>칩이 없습니다</translation>
    </message>
    <message>
        <source>Rebuy to keep playing, or head back to the menu.</source>
        <translation>리바이해서 계속하거나 메뉴로 돌아가세요.</translation>
    </message>
    <message>
        <source>Waiting for a rebuy</source>
        <translation>리바이 대기 중</translation>
    </message>
    <message>
        <source>Play continues when a player buys back in or leaves.</source>
        <translation>플레이어가 리바이하거나 떠나면 계속됩니다.</translation>
    </message>
    <message>
        <source>You won the tournament!</source>
        <translation>토너먼트 우승!</translation>
    </message>
    <message>
        <source>Well played.</source>
        <translation>잘하셨습니다.</translation>
    </message>
    <message>
        <source>You finished %1</source>
        <translation>%1로 마쳤습니다</translation>
    </message>
    <message>
        <source>%1 won the tournament</source>
        <translation>%1 님이 토너먼트 우승</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>재대결</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>The game goes on without you. You can watch from here.</source>
        <translation>내가 없어도 게임은 계속됩니다. 여기서 관전할 수 있습니다.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>테이블 나가기</translation>
    </message>
    <message>
        <source>Leave the table?</source>
        <translation>테이블을 나갈까요?</translation>
    </message>
    <message>
        <source>Lose · %1</source>
        <translation>패배 · %1</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>다음 라운드</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>인슈어런스 안 함</translation>
    </message>
    <message>
        <source>Out of chips. Take a refill.</source>
        <translation>칩이 없습니다. 충전하세요.</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>Peek at the hole card</source>
        <translation>홀 카드 엿보기</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>이전 라운드</translation>
    </message>
    <message>
        <source>Push. Deal again?</source>
        <translation>무승부. 다시 딜할까요?</translation>
    </message>
    <message>
        <source>SURR</source>
        <translation>서렌</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation>서렌더</translation>
    </message>
    <message>
        <source>SURRENDER %1</source>
        <translation>서렌더 %1</translation>
    </message>
    <message>
        <source>Sat out</source>
        <translation>쉬는 중</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>스플릿</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>스탠드</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>서렌더</translation>
    </message>
    <message>
        <source>Surrender · %1</source>
        <translation>서렌더 · %1</translation>
    </message>
    <message>
        <source>Tap chips to bet, then Deal.</source>
        <translation>칩을 눌러 베팅한 뒤 딜을 누르세요.</translation>
    </message>
    <message>
        <source>The cards are dealt.</source>
        <translation>카드가 나뉘었습니다.</translation>
    </message>
    <message>
        <source>The chips on the table are lost.</source>
        <translation>테이블 위의 칩은 잃게 됩니다.</translation>
    </message>
    <message>
        <source>The dealer plays</source>
        <translation>딜러 차례</translation>
    </message>
    <message>
        <source>The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.</source>
        <translation>딜러가 에이스를 보였습니다. 인슈어런스는 베팅의 절반이며 2 대 1로 지급됩니다.</translation>
    </message>
    <message>
        <source>The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.</source>
        <translation>딜러의 홀 카드는 딜러가 뒤집을 때까지 엎어져 있습니다. 엿보기를 누르면 처음부터 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>There is no stored Blackjack replay yet. Turn on recording in the settings and play a round.</source>
        <translation>저장된 블랙잭 리플레이가 아직 없습니다. 설정에서 기록을 켜고 한 라운드를 플레이하세요.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's stakes are not one for each of the three seats.</source>
        <translation>이 리플레이는 손상되었습니다: 한 라운드의 베팅이 세 자리와 맞지 않습니다.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or rounds, and tap a round number to start that round.</source>
        <translation>화살표로 한 수씩 또는 한 라운드씩 넘기고, 라운드 번호를 누르면 그 라운드부터 시작합니다.</translation>
    </message>
    <message>
        <source>WIN +%1</source>
        <translation>승리 +%1</translation>
    </message>
    <message>
        <source>Waiting for the others · %1s</source>
        <translation>다른 플레이어를 기다리는 중 · %1초</translation>
    </message>
    <message>
        <source>Waiting for the others…</source>
        <translation>다른 플레이어를 기다리는 중…</translation>
    </message>
    <message>
        <source>Win · +%1</source>
        <translation>승리 · +%1</translation>
    </message>
    <message>
        <source>You broke even</source>
        <translation>본전입니다</translation>
    </message>
    <message>
        <source>You decline insurance</source>
        <translation>인슈어런스를 거절합니다</translation>
    </message>
    <message>
        <source>You double down</source>
        <translation>더블다운합니다</translation>
    </message>
    <message>
        <source>You have %1 against a %2</source>
        <translation>내 패 %1, 딜러 %2</translation>
    </message>
    <message>
        <source>You hit</source>
        <translation>히트합니다</translation>
    </message>
    <message>
        <source>You lost %1</source>
        <translation>%1 잃었습니다</translation>
    </message>
    <message>
        <source>You sit down at the next round.</source>
        <translation>다음 라운드에 자리에 앉습니다.</translation>
    </message>
    <message>
        <source>You split</source>
        <translation>스플릿합니다</translation>
    </message>
    <message>
        <source>You stand</source>
        <translation>스탠드합니다</translation>
    </message>
    <message>
        <source>You surrender</source>
        <translation>서렌더합니다</translation>
    </message>
    <message>
        <source>You take insurance</source>
        <translation>인슈어런스를 받습니다</translation>
    </message>
    <message>
        <source>You won %1</source>
        <translation>%1 땄습니다</translation>
    </message>
    <message>
        <source>choosing a bet</source>
        <translation>베팅 고르는 중</translation>
    </message>
    <message>
        <source>hole card</source>
        <translation>홀 카드</translation>
    </message>
    <message>
        <source>Enter the password of your online account in Settings to play online.</source>
        <translation>온라인으로 플레이하려면 설정에서 온라인 계정의 비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so your password is kept only until you quit.</source>
        <translation>이 데스크톱에서는 키체인을 사용할 수 없으므로 비밀번호는 종료할 때까지만 보관됩니다.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop's keychain. Enter it again in Settings.</source>
        <translation>데스크톱 키체인에서 비밀번호를 읽을 수 없습니다. 설정에서 다시 입력하세요.</translation>
    </message>
    <message>
        <source>That is not an online address. It looks like name@example.org.</source>
        <translation>온라인 주소가 아닙니다. name@example.org 같은 형식입니다.</translation>
    </message>
    <message>
        <source>Your password is kept in the desktop's keychain.</source>
        <translation>비밀번호는 데스크톱 키체인에 보관됩니다.</translation>
    </message>
    <message>
        <source>Connecting to your online account…</source>
        <translation>온라인 계정에 연결하는 중…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to play online.</source>
        <translation>온라인으로 플레이하려면 설정에서 온라인 계정에 로그인하세요.</translation>
    </message>
    <message>
        <source>That invitation is no longer valid.</source>
        <translation>이 초대는 더 이상 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>테이블에 참가하는 중…</translation>
    </message>
    <message>
        <source>Online play could not start.</source>
        <translation>온라인 게임을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Invite your friends, then press Play.</source>
        <translation>친구를 초대한 다음 플레이를 누르세요.</translation>
    </message>
    <message>
        <source>Join my Zanvik Cards poker table!</source>
        <translation>내 Zanvik Cards 포커 테이블에 참가하세요!</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>초대가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>친구 초대</translation>
    </message>
    <message>
        <source>Online Table</source>
        <translation>온라인 테이블</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>%1 님의 초대</translation>
    </message>
    <message>
        <source>These friends get your invitation when you press Play.</source>
        <translation>플레이를 누르면 이 친구들에게 초대가 전송됩니다.</translation>
    </message>
    <message>
        <source>No friends yet. Friends are the contacts of your online account who share their presence with you.</source>
        <translation>아직 친구가 없습니다. 친구는 상태를 나와 공유하는 온라인 계정의 연락처입니다.</translation>
    </message>
    <message>
        <source>Setting up the table…</source>
        <translation>테이블을 준비하는 중…</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>메뉴로 돌아가기</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game…</source>
        <translation>호스트가 게임을 시작하기를 기다리는 중…</translation>
    </message>
    <message>
        <source>Add Bot</source>
        <translation>봇 추가</translation>
    </message>
    <message>
        <source>%1 invites you</source>
        <translation>%1 님이 초대했습니다</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Online account</source>
        <translation>온라인 계정</translation>
    </message>
    <message>
        <source>Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.</source>
        <translation>XMPP 계정의 친구들과 온라인으로 포커를 즐기세요. 비밀번호는 환경설정이 아닌 데스크톱 키체인에 보관됩니다.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <translation>키체인에 보관됨</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>%1(으)로 로그인했습니다.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>로그인하는 중…</translation>
    </message>
    <message>
        <source>Not set up.</source>
        <translation>설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>로그인하지 않았습니다.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forget Account</source>
        <translation>계정 정보 지우기</translation>
    </message>
    <message>
        <source>½ Pot</source>
        <translation>½ 팟</translation>
    </message>
    <message>
        <source>¾ Pot</source>
        <translation>¾ 팟</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>팟</translation>
    </message>
    <message>
        <source>Five in a row, all one suit. A-K-Q-J-10 is a Royal Flush.</source>
        <translation>같은 무늬로 5장 연속. A-K-Q-J-10은 로열 플러시.</translation>
    </message>
    <message>
        <source>Four cards of the same rank.</source>
        <translation>같은 숫자 카드 4장.</translation>
    </message>
    <message>
        <source>Three of one rank and two of another.</source>
        <translation>같은 숫자 3장과 다른 숫자 2장.</translation>
    </message>
    <message>
        <source>Five cards of one suit.</source>
        <translation>같은 무늬 카드 5장.</translation>
    </message>
    <message>
        <source>Five in a row. Ace can be high or low.</source>
        <translation>5장 연속. 에이스는 높게도 낮게도 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Two different pairs.</source>
        <translation>서로 다른 페어 두 개.</translation>
    </message>
    <message>
        <source>Two cards of the same rank.</source>
        <translation>같은 숫자 카드 2장.</translation>
    </message>
    <message>
        <source>Nothing else. The highest card plays.</source>
        <translation>족보 없음. 가장 높은 카드로 겨룹니다.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.</source>
        <translation>칩을 따세요. 각 플레이어는 개인 카드 2장을 받고, 가운데에 공용 카드 5장이 앞면으로 깔립니다. 7장 중 아무 5장으로 가장 좋은 패를 만들거나, 다른 모두를 폴드시키세요.</translation>
    </message>
    <message>
        <source>A hand, step by step</source>
        <translation>한 핸드의 진행</translation>
    </message>
    <message>
        <source>1. Two players post forced bets called blinds.</source>
        <translation>1. 두 플레이어가 블라인드라는 강제 베팅을 냅니다.</translation>
    </message>
    <message>
        <source>2. Everyone gets two cards. First betting round (preflop).</source>
        <translation>2. 모두 카드 2장을 받습니다. 첫 베팅 라운드(프리플롭).</translation>
    </message>
    <message>
        <source>3. Three shared cards (the flop). Betting.</source>
        <translation>3. 공용 카드 3장(플롭). 베팅.</translation>
    </message>
    <message>
        <source>4. One more shared card (the turn). Betting.</source>
        <translation>4. 공용 카드 1장 더(턴). 베팅.</translation>
    </message>
    <message>
        <source>5. The last shared card (the river). Betting.</source>
        <translation>5. 마지막 공용 카드(리버). 베팅.</translation>
    </message>
    <message>
        <source>6. Showdown: the best hand wins the pot.</source>
        <translation>6. 쇼다운: 가장 좋은 패가 팟을 가져갑니다.</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>선택지</translation>
    </message>
    <message>
        <source>**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.</source>
        <translation>**폴드**는 패를 포기합니다. **체크**는 아무도 베팅하지 않았을 때 넘깁니다. **콜**은 베팅을 따라갑니다. **레이즈**는 베팅을 올립니다. **올인**은 가진 칩을 모두 겁니다.</translation>
    </message>
    <message>
        <source>No limit: you may bet any amount from the minimum raise up to all your chips.</source>
        <translation>노리밋: 최소 레이즈부터 가진 칩 전부까지 얼마든지 베팅할 수 있습니다.</translation>
    </message>
    <message>
        <source>Hands, best to worst</source>
        <translation>패 순위(높은 순)</translation>
    </message>
    <message>
        <source>Using the odds coach</source>
        <translation>확률 코치 사용법</translation>
    </message>
    <message>
        <source>It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.</source>
        <translation>무작위 패를 상대로 한 승률과 팟 오즈(콜하려면 내야 하는 팟의 비율)를 보여 줍니다. 승률이 팟 오즈보다 높으면 콜이 장기적으로 이득입니다.</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>오마하</translation>
    </message>
    <message>
        <source>Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.</source>
        <translation>개인 카드는 2장이 아니라 4장입니다. 패는 반드시 그중 정확히 2장과 보드의 정확히 3장으로 만듭니다. 그래서 손에 같은 무늬 4장이 있어도 플러시가 아니고, 보드에 스페이드가 4장이면 손에 스페이드 2장이 필요합니다.</translation>
    </message>
    <message>
        <source>Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.</source>
        <translation>팟 리밋: 레이즈는 콜한 뒤의 팟 크기까지만 할 수 있습니다. 패 사이의 차이가 적어서 큰 드로의 가치는 높고 원 페어의 가치는 낮습니다.</translation>
    </message>
    <message>
        <source>Short-Deck</source>
        <translation>숏덱</translation>
    </message>
    <message>
        <source>A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.</source>
        <translation>36장 덱: 2부터 5까지 뺍니다. 모두 블라인드와 별도로 앤티를 냅니다. 무늬당 카드가 9장뿐이라 플러시가 더 드물어서 플러시가 풀하우스를 이깁니다. 에이스는 6 아래로도 쓰여 A-6-7-8-9가 가장 낮은 스트레이트입니다.</translation>
    </message>
    <message>
        <source>Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.</source>
        <translation>스트레이트가 쉽게 나오고 페어는 약해집니다. 숫자마다 4장씩이라 트리플도 흔합니다.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>탈락</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>승자</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3. You are dealt %4.</source>
        <translation>핸드 %1 · 블라인드 %2/%3. 받은 카드: %4.</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>폴드했습니다</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 폴드</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>체크했습니다</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 체크</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>%1 콜했습니다</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 %2 콜</translation>
    </message>
    <message>
        <source>You call all-in for %1</source>
        <translation>%1 올인 콜했습니다</translation>
    </message>
    <message>
        <source>%1 calls all-in for %2</source>
        <translation>%1 %2 올인 콜</translation>
    </message>
    <message>
        <source>You raise to %1</source>
        <translation>%1(으)로 레이즈했습니다</translation>
    </message>
    <message>
        <source>%1 raises to %2</source>
        <translation>%1 %2(으)로 레이즈</translation>
    </message>
    <message>
        <source>You go all-in to %1</source>
        <translation>%1 올인했습니다</translation>
    </message>
    <message>
        <source>%1 goes all-in to %2</source>
        <translation>%1 %2 올인</translation>
    </message>
    <message>
        <source>%1 Sit &amp; Go</source>
        <translation>%1 싯앤고</translation>
    </message>
    <message>
        <source>%1 · hosted by %2</source>
        <translation>%1 · 호스트 %2</translation>
    </message>
    <message>
        <source>%1 · in progress · a seat is free for a player who left · host %2</source>
        <translation>%1 · 진행 중 · 떠난 플레이어의 자리가 비어 있음 · 호스트 %2</translation>
    </message>
    <message>
        <source>%1 · in progress · host %2</source>
        <translation>%1 · 진행 중 · 호스트 %2</translation>
    </message>
    <message>
        <source>A bot takes your seat and the others keep playing.</source>
        <translation>봇이 내 자리를 맡고 다른 사람들은 계속 플레이합니다.</translation>
    </message>
    <message>
        <source>A computer player keeps your seat for a while. You are put back in it when the table is found.</source>
        <translation>컴퓨터 플레이어가 잠시 자리를 지킵니다. 테이블을 찾으면 다시 그 자리에 앉게 됩니다.</translation>
    </message>
    <message>
        <source>Across from you</source>
        <translation>맞은편</translation>
    </message>
    <message>
        <source>Add computer</source>
        <translation>컴퓨터 추가</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>At the table (%1 of %2)</source>
        <translation>테이블 인원 (%2석 중 %1명)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Back to Tables</source>
        <translation>테이블 목록으로</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>봇</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>컴퓨터 플레이어</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Different version</source>
        <translation>다른 버전</translation>
    </message>
    <message>
        <source>Empty seats get computer players when you start.</source>
        <translation>시작할 때 빈자리는 컴퓨터 플레이어가 채웁니다.</translation>
    </message>
    <message>
        <source>Find the table again</source>
        <translation>테이블 다시 찾기</translation>
    </message>
    <message>
        <source>Full match · to Ace</source>
        <translation>풀 매치 · 에이스까지</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>테이블 열기</translation>
    </message>
    <message>
        <source>If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.</source>
        <translation>게임이 계속되고 있다면 봇이 내 자리에서 플레이 중입니다. 테이블을 다시 찾아 다시 참가를 눌러 자리를 되찾으세요.</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>테이블 참가</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>참가함</translation>
    </message>
    <message>
        <source>Look for tables nearby</source>
        <translation>근처 테이블 찾기</translation>
    </message>
    <message>
        <source>Looking for tables…</source>
        <translation>테이블을 찾는 중…</translation>
    </message>
    <message>
        <source>No timer. The game starts when you press Start.</source>
        <translation>타이머 없음. 시작을 누르면 게임이 시작됩니다.</translation>
    </message>
    <message>
        <source>Open seat</source>
        <translation>빈자리</translation>
    </message>
    <message>
        <source>Open tables nearby show up here. Both devices need to be on the same network.</source>
        <translation>근처의 열린 테이블이 여기에 표시됩니다. 두 기기가 같은 네트워크에 있어야 합니다.</translation>
    </message>
    <message>
        <source>Opponent · to your left</source>
        <translation>상대 · 왼쪽</translation>
    </message>
    <message>
        <source>Opponent · to your right</source>
        <translation>상대 · 오른쪽</translation>
    </message>
    <message>
        <source>People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.</source>
        <translation>같은 네트워크의 근처 사람들은 카드 룸의 근처 테이블에서 이 테이블을 봅니다. 시작할 때 빈자리는 컴퓨터 플레이어가 채우고, 나중에 온 사람은 그 자리에 앉거나 관전할 수 있습니다.</translation>
    </message>
    <message>
        <source>People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.</source>
        <translation>근처 사람들은 포커 룸의 근처 테이블에서 내 테이블을 봅니다. 원할 때 시작하거나 타이머가 빈자리를 봇으로 채우게 하세요. 나중에 온 사람도 봇 자리에 앉거나 관전할 수 있습니다.</translation>
    </message>
    <message>
        <source>Quick match · to 6</source>
        <translation>빠른 매치 · 6까지</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>다시 참가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Same network. Join, sit in for a computer player, or watch.</source>
        <translation>같은 네트워크. 참가하거나, 컴퓨터 플레이어 대신 앉거나, 관전하세요.</translation>
    </message>
    <message>
        <source>Sit in</source>
        <translation>대신 앉기</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>Start with Bots</source>
        <translation>봇과 시작</translation>
    </message>
    <message>
        <source>Starts by itself in %1. Empty seats are filled with bots.</source>
        <translation>%1 후 자동으로 시작합니다. 빈자리는 봇이 채웁니다.</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>찾기 중지</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>테이블 이름</translation>
    </message>
    <message>
        <source>Tables nearby</source>
        <translation>근처 테이블</translation>
    </message>
    <message>
        <source>The connection was lost. Looking for the table…</source>
        <translation>연결이 끊겼습니다. 테이블을 찾는 중…</translation>
    </message>
    <message>
        <source>To your left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>To your right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Update Zanvik Cards on both devices.</source>
        <translation>두 기기 모두 Zanvik Cards를 업데이트하세요.</translation>
    </message>
    <message>
        <source>Waiting for a friend…</source>
        <translation>친구를 기다리는 중…</translation>
    </message>
    <message>
        <source>Waiting for the host. The game starts by itself in %1.</source>
        <translation>호스트를 기다리는 중. %1 후 게임이 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>You (host)</source>
        <translation>나 (호스트)</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>내 이름</translation>
    </message>
    <message>
        <source>Your partner</source>
        <translation>파트너</translation>
    </message>
    <message>
        <source>bot joins when the timer ends</source>
        <translation>타이머가 끝나면 봇 참가</translation>
    </message>
    <message>
        <source>The table did not come back.</source>
        <translation>테이블이 돌아오지 않았습니다.</translation>
    </message>
    <message>
        <source>Waiting for the host to start…</source>
        <translation>호스트가 시작하기를 기다리는 중…</translation>
    </message>
    <message>
        <source>Remove Bot</source>
        <translation>봇 제거</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>친구</translation>
    </message>
    <message>
        <source>Invite friends to a table. They get an invitation through your online account and join from anywhere.</source>
        <translation>친구를 테이블에 초대하세요. 온라인 계정으로 초대를 받고 어디서든 참여할 수 있습니다.</translation>
    </message>
    <message>
        <source>Loading your friends…</source>
        <translation>친구 목록을 불러오는 중…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to see your friends.</source>
        <translation>친구를 보려면 설정에서 온라인 계정에 로그인하세요.</translation>
    </message>
    <message>
        <source>Set up your online account in Settings to see your friends.</source>
        <translation>친구를 보려면 설정에서 온라인 계정을 설정하세요.</translation>
    </message>
    <message>
        <source>Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.</source>
        <translation>온라인 계정 로그인에 실패했습니다. 설정에서 확인하거나 아래 매치메이커에서 친구를 고르세요.</translation>
    </message>
    <message>
        <source>You have no online friends yet. Add some to the contacts of your online account, or choose below.</source>
        <translation>아직 온라인 친구가 없습니다. 온라인 계정의 연락처에 추가하거나 아래에서 고르세요.</translation>
    </message>
    <message>
        <source>Pick friends in the matchmaker instead</source>
        <translation>대신 매치메이커에서 친구 고르기</translation>
    </message>
    <message>
        <source>Invite %1 and start a table</source>
        <translation>%1명 초대하고 테이블 열기</translation>
    </message>
    <message>
        <source>Invite online friends instead</source>
        <translation>대신 온라인 친구 초대하기</translation>
    </message>
    <message>
        <source>Start by itself after</source>
        <translation>자동 시작까지</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2분</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>Your online friends are connected. Add bots for empty seats and press Start when you like.</source>
        <translation>온라인 친구들이 연결되었습니다. 빈자리에 봇을 추가하고 원할 때 시작을 누르세요.</translation>
    </message>
    <message>
        <source>Room service</source>
        <translation>대화방 서비스</translation>
    </message>
    <message>
        <source>Found by your server</source>
        <translation>서버에서 자동으로 찾음</translation>
    </message>
    <message>
        <source>Your server offers no room service, so tables can be joined but not hosted from this account.</source>
        <translation>서버가 대화방 서비스를 제공하지 않아 이 계정으로는 테이블에 참가만 할 수 있고 열 수는 없습니다.</translation>
    </message>
    <message>
        <source>That is not a room service. It looks like conference.example.org.</source>
        <translation>대화방 서비스 주소가 아닙니다. conference.example.org 와 같은 형식입니다.</translation>
    </message>
    <message>
        <source>Tables are hosted on your server's room service; name another one only if it is not found.</source>
        <translation>테이블은 서버의 대화방 서비스에 열립니다. 찾을 수 없을 때만 다른 서비스를 입력하세요.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered: their server could not be reached.</source>
        <translation>%1 님에게 초대를 전달하지 못했습니다. 상대방 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered.</source>
        <translation>%1 님에게 초대를 전달하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation in time, so it was withdrawn.</source>
        <translation>%1 님이 제시간에 초대에 응답하지 않아 초대를 철회했습니다.</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 님이 초대를 거절했습니다.</translation>
    </message>
    <message>
        <source>This saved game could not be read. It was kept aside.</source>
        <translation>이 저장된 게임을 읽을 수 없습니다. 따로 보관해 두었습니다.</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>클로버 %1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>다이아몬드 %1</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>하트 %1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>스페이드 %1</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>스톡</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>버린 카드 더미</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>파운데이션 %1</translation>
    </message>
    <message>
        <source>Free cell %1</source>
        <translation>프리셀 %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>Finished suits</source>
        <translation>완성된 무늬</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %3개 중 %2개</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, 비어 있음</translation>
    </message>
    <message>
        <source>%1, %2, %3 on top</source>
        <translation>%1, %2, 맨 위 %3</translation>
    </message>
    <message>
        <source>%1 cannot be moved</source>
        <translation>%1: 옮길 수 없습니다</translation>
    </message>
    <message>
        <source>%1 cannot go there</source>
        <translation>%1: 그곳에 놓을 수 없습니다</translation>
    </message>
    <message>
        <source>No move for %1</source>
        <translation>%1: 옮길 곳이 없습니다</translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>집은 카드: %1</translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>되돌려 놓음: %1</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1, %2(으)로 이동</translation>
    </message>
    <message>
        <source>Drew %1</source>
        <translation>뽑은 카드: %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <translation>스톡이 비었습니다</translation>
    </message>
    <message>
        <source>The waste is turned back over</source>
        <translation>버린 카드 더미를 다시 뒤집었습니다</translation>
    </message>
    <message>
        <source>Dealt a new row</source>
        <translation>새 줄을 돌렸습니다</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>한 수 되돌렸습니다</translation>
    </message>
    <message>
        <source>Cards on the table</source>
        <translation>테이블의 카드</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game</source>
        <translation>화살표: 이동 · 스페이스: 집기/놓기 (두 번: 자동) · Esc: 제자리에 두기 · D: 뽑기 · U: 되돌리기 · H: 힌트 · N: 새 게임</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game</source>
        <translation>화살표: 이동 · 스페이스: 집기/놓기 (두 번: 자동) · Esc: 제자리에 두기 · U: 되돌리기 · H: 힌트 · N: 새 게임</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>1 card</comment>
        <translation>
            <numerusform>%n장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Picked up %1 and %n cards on it</source>
        <comment>Picked up %1 and 1 card on it</comment>
        <translation>
            <numerusform>집은 카드: %1 외 %n장</numerusform>
        </translation>
    </message>
    <message>
        <source>Small joker</source>
        <translation>작은 조커</translation>
    </message>
    <message>
        <source>Big joker</source>
        <translation>큰 조커</translation>
    </message>
    <message>
        <source>%1's hand</source>
        <translation>%1의 패</translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>낼 수 없습니다</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Those cards are not in your hand.</source>
        <translation>그 카드는 손에 없습니다.</translation>
    </message>
    <message>
        <source>A lead must be one suit. All trumps count as one suit.</source>
        <translation>리드는 한 무늬로만 해야 합니다. 트럼프는 모두 하나의 무늬로 칩니다.</translation>
    </message>
    <message>
        <source>Follow the suit led, and match pairs or a tractor if you can.</source>
        <translation>리드된 무늬를 따르고, 할 수 있다면 페어나 트랙터도 맞춰 내세요.</translation>
    </message>
    <message>
        <source>Pick the cards to play.</source>
        <translation>낼 카드를 고르세요.</translation>
    </message>
    <message>
        <source>You declared %1</source>
        <translation>%1 선언함</translation>
    </message>
    <message>
        <source>%1 declared %2</source>
        <translation>%1 님이 %2 선언</translation>
    </message>
    <message>
        <source>You doubled %1</source>
        <translation>%1 페어로 선언함</translation>
    </message>
    <message>
        <source>%1 doubled %2</source>
        <translation>%1 님이 %2 페어로 선언</translation>
    </message>
    <message>
        <source>You declared no trump</source>
        <translation>노트럼프 선언함</translation>
    </message>
    <message>
        <source>%1 declared no trump</source>
        <translation>%1 님이 노트럼프 선언</translation>
    </message>
    <message>
        <source>%1 is trump · You are the banker</source>
        <translation>트럼프 %1 · 내가 장가</translation>
    </message>
    <message>
        <source>%1 is trump · %2 is the banker</source>
        <translation>트럼프 %1 · %2 님이 장가</translation>
    </message>
    <message>
        <source>No trump · You are the banker</source>
        <translation>노트럼프 · 내가 장가</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker and choose the trump suit.</source>
        <translation>아무도 선언하지 않았습니다. 내가 장가이며 트럼프 무늬를 고릅니다.</translation>
    </message>
    <message>
        <source>No trump · %1 is the banker</source>
        <translation>노트럼프 · %1 님이 장가</translation>
    </message>
    <message>
        <source>Your throw failed</source>
        <translation>던지기 실패</translation>
    </message>
    <message>
        <source>%1's throw failed</source>
        <translation>%1 님의 던지기 실패</translation>
    </message>
    <message>
        <source>Time's up · bottom buried for you</source>
        <translation>시간 초과 · 바닥패를 대신 묻었습니다</translation>
    </message>
    <message>
        <source>Time's up · trump chosen for you</source>
        <translation>시간 초과 · 트럼프를 대신 골랐습니다</translation>
    </message>
    <message>
        <source>Deal %1 · levels %2 – %3</source>
        <translation>%1번째 판 · 레벨 %2 – %3</translation>
    </message>
    <message>
        <source>You &amp; %1</source>
        <translation>나 &amp; %1</translation>
    </message>
    <message>
        <source>%1  (%2 from the bottom)</source>
        <translation>%1  (바닥패에서 %2)</translation>
    </message>
    <message>
        <source>%1 (you) · %2 (them)</source>
        <translation>%1 (우리) · %2 (상대)</translation>
    </message>
    <message>
        <source>%1 declared by %2</source>
        <translation>%1 · 선언: %2</translation>
    </message>
    <message>
        <source>No trump, declared by %1</source>
        <translation>노트럼프 · 선언: %1</translation>
    </message>
    <message>
        <source>you</source>
        <translation>나</translation>
    </message>
    <message>
        <source>%1 declared. %2. Nothing beats it.</source>
        <translation>%1 님이 선언했습니다. %2. 이보다 강한 선언은 없습니다.</translation>
    </message>
    <message>
        <source>%1 declared. %2. Only a higher pair can overturn it.</source>
        <translation>%1 님이 선언했습니다. %2. 더 높은 페어만 뒤집을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 declared. %2. You can overturn it.</source>
        <translation>%1 님이 선언했습니다. %2. 뒤집을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 is burying the bottom…</source>
        <translation>%1 님이 바닥패를 묻는 중…</translation>
    </message>
    <message>
        <source>%1 is choosing the trump suit…</source>
        <translation>%1 님이 트럼프 무늬를 고르는 중…</translation>
    </message>
    <message>
        <source>%1 is trump</source>
        <translation>트럼프 %1</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 님이 트릭을 가져갑니다</translation>
    </message>
    <message>
        <source>%1, declared by you. Others can overturn it with a pair.</source>
        <translation>%1, 내가 선언했습니다. 다른 사람은 페어로 뒤집을 수 있습니다.</translation>
    </message>
    <message>
        <source>Attackers' points</source>
        <translation>공격 팀 점수</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>장가</translation>
    </message>
    <message>
        <source>Banker side</source>
        <translation>장가 팀</translation>
    </message>
    <message>
        <source>Banker: %1</source>
        <translation>장가: %1</translation>
    </message>
    <message>
        <source>Banker: you</source>
        <translation>장가: 나</translation>
    </message>
    <message>
        <source>Bury %1/%2</source>
        <translation>묻기 %1/%2</translation>
    </message>
    <message>
        <source>Deal over</source>
        <translation>이번 판 종료</translation>
    </message>
    <message>
        <source>Dealing… %1/100</source>
        <translation>카드 돌리는 중… %1/100</translation>
    </message>
    <message>
        <source>Declare</source>
        <translation>선언</translation>
    </message>
    <message>
        <source>Declare with a pair</source>
        <translation>페어로 선언</translation>
    </message>
    <message>
        <source>Last chance to declare</source>
        <translation>마지막 선언 기회</translation>
    </message>
    <message>
        <source>Last chance to declare · %1s</source>
        <translation>마지막 선언 기회 · %1초</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown.</source>
        <translation>마지막 트릭: 모두의 카드가 공개됩니다.</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown. All of yours go.</source>
        <translation>마지막 트릭: 모두의 카드가 공개됩니다. 남은 카드를 모두 냅니다.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>Levels now</source>
        <translation>현재 레벨</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>새 매치</translation>
    </message>
    <message>
        <source>Next Deal</source>
        <translation>다음 판</translation>
    </message>
    <message>
        <source>Next banker</source>
        <translation>다음 장가</translation>
    </message>
    <message>
        <source>No trump</source>
        <translation>노트럼프</translation>
    </message>
    <message>
        <source>No trump suit</source>
        <translation>트럼프 무늬 없음</translation>
    </message>
    <message>
        <source>No trump yet</source>
        <translation>트럼프 미정</translation>
    </message>
    <message>
        <source>No trump, big jokers</source>
        <translation>노트럼프, 큰 조커</translation>
    </message>
    <message>
        <source>No trump, small jokers</source>
        <translation>노트럼프, 작은 조커</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker: pick the trump suit.</source>
        <translation>아무도 선언하지 않았습니다. 내가 장가입니다. 트럼프 무늬를 고르세요.</translation>
    </message>
    <message>
        <source>Nobody has declared yet. Anyone holding a %1 may name the trump suit.</source>
        <translation>아직 아무도 선언하지 않았습니다. %1 카드가 있으면 누구나 트럼프 무늬를 정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Overturn</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>Overturn with a pair</source>
        <translation>페어로 뒤집기</translation>
    </message>
    <message>
        <source>Shengji · to 6</source>
        <translation>승급 · 6까지</translation>
    </message>
    <message>
        <source>Shengji · to Ace</source>
        <translation>승급 · 에이스까지</translation>
    </message>
    <message>
        <source>Their team wins the deal</source>
        <translation>상대 팀이 이번 판을 이겼습니다</translation>
    </message>
    <message>
        <source>They win the match</source>
        <translation>상대가 매치에서 이겼습니다</translation>
    </message>
    <message>
        <source>Trump %1</source>
        <translation>트럼프 %1</translation>
    </message>
    <message>
        <source>You hold a %1: declare it to name the trump suit.</source>
        <translation>%1 카드가 있습니다. 선언하면 트럼프 무늬를 정할 수 있습니다.</translation>
    </message>
    <message>
        <source>You take it</source>
        <translation>내가 트릭을 가져갑니다</translation>
    </message>
    <message>
        <source>You took the bottom. Put 8 cards back (tap to pick).</source>
        <translation>바닥패를 가져왔습니다. 8장을 다시 묻으세요(눌러서 선택).</translation>
    </message>
    <message>
        <source>You win the match!</source>
        <translation>매치에서 이겼습니다!</translation>
    </message>
    <message>
        <source>Your lead: a single, pair, tractor, or a throw of top cards</source>
        <translation>내가 선입니다: 싱글, 페어, 트랙터 또는 높은 카드 던지기</translation>
    </message>
    <message>
        <source>Your progress in the match will be lost.</source>
        <translation>이 매치의 진행 상황이 사라집니다.</translation>
    </message>
    <message>
        <source>Your team wins the deal</source>
        <translation>우리 팀이 이번 판을 이겼습니다</translation>
    </message>
    <message>
        <source>held on</source>
        <translation>지켜냄</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>변동 없음</translation>
    </message>
    <message>
        <source>was broken</source>
        <translation>무너짐</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>이 매치에서 나갈까요?</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>리플레이 보기</translation>
    </message>
    <message>
        <source>Leave Match</source>
        <translation>매치 나가기</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>추천</translation>
    </message>
    <message>
        <source>Choose the trump suit</source>
        <translation>트럼프 무늬를 고르세요</translation>
    </message>
    <message>
        <source>Nobody declared. As banker you decide.</source>
        <translation>아무도 선언하지 않았습니다. 장가인 내가 정합니다.</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>클로버</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>다이아몬드</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>하트</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>스페이드</translation>
    </message>
    <message>
        <source>Front row</source>
        <translation>앞줄</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>가운데줄</translation>
    </message>
    <message>
        <source>Back row</source>
        <translation>뒷줄</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>앞</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>뒤</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>파울</translation>
    </message>
    <message numerus="yes">
        <source>%n empty places</source>
        <comment>1 empty place</comment>
        <translation>
            <numerusform>빈칸 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick cards first, then tap a row.</source>
        <translation>먼저 카드를 고른 다음 줄을 누르세요.</translation>
    </message>
    <message>
        <source>Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>13장을 모두 놓으세요: 앞 3장, 가운데 5장, 뒤 5장.</translation>
    </message>
    <message>
        <source>Time&apos;s up · set for you</source>
        <translation>시간 초과 · 대신 배치했습니다</translation>
    </message>
    <message>
        <source>Home run!</source>
        <translation>홈런!</translation>
    </message>
    <message>
        <source>Home run! +%1</source>
        <translation>홈런! +%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>배치 완료</translation>
    </message>
    <message>
        <source>These rows are a foul (倒水): the back must beat the middle and the middle the front.</source>
        <translation>이 줄은 파울(倒水)입니다: 뒷줄은 가운데줄보다, 가운데줄은 앞줄보다 강해야 합니다.</translation>
    </message>
    <message>
        <source>Special hand: %1 · %2. It wins by itself; confirm when ready.</source>
        <translation>특수 패: %1 · %2. 그 자체로 이깁니다. 준비되면 확정하세요.</translation>
    </message>
    <message>
        <source>Hand %1 · you %2</source>
        <translation>핸드 %1 · 나 %2</translation>
    </message>
    <message>
        <source>Placing…</source>
        <translation>배치 중…</translation>
    </message>
    <message>
        <source>Royalties %1</source>
        <translation>로열티 %1</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>생각 중…</translation>
    </message>
    <message>
        <source>Waiting for the others to set…</source>
        <translation>다른 플레이어가 배치를 마치기를 기다리는 중…</translation>
    </message>
    <message>
        <source>Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>카드를 누른 다음 줄을 누르세요. 앞 3장, 가운데 5장, 뒤 5장.</translation>
    </message>
    <message>
        <source>You lose the round</source>
        <translation>라운드에서 졌습니다</translation>
    </message>
    <message>
        <source>Even round</source>
        <translation>무승부 라운드</translation>
    </message>
    <message>
        <source>Hand over</source>
        <translation>핸드 종료</translation>
    </message>
    <message>
        <source>Autopilot is placing for you…</source>
        <translation>자동 배치 중…</translation>
    </message>
    <message>
        <source>%1 is placing…</source>
        <translation>%1 님이 배치 중…</translation>
    </message>
    <message>
        <source>Fantasyland: set thirteen of your fourteen cards and throw one away.</source>
        <translation>판타지랜드: 14장 중 13장을 배치하고 1장을 버리세요.</translation>
    </message>
    <message>
        <source>Place the remaining cards.</source>
        <translation>남은 카드를 배치하세요.</translation>
    </message>
    <message>
        <source>Place two cards and throw one away.</source>
        <translation>2장을 배치하고 1장을 버리세요.</translation>
    </message>
    <message>
        <source>Place all five cards.</source>
        <translation>다섯 장을 모두 배치하세요.</translation>
    </message>
    <message>
        <source>Throw away</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확정</translation>
    </message>
    <message>
        <source>Three Straights</source>
        <translation>스트레이트 셋</translation>
    </message>
    <message>
        <source>Three Flushes</source>
        <translation>플러시 셋</translation>
    </message>
    <message>
        <source>Six Pairs</source>
        <translation>여섯 페어</translation>
    </message>
    <message>
        <source>Five Pairs and a Set</source>
        <translation>다섯 페어와 트리플</translation>
    </message>
    <message>
        <source>Four Sets</source>
        <translation>트리플 넷</translation>
    </message>
    <message>
        <source>One Colour</source>
        <translation>한 색</translation>
    </message>
    <message>
        <source>All Small</source>
        <translation>모두 작은 수</translation>
    </message>
    <message>
        <source>All Big</source>
        <translation>모두 큰 수</translation>
    </message>
    <message>
        <source>Twelve Royals</source>
        <translation>그림 카드 열두 장</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>드래곤</translation>
    </message>
    <message>
        <source>Three Straight Flushes</source>
        <translation>스트레이트 플러시 셋</translation>
    </message>
    <message>
        <source>Royal Dragon</source>
        <translation>로열 드래곤</translation>
    </message>
    <message>
        <source>You win the hand</source>
        <translation>이번 핸드 승리</translation>
    </message>
    <message>
        <source>Even hand</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>You lose the hand</source>
        <translation>이번 핸드 패배</translation>
    </message>
    <message>
        <source>Next Hand</source>
        <translation>다음 핸드</translation>
    </message>
    <message>
        <source>Zanvik Cards · Hand %1 · %2 · blinds %3/%4</source>
        <translation>Zanvik Cards · 핸드 %1 · %2 · 블라인드 %3/%4</translation>
    </message>
    <message>
        <source>My cards: %1</source>
        <translation>내 카드: %1</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>보드: %1</translation>
    </message>
    <message>
        <source>I won %1 (pot %2)</source>
        <translation>%1 획득 (팟 %2)</translation>
    </message>
    <message>
        <source>I lost %1</source>
        <translation>%1 잃음</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>변동 없음</translation>
    </message>
    <message>
        <source>The replay could not be deleted.</source>
        <translation>리플레이를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>핸드 기록</translation>
    </message>
    <message>
        <source>Hands</source>
        <comment>the tab of recorded hands</comment>
        <translation>핸드</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Show starred hands only</source>
        <translation>별표한 핸드만 보기</translation>
    </message>
    <message>
        <source>The hands you play are kept here. Tap one to replay it.</source>
        <translation>플레이한 핸드가 여기에 보관됩니다. 핸드를 눌러 다시 보세요.</translation>
    </message>
    <message>
        <source>No starred hands yet. Open a hand and tap the star.</source>
        <translation>아직 별표한 핸드가 없습니다. 핸드를 열고 별을 누르세요.</translation>
    </message>
    <message>
        <source>Hand %1 · %2/%3 · %4</source>
        <translation>핸드 %1 · %2/%3 · %4</translation>
    </message>
    <message>
        <source>−%1</source>
        <translation>−%1</translation>
    </message>
    <message>
        <source>pot %1</source>
        <translation>팟 %1</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>별표 해제</translation>
    </message>
    <message>
        <source>Star This Hand</source>
        <translation>이 핸드에 별표</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>첫 단계</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>이전 단계</translation>
    </message>
    <message>
        <source>Play replay</source>
        <translation>리플레이 재생</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>리플레이 일시 정지</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>다음 단계</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>마지막 단계</translation>
    </message>
    <message>
        <source>This hand is no longer saved.</source>
        <translation>이 핸드는 더 이상 저장되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>파일로 저장…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games. Watch them again.</source>
        <comment>1 saved game. Watch it again.</comment>
        <translation>
            <numerusform>저장된 게임 %n개. 다시 보세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved Hold&apos;em hands. Replay them.</source>
        <comment>1 saved Hold&apos;em hand. Replay it.</comment>
        <translation>
            <numerusform>저장된 홀덤 핸드 %n개. 다시 보세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 chips</source>
        <comment>%1 chip</comment>
        <translation>
            <numerusform>칩 %1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hands saved</source>
        <comment>%1 of 1 hand saved</comment>
        <translation>
            <numerusform>핸드 %n개 중 %1개 저장됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n games saved</source>
        <comment>%1 of 1 game saved</comment>
        <translation>
            <numerusform>게임 %n개 중 %1개 저장됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <comment>1 seat</comment>
        <translation>
            <numerusform>%n석</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refill %1 chips</source>
        <comment>Refill %1 chip</comment>
        <translation>
            <numerusform>칩 %1개 충전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n friends. They get your invitation when you press Play.</source>
        <comment>Pick up to 1 friend. They get your invitation when you press Play.</comment>
        <translation>
            <numerusform>친구를 최대 %n명까지 고르세요. 플레이를 누르면 초대가 전송됩니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tap the row for the %n selected cards.</source>
        <comment>Tap the row for the 1 selected card.</comment>
        <translation>
            <numerusform>고른 카드 %n장을 놓을 줄을 누르세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <comment>1 shot</comment>
        <translation>
            <numerusform>샷 %n회</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n more fit in the %1.</source>
        <comment>Only 1 more fit in the %1.</comment>
        <translation>
            <numerusform>%1에는 %n장만 더 들어갑니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <comment>1 card left</comment>
        <translation>
            <numerusform>%n장 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bombs ×%1</source>
        <comment>1 bomb ×%1</comment>
        <translation>
            <numerusform>폭탄 %n개 ×%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bombs)</source>
        <comment>(1 bomb)</comment>
        <translation>
            <numerusform>(폭탄 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards to match the lead.</source>
        <comment>Play 1 card to match the lead.</comment>
        <translation>
            <numerusform>리드에 맞춰 %n장을 내세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You threw %n cards</source>
        <comment>You threw 1 card</comment>
        <translation>
            <numerusform>%n장을 던졌습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 threw %n cards</source>
        <comment>%1 threw 1 card</comment>
        <translation>
            <numerusform>%1 님이 %n장을 던졌습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick exactly %n cards to put in the bottom (%1 picked).</source>
        <comment>Pick exactly 1 card to put in the bottom (%1 picked).</comment>
        <translation>
            <numerusform>바닥패로 묻을 카드를 정확히 %n장 고르세요(%1장 선택됨).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards. Follow the suit led if you can.</source>
        <comment>Play 1 card. Follow the suit led if you can.</comment>
        <translation>
            <numerusform>카드 %n장을 내세요. 가능하면 리드된 무늬를 따르세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n levels</source>
        <comment>+1 level</comment>
        <translation>
            <numerusform>+%n 레벨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points: doubled by the last trick.</source>
        <comment>The bottom was worth 1 point: doubled by the last trick.</comment>
        <translation>
            <numerusform>바닥패는 %n점이었고, 마지막 트릭으로 두 배가 되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points, multiplied by %1 by the last trick.</source>
        <comment>The bottom was worth 1 point, multiplied by %1 by the last trick.</comment>
        <translation>
            <numerusform>바닥패는 %n점이었고, 마지막 트릭으로 %1배가 되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 buried the bottom (%n points)</source>
        <comment>%1 buried the bottom (1 point)</comment>
        <translation>
            <numerusform>%1 님이 바닥패를 묻었습니다 (%n점)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <comment>1 hour ago</comment>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days ago</source>
        <comment>%1 day ago</comment>
        <translation>
            <numerusform>%1일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n chips. Deal again?</source>
        <comment>You won 1 chip. Deal again?</comment>
        <translation>
            <numerusform>칩 %n개를 땄습니다. 다시 딜할까요?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n chips. Deal again?</source>
        <comment>You lost 1 chip. Deal again?</comment>
        <translation>
            <numerusform>칩 %n개를 잃었습니다. 다시 딜할까요?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the shoe</source>
        <comment>1 card in the shoe</comment>
        <translation>
            <numerusform>슈에 %n장</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n players</source>
        <comment>%1 · 1 player</comment>
        <translation>
            <numerusform>%1 · %n명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cash Table · %n seats</source>
        <comment>Cash Table · 1 seat</comment>
        <translation>
            <numerusform>캐시 테이블 · %n석</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Cash · %n seats</source>
        <comment>%1 Cash · 1 seat</comment>
        <translation>
            <numerusform>%1 캐시 · %n석</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players.</source>
        <comment>Out of 1 player.</comment>
        <translation>
            <numerusform>%n명 중.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players</source>
        <comment>Out of 1 player</comment>
        <translation>
            <numerusform>%n명 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <comment>1 watching</comment>
        <translation>
            <numerusform>%n명 관전 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use a time bank: %1 more seconds, %n left</source>
        <comment>Use a time bank: %1 more seconds, 1 left</comment>
        <translation>
            <numerusform>타임 뱅크 사용: %1초 추가, %n회 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <comment>1 day in a row</comment>
        <translation>
            <numerusform>%n일 연속</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <comment>1-day streak</comment>
        <translation>
            <numerusform>%n일 연속</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 of %n seats · host %3</source>
        <comment>%1 · %2 of 1 seat · host %3</comment>
        <translation>
            <numerusform>%1 · %n석 중 %2석 · 호스트 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · in progress · %n computer players could be replaced · host %2</source>
        <comment>%1 · in progress · 1 computer player could be replaced · host %2</comment>
        <translation>
            <numerusform>%1 · 진행 중 · 컴퓨터 플레이어 %n명을 대신할 수 있음 · 호스트 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n seats · hosted by %2</source>
        <comment>%1 · 1 seat · hosted by %2</comment>
        <translation>
            <numerusform>%1 · %n석 · 호스트 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They rise every %n hands.</source>
        <comment>They rise every hand.</comment>
        <translation>
            <numerusform>%n핸드마다 오릅니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hands they go to %1 / %2.</source>
        <comment>In 1 hand they go to %1 / %2.</comment>
        <translation>
            <numerusform>%n핸드 후 %1 / %2(으)로 오릅니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay as they are now.</source>
        <translation>이제 더 오르지 않습니다.</translation>
    </message>
    <message>
        <source>Next hand they go to %1 / %2.</source>
        <translation>다음 핸드에 %1 / %2(으)로 오릅니다.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the online table</comment>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the replay</comment>
        <translation>재생</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>how many were won, a statistic</comment>
        <translation>승리</translation>
    </message>
</context>
</TS>

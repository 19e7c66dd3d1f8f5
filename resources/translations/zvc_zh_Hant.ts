<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>Single %1</source>
        <translation>單張 %1</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>一對 %1</translation>
    </message>
    <message>
        <source>Three %1s</source>
        <translation>三張 %1</translation>
    </message>
    <message>
        <source>Three %1s with one</source>
        <translation>三帶一（%1）</translation>
    </message>
    <message>
        <source>Three %1s with a pair</source>
        <translation>三帶二（%1）</translation>
    </message>
    <message>
        <source>Straight of %1</source>
        <translation>%1 張順子</translation>
    </message>
    <message>
        <source>Pair straight of %1</source>
        <translation>%1 連對</translation>
    </message>
    <message>
        <source>Plane of %1</source>
        <translation>%1 連飛機</translation>
    </message>
    <message>
        <source>Plane of %1 with wings</source>
        <translation>%1 連飛機帶翅膀</translation>
    </message>
    <message>
        <source>Four %1s with two</source>
        <translation>四帶二（%1）</translation>
    </message>
    <message>
        <source>Four %1s with two pairs</source>
        <translation>四帶兩對（%1）</translation>
    </message>
    <message>
        <source>Bomb of %1s</source>
        <translation>%1 炸彈</translation>
    </message>
    <message>
        <source>Single %1%2</source>
        <translation>單張 %1%2</translation>
    </message>
    <message>
        <source>Three with one</source>
        <translation>三帶一</translation>
    </message>
    <message>
        <source>Three with a pair</source>
        <translation>三帶二</translation>
    </message>
    <message>
        <source>Plane with singles</source>
        <translation>飛機帶單張</translation>
    </message>
    <message>
        <source>Plane with pairs</source>
        <translation>飛機帶對子</translation>
    </message>
    <message>
        <source>Four with two pairs</source>
        <translation>四帶兩對</translation>
    </message>
    <message>
        <source>small joker</source>
        <translation>小鬼</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>大鬼</translation>
    </message>
    <message>
        <source>Those cards do not make a play.</source>
        <translation>這些牌不成牌型。</translation>
    </message>
    <message>
        <source>%1 Heads-Up</source>
        <translation>%1 單挑</translation>
    </message>
    <message>
        <source>Heads-Up</source>
        <translation>單挑</translation>
    </message>
    <message>
        <source>Heads-Up · %1</source>
        <translation>單挑 · %1</translation>
    </message>
    <message>
        <source>Cash table.</source>
        <translation>現金桌。</translation>
    </message>
    <message>
        <source>Sit &amp; Go.</source>
        <translation>坐滿即玩。</translation>
    </message>
    <message>
        <source>Steady blinds. Rebuy when you run out. Play as long as you like.</source>
        <translation>盲注固定。輸光了就重新買入。想玩多久就玩多久。</translation>
    </message>
    <message>
        <source>One opponent. Blinds climb until one of you is out.</source>
        <translation>一個對手。盲注不斷上漲，直到一方出局。</translation>
    </message>
    <message>
        <source>Everyone starts equal. Blinds rise. Last one standing wins.</source>
        <translation>所有人起點相同。盲注上漲，最後留下的人獲勝。</translation>
    </message>
    <message>
        <source>Two cards each, five shared. No limit.</source>
        <translation>每人兩張，五張公共牌。無限注。</translation>
    </message>
    <message>
        <source>Four cards each, use exactly two. Pot limit.</source>
        <translation>每人四張，必須恰好用兩張。底池限注。</translation>
    </message>
    <message>
        <source>36 cards, sixes and up. Flush beats a full house. Antes.</source>
        <translation>36 張牌，6 及以上。同花大於葫蘆。有前注。</translation>
    </message>
    <message>
        <source>3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: ×2 to ×1000.</source>
        <translation>3 人，500 籌碼，每 3 手提升一次盲注。第一手前轉出獎金倍數：×2 到 ×1000。</translation>
    </message>
    <message>
        <source>Draw 1</source>
        <translation>抽 1 張</translation>
    </message>
    <message>
        <source>Draw 3</source>
        <translation>抽 3 張</translation>
    </message>
    <message>
        <source>Turn the waste back over.</source>
        <translation>把廢牌堆翻回去。</translation>
    </message>
    <message>
        <source>Turn over the stock.</source>
        <translation>翻開牌堆。</translation>
    </message>
    <message>
        <source>Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.</source>
        <translation>點按一張牌，它會去能去的地方：能放到基礎牌堆就放過去，否則放到最合適的牌列。也可以把它拖到你想放的地方。復原可以一步一步撤回最近 400 步；之後再繼續的牌局保留最近 60 步。</translation>
    </message>
    <message>
        <source>1 suit</source>
        <translation>1 種花色</translation>
    </message>
    <message>
        <source>2 suits</source>
        <translation>2 種花色</translation>
    </message>
    <message>
        <source>4 suits</source>
        <translation>4 種花色</translation>
    </message>
    <message>
        <source>Fill every empty column before you deal.</source>
        <translation>發牌前先填滿所有空列。</translation>
    </message>
    <message>
        <source>Deal a new row.</source>
        <translation>發一行新牌。</translation>
    </message>
    <message>
        <source>The computer found no way to win these deals. Take a seat to play this one, or start a new game.</source>
        <translation>電腦沒能為這幾局找到取勝的走法。入座親自玩這一局，或開始新遊戲。</translation>
    </message>
    <message>
        <source>Mission complete +%1 XP</source>
        <translation>任務完成 +%1 經驗</translation>
    </message>
    <message>
        <source>%1 belt · unlocked %2</source>
        <translation>%1腰帶 · 已解鎖：%2</translation>
    </message>
    <message>
        <source>Level %1: %2!</source>
        <translation>%1 級：%2！</translation>
    </message>
    <message>
        <source>Level %1: %2 belt!</source>
        <translation>%1 級：%2腰帶！</translation>
    </message>
    <message>
        <source>Achievement +%1 XP</source>
        <translation>成就 +%1 經驗</translation>
    </message>
    <message>
        <source>Achievement</source>
        <translation>成就</translation>
    </message>
    <message>
        <source>Come back tomorrow for more</source>
        <translation>明天再來領取</translation>
    </message>
    <message>
        <source>Daily bonus +%1 XP</source>
        <translation>每日獎勵 +%1 經驗</translation>
    </message>
    <message>
        <source>You won! +%1 XP</source>
        <translation>你贏了！+%1 經驗</translation>
    </message>
    <message>
        <source>Finished 2nd +%1 XP</source>
        <translation>第 2 名 +%1 經驗</translation>
    </message>
    <message>
        <source>Finished 3rd +%1 XP</source>
        <translation>第 3 名 +%1 經驗</translation>
    </message>
    <message>
        <source>Finished %1th +%2 XP</source>
        <translation>第 %1 名 +%2 經驗</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Computer players fill the other seats.</source>
        <translation>以 21 點擊敗莊家。其他座位由電腦玩家補上。</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>總覽</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>%1 紀錄</translation>
    </message>
    <message>
        <source>4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.</source>
        <translation>4 人。暗中把 13 張牌擺成三墩。打槍、全壘打和特殊牌型。</translation>
    </message>
    <message>
        <source>3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.</source>
        <translation>3 人。每次幾張，明牌擺成三墩。獎勵分與范特西。</translation>
    </message>
    <message>
        <source>Klondike. Draw one or three, undo, hints, and deals that can always be won.</source>
        <translation>克朗代克。抽 1 張或 3 張、復原、提示，以及一定能贏的牌局。</translation>
    </message>
    <message>
        <source>Eight columns and four free cells. Nearly every deal can be won with careful play.</source>
        <translation>八列牌和四個空當。只要小心，幾乎每局都能贏。</translation>
    </message>
    <message>
        <source>Build whole suits from king to ace. One, two or four suits.</source>
        <translation>從 K 到 A 湊齊整套花色。1、2 或 4 種花色。</translation>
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
        <translation>J</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>King</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>A</translation>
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
        <translation>J</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%1-high</source>
        <translation>%1 高牌</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>一對 %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2 兩對</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>三條 %1</translation>
    </message>
    <message>
        <source>%1-high Straight</source>
        <translation>%1 高順子</translation>
    </message>
    <message>
        <source>%1-high Flush</source>
        <translation>%1 高同花</translation>
    </message>
    <message>
        <source>%1 full of %2</source>
        <translation>葫蘆（%1 帶 %2）</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>鐵支 %1</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>皇家同花順</translation>
    </message>
    <message>
        <source>%1-high Straight Flush</source>
        <translation>%1 高同花順</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>高牌</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>一對</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>兩對</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>三條</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>葫蘆</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>鐵支</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>同花順</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>翻牌前</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>攤牌</translation>
    </message>
    <message>
        <source>Strong spot. Calling is clearly profitable, raising is reasonable.</source>
        <translation>形勢很好。跟注明顯有利，加注也合理。</translation>
    </message>
    <message>
        <source>The price is right. Calling is profitable in the long run.</source>
        <translation>價格合適。長期來看跟注有利。</translation>
    </message>
    <message>
        <source>The price is too high for your chances. Folding is the safe play.</source>
        <translation>以你的勝算，這個價格太高。棄牌最穩妥。</translation>
    </message>
    <message>
        <source>You are well ahead. A bet builds the pot.</source>
        <translation>你明顯領先。下注把底池做大。</translation>
    </message>
    <message>
        <source>Slightly ahead. A small bet or a check are both fine.</source>
        <translation>略微領先。小額下注或過牌都可以。</translation>
    </message>
    <message>
        <source>Behind or unsure. Checking is cheap.</source>
        <translation>落後或沒把握。過牌代價小。</translation>
    </message>
    <message>
        <source>Pocket %1</source>
        <translation>口袋對 %1</translation>
    </message>
    <message>
        <source>%1-%2 suited</source>
        <translation>%1-%2 同花</translation>
    </message>
    <message>
        <source>%1-%2 offsuit</source>
        <translation>%1-%2 雜色</translation>
    </message>
    <message>
        <source>%1 three of a suit</source>
        <translation>%1 三張同花色</translation>
    </message>
    <message>
        <source>%1 single-suited</source>
        <translation>%1 單同花</translation>
    </message>
    <message>
        <source>%1 double-suited</source>
        <translation>%1 雙同花</translation>
    </message>
    <message>
        <source>%1 rainbow</source>
        <translation>%1 彩虹</translation>
    </message>
    <message>
        <source>Play 10 hands</source>
        <translation>玩 10 手牌</translation>
    </message>
    <message>
        <source>Play 25 hands</source>
        <translation>玩 25 手牌</translation>
    </message>
    <message>
        <source>Win 3 hands</source>
        <translation>贏 3 手牌</translation>
    </message>
    <message>
        <source>Win 6 hands</source>
        <translation>贏 6 手牌</translation>
    </message>
    <message>
        <source>Win 2 hands at showdown</source>
        <translation>攤牌時贏 2 手</translation>
    </message>
    <message>
        <source>Win a pot of 20 big blinds or more</source>
        <translation>贏下至少 20 個大盲注的底池</translation>
    </message>
    <message>
        <source>Win with two pair or better, twice</source>
        <translation>以兩對或更好的牌贏兩次</translation>
    </message>
    <message>
        <source>Finish a Sit &amp; Go</source>
        <translation>打完一場坐滿即玩</translation>
    </message>
    <message>
        <source>Finish in the top three of a Sit &amp; Go</source>
        <translation>在坐滿即玩中進入前三</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>初來乍到</translation>
    </message>
    <message>
        <source>Play your first hand.</source>
        <translation>玩你的第一手牌。</translation>
    </message>
    <message>
        <source>First Blood</source>
        <translation>首勝</translation>
    </message>
    <message>
        <source>Win a hand.</source>
        <translation>贏下一手牌。</translation>
    </message>
    <message>
        <source>Regular player</source>
        <translation>常客</translation>
    </message>
    <message>
        <source>Play 100 hands.</source>
        <translation>玩 100 手牌。</translation>
    </message>
    <message>
        <source>Pot Collector</source>
        <translation>底池收藏家</translation>
    </message>
    <message>
        <source>Win 50 hands.</source>
        <translation>贏下 50 手牌。</translation>
    </message>
    <message>
        <source>Show and Tell</source>
        <translation>亮牌取勝</translation>
    </message>
    <message>
        <source>Win a hand at showdown.</source>
        <translation>在攤牌時贏下一手牌。</translation>
    </message>
    <message>
        <source>Flush with Success</source>
        <translation>同花順利</translation>
    </message>
    <message>
        <source>Win with a flush or better.</source>
        <translation>以同花或更好的牌獲勝。</translation>
    </message>
    <message>
        <source>Full House Party</source>
        <translation>葫蘆派對</translation>
    </message>
    <message>
        <source>Win with a full house or better.</source>
        <translation>以葫蘆或更好的牌獲勝。</translation>
    </message>
    <message>
        <source>Quad Squad</source>
        <translation>鐵支小隊</translation>
    </message>
    <message>
        <source>Win with four of a kind or better.</source>
        <translation>以鐵支或更好的牌獲勝。</translation>
    </message>
    <message>
        <source>Big Fish</source>
        <translation>大魚</translation>
    </message>
    <message>
        <source>Win a pot of 30 big blinds or more.</source>
        <translation>贏下至少 30 個大盲注的底池。</translation>
    </message>
    <message>
        <source>Nerves of Steel</source>
        <translation>鋼鐵神經</translation>
    </message>
    <message>
        <source>Win a hand while all-in.</source>
        <translation>全下時贏下一手牌。</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>冠軍</translation>
    </message>
    <message>
        <source>Win a Sit &amp; Go.</source>
        <translation>贏得一場坐滿即玩。</translation>
    </message>
    <message>
        <source>On the Podium</source>
        <translation>登上領獎台</translation>
    </message>
    <message>
        <source>Finish in the money in a Sit &amp; Go.</source>
        <translation>在坐滿即玩中進入獎勵圈。</translation>
    </message>
    <message>
        <source>Duelist</source>
        <translation>決鬥者</translation>
    </message>
    <message>
        <source>Win a heads-up match.</source>
        <translation>贏得一場單挑。</translation>
    </message>
    <message>
        <source>Regular Visitor</source>
        <translation>熟客</translation>
    </message>
    <message>
        <source>Claim the daily bonus 3 days in a row.</source>
        <translation>連續 3 天領取每日獎勵。</translation>
    </message>
    <message>
        <source>Dedicated</source>
        <translation>全勤</translation>
    </message>
    <message>
        <source>Claim the daily bonus 7 days in a row.</source>
        <translation>連續 7 天領取每日獎勵。</translation>
    </message>
    <message>
        <source>Orange Belt</source>
        <translation>橙色腰帶</translation>
    </message>
    <message>
        <source>Reach level 10.</source>
        <translation>達到 10 級。</translation>
    </message>
    <message>
        <source>Generous</source>
        <translation>出手大方</translation>
    </message>
    <message>
        <source>Tip the dealer 5 times.</source>
        <translation>給荷官小費 5 次。</translation>
    </message>
    <message>
        <source>Jackpot Winner</source>
        <translation>獎池贏家</translation>
    </message>
    <message>
        <source>Win a Jackpot game.</source>
        <translation>贏得一場獎池賽。</translation>
    </message>
    <message>
        <source>Lucky Spin</source>
        <translation>幸運一轉</translation>
    </message>
    <message>
        <source>Spin a jackpot of ×25 or more.</source>
        <translation>轉出 ×25 或更高的獎池倍數。</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>翡翠</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>午夜</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>酒紅</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>炭灰</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>紫晶</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>餘燼</translation>
    </message>
    <message>
        <source>Lacquer</source>
        <translation>漆器</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>水墨</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>素面</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>青銅</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>白銀</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>黃金</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>紅寶石</translation>
    </message>
    <message>
        <source>%1 frame</source>
        <translation>%1頭像框</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <comment>1 round</comment>
        <translation>
            <numerusform>%n 局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deals</source>
        <comment>1 deal</comment>
        <translation>
            <numerusform>%n 副</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <comment>1 minute ago</comment>
        <translation>
            <numerusform>%n分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hands · %2 won</source>
        <comment>%1 hand · %2 won</comment>
        <translation>
            <numerusform>%1 手 · 勝率 %2</numerusform>
        </translation>
    </message>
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
        <source>OK</source>
        <translation>確定</translation>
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
    <message>
        <source>Fold</source>
        <translation>棄牌</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>過牌</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>全下 %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>跟注 %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>加注到 %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>加注 %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>第1名</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>第2名</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>第3名</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>第%1名</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>房主已將你移出牌桌。</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Zanvik Cards 的版本不一致。請在每台裝置上更新 App 後再一起玩。</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>牌桌已滿。</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>房主已關閉牌桌。</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>遊戲已經開始。</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>遊戲尚未開始。請改以玩家身分加入。</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>這個座位無法使用。</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>該玩家還有其他請求需要回覆。</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>該玩家想保留座位。</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>沒有回應。座位維持不變。</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>沒有可讓出座位的電腦玩家。</translation>
    </message>
    <message>
        <source>The connection to the host was lost.</source>
        <translation>與房主的連線已中斷。</translation>
    </message>
    <message>
        <source>The host did not answer. Try joining again.</source>
        <translation>房主沒有回應。請再次嘗試加入。</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>遊戲已經開始，沒有留給「%1」的空座位。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>聲音和音樂</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>背面朝上的牌</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3</source>
        <translation>第 %1 手 · 盲注 %2/%3</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 贏得 %2</translation>
    </message>
    <message>
        <source>%1 wins %2 with %3</source>
        <translation>%1 以 %3 贏得 %2</translation>
    </message>
    <message>
        <source>You win %1</source>
        <translation>你贏得 %1</translation>
    </message>
    <message>
        <source>You win %1 with %2</source>
        <translation>你以 %2 贏得 %1</translation>
    </message>
    <message>
        <source>%1 finishes %2</source>
        <translation>%1 獲得%2</translation>
    </message>
    <message>
        <source>%1 left. A bot takes the seat.</source>
        <translation>%1 已離開。由機器人接手座位。</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 回到了牌桌。</translation>
    </message>
    <message>
        <source>%1 takes %2's seat.</source>
        <translation>%1 接替了 %2 的座位。</translation>
    </message>
    <message>
        <source>%1 buys back in</source>
        <translation>%1 重新買入</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>你已棄牌</translation>
    </message>
    <message>
        <source>Nice hand!</source>
        <translation>好牌！</translation>
    </message>
    <message>
        <source>Good luck</source>
        <translation>祝你好運</translation>
    </message>
    <message>
        <source>Well played</source>
        <translation>打得好</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>哎呀</translation>
    </message>
    <message>
        <source>Hurry up!</source>
        <translation>快點！</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>謝謝！</translation>
    </message>
    <message>
        <source>Big Two</source>
        <translation>大老二</translation>
    </message>
    <message>
        <source>Dou Dizhu</source>
        <translation>鬥地主</translation>
    </message>
    <message>
        <source>Shengji</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>十三水</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>大菠蘿</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>紙牌接龍</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation>空當接龍</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>蜘蛛紙牌</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Card order</source>
        <translation>牌的大小</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>牌型</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>一輪怎麼打</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>叫分</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>出牌</translation>
    </message>
    <message>
        <source>A deal</source>
        <translation>一副牌</translation>
    </message>
    <message>
        <source>What is trump</source>
        <translation>什麼是主牌</translation>
    </message>
    <message>
        <source>Leading and following</source>
        <translation>出牌與跟牌</translation>
    </message>
    <message>
        <source>Points and levels</source>
        <translation>分數與級別</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>一局</translation>
    </message>
    <message>
        <source>Insurance and the peek</source>
        <translation>保險與查看暗牌</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>分牌</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>籌碼</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>計分</translation>
    </message>
    <message>
        <source>Special hands</source>
        <translation>特殊牌型</translation>
    </message>
    <message>
        <source>A hand</source>
        <translation>一手牌</translation>
    </message>
    <message>
        <source>Royalties</source>
        <translation>獎勵分</translation>
    </message>
    <message>
        <source>Fantasyland</source>
        <translation>范特西</translation>
    </message>
    <message>
        <source>The seven piles</source>
        <translation>七列牌</translation>
    </message>
    <message>
        <source>The stock</source>
        <translation>牌堆</translation>
    </message>
    <message>
        <source>Tap or drag</source>
        <translation>點按或拖動</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>可解的牌局</translation>
    </message>
    <message>
        <source>The columns and the free cells</source>
        <translation>列與空當</translation>
    </message>
    <message>
        <source>Moving several cards</source>
        <translation>移動多張牌</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>獲勝</translation>
    </message>
    <message>
        <source>The columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>發牌</translation>
    </message>
    <message>
        <source>Suits</source>
        <translation>花色</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單張</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>對子</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>三條</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>順子</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>同花</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>葫蘆</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>鐵支</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>同花順</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>三張</translation>
    </message>
    <message>
        <source>Pair straight</source>
        <translation>連對</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>飛機</translation>
    </message>
    <message>
        <source>Four with two</source>
        <translation>四帶二</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>炸彈</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>拖拉機</translation>
    </message>
    <message>
        <source>One card.</source>
        <translation>一張牌。</translation>
    </message>
    <message>
        <source>Two cards of the same rank. Compare the higher suit.</source>
        <translation>兩張同點數的牌。比較較大的花色。</translation>
    </message>
    <message>
        <source>Three cards of the same rank.</source>
        <translation>三張同點數的牌。</translation>
    </message>
    <message>
        <source>Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.</source>
        <translation>五張連續。A-2-3-4-5 和 2-3-4-5-6 也算；10-J-Q-K-A 是最大的順子。</translation>
    </message>
    <message>
        <source>Five of one suit. Higher suit wins first, then the highest card.</source>
        <translation>五張同花色。先比花色，再比最大的牌。</translation>
    </message>
    <message>
        <source>Three of a kind and a pair. The three decides.</source>
        <translation>三條加一對。比三條。</translation>
    </message>
    <message>
        <source>Four of a rank plus any card.</source>
        <translation>四張同點數加任意一張。</translation>
    </message>
    <message>
        <source>The strongest hand there is.</source>
        <translation>最大的牌型。</translation>
    </message>
    <message>
        <source>Optionally with one single card or one pair attached.</source>
        <translation>可以帶一張單牌或一對。</translation>
    </message>
    <message>
        <source>Five or more in a row, from 3 up to Ace (never 2 or jokers).</source>
        <translation>五張或以上連續，從 3 到 A（不含 2 和鬼牌）。</translation>
    </message>
    <message>
        <source>Three or more pairs in a row.</source>
        <translation>三對或以上連續的對子。</translation>
    </message>
    <message>
        <source>Two or more threes in a row, each with a single or a pair attached (or none).</source>
        <translation>兩個或以上連續的三張，每個可帶一張單牌或一對（也可不帶）。</translation>
    </message>
    <message>
        <source>Four of a rank with two single cards or two pairs.</source>
        <translation>四張同點數帶兩張單牌或兩對。</translation>
    </message>
    <message>
        <source>Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.</source>
        <translation>四張同點數。除更大的炸彈和火箭外通吃。分數翻倍。</translation>
    </message>
    <message>
        <source>Both jokers. Beats everything. Doubles the score.</source>
        <translation>大小鬼。通吃。分數翻倍。</translation>
    </message>
    <message>
        <source>Pairs of neighbouring ranks in the same suit.</source>
        <translation>同一花色中點數相鄰的對子。</translation>
    </message>
    <message>
        <source>Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.</source>
        <translation>四名玩家每人 13 張牌。目標是第一個出完手中所有的牌。有人出完時，其他每位玩家按手中剩餘的每張牌付一分：手裡有 8 張或以上的加倍，一張牌都沒出過的付三倍。</translation>
    </message>
    <message>
        <source>**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.</source>
        <translation>**3** 最小，然後是 4 5 6 7 8 9 10 J Q K A，**2 最大**。</translation>
    </message>
    <message>
        <source>Suits break ties: ♣ clubs &lt; ♦ diamonds &lt; ♥ hearts &lt; ♠ spades. So the 2 of spades is the best card in the game.</source>
        <translation>點數相同時比花色：♣ 梅花 &lt; ♦ 方塊 &lt; ♥ 紅心 &lt; ♠ 黑桃。所以黑桃 2 是全場最大的牌。</translation>
    </message>
    <message>
        <source>The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.</source>
        <translation>持有**梅花 3** 的玩家先出，並且必須打出它，可以單出，也可以放在一手牌裡。</translation>
    </message>
    <message>
        <source>After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.</source>
        <translation>之後每位玩家輪流打出**同樣牌型**但更大的牌，或者**過**。五張牌型按等級比大小，從小到大依次為：順子、同花、葫蘆、鐵支、同花順。</translation>
    </message>
    <message>
        <source>When three players pass in a row, the last player to have played leads anything they like.</source>
        <translation>三位玩家連續過牌時，最後出牌的玩家可以隨意出牌。</translation>
    </message>
    <message>
        <source>Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.</source>
        <translation>點按牌來選牌，然後按**出牌**。**提示**會替你選一手好牌。</translation>
    </message>
    <message>
        <source>When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>規則只允許一種出法時（開局的 3♣，或只有一手牌能壓過），這些牌會自動選中，不能出的牌會變暗。沒有牌能壓過時，你會自動過牌。</translation>
    </message>
    <message>
        <source>Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.</source>
        <translation>三名玩家用一副帶兩張鬼牌的 54 張牌。一名玩家成為**地主**，獨自對抗兩名**農民**，農民一起作戰。先出完一手牌的一方獲勝：地主出完則地主贏，任何一名農民出完則兩名農民都贏。</translation>
    </message>
    <message>
        <source>Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.</source>
        <translation>每人發 17 張牌，另留三張。玩家輪流叫 **1、2 或 3** 分，每次叫分都要比前一次高，也可以不叫。叫分最高的成為地主，拿走三張底牌，底牌隨後亮給所有人看。叫 3 分立即結束叫分。如果沒人叫分，就重新發牌。</translation>
    </message>
    <message>
        <source>3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.</source>
        <translation>3 最小，然後是 4 5 6 7 8 9 10 J Q K A，再是 **2**、**小鬼**和**大鬼**。花色不分大小。</translation>
    </message>
    <message>
        <source>The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.</source>
        <translation>地主先出，牌型隨意。之後每人必須出**同樣牌型、同樣張數但更大**的牌，或者過牌。炸彈或火箭能壓過任何牌。另外兩人都過牌時，最後出牌的人再次先出。</translation>
    </message>
    <message>
        <source>**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.</source>
        <translation>**計分：**叫分（1 到 3）每打出一個炸彈或火箭翻一倍，出現**春天**再翻一倍：地主在農民出任何一張牌之前獲勝，或者農民在地主只出過一次牌時獲勝。地主贏或輸這個分數的兩倍，每個農民各一倍。</translation>
    </message>
    <message>
        <source>**Hint** shows what a sharp player would do.</source>
        <translation>**提示**會告訴你高手會怎麼出。</translation>
    </message>
    <message>
        <source>When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>只有一手牌能壓過時，這些牌會自動選中，不能出的牌會變暗。沒有牌能壓過時，你會自動過牌。</translation>
    </message>
    <message>
        <source>Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.</source>
        <translation>四名玩家分兩隊：你和對家對抗另外兩人，使用兩副牌（108 張）。在墩中贏得的分數讓一隊的級別**從 2 升到 A**。打過 A 的一隊贏得比賽；快速賽打到 6 級。</translation>
    </message>
    <message>
        <source>**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.</source>
        <translation>**1. 發牌與亮主。**每人一張一張地拿 25 張牌，留 8 張作為**底牌**。發牌時，亮出當前**級別**的牌（例如打 5 時亮一張 5），這張牌的花色就成為**主花色**。一對級牌壓過單張，一對鬼牌表示無主。第一副牌中，第一個亮主的玩家成為**莊家**。</translation>
    </message>
    <message>
        <source>**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.</source>
        <translation>**誰能亮主：**任何持有級牌的人，在發牌過程中的任何時刻，以及發完後短暫的最後機會內。能亮主的牌會發光；點按**亮主**。一對級牌能反掉單張，一對鬼牌能反掉一對。每次新的亮主都會給大家多幾秒鐘來回應。</translation>
    </message>
    <message>
        <source>**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.</source>
        <translation>**2. 底牌。**莊家拿起底牌，然後扣下任意 8 張。莊家一方防守；另一方，即**進攻方**，設法贏分。</translation>
    </message>
    <message>
        <source>**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.</source>
        <translation>**3. 出牌。**共 25 墩。莊家先出第一墩；每墩的贏家出下一墩。</translation>
    </message>
    <message>
        <source>Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.</source>
        <translation>主牌包括**鬼牌**、所有花色的**級牌**，以及主花色的所有牌。從大到小：大鬼、小鬼、主花色的級牌、其他花色的級牌（彼此相等），然後是主花色從 A K Q 一直到 2。</translation>
    </message>
    <message>
        <source>In the other suits, cards rank A K Q ... 2 and the level rank is skipped.</source>
        <translation>在其他花色中，牌按 A K Q ... 2 排列，跳過級牌的點數。</translation>
    </message>
    <message>
        <source>You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.</source>
        <translation>你可以出**單張**、**對子**（兩張完全相同的牌，同花色同點數）或**拖拉機**：兩對或以上相連的對子，例如 7♠7♠ 8♠8♠。</translation>
    </message>
    <message>
        <source>**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.</source>
        <translation>**跟首家花色**，如果可以，出同樣張數。如果你有該花色的對子（或拖拉機），首家出對子（拖拉機）時你必須跟出。沒有該花色的牌時，可以出任何牌。主牌算作一種花色。</translation>
    </message>
    <message>
        <source>With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.</source>
        <translation>沒有首家花色的牌時，你可以**斃牌**：出與首家牌型相同的主牌來贏得這一墩。最大的主牌獲勝。</translation>
    </message>
    <message>
        <source>**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).</source>
        <translation>**甩牌：**你可以一次出一種花色的幾張大牌，例如 A♠ K♠，或一對加一張單牌。如果其他玩家能壓過其中任何一部分，甩牌失敗，只打出能被壓過的那一部分（如果有多個，打出最小的）。</translation>
    </message>
    <message>
        <source>Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.</source>
        <translation>5 值 5 分，10 和 K 值 10 分：共 200 分。進攻方拿走他們贏得的墩中的分。如果進攻方贏得**最後一墩**，他們還贏得底牌中的分，按贏牌的張數加倍。</translation>
    </message>
    <message>
        <source>**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.</source>
        <translation>**進攻方不到 80 分：**莊家一方繼續坐莊並升級：0 分升 3 級，不到 40 分升 2 級，不到 80 分升 1 級。莊家的對家做下一任莊家。</translation>
    </message>
    <message>
        <source>**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.</source>
        <translation>**進攻方 80 分或以上：**他們上台成為莊家一方。80 到 119：不升級；120 以上：升 1 級；160 以上：2 級；200：3 級。</translation>
    </message>
    <message>
        <source>Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.</source>
        <translation>點按牌來選牌；主牌帶有金色標記。**提示**會建議一種出法。</translation>
    </message>
    <message>
        <source>When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.</source>
        <translation>規則只允許一種出法時（你在首家花色中唯一的對子，或你某花色的最後幾張牌），這些牌會自動選中，不能出的牌會變暗。最後一墩會亮出所有人的牌，並選中你所有的牌。</translation>
    </message>
    <message>
        <source>Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.</source>
        <translation>打敗莊家：在不超過 21 點的前提下，比莊家更接近 21。數字牌按點數計，J、Q、K 計 10，A 計 11 或 1，以有利為準。用發牌靴發六副牌。</translation>
    </message>
    <message>
        <source>1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.</source>
        <translation>1. 用籌碼下注（5 到 500）。每人拿兩張明牌；莊家一張明牌、一張暗牌。</translation>
    </message>
    <message>
        <source>2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.</source>
        <translation>2. **黑傑克**是前兩張牌為一張 A 加一張十點牌。它立即按 3 賠 2 支付，除非莊家也有黑傑克：那就是平手。</translation>
    </message>
    <message>
        <source>3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.</source>
        <translation>3. 輪到你時：**要牌**拿一張牌，**停牌**保持點數，**加倍**把賭注加倍並只再拿一張牌，**分牌**把一對分成兩手並再下一份注，**投降**放棄一半賭注。</translation>
    </message>
    <message>
        <source>4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.</source>
        <translation>4. 超過 21 點就是**爆牌**：即使莊家之後也爆牌，賭注也輸掉。</translation>
    </message>
    <message>
        <source>5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.</source>
        <translation>5. 莊家翻開暗牌，一直要牌到 17 點或以上，軟 17 停牌。點數高於莊家贏得等額賭注；點數相同為平手。</translation>
    </message>
    <message>
        <source>When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.</source>
        <translation>莊家明牌是 A 時，你可以用一半賭注買保險；如果莊家有黑傑克，保險按 2 賠 1 支付。莊家在明牌為 A 或十點時會查看暗牌，所以莊家的黑傑克會在任何人加倍或分牌之前結束這一局。</translation>
    </message>
    <message>
        <source>Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.</source>
        <translation>任意兩張點數相同的牌都可以分牌，最多分成四手。分開的 A 各只拿一張牌，分牌後的 21 點不算黑傑克。分牌後可以加倍，但不能投降。</translation>
    </message>
    <message>
        <source>The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.</source>
        <translation>提示按鈕給出六副牌基本策略的打法，從長遠看是最好的決定。電腦玩家也用它。</translation>
    </message>
    <message>
        <source>The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.</source>
        <translation>籌碼是遊戲幣。用完時可以免費補充。遊戲會記錄你最大的一次贏額和你玩過的手數。</translation>
    </message>
    <message>
        <source>Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.</source>
        <translation>四名玩家每人 13 張牌，暗中把它們擺成三手撲克牌：三張的**頭墩**、五張的**中墩**和五張的**尾墩**。尾墩必須至少和中墩一樣大，中墩必須至少和頭墩一樣大；否則這手牌就是**倒水**，輸給所有人。</translation>
    </message>
    <message>
        <source>Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.</source>
        <translation>每兩位玩家逐墩比較，每贏一墩得一分。對某人三墩全贏是**打槍**，分數翻倍；打槍全部三名對手是**全壘打**，所有分數再翻一倍。</translation>
    </message>
    <message>
        <source>Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.</source>
        <translation>有些墩贏的時候分數更多：頭墩三條 3 分，中墩葫蘆 2 分，中墩鐵支 8 分、尾墩鐵支 4 分，中墩同花順 10 分、尾墩同花順 5 分。</translation>
    </message>
    <message>
        <source>The front row has no straights or flushes: only high card, a pair or three of a kind count.</source>
        <translation>頭墩沒有順子和同花：只算高牌、對子或三條。</translation>
    </message>
    <message>
        <source>Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.</source>
        <translation>十三張牌組成特殊牌型時無需擺牌直接獲勝，從每位普通對手處得到固定分數；兩手特殊牌相遇時，大的一方贏得其分數。牌型及分數：三順子或三同花 3；六對半 3；五對三條 5；四套三條 6；全黑或全紅、全小或全大 10；十二皇族 12；一條龍（A 到 K）13；三同花順 20；清一色一條龍 26。</translation>
    </message>
    <message>
        <source>Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.</source>
        <translation>點按牌，再點按一墩把牌放進去；點按已放的牌可以拿回。**自動**按電腦的方式擺好三墩，之後你還可以修改。**確認**鎖定擺法。電腦玩家會對每種分法做完整搜尋來擺牌。</translation>
    </message>
    <message>
        <source>Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.</source>
        <translation>大菠蘿式的明牌十三水（Open-Face Chinese Poker），三人玩。和十三水一樣的三墩，但牌是明著放的，每次放幾張，一旦放下就不能再動。</translation>
    </message>
    <message>
        <source>1. Everyone gets five cards and places all five, in turn from the left of the button.</source>
        <translation>1. 每人拿五張牌並全部放下，從莊家按鈕左邊開始輪流。</translation>
    </message>
    <message>
        <source>2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.</source>
        <translation>2. 然後再進行四輪：你拿三張牌，放兩張，蓋著棄掉一張。之後十三張全部擺好。</translation>
    </message>
    <message>
        <source>3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.</source>
        <translation>3. 各墩的比較和十三水相同：每墩一分，三墩全贏（**通殺**）再加三分。倒水的一方輸掉每一墩，還要支付對方的獎勵分。</translation>
    </message>
    <message>
        <source>Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):</source>
        <translation>無論對手持什麼牌都會支付的獎勵（雙方各自收取，差額易手）：</translation>
    </message>
    <message>
        <source>**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.</source>
        <translation>**尾墩**：順子 2，同花 4，葫蘆 6，鐵支 10，同花順 15，皇家同花順 25。</translation>
    </message>
    <message>
        <source>**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.</source>
        <translation>**中墩**：三條 2，順子 4，同花 8，葫蘆 12，鐵支 20，同花順 30，皇家同花順 50。</translation>
    </message>
    <message>
        <source>**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).</source>
        <translation>**頭墩**：一對 6 為 1 分，直到一對 A 為 9 分；三條從 10 分（三個 2）到 22 分（三個 A）。</translation>
    </message>
    <message>
        <source>Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.</source>
        <translation>頭墩一對 Q 或更好且沒有倒水，你就進入**范特西**：下一手你一次拿到十四張牌，私下擺好十三張並棄掉一張，在其他人行動之前完成。頭墩三條，或尾墩鐵支或更好，可以留在那裡。</translation>
    </message>
    <message>
        <source>Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.</source>
        <translation>點按一張牌，再點按一墩。有三張牌時，點按**棄牌**丟掉不要的那張。**完成**結束你的回合，**自動**讓電腦替你擺牌。電腦玩家會嘗試每一種擺法，並對每種擺法模擬很多次，選出最好的。</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.</source>
        <translation>把全部 52 張牌移到右上方的四個基礎牌堆，每堆一種花色，從 A 到 K。</translation>
    </message>
    <message>
        <source>Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.</source>
        <translation>各牌列按紅黑交替遞減疊放：紅 6 放在黑 7 上。一整串翻開的牌可以一次移動。只有 K，或以 K 開頭的一串牌，才能放進空列。從牌列移走一張牌會翻開它下面的牌。</translation>
    </message>
    <message>
        <source>Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.</source>
        <translation>翻開牌堆獲得更多的牌。抽 1 張模式每次翻一張；抽 3 張模式每次翻三張，只能打出最上面那張。牌堆用完時，廢牌堆會翻回去，這會扣分。</translation>
    </message>
    <message>
        <source>5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.</source>
        <translation>從廢牌堆移到牌列、翻開一張牌各得 5 分；移到基礎牌堆得 10 分；從基礎牌堆拿回一張扣 15 分；每次把廢牌堆翻回去扣 100 分（抽 1 張）或 20 分（抽 3 張）。</translation>
    </message>
    <message>
        <source>Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.</source>
        <translation>大多數隨機牌局可以解開，但不是全部。可解的牌局是經電腦證明能夠獲勝的牌局。每日牌局對所有人都一樣。提示找到獲勝路線時會沿著它走。</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.</source>
        <translation>把全部 52 張牌移到右上方的四個基礎堆，每堆一種花色，從 A 到 K。</translation>
    </message>
    <message>
        <source>Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.</source>
        <translation>所有牌都是翻開的。八列牌按紅黑交替遞減疊放：紅 6 放在黑 7 上。一個空當可以放任意一張牌。只有列末端的牌可以移動。</translation>
    </message>
    <message>
        <source>A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.</source>
        <translation>只要有足夠的空間周轉，一串牌就可以一次移動：空當和空列越多，能移動的串越長。點按一張牌，它會去能去的地方，或者拖動它。</translation>
    </message>
    <message>
        <source>Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.</source>
        <translation>幾乎每局都能解開。牌局編號與 Windows 的新接龍相同，這裡的第 1 局就是那裡的第 1 局。提示找到獲勝路線時會沿著它走。</translation>
    </message>
    <message>
        <source>Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.</source>
        <translation>把牌按同一花色從 K 到 A 遞減疊放。完成的一套花色會離開桌面。清掉全部八套即獲勝。</translation>
    </message>
    <message>
        <source>A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.</source>
        <translation>一張牌可以放在大一點的任意花色的牌上，但只有同一花色且按順序排列的牌才能一起移動。從列中移走一張牌會翻開它下面的牌。空列可以放任何牌或一串牌。</translation>
    </message>
    <message>
        <source>When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.</source>
        <translation>沒有可走的步時，點按牌堆發一行新牌，每列一張。只有沒有空列時才能發牌。</translation>
    </message>
    <message>
        <source>With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.</source>
        <translation>一種花色時遊戲很輕鬆，兩種需要計畫，四種則很難，許多牌局無法解開。可解的牌局是經電腦證明能夠獲勝的牌局。</translation>
    </message>
    <message>
        <source>You start with 500 points, lose one for every move, and win 100 for each suit you finish.</source>
        <translation>開局有 500 分，每走一步扣一分，每完成一套花色得 100 分。</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>你的手牌</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 張牌</translation>
    </message>
    <message>
        <source>their turn</source>
        <translation>輪到此人</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>加時</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>1 second</comment>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Raise to</source>
        <translation>加注到</translation>
    </message>
    <message>
        <source>Lower the raise</source>
        <translation>減少加注</translation>
    </message>
    <message>
        <source>Increase the raise</source>
        <translation>增加加注</translation>
    </message>
    <message>
        <source>Double the raise</source>
        <translation>加注翻倍</translation>
    </message>
    <message>
        <source>You are watching</source>
        <translation>你正在觀戰</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Take a seat</source>
        <translation>入座</translation>
    </message>
    <message>
        <source>There is no seat to take.</source>
        <translation>沒有可坐的座位。</translation>
    </message>
    <message>
        <source>Watching the computers</source>
        <translation>觀看電腦對局</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>手牌</translation>
    </message>
    <message>
        <source>Recording mode</source>
        <translation>錄製模式</translation>
    </message>
    <message>
        <source>No play beats that. Passing for you…</source>
        <translation>壓不過，自動過牌…</translation>
    </message>
    <message>
        <source>Only one play is allowed. It is selected for you.</source>
        <translation>只有一種出法，已為你選好。</translation>
    </message>
    <message>
        <source>These cards must be played. They are selected for you.</source>
        <translation>這些牌必須打出，已為你選好。</translation>
    </message>
    <message>
        <source>Only the bright cards can be played.</source>
        <translation>只能打出亮著的牌。</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>第 %1 局</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>觀戰</translation>
    </message>
    <message>
        <source>Ask for a seat</source>
        <translation>請求座位</translation>
    </message>
    <message>
        <source>Not your turn.</source>
        <translation>還沒輪到你。</translation>
    </message>
    <message>
        <source>Those cards do not make a play. Try a single, pair, three, or five cards.</source>
        <translation>這些牌不能組成牌型。請出單張、對子、三條或五張。</translation>
    </message>
    <message>
        <source>The first play must include the 3 of clubs.</source>
        <translation>第一手必須包含梅花3。</translation>
    </message>
    <message>
        <source>Beat the %1 or pass.</source>
        <translation>請壓過%1，或者過牌。</translation>
    </message>
    <message>
        <source>That play is not available.</source>
        <translation>不能這樣出牌。</translation>
    </message>
    <message>
        <source>Four of a kind!</source>
        <translation>鐵支！</translation>
    </message>
    <message>
        <source>Straight flush!</source>
        <translation>同花順！</translation>
    </message>
    <message>
        <source>Time's up · passed</source>
        <translation>時間到 · 已過牌</translation>
    </message>
    <message>
        <source>Time's up · played for you</source>
        <translation>時間到 · 已代你出牌</translation>
    </message>
    <message>
        <source>Round %1 · you %2</source>
        <translation>第%1局 · 你 %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>%1 Rules</source>
        <translation>%1規則</translation>
    </message>
    <message>
        <source>%1 ran out of time</source>
        <translation>%1 超時了</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>第 %1 手</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>本局結束</translation>
    </message>
    <message>
        <source>You hold the 3 of clubs: lead with it</source>
        <translation>你有梅花3：用它出牌</translation>
    </message>
    <message>
        <source>Your lead. Play anything.</source>
        <translation>輪到你領出，出什麼都行。</translation>
    </message>
    <message>
        <source>Beat the %1, or pass</source>
        <translation>壓過%1，或者過</translation>
    </message>
    <message>
        <source>Autopilot is playing for you…</source>
        <translation>自動代打中…</translation>
    </message>
    <message>
        <source>%1 is thinking…</source>
        <translation>%1 正在思考…</translation>
    </message>
    <message>
        <source>You lead with the 3 of clubs</source>
        <translation>你用梅花3領出</translation>
    </message>
    <message>
        <source>You lead</source>
        <translation>你領出</translation>
    </message>
    <message>
        <source>%1 leads with the 3 of clubs</source>
        <translation>%1 用梅花3領出</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1 領出</translation>
    </message>
    <message>
        <source>You went out first!</source>
        <translation>你最先出完！</translation>
    </message>
    <message>
        <source>%1 went out first</source>
        <translation>%1 最先出完</translation>
    </message>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>A computer player takes your seat.</source>
        <translation>電腦玩家將接替你的座位。</translation>
    </message>
    <message>
        <source>The table closes for everyone.</source>
        <translation>牌桌將對所有人關閉。</translation>
    </message>
    <message>
        <source>The running score will be lost.</source>
        <translation>目前積分將會遺失。</translation>
    </message>
    <message>
        <source>out</source>
        <translation>出完</translation>
    </message>
    <message>
        <source>A sharp player would pass here.</source>
        <translation>高手這裡會選擇過。</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>過</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>過</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>出牌</translation>
    </message>
    <message>
        <source>Next Round</source>
        <translation>下一局</translation>
    </message>
    <message>
        <source>Waiting for the host…</source>
        <translation>等待房主…</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>離開本局？</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <translation>離開牌局</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>繼續玩</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the four seats.</source>
        <translation>此重播已損壞：玩家的座位不在四個座位之中。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's dealt hands are not four hands of 13 different cards.</source>
        <translation>此重播已損壞：某一局發出的手牌不是四手各13張不同的牌。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's result does not have a score for every seat.</source>
        <translation>此重播已損壞：某一局的結果沒有列出每個座位的得分。</translation>
    </message>
    <message>
        <source>This replay is damaged: it holds no round that can be shown.</source>
        <translation>此重播已損壞：其中沒有可以顯示的牌局。</translation>
    </message>
    <message>
        <source>There is no stored Big Two replay yet. Turn on recording in the settings and play a round.</source>
        <translation>還沒有儲存的大老二重播。請在設定中開啟錄製，然後玩一局。</translation>
    </message>
    <message>
        <source>This replay could not be found or read.</source>
        <translation>找不到或無法讀取此重播。</translation>
    </message>
    <message>
        <source>The first team wins the deal</source>
        <translation>第一隊贏得本局</translation>
    </message>
    <message>
        <source>The second team wins the deal</source>
        <translation>第二隊贏得本局</translation>
    </message>
    <message>
        <source>Deal %1 of %2 · trick %3</source>
        <translation>第 %1 局（共 %2 局） · 第 %3 墩</translation>
    </message>
    <message>
        <source>%1 chose no trump suit</source>
        <translation>%1 定為無主</translation>
    </message>
    <message>
        <source>%1 chose %2 as trump</source>
        <translation>%1 定 %2 為主</translation>
    </message>
    <message>
        <source>%1 buried the bottom</source>
        <translation>%1 扣了底</translation>
    </message>
    <message>
        <source>Nobody declared. %1 is the banker and chooses the trump suit.</source>
        <translation>無人亮主。%1 是莊家，由其定主。</translation>
    </message>
    <message>
        <source>A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>重播根據記錄的牌，一手一手地重現整場比賽。不做任何猜測，也不詢問電腦玩家：這正是當時發生的一切。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to start that deal.</source>
        <translation>用箭頭逐手或逐墩查看，拖動進度條跳到某一墩，點一下局號即可從該局開始。</translation>
    </message>
    <message>
        <source>This game was recorded on a friend's device, so only that player's own cards are known.</source>
        <translation>這局遊戲是在朋友的裝置上記錄的，因此只知道那位玩家自己的牌。</translation>
    </message>
    <message>
        <source>This replay holds no deal to show.</source>
        <translation>此重播中沒有可顯示的牌局。</translation>
    </message>
    <message>
        <source>There is no stored Shengji replay yet. Turn on recording in the settings and play a deal.</source>
        <translation>還沒有儲存的升級重播。請在設定中開啟錄製，然後玩一局。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重播</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>第 %1 局，共 %2 局</translation>
    </message>
    <message>
        <source>The cards are dealt. Everyone's hand is face up.</source>
        <translation>牌已發好。所有人的手牌都亮開了。</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>你過牌</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 過牌</translation>
    </message>
    <message>
        <source>You play</source>
        <translation>你出牌</translation>
    </message>
    <message>
        <source>%1 plays</source>
        <translation>%1 出牌</translation>
    </message>
    <message>
        <source>You win the round</source>
        <translation>你贏了這一局</translation>
    </message>
    <message>
        <source>%1 wins the round</source>
        <translation>%1 贏了這一局</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>輪到</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>輪次</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>上一輪</translation>
    </message>
    <message>
        <source>Previous play</source>
        <translation>上一手</translation>
    </message>
    <message>
        <source>Next play</source>
        <translation>下一手</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>下一輪</translation>
    </message>
    <message>
        <source>Hide other hands</source>
        <translation>隱藏其他手牌</translation>
    </message>
    <message>
        <source>Show all hands</source>
        <translation>顯示所有手牌</translation>
    </message>
    <message>
        <source>A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>重播根據記錄的牌，一手一手地重現整局遊戲。不做任何猜測，也不詢問電腦玩家：這正是當時發生的一切。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round.</source>
        <translation>用箭頭逐手或逐輪查看，拖動進度條跳到某一輪，點一下局號即可從該局開始。</translation>
    </message>
    <message>
        <source>Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.</source>
        <translation>亮開的手牌會顯示每個人的牌。將其隱藏，就能像當時的玩家一樣觀看這局遊戲。</translation>
    </message>
    <message>
        <source>This replay cannot be shown</source>
        <translation>無法顯示此重播</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Watch the Computers Play</source>
        <translation>觀看電腦對局</translation>
    </message>
    <message>
        <source>Pick a game and sit back. Pause, speed it up, or take a seat any time.</source>
        <translation>選一個遊戲，輕鬆觀看。可隨時暫停、加速或入座。</translation>
    </message>
    <message>
        <source>Chinese games</source>
        <translation>中式遊戲</translation>
    </message>
    <message>
        <source>Western games</source>
        <translation>西式遊戲</translation>
    </message>
    <message>
        <source>Sit &amp; Go</source>
        <translation>坐滿即玩</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>觀戰</translation>
    </message>
    <message>
        <source>A saved game will be replaced</source>
        <translation>已儲存的牌局將被取代</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>開始新牌局</translation>
    </message>
    <message>
        <source>You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.</source>
        <translation>你有一局已儲存的撲克牌局。新牌局會取代它。若要保留，請改從撲克室繼續。</translation>
    </message>
    <message>
        <source>You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead.</source>
        <translation>你有一局已儲存的%1牌局。新牌局會取代它。若要保留，請改從棋牌室繼續。</translation>
    </message>
    <message>
        <source>Card Room</source>
        <translation>棋牌室</translation>
    </message>
    <message>
        <source>Vadedod Ored Ireze</source>
        <translation>Vadedod Ored Ireze</translation>
    </message>
    <message>
        <source>Solitaire, Big Two, Dou Dizhu, Shengji and Chinese Poker. Play the computer, or set up a table and let friends nearby join.</source>
        <translation>紙牌接龍、大老二、鬥地主、升級和十三水。與電腦對戰，或開一張桌子，讓附近的朋友加入。</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em and Twenty-One: tournaments, cash tables and the dealer&apos;s table, with the computer or friends nearby.</source>
        <translation>德州撲克和二十一點：錦標賽、現金桌和莊家桌，與電腦或附近的朋友同玩。</translation>
    </message>
    <message>
        <source>Pick a door. Every room plays differently.</source>
        <translation>選一扇門。每個房間玩法各不相同。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>No ads</source>
        <translation>無廣告</translation>
    </message>
    <message>
        <source>Play money</source>
        <translation>遊戲幣</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>風格</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The dealer, %1</source>
        <translation>荷官，%1</translation>
    </message>
    <message>
        <source>Dealers on duty today</source>
        <translation>今日當值荷官</translation>
    </message>
    <message>
        <source>Level %1, %2 belt</source>
        <translation>等級 %1，%2腰帶</translation>
    </message>
    <message>
        <source>%1 belt</source>
        <translation>%1腰帶</translation>
    </message>
    <message>
        <source>%1 / %2 XP to level %3</source>
        <translation>%1 / %2 經驗，升至 %3 級</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Daily bonus ready</source>
        <translation>每日獎勵可領取</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>新手</translation>
    </message>
    <message>
        <source>Disciple</source>
        <translation>弟子</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>戰士</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大師</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>宗師</translation>
    </message>
    <message>
        <source>The hand history is full. The next hand replaces the oldest one (starred hands are kept).</source>
        <translation>牌局紀錄已滿。下一手牌將取代最早的一手（已加星號的牌局會保留）。</translation>
    </message>
    <message>
        <source>The history is full. The next recording replaces the oldest one.</source>
        <translation>紀錄已滿。下一次錄製將取代最早的一筆。</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>對局紀錄</translation>
    </message>
    <message>
        <source>No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.</source>
        <translation>還沒有儲存的對局。開啟錄製（在設定中，或在開設牌桌時），你的對局就會保存在這裡。</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>匯出紀錄</translation>
    </message>
    <message>
        <source>Share log</source>
        <translation>分享紀錄</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>複製紀錄</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>紀錄已複製</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>levels %1 – %2</source>
        <translation>級別 %1 – %2</translation>
    </message>
    <message>
        <source>partial view</source>
        <translation>部分視角</translation>
    </message>
    <message>
        <source>from a saved game</source>
        <translation>來自存檔</translation>
    </message>
    <message>
        <source>First team won</source>
        <translation>第一隊獲勝</translation>
    </message>
    <message>
        <source>Second team won</source>
        <translation>第二隊獲勝</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負</translation>
    </message>
    <message>
        <source>Set up a table</source>
        <translation>開設牌桌</translation>
    </message>
    <message>
        <source>Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.</source>
        <translation>選擇遊戲。然後立即與電腦對戰，或等待其他人加入。空座位由電腦來打，之後到來的人可以接手其中一個座位，或者只是旁觀。</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em</source>
        <translation>德州撲克</translation>
    </message>
    <message>
        <source>Twenty-One</source>
        <translation>二十一點</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>賽制</translation>
    </message>
    <message>
        <source>Cash table</source>
        <translation>現金桌</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>節奏</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Record this game</source>
        <translation>記錄本局</translation>
    </message>
    <message>
        <source>Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.</source>
        <translation>保存你打的每一手牌，可在 Vadedod Ored Ireze 的牌局紀錄中重播。</translation>
    </message>
    <message>
        <source>Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.</source>
        <translation>保存本場的重播，可在 Vadedod Ored Ireze 的對局紀錄中再次觀看。</translation>
    </message>
    <message>
        <source>Keep a replay you can watch again from Game history in the Card Room.</source>
        <translation>保存重播，可在棋牌室的對局紀錄中再次觀看。</translation>
    </message>
    <message>
        <source>Play the Computer Now</source>
        <translation>立即與電腦對戰</translation>
    </message>
    <message>
        <source>Start right away. Nobody else can see this table.</source>
        <translation>馬上開始。其他人看不到這張牌桌。</translation>
    </message>
    <message>
        <source>Wait for Players</source>
        <translation>等待玩家</translation>
    </message>
    <message>
        <source>Open the table to people nearby. Start when you like.</source>
        <translation>向附近的人開放牌桌。想開始時再開始。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Deep Stack</source>
        <translation>深籌碼</translation>
    </message>
    <message>
        <source>1,500 chips. Blinds rise every 8 hands.</source>
        <translation>1,500 籌碼。每 8 手提升一次盲注。</translation>
    </message>
    <message>
        <source>1,000 chips. Blinds rise every 5 hands. Quick and sharp.</source>
        <translation>1,000 籌碼。每 5 手提升一次盲注。節奏快，出手要準。</translation>
    </message>
    <message>
        <source>3,000 chips. Blinds rise every 10 hands. Room to outplay people.</source>
        <translation>3,000 籌碼。每 10 手提升一次盲注。有足夠空間打出技術。</translation>
    </message>
    <message>
        <source>4 players. Shed your cards first. 2 is the highest card.</source>
        <translation>4 人。先出完手牌者勝。2 是最大的牌。</translation>
    </message>
    <message>
        <source>3 players. Bid to be the landlord against two peasants. Bombs and the rocket.</source>
        <translation>3 人。叫分當地主，對抗兩名農民。炸彈與火箭。</translation>
    </message>
    <message>
        <source>4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.</source>
        <translation>4 人 2 隊。主牌、拖拉機與分數。從 2 升到 A。</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.</source>
        <translation>以 21 點擊敗莊家。加倍、分牌、保險。黑傑克賠 3 比 2。</translation>
    </message>
    <message>
        <source>Concourse</source>
        <translation>大廳</translation>
    </message>
    <message>
        <source>Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.</source>
        <translation>立即與電腦對戰，或等待附近的朋友加入。空位由電腦補上。</translation>
    </message>
    <message>
        <source>Resume %1</source>
        <translation>繼續%1</translation>
    </message>
    <message>
        <source>Their seats are kept: %1</source>
        <translation>已為他們保留座位：%1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丟棄</translation>
    </message>
    <message>
        <source>Sit &amp; Go tournaments and cash tables</source>
        <translation>坐滿即玩錦標賽與現金桌</translation>
    </message>
    <message>
        <source>Play the computer</source>
        <translation>與電腦對戰</translation>
    </message>
    <message>
        <source>Start a game right away.</source>
        <translation>馬上開局。</translation>
    </message>
    <message>
        <source>Discard the saved game?</source>
        <translation>丟棄已儲存的對局？</translation>
    </message>
    <message>
        <source>The chip counts are lost.</source>
        <translation>各家的籌碼數將會遺失。</translation>
    </message>
    <message>
        <source>The scores and levels are lost.</source>
        <translation>分數和級數將會遺失。</translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Place your bet.</source>
        <translation>請下注。</translation>
    </message>
    <message>
        <source>Here are some fresh chips.</source>
        <translation>給您一些新籌碼。</translation>
    </message>
    <message>
        <source>New shoe.</source>
        <translation>換新牌靴。</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <translation>黑傑克！</translation>
    </message>
    <message>
        <source>Insurance?</source>
        <translation>要保險嗎？</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <translation>莊家是黑傑克。</translation>
    </message>
    <message>
        <source>No blackjack. Play on.</source>
        <translation>沒有黑傑克，繼續。</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>莊家爆牌。</translation>
    </message>
    <message>
        <source>Dealer has %1.</source>
        <translation>莊家是%1點。</translation>
    </message>
    <message>
        <source>That is not available now.</source>
        <translation>現在不能這樣做。</translation>
    </message>
    <message>
        <source>Not enough chips to double.</source>
        <translation>籌碼不夠加倍。</translation>
    </message>
    <message>
        <source>Not enough chips to split.</source>
        <translation>籌碼不夠分牌。</translation>
    </message>
    <message>
        <source>Not enough chips for insurance.</source>
        <translation>籌碼不夠買保險。</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>爆牌</translation>
    </message>
    <message>
        <source>Too many.</source>
        <translation>爆了。</translation>
    </message>
    <message>
        <source>Twenty-one!</source>
        <translation>二十一點！</translation>
    </message>
    <message>
        <source>Time's up · stand</source>
        <translation>時間到 · 停牌</translation>
    </message>
    <message>
        <source>Blackjack · +%1</source>
        <translation>黑傑克 · +%1</translation>
    </message>
    <message>
        <source>You win · +%1</source>
        <translation>你贏了 · +%1</translation>
    </message>
    <message>
        <source>Tap a card first, then a row.</source>
        <translation>先點一張牌，再點一墩。</translation>
    </message>
    <message>
        <source>The %1 is full.</source>
        <translation>%1已滿。</translation>
    </message>
    <message>
        <source>Throw one card away.</source>
        <translation>請棄掉一張牌。</translation>
    </message>
    <message>
        <source>Tap the card to throw away.</source>
        <translation>點一下要棄掉的牌。</translation>
    </message>
    <message>
        <source>Nothing is thrown away this turn.</source>
        <translation>這一輪不用棄牌。</translation>
    </message>
    <message>
        <source>Place every card (and throw one away) first.</source>
        <translation>請先放好所有的牌（並棄掉一張）。</translation>
    </message>
    <message>
        <source>Only the %1 has room: placed for you.</source>
        <translation>只有%1還有空位：已代你放好。</translation>
    </message>
    <message>
        <source>The last card is the one to throw away.</source>
        <translation>最後一張就是要棄掉的牌。</translation>
    </message>
    <message>
        <source>Suggestion: %1.</source>
        <translation>建議：%1。</translation>
    </message>
    <message>
        <source>Suggestion: %1; throw away %2.</source>
        <translation>建議：%1；棄掉%2。</translation>
    </message>
    <message>
        <source>Time&apos;s up · placed for you</source>
        <translation>時間到 · 已代你擺牌</translation>
    </message>
    <message>
        <source>Fantasyland!</source>
        <translation>范特西！</translation>
    </message>
    <message>
        <source>Foul · %1</source>
        <translation>倒水 · %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>平手</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>檯呢</translation>
    </message>
    <message>
        <source>The table cloth and rail</source>
        <translation>檯面與檯邊</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>牌背</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>紙牌</translation>
    </message>
    <message>
        <source>Four-colour suits are easier to tell apart at a glance</source>
        <translation>四色花色一眼就能分清</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <translation>四色花色</translation>
    </message>
    <message>
        <source>Larger cards</source>
        <translation>大號紙牌</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>頭像</translation>
    </message>
    <message>
        <source>How you look at the table</source>
        <translation>你在牌桌上的樣子</translation>
    </message>
    <message>
        <source>Players at a nearby table see a picture made from your name.</source>
        <translation>附近牌桌的玩家會看到由你的名字產生的圖像。</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖案</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>姓名首字母</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>顏色 %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>頭像框</translation>
    </message>
    <message>
        <source>On duty today</source>
        <translation>今日當班</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>荷官</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>獎勵</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>每日獎勵</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>已領取</translation>
    </message>
    <message>
        <source>Claim +%1</source>
        <translation>領取 +%1</translation>
    </message>
    <message>
        <source>Today&apos;s missions</source>
        <translation>今日任務</translation>
    </message>
    <message>
        <source>New ones every day</source>
        <translation>每天都有新任務</translation>
    </message>
    <message>
        <source>Belts</source>
        <translation>腰帶</translation>
    </message>
    <message>
        <source>Rank by level</source>
        <translation>按等級定段</translation>
    </message>
    <message>
        <source>Opens next</source>
        <translation>即將解鎖</translation>
    </message>
    <message>
        <source>Style items you unlock by levelling up</source>
        <translation>升級即可解鎖的外觀</translation>
    </message>
    <message>
        <source>Everything is unlocked.</source>
        <translation>全部已解鎖。</translation>
    </message>
    <message>
        <source>Open Style</source>
        <translation>開啟外觀</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>成就</translation>
    </message>
    <message>
        <source>%1 of %2 earned · +%3 XP each</source>
        <translation>已獲得 %1/%2 · 每個 +%3 經驗</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>友善</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>犀利</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 分鐘</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%2 局勝 %1 · %3</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>%2 人中第 %1 名</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1（共 %2）</translation>
    </message>
    <message>
        <source>%1 XP in all · %2 to level %3</source>
        <translation>共 %1 經驗 · 距 %3 級還差 %2</translation>
    </message>
    <message>
        <source>Next rank: %1, at level %2</source>
        <translation>下一段位：%1，%2 級</translation>
    </message>
    <message>
        <source>Next belt: %1, at level %2</source>
        <translation>下一腰帶：%1，%2 級</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1 級</translation>
    </message>
    <message>
        <source>Start a streak</source>
        <translation>開始連續簽到</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>全部遊戲</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>已玩</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>按遊戲</translation>
    </message>
    <message>
        <source>Tap a game for its own numbers. Hold&apos;em counts hands; the other games count rounds or finished games.</source>
        <translation>點一個遊戲查看它自己的數字。德州撲克按手數計，其他遊戲按局數或完成的牌局計。</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>已玩手數</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>贏得的最大底池</translation>
    </message>
    <message>
        <source>Best hand won</source>
        <translation>贏牌的最好牌型</translation>
    </message>
    <message>
        <source>How you play at Hold&apos;em</source>
        <translation>你的德州撲克打法</translation>
    </message>
    <message>
        <source>From the hands you recorded in Hand History (recording is off until you turn it on).</source>
        <translation>來自你在牌局紀錄中錄下的手牌（錄製預設關閉，需自行開啟）。</translation>
    </message>
    <message>
        <source>Hold&apos;em tournaments</source>
        <translation>德州撲克錦標賽</translation>
    </message>
    <message>
        <source>Best finish</source>
        <translation>最好名次</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>還沒有玩過。</translation>
    </message>
    <message>
        <source>Chips won or lost, in all</source>
        <translation>籌碼輸贏合計</translation>
    </message>
    <message>
        <source>Points, in all</source>
        <translation>總分</translation>
    </message>
    <message>
        <source>Best round</source>
        <translation>最佳一局</translation>
    </message>
    <message>
        <source>Chips now</source>
        <translation>目前籌碼</translation>
    </message>
    <message>
        <source>Most chips ever</source>
        <translation>歷史最多籌碼</translation>
    </message>
    <message>
        <source>Play 10 hands to see your style.</source>
        <translation>玩滿 10 手即可看到你的風格。</translation>
    </message>
    <message>
        <source>Loose and passive: you see many flops and call a lot.</source>
        <translation>鬆弱型：你看很多翻牌，經常跟注。</translation>
    </message>
    <message>
        <source>Tight and careful: you wait for good hands.</source>
        <translation>緊而謹慎：你等待好牌。</translation>
    </message>
    <message>
        <source>Loose and aggressive: you play many hands and push.</source>
        <translation>鬆凶型：你玩很多手牌並主動施壓。</translation>
    </message>
    <message>
        <source>Tight and aggressive: few hands, played hard.</source>
        <translation>緊凶型：手牌少，打得狠。</translation>
    </message>
    <message>
        <source>%1 felt</source>
        <translation>%1檯呢</translation>
    </message>
    <message>
        <source>%1 avatar frame</source>
        <translation>%1頭像框</translation>
    </message>
    <message>
        <source>%1, opens at level %2</source>
        <translation>%1,%2 級解鎖</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>難度</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Show the dealer</source>
        <translation>顯示荷官</translation>
    </message>
    <message>
        <source>Recording is off until you turn it on. Games against the computer that you only watch are never recorded.</source>
        <translation>錄製預設關閉，需自行開啟。只觀看的電腦對局不會錄製。</translation>
    </message>
    <message>
        <source>Record my games</source>
        <translation>錄製我的牌局</translation>
    </message>
    <message>
        <source>Clear game history</source>
        <translation>清除對局紀錄</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>計時</translation>
    </message>
    <message>
        <source>When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.</source>
        <translation>時間用完時，能過牌就過牌，否則棄牌。下一手總由荷官自動發牌。紙牌遊戲（大老二、鬥地主、升級）使用同一計時：時間到時會替你出一手穩妥的牌。</translation>
    </message>
    <message>
        <source>Odds coach</source>
        <translation>勝率教練</translation>
    </message>
    <message>
        <source>Shows your chance to win and whether the price to call is worth it.</source>
        <translation>顯示你的勝率，以及跟注是否划算。</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>重設統計</translation>
    </message>
    <message>
        <source>Reset Level and Rewards</source>
        <translation>重設等級與獎勵</translation>
    </message>
    <message>
        <source>Delete all saved games?</source>
        <translation>刪除所有已儲存的牌局？</translation>
    </message>
    <message>
        <source>Every recorded game and Hold&apos;em hand is removed from this device, starred ones too.</source>
        <translation>所有錄下的牌局和德州撲克手牌都會從本機刪除，加星的也一樣。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Reset your level, belt, missions and achievements?</source>
        <translation>重設你的等級、腰帶、任務和成就？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>重設所有統計？</translation>
    </message>
    <message>
        <source>Your Hold&apos;em figures and every card game&apos;s records are cleared, and your chips go back to 1,000. Your level and rewards stay.</source>
        <translation>你的德州撲克數據和所有紙牌遊戲的戰績都會清除，籌碼回到 1,000。等級和獎勵保留。</translation>
    </message>
    <message>
        <source>Hands analysed</source>
        <translation>分析手數</translation>
    </message>
    <message>
        <source>Hands you play</source>
        <translation>入池率</translation>
    </message>
    <message>
        <source>Raise before the flop</source>
        <translation>翻牌前加注</translation>
    </message>
    <message>
        <source>See the flop</source>
        <translation>看到翻牌</translation>
    </message>
    <message>
        <source>Raises per call after the flop</source>
        <translation>翻牌後加注與跟注之比</translation>
    </message>
    <message>
        <source>Showdowns won</source>
        <translation>攤牌獲勝</translation>
    </message>
    <message>
        <source>Could not connect to the table. Check that this computer is on the same local network as the host and that the Avahi service is running, and try again.</source>
        <translation>無法連線到牌桌。請確認這台電腦與房主在同一個區域網路中，並且 Avahi 服務正在執行，然後再試一次。</translation>
    </message>
    <message>
        <source>Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.</source>
        <translation>其他人看不到這張牌桌：附近的牌桌需要這台電腦執行 Avahi 服務（avahi-daemon）。</translation>
    </message>
    <message>
        <source>Others cannot see this table. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>其他人看不到這張牌桌。請確認 Avahi 服務正在執行，並且這台電腦與其他玩家在同一個區域網路中。</translation>
    </message>
    <message>
        <source>Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.</source>
        <translation>附近的牌桌需要 Avahi 服務（avahi-daemon），但這台電腦上沒有執行。</translation>
    </message>
    <message>
        <source>Nearby tables are not available: a part of this program is missing. Installing it again may help.</source>
        <translation>無法使用附近的牌桌：本程式缺少一部分。重新安裝可能會有幫助。</translation>
    </message>
    <message>
        <source>Could not search for tables. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>無法搜尋牌桌。請確認 Avahi 服務正在執行，並且這台電腦與其他玩家在同一個區域網路中。</translation>
    </message>
    <message>
        <source>Nobody bid. New deal.</source>
        <translation>無人叫分，重新發牌。</translation>
    </message>
    <message>
        <source>You are the landlord</source>
        <translation>你是地主</translation>
    </message>
    <message>
        <source>%1 is the landlord</source>
        <translation>%1 是地主</translation>
    </message>
    <message>
        <source>Bomb!  ×2</source>
        <translation>炸彈！  ×2</translation>
    </message>
    <message>
        <source>Rocket!  ×2</source>
        <translation>火箭！  ×2</translation>
    </message>
    <message>
        <source>Spring!  ×2</source>
        <translation>春天！  ×2</translation>
    </message>
    <message>
        <source>Reverse spring!  ×2</source>
        <translation>反春！  ×2</translation>
    </message>
    <message>
        <source>Time's up</source>
        <translation>時間到</translation>
    </message>
    <message>
        <source>Too weak.</source>
        <translation>牌太小。</translation>
    </message>
    <message>
        <source>BUBBLE</source>
        <translation>泡沫圈</translation>
    </message>
    <message>
        <source>IN THE MONEY</source>
        <translation>進入獎勵圈</translation>
    </message>
    <message>
        <source>HEADS-UP</source>
        <translation>單挑</translation>
    </message>
    <message>
        <source>The next player out finishes without a prize.</source>
        <translation>下一位出局的玩家將無緣獎勵。</translation>
    </message>
    <message>
        <source>Everyone left has won something.</source>
        <translation>剩下的每個人都有所收穫。</translation>
    </message>
    <message>
        <source>Two players left.</source>
        <translation>只剩兩名玩家。</translation>
    </message>
    <message>
        <source>Check / Fold</source>
        <translation>過牌 / 棄牌</translation>
    </message>
    <message>
        <source>Call any</source>
        <translation>跟任何注</translation>
    </message>
    <message>
        <source>All in!</source>
        <translation>全下！</translation>
    </message>
    <message>
        <source>What a pot!</source>
        <translation>好大的底池！</translation>
    </message>
    <message>
        <source>The bubble!</source>
        <translation>泡沫圈到了！</translation>
    </message>
    <message>
        <source>In the money</source>
        <translation>進入獎勵圈</translation>
    </message>
    <message>
        <source>Heads-up!</source>
        <translation>單挑！</translation>
    </message>
    <message>
        <source>Blinds up!</source>
        <translation>盲注上漲！</translation>
    </message>
    <message>
        <source>BLINDS UP</source>
        <translation>盲注上漲</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>祝你好運！</translation>
    </message>
    <message>
        <source>A big one!</source>
        <translation>大獎！</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>開始吧！</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>冠軍！</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>翻牌</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>轉牌</translation>
    </message>
    <message>
        <source>River</source>
        <translation>河牌</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>謝謝你！</translation>
    </message>
    <message>
        <source>Thanks, %1!</source>
        <translation>謝謝，%1！</translation>
    </message>
    <message>
        <source>friend</source>
        <translation>朋友</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>步數 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>Your game is saved. You can pick it up where you left off.</source>
        <translation>遊戲已儲存，可以從離開的地方繼續。</translation>
    </message>
    <message>
        <source>Deal Again</source>
        <translation>重發本局</translation>
    </message>
    <message>
        <source>New Deal</source>
        <translation>新牌局</translation>
    </message>
    <message>
        <source>New Deal · %1</source>
        <translation>新牌局 · %1</translation>
    </message>
    <message>
        <source>Winnable Deal</source>
        <translation>可解牌局</translation>
    </message>
    <message>
        <source>Daily Deal</source>
        <translation>每日牌局</translation>
    </message>
    <message>
        <source>Watch It Solve Itself</source>
        <translation>觀看自動解牌</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>已解開！</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>你贏了！</translation>
    </message>
    <message>
        <source>The next deal starts by itself.</source>
        <translation>下一局會自動開始。</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>可解</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每日</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>最佳用時！</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>最少步數！</translation>
    </message>
    <message>
        <source>New best score!</source>
        <translation>最高得分！</translation>
    </message>
    <message>
        <source>No moves left. Try undo, or start a new game.</source>
        <translation>已無可走的牌。試試復原，或開始新遊戲。</translation>
    </message>
    <message>
        <source>%1 is deciding…</source>
        <translation>%1 正在決定…</translation>
    </message>
    <message>
        <source>Highest bid is %1. Outbid it or pass.</source>
        <translation>最高叫分為 %1。加叫或不叫。</translation>
    </message>
    <message>
        <source>Bid 1, 2 or 3 to be the landlord, or pass</source>
        <translation>叫 1、2 或 3 分當地主，或不叫</translation>
    </message>
    <message>
        <source>BID %1</source>
        <translation>叫 %1 分</translation>
    </message>
    <message>
        <source>NO BID</source>
        <translation>不叫</translation>
    </message>
    <message>
        <source>LANDLORD</source>
        <translation>地主</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>地主</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>農民</translation>
    </message>
    <message>
        <source>You bid %1</source>
        <translation>你叫了 %1 分</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>叫 %1 分</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>你不叫</translation>
    </message>
    <message>
        <source>The landlord wins</source>
        <translation>地主獲勝</translation>
    </message>
    <message>
        <source>The peasants win</source>
        <translation>農民獲勝</translation>
    </message>
    <message>
        <source>Spring ×2</source>
        <translation>春天 ×2</translation>
    </message>
    <message>
        <source>landlord</source>
        <translation>地主</translation>
    </message>
    <message>
        <source>peasant</source>
        <translation>農民</translation>
    </message>
    <message>
        <source>Landlord's three</source>
        <translation>地主的三張</translation>
    </message>
    <message>
        <source>Extra three</source>
        <translation>底牌三張</translation>
    </message>
    <message>
        <source>No bid</source>
        <translation>不叫</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>底池</translation>
    </message>
    <message>
        <source>The connection to the online account failed.</source>
        <translation>與線上帳號的連線失敗。</translation>
    </message>
    <message>
        <source>The online account refused the address or password. Check them in Settings.</source>
        <translation>線上帳號拒絕了地址或密碼。請在設定中檢查。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted, so the connection was not made.</source>
        <translation>無法信任伺服器的憑證，因此未建立連線。</translation>
    </message>
    <message>
        <source>Could not reach the server of the online account.</source>
        <translation>無法連上線上帳號的伺服器。</translation>
    </message>
    <message>
        <source>The connection to the online account was lost.</source>
        <translation>與線上帳號的連線已中斷。</translation>
    </message>
    <message>
        <source>The message is too large to send.</source>
        <translation>訊息太大，無法傳送。</translation>
    </message>
    <message>
        <source>Online play is not available: a part of this program is missing. Installing it again may help.</source>
        <translation>無法使用線上遊戲：本程式缺少一部分。重新安裝可能會有幫助。</translation>
    </message>
    <message>
        <source>Could not set up the online table.</source>
        <translation>無法設定線上牌桌。</translation>
    </message>
    <message>
        <source>ALL IN</source>
        <translation>全下</translation>
    </message>
    <message>
        <source>Says %1</source>
        <translation>說：%1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>傳送 %1</translation>
    </message>
    <message>
        <source>Tip the dealer · %1</source>
        <translation>給荷官小費 · %1</translation>
    </message>
    <message>
        <source>Tip the dealer between hands</source>
        <translation>在兩手牌之間給荷官小費</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the three seats.</source>
        <translation>此重播已損壞：玩家的座位不是三個座位之一。</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.</source>
        <translation>此重播已損壞：某一局的牌不是同一副牌中的三手各 17 張加 3 張底牌。</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's result does not name its seats or score every seat.</source>
        <translation>此重播已損壞：某一局的結果沒有指明座位，或沒有給每個座位記分。</translation>
    </message>
    <message>
        <source>There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round.</source>
        <translation>還沒有儲存的鬥地主重播。請在設定中開啟錄製並打一局。</translation>
    </message>
    <message>
        <source>You pass on the bid</source>
        <translation>你不叫</translation>
    </message>
    <message>
        <source>%1 passes on the bid</source>
        <translation>%1 不叫</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 叫 %2 分</translation>
    </message>
    <message>
        <source>You play a bomb!</source>
        <translation>你出了炸彈！</translation>
    </message>
    <message>
        <source>%1 plays a bomb!</source>
        <translation>%1 出了炸彈！</translation>
    </message>
    <message>
        <source>You win as landlord</source>
        <translation>你作為地主獲勝</translation>
    </message>
    <message>
        <source>%1 wins as landlord</source>
        <translation>%1 作為地主獲勝</translation>
    </message>
    <message>
        <source>Landlord: %1</source>
        <translation>地主：%1</translation>
    </message>
    <message>
        <source>%1: no bid</source>
        <translation>%1：不叫</translation>
    </message>
    <message>
        <source>%1: bid %2</source>
        <translation>%1：叫 %2 分</translation>
    </message>
    <message>
        <source>The landlord wins the round</source>
        <translation>地主贏得本局</translation>
    </message>
    <message>
        <source>The peasants win the round</source>
        <translation>農民贏得本局</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>春天</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>叫分</translation>
    </message>
    <message>
        <source>%1 declines insurance</source>
        <translation>%1 不買保險</translation>
    </message>
    <message>
        <source>%1 doubles down</source>
        <translation>%1 加倍</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 要牌</translation>
    </message>
    <message>
        <source>%1 splits</source>
        <translation>%1 分牌</translation>
    </message>
    <message>
        <source>%1 stands</source>
        <translation>%1 停牌</translation>
    </message>
    <message>
        <source>%1 surrenders</source>
        <translation>%1 投降</translation>
    </message>
    <message>
        <source>%1 takes insurance</source>
        <translation>%1 買保險</translation>
    </message>
    <message>
        <source>A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened.</source>
        <translation>重播根據記錄的牌和決定，一局一局重現對局。沒有任何猜測：完全是當時發生的情況。</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>加 %1</translation>
    </message>
    <message>
        <source>BJ</source>
        <translation>BJ</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <translation>黑傑克</translation>
    </message>
    <message>
        <source>BLACKJACK +%1</source>
        <translation>黑傑克 +%1</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>黑傑克賠 3 比 2</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>爆牌</translation>
    </message>
    <message>
        <source>BUST %1</source>
        <translation>爆牌 %1</translation>
    </message>
    <message>
        <source>Basic strategy says: double down.</source>
        <translation>基本策略：加倍。</translation>
    </message>
    <message>
        <source>Basic strategy says: hit.</source>
        <translation>基本策略：要牌。</translation>
    </message>
    <message>
        <source>Basic strategy says: split.</source>
        <translation>基本策略：分牌。</translation>
    </message>
    <message>
        <source>Basic strategy says: stand.</source>
        <translation>基本策略：停牌。</translation>
    </message>
    <message>
        <source>Basic strategy says: surrender.</source>
        <translation>基本策略：投降。</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>下注</translation>
    </message>
    <message>
        <source>Bust · %1</source>
        <translation>爆牌 · %1</translation>
    </message>
    <message>
        <source>Clear bet</source>
        <translation>清除下注</translation>
    </message>
    <message>
        <source>DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1</source>
        <translation>莊家 17 點停牌 · 保險賠 2 比 1</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>加倍</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>發牌</translation>
    </message>
    <message>
        <source>You are %1 in chips.</source>
        <translation>你的籌碼排名%1。</translation>
    </message>
    <message>
        <source>You are %1 in chips · below the average.</source>
        <translation>你的籌碼排名%1 · 低於平均。</translation>
    </message>
    <message>
        <source>You are %1 in chips · above the average.</source>
        <translation>你的籌碼排名%1 · 高於平均。</translation>
    </message>
    <message>
        <source>Play-money prizes are XP. %1 XP in all.</source>
        <translation>獎勵為經驗值（非真錢）。共 %1 經驗。</translation>
    </message>
    <message>
        <source>Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.</source>
        <translation>獎池 ×%1：%2 經驗的獎池變為 %3 經驗。這樣的倍數 %4 次才出 1 次。</translation>
    </message>
    <message>
        <source>Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.</source>
        <translation>盲注固定為 %1 / %2。輸光後可花 %3 重新買入。不發獎勵，想玩多久都行。</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>winner takes all</source>
        <translation>贏家通吃</translation>
    </message>
    <message>
        <source>top three paid</source>
        <translation>前三名有獎</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 經驗</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>%1 次中 1 次</translation>
    </message>
    <message>
        <source>+%1 XP</source>
        <translation>+%1 經驗</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>hands %1–%2</source>
        <translation>第%1–%2手</translation>
    </message>
    <message>
        <source>The host can start a rematch.</source>
        <translation>房主可以開始再戰。</translation>
    </message>
    <message>
        <source>If you give it up you keep watching, and you can ask for a seat again.</source>
        <translation>讓出座位後你可以繼續觀戰，之後還能再請求座位。</translation>
    </message>
    <message>
        <source>Give Up the Seat</source>
        <translation>讓出座位</translation>
    </message>
    <message>
        <source>%1 to win</source>
        <translation>勝率 %1</translation>
    </message>
    <message>
        <source>· need %1</source>
        <translation>· 需要 %1</translation>
    </message>
    <message>
        <source>Ask %1 for the seat</source>
        <translation>向%1請求座位</translation>
    </message>
    <message>
        <source>%1 would like your seat.</source>
        <translation>%1想要你的座位。</translation>
    </message>
    <message>
        <source>Your game will be lost.</source>
        <translation>本局將會遺失。</translation>
    </message>
    <message>
        <source>A watched table is not saved.</source>
        <translation>觀戰的牌桌不會儲存。</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game is saved: resume it from the Poker Room.</source>
        <translation>牌桌將對所有人關閉。仍在桌上的玩家會回到選單。本局已儲存，可從撲克室繼續。</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game will be lost.</source>
        <translation>牌桌將對所有人關閉。仍在桌上的玩家會回到選單。本局將會遺失。</translation>
    </message>
    <message>
        <source>Your game is saved: resume it from the Poker Room.</source>
        <translation>本局已儲存，可從撲克室繼續。</translation>
    </message>
    <message>
        <source>Your game will be lost: a table is saved once its first hand is over.</source>
        <translation>本局將會遺失：牌桌要在第一手牌結束後才會儲存。</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>牌局紀錄</translation>
    </message>
    <message>
        <source>Sit in for a computer player</source>
        <translation>替換一名電腦玩家入座</translation>
    </message>
    <message>
        <source>Deal Now</source>
        <translation>立即發牌</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Where you stand</source>
        <translation>你的位置</translation>
    </message>
    <message>
        <source>Players left</source>
        <translation>剩餘玩家</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>你的籌碼</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>獎勵</translation>
    </message>
    <message>
        <source>Everyone else gets 10 XP for playing.</source>
        <translation>其餘玩家獲得 10 經驗作為參與獎勵。</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>盲注</translation>
    </message>
    <message>
        <source>Game info: prizes, blinds and chip counts</source>
        <translation>牌局資訊：獎勵、盲注和籌碼</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>表情互動</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>獎池</translation>
    </message>
    <message>
        <source>Jackpot ×%1</source>
        <translation>獎池 ×%1</translation>
    </message>
    <message>
        <source>%1 · nearby</source>
        <translation>%1 · 附近</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Ante %3 · Hand %4</source>
        <translation>盲注 %1/%2 · 前注 %3 · 第 %4 手</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Hand %3</source>
        <translation>盲注 %1/%2 · 第 %3 手</translation>
    </message>
    <message>
        <source>up in %1</source>
        <translation>%1 手後上漲</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>發牌中…</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>加倍</translation>
    </message>
    <message>
        <source>Hand %1: you have %2 against a %3</source>
        <translation>第 %1 手：你是 %2 點，莊家明牌 %3</translation>
    </message>
    <message>
        <source>Hide the hole card</source>
        <translation>蓋回暗牌</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>要牌</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <translation>保險 %1</translation>
    </message>
    <message>
        <source>Insure for %1</source>
        <translation>花 %1 買保險</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <translation>輸 %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>輪到你了</translation>
    </message>
    <message>
        <source>Hand complete</source>
        <translation>本手結束</translation>
    </message>
    <message>
        <source>Dealing the rest…</source>
        <translation>發出剩餘的牌…</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>遊戲結束</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>有人</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Auto-check in %1s</source>
        <translation>%1秒後自動過牌</translation>
    </message>
    <message>
        <source>Auto-fold in %1s</source>
        <translation>%1秒後自動棄牌</translation>
    </message>
    <message>
        <source>+%1s · %2</source>
        <translation>+%1秒 · %2</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>下注 %1</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>All-in</source>
        <translation>全下</translation>
    </message>
    <message>
        <source>Next hand in %1</source>
        <translation>%1 秒後下一手</translation>
    </message>
    <message>
        <source>Rebuy %1</source>
        <translation>重新買入 %1</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>籌碼輸光了</translation>
    </message>
    <message>
        <source>Rebuy to keep playing, or head back to the menu.</source>
        <translation>重新買入繼續遊戲，或返回選單。</translation>
    </message>
    <message>
        <source>Waiting for a rebuy</source>
        <translation>等待重新買入</translation>
    </message>
    <message>
        <source>Play continues when a player buys back in or leaves.</source>
        <translation>有玩家重新買入或離開後繼續。</translation>
    </message>
    <message>
        <source>You won the tournament!</source>
        <translation>你贏得了錦標賽！</translation>
    </message>
    <message>
        <source>Well played.</source>
        <translation>打得漂亮。</translation>
    </message>
    <message>
        <source>You finished %1</source>
        <translation>你獲得%1</translation>
    </message>
    <message>
        <source>%1 won the tournament</source>
        <translation>%1贏得了錦標賽</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>再戰</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>The game goes on without you. You can watch from here.</source>
        <translation>遊戲將在沒有你的情況下繼續。你可以在這裡觀戰。</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>離開牌桌</translation>
    </message>
    <message>
        <source>Leave the table?</source>
        <translation>離開牌桌嗎？</translation>
    </message>
    <message>
        <source>Lose · %1</source>
        <translation>輸 · %1</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>下一局</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>不買保險</translation>
    </message>
    <message>
        <source>Out of chips. Take a refill.</source>
        <translation>籌碼用完了，補充一些吧。</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>平手</translation>
    </message>
    <message>
        <source>Peek at the hole card</source>
        <translation>偷看暗牌</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>上一局</translation>
    </message>
    <message>
        <source>Push. Deal again?</source>
        <translation>平手。再來一局？</translation>
    </message>
    <message>
        <source>SURR</source>
        <translation>投降</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation>投降</translation>
    </message>
    <message>
        <source>SURRENDER %1</source>
        <translation>投降 %1</translation>
    </message>
    <message>
        <source>Sat out</source>
        <translation>本局未下注</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分牌</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>停牌</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>投降</translation>
    </message>
    <message>
        <source>Surrender · %1</source>
        <translation>投降 · %1</translation>
    </message>
    <message>
        <source>Tap chips to bet, then Deal.</source>
        <translation>點籌碼下注，然後點發牌。</translation>
    </message>
    <message>
        <source>The cards are dealt.</source>
        <translation>牌已發好。</translation>
    </message>
    <message>
        <source>The chips on the table are lost.</source>
        <translation>桌上的籌碼將會輸掉。</translation>
    </message>
    <message>
        <source>The dealer plays</source>
        <translation>莊家行動</translation>
    </message>
    <message>
        <source>The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.</source>
        <translation>莊家明牌是 A。保險花費你下注的一半，賠 2 比 1。</translation>
    </message>
    <message>
        <source>The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.</source>
        <translation>莊家的暗牌在莊家翻開之前一直蓋著。用「偷看」可以從一開始就看到它。</translation>
    </message>
    <message>
        <source>There is no stored Blackjack replay yet. Turn on recording in the settings and play a round.</source>
        <translation>還沒有儲存的二十一點重播。請在設定中開啟錄製，然後玩一局。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's stakes are not one for each of the three seats.</source>
        <translation>此重播已損壞：某一局的下注與三個座位不對應。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or rounds, and tap a round number to start that round.</source>
        <translation>用箭頭逐手或逐局前進，點局號即可從那一局開始。</translation>
    </message>
    <message>
        <source>WIN +%1</source>
        <translation>贏 +%1</translation>
    </message>
    <message>
        <source>Waiting for the others · %1s</source>
        <translation>等待其他玩家 · %1 秒</translation>
    </message>
    <message>
        <source>Waiting for the others…</source>
        <translation>等待其他玩家…</translation>
    </message>
    <message>
        <source>Win · +%1</source>
        <translation>贏 · +%1</translation>
    </message>
    <message>
        <source>You broke even</source>
        <translation>你不輸不贏</translation>
    </message>
    <message>
        <source>You decline insurance</source>
        <translation>你不買保險</translation>
    </message>
    <message>
        <source>You double down</source>
        <translation>你加倍</translation>
    </message>
    <message>
        <source>You have %1 against a %2</source>
        <translation>你是 %1 點，莊家明牌 %2</translation>
    </message>
    <message>
        <source>You hit</source>
        <translation>你要牌</translation>
    </message>
    <message>
        <source>You lost %1</source>
        <translation>你輸了 %1</translation>
    </message>
    <message>
        <source>You sit down at the next round.</source>
        <translation>你將在下一局入座。</translation>
    </message>
    <message>
        <source>You split</source>
        <translation>你分牌</translation>
    </message>
    <message>
        <source>You stand</source>
        <translation>你停牌</translation>
    </message>
    <message>
        <source>You surrender</source>
        <translation>你投降</translation>
    </message>
    <message>
        <source>You take insurance</source>
        <translation>你買保險</translation>
    </message>
    <message>
        <source>You won %1</source>
        <translation>你贏了 %1</translation>
    </message>
    <message>
        <source>choosing a bet</source>
        <translation>正在選擇下注</translation>
    </message>
    <message>
        <source>hole card</source>
        <translation>暗牌</translation>
    </message>
    <message>
        <source>Enter the password of your online account in Settings to play online.</source>
        <translation>請在設定中輸入線上帳號的密碼以進行線上遊戲。</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so your password is kept only until you quit.</source>
        <translation>此桌面沒有可用的鑰匙圈，因此密碼只保留到你結束程式為止。</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop's keychain. Enter it again in Settings.</source>
        <translation>無法從桌面的鑰匙圈讀取密碼。請在設定中重新輸入。</translation>
    </message>
    <message>
        <source>That is not an online address. It looks like name@example.org.</source>
        <translation>這不是線上地址。格式類似 name@example.org。</translation>
    </message>
    <message>
        <source>Your password is kept in the desktop's keychain.</source>
        <translation>你的密碼保存在桌面的鑰匙圈中。</translation>
    </message>
    <message>
        <source>Connecting to your online account…</source>
        <translation>正在連線到你的線上帳號…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to play online.</source>
        <translation>請在設定中登入你的線上帳號以進行線上遊戲。</translation>
    </message>
    <message>
        <source>That invitation is no longer valid.</source>
        <translation>該邀請已失效。</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>正在加入牌桌…</translation>
    </message>
    <message>
        <source>Online play could not start.</source>
        <translation>無法開始線上遊戲。</translation>
    </message>
    <message>
        <source>Invite your friends, then press Play.</source>
        <translation>邀請好友，然後按「開始遊戲」。</translation>
    </message>
    <message>
        <source>Join my Zanvik Cards poker table!</source>
        <translation>來我的 Zanvik Cards 撲克牌桌吧！</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>邀請已取消。</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>邀請好友</translation>
    </message>
    <message>
        <source>Online Table</source>
        <translation>線上牌桌</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>%1 的邀請</translation>
    </message>
    <message>
        <source>These friends get your invitation when you press Play.</source>
        <translation>按「開始遊戲」後，這些好友會收到你的邀請。</translation>
    </message>
    <message>
        <source>No friends yet. Friends are the contacts of your online account who share their presence with you.</source>
        <translation>還沒有好友。好友是與你分享上線狀態的線上帳號聯絡人。</translation>
    </message>
    <message>
        <source>Setting up the table…</source>
        <translation>正在準備牌桌…</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>返回選單</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game…</source>
        <translation>正在等待房主開始遊戲…</translation>
    </message>
    <message>
        <source>Add Bot</source>
        <translation>加入機器人</translation>
    </message>
    <message>
        <source>%1 invites you</source>
        <translation>%1 邀請你</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Online account</source>
        <translation>線上帳號</translation>
    </message>
    <message>
        <source>Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.</source>
        <translation>與你的 XMPP 帳號好友線上玩撲克。密碼保存在桌面的鑰匙圈中，絕不寫入偏好設定。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <translation>已保存在鑰匙圈中</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>已以 %1 的身分登入。</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>正在登入…</translation>
    </message>
    <message>
        <source>Not set up.</source>
        <translation>尚未設定。</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>未登入。</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Forget Account</source>
        <translation>移除帳號</translation>
    </message>
    <message>
        <source>½ Pot</source>
        <translation>½ 底池</translation>
    </message>
    <message>
        <source>¾ Pot</source>
        <translation>¾ 底池</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>底池</translation>
    </message>
    <message>
        <source>Five in a row, all one suit. A-K-Q-J-10 is a Royal Flush.</source>
        <translation>同花色的五張連續牌。A-K-Q-J-10 為皇家同花順。</translation>
    </message>
    <message>
        <source>Four cards of the same rank.</source>
        <translation>四張同點數的牌。</translation>
    </message>
    <message>
        <source>Three of one rank and two of another.</source>
        <translation>三張同點數加另一對。</translation>
    </message>
    <message>
        <source>Five cards of one suit.</source>
        <translation>五張同花色的牌。</translation>
    </message>
    <message>
        <source>Five in a row. Ace can be high or low.</source>
        <translation>五張連續的牌。A 可大可小。</translation>
    </message>
    <message>
        <source>Two different pairs.</source>
        <translation>兩個不同的對子。</translation>
    </message>
    <message>
        <source>Two cards of the same rank.</source>
        <translation>兩張同點數的牌。</translation>
    </message>
    <message>
        <source>Nothing else. The highest card plays.</source>
        <translation>什麼都不成。比最大的那張牌。</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>玩法說明</translation>
    </message>
    <message>
        <source>Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.</source>
        <translation>贏取籌碼。每位玩家拿兩張底牌，中間翻開五張公共牌。用七張牌中的任意五張組成最大的牌型，或讓其他人全部棄牌。</translation>
    </message>
    <message>
        <source>A hand, step by step</source>
        <translation>一手牌的流程</translation>
    </message>
    <message>
        <source>1. Two players post forced bets called blinds.</source>
        <translation>1. 兩位玩家下強制注，稱為盲注。</translation>
    </message>
    <message>
        <source>2. Everyone gets two cards. First betting round (preflop).</source>
        <translation>2. 每人發兩張牌。第一輪下注（翻牌前）。</translation>
    </message>
    <message>
        <source>3. Three shared cards (the flop). Betting.</source>
        <translation>3. 三張公共牌（翻牌）。下注。</translation>
    </message>
    <message>
        <source>4. One more shared card (the turn). Betting.</source>
        <translation>4. 再發一張公共牌（轉牌）。下注。</translation>
    </message>
    <message>
        <source>5. The last shared card (the river). Betting.</source>
        <translation>5. 最後一張公共牌（河牌）。下注。</translation>
    </message>
    <message>
        <source>6. Showdown: the best hand wins the pot.</source>
        <translation>6. 攤牌：牌最大者贏得底池。</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>你的選擇</translation>
    </message>
    <message>
        <source>**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.</source>
        <translation>**棄牌**放棄這手牌。**過牌**在無人下注時不下注。**跟注**跟上當前下注。**加注**提高下注。**全下**押上你所有的籌碼。</translation>
    </message>
    <message>
        <source>No limit: you may bet any amount from the minimum raise up to all your chips.</source>
        <translation>無限注：可以下從最小加注到全部籌碼之間的任意金額。</translation>
    </message>
    <message>
        <source>Hands, best to worst</source>
        <translation>牌型大小（由大到小）</translation>
    </message>
    <message>
        <source>Using the odds coach</source>
        <translation>使用賠率教練</translation>
    </message>
    <message>
        <source>It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.</source>
        <translation>它顯示你對隨機手牌的勝率，以及底池賠率：跟注時你需要投入的底池份額。如果勝率高於底池賠率，長期來看跟注是划算的。</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>奧馬哈</translation>
    </message>
    <message>
        <source>Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.</source>
        <translation>底牌四張而不是兩張。牌型必須恰好用其中兩張加公共牌中的恰好三張，所以手裡四張同花不算同花，公共牌有四張黑桃時手裡需要兩張黑桃。</translation>
    </message>
    <message>
        <source>Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.</source>
        <translation>底池限注：加注最多為你跟注後底池的大小。各手牌強弱更接近，所以大聽牌更值錢，一對就不那麼值錢了。</translation>
    </message>
    <message>
        <source>Short-Deck</source>
        <translation>短牌</translation>
    </message>
    <message>
        <source>A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.</source>
        <translation>36 張牌：去掉 2 到 5。除盲注外每人還要下前注。每種花色只有九張，同花更少見，所以同花大於葫蘆。A 可以當作比 6 小，A-6-7-8-9 是最小的順子。</translation>
    </message>
    <message>
        <source>Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.</source>
        <translation>順子很容易成，對子更弱：每個點數都有四張，三條很常見。</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出局</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>贏家</translation>
    </message>
    <message>
        <source>D</source>
        <translation>莊</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3. You are dealt %4.</source>
        <translation>第 %1 手 · 盲注 %2/%3。你拿到 %4。</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>你棄牌</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1棄牌</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>你過牌</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1過牌</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>你跟注 %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1跟注 %2</translation>
    </message>
    <message>
        <source>You call all-in for %1</source>
        <translation>你全下跟注 %1</translation>
    </message>
    <message>
        <source>%1 calls all-in for %2</source>
        <translation>%1全下跟注 %2</translation>
    </message>
    <message>
        <source>You raise to %1</source>
        <translation>你加注到 %1</translation>
    </message>
    <message>
        <source>%1 raises to %2</source>
        <translation>%1加注到 %2</translation>
    </message>
    <message>
        <source>You go all-in to %1</source>
        <translation>你全下到 %1</translation>
    </message>
    <message>
        <source>%1 goes all-in to %2</source>
        <translation>%1全下到 %2</translation>
    </message>
    <message>
        <source>%1 Sit &amp; Go</source>
        <translation>%1 坐滿即玩</translation>
    </message>
    <message>
        <source>%1 · hosted by %2</source>
        <translation>%1 · 房主 %2</translation>
    </message>
    <message>
        <source>%1 · in progress · a seat is free for a player who left · host %2</source>
        <translation>%1 · 進行中 · 有離開玩家留下的空位 · 房主 %2</translation>
    </message>
    <message>
        <source>%1 · in progress · host %2</source>
        <translation>%1 · 進行中 · 房主 %2</translation>
    </message>
    <message>
        <source>A bot takes your seat and the others keep playing.</source>
        <translation>機器人會接替你的座位，其他人繼續遊戲。</translation>
    </message>
    <message>
        <source>A computer player keeps your seat for a while. You are put back in it when the table is found.</source>
        <translation>電腦玩家會暫時替你保留座位。找到牌桌後你會回到原座。</translation>
    </message>
    <message>
        <source>Across from you</source>
        <translation>你的對面</translation>
    </message>
    <message>
        <source>Add computer</source>
        <translation>加入電腦</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>At the table (%1 of %2)</source>
        <translation>在座（%1/%2）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to Tables</source>
        <translation>返回牌桌列表</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>機器人</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>電腦玩家</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>Different version</source>
        <translation>版本不同</translation>
    </message>
    <message>
        <source>Empty seats get computer players when you start.</source>
        <translation>開始時空座位由電腦玩家補上。</translation>
    </message>
    <message>
        <source>Find the table again</source>
        <translation>重新尋找牌桌</translation>
    </message>
    <message>
        <source>Full match · to Ace</source>
        <translation>完整比賽 · 打到 A</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>房主</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>開一張桌</translation>
    </message>
    <message>
        <source>If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.</source>
        <translation>如果遊戲仍在進行，機器人正在替你出牌。重新找到牌桌並點按「重新加入」即可收回座位。</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>加入牌桌</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>已加入</translation>
    </message>
    <message>
        <source>Look for tables nearby</source>
        <translation>尋找附近的牌桌</translation>
    </message>
    <message>
        <source>Looking for tables…</source>
        <translation>正在尋找牌桌…</translation>
    </message>
    <message>
        <source>No timer. The game starts when you press Start.</source>
        <translation>無計時。按下開始後遊戲開始。</translation>
    </message>
    <message>
        <source>Open seat</source>
        <translation>空座位</translation>
    </message>
    <message>
        <source>Open tables nearby show up here. Both devices need to be on the same network.</source>
        <translation>附近開放的牌桌會顯示在這裡。兩台裝置需要連上同一個網路。</translation>
    </message>
    <message>
        <source>Opponent · to your left</source>
        <translation>對手 · 你的左邊</translation>
    </message>
    <message>
        <source>Opponent · to your right</source>
        <translation>對手 · 你的右邊</translation>
    </message>
    <message>
        <source>People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.</source>
        <translation>附近的人在同一網路內，可在棋牌室的「附近的牌桌」中看到這張桌。開始時空座位由電腦玩家補上，之後來的人可以替換其中一位，或者觀戰。</translation>
    </message>
    <message>
        <source>People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.</source>
        <translation>附近的人可在撲克室的「附近的牌桌」中看到你的牌桌。隨時開始，或讓計時器用機器人補滿空位。之後來的人仍可替換機器人入座，或者觀戰。</translation>
    </message>
    <message>
        <source>Quick match · to 6</source>
        <translation>快速賽 · 打到 6</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>重新加入</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Same network. Join, sit in for a computer player, or watch.</source>
        <translation>同一網路。加入、替換電腦玩家或觀戰。</translation>
    </message>
    <message>
        <source>Sit in</source>
        <translation>入座</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Start with Bots</source>
        <translation>與機器人開始</translation>
    </message>
    <message>
        <source>Starts by itself in %1. Empty seats are filled with bots.</source>
        <translation>%1 後自動開始。空座位由機器人補上。</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>停止尋找</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>牌桌名稱</translation>
    </message>
    <message>
        <source>Tables nearby</source>
        <translation>附近的牌桌</translation>
    </message>
    <message>
        <source>The connection was lost. Looking for the table…</source>
        <translation>連線已中斷。正在尋找牌桌…</translation>
    </message>
    <message>
        <source>To your left</source>
        <translation>你的左邊</translation>
    </message>
    <message>
        <source>To your right</source>
        <translation>你的右邊</translation>
    </message>
    <message>
        <source>Update Zanvik Cards on both devices.</source>
        <translation>請在兩台裝置上更新 Zanvik Cards。</translation>
    </message>
    <message>
        <source>Waiting for a friend…</source>
        <translation>等待朋友…</translation>
    </message>
    <message>
        <source>Waiting for the host. The game starts by itself in %1.</source>
        <translation>等待房主。遊戲將在 %1 後自動開始。</translation>
    </message>
    <message>
        <source>You (host)</source>
        <translation>你（房主）</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>Your partner</source>
        <translation>你的搭檔</translation>
    </message>
    <message>
        <source>bot joins when the timer ends</source>
        <translation>計時結束時機器人入座</translation>
    </message>
    <message>
        <source>The table did not come back.</source>
        <translation>牌桌沒有回來。</translation>
    </message>
    <message>
        <source>Waiting for the host to start…</source>
        <translation>等待房主開始…</translation>
    </message>
    <message>
        <source>Remove Bot</source>
        <translation>移除機器人</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>好友</translation>
    </message>
    <message>
        <source>Invite friends to a table. They get an invitation through your online account and join from anywhere.</source>
        <translation>邀請好友來到牌桌。他們會透過你的線上帳號收到邀請，在任何地方都能加入。</translation>
    </message>
    <message>
        <source>Loading your friends…</source>
        <translation>正在載入你的好友…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to see your friends.</source>
        <translation>請在設定中登入你的線上帳號以查看好友。</translation>
    </message>
    <message>
        <source>Set up your online account in Settings to see your friends.</source>
        <translation>請在設定中設定你的線上帳號以查看好友。</translation>
    </message>
    <message>
        <source>Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.</source>
        <translation>登入線上帳號失敗。請在設定中檢查，或在下方的配對畫面中挑選好友。</translation>
    </message>
    <message>
        <source>You have no online friends yet. Add some to the contacts of your online account, or choose below.</source>
        <translation>你還沒有線上好友。請將好友加入線上帳號的聯絡人，或在下方選擇。</translation>
    </message>
    <message>
        <source>Pick friends in the matchmaker instead</source>
        <translation>改為在配對畫面中挑選好友</translation>
    </message>
    <message>
        <source>Invite %1 and start a table</source>
        <translation>邀請 %1 人並開桌</translation>
    </message>
    <message>
        <source>Invite online friends instead</source>
        <translation>改為邀請線上好友</translation>
    </message>
    <message>
        <source>Start by itself after</source>
        <translation>自動開始時間</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從不</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 分鐘</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>Your online friends are connected. Add bots for empty seats and press Start when you like.</source>
        <translation>你的線上好友已連線。可為空位加入機器人，準備好後按「開始」。</translation>
    </message>
    <message>
        <source>Room service</source>
        <translation>聊天室服務</translation>
    </message>
    <message>
        <source>Found by your server</source>
        <translation>自動從伺服器取得</translation>
    </message>
    <message>
        <source>Your server offers no room service, so tables can be joined but not hosted from this account.</source>
        <translation>你的伺服器不提供聊天室服務，因此此帳號可以加入牌桌，但無法開設牌桌。</translation>
    </message>
    <message>
        <source>That is not a room service. It looks like conference.example.org.</source>
        <translation>這不是聊天室服務位址。格式類似 conference.example.org。</translation>
    </message>
    <message>
        <source>Tables are hosted on your server's room service; name another one only if it is not found.</source>
        <translation>牌桌開設在你伺服器的聊天室服務上；只有在找不到時才需要填寫其他服務。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered: their server could not be reached.</source>
        <translation>無法將邀請送達 %1：無法連上對方的伺服器。</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered.</source>
        <translation>無法將邀請送達 %1。</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation in time, so it was withdrawn.</source>
        <translation>%1 未及時回應你的邀請，邀請已撤回。</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 拒絕了你的邀請。</translation>
    </message>
    <message>
        <source>This saved game could not be read. It was kept aside.</source>
        <translation>無法讀取這局已儲存的對局，已將它另外保留。</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>梅花%1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>方塊%1</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>紅心%1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>黑桃%1</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>牌堆</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>廢牌堆</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>基礎堆%1</translation>
    </message>
    <message>
        <source>Free cell %1</source>
        <translation>空當%1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>Finished suits</source>
        <translation>完成的花色</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1，%2/%3</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1，空</translation>
    </message>
    <message>
        <source>%1, %2, %3 on top</source>
        <translation>%1，%2，最上面是%3</translation>
    </message>
    <message>
        <source>%1 cannot be moved</source>
        <translation>%1無法移動</translation>
    </message>
    <message>
        <source>%1 cannot go there</source>
        <translation>%1不能放在那裡</translation>
    </message>
    <message>
        <source>No move for %1</source>
        <translation>%1無處可放</translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>拿起了%1</translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>放回了%1</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>已將%1移到%2</translation>
    </message>
    <message>
        <source>Drew %1</source>
        <translation>翻出了%1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <translation>牌堆已空</translation>
    </message>
    <message>
        <source>The waste is turned back over</source>
        <translation>廢牌堆已翻回牌堆</translation>
    </message>
    <message>
        <source>Dealt a new row</source>
        <translation>發了一行新牌</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>已復原一步</translation>
    </message>
    <message>
        <source>Cards on the table</source>
        <translation>桌上的牌</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game</source>
        <translation>方向鍵：移動 · 空白鍵：拿起或放下（按兩次：自動） · Esc：放回 · D：翻牌 · U：復原 · H：提示 · N：新遊戲</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game</source>
        <translation>方向鍵：移動 · 空白鍵：拿起或放下（按兩次：自動） · Esc：放回 · U：復原 · H：提示 · N：新遊戲</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>1 card</comment>
        <translation>
            <numerusform>%n張牌</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Picked up %1 and %n cards on it</source>
        <comment>Picked up %1 and 1 card on it</comment>
        <translation>
            <numerusform>拿起了%1及其上的%n張牌</numerusform>
        </translation>
    </message>
    <message>
        <source>Small joker</source>
        <translation>小鬼</translation>
    </message>
    <message>
        <source>Big joker</source>
        <translation>大鬼</translation>
    </message>
    <message>
        <source>%1's hand</source>
        <translation>%1的手牌</translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>不能出</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Those cards are not in your hand.</source>
        <translation>這些牌不在你手裡。</translation>
    </message>
    <message>
        <source>A lead must be one suit. All trumps count as one suit.</source>
        <translation>領出的牌必須是同一花色。所有主牌都算作一種花色。</translation>
    </message>
    <message>
        <source>Follow the suit led, and match pairs or a tractor if you can.</source>
        <translation>請跟首家花色；能跟對子或拖拉機時，必須跟出。</translation>
    </message>
    <message>
        <source>Pick the cards to play.</source>
        <translation>請選擇要出的牌。</translation>
    </message>
    <message>
        <source>You declared %1</source>
        <translation>你亮主 %1</translation>
    </message>
    <message>
        <source>%1 declared %2</source>
        <translation>%1 亮主 %2</translation>
    </message>
    <message>
        <source>You doubled %1</source>
        <translation>你亮一對 %1</translation>
    </message>
    <message>
        <source>%1 doubled %2</source>
        <translation>%1 亮一對 %2</translation>
    </message>
    <message>
        <source>You declared no trump</source>
        <translation>你亮無主</translation>
    </message>
    <message>
        <source>%1 declared no trump</source>
        <translation>%1 亮無主</translation>
    </message>
    <message>
        <source>%1 is trump · You are the banker</source>
        <translation>%1 為主 · 你是莊家</translation>
    </message>
    <message>
        <source>%1 is trump · %2 is the banker</source>
        <translation>%1 為主 · %2 是莊家</translation>
    </message>
    <message>
        <source>No trump · You are the banker</source>
        <translation>無主 · 你是莊家</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker and choose the trump suit.</source>
        <translation>無人亮主。你是莊家，由你定主。</translation>
    </message>
    <message>
        <source>No trump · %1 is the banker</source>
        <translation>無主 · %1 是莊家</translation>
    </message>
    <message>
        <source>Your throw failed</source>
        <translation>你甩牌失敗</translation>
    </message>
    <message>
        <source>%1's throw failed</source>
        <translation>%1 甩牌失敗</translation>
    </message>
    <message>
        <source>Time's up · bottom buried for you</source>
        <translation>時間到 · 已代你扣底</translation>
    </message>
    <message>
        <source>Time's up · trump chosen for you</source>
        <translation>時間到 · 已代你定主</translation>
    </message>
    <message>
        <source>Deal %1 · levels %2 – %3</source>
        <translation>第 %1 局 · 級別 %2 – %3</translation>
    </message>
    <message>
        <source>You &amp; %1</source>
        <translation>你和 %1</translation>
    </message>
    <message>
        <source>%1  (%2 from the bottom)</source>
        <translation>%1（底牌 %2）</translation>
    </message>
    <message>
        <source>%1 (you) · %2 (them)</source>
        <translation>%1（我方）· %2（對方）</translation>
    </message>
    <message>
        <source>%1 declared by %2</source>
        <translation>%1 · %2亮主</translation>
    </message>
    <message>
        <source>No trump, declared by %1</source>
        <translation>無主 · %1亮主</translation>
    </message>
    <message>
        <source>you</source>
        <translation>你</translation>
    </message>
    <message>
        <source>%1 declared. %2. Nothing beats it.</source>
        <translation>%1 已亮主。%2。無人能反。</translation>
    </message>
    <message>
        <source>%1 declared. %2. Only a higher pair can overturn it.</source>
        <translation>%1 已亮主。%2。只有更大的對子才能反主。</translation>
    </message>
    <message>
        <source>%1 declared. %2. You can overturn it.</source>
        <translation>%1 已亮主。%2。你可以反主。</translation>
    </message>
    <message>
        <source>%1 is burying the bottom…</source>
        <translation>%1 正在扣底…</translation>
    </message>
    <message>
        <source>%1 is choosing the trump suit…</source>
        <translation>%1 正在定主…</translation>
    </message>
    <message>
        <source>%1 is trump</source>
        <translation>%1 為主</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 贏得這一墩</translation>
    </message>
    <message>
        <source>%1, declared by you. Others can overturn it with a pair.</source>
        <translation>%1，由你亮主。其他人可以用對子反主。</translation>
    </message>
    <message>
        <source>Attackers' points</source>
        <translation>進攻方得分</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>莊家</translation>
    </message>
    <message>
        <source>Banker side</source>
        <translation>莊家方</translation>
    </message>
    <message>
        <source>Banker: %1</source>
        <translation>莊家：%1</translation>
    </message>
    <message>
        <source>Banker: you</source>
        <translation>莊家：你</translation>
    </message>
    <message>
        <source>Bury %1/%2</source>
        <translation>扣底 %1/%2</translation>
    </message>
    <message>
        <source>Deal over</source>
        <translation>本局結束</translation>
    </message>
    <message>
        <source>Dealing… %1/100</source>
        <translation>發牌中… %1/100</translation>
    </message>
    <message>
        <source>Declare</source>
        <translation>亮主</translation>
    </message>
    <message>
        <source>Declare with a pair</source>
        <translation>用對子亮主</translation>
    </message>
    <message>
        <source>Last chance to declare</source>
        <translation>最後的亮主機會</translation>
    </message>
    <message>
        <source>Last chance to declare · %1s</source>
        <translation>最後的亮主機會 · %1 秒</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown.</source>
        <translation>最後一墩：所有人的牌都亮出來了。</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown. All of yours go.</source>
        <translation>最後一墩：所有人的牌都亮出來了。你的牌全部打出。</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>級別</translation>
    </message>
    <message>
        <source>Levels now</source>
        <translation>目前級別</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>新比賽</translation>
    </message>
    <message>
        <source>Next Deal</source>
        <translation>下一局</translation>
    </message>
    <message>
        <source>Next banker</source>
        <translation>下任莊家</translation>
    </message>
    <message>
        <source>No trump</source>
        <translation>無主</translation>
    </message>
    <message>
        <source>No trump suit</source>
        <translation>無主</translation>
    </message>
    <message>
        <source>No trump yet</source>
        <translation>尚未亮主</translation>
    </message>
    <message>
        <source>No trump, big jokers</source>
        <translation>無主，一對大鬼</translation>
    </message>
    <message>
        <source>No trump, small jokers</source>
        <translation>無主，一對小鬼</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker: pick the trump suit.</source>
        <translation>無人亮主。你是莊家：請定主。</translation>
    </message>
    <message>
        <source>Nobody has declared yet. Anyone holding a %1 may name the trump suit.</source>
        <translation>還沒有人亮主。手上有 %1 的人都可以亮主。</translation>
    </message>
    <message>
        <source>Overturn</source>
        <translation>反主</translation>
    </message>
    <message>
        <source>Overturn with a pair</source>
        <translation>用對子反主</translation>
    </message>
    <message>
        <source>Shengji · to 6</source>
        <translation>升級 · 打到 6</translation>
    </message>
    <message>
        <source>Shengji · to Ace</source>
        <translation>升級 · 打到 A</translation>
    </message>
    <message>
        <source>Their team wins the deal</source>
        <translation>對方贏得本局</translation>
    </message>
    <message>
        <source>They win the match</source>
        <translation>對方贏得比賽</translation>
    </message>
    <message>
        <source>Trump %1</source>
        <translation>主 %1</translation>
    </message>
    <message>
        <source>You hold a %1: declare it to name the trump suit.</source>
        <translation>你有 %1：亮出來就能定主。</translation>
    </message>
    <message>
        <source>You take it</source>
        <translation>你贏得這一墩</translation>
    </message>
    <message>
        <source>You took the bottom. Put 8 cards back (tap to pick).</source>
        <translation>你拿了底牌。請扣回 8 張（點按選牌）。</translation>
    </message>
    <message>
        <source>You win the match!</source>
        <translation>你們贏得了比賽！</translation>
    </message>
    <message>
        <source>Your lead: a single, pair, tractor, or a throw of top cards</source>
        <translation>輪到你出牌：單張、對子、拖拉機，或甩大牌</translation>
    </message>
    <message>
        <source>Your progress in the match will be lost.</source>
        <translation>本場比賽的進度將會遺失。</translation>
    </message>
    <message>
        <source>Your team wins the deal</source>
        <translation>我方贏得本局</translation>
    </message>
    <message>
        <source>held on</source>
        <translation>守住了</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>不變</translation>
    </message>
    <message>
        <source>was broken</source>
        <translation>被破了</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>離開本場比賽？</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>觀看重播</translation>
    </message>
    <message>
        <source>Leave Match</source>
        <translation>離開比賽</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Choose the trump suit</source>
        <translation>選擇主牌花色</translation>
    </message>
    <message>
        <source>Nobody declared. As banker you decide.</source>
        <translation>無人亮主。你是莊家，由你決定。</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>方塊</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>紅心</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>Front row</source>
        <translation>頭墩</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>中墩</translation>
    </message>
    <message>
        <source>Back row</source>
        <translation>尾墩</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>頭墩</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>中墩</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>尾墩</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>倒水</translation>
    </message>
    <message numerus="yes">
        <source>%n empty places</source>
        <comment>1 empty place</comment>
        <translation>
            <numerusform>%n 個空位</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick cards first, then tap a row.</source>
        <translation>先選牌，再點一墩。</translation>
    </message>
    <message>
        <source>Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>請擺好全部十三張牌：頭墩3張，中墩5張，尾墩5張。</translation>
    </message>
    <message>
        <source>Time&apos;s up · set for you</source>
        <translation>時間到 · 已代為擺牌</translation>
    </message>
    <message>
        <source>Home run!</source>
        <translation>全壘打！</translation>
    </message>
    <message>
        <source>Home run! +%1</source>
        <translation>全壘打！+%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>已擺</translation>
    </message>
    <message>
        <source>These rows are a foul (倒水): the back must beat the middle and the middle the front.</source>
        <translation>這樣擺是倒水：尾墩必須大過中墩，中墩必須大過頭墩。</translation>
    </message>
    <message>
        <source>Special hand: %1 · %2. It wins by itself; confirm when ready.</source>
        <translation>特殊牌型：%1 · %2。直接獲勝；準備好就確認。</translation>
    </message>
    <message>
        <source>Hand %1 · you %2</source>
        <translation>第 %1 手 · 你 %2</translation>
    </message>
    <message>
        <source>Placing…</source>
        <translation>擺牌中…</translation>
    </message>
    <message>
        <source>Royalties %1</source>
        <translation>獎勵分 %1</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
    <message>
        <source>Waiting for the others to set…</source>
        <translation>等待其他玩家擺牌…</translation>
    </message>
    <message>
        <source>Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>先點牌，再點一墩。頭墩3張，中墩5張，尾墩5張。</translation>
    </message>
    <message>
        <source>You lose the round</source>
        <translation>你輸了這一局</translation>
    </message>
    <message>
        <source>Even round</source>
        <translation>這一局打平</translation>
    </message>
    <message>
        <source>Hand over</source>
        <translation>本手結束</translation>
    </message>
    <message>
        <source>Autopilot is placing for you…</source>
        <translation>自動代擺中…</translation>
    </message>
    <message>
        <source>%1 is placing…</source>
        <translation>%1 正在擺牌…</translation>
    </message>
    <message>
        <source>Fantasyland: set thirteen of your fourteen cards and throw one away.</source>
        <translation>范特西：從十四張牌中擺好十三張，棄掉一張。</translation>
    </message>
    <message>
        <source>Place the remaining cards.</source>
        <translation>擺好剩下的牌。</translation>
    </message>
    <message>
        <source>Place two cards and throw one away.</source>
        <translation>擺兩張牌，棄掉一張。</translation>
    </message>
    <message>
        <source>Place all five cards.</source>
        <translation>擺好全部五張牌。</translation>
    </message>
    <message>
        <source>Throw away</source>
        <translation>棄牌</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Three Straights</source>
        <translation>三順子</translation>
    </message>
    <message>
        <source>Three Flushes</source>
        <translation>三同花</translation>
    </message>
    <message>
        <source>Six Pairs</source>
        <translation>六對半</translation>
    </message>
    <message>
        <source>Five Pairs and a Set</source>
        <translation>五對三條</translation>
    </message>
    <message>
        <source>Four Sets</source>
        <translation>四套三條</translation>
    </message>
    <message>
        <source>One Colour</source>
        <translation>湊一色</translation>
    </message>
    <message>
        <source>All Small</source>
        <translation>全小</translation>
    </message>
    <message>
        <source>All Big</source>
        <translation>全大</translation>
    </message>
    <message>
        <source>Twelve Royals</source>
        <translation>十二皇族</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>一條龍</translation>
    </message>
    <message>
        <source>Three Straight Flushes</source>
        <translation>三同花順</translation>
    </message>
    <message>
        <source>Royal Dragon</source>
        <translation>至尊青龍</translation>
    </message>
    <message>
        <source>You win the hand</source>
        <translation>本手你贏了</translation>
    </message>
    <message>
        <source>Even hand</source>
        <translation>本手打平</translation>
    </message>
    <message>
        <source>You lose the hand</source>
        <translation>本手你輸了</translation>
    </message>
    <message>
        <source>Next Hand</source>
        <translation>下一手</translation>
    </message>
    <message>
        <source>Zanvik Cards · Hand %1 · %2 · blinds %3/%4</source>
        <translation>Zanvik Cards · 第 %1 手 · %2 · 盲注 %3/%4</translation>
    </message>
    <message>
        <source>My cards: %1</source>
        <translation>我的手牌：%1</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>公共牌：%1</translation>
    </message>
    <message>
        <source>I won %1 (pot %2)</source>
        <translation>我贏了 %1（底池 %2）</translation>
    </message>
    <message>
        <source>I lost %1</source>
        <translation>我輸了 %1</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>沒有輸贏</translation>
    </message>
    <message>
        <source>The replay could not be deleted.</source>
        <translation>無法刪除該重播。</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>牌局紀錄</translation>
    </message>
    <message>
        <source>Hands</source>
        <comment>the tab of recorded hands</comment>
        <translation>手牌</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Show starred hands only</source>
        <translation>只顯示加星的手牌</translation>
    </message>
    <message>
        <source>The hands you play are kept here. Tap one to replay it.</source>
        <translation>你玩過的手牌會保存在這裡。點一手即可重播。</translation>
    </message>
    <message>
        <source>No starred hands yet. Open a hand and tap the star.</source>
        <translation>還沒有加星的手牌。打開一手牌，點星號即可。</translation>
    </message>
    <message>
        <source>Hand %1 · %2/%3 · %4</source>
        <translation>第 %1 手 · %2/%3 · %4</translation>
    </message>
    <message>
        <source>−%1</source>
        <translation>−%1</translation>
    </message>
    <message>
        <source>pot %1</source>
        <translation>底池 %1</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>取消星號</translation>
    </message>
    <message>
        <source>Star This Hand</source>
        <translation>為這手牌加星</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>第一步</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Play replay</source>
        <translation>播放重播</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>暫停重播</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>最後一步</translation>
    </message>
    <message>
        <source>This hand is no longer saved.</source>
        <translation>這手牌已不再保存。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>儲存至檔案…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步驟</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games. Watch them again.</source>
        <comment>1 saved game. Watch it again.</comment>
        <translation>
            <numerusform>已儲存 %n 局，可再次觀看。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved Hold&apos;em hands. Replay them.</source>
        <comment>1 saved Hold&apos;em hand. Replay it.</comment>
        <translation>
            <numerusform>已儲存 %n 手德州撲克牌局，可以重播。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 chips</source>
        <comment>%1 chip</comment>
        <translation>
            <numerusform>%1 籌碼</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hands saved</source>
        <comment>%1 of 1 hand saved</comment>
        <translation>
            <numerusform>已儲存 %1/%n 手牌局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n games saved</source>
        <comment>%1 of 1 game saved</comment>
        <translation>
            <numerusform>已儲存 %1/%n 局遊戲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <comment>1 seat</comment>
        <translation>
            <numerusform>%n 個座位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refill %1 chips</source>
        <comment>Refill %1 chip</comment>
        <translation>
            <numerusform>補充 %1 籌碼</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n friends. They get your invitation when you press Play.</source>
        <comment>Pick up to 1 friend. They get your invitation when you press Play.</comment>
        <translation>
            <numerusform>最多選擇 %n 位好友。按「開始遊戲」後他們會收到你的邀請。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tap the row for the %n selected cards.</source>
        <comment>Tap the row for the 1 selected card.</comment>
        <translation>
            <numerusform>點選要放入已選 %n 張牌的那一墩。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <comment>1 shot</comment>
        <translation>
            <numerusform>打槍 %n 家</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n more fit in the %1.</source>
        <comment>Only 1 more fit in the %1.</comment>
        <translation>
            <numerusform>%1只能再放%n張。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <comment>1 card left</comment>
        <translation>
            <numerusform>剩 %n 張</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bombs ×%1</source>
        <comment>1 bomb ×%1</comment>
        <translation>
            <numerusform>%n 個炸彈 ×%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bombs)</source>
        <comment>(1 bomb)</comment>
        <translation>
            <numerusform>（%n 個炸彈）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards to match the lead.</source>
        <comment>Play 1 card to match the lead.</comment>
        <translation>
            <numerusform>請出 %n 張牌，與首家張數相同。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You threw %n cards</source>
        <comment>You threw 1 card</comment>
        <translation>
            <numerusform>你甩了 %n 張牌</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 threw %n cards</source>
        <comment>%1 threw 1 card</comment>
        <translation>
            <numerusform>%1 甩了 %n 張牌</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick exactly %n cards to put in the bottom (%1 picked).</source>
        <comment>Pick exactly 1 card to put in the bottom (%1 picked).</comment>
        <translation>
            <numerusform>請選出正好 %n 張牌扣底（已選 %1 張）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards. Follow the suit led if you can.</source>
        <comment>Play 1 card. Follow the suit led if you can.</comment>
        <translation>
            <numerusform>出 %n 張牌。有首家花色就必須跟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n levels</source>
        <comment>+1 level</comment>
        <translation>
            <numerusform>+%n 級</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points: doubled by the last trick.</source>
        <comment>The bottom was worth 1 point: doubled by the last trick.</comment>
        <translation>
            <numerusform>底牌共 %n 分，因最後一墩翻倍。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points, multiplied by %1 by the last trick.</source>
        <comment>The bottom was worth 1 point, multiplied by %1 by the last trick.</comment>
        <translation>
            <numerusform>底牌共 %n 分，因最後一墩乘以 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 buried the bottom (%n points)</source>
        <comment>%1 buried the bottom (1 point)</comment>
        <translation>
            <numerusform>%1 扣了底（%n 分）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <comment>1 hour ago</comment>
        <translation>
            <numerusform>%n小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days ago</source>
        <comment>%1 day ago</comment>
        <translation>
            <numerusform>%1天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n chips. Deal again?</source>
        <comment>You won 1 chip. Deal again?</comment>
        <translation>
            <numerusform>你贏了 %n 籌碼。再來一局？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n chips. Deal again?</source>
        <comment>You lost 1 chip. Deal again?</comment>
        <translation>
            <numerusform>你輸了 %n 籌碼。再來一局？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the shoe</source>
        <comment>1 card in the shoe</comment>
        <translation>
            <numerusform>牌靴裡還有 %n 張</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n players</source>
        <comment>%1 · 1 player</comment>
        <translation>
            <numerusform>%1 · %n 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cash Table · %n seats</source>
        <comment>Cash Table · 1 seat</comment>
        <translation>
            <numerusform>現金桌 · %n 座</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Cash · %n seats</source>
        <comment>%1 Cash · 1 seat</comment>
        <translation>
            <numerusform>%1 現金桌 · %n 座</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players.</source>
        <comment>Out of 1 player.</comment>
        <translation>
            <numerusform>共 %n 名玩家。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players</source>
        <comment>Out of 1 player</comment>
        <translation>
            <numerusform>共 %n 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <comment>1 watching</comment>
        <translation>
            <numerusform>%n 人觀戰</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use a time bank: %1 more seconds, %n left</source>
        <comment>Use a time bank: %1 more seconds, 1 left</comment>
        <translation>
            <numerusform>使用時間銀行：多 %1 秒，剩餘 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <comment>1 day in a row</comment>
        <translation>
            <numerusform>連續 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <comment>1-day streak</comment>
        <translation>
            <numerusform>連續 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 of %n seats · host %3</source>
        <comment>%1 · %2 of 1 seat · host %3</comment>
        <translation>
            <numerusform>%1 · %n 個座位已坐 %2 · 房主 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · in progress · %n computer players could be replaced · host %2</source>
        <comment>%1 · in progress · 1 computer player could be replaced · host %2</comment>
        <translation>
            <numerusform>%1 · 進行中 · 可替換 %n 位電腦玩家 · 房主 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n seats · hosted by %2</source>
        <comment>%1 · 1 seat · hosted by %2</comment>
        <translation>
            <numerusform>%1 · %n 個座位 · 房主 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They rise every %n hands.</source>
        <comment>They rise every hand.</comment>
        <translation>
            <numerusform>每%n手上漲一次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hands they go to %1 / %2.</source>
        <comment>In 1 hand they go to %1 / %2.</comment>
        <translation>
            <numerusform>%n手後升至 %1 / %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay as they are now.</source>
        <translation>維持不變。</translation>
    </message>
    <message>
        <source>Next hand they go to %1 / %2.</source>
        <translation>下一手升至 %1 / %2。</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the online table</comment>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the replay</comment>
        <translation>播放</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>how many were won, a statistic</comment>
        <translation>勝</translation>
    </message>
</context>
</TS>

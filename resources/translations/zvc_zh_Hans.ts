<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>Single %1</source>
        <translation>单张 %1</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>一对 %1</translation>
    </message>
    <message>
        <source>Three %1s</source>
        <translation>三张 %1</translation>
    </message>
    <message>
        <source>Three %1s with one</source>
        <translation>三带一（%1）</translation>
    </message>
    <message>
        <source>Three %1s with a pair</source>
        <translation>三带二（%1）</translation>
    </message>
    <message>
        <source>Straight of %1</source>
        <translation>%1 张顺子</translation>
    </message>
    <message>
        <source>Pair straight of %1</source>
        <translation>%1 连对</translation>
    </message>
    <message>
        <source>Plane of %1</source>
        <translation>%1 连飞机</translation>
    </message>
    <message>
        <source>Plane of %1 with wings</source>
        <translation>%1 连飞机带翅膀</translation>
    </message>
    <message>
        <source>Four %1s with two</source>
        <translation>四带二（%1）</translation>
    </message>
    <message>
        <source>Four %1s with two pairs</source>
        <translation>四带两对（%1）</translation>
    </message>
    <message>
        <source>Bomb of %1s</source>
        <translation>%1 炸弹</translation>
    </message>
    <message>
        <source>Single %1%2</source>
        <translation>单张 %1%2</translation>
    </message>
    <message>
        <source>Three with one</source>
        <translation>三带一</translation>
    </message>
    <message>
        <source>Three with a pair</source>
        <translation>三带二</translation>
    </message>
    <message>
        <source>Plane with singles</source>
        <translation>飞机带单张</translation>
    </message>
    <message>
        <source>Plane with pairs</source>
        <translation>飞机带对子</translation>
    </message>
    <message>
        <source>Four with two pairs</source>
        <translation>四带两对</translation>
    </message>
    <message>
        <source>small joker</source>
        <translation>小王</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>大王</translation>
    </message>
    <message>
        <source>Those cards do not make a play.</source>
        <translation>这些牌不成牌型。</translation>
    </message>
    <message>
        <source>%1 Heads-Up</source>
        <translation>%1 单挑</translation>
    </message>
    <message>
        <source>Heads-Up</source>
        <translation>单挑</translation>
    </message>
    <message>
        <source>Heads-Up · %1</source>
        <translation>单挑 · %1</translation>
    </message>
    <message>
        <source>Cash table.</source>
        <translation>现金桌。</translation>
    </message>
    <message>
        <source>Sit &amp; Go.</source>
        <translation>坐满即玩。</translation>
    </message>
    <message>
        <source>Steady blinds. Rebuy when you run out. Play as long as you like.</source>
        <translation>盲注固定。输光了就重新买入。想玩多久就玩多久。</translation>
    </message>
    <message>
        <source>One opponent. Blinds climb until one of you is out.</source>
        <translation>一个对手。盲注不断上涨，直到一方出局。</translation>
    </message>
    <message>
        <source>Everyone starts equal. Blinds rise. Last one standing wins.</source>
        <translation>所有人起点相同。盲注上涨，最后留下的人获胜。</translation>
    </message>
    <message>
        <source>Two cards each, five shared. No limit.</source>
        <translation>每人两张，五张公共牌。无限注。</translation>
    </message>
    <message>
        <source>Four cards each, use exactly two. Pot limit.</source>
        <translation>每人四张，必须恰好用两张。底池限注。</translation>
    </message>
    <message>
        <source>36 cards, sixes and up. Flush beats a full house. Antes.</source>
        <translation>36 张牌，6 及以上。同花大于葫芦。有前注。</translation>
    </message>
    <message>
        <source>3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: ×2 to ×1000.</source>
        <translation>3 人，500 筹码，每 3 手提升一次盲注。第一手前转出奖金倍数：×2 到 ×1000。</translation>
    </message>
    <message>
        <source>Draw 1</source>
        <translation>抽 1 张</translation>
    </message>
    <message>
        <source>Draw 3</source>
        <translation>抽 3 张</translation>
    </message>
    <message>
        <source>Turn the waste back over.</source>
        <translation>把废牌堆翻回去。</translation>
    </message>
    <message>
        <source>Turn over the stock.</source>
        <translation>翻开牌堆。</translation>
    </message>
    <message>
        <source>Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.</source>
        <translation>点按一张牌，它会去能去的地方：能放到基础牌堆就放过去，否则放到最合适的牌列。也可以把它拖到你想放的地方。撤销可以一步一步撤回最近 400 步；之后再继续的牌局保留最近 60 步。</translation>
    </message>
    <message>
        <source>1 suit</source>
        <translation>1 种花色</translation>
    </message>
    <message>
        <source>2 suits</source>
        <translation>2 种花色</translation>
    </message>
    <message>
        <source>4 suits</source>
        <translation>4 种花色</translation>
    </message>
    <message>
        <source>Fill every empty column before you deal.</source>
        <translation>发牌前先填满所有空列。</translation>
    </message>
    <message>
        <source>Deal a new row.</source>
        <translation>发一行新牌。</translation>
    </message>
    <message>
        <source>The computer found no way to win these deals. Take a seat to play this one, or start a new game.</source>
        <translation>电脑没能为这几局找到取胜的走法。入座亲自玩这一局，或开始新游戏。</translation>
    </message>
    <message>
        <source>Mission complete +%1 XP</source>
        <translation>任务完成 +%1 经验</translation>
    </message>
    <message>
        <source>%1 belt · unlocked %2</source>
        <translation>%1腰带 · 已解锁：%2</translation>
    </message>
    <message>
        <source>Level %1: %2!</source>
        <translation>%1 级：%2！</translation>
    </message>
    <message>
        <source>Level %1: %2 belt!</source>
        <translation>%1 级：%2腰带！</translation>
    </message>
    <message>
        <source>Achievement +%1 XP</source>
        <translation>成就 +%1 经验</translation>
    </message>
    <message>
        <source>Achievement</source>
        <translation>成就</translation>
    </message>
    <message>
        <source>Come back tomorrow for more</source>
        <translation>明天再来领取</translation>
    </message>
    <message>
        <source>Daily bonus +%1 XP</source>
        <translation>每日奖励 +%1 经验</translation>
    </message>
    <message>
        <source>You won! +%1 XP</source>
        <translation>你赢了！+%1 经验</translation>
    </message>
    <message>
        <source>Finished 2nd +%1 XP</source>
        <translation>第 2 名 +%1 经验</translation>
    </message>
    <message>
        <source>Finished 3rd +%1 XP</source>
        <translation>第 3 名 +%1 经验</translation>
    </message>
    <message>
        <source>Finished %1th +%2 XP</source>
        <translation>第 %1 名 +%2 经验</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Computer players fill the other seats.</source>
        <translation>以 21 点击败庄家。其他座位由电脑玩家补上。</translation>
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
        <translation>总览</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>%1 记录</translation>
    </message>
    <message>
        <source>4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.</source>
        <translation>4 人。暗中把 13 张牌摆成三道。打枪、全垒打和特殊牌型。</translation>
    </message>
    <message>
        <source>3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.</source>
        <translation>3 人。每次几张，明牌摆成三道。奖励分与范特西。</translation>
    </message>
    <message>
        <source>Klondike. Draw one or three, undo, hints, and deals that can always be won.</source>
        <translation>克朗代克。抽 1 张或 3 张、撤销、提示，以及一定能赢的牌局。</translation>
    </message>
    <message>
        <source>Eight columns and four free cells. Nearly every deal can be won with careful play.</source>
        <translation>八列牌和四个空当。只要小心，几乎每局都能赢。</translation>
    </message>
    <message>
        <source>Build whole suits from king to ace. One, two or four suits.</source>
        <translation>从 K 到 A 凑齐整套花色。1、2 或 4 种花色。</translation>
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
        <translation>一对 %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2 两对</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>三条 %1</translation>
    </message>
    <message>
        <source>%1-high Straight</source>
        <translation>%1 高顺子</translation>
    </message>
    <message>
        <source>%1-high Flush</source>
        <translation>%1 高同花</translation>
    </message>
    <message>
        <source>%1 full of %2</source>
        <translation>葫芦（%1 带 %2）</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>四条 %1</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>皇家同花顺</translation>
    </message>
    <message>
        <source>%1-high Straight Flush</source>
        <translation>%1 高同花顺</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>高牌</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>一对</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>两对</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>三条</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>葫芦</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>四条</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>同花顺</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>翻牌前</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>摊牌</translation>
    </message>
    <message>
        <source>Strong spot. Calling is clearly profitable, raising is reasonable.</source>
        <translation>形势很好。跟注明显有利，加注也合理。</translation>
    </message>
    <message>
        <source>The price is right. Calling is profitable in the long run.</source>
        <translation>价格合适。长期来看跟注有利。</translation>
    </message>
    <message>
        <source>The price is too high for your chances. Folding is the safe play.</source>
        <translation>以你的胜算，这个价格太高。弃牌最稳妥。</translation>
    </message>
    <message>
        <source>You are well ahead. A bet builds the pot.</source>
        <translation>你明显领先。下注把底池做大。</translation>
    </message>
    <message>
        <source>Slightly ahead. A small bet or a check are both fine.</source>
        <translation>略微领先。小额下注或过牌都可以。</translation>
    </message>
    <message>
        <source>Behind or unsure. Checking is cheap.</source>
        <translation>落后或没把握。过牌代价小。</translation>
    </message>
    <message>
        <source>Pocket %1</source>
        <translation>口袋对 %1</translation>
    </message>
    <message>
        <source>%1-%2 suited</source>
        <translation>%1-%2 同花</translation>
    </message>
    <message>
        <source>%1-%2 offsuit</source>
        <translation>%1-%2 杂色</translation>
    </message>
    <message>
        <source>%1 three of a suit</source>
        <translation>%1 三张同花色</translation>
    </message>
    <message>
        <source>%1 single-suited</source>
        <translation>%1 单同花</translation>
    </message>
    <message>
        <source>%1 double-suited</source>
        <translation>%1 双同花</translation>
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
        <translation>赢 3 手牌</translation>
    </message>
    <message>
        <source>Win 6 hands</source>
        <translation>赢 6 手牌</translation>
    </message>
    <message>
        <source>Win 2 hands at showdown</source>
        <translation>摊牌时赢 2 手</translation>
    </message>
    <message>
        <source>Win a pot of 20 big blinds or more</source>
        <translation>赢下至少 20 个大盲注的底池</translation>
    </message>
    <message>
        <source>Win with two pair or better, twice</source>
        <translation>以两对或更好的牌赢两次</translation>
    </message>
    <message>
        <source>Finish a Sit &amp; Go</source>
        <translation>打完一场坐满即玩</translation>
    </message>
    <message>
        <source>Finish in the top three of a Sit &amp; Go</source>
        <translation>在坐满即玩中进入前三</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>初来乍到</translation>
    </message>
    <message>
        <source>Play your first hand.</source>
        <translation>玩你的第一手牌。</translation>
    </message>
    <message>
        <source>First Blood</source>
        <translation>首胜</translation>
    </message>
    <message>
        <source>Win a hand.</source>
        <translation>赢下一手牌。</translation>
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
        <translation>赢下 50 手牌。</translation>
    </message>
    <message>
        <source>Show and Tell</source>
        <translation>亮牌取胜</translation>
    </message>
    <message>
        <source>Win a hand at showdown.</source>
        <translation>在摊牌时赢下一手牌。</translation>
    </message>
    <message>
        <source>Flush with Success</source>
        <translation>同花顺利</translation>
    </message>
    <message>
        <source>Win with a flush or better.</source>
        <translation>以同花或更好的牌获胜。</translation>
    </message>
    <message>
        <source>Full House Party</source>
        <translation>葫芦派对</translation>
    </message>
    <message>
        <source>Win with a full house or better.</source>
        <translation>以葫芦或更好的牌获胜。</translation>
    </message>
    <message>
        <source>Quad Squad</source>
        <translation>四条小队</translation>
    </message>
    <message>
        <source>Win with four of a kind or better.</source>
        <translation>以四条或更好的牌获胜。</translation>
    </message>
    <message>
        <source>Big Fish</source>
        <translation>大鱼</translation>
    </message>
    <message>
        <source>Win a pot of 30 big blinds or more.</source>
        <translation>赢下至少 30 个大盲注的底池。</translation>
    </message>
    <message>
        <source>Nerves of Steel</source>
        <translation>钢铁神经</translation>
    </message>
    <message>
        <source>Win a hand while all-in.</source>
        <translation>全下时赢下一手牌。</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>冠军</translation>
    </message>
    <message>
        <source>Win a Sit &amp; Go.</source>
        <translation>赢得一场坐满即玩。</translation>
    </message>
    <message>
        <source>On the Podium</source>
        <translation>登上领奖台</translation>
    </message>
    <message>
        <source>Finish in the money in a Sit &amp; Go.</source>
        <translation>在坐满即玩中进入奖励圈。</translation>
    </message>
    <message>
        <source>Duelist</source>
        <translation>决斗者</translation>
    </message>
    <message>
        <source>Win a heads-up match.</source>
        <translation>赢得一场单挑。</translation>
    </message>
    <message>
        <source>Regular Visitor</source>
        <translation>熟客</translation>
    </message>
    <message>
        <source>Claim the daily bonus 3 days in a row.</source>
        <translation>连续 3 天领取每日奖励。</translation>
    </message>
    <message>
        <source>Dedicated</source>
        <translation>全勤</translation>
    </message>
    <message>
        <source>Claim the daily bonus 7 days in a row.</source>
        <translation>连续 7 天领取每日奖励。</translation>
    </message>
    <message>
        <source>Orange Belt</source>
        <translation>橙色腰带</translation>
    </message>
    <message>
        <source>Reach level 10.</source>
        <translation>达到 10 级。</translation>
    </message>
    <message>
        <source>Generous</source>
        <translation>出手大方</translation>
    </message>
    <message>
        <source>Tip the dealer 5 times.</source>
        <translation>给荷官小费 5 次。</translation>
    </message>
    <message>
        <source>Jackpot Winner</source>
        <translation>奖池赢家</translation>
    </message>
    <message>
        <source>Win a Jackpot game.</source>
        <translation>赢得一场奖池赛。</translation>
    </message>
    <message>
        <source>Lucky Spin</source>
        <translation>幸运一转</translation>
    </message>
    <message>
        <source>Spin a jackpot of ×25 or more.</source>
        <translation>转出 ×25 或更高的奖池倍数。</translation>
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
        <translation>酒红</translation>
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
        <translation>余烬</translation>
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
        <translation>青铜</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>白银</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>黄金</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>红宝石</translation>
    </message>
    <message>
        <source>%1 frame</source>
        <translation>%1头像框</translation>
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
            <numerusform>%n分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hands · %2 won</source>
        <comment>%1 hand · %2 won</comment>
        <translation>
            <numerusform>%1 手 · 胜率 %2</numerusform>
        </translation>
    </message>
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
        <source>OK</source>
        <translation>确定</translation>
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
    <message>
        <source>Fold</source>
        <translation>弃牌</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>过牌</translation>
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
        <translation>房主已将你移出牌桌。</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Zanvik Cards 的版本不一致。请在每台设备上更新应用后再一起玩。</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>牌桌已满。</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>房主已关闭牌桌。</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>游戏已经开始。</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>游戏尚未开始。请改为以玩家身份加入。</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>该座位不可用。</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>该玩家还有其他请求需要回应。</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>该玩家想保留座位。</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>无人回应。座位保持不变。</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>没有可让出座位的电脑玩家。</translation>
    </message>
    <message>
        <source>The connection to the host was lost.</source>
        <translation>与房主的连接已断开。</translation>
    </message>
    <message>
        <source>The host did not answer. Try joining again.</source>
        <translation>房主没有回应。请再次尝试加入。</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>游戏已经开始，没有留给“%1”的空座位。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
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
        <translation>音乐</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>声音和音乐</translation>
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
        <translation>减少</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3</source>
        <translation>第 %1 手 · 盲注 %2/%3</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 赢得 %2</translation>
    </message>
    <message>
        <source>%1 wins %2 with %3</source>
        <translation>%1 以 %3 赢得 %2</translation>
    </message>
    <message>
        <source>You win %1</source>
        <translation>你赢得 %1</translation>
    </message>
    <message>
        <source>You win %1 with %2</source>
        <translation>你以 %2 赢得 %1</translation>
    </message>
    <message>
        <source>%1 finishes %2</source>
        <translation>%1 获得%2</translation>
    </message>
    <message>
        <source>%1 left. A bot takes the seat.</source>
        <translation>%1 已离开。由机器人接管座位。</translation>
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
        <translation>%1 重新买入</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>你已弃牌</translation>
    </message>
    <message>
        <source>Nice hand!</source>
        <translation>好牌！</translation>
    </message>
    <message>
        <source>Good luck</source>
        <translation>祝你好运</translation>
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
        <translation>快点！</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>谢谢！</translation>
    </message>
    <message>
        <source>Big Two</source>
        <translation>大老二</translation>
    </message>
    <message>
        <source>Dou Dizhu</source>
        <translation>斗地主</translation>
    </message>
    <message>
        <source>Shengji</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>十三水</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>大菠萝</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>纸牌接龙</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation>空当接龙</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>蜘蛛纸牌</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>目标</translation>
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
        <translation>一轮怎么打</translation>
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
        <translation>什么是主牌</translation>
    </message>
    <message>
        <source>Leading and following</source>
        <translation>出牌与跟牌</translation>
    </message>
    <message>
        <source>Points and levels</source>
        <translation>分数与级别</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>一局</translation>
    </message>
    <message>
        <source>Insurance and the peek</source>
        <translation>保险与查看暗牌</translation>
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
        <translation>筹码</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>计分</translation>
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
        <translation>奖励分</translation>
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
        <translation>点按或拖动</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>可解的牌局</translation>
    </message>
    <message>
        <source>The columns and the free cells</source>
        <translation>列与空当</translation>
    </message>
    <message>
        <source>Moving several cards</source>
        <translation>移动多张牌</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>获胜</translation>
    </message>
    <message>
        <source>The columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>发牌</translation>
    </message>
    <message>
        <source>Suits</source>
        <translation>花色</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单张</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>对子</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>三条</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>顺子</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>同花</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>葫芦</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>四条</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>同花顺</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>三张</translation>
    </message>
    <message>
        <source>Pair straight</source>
        <translation>连对</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>飞机</translation>
    </message>
    <message>
        <source>Four with two</source>
        <translation>四带二</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>炸弹</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>拖拉机</translation>
    </message>
    <message>
        <source>One card.</source>
        <translation>一张牌。</translation>
    </message>
    <message>
        <source>Two cards of the same rank. Compare the higher suit.</source>
        <translation>两张同点数的牌。比较较大的花色。</translation>
    </message>
    <message>
        <source>Three cards of the same rank.</source>
        <translation>三张同点数的牌。</translation>
    </message>
    <message>
        <source>Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.</source>
        <translation>五张连续。A-2-3-4-5 和 2-3-4-5-6 也算；10-J-Q-K-A 是最大的顺子。</translation>
    </message>
    <message>
        <source>Five of one suit. Higher suit wins first, then the highest card.</source>
        <translation>五张同花色。先比花色，再比最大的牌。</translation>
    </message>
    <message>
        <source>Three of a kind and a pair. The three decides.</source>
        <translation>三条加一对。比三条。</translation>
    </message>
    <message>
        <source>Four of a rank plus any card.</source>
        <translation>四张同点数加任意一张。</translation>
    </message>
    <message>
        <source>The strongest hand there is.</source>
        <translation>最大的牌型。</translation>
    </message>
    <message>
        <source>Optionally with one single card or one pair attached.</source>
        <translation>可以带一张单牌或一对。</translation>
    </message>
    <message>
        <source>Five or more in a row, from 3 up to Ace (never 2 or jokers).</source>
        <translation>五张或以上连续，从 3 到 A（不含 2 和王）。</translation>
    </message>
    <message>
        <source>Three or more pairs in a row.</source>
        <translation>三对或以上连续的对子。</translation>
    </message>
    <message>
        <source>Two or more threes in a row, each with a single or a pair attached (or none).</source>
        <translation>两个或以上连续的三张，每个可带一张单牌或一对（也可不带）。</translation>
    </message>
    <message>
        <source>Four of a rank with two single cards or two pairs.</source>
        <translation>四张同点数带两张单牌或两对。</translation>
    </message>
    <message>
        <source>Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.</source>
        <translation>四张同点数。除更大的炸弹和火箭外通吃。分数翻倍。</translation>
    </message>
    <message>
        <source>Both jokers. Beats everything. Doubles the score.</source>
        <translation>大小王。通吃。分数翻倍。</translation>
    </message>
    <message>
        <source>Pairs of neighbouring ranks in the same suit.</source>
        <translation>同一花色中点数相邻的对子。</translation>
    </message>
    <message>
        <source>Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.</source>
        <translation>四名玩家每人 13 张牌。目标是第一个出完手中所有的牌。有人出完时，其他每位玩家按手中剩余的每张牌付一分：手里有 8 张或以上的加倍，一张牌都没出过的付三倍。</translation>
    </message>
    <message>
        <source>**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.</source>
        <translation>**3** 最小，然后是 4 5 6 7 8 9 10 J Q K A，**2 最大**。</translation>
    </message>
    <message>
        <source>Suits break ties: ♣ clubs &lt; ♦ diamonds &lt; ♥ hearts &lt; ♠ spades. So the 2 of spades is the best card in the game.</source>
        <translation>点数相同时比花色：♣ 梅花 &lt; ♦ 方块 &lt; ♥ 红桃 &lt; ♠ 黑桃。所以黑桃 2 是全场最大的牌。</translation>
    </message>
    <message>
        <source>The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.</source>
        <translation>持有**梅花 3** 的玩家先出，并且必须打出它，可以单出，也可以放在一手牌里。</translation>
    </message>
    <message>
        <source>After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.</source>
        <translation>之后每位玩家轮流打出**同样牌型**但更大的牌，或者**过**。五张牌型按等级比大小，从小到大依次为：顺子、同花、葫芦、四条、同花顺。</translation>
    </message>
    <message>
        <source>When three players pass in a row, the last player to have played leads anything they like.</source>
        <translation>三位玩家连续过牌时，最后出牌的玩家可以随意出牌。</translation>
    </message>
    <message>
        <source>Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.</source>
        <translation>点按牌来选牌，然后按**出牌**。**提示**会替你选一手好牌。</translation>
    </message>
    <message>
        <source>When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>规则只允许一种出法时（开局的 3♣，或只有一手牌能压过），这些牌会自动选中，不能出的牌会变暗。没有牌能压过时，你会自动过牌。</translation>
    </message>
    <message>
        <source>Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.</source>
        <translation>三名玩家用一副带两张王的 54 张牌。一名玩家成为**地主**，独自对抗两名**农民**，农民一起作战。先出完一手牌的一方获胜：地主出完则地主赢，任何一名农民出完则两名农民都赢。</translation>
    </message>
    <message>
        <source>Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.</source>
        <translation>每人发 17 张牌，另留三张。玩家轮流叫 **1、2 或 3** 分，每次叫分都要比前一次高，也可以不叫。叫分最高的成为地主，拿走三张底牌，底牌随后亮给所有人看。叫 3 分立即结束叫分。如果没人叫分，就重新发牌。</translation>
    </message>
    <message>
        <source>3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.</source>
        <translation>3 最小，然后是 4 5 6 7 8 9 10 J Q K A，再是 **2**、**小王**和**大王**。花色不分大小。</translation>
    </message>
    <message>
        <source>The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.</source>
        <translation>地主先出，牌型随意。之后每人必须出**同样牌型、同样张数但更大**的牌，或者过牌。炸弹或火箭能压过任何牌。另外两人都过牌时，最后出牌的人再次先出。</translation>
    </message>
    <message>
        <source>**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.</source>
        <translation>**计分：**叫分（1 到 3）每打出一个炸弹或火箭翻一倍，出现**春天**再翻一倍：地主在农民出任何一张牌之前获胜，或者农民在地主只出过一次牌时获胜。地主赢或输这个分数的两倍，每个农民各一倍。</translation>
    </message>
    <message>
        <source>**Hint** shows what a sharp player would do.</source>
        <translation>**提示**会告诉你高手会怎么出。</translation>
    </message>
    <message>
        <source>When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>只有一手牌能压过时，这些牌会自动选中，不能出的牌会变暗。没有牌能压过时，你会自动过牌。</translation>
    </message>
    <message>
        <source>Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.</source>
        <translation>四名玩家分两队：你和对家对抗另外两人，使用两副牌（108 张）。在墩中赢得的分数让一队的级别**从 2 升到 A**。打过 A 的一队赢得比赛；快速赛打到 6 级。</translation>
    </message>
    <message>
        <source>**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.</source>
        <translation>**1. 发牌与亮主。**每人一张一张地拿 25 张牌，留 8 张作为**底牌**。发牌时，亮出当前**级别**的牌（例如打 5 时亮一张 5），这张牌的花色就成为**主花色**。一对级牌压过单张，一对王表示无主。第一副牌中，第一个亮主的玩家成为**庄家**。</translation>
    </message>
    <message>
        <source>**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.</source>
        <translation>**谁能亮主：**任何持有级牌的人，在发牌过程中的任何时刻，以及发完后短暂的最后机会内。能亮主的牌会发光；点按**亮主**。一对级牌能反掉单张，一对王能反掉一对。每次新的亮主都会给大家多几秒钟来回应。</translation>
    </message>
    <message>
        <source>**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.</source>
        <translation>**2. 底牌。**庄家拿起底牌，然后扣下任意 8 张。庄家一方防守；另一方，即**进攻方**，设法赢分。</translation>
    </message>
    <message>
        <source>**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.</source>
        <translation>**3. 出牌。**共 25 墩。庄家先出第一墩；每墩的赢家出下一墩。</translation>
    </message>
    <message>
        <source>Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.</source>
        <translation>主牌包括**王**、所有花色的**级牌**，以及主花色的所有牌。从大到小：大王、小王、主花色的级牌、其他花色的级牌（彼此相等），然后是主花色从 A K Q 一直到 2。</translation>
    </message>
    <message>
        <source>In the other suits, cards rank A K Q ... 2 and the level rank is skipped.</source>
        <translation>在其他花色中，牌按 A K Q ... 2 排列，跳过级牌的点数。</translation>
    </message>
    <message>
        <source>You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.</source>
        <translation>你可以出**单张**、**对子**（两张完全相同的牌，同花色同点数）或**拖拉机**：两对或以上相连的对子，例如 7♠7♠ 8♠8♠。</translation>
    </message>
    <message>
        <source>**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.</source>
        <translation>**跟首家花色**，如果可以，出同样张数。如果你有该花色的对子（或拖拉机），首家出对子（拖拉机）时你必须跟出。没有该花色的牌时，可以出任何牌。主牌算作一种花色。</translation>
    </message>
    <message>
        <source>With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.</source>
        <translation>没有首家花色的牌时，你可以**毙牌**：出与首家牌型相同的主牌来赢得这一墩。最大的主牌获胜。</translation>
    </message>
    <message>
        <source>**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).</source>
        <translation>**甩牌：**你可以一次出一种花色的几张大牌，例如 A♠ K♠，或一对加一张单牌。如果其他玩家能压过其中任何一部分，甩牌失败，只打出能被压过的那一部分（如果有多个，打出最小的）。</translation>
    </message>
    <message>
        <source>Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.</source>
        <translation>5 值 5 分，10 和 K 值 10 分：共 200 分。进攻方拿走他们赢得的墩中的分。如果进攻方赢得**最后一墩**，他们还赢得底牌中的分，按赢牌的张数加倍。</translation>
    </message>
    <message>
        <source>**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.</source>
        <translation>**进攻方不到 80 分：**庄家一方继续坐庄并升级：0 分升 3 级，不到 40 分升 2 级，不到 80 分升 1 级。庄家的对家做下一任庄家。</translation>
    </message>
    <message>
        <source>**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.</source>
        <translation>**进攻方 80 分或以上：**他们上台成为庄家一方。80 到 119：不升级；120 以上：升 1 级；160 以上：2 级；200：3 级。</translation>
    </message>
    <message>
        <source>Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.</source>
        <translation>点按牌来选牌；主牌带有金色标记。**提示**会建议一种出法。</translation>
    </message>
    <message>
        <source>When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.</source>
        <translation>规则只允许一种出法时（你在首家花色中唯一的对子，或你某花色的最后几张牌），这些牌会自动选中，不能出的牌会变暗。最后一墩会亮出所有人的牌，并选中你所有的牌。</translation>
    </message>
    <message>
        <source>Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.</source>
        <translation>打败庄家：在不超过 21 点的前提下，比庄家更接近 21。数字牌按点数计，J、Q、K 计 10，A 计 11 或 1，以有利为准。用发牌靴发六副牌。</translation>
    </message>
    <message>
        <source>1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.</source>
        <translation>1. 用筹码下注（5 到 500）。每人拿两张明牌；庄家一张明牌、一张暗牌。</translation>
    </message>
    <message>
        <source>2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.</source>
        <translation>2. **黑杰克**是前两张牌为一张 A 加一张十点牌。它立即按 3 赔 2 支付，除非庄家也有黑杰克：那就是平局。</translation>
    </message>
    <message>
        <source>3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.</source>
        <translation>3. 轮到你时：**要牌**拿一张牌，**停牌**保持点数，**加倍**把赌注加倍并只再拿一张牌，**分牌**把一对分成两手并再下一份注，**投降**放弃一半赌注。</translation>
    </message>
    <message>
        <source>4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.</source>
        <translation>4. 超过 21 点就是**爆牌**：即使庄家之后也爆牌，赌注也输掉。</translation>
    </message>
    <message>
        <source>5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.</source>
        <translation>5. 庄家翻开暗牌，一直要牌到 17 点或以上，软 17 停牌。点数高于庄家赢得等额赌注；点数相同为平局。</translation>
    </message>
    <message>
        <source>When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.</source>
        <translation>庄家明牌是 A 时，你可以用一半赌注买保险；如果庄家有黑杰克，保险按 2 赔 1 支付。庄家在明牌为 A 或十点时会查看暗牌，所以庄家的黑杰克会在任何人加倍或分牌之前结束这一局。</translation>
    </message>
    <message>
        <source>Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.</source>
        <translation>任意两张点数相同的牌都可以分牌，最多分成四手。分开的 A 各只拿一张牌，分牌后的 21 点不算黑杰克。分牌后可以加倍，但不能投降。</translation>
    </message>
    <message>
        <source>The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.</source>
        <translation>提示按钮给出六副牌基本策略的打法，从长远看是最好的决定。电脑玩家也用它。</translation>
    </message>
    <message>
        <source>The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.</source>
        <translation>筹码是游戏币。用完时可以免费补充。游戏会记录你最大的一次赢额和你玩过的手数。</translation>
    </message>
    <message>
        <source>Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.</source>
        <translation>四名玩家每人 13 张牌，暗中把它们摆成三手扑克牌：三张的**头道**、五张的**中道**和五张的**尾道**。尾道必须至少和中道一样大，中道必须至少和头道一样大；否则这手牌就是**倒水**，输给所有人。</translation>
    </message>
    <message>
        <source>Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.</source>
        <translation>每两位玩家逐道比较，每赢一道得一分。对某人三道全赢是**打枪**，分数翻倍；打枪全部三名对手是**全垒打**，所有分数再翻一倍。</translation>
    </message>
    <message>
        <source>Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.</source>
        <translation>有些道赢的时候分数更多：头道三条 3 分，中道葫芦 2 分，中道四条 8 分、尾道四条 4 分，中道同花顺 10 分、尾道同花顺 5 分。</translation>
    </message>
    <message>
        <source>The front row has no straights or flushes: only high card, a pair or three of a kind count.</source>
        <translation>头道没有顺子和同花：只算高牌、对子或三条。</translation>
    </message>
    <message>
        <source>Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.</source>
        <translation>十三张牌组成特殊牌型时无需摆牌直接获胜，从每位普通对手处得到固定分数；两手特殊牌相遇时，大的一方赢得其分数。牌型及分数：三顺子或三同花 3；六对半 3；五对三条 5；四套三条 6；全黑或全红、全小或全大 10；十二皇族 12；一条龙（A 到 K）13；三同花顺 20；清一色一条龙 26。</translation>
    </message>
    <message>
        <source>Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.</source>
        <translation>点按牌，再点按一道把牌放进去；点按已放的牌可以拿回。**自动**按电脑的方式摆好三道，之后你还可以修改。**确认**锁定摆法。电脑玩家会对每种分法做完整搜索来摆牌。</translation>
    </message>
    <message>
        <source>Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.</source>
        <translation>大菠萝式的明牌十三水（Open-Face Chinese Poker），三人玩。和十三水一样的三道，但牌是明着放的，每次放几张，一旦放下就不能再动。</translation>
    </message>
    <message>
        <source>1. Everyone gets five cards and places all five, in turn from the left of the button.</source>
        <translation>1. 每人拿五张牌并全部放下，从庄家按钮左边开始轮流。</translation>
    </message>
    <message>
        <source>2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.</source>
        <translation>2. 然后再进行四轮：你拿三张牌，放两张，扣下一张弃掉。之后十三张全部摆好。</translation>
    </message>
    <message>
        <source>3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.</source>
        <translation>3. 各道的比较和十三水相同：每道一分，三道全赢（**通杀**）再加三分。倒水的一方输掉每一道，还要支付对方的奖励分。</translation>
    </message>
    <message>
        <source>Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):</source>
        <translation>无论对手持什么牌都会支付的奖励（双方各自收取，差额易手）：</translation>
    </message>
    <message>
        <source>**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.</source>
        <translation>**尾道**：顺子 2，同花 4，葫芦 6，四条 10，同花顺 15，皇家同花顺 25。</translation>
    </message>
    <message>
        <source>**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.</source>
        <translation>**中道**：三条 2，顺子 4，同花 8，葫芦 12，四条 20，同花顺 30，皇家同花顺 50。</translation>
    </message>
    <message>
        <source>**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).</source>
        <translation>**头道**：一对 6 为 1 分，直到一对 A 为 9 分；三条从 10 分（三个 2）到 22 分（三个 A）。</translation>
    </message>
    <message>
        <source>Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.</source>
        <translation>头道一对 Q 或更好且没有倒水，你就进入**范特西**：下一手你一次拿到十四张牌，私下摆好十三张并弃掉一张，在其他人行动之前完成。头道三条，或尾道四条或更好，可以留在那里。</translation>
    </message>
    <message>
        <source>Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.</source>
        <translation>点按一张牌，再点按一道。有三张牌时，点按**弃牌**丢掉不要的那张。**完成**结束你的回合，**自动**让电脑替你摆牌。电脑玩家会尝试每一种摆法，并对每种摆法模拟很多次，选出最好的。</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.</source>
        <translation>把全部 52 张牌移到右上方的四个基础牌堆，每堆一种花色，从 A 到 K。</translation>
    </message>
    <message>
        <source>Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.</source>
        <translation>各牌列按红黑交替递减叠放：红 6 放在黑 7 上。一整串翻开的牌可以一次移动。只有 K，或以 K 开头的一串牌，才能放进空列。从牌列移走一张牌会翻开它下面的牌。</translation>
    </message>
    <message>
        <source>Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.</source>
        <translation>翻开牌堆获得更多的牌。抽 1 张模式每次翻一张；抽 3 张模式每次翻三张，只能打出最上面那张。牌堆用完时，废牌堆会翻回去，这会扣分。</translation>
    </message>
    <message>
        <source>5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.</source>
        <translation>从废牌堆移到牌列、翻开一张牌各得 5 分；移到基础牌堆得 10 分；从基础牌堆拿回一张扣 15 分；每次把废牌堆翻回去扣 100 分（抽 1 张）或 20 分（抽 3 张）。</translation>
    </message>
    <message>
        <source>Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.</source>
        <translation>大多数随机牌局可以解开，但不是全部。可解的牌局是经电脑证明能够获胜的牌局。每日牌局对所有人都一样。提示找到获胜路线时会沿着它走。</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.</source>
        <translation>把全部 52 张牌移到右上方的四个基础堆，每堆一种花色，从 A 到 K。</translation>
    </message>
    <message>
        <source>Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.</source>
        <translation>所有牌都是翻开的。八列牌按红黑交替递减叠放：红 6 放在黑 7 上。一个空当可以放任意一张牌。只有列末端的牌可以移动。</translation>
    </message>
    <message>
        <source>A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.</source>
        <translation>只要有足够的空间周转，一串牌就可以一次移动：空当和空列越多，能移动的串越长。点按一张牌，它会去能去的地方，或者拖动它。</translation>
    </message>
    <message>
        <source>Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.</source>
        <translation>几乎每局都能解开。牌局编号与 Windows 的空当接龙相同，这里的第 1 局就是那里的第 1 局。提示找到获胜路线时会沿着它走。</translation>
    </message>
    <message>
        <source>Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.</source>
        <translation>把牌按同一花色从 K 到 A 递减叠放。完成的一套花色会离开桌面。清掉全部八套即获胜。</translation>
    </message>
    <message>
        <source>A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.</source>
        <translation>一张牌可以放在大一点的任意花色的牌上，但只有同一花色且按顺序排列的牌才能一起移动。从列中移走一张牌会翻开它下面的牌。空列可以放任何牌或一串牌。</translation>
    </message>
    <message>
        <source>When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.</source>
        <translation>没有可走的步时，点按牌堆发一行新牌，每列一张。只有没有空列时才能发牌。</translation>
    </message>
    <message>
        <source>With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.</source>
        <translation>一种花色时游戏很轻松，两种需要计划，四种则很难，许多牌局无法解开。可解的牌局是经电脑证明能够获胜的牌局。</translation>
    </message>
    <message>
        <source>You start with 500 points, lose one for every move, and win 100 for each suit you finish.</source>
        <translation>开局有 500 分，每走一步扣一分，每完成一套花色得 100 分。</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>你的手牌</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 张牌</translation>
    </message>
    <message>
        <source>their turn</source>
        <translation>轮到此人</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>加时</translation>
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
        <translation>减少加注</translation>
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
        <translation>你正在观战</translation>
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
        <translation>没有可坐的座位。</translation>
    </message>
    <message>
        <source>Watching the computers</source>
        <translation>观看电脑对局</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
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
        <translation>录制模式</translation>
    </message>
    <message>
        <source>No play beats that. Passing for you…</source>
        <translation>要不起，自动过牌…</translation>
    </message>
    <message>
        <source>Only one play is allowed. It is selected for you.</source>
        <translation>只有一种出法，已为你选好。</translation>
    </message>
    <message>
        <source>These cards must be played. They are selected for you.</source>
        <translation>这些牌必须打出，已为你选好。</translation>
    </message>
    <message>
        <source>Only the bright cards can be played.</source>
        <translation>只能打出亮着的牌。</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>第 %1 局</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>观战</translation>
    </message>
    <message>
        <source>Ask for a seat</source>
        <translation>请求座位</translation>
    </message>
    <message>
        <source>Not your turn.</source>
        <translation>还没轮到你。</translation>
    </message>
    <message>
        <source>Those cards do not make a play. Try a single, pair, three, or five cards.</source>
        <translation>这些牌不能组成牌型。请出单张、对子、三条或五张。</translation>
    </message>
    <message>
        <source>The first play must include the 3 of clubs.</source>
        <translation>第一手必须包含梅花3。</translation>
    </message>
    <message>
        <source>Beat the %1 or pass.</source>
        <translation>请压过%1，或者过牌。</translation>
    </message>
    <message>
        <source>That play is not available.</source>
        <translation>不能这样出牌。</translation>
    </message>
    <message>
        <source>Four of a kind!</source>
        <translation>四条！</translation>
    </message>
    <message>
        <source>Straight flush!</source>
        <translation>同花顺！</translation>
    </message>
    <message>
        <source>Time's up · passed</source>
        <translation>时间到 · 已过牌</translation>
    </message>
    <message>
        <source>Time's up · played for you</source>
        <translation>时间到 · 已代你出牌</translation>
    </message>
    <message>
        <source>Round %1 · you %2</source>
        <translation>第%1局 · 你 %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>%1 Rules</source>
        <translation>%1规则</translation>
    </message>
    <message>
        <source>%1 ran out of time</source>
        <translation>%1 超时了</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>第 %1 手</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>本局结束</translation>
    </message>
    <message>
        <source>You hold the 3 of clubs: lead with it</source>
        <translation>你有梅花3：用它出牌</translation>
    </message>
    <message>
        <source>Your lead. Play anything.</source>
        <translation>轮到你领出，出什么都行。</translation>
    </message>
    <message>
        <source>Beat the %1, or pass</source>
        <translation>压过%1，或者过</translation>
    </message>
    <message>
        <source>Autopilot is playing for you…</source>
        <translation>自动代打中…</translation>
    </message>
    <message>
        <source>%1 is thinking…</source>
        <translation>%1 正在思考…</translation>
    </message>
    <message>
        <source>You lead with the 3 of clubs</source>
        <translation>你用梅花3领出</translation>
    </message>
    <message>
        <source>You lead</source>
        <translation>你领出</translation>
    </message>
    <message>
        <source>%1 leads with the 3 of clubs</source>
        <translation>%1 用梅花3领出</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1 领出</translation>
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
        <translation>电脑玩家将接替你的座位。</translation>
    </message>
    <message>
        <source>The table closes for everyone.</source>
        <translation>牌桌将对所有人关闭。</translation>
    </message>
    <message>
        <source>The running score will be lost.</source>
        <translation>当前积分将会丢失。</translation>
    </message>
    <message>
        <source>out</source>
        <translation>出完</translation>
    </message>
    <message>
        <source>A sharp player would pass here.</source>
        <translation>高手这里会选择过。</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>过</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>过</translation>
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
        <translation>离开本局？</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <translation>离开牌局</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>继续玩</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the four seats.</source>
        <translation>此回放已损坏：玩家的座位不在四个座位之中。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's dealt hands are not four hands of 13 different cards.</source>
        <translation>此回放已损坏：某一局发出的手牌不是四手各13张不同的牌。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's result does not have a score for every seat.</source>
        <translation>此回放已损坏：某一局的结果没有列出每个座位的得分。</translation>
    </message>
    <message>
        <source>This replay is damaged: it holds no round that can be shown.</source>
        <translation>此回放已损坏：其中没有可以显示的牌局。</translation>
    </message>
    <message>
        <source>There is no stored Big Two replay yet. Turn on recording in the settings and play a round.</source>
        <translation>还没有保存的大老二回放。请在设置中开启录制，然后玩一局。</translation>
    </message>
    <message>
        <source>This replay could not be found or read.</source>
        <translation>找不到或无法读取此回放。</translation>
    </message>
    <message>
        <source>The first team wins the deal</source>
        <translation>第一队赢得本局</translation>
    </message>
    <message>
        <source>The second team wins the deal</source>
        <translation>第二队赢得本局</translation>
    </message>
    <message>
        <source>Deal %1 of %2 · trick %3</source>
        <translation>第 %1 局（共 %2 局） · 第 %3 墩</translation>
    </message>
    <message>
        <source>%1 chose no trump suit</source>
        <translation>%1 定为无主</translation>
    </message>
    <message>
        <source>%1 chose %2 as trump</source>
        <translation>%1 定 %2 为主</translation>
    </message>
    <message>
        <source>%1 buried the bottom</source>
        <translation>%1 扣了底</translation>
    </message>
    <message>
        <source>Nobody declared. %1 is the banker and chooses the trump suit.</source>
        <translation>无人亮主。%1 是庄家，由其定主。</translation>
    </message>
    <message>
        <source>A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>回放根据记录的牌，一手一手地重现整场比赛。不做任何猜测，也不询问电脑玩家：这正是当时发生的一切。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to start that deal.</source>
        <translation>用箭头逐手或逐墩查看，拖动进度条跳到某一墩，点一下局号即可从该局开始。</translation>
    </message>
    <message>
        <source>This game was recorded on a friend's device, so only that player's own cards are known.</source>
        <translation>这局游戏是在朋友的设备上记录的，因此只知道那位玩家自己的牌。</translation>
    </message>
    <message>
        <source>This replay holds no deal to show.</source>
        <translation>此回放中没有可显示的牌局。</translation>
    </message>
    <message>
        <source>There is no stored Shengji replay yet. Turn on recording in the settings and play a deal.</source>
        <translation>还没有保存的升级回放。请在设置中开启录制，然后玩一局。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>第 %1 局，共 %2 局</translation>
    </message>
    <message>
        <source>The cards are dealt. Everyone's hand is face up.</source>
        <translation>牌已发好。所有人的手牌都亮开了。</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>你过牌</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 过牌</translation>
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
        <translation>你赢了这一局</translation>
    </message>
    <message>
        <source>%1 wins the round</source>
        <translation>%1 赢了这一局</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>轮到</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>轮次</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>上一轮</translation>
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
        <translation>下一轮</translation>
    </message>
    <message>
        <source>Hide other hands</source>
        <translation>隐藏其他手牌</translation>
    </message>
    <message>
        <source>Show all hands</source>
        <translation>显示所有手牌</translation>
    </message>
    <message>
        <source>A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>回放根据记录的牌，一手一手地重现整局游戏。不做任何猜测，也不询问电脑玩家：这正是当时发生的一切。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round.</source>
        <translation>用箭头逐手或逐轮查看，拖动进度条跳到某一轮，点一下局号即可从该局开始。</translation>
    </message>
    <message>
        <source>Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.</source>
        <translation>亮开的手牌会显示每个人的牌。将其隐藏，就能像当时的玩家一样观看这局游戏。</translation>
    </message>
    <message>
        <source>This replay cannot be shown</source>
        <translation>无法显示此回放</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Watch the Computers Play</source>
        <translation>观看电脑对局</translation>
    </message>
    <message>
        <source>Pick a game and sit back. Pause, speed it up, or take a seat any time.</source>
        <translation>选一个游戏，轻松观看。可随时暂停、加速或入座。</translation>
    </message>
    <message>
        <source>Chinese games</source>
        <translation>中式游戏</translation>
    </message>
    <message>
        <source>Western games</source>
        <translation>西式游戏</translation>
    </message>
    <message>
        <source>Sit &amp; Go</source>
        <translation>坐满即玩</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观战</translation>
    </message>
    <message>
        <source>A saved game will be replaced</source>
        <translation>已保存的牌局将被替换</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>开始新牌局</translation>
    </message>
    <message>
        <source>You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.</source>
        <translation>你有一局已保存的扑克牌局。新牌局会替换它。若要保留，请改从扑克室继续。</translation>
    </message>
    <message>
        <source>You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead.</source>
        <translation>你有一局已保存的%1牌局。新牌局会替换它。若要保留，请改从棋牌室继续。</translation>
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
        <translation>纸牌接龙、大老二、斗地主、升级和十三水。与电脑对战，或开一张桌子，让附近的朋友加入。</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em and Twenty-One: tournaments, cash tables and the dealer&apos;s table, with the computer or friends nearby.</source>
        <translation>德州扑克和二十一点：锦标赛、现金桌和庄家桌，与电脑或附近的朋友同玩。</translation>
    </message>
    <message>
        <source>Pick a door. Every room plays differently.</source>
        <translation>选一扇门。每个房间玩法各不相同。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>No ads</source>
        <translation>无广告</translation>
    </message>
    <message>
        <source>Play money</source>
        <translation>游戏币</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The dealer, %1</source>
        <translation>荷官，%1</translation>
    </message>
    <message>
        <source>Dealers on duty today</source>
        <translation>今日当值荷官</translation>
    </message>
    <message>
        <source>Level %1, %2 belt</source>
        <translation>等级 %1，%2腰带</translation>
    </message>
    <message>
        <source>%1 belt</source>
        <translation>%1腰带</translation>
    </message>
    <message>
        <source>%1 / %2 XP to level %3</source>
        <translation>%1 / %2 经验，升至 %3 级</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Daily bonus ready</source>
        <translation>每日奖励可领取</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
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
        <translation>战士</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>宗师</translation>
    </message>
    <message>
        <source>The hand history is full. The next hand replaces the oldest one (starred hands are kept).</source>
        <translation>牌局记录已满。下一手牌将替换最早的一手（已加星标的牌局会保留）。</translation>
    </message>
    <message>
        <source>The history is full. The next recording replaces the oldest one.</source>
        <translation>记录已满。下一次录制将替换最早的一条。</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>对局记录</translation>
    </message>
    <message>
        <source>No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.</source>
        <translation>还没有保存的对局。开启录制（在设置中，或在开设牌桌时），你的对局就会保存在这里。</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>导出记录</translation>
    </message>
    <message>
        <source>Share log</source>
        <translation>分享记录</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>复制记录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>记录已复制</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>levels %1 – %2</source>
        <translation>级别 %1 – %2</translation>
    </message>
    <message>
        <source>partial view</source>
        <translation>部分视角</translation>
    </message>
    <message>
        <source>from a saved game</source>
        <translation>来自存档</translation>
    </message>
    <message>
        <source>First team won</source>
        <translation>第一队获胜</translation>
    </message>
    <message>
        <source>Second team won</source>
        <translation>第二队获胜</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>胜</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Set up a table</source>
        <translation>开设牌桌</translation>
    </message>
    <message>
        <source>Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.</source>
        <translation>选择游戏。然后立即与电脑对战，或等待其他人加入。空座位由电脑来打，之后到来的人可以接手其中一个座位，或者只是旁观。</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em</source>
        <translation>德州扑克</translation>
    </message>
    <message>
        <source>Twenty-One</source>
        <translation>二十一点</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>赛制</translation>
    </message>
    <message>
        <source>Cash table</source>
        <translation>现金桌</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>节奏</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>座位</translation>
    </message>
    <message>
        <source>Record this game</source>
        <translation>记录本局</translation>
    </message>
    <message>
        <source>Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.</source>
        <translation>保存你打的每一手牌，可在 Vadedod Ored Ireze 的牌局记录中回放。</translation>
    </message>
    <message>
        <source>Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.</source>
        <translation>保存本场的回放，可在 Vadedod Ored Ireze 的对局记录中再次观看。</translation>
    </message>
    <message>
        <source>Keep a replay you can watch again from Game history in the Card Room.</source>
        <translation>保存回放，可在棋牌室的对局记录中再次观看。</translation>
    </message>
    <message>
        <source>Play the Computer Now</source>
        <translation>立即与电脑对战</translation>
    </message>
    <message>
        <source>Start right away. Nobody else can see this table.</source>
        <translation>马上开始。其他人看不到这张牌桌。</translation>
    </message>
    <message>
        <source>Wait for Players</source>
        <translation>等待玩家</translation>
    </message>
    <message>
        <source>Open the table to people nearby. Start when you like.</source>
        <translation>向附近的人开放牌桌。想开始时再开始。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Deep Stack</source>
        <translation>深筹码</translation>
    </message>
    <message>
        <source>1,500 chips. Blinds rise every 8 hands.</source>
        <translation>1,500 筹码。每 8 手提升一次盲注。</translation>
    </message>
    <message>
        <source>1,000 chips. Blinds rise every 5 hands. Quick and sharp.</source>
        <translation>1,000 筹码。每 5 手提升一次盲注。节奏快，出手要准。</translation>
    </message>
    <message>
        <source>3,000 chips. Blinds rise every 10 hands. Room to outplay people.</source>
        <translation>3,000 筹码。每 10 手提升一次盲注。有足够空间打出技术。</translation>
    </message>
    <message>
        <source>4 players. Shed your cards first. 2 is the highest card.</source>
        <translation>4 人。先出完手牌者胜。2 是最大的牌。</translation>
    </message>
    <message>
        <source>3 players. Bid to be the landlord against two peasants. Bombs and the rocket.</source>
        <translation>3 人。叫分当地主，对抗两名农民。炸弹与火箭。</translation>
    </message>
    <message>
        <source>4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.</source>
        <translation>4 人 2 队。主牌、拖拉机与分数。从 2 升到 A。</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.</source>
        <translation>以 21 点击败庄家。加倍、分牌、保险。黑杰克赔 3 比 2。</translation>
    </message>
    <message>
        <source>Concourse</source>
        <translation>大厅</translation>
    </message>
    <message>
        <source>Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.</source>
        <translation>立即与电脑对战，或等待附近的朋友加入。空位由电脑补上。</translation>
    </message>
    <message>
        <source>Resume %1</source>
        <translation>继续%1</translation>
    </message>
    <message>
        <source>Their seats are kept: %1</source>
        <translation>已为他们保留座位：%1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Sit &amp; Go tournaments and cash tables</source>
        <translation>坐满即玩锦标赛与现金桌</translation>
    </message>
    <message>
        <source>Play the computer</source>
        <translation>与电脑对战</translation>
    </message>
    <message>
        <source>Start a game right away.</source>
        <translation>马上开局。</translation>
    </message>
    <message>
        <source>Discard the saved game?</source>
        <translation>丢弃已保存的对局？</translation>
    </message>
    <message>
        <source>The chip counts are lost.</source>
        <translation>各家的筹码数将会丢失。</translation>
    </message>
    <message>
        <source>The scores and levels are lost.</source>
        <translation>分数和级数将会丢失。</translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Place your bet.</source>
        <translation>请下注。</translation>
    </message>
    <message>
        <source>Here are some fresh chips.</source>
        <translation>给您一些新筹码。</translation>
    </message>
    <message>
        <source>New shoe.</source>
        <translation>换新牌靴。</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <translation>黑杰克！</translation>
    </message>
    <message>
        <source>Insurance?</source>
        <translation>要保险吗？</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <translation>庄家是黑杰克。</translation>
    </message>
    <message>
        <source>No blackjack. Play on.</source>
        <translation>没有黑杰克，继续。</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>庄家爆牌。</translation>
    </message>
    <message>
        <source>Dealer has %1.</source>
        <translation>庄家是%1点。</translation>
    </message>
    <message>
        <source>That is not available now.</source>
        <translation>现在不能这样做。</translation>
    </message>
    <message>
        <source>Not enough chips to double.</source>
        <translation>筹码不够加倍。</translation>
    </message>
    <message>
        <source>Not enough chips to split.</source>
        <translation>筹码不够分牌。</translation>
    </message>
    <message>
        <source>Not enough chips for insurance.</source>
        <translation>筹码不够买保险。</translation>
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
        <translation>二十一点！</translation>
    </message>
    <message>
        <source>Time's up · stand</source>
        <translation>时间到 · 停牌</translation>
    </message>
    <message>
        <source>Blackjack · +%1</source>
        <translation>黑杰克 · +%1</translation>
    </message>
    <message>
        <source>You win · +%1</source>
        <translation>你赢了 · +%1</translation>
    </message>
    <message>
        <source>Tap a card first, then a row.</source>
        <translation>先点一张牌，再点一道。</translation>
    </message>
    <message>
        <source>The %1 is full.</source>
        <translation>%1已满。</translation>
    </message>
    <message>
        <source>Throw one card away.</source>
        <translation>请弃掉一张牌。</translation>
    </message>
    <message>
        <source>Tap the card to throw away.</source>
        <translation>点一下要弃掉的牌。</translation>
    </message>
    <message>
        <source>Nothing is thrown away this turn.</source>
        <translation>这一轮不用弃牌。</translation>
    </message>
    <message>
        <source>Place every card (and throw one away) first.</source>
        <translation>请先放好所有的牌（并弃掉一张）。</translation>
    </message>
    <message>
        <source>Only the %1 has room: placed for you.</source>
        <translation>只有%1还有空位：已代你放好。</translation>
    </message>
    <message>
        <source>The last card is the one to throw away.</source>
        <translation>最后一张就是要弃掉的牌。</translation>
    </message>
    <message>
        <source>Suggestion: %1.</source>
        <translation>建议：%1。</translation>
    </message>
    <message>
        <source>Suggestion: %1; throw away %2.</source>
        <translation>建议：%1；弃掉%2。</translation>
    </message>
    <message>
        <source>Time&apos;s up · placed for you</source>
        <translation>时间到 · 已代你摆牌</translation>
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
        <translation>平局</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>台呢</translation>
    </message>
    <message>
        <source>The table cloth and rail</source>
        <translation>台面与台边</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>牌背</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>纸牌</translation>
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
        <translation>大号纸牌</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>How you look at the table</source>
        <translation>你在牌桌上的样子</translation>
    </message>
    <message>
        <source>Players at a nearby table see a picture made from your name.</source>
        <translation>附近牌桌的玩家会看到由你的名字生成的图像。</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>姓名首字母</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>颜色 %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>头像框</translation>
    </message>
    <message>
        <source>On duty today</source>
        <translation>今日当班</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>荷官</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>奖励</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>每日奖励</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>已领取</translation>
    </message>
    <message>
        <source>Claim +%1</source>
        <translation>领取 +%1</translation>
    </message>
    <message>
        <source>Today&apos;s missions</source>
        <translation>今日任务</translation>
    </message>
    <message>
        <source>New ones every day</source>
        <translation>每天都有新任务</translation>
    </message>
    <message>
        <source>Belts</source>
        <translation>腰带</translation>
    </message>
    <message>
        <source>Rank by level</source>
        <translation>按等级定段</translation>
    </message>
    <message>
        <source>Opens next</source>
        <translation>即将解锁</translation>
    </message>
    <message>
        <source>Style items you unlock by levelling up</source>
        <translation>升级即可解锁的外观</translation>
    </message>
    <message>
        <source>Everything is unlocked.</source>
        <translation>全部已解锁。</translation>
    </message>
    <message>
        <source>Open Style</source>
        <translation>打开外观</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>成就</translation>
    </message>
    <message>
        <source>%1 of %2 earned · +%3 XP each</source>
        <translation>已获得 %1/%2 · 每个 +%3 经验</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>友好</translation>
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
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%2 局胜 %1 · %3</translation>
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
        <translation>共 %1 经验 · 距 %3 级还差 %2</translation>
    </message>
    <message>
        <source>Next rank: %1, at level %2</source>
        <translation>下一段位：%1，%2 级</translation>
    </message>
    <message>
        <source>Next belt: %1, at level %2</source>
        <translation>下一腰带：%1，%2 级</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1 级</translation>
    </message>
    <message>
        <source>Start a streak</source>
        <translation>开始连续签到</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>全部游戏</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>已玩</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>按游戏</translation>
    </message>
    <message>
        <source>Tap a game for its own numbers. Hold&apos;em counts hands; the other games count rounds or finished games.</source>
        <translation>点一个游戏查看它自己的数字。德州扑克按手数计，其他游戏按局数或完成的牌局计。</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>已玩手数</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>赢得的最大底池</translation>
    </message>
    <message>
        <source>Best hand won</source>
        <translation>赢牌的最好牌型</translation>
    </message>
    <message>
        <source>How you play at Hold&apos;em</source>
        <translation>你的德州扑克打法</translation>
    </message>
    <message>
        <source>From the hands you recorded in Hand History (recording is off until you turn it on).</source>
        <translation>来自你在牌局记录中录下的手牌（录制默认关闭，需自行开启）。</translation>
    </message>
    <message>
        <source>Hold&apos;em tournaments</source>
        <translation>德州扑克锦标赛</translation>
    </message>
    <message>
        <source>Best finish</source>
        <translation>最好名次</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>还没有玩过。</translation>
    </message>
    <message>
        <source>Chips won or lost, in all</source>
        <translation>筹码输赢合计</translation>
    </message>
    <message>
        <source>Points, in all</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Best round</source>
        <translation>最佳一局</translation>
    </message>
    <message>
        <source>Chips now</source>
        <translation>当前筹码</translation>
    </message>
    <message>
        <source>Most chips ever</source>
        <translation>历史最多筹码</translation>
    </message>
    <message>
        <source>Play 10 hands to see your style.</source>
        <translation>玩满 10 手即可看到你的风格。</translation>
    </message>
    <message>
        <source>Loose and passive: you see many flops and call a lot.</source>
        <translation>松弱型：你看很多翻牌，经常跟注。</translation>
    </message>
    <message>
        <source>Tight and careful: you wait for good hands.</source>
        <translation>紧而谨慎：你等待好牌。</translation>
    </message>
    <message>
        <source>Loose and aggressive: you play many hands and push.</source>
        <translation>松凶型：你玩很多手牌并主动施压。</translation>
    </message>
    <message>
        <source>Tight and aggressive: few hands, played hard.</source>
        <translation>紧凶型：手牌少，打得狠。</translation>
    </message>
    <message>
        <source>%1 felt</source>
        <translation>%1台呢</translation>
    </message>
    <message>
        <source>%1 avatar frame</source>
        <translation>%1头像框</translation>
    </message>
    <message>
        <source>%1, opens at level %2</source>
        <translation>%1,%2 级解锁</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>Show the dealer</source>
        <translation>显示荷官</translation>
    </message>
    <message>
        <source>Recording is off until you turn it on. Games against the computer that you only watch are never recorded.</source>
        <translation>录制默认关闭，需自行开启。只观看的电脑对局不会录制。</translation>
    </message>
    <message>
        <source>Record my games</source>
        <translation>录制我的牌局</translation>
    </message>
    <message>
        <source>Clear game history</source>
        <translation>清除对局记录</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.</source>
        <translation>时间用完时，能过牌就过牌，否则弃牌。下一手总由荷官自动发牌。纸牌游戏（大老二、斗地主、升级）使用同一计时：时间到时会替你出一手稳妥的牌。</translation>
    </message>
    <message>
        <source>Odds coach</source>
        <translation>胜率教练</translation>
    </message>
    <message>
        <source>Shows your chance to win and whether the price to call is worth it.</source>
        <translation>显示你的胜率，以及跟注是否划算。</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>重置统计</translation>
    </message>
    <message>
        <source>Reset Level and Rewards</source>
        <translation>重置等级与奖励</translation>
    </message>
    <message>
        <source>Delete all saved games?</source>
        <translation>删除所有已保存的牌局？</translation>
    </message>
    <message>
        <source>Every recorded game and Hold&apos;em hand is removed from this device, starred ones too.</source>
        <translation>所有录下的牌局和德州扑克手牌都会从本机删除，加星的也一样。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Reset your level, belt, missions and achievements?</source>
        <translation>重置你的等级、腰带、任务和成就？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>重置所有统计？</translation>
    </message>
    <message>
        <source>Your Hold&apos;em figures and every card game&apos;s records are cleared, and your chips go back to 1,000. Your level and rewards stay.</source>
        <translation>你的德州扑克数据和所有纸牌游戏的战绩都会清除，筹码回到 1,000。等级和奖励保留。</translation>
    </message>
    <message>
        <source>Hands analysed</source>
        <translation>分析手数</translation>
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
        <translation>翻牌后加注与跟注之比</translation>
    </message>
    <message>
        <source>Showdowns won</source>
        <translation>摊牌获胜</translation>
    </message>
    <message>
        <source>Could not connect to the table. Check that this computer is on the same local network as the host and that the Avahi service is running, and try again.</source>
        <translation>无法连接到牌桌。请确认这台电脑与房主在同一个局域网中，并且 Avahi 服务正在运行，然后再试一次。</translation>
    </message>
    <message>
        <source>Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.</source>
        <translation>其他人看不到这张牌桌：附近的牌桌需要这台电脑运行 Avahi 服务（avahi-daemon）。</translation>
    </message>
    <message>
        <source>Others cannot see this table. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>其他人看不到这张牌桌。请确认 Avahi 服务正在运行，并且这台电脑与其他玩家在同一个局域网中。</translation>
    </message>
    <message>
        <source>Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.</source>
        <translation>附近的牌桌需要 Avahi 服务（avahi-daemon），但这台电脑上没有运行。</translation>
    </message>
    <message>
        <source>Nearby tables are not available: a part of this program is missing. Installing it again may help.</source>
        <translation>无法使用附近的牌桌：本程序缺少一部分。重新安装可能会有帮助。</translation>
    </message>
    <message>
        <source>Could not search for tables. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>无法搜索牌桌。请确认 Avahi 服务正在运行，并且这台电脑与其他玩家在同一个局域网中。</translation>
    </message>
    <message>
        <source>Nobody bid. New deal.</source>
        <translation>无人叫分，重新发牌。</translation>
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
        <translation>炸弹！  ×2</translation>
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
        <translation>时间到</translation>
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
        <translation>进入奖励圈</translation>
    </message>
    <message>
        <source>HEADS-UP</source>
        <translation>单挑</translation>
    </message>
    <message>
        <source>The next player out finishes without a prize.</source>
        <translation>下一位出局的玩家将无缘奖励。</translation>
    </message>
    <message>
        <source>Everyone left has won something.</source>
        <translation>剩下的每个人都有所收获。</translation>
    </message>
    <message>
        <source>Two players left.</source>
        <translation>只剩两名玩家。</translation>
    </message>
    <message>
        <source>Check / Fold</source>
        <translation>过牌 / 弃牌</translation>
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
        <translation>进入奖励圈</translation>
    </message>
    <message>
        <source>Heads-up!</source>
        <translation>单挑！</translation>
    </message>
    <message>
        <source>Blinds up!</source>
        <translation>盲注上涨！</translation>
    </message>
    <message>
        <source>BLINDS UP</source>
        <translation>盲注上涨</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>祝你好运！</translation>
    </message>
    <message>
        <source>A big one!</source>
        <translation>大奖！</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>开始吧！</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>冠军！</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>翻牌</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>转牌</translation>
    </message>
    <message>
        <source>River</source>
        <translation>河牌</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>谢谢你！</translation>
    </message>
    <message>
        <source>Thanks, %1!</source>
        <translation>谢谢，%1！</translation>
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
        <translation>步数 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Your game is saved. You can pick it up where you left off.</source>
        <translation>游戏已保存，可以从离开的地方继续。</translation>
    </message>
    <message>
        <source>Deal Again</source>
        <translation>重发本局</translation>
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
        <translation>观看自动解牌</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>已解开！</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>你赢了！</translation>
    </message>
    <message>
        <source>The next deal starts by itself.</source>
        <translation>下一局会自动开始。</translation>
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
        <translation>最佳用时！</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>最少步数！</translation>
    </message>
    <message>
        <source>New best score!</source>
        <translation>最高得分！</translation>
    </message>
    <message>
        <source>No moves left. Try undo, or start a new game.</source>
        <translation>已无可走的牌。试试撤销，或开始新游戏。</translation>
    </message>
    <message>
        <source>%1 is deciding…</source>
        <translation>%1 正在决定…</translation>
    </message>
    <message>
        <source>Highest bid is %1. Outbid it or pass.</source>
        <translation>最高叫分为 %1。加叫或不叫。</translation>
    </message>
    <message>
        <source>Bid 1, 2 or 3 to be the landlord, or pass</source>
        <translation>叫 1、2 或 3 分当地主，或不叫</translation>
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
        <translation>农民</translation>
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
        <translation>地主获胜</translation>
    </message>
    <message>
        <source>The peasants win</source>
        <translation>农民获胜</translation>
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
        <translation>农民</translation>
    </message>
    <message>
        <source>Landlord's three</source>
        <translation>地主的三张</translation>
    </message>
    <message>
        <source>Extra three</source>
        <translation>底牌三张</translation>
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
        <translation>与在线账户的连接失败。</translation>
    </message>
    <message>
        <source>The online account refused the address or password. Check them in Settings.</source>
        <translation>在线账户拒绝了地址或密码。请在设置中检查。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted, so the connection was not made.</source>
        <translation>无法信任服务器的证书，因此未建立连接。</translation>
    </message>
    <message>
        <source>Could not reach the server of the online account.</source>
        <translation>无法连接在线账户的服务器。</translation>
    </message>
    <message>
        <source>The connection to the online account was lost.</source>
        <translation>与在线账户的连接已断开。</translation>
    </message>
    <message>
        <source>The message is too large to send.</source>
        <translation>消息太大，无法发送。</translation>
    </message>
    <message>
        <source>Online play is not available: a part of this program is missing. Installing it again may help.</source>
        <translation>无法使用在线游戏：本程序缺少一部分。重新安装可能会有帮助。</translation>
    </message>
    <message>
        <source>Could not set up the online table.</source>
        <translation>无法设置在线牌桌。</translation>
    </message>
    <message>
        <source>ALL IN</source>
        <translation>全下</translation>
    </message>
    <message>
        <source>Says %1</source>
        <translation>说：%1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>发送 %1</translation>
    </message>
    <message>
        <source>Tip the dealer · %1</source>
        <translation>给荷官小费 · %1</translation>
    </message>
    <message>
        <source>Tip the dealer between hands</source>
        <translation>在两手牌之间给荷官小费</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the three seats.</source>
        <translation>此回放已损坏：玩家的座位不是三个座位之一。</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.</source>
        <translation>此回放已损坏：某一局的牌不是同一副牌中的三手各 17 张加 3 张底牌。</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's result does not name its seats or score every seat.</source>
        <translation>此回放已损坏：某一局的结果没有指明座位，或没有给每个座位记分。</translation>
    </message>
    <message>
        <source>There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round.</source>
        <translation>还没有保存的斗地主回放。请在设置中开启录制并打一局。</translation>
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
        <translation>你出了炸弹！</translation>
    </message>
    <message>
        <source>%1 plays a bomb!</source>
        <translation>%1 出了炸弹！</translation>
    </message>
    <message>
        <source>You win as landlord</source>
        <translation>你作为地主获胜</translation>
    </message>
    <message>
        <source>%1 wins as landlord</source>
        <translation>%1 作为地主获胜</translation>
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
        <translation>地主赢得本局</translation>
    </message>
    <message>
        <source>The peasants win the round</source>
        <translation>农民赢得本局</translation>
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
        <translation>%1 不买保险</translation>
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
        <translation>%1 买保险</translation>
    </message>
    <message>
        <source>A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened.</source>
        <translation>回放根据记录的牌和决定，一局一局重现对局。没有任何猜测：完全是当时发生的情况。</translation>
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
        <translation>黑杰克</translation>
    </message>
    <message>
        <source>BLACKJACK +%1</source>
        <translation>黑杰克 +%1</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>黑杰克赔 3 比 2</translation>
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
        <translation>庄家 17 点停牌 · 保险赔 2 比 1</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>加倍</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>发牌</translation>
    </message>
    <message>
        <source>You are %1 in chips.</source>
        <translation>你的筹码排名%1。</translation>
    </message>
    <message>
        <source>You are %1 in chips · below the average.</source>
        <translation>你的筹码排名%1 · 低于平均。</translation>
    </message>
    <message>
        <source>You are %1 in chips · above the average.</source>
        <translation>你的筹码排名%1 · 高于平均。</translation>
    </message>
    <message>
        <source>Play-money prizes are XP. %1 XP in all.</source>
        <translation>奖励为经验值（非真钱）。共 %1 经验。</translation>
    </message>
    <message>
        <source>Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.</source>
        <translation>奖池 ×%1：%2 经验的奖池变为 %3 经验。这样的倍数 %4 次才出 1 次。</translation>
    </message>
    <message>
        <source>Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.</source>
        <translation>盲注固定为 %1 / %2。输光后可花 %3 重新买入。不发奖励，想玩多久都行。</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>winner takes all</source>
        <translation>赢家通吃</translation>
    </message>
    <message>
        <source>top three paid</source>
        <translation>前三名有奖</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 经验</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>%1 次中 1 次</translation>
    </message>
    <message>
        <source>+%1 XP</source>
        <translation>+%1 经验</translation>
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
        <translation>房主可以开始再战。</translation>
    </message>
    <message>
        <source>If you give it up you keep watching, and you can ask for a seat again.</source>
        <translation>让出座位后你可以继续观战，之后还能再请求座位。</translation>
    </message>
    <message>
        <source>Give Up the Seat</source>
        <translation>让出座位</translation>
    </message>
    <message>
        <source>%1 to win</source>
        <translation>胜率 %1</translation>
    </message>
    <message>
        <source>· need %1</source>
        <translation>· 需要 %1</translation>
    </message>
    <message>
        <source>Ask %1 for the seat</source>
        <translation>向%1请求座位</translation>
    </message>
    <message>
        <source>%1 would like your seat.</source>
        <translation>%1想要你的座位。</translation>
    </message>
    <message>
        <source>Your game will be lost.</source>
        <translation>本局将会丢失。</translation>
    </message>
    <message>
        <source>A watched table is not saved.</source>
        <translation>观战的牌桌不会保存。</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game is saved: resume it from the Poker Room.</source>
        <translation>牌桌将对所有人关闭。仍在桌上的玩家会回到菜单。本局已保存，可从扑克室继续。</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game will be lost.</source>
        <translation>牌桌将对所有人关闭。仍在桌上的玩家会回到菜单。本局将会丢失。</translation>
    </message>
    <message>
        <source>Your game is saved: resume it from the Poker Room.</source>
        <translation>本局已保存，可从扑克室继续。</translation>
    </message>
    <message>
        <source>Your game will be lost: a table is saved once its first hand is over.</source>
        <translation>本局将会丢失：牌桌要在第一手牌结束后才会保存。</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>牌局记录</translation>
    </message>
    <message>
        <source>Sit in for a computer player</source>
        <translation>替换一名电脑玩家入座</translation>
    </message>
    <message>
        <source>Deal Now</source>
        <translation>立即发牌</translation>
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
        <translation>剩余玩家</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>你的筹码</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>奖励</translation>
    </message>
    <message>
        <source>Everyone else gets 10 XP for playing.</source>
        <translation>其余玩家获得 10 经验作为参与奖励。</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>盲注</translation>
    </message>
    <message>
        <source>Game info: prizes, blinds and chip counts</source>
        <translation>牌局信息：奖励、盲注和筹码</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>表情互动</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>奖池</translation>
    </message>
    <message>
        <source>Jackpot ×%1</source>
        <translation>奖池 ×%1</translation>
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
        <translation>%1 手后上涨</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>发牌中…</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>加倍</translation>
    </message>
    <message>
        <source>Hand %1: you have %2 against a %3</source>
        <translation>第 %1 手：你是 %2 点，庄家明牌 %3</translation>
    </message>
    <message>
        <source>Hide the hole card</source>
        <translation>盖回暗牌</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>要牌</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <translation>保险 %1</translation>
    </message>
    <message>
        <source>Insure for %1</source>
        <translation>花 %1 买保险</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <translation>输 %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>轮到你了</translation>
    </message>
    <message>
        <source>Hand complete</source>
        <translation>本手结束</translation>
    </message>
    <message>
        <source>Dealing the rest…</source>
        <translation>发出剩余的牌…</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>游戏结束</translation>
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
        <translation>%1秒后自动过牌</translation>
    </message>
    <message>
        <source>Auto-fold in %1s</source>
        <translation>%1秒后自动弃牌</translation>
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
        <translation>%1 秒后下一手</translation>
    </message>
    <message>
        <source>Rebuy %1</source>
        <translation>重新买入 %1</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>筹码输光了</translation>
    </message>
    <message>
        <source>Rebuy to keep playing, or head back to the menu.</source>
        <translation>重新买入继续游戏，或返回菜单。</translation>
    </message>
    <message>
        <source>Waiting for a rebuy</source>
        <translation>等待重新买入</translation>
    </message>
    <message>
        <source>Play continues when a player buys back in or leaves.</source>
        <translation>有玩家重新买入或离开后继续。</translation>
    </message>
    <message>
        <source>You won the tournament!</source>
        <translation>你赢得了锦标赛！</translation>
    </message>
    <message>
        <source>Well played.</source>
        <translation>打得漂亮。</translation>
    </message>
    <message>
        <source>You finished %1</source>
        <translation>你获得%1</translation>
    </message>
    <message>
        <source>%1 won the tournament</source>
        <translation>%1赢得了锦标赛</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>再战</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>The game goes on without you. You can watch from here.</source>
        <translation>游戏将在没有你的情况下继续。你可以在这里观战。</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>离开牌桌</translation>
    </message>
    <message>
        <source>Leave the table?</source>
        <translation>离开牌桌吗？</translation>
    </message>
    <message>
        <source>Lose · %1</source>
        <translation>输 · %1</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>下一局</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>不买保险</translation>
    </message>
    <message>
        <source>Out of chips. Take a refill.</source>
        <translation>筹码用完了，补充一些吧。</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>平局</translation>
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
        <translation>平局。再来一局？</translation>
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
        <translation>点筹码下注，然后点发牌。</translation>
    </message>
    <message>
        <source>The cards are dealt.</source>
        <translation>牌已发好。</translation>
    </message>
    <message>
        <source>The chips on the table are lost.</source>
        <translation>桌上的筹码将会输掉。</translation>
    </message>
    <message>
        <source>The dealer plays</source>
        <translation>庄家行动</translation>
    </message>
    <message>
        <source>The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.</source>
        <translation>庄家明牌是 A。保险花费你下注的一半，赔 2 比 1。</translation>
    </message>
    <message>
        <source>The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.</source>
        <translation>庄家的暗牌在庄家翻开之前一直扣着。用“偷看”可以从一开始就看到它。</translation>
    </message>
    <message>
        <source>There is no stored Blackjack replay yet. Turn on recording in the settings and play a round.</source>
        <translation>还没有保存的二十一点回放。请在设置中开启录制，然后玩一局。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's stakes are not one for each of the three seats.</source>
        <translation>此回放已损坏：某一局的下注与三个座位不对应。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or rounds, and tap a round number to start that round.</source>
        <translation>用箭头逐手或逐局前进，点局号即可从那一局开始。</translation>
    </message>
    <message>
        <source>WIN +%1</source>
        <translation>赢 +%1</translation>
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
        <translation>赢 · +%1</translation>
    </message>
    <message>
        <source>You broke even</source>
        <translation>你不输不赢</translation>
    </message>
    <message>
        <source>You decline insurance</source>
        <translation>你不买保险</translation>
    </message>
    <message>
        <source>You double down</source>
        <translation>你加倍</translation>
    </message>
    <message>
        <source>You have %1 against a %2</source>
        <translation>你是 %1 点，庄家明牌 %2</translation>
    </message>
    <message>
        <source>You hit</source>
        <translation>你要牌</translation>
    </message>
    <message>
        <source>You lost %1</source>
        <translation>你输了 %1</translation>
    </message>
    <message>
        <source>You sit down at the next round.</source>
        <translation>你将在下一局入座。</translation>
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
        <translation>你买保险</translation>
    </message>
    <message>
        <source>You won %1</source>
        <translation>你赢了 %1</translation>
    </message>
    <message>
        <source>choosing a bet</source>
        <translation>正在选择下注</translation>
    </message>
    <message>
        <source>hole card</source>
        <translation>暗牌</translation>
    </message>
    <message>
        <source>Enter the password of your online account in Settings to play online.</source>
        <translation>请在设置中输入在线账户的密码以进行在线游戏。</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so your password is kept only until you quit.</source>
        <translation>此桌面没有可用的钥匙串，因此密码只保留到你退出为止。</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop's keychain. Enter it again in Settings.</source>
        <translation>无法从桌面的钥匙串读取密码。请在设置中重新输入。</translation>
    </message>
    <message>
        <source>That is not an online address. It looks like name@example.org.</source>
        <translation>这不是在线地址。格式类似 name@example.org。</translation>
    </message>
    <message>
        <source>Your password is kept in the desktop's keychain.</source>
        <translation>你的密码保存在桌面的钥匙串中。</translation>
    </message>
    <message>
        <source>Connecting to your online account…</source>
        <translation>正在连接你的在线账户…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to play online.</source>
        <translation>请在设置中登录你的在线账户以进行在线游戏。</translation>
    </message>
    <message>
        <source>That invitation is no longer valid.</source>
        <translation>该邀请已失效。</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>正在加入牌桌…</translation>
    </message>
    <message>
        <source>Online play could not start.</source>
        <translation>无法开始在线游戏。</translation>
    </message>
    <message>
        <source>Invite your friends, then press Play.</source>
        <translation>邀请好友，然后按“开始游戏”。</translation>
    </message>
    <message>
        <source>Join my Zanvik Cards poker table!</source>
        <translation>来我的 Zanvik Cards 扑克牌桌吧！</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>邀请已取消。</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>邀请好友</translation>
    </message>
    <message>
        <source>Online Table</source>
        <translation>在线牌桌</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>%1 的邀请</translation>
    </message>
    <message>
        <source>These friends get your invitation when you press Play.</source>
        <translation>按“开始游戏”后，这些好友会收到你的邀请。</translation>
    </message>
    <message>
        <source>No friends yet. Friends are the contacts of your online account who share their presence with you.</source>
        <translation>还没有好友。好友是与你共享在线状态的在线账户联系人。</translation>
    </message>
    <message>
        <source>Setting up the table…</source>
        <translation>正在准备牌桌…</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>返回菜单</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game…</source>
        <translation>正在等待房主开始游戏…</translation>
    </message>
    <message>
        <source>Add Bot</source>
        <translation>添加机器人</translation>
    </message>
    <message>
        <source>%1 invites you</source>
        <translation>%1 邀请你</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Online account</source>
        <translation>在线账户</translation>
    </message>
    <message>
        <source>Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.</source>
        <translation>与你的 XMPP 账户好友在线玩扑克。密码保存在桌面的钥匙串中，绝不写入偏好设置。</translation>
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
        <translation>密码</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <translation>已保存在钥匙串中</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>已以 %1 的身份登录。</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <source>Not set up.</source>
        <translation>尚未设置。</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>未登录。</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Forget Account</source>
        <translation>移除账户</translation>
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
        <translation>同花色的五张连续牌。A-K-Q-J-10 为皇家同花顺。</translation>
    </message>
    <message>
        <source>Four cards of the same rank.</source>
        <translation>四张同点数的牌。</translation>
    </message>
    <message>
        <source>Three of one rank and two of another.</source>
        <translation>三张同点数加另一对。</translation>
    </message>
    <message>
        <source>Five cards of one suit.</source>
        <translation>五张同花色的牌。</translation>
    </message>
    <message>
        <source>Five in a row. Ace can be high or low.</source>
        <translation>五张连续的牌。A 可大可小。</translation>
    </message>
    <message>
        <source>Two different pairs.</source>
        <translation>两个不同的对子。</translation>
    </message>
    <message>
        <source>Two cards of the same rank.</source>
        <translation>两张同点数的牌。</translation>
    </message>
    <message>
        <source>Nothing else. The highest card plays.</source>
        <translation>什么都不成。比最大的那张牌。</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.</source>
        <translation>赢取筹码。每位玩家拿两张底牌，中间翻开五张公共牌。用七张牌中的任意五张组成最大的牌型，或让其他人全部弃牌。</translation>
    </message>
    <message>
        <source>A hand, step by step</source>
        <translation>一手牌的流程</translation>
    </message>
    <message>
        <source>1. Two players post forced bets called blinds.</source>
        <translation>1. 两位玩家下强制注，称为盲注。</translation>
    </message>
    <message>
        <source>2. Everyone gets two cards. First betting round (preflop).</source>
        <translation>2. 每人发两张牌。第一轮下注（翻牌前）。</translation>
    </message>
    <message>
        <source>3. Three shared cards (the flop). Betting.</source>
        <translation>3. 三张公共牌（翻牌）。下注。</translation>
    </message>
    <message>
        <source>4. One more shared card (the turn). Betting.</source>
        <translation>4. 再发一张公共牌（转牌）。下注。</translation>
    </message>
    <message>
        <source>5. The last shared card (the river). Betting.</source>
        <translation>5. 最后一张公共牌（河牌）。下注。</translation>
    </message>
    <message>
        <source>6. Showdown: the best hand wins the pot.</source>
        <translation>6. 摊牌：牌最大者赢得底池。</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>你的选择</translation>
    </message>
    <message>
        <source>**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.</source>
        <translation>**弃牌**放弃这手牌。**过牌**在无人下注时不下注。**跟注**跟上当前下注。**加注**提高下注。**全下**押上你所有的筹码。</translation>
    </message>
    <message>
        <source>No limit: you may bet any amount from the minimum raise up to all your chips.</source>
        <translation>无限注：可以下从最小加注到全部筹码之间的任意金额。</translation>
    </message>
    <message>
        <source>Hands, best to worst</source>
        <translation>牌型大小（由大到小）</translation>
    </message>
    <message>
        <source>Using the odds coach</source>
        <translation>使用赔率教练</translation>
    </message>
    <message>
        <source>It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.</source>
        <translation>它显示你对随机手牌的胜率，以及底池赔率：跟注时你需要投入的底池份额。如果胜率高于底池赔率，长期来看跟注是划算的。</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>奥马哈</translation>
    </message>
    <message>
        <source>Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.</source>
        <translation>底牌四张而不是两张。牌型必须恰好用其中两张加公共牌中的恰好三张，所以手里四张同花不算同花，公共牌有四张黑桃时手里需要两张黑桃。</translation>
    </message>
    <message>
        <source>Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.</source>
        <translation>底池限注：加注最多为你跟注后底池的大小。各手牌强弱更接近，所以大听牌更值钱，一对就不那么值钱了。</translation>
    </message>
    <message>
        <source>Short-Deck</source>
        <translation>短牌</translation>
    </message>
    <message>
        <source>A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.</source>
        <translation>36 张牌：去掉 2 到 5。除盲注外每人还要下前注。每种花色只有九张，同花更少见，所以同花大于葫芦。A 可以当作比 6 小，A-6-7-8-9 是最小的顺子。</translation>
    </message>
    <message>
        <source>Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.</source>
        <translation>顺子很容易成，对子更弱：每个点数都有四张，三条很常见。</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出局</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>赢家</translation>
    </message>
    <message>
        <source>D</source>
        <translation>庄</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3. You are dealt %4.</source>
        <translation>第 %1 手 · 盲注 %2/%3。你拿到 %4。</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>你弃牌</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1弃牌</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>你过牌</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1过牌</translation>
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
        <translation>%1 坐满即玩</translation>
    </message>
    <message>
        <source>%1 · hosted by %2</source>
        <translation>%1 · 房主 %2</translation>
    </message>
    <message>
        <source>%1 · in progress · a seat is free for a player who left · host %2</source>
        <translation>%1 · 进行中 · 有离开玩家留下的空位 · 房主 %2</translation>
    </message>
    <message>
        <source>%1 · in progress · host %2</source>
        <translation>%1 · 进行中 · 房主 %2</translation>
    </message>
    <message>
        <source>A bot takes your seat and the others keep playing.</source>
        <translation>机器人会接替你的座位，其他人继续游戏。</translation>
    </message>
    <message>
        <source>A computer player keeps your seat for a while. You are put back in it when the table is found.</source>
        <translation>电脑玩家会暂时替你保留座位。找到牌桌后你会回到原座。</translation>
    </message>
    <message>
        <source>Across from you</source>
        <translation>你的对面</translation>
    </message>
    <message>
        <source>Add computer</source>
        <translation>添加电脑</translation>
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
        <translation>机器人</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>电脑玩家</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Different version</source>
        <translation>版本不同</translation>
    </message>
    <message>
        <source>Empty seats get computer players when you start.</source>
        <translation>开始时空座位由电脑玩家补上。</translation>
    </message>
    <message>
        <source>Find the table again</source>
        <translation>重新寻找牌桌</translation>
    </message>
    <message>
        <source>Full match · to Ace</source>
        <translation>完整比赛 · 打到 A</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>房主</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>开一张桌</translation>
    </message>
    <message>
        <source>If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.</source>
        <translation>如果游戏仍在进行，机器人正在替你出牌。重新找到牌桌并点按“重新加入”即可收回座位。</translation>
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
        <translation>寻找附近的牌桌</translation>
    </message>
    <message>
        <source>Looking for tables…</source>
        <translation>正在寻找牌桌…</translation>
    </message>
    <message>
        <source>No timer. The game starts when you press Start.</source>
        <translation>无计时。按下开始后游戏开始。</translation>
    </message>
    <message>
        <source>Open seat</source>
        <translation>空座位</translation>
    </message>
    <message>
        <source>Open tables nearby show up here. Both devices need to be on the same network.</source>
        <translation>附近开放的牌桌会显示在这里。两台设备需要连接同一网络。</translation>
    </message>
    <message>
        <source>Opponent · to your left</source>
        <translation>对手 · 你的左边</translation>
    </message>
    <message>
        <source>Opponent · to your right</source>
        <translation>对手 · 你的右边</translation>
    </message>
    <message>
        <source>People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.</source>
        <translation>附近的人在同一网络内，可在棋牌室的“附近的牌桌”中看到这张桌。开始时空座位由电脑玩家补上，之后来的人可以替换其中一位，或者观战。</translation>
    </message>
    <message>
        <source>People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.</source>
        <translation>附近的人可在扑克室的“附近的牌桌”中看到你的牌桌。随时开始，或让计时器用机器人补满空位。之后来的人仍可替换机器人入座，或者观战。</translation>
    </message>
    <message>
        <source>Quick match · to 6</source>
        <translation>快速赛 · 打到 6</translation>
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
        <translation>同一网络。加入、替换电脑玩家或观战。</translation>
    </message>
    <message>
        <source>Sit in</source>
        <translation>入座</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Start with Bots</source>
        <translation>与机器人开始</translation>
    </message>
    <message>
        <source>Starts by itself in %1. Empty seats are filled with bots.</source>
        <translation>%1 后自动开始。空座位由机器人补上。</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>停止寻找</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>牌桌名称</translation>
    </message>
    <message>
        <source>Tables nearby</source>
        <translation>附近的牌桌</translation>
    </message>
    <message>
        <source>The connection was lost. Looking for the table…</source>
        <translation>连接已断开。正在寻找牌桌…</translation>
    </message>
    <message>
        <source>To your left</source>
        <translation>你的左边</translation>
    </message>
    <message>
        <source>To your right</source>
        <translation>你的右边</translation>
    </message>
    <message>
        <source>Update Zanvik Cards on both devices.</source>
        <translation>请在两台设备上更新 Zanvik Cards。</translation>
    </message>
    <message>
        <source>Waiting for a friend…</source>
        <translation>等待朋友…</translation>
    </message>
    <message>
        <source>Waiting for the host. The game starts by itself in %1.</source>
        <translation>等待房主。游戏将在 %1 后自动开始。</translation>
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
        <translation>你的搭档</translation>
    </message>
    <message>
        <source>bot joins when the timer ends</source>
        <translation>计时结束时机器人入座</translation>
    </message>
    <message>
        <source>The table did not come back.</source>
        <translation>牌桌没有回来。</translation>
    </message>
    <message>
        <source>Waiting for the host to start…</source>
        <translation>等待房主开始…</translation>
    </message>
    <message>
        <source>Remove Bot</source>
        <translation>移除机器人</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>好友</translation>
    </message>
    <message>
        <source>Invite friends to a table. They get an invitation through your online account and join from anywhere.</source>
        <translation>邀请好友来到牌桌。他们会通过你的在线账户收到邀请，在任何地方都能加入。</translation>
    </message>
    <message>
        <source>Loading your friends…</source>
        <translation>正在载入你的好友…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to see your friends.</source>
        <translation>请在设置中登录你的在线账户以查看好友。</translation>
    </message>
    <message>
        <source>Set up your online account in Settings to see your friends.</source>
        <translation>请在设置中设置你的在线账户以查看好友。</translation>
    </message>
    <message>
        <source>Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.</source>
        <translation>登录在线账户失败。请在设置中检查，或在下方的配对界面中挑选好友。</translation>
    </message>
    <message>
        <source>You have no online friends yet. Add some to the contacts of your online account, or choose below.</source>
        <translation>你还没有在线好友。请将好友加入在线账户的联系人，或在下方选择。</translation>
    </message>
    <message>
        <source>Pick friends in the matchmaker instead</source>
        <translation>改为在配对界面中挑选好友</translation>
    </message>
    <message>
        <source>Invite %1 and start a table</source>
        <translation>邀请 %1 人并开桌</translation>
    </message>
    <message>
        <source>Invite online friends instead</source>
        <translation>改为邀请在线好友</translation>
    </message>
    <message>
        <source>Start by itself after</source>
        <translation>自动开始时间</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 分钟</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>Your online friends are connected. Add bots for empty seats and press Start when you like.</source>
        <translation>你的在线好友已连接。可为空位添加机器人，准备好后按“开始”。</translation>
    </message>
    <message>
        <source>Room service</source>
        <translation>聊天室服务</translation>
    </message>
    <message>
        <source>Found by your server</source>
        <translation>自动从服务器获取</translation>
    </message>
    <message>
        <source>Your server offers no room service, so tables can be joined but not hosted from this account.</source>
        <translation>你的服务器不提供聊天室服务，因此此账户可以加入牌桌，但无法开设牌桌。</translation>
    </message>
    <message>
        <source>That is not a room service. It looks like conference.example.org.</source>
        <translation>这不是聊天室服务地址。格式类似 conference.example.org。</translation>
    </message>
    <message>
        <source>Tables are hosted on your server's room service; name another one only if it is not found.</source>
        <translation>牌桌开设在你服务器的聊天室服务上；只有在找不到时才需要填写其他服务。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered: their server could not be reached.</source>
        <translation>无法将邀请送达 %1：无法连接对方的服务器。</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered.</source>
        <translation>无法将邀请送达 %1。</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation in time, so it was withdrawn.</source>
        <translation>%1 未及时回应你的邀请，邀请已撤回。</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 拒绝了你的邀请。</translation>
    </message>
    <message>
        <source>This saved game could not be read. It was kept aside.</source>
        <translation>无法读取这局已保存的对局，已将它另外保留。</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>梅花%1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>方块%1</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>红桃%1</translation>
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
        <translation>废牌堆</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>基础堆%1</translation>
    </message>
    <message>
        <source>Free cell %1</source>
        <translation>空当%1</translation>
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
        <translation>%1无法移动</translation>
    </message>
    <message>
        <source>%1 cannot go there</source>
        <translation>%1不能放在那里</translation>
    </message>
    <message>
        <source>No move for %1</source>
        <translation>%1无处可放</translation>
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
        <translation>已将%1移到%2</translation>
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
        <translation>废牌堆已翻回牌堆</translation>
    </message>
    <message>
        <source>Dealt a new row</source>
        <translation>发了一行新牌</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>已撤销一步</translation>
    </message>
    <message>
        <source>Cards on the table</source>
        <translation>桌上的牌</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game</source>
        <translation>方向键：移动 · 空格：拿起或放下（按两次：自动） · Esc：放回 · D：翻牌 · U：撤销 · H：提示 · N：新游戏</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game</source>
        <translation>方向键：移动 · 空格：拿起或放下（按两次：自动） · Esc：放回 · U：撤销 · H：提示 · N：新游戏</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>1 card</comment>
        <translation>
            <numerusform>%n张牌</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Picked up %1 and %n cards on it</source>
        <comment>Picked up %1 and 1 card on it</comment>
        <translation>
            <numerusform>拿起了%1及其上的%n张牌</numerusform>
        </translation>
    </message>
    <message>
        <source>Small joker</source>
        <translation>小王</translation>
    </message>
    <message>
        <source>Big joker</source>
        <translation>大王</translation>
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
        <translation>不可用</translation>
    </message>
    <message>
        <source>Those cards are not in your hand.</source>
        <translation>这些牌不在你手里。</translation>
    </message>
    <message>
        <source>A lead must be one suit. All trumps count as one suit.</source>
        <translation>领出的牌必须是同一花色。所有主牌都算作一种花色。</translation>
    </message>
    <message>
        <source>Follow the suit led, and match pairs or a tractor if you can.</source>
        <translation>请跟首家花色；能跟对子或拖拉机时，必须跟出。</translation>
    </message>
    <message>
        <source>Pick the cards to play.</source>
        <translation>请选择要出的牌。</translation>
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
        <translation>你亮一对 %1</translation>
    </message>
    <message>
        <source>%1 doubled %2</source>
        <translation>%1 亮一对 %2</translation>
    </message>
    <message>
        <source>You declared no trump</source>
        <translation>你亮无主</translation>
    </message>
    <message>
        <source>%1 declared no trump</source>
        <translation>%1 亮无主</translation>
    </message>
    <message>
        <source>%1 is trump · You are the banker</source>
        <translation>%1 为主 · 你是庄家</translation>
    </message>
    <message>
        <source>%1 is trump · %2 is the banker</source>
        <translation>%1 为主 · %2 是庄家</translation>
    </message>
    <message>
        <source>No trump · You are the banker</source>
        <translation>无主 · 你是庄家</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker and choose the trump suit.</source>
        <translation>无人亮主。你是庄家，由你定主。</translation>
    </message>
    <message>
        <source>No trump · %1 is the banker</source>
        <translation>无主 · %1 是庄家</translation>
    </message>
    <message>
        <source>Your throw failed</source>
        <translation>你甩牌失败</translation>
    </message>
    <message>
        <source>%1's throw failed</source>
        <translation>%1 甩牌失败</translation>
    </message>
    <message>
        <source>Time's up · bottom buried for you</source>
        <translation>时间到 · 已代你扣底</translation>
    </message>
    <message>
        <source>Time's up · trump chosen for you</source>
        <translation>时间到 · 已代你定主</translation>
    </message>
    <message>
        <source>Deal %1 · levels %2 – %3</source>
        <translation>第 %1 局 · 级别 %2 – %3</translation>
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
        <translation>%1（我方）· %2（对方）</translation>
    </message>
    <message>
        <source>%1 declared by %2</source>
        <translation>%1 · %2亮主</translation>
    </message>
    <message>
        <source>No trump, declared by %1</source>
        <translation>无主 · %1亮主</translation>
    </message>
    <message>
        <source>you</source>
        <translation>你</translation>
    </message>
    <message>
        <source>%1 declared. %2. Nothing beats it.</source>
        <translation>%1 已亮主。%2。无人能反。</translation>
    </message>
    <message>
        <source>%1 declared. %2. Only a higher pair can overturn it.</source>
        <translation>%1 已亮主。%2。只有更大的对子才能反主。</translation>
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
        <translation>%1 为主</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 赢得这一墩</translation>
    </message>
    <message>
        <source>%1, declared by you. Others can overturn it with a pair.</source>
        <translation>%1，由你亮主。其他人可以用对子反主。</translation>
    </message>
    <message>
        <source>Attackers' points</source>
        <translation>进攻方得分</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>庄家</translation>
    </message>
    <message>
        <source>Banker side</source>
        <translation>庄家方</translation>
    </message>
    <message>
        <source>Banker: %1</source>
        <translation>庄家：%1</translation>
    </message>
    <message>
        <source>Banker: you</source>
        <translation>庄家：你</translation>
    </message>
    <message>
        <source>Bury %1/%2</source>
        <translation>扣底 %1/%2</translation>
    </message>
    <message>
        <source>Deal over</source>
        <translation>本局结束</translation>
    </message>
    <message>
        <source>Dealing… %1/100</source>
        <translation>发牌中… %1/100</translation>
    </message>
    <message>
        <source>Declare</source>
        <translation>亮主</translation>
    </message>
    <message>
        <source>Declare with a pair</source>
        <translation>用对子亮主</translation>
    </message>
    <message>
        <source>Last chance to declare</source>
        <translation>最后的亮主机会</translation>
    </message>
    <message>
        <source>Last chance to declare · %1s</source>
        <translation>最后的亮主机会 · %1 秒</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown.</source>
        <translation>最后一墩：所有人的牌都亮出来了。</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown. All of yours go.</source>
        <translation>最后一墩：所有人的牌都亮出来了。你的牌全部打出。</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Levels now</source>
        <translation>当前级别</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>新比赛</translation>
    </message>
    <message>
        <source>Next Deal</source>
        <translation>下一局</translation>
    </message>
    <message>
        <source>Next banker</source>
        <translation>下任庄家</translation>
    </message>
    <message>
        <source>No trump</source>
        <translation>无主</translation>
    </message>
    <message>
        <source>No trump suit</source>
        <translation>无主</translation>
    </message>
    <message>
        <source>No trump yet</source>
        <translation>尚未亮主</translation>
    </message>
    <message>
        <source>No trump, big jokers</source>
        <translation>无主，一对大王</translation>
    </message>
    <message>
        <source>No trump, small jokers</source>
        <translation>无主，一对小王</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker: pick the trump suit.</source>
        <translation>无人亮主。你是庄家：请定主。</translation>
    </message>
    <message>
        <source>Nobody has declared yet. Anyone holding a %1 may name the trump suit.</source>
        <translation>还没有人亮主。手上有 %1 的人都可以亮主。</translation>
    </message>
    <message>
        <source>Overturn</source>
        <translation>反主</translation>
    </message>
    <message>
        <source>Overturn with a pair</source>
        <translation>用对子反主</translation>
    </message>
    <message>
        <source>Shengji · to 6</source>
        <translation>升级 · 打到 6</translation>
    </message>
    <message>
        <source>Shengji · to Ace</source>
        <translation>升级 · 打到 A</translation>
    </message>
    <message>
        <source>Their team wins the deal</source>
        <translation>对方赢得本局</translation>
    </message>
    <message>
        <source>They win the match</source>
        <translation>对方赢得比赛</translation>
    </message>
    <message>
        <source>Trump %1</source>
        <translation>主 %1</translation>
    </message>
    <message>
        <source>You hold a %1: declare it to name the trump suit.</source>
        <translation>你有 %1：亮出来就能定主。</translation>
    </message>
    <message>
        <source>You take it</source>
        <translation>你赢得这一墩</translation>
    </message>
    <message>
        <source>You took the bottom. Put 8 cards back (tap to pick).</source>
        <translation>你拿了底牌。请扣回 8 张（点按选牌）。</translation>
    </message>
    <message>
        <source>You win the match!</source>
        <translation>你们赢得了比赛！</translation>
    </message>
    <message>
        <source>Your lead: a single, pair, tractor, or a throw of top cards</source>
        <translation>轮到你出牌：单张、对子、拖拉机，或甩大牌</translation>
    </message>
    <message>
        <source>Your progress in the match will be lost.</source>
        <translation>本场比赛的进度将会丢失。</translation>
    </message>
    <message>
        <source>Your team wins the deal</source>
        <translation>我方赢得本局</translation>
    </message>
    <message>
        <source>held on</source>
        <translation>守住了</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>was broken</source>
        <translation>被破了</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>离开本场比赛？</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>观看回放</translation>
    </message>
    <message>
        <source>Leave Match</source>
        <translation>离开比赛</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Choose the trump suit</source>
        <translation>选择主牌花色</translation>
    </message>
    <message>
        <source>Nobody declared. As banker you decide.</source>
        <translation>无人亮主。你是庄家，由你决定。</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>红桃</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>Front row</source>
        <translation>头道</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>中道</translation>
    </message>
    <message>
        <source>Back row</source>
        <translation>尾道</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>头道</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>中道</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>尾道</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>倒水</translation>
    </message>
    <message numerus="yes">
        <source>%n empty places</source>
        <comment>1 empty place</comment>
        <translation>
            <numerusform>%n 个空位</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick cards first, then tap a row.</source>
        <translation>先选牌，再点一道。</translation>
    </message>
    <message>
        <source>Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>请摆好全部十三张牌：头道3张，中道5张，尾道5张。</translation>
    </message>
    <message>
        <source>Time&apos;s up · set for you</source>
        <translation>时间到 · 已代为摆牌</translation>
    </message>
    <message>
        <source>Home run!</source>
        <translation>全垒打！</translation>
    </message>
    <message>
        <source>Home run! +%1</source>
        <translation>全垒打！+%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>已摆</translation>
    </message>
    <message>
        <source>These rows are a foul (倒水): the back must beat the middle and the middle the front.</source>
        <translation>这样摆是倒水：尾道必须大过中道，中道必须大过头道。</translation>
    </message>
    <message>
        <source>Special hand: %1 · %2. It wins by itself; confirm when ready.</source>
        <translation>特殊牌型：%1 · %2。直接获胜；准备好就确认。</translation>
    </message>
    <message>
        <source>Hand %1 · you %2</source>
        <translation>第 %1 手 · 你 %2</translation>
    </message>
    <message>
        <source>Placing…</source>
        <translation>摆牌中…</translation>
    </message>
    <message>
        <source>Royalties %1</source>
        <translation>奖励分 %1</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
    <message>
        <source>Waiting for the others to set…</source>
        <translation>等待其他玩家摆牌…</translation>
    </message>
    <message>
        <source>Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>先点牌，再点一道。头道3张，中道5张，尾道5张。</translation>
    </message>
    <message>
        <source>You lose the round</source>
        <translation>你输了这一局</translation>
    </message>
    <message>
        <source>Even round</source>
        <translation>这一局打平</translation>
    </message>
    <message>
        <source>Hand over</source>
        <translation>本手结束</translation>
    </message>
    <message>
        <source>Autopilot is placing for you…</source>
        <translation>自动代摆中…</translation>
    </message>
    <message>
        <source>%1 is placing…</source>
        <translation>%1 正在摆牌…</translation>
    </message>
    <message>
        <source>Fantasyland: set thirteen of your fourteen cards and throw one away.</source>
        <translation>范特西：从十四张牌中摆好十三张，弃掉一张。</translation>
    </message>
    <message>
        <source>Place the remaining cards.</source>
        <translation>摆好剩下的牌。</translation>
    </message>
    <message>
        <source>Place two cards and throw one away.</source>
        <translation>摆两张牌，弃掉一张。</translation>
    </message>
    <message>
        <source>Place all five cards.</source>
        <translation>摆好全部五张牌。</translation>
    </message>
    <message>
        <source>Throw away</source>
        <translation>弃牌</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Three Straights</source>
        <translation>三顺子</translation>
    </message>
    <message>
        <source>Three Flushes</source>
        <translation>三同花</translation>
    </message>
    <message>
        <source>Six Pairs</source>
        <translation>六对半</translation>
    </message>
    <message>
        <source>Five Pairs and a Set</source>
        <translation>五对三条</translation>
    </message>
    <message>
        <source>Four Sets</source>
        <translation>四套三条</translation>
    </message>
    <message>
        <source>One Colour</source>
        <translation>凑一色</translation>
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
        <translation>一条龙</translation>
    </message>
    <message>
        <source>Three Straight Flushes</source>
        <translation>三同花顺</translation>
    </message>
    <message>
        <source>Royal Dragon</source>
        <translation>至尊青龙</translation>
    </message>
    <message>
        <source>You win the hand</source>
        <translation>本手你赢了</translation>
    </message>
    <message>
        <source>Even hand</source>
        <translation>本手打平</translation>
    </message>
    <message>
        <source>You lose the hand</source>
        <translation>本手你输了</translation>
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
        <translation>我赢了 %1（底池 %2）</translation>
    </message>
    <message>
        <source>I lost %1</source>
        <translation>我输了 %1</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>没有输赢</translation>
    </message>
    <message>
        <source>The replay could not be deleted.</source>
        <translation>无法删除该回放。</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>牌局记录</translation>
    </message>
    <message>
        <source>Hands</source>
        <comment>the tab of recorded hands</comment>
        <translation>手牌</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Show starred hands only</source>
        <translation>只显示加星的手牌</translation>
    </message>
    <message>
        <source>The hands you play are kept here. Tap one to replay it.</source>
        <translation>你玩过的手牌会保存在这里。点一手即可回放。</translation>
    </message>
    <message>
        <source>No starred hands yet. Open a hand and tap the star.</source>
        <translation>还没有加星的手牌。打开一手牌，点星标即可。</translation>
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
        <translation>取消星标</translation>
    </message>
    <message>
        <source>Star This Hand</source>
        <translation>给这手牌加星</translation>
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
        <translation>播放回放</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>暂停回放</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>最后一步</translation>
    </message>
    <message>
        <source>This hand is no longer saved.</source>
        <translation>这手牌已不再保存。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>保存到文件…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步骤</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games. Watch them again.</source>
        <comment>1 saved game. Watch it again.</comment>
        <translation>
            <numerusform>已保存 %n 局，可再次观看。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved Hold&apos;em hands. Replay them.</source>
        <comment>1 saved Hold&apos;em hand. Replay it.</comment>
        <translation>
            <numerusform>已保存 %n 手德州扑克牌局，可以回放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 chips</source>
        <comment>%1 chip</comment>
        <translation>
            <numerusform>%1 筹码</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hands saved</source>
        <comment>%1 of 1 hand saved</comment>
        <translation>
            <numerusform>已保存 %1/%n 手牌局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n games saved</source>
        <comment>%1 of 1 game saved</comment>
        <translation>
            <numerusform>已保存 %1/%n 局游戏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <comment>1 seat</comment>
        <translation>
            <numerusform>%n 个座位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refill %1 chips</source>
        <comment>Refill %1 chip</comment>
        <translation>
            <numerusform>补充 %1 筹码</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n friends. They get your invitation when you press Play.</source>
        <comment>Pick up to 1 friend. They get your invitation when you press Play.</comment>
        <translation>
            <numerusform>最多选择 %n 位好友。按“开始游戏”后他们会收到你的邀请。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tap the row for the %n selected cards.</source>
        <comment>Tap the row for the 1 selected card.</comment>
        <translation>
            <numerusform>点选要放入已选 %n 张牌的那一道。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <comment>1 shot</comment>
        <translation>
            <numerusform>打枪 %n 家</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n more fit in the %1.</source>
        <comment>Only 1 more fit in the %1.</comment>
        <translation>
            <numerusform>%1只能再放%n张。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <comment>1 card left</comment>
        <translation>
            <numerusform>剩 %n 张</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bombs ×%1</source>
        <comment>1 bomb ×%1</comment>
        <translation>
            <numerusform>%n 个炸弹 ×%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bombs)</source>
        <comment>(1 bomb)</comment>
        <translation>
            <numerusform>（%n 个炸弹）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards to match the lead.</source>
        <comment>Play 1 card to match the lead.</comment>
        <translation>
            <numerusform>请出 %n 张牌，与首家张数相同。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You threw %n cards</source>
        <comment>You threw 1 card</comment>
        <translation>
            <numerusform>你甩了 %n 张牌</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 threw %n cards</source>
        <comment>%1 threw 1 card</comment>
        <translation>
            <numerusform>%1 甩了 %n 张牌</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick exactly %n cards to put in the bottom (%1 picked).</source>
        <comment>Pick exactly 1 card to put in the bottom (%1 picked).</comment>
        <translation>
            <numerusform>请选出正好 %n 张牌扣底（已选 %1 张）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards. Follow the suit led if you can.</source>
        <comment>Play 1 card. Follow the suit led if you can.</comment>
        <translation>
            <numerusform>出 %n 张牌。有首家花色就必须跟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n levels</source>
        <comment>+1 level</comment>
        <translation>
            <numerusform>+%n 级</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points: doubled by the last trick.</source>
        <comment>The bottom was worth 1 point: doubled by the last trick.</comment>
        <translation>
            <numerusform>底牌共 %n 分，因最后一墩翻倍。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points, multiplied by %1 by the last trick.</source>
        <comment>The bottom was worth 1 point, multiplied by %1 by the last trick.</comment>
        <translation>
            <numerusform>底牌共 %n 分，因最后一墩乘以 %1。</numerusform>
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
            <numerusform>%n小时前</numerusform>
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
            <numerusform>你赢了 %n 筹码。再来一局？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n chips. Deal again?</source>
        <comment>You lost 1 chip. Deal again?</comment>
        <translation>
            <numerusform>你输了 %n 筹码。再来一局？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the shoe</source>
        <comment>1 card in the shoe</comment>
        <translation>
            <numerusform>牌靴里还有 %n 张</numerusform>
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
            <numerusform>现金桌 · %n 座</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Cash · %n seats</source>
        <comment>%1 Cash · 1 seat</comment>
        <translation>
            <numerusform>%1 现金桌 · %n 座</numerusform>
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
            <numerusform>%n 人观战</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use a time bank: %1 more seconds, %n left</source>
        <comment>Use a time bank: %1 more seconds, 1 left</comment>
        <translation>
            <numerusform>使用时间银行：多 %1 秒，剩余 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <comment>1 day in a row</comment>
        <translation>
            <numerusform>连续 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <comment>1-day streak</comment>
        <translation>
            <numerusform>连续 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 of %n seats · host %3</source>
        <comment>%1 · %2 of 1 seat · host %3</comment>
        <translation>
            <numerusform>%1 · %n 个座位已坐 %2 · 房主 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · in progress · %n computer players could be replaced · host %2</source>
        <comment>%1 · in progress · 1 computer player could be replaced · host %2</comment>
        <translation>
            <numerusform>%1 · 进行中 · 可替换 %n 位电脑玩家 · 房主 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n seats · hosted by %2</source>
        <comment>%1 · 1 seat · hosted by %2</comment>
        <translation>
            <numerusform>%1 · %n 个座位 · 房主 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They rise every %n hands.</source>
        <comment>They rise every hand.</comment>
        <translation>
            <numerusform>每%n手上涨一次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hands they go to %1 / %2.</source>
        <comment>In 1 hand they go to %1 / %2.</comment>
        <translation>
            <numerusform>%n手后升至 %1 / %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay as they are now.</source>
        <translation>保持不变。</translation>
    </message>
    <message>
        <source>Next hand they go to %1 / %2.</source>
        <translation>下一手升至 %1 / %2。</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the online table</comment>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the replay</comment>
        <translation>播放</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>how many were won, a statistic</comment>
        <translation>胜</translation>
    </message>
</context>
</TS>

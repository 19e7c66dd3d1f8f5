<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>Single %1</source>
        <translation>シングル %1</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>%1 のペア</translation>
    </message>
    <message>
        <source>Three %1s</source>
        <translation>%1 のスリーカード</translation>
    </message>
    <message>
        <source>Three %1s with one</source>
        <translation>%1 のスリーカード＋1枚</translation>
    </message>
    <message>
        <source>Three %1s with a pair</source>
        <translation>%1 のスリーカード＋ペア</translation>
    </message>
    <message>
        <source>Straight of %1</source>
        <translation>%1 枚のストレート</translation>
    </message>
    <message>
        <source>Pair straight of %1</source>
        <translation>%1 組の連続ペア</translation>
    </message>
    <message>
        <source>Plane of %1</source>
        <translation>%1 組の飛行機</translation>
    </message>
    <message>
        <source>Plane of %1 with wings</source>
        <translation>%1 組の飛行機（翼付き）</translation>
    </message>
    <message>
        <source>Four %1s with two</source>
        <translation>%1 のフォーカード＋2枚</translation>
    </message>
    <message>
        <source>Four %1s with two pairs</source>
        <translation>%1 のフォーカード＋2ペア</translation>
    </message>
    <message>
        <source>Bomb of %1s</source>
        <translation>%1 の爆弾</translation>
    </message>
    <message>
        <source>Single %1%2</source>
        <translation>シングル %1%2</translation>
    </message>
    <message>
        <source>Three with one</source>
        <translation>スリーカード＋1枚</translation>
    </message>
    <message>
        <source>Three with a pair</source>
        <translation>スリーカード＋ペア</translation>
    </message>
    <message>
        <source>Plane with singles</source>
        <translation>飛行機＋シングル</translation>
    </message>
    <message>
        <source>Plane with pairs</source>
        <translation>飛行機＋ペア</translation>
    </message>
    <message>
        <source>Four with two pairs</source>
        <translation>フォーカード＋2ペア</translation>
    </message>
    <message>
        <source>small joker</source>
        <translation>小ジョーカー</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>大ジョーカー</translation>
    </message>
    <message>
        <source>Those cards do not make a play.</source>
        <translation>そのカードでは出せる役になりません。</translation>
    </message>
    <message>
        <source>%1 Heads-Up</source>
        <translation>%1 ヘッズアップ</translation>
    </message>
    <message>
        <source>Heads-Up</source>
        <translation>ヘッズアップ</translation>
    </message>
    <message>
        <source>Heads-Up · %1</source>
        <translation>ヘッズアップ · %1</translation>
    </message>
    <message>
        <source>Cash table.</source>
        <translation>キャッシュテーブル。</translation>
    </message>
    <message>
        <source>Sit &amp; Go.</source>
        <translation>シット＆ゴー。</translation>
    </message>
    <message>
        <source>Steady blinds. Rebuy when you run out. Play as long as you like.</source>
        <translation>ブラインドは一定。チップが尽きたらリバイ。好きなだけ遊べます。</translation>
    </message>
    <message>
        <source>One opponent. Blinds climb until one of you is out.</source>
        <translation>相手は1人。どちらかが飛ぶまでブラインドが上がります。</translation>
    </message>
    <message>
        <source>Everyone starts equal. Blinds rise. Last one standing wins.</source>
        <translation>全員同じチップでスタート。ブラインドは上がり、最後まで残った人の勝ち。</translation>
    </message>
    <message>
        <source>Two cards each, five shared. No limit.</source>
        <translation>各自2枚、共通カード5枚。ノーリミット。</translation>
    </message>
    <message>
        <source>Four cards each, use exactly two. Pot limit.</source>
        <translation>各自4枚、使うのはちょうど2枚。ポットリミット。</translation>
    </message>
    <message>
        <source>36 cards, sixes and up. Flush beats a full house. Antes.</source>
        <translation>6 以上の36枚。フラッシュはフルハウスより強い役。アンティあり。</translation>
    </message>
    <message>
        <source>3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: ×2 to ×1000.</source>
        <translation>3人、チップ 500、ブラインドは 3 ハンドごとに上昇。最初のハンドの前に賞金倍率（×2〜×1000）を回します。</translation>
    </message>
    <message>
        <source>Draw 1</source>
        <translation>1枚めくり</translation>
    </message>
    <message>
        <source>Draw 3</source>
        <translation>3枚めくり</translation>
    </message>
    <message>
        <source>Turn the waste back over.</source>
        <translation>捨て札を裏返して山札に戻します。</translation>
    </message>
    <message>
        <source>Turn over the stock.</source>
        <translation>山札をめくります。</translation>
    </message>
    <message>
        <source>Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.</source>
        <translation>カードをタップすると、行ける場所に移ります。組札に置ければ組札へ、そうでなければ最適な列へ。好きな場所へドラッグすることもできます。取り消しでは直前の400手まで1手ずつ戻せます。後で再開したゲームでは直前の60手までです。</translation>
    </message>
    <message>
        <source>1 suit</source>
        <translation>1スート</translation>
    </message>
    <message>
        <source>2 suits</source>
        <translation>2スート</translation>
    </message>
    <message>
        <source>4 suits</source>
        <translation>4スート</translation>
    </message>
    <message>
        <source>Fill every empty column before you deal.</source>
        <translation>配る前に空いた列をすべて埋めてください。</translation>
    </message>
    <message>
        <source>Deal a new row.</source>
        <translation>新しい段を配ります。</translation>
    </message>
    <message>
        <source>The computer found no way to win these deals. Take a seat to play this one, or start a new game.</source>
        <translation>コンピューターはこれらの配り札で勝ち筋を見つけられませんでした。席に着いてこのゲームを続けるか、新しいゲームを始めてください。</translation>
    </message>
    <message>
        <source>Mission complete +%1 XP</source>
        <translation>ミッション達成 +%1 XP</translation>
    </message>
    <message>
        <source>%1 belt · unlocked %2</source>
        <translation>%1帯 · 解放：%2</translation>
    </message>
    <message>
        <source>Level %1: %2!</source>
        <translation>レベル %1：%2！</translation>
    </message>
    <message>
        <source>Level %1: %2 belt!</source>
        <translation>レベル %1：%2帯！</translation>
    </message>
    <message>
        <source>Achievement +%1 XP</source>
        <translation>実績 +%1 XP</translation>
    </message>
    <message>
        <source>Achievement</source>
        <translation>実績</translation>
    </message>
    <message>
        <source>Come back tomorrow for more</source>
        <translation>また明日どうぞ</translation>
    </message>
    <message>
        <source>Daily bonus +%1 XP</source>
        <translation>デイリーボーナス +%1 XP</translation>
    </message>
    <message>
        <source>You won! +%1 XP</source>
        <translation>優勝！ +%1 XP</translation>
    </message>
    <message>
        <source>Finished 2nd +%1 XP</source>
        <translation>2位 +%1 XP</translation>
    </message>
    <message>
        <source>Finished 3rd +%1 XP</source>
        <translation>3位 +%1 XP</translation>
    </message>
    <message>
        <source>Finished %1th +%2 XP</source>
        <translation>%1位 +%2 XP</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Computer players fill the other seats.</source>
        <translation>21 を目指してディーラーに勝ちます。ほかの席にはコンピューターが座ります。</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>ゆっくり</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>%1 のログ</translation>
    </message>
    <message>
        <source>4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.</source>
        <translation>4人。13枚をひそかに3段に並べます。シュート、ホームラン、特殊役。</translation>
    </message>
    <message>
        <source>3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.</source>
        <translation>3人。数枚ずつ、表向きに3段を組みます。ロイヤリティとファンタジーランド。</translation>
    </message>
    <message>
        <source>Klondike. Draw one or three, undo, hints, and deals that can always be won.</source>
        <translation>クロンダイク。1枚か3枚めくり、取り消し、ヒント、必ずクリアできる配り札。</translation>
    </message>
    <message>
        <source>Eight columns and four free cells. Nearly every deal can be won with careful play.</source>
        <translation>8列と4つのフリーセル。慎重に進めれば、ほぼすべての配り札をクリアできます。</translation>
    </message>
    <message>
        <source>Build whole suits from king to ace. One, two or four suits.</source>
        <translation>キングからエースまで同じスートで揃えます。1、2、4スート。</translation>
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
        <translation>ジャック</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>King</source>
        <translation>キング</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>エース</translation>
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
        <translation>ジャック</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>キング</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>エース</translation>
    </message>
    <message>
        <source>%1-high</source>
        <translation>%1ハイ</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>%1のワンペア</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2のツーペア</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>%1のスリーカード</translation>
    </message>
    <message>
        <source>%1-high Straight</source>
        <translation>%1ハイのストレート</translation>
    </message>
    <message>
        <source>%1-high Flush</source>
        <translation>%1ハイのフラッシュ</translation>
    </message>
    <message>
        <source>%1 full of %2</source>
        <translation>%1と%2のフルハウス</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>%1のフォーカード</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>ロイヤルフラッシュ</translation>
    </message>
    <message>
        <source>%1-high Straight Flush</source>
        <translation>%1ハイのストレートフラッシュ</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>ハイカード</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>ワンペア</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>ツーペア</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>ストレートフラッシュ</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>プリフロップ</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>ショーダウン</translation>
    </message>
    <message>
        <source>Strong spot. Calling is clearly profitable, raising is reasonable.</source>
        <translation>有利な局面です。コールは明らかに得で、レイズも妥当です。</translation>
    </message>
    <message>
        <source>The price is right. Calling is profitable in the long run.</source>
        <translation>値段は見合っています。長い目で見ればコールは得です。</translation>
    </message>
    <message>
        <source>The price is too high for your chances. Folding is the safe play.</source>
        <translation>勝つ見込みに対して値段が高すぎます。フォールドが安全です。</translation>
    </message>
    <message>
        <source>You are well ahead. A bet builds the pot.</source>
        <translation>大きくリードしています。ベットでポットを育てましょう。</translation>
    </message>
    <message>
        <source>Slightly ahead. A small bet or a check are both fine.</source>
        <translation>わずかにリード。小さめのベットでもチェックでも構いません。</translation>
    </message>
    <message>
        <source>Behind or unsure. Checking is cheap.</source>
        <translation>劣勢か、はっきりしません。チェックなら安く済みます。</translation>
    </message>
    <message>
        <source>Pocket %1</source>
        <translation>ポケット%1</translation>
    </message>
    <message>
        <source>%1-%2 suited</source>
        <translation>%1-%2 スーテッド</translation>
    </message>
    <message>
        <source>%1-%2 offsuit</source>
        <translation>%1-%2 オフスート</translation>
    </message>
    <message>
        <source>%1 three of a suit</source>
        <translation>%1 同スート3枚</translation>
    </message>
    <message>
        <source>%1 single-suited</source>
        <translation>%1 シングルスーテッド</translation>
    </message>
    <message>
        <source>%1 double-suited</source>
        <translation>%1 ダブルスーテッド</translation>
    </message>
    <message>
        <source>%1 rainbow</source>
        <translation>%1 レインボー</translation>
    </message>
    <message>
        <source>Play 10 hands</source>
        <translation>10ハンドをプレイ</translation>
    </message>
    <message>
        <source>Play 25 hands</source>
        <translation>25ハンドをプレイ</translation>
    </message>
    <message>
        <source>Win 3 hands</source>
        <translation>3ハンドに勝つ</translation>
    </message>
    <message>
        <source>Win 6 hands</source>
        <translation>6ハンドに勝つ</translation>
    </message>
    <message>
        <source>Win 2 hands at showdown</source>
        <translation>ショーダウンで2回勝つ</translation>
    </message>
    <message>
        <source>Win a pot of 20 big blinds or more</source>
        <translation>20BB以上のポットを獲得</translation>
    </message>
    <message>
        <source>Win with two pair or better, twice</source>
        <translation>ツーペア以上で2回勝つ</translation>
    </message>
    <message>
        <source>Finish a Sit &amp; Go</source>
        <translation>シット＆ゴーを最後までプレイ</translation>
    </message>
    <message>
        <source>Finish in the top three of a Sit &amp; Go</source>
        <translation>シット＆ゴーで3位以内</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>はじめの一歩</translation>
    </message>
    <message>
        <source>Play your first hand.</source>
        <translation>最初のハンドをプレイする。</translation>
    </message>
    <message>
        <source>First Blood</source>
        <translation>初勝利</translation>
    </message>
    <message>
        <source>Win a hand.</source>
        <translation>ハンドに1回勝つ。</translation>
    </message>
    <message>
        <source>Regular player</source>
        <translation>常連プレイヤー</translation>
    </message>
    <message>
        <source>Play 100 hands.</source>
        <translation>100ハンドをプレイする。</translation>
    </message>
    <message>
        <source>Pot Collector</source>
        <translation>ポットコレクター</translation>
    </message>
    <message>
        <source>Win 50 hands.</source>
        <translation>50ハンドに勝つ。</translation>
    </message>
    <message>
        <source>Show and Tell</source>
        <translation>見せて勝つ</translation>
    </message>
    <message>
        <source>Win a hand at showdown.</source>
        <translation>ショーダウンでハンドに勝つ。</translation>
    </message>
    <message>
        <source>Flush with Success</source>
        <translation>フラッシュで成功</translation>
    </message>
    <message>
        <source>Win with a flush or better.</source>
        <translation>フラッシュ以上で勝つ。</translation>
    </message>
    <message>
        <source>Full House Party</source>
        <translation>フルハウス・パーティー</translation>
    </message>
    <message>
        <source>Win with a full house or better.</source>
        <translation>フルハウス以上で勝つ。</translation>
    </message>
    <message>
        <source>Quad Squad</source>
        <translation>フォーカード部隊</translation>
    </message>
    <message>
        <source>Win with four of a kind or better.</source>
        <translation>フォーカード以上で勝つ。</translation>
    </message>
    <message>
        <source>Big Fish</source>
        <translation>大物</translation>
    </message>
    <message>
        <source>Win a pot of 30 big blinds or more.</source>
        <translation>30BB以上のポットを獲得する。</translation>
    </message>
    <message>
        <source>Nerves of Steel</source>
        <translation>鋼の心臓</translation>
    </message>
    <message>
        <source>Win a hand while all-in.</source>
        <translation>オールインでハンドに勝つ。</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>チャンピオン</translation>
    </message>
    <message>
        <source>Win a Sit &amp; Go.</source>
        <translation>シット＆ゴーで優勝する。</translation>
    </message>
    <message>
        <source>On the Podium</source>
        <translation>表彰台</translation>
    </message>
    <message>
        <source>Finish in the money in a Sit &amp; Go.</source>
        <translation>シット＆ゴーで入賞する。</translation>
    </message>
    <message>
        <source>Duelist</source>
        <translation>決闘者</translation>
    </message>
    <message>
        <source>Win a heads-up match.</source>
        <translation>ヘッズアップで勝つ。</translation>
    </message>
    <message>
        <source>Regular Visitor</source>
        <translation>常連客</translation>
    </message>
    <message>
        <source>Claim the daily bonus 3 days in a row.</source>
        <translation>デイリーボーナスを3日連続で受け取る。</translation>
    </message>
    <message>
        <source>Dedicated</source>
        <translation>皆勤賞</translation>
    </message>
    <message>
        <source>Claim the daily bonus 7 days in a row.</source>
        <translation>デイリーボーナスを7日連続で受け取る。</translation>
    </message>
    <message>
        <source>Orange Belt</source>
        <translation>橙帯</translation>
    </message>
    <message>
        <source>Reach level 10.</source>
        <translation>レベル10に到達する。</translation>
    </message>
    <message>
        <source>Generous</source>
        <translation>太っ腹</translation>
    </message>
    <message>
        <source>Tip the dealer 5 times.</source>
        <translation>ディーラーに5回チップを渡す。</translation>
    </message>
    <message>
        <source>Jackpot Winner</source>
        <translation>ジャックポット制覇</translation>
    </message>
    <message>
        <source>Win a Jackpot game.</source>
        <translation>ジャックポットで優勝する。</translation>
    </message>
    <message>
        <source>Lucky Spin</source>
        <translation>ラッキースピン</translation>
    </message>
    <message>
        <source>Spin a jackpot of ×25 or more.</source>
        <translation>×25以上のジャックポットを引く。</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>翡翠</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>真夜中</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>バーガンディ</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>チャコール</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>アメジスト</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>残り火</translation>
    </message>
    <message>
        <source>Lacquer</source>
        <translation>漆</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>墨</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>ブロンズ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>シルバー</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>ルビー</translation>
    </message>
    <message>
        <source>%1 frame</source>
        <translation>%1のフレーム</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <comment>1 round</comment>
        <translation>
            <numerusform>%nラウンド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deals</source>
        <comment>1 deal</comment>
        <translation>
            <numerusform>%n局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <comment>1 minute ago</comment>
        <translation>
            <numerusform>%n分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hands · %2 won</source>
        <comment>%1 hand · %2 won</comment>
        <translation>
            <numerusform>%1ハンド · 勝率%2</numerusform>
        </translation>
    </message>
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
        <source>OK</source>
        <translation>OK</translation>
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
    <message>
        <source>Fold</source>
        <translation>フォールド</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>オールイン %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>コール %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>%1 にレイズ</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>レイズ %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1位</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2位</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3位</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>ホストによってテーブルから外されました。</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Zanvik Cards のバージョンが異なります。一緒に遊ぶには、すべてのデバイスでアプリをアップデートしてください。</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>テーブルは満席です。</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>ホストがテーブルを閉じました。</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>ゲームはすでに始まっています。</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>ゲームはまだ始まっていません。プレイヤーとして参加してください。</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>その席は利用できません。</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>そのプレイヤーは別のリクエストに応答する必要があります。</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>そのプレイヤーは席を譲りたくないようです。</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>応答がありません。席はそのままです。</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>席を譲ってもらえるコンピューターのプレイヤーがいません。</translation>
    </message>
    <message>
        <source>The connection to the host was lost.</source>
        <translation>ホストとの接続が切れました。</translation>
    </message>
    <message>
        <source>The host did not answer. Try joining again.</source>
        <translation>ホストから応答がありませんでした。もう一度参加してみてください。</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>ゲームはすでに始まっていて、「%1」の空席がありません。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>サウンドと音楽</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>伏せたカード</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3</source>
        <translation>ハンド %1 · ブラインド %2/%3</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 が %2 を獲得</translation>
    </message>
    <message>
        <source>%1 wins %2 with %3</source>
        <translation>%1 が %3で %2 を獲得</translation>
    </message>
    <message>
        <source>You win %1</source>
        <translation>%1 を獲得</translation>
    </message>
    <message>
        <source>You win %1 with %2</source>
        <translation>%2で %1 を獲得</translation>
    </message>
    <message>
        <source>%1 finishes %2</source>
        <translation>%1 は %2 でフィニッシュ</translation>
    </message>
    <message>
        <source>%1 left. A bot takes the seat.</source>
        <translation>%1 が退席しました。ボットが席を引き継ぎます。</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 がテーブルに戻りました。</translation>
    </message>
    <message>
        <source>%1 takes %2's seat.</source>
        <translation>%1 が %2 の席に着きました。</translation>
    </message>
    <message>
        <source>%1 buys back in</source>
        <translation>%1 がリバイしました</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>フォールドしました</translation>
    </message>
    <message>
        <source>Nice hand!</source>
        <translation>ナイスハンド！</translation>
    </message>
    <message>
        <source>Good luck</source>
        <translation>グッドラック</translation>
    </message>
    <message>
        <source>Well played</source>
        <translation>お見事</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>おっと</translation>
    </message>
    <message>
        <source>Hurry up!</source>
        <translation>急いで！</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>ありがとう！</translation>
    </message>
    <message>
        <source>Big Two</source>
        <translation>ビッグツー</translation>
    </message>
    <message>
        <source>Dou Dizhu</source>
        <translation>闘地主</translation>
    </message>
    <message>
        <source>Shengji</source>
        <translation>昇級</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>十三張</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>パイナップル</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>ソリティア</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation>フリーセル</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>スパイダー</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>Card order</source>
        <translation>カードの強さ</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>役</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>ラウンドの流れ</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>入札</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>A deal</source>
        <translation>1回の配り</translation>
    </message>
    <message>
        <source>What is trump</source>
        <translation>切り札とは</translation>
    </message>
    <message>
        <source>Leading and following</source>
        <translation>リードとフォロー</translation>
    </message>
    <message>
        <source>Points and levels</source>
        <translation>点数とレベル</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>1ラウンド</translation>
    </message>
    <message>
        <source>Insurance and the peek</source>
        <translation>インシュランスとピーク</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>スプリット</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Special hands</source>
        <translation>特殊役</translation>
    </message>
    <message>
        <source>A hand</source>
        <translation>1ハンド</translation>
    </message>
    <message>
        <source>Royalties</source>
        <translation>ロイヤリティ</translation>
    </message>
    <message>
        <source>Fantasyland</source>
        <translation>ファンタジーランド</translation>
    </message>
    <message>
        <source>The seven piles</source>
        <translation>7つの列</translation>
    </message>
    <message>
        <source>The stock</source>
        <translation>山札</translation>
    </message>
    <message>
        <source>Tap or drag</source>
        <translation>タップかドラッグ</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>クリア可能な配り</translation>
    </message>
    <message>
        <source>The columns and the free cells</source>
        <translation>列とフリーセル</translation>
    </message>
    <message>
        <source>Moving several cards</source>
        <translation>複数のカードを動かす</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>勝つには</translation>
    </message>
    <message>
        <source>The columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>配る</translation>
    </message>
    <message>
        <source>Suits</source>
        <translation>スート</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>シングル</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ペア</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>ストレート</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>ストレートフラッシュ</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>Pair straight</source>
        <translation>連続ペア</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>飛行機</translation>
    </message>
    <message>
        <source>Four with two</source>
        <translation>フォーカード＋2枚</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>爆弾</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>ロケット</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>トラクター</translation>
    </message>
    <message>
        <source>One card.</source>
        <translation>1枚のカード。</translation>
    </message>
    <message>
        <source>Two cards of the same rank. Compare the higher suit.</source>
        <translation>同じ数字の2枚。強い方のスートで比べます。</translation>
    </message>
    <message>
        <source>Three cards of the same rank.</source>
        <translation>同じ数字の3枚。</translation>
    </message>
    <message>
        <source>Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.</source>
        <translation>5枚の連続。A-2-3-4-5と2-3-4-5-6も有効です。10-J-Q-K-Aが最強のストレートです。</translation>
    </message>
    <message>
        <source>Five of one suit. Higher suit wins first, then the highest card.</source>
        <translation>同じスートの5枚。まずスートの強さ、次に最も高いカードで比べます。</translation>
    </message>
    <message>
        <source>Three of a kind and a pair. The three decides.</source>
        <translation>スリーカードとペア。3枚の方で比べます。</translation>
    </message>
    <message>
        <source>Four of a rank plus any card.</source>
        <translation>同じ数字の4枚と任意の1枚。</translation>
    </message>
    <message>
        <source>The strongest hand there is.</source>
        <translation>最強の役。</translation>
    </message>
    <message>
        <source>Optionally with one single card or one pair attached.</source>
        <translation>1枚または1ペアを付けることもできます。</translation>
    </message>
    <message>
        <source>Five or more in a row, from 3 up to Ace (never 2 or jokers).</source>
        <translation>5枚以上の連続。3からAまで（2とジョーカーは不可）。</translation>
    </message>
    <message>
        <source>Three or more pairs in a row.</source>
        <translation>3組以上の連続したペア。</translation>
    </message>
    <message>
        <source>Two or more threes in a row, each with a single or a pair attached (or none).</source>
        <translation>2組以上の連続したスリーカード。それぞれに1枚か1ペアを付けられます（付けなくても構いません）。</translation>
    </message>
    <message>
        <source>Four of a rank with two single cards or two pairs.</source>
        <translation>同じ数字の4枚に、シングル2枚かペア2組。</translation>
    </message>
    <message>
        <source>Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.</source>
        <translation>同じ数字の4枚。より強い爆弾とロケット以外のすべてに勝ちます。得点が2倍になります。</translation>
    </message>
    <message>
        <source>Both jokers. Beats everything. Doubles the score.</source>
        <translation>ジョーカー2枚。すべてに勝ちます。得点が2倍になります。</translation>
    </message>
    <message>
        <source>Pairs of neighbouring ranks in the same suit.</source>
        <translation>同じスートで隣り合う数字のペア。</translation>
    </message>
    <message>
        <source>Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.</source>
        <translation>4人のプレイヤーにそれぞれ13枚ずつ配ります。自分のカードを最初にすべて出し切るのが目的です。誰かが上がると、他の各プレイヤーは手に残ったカード1枚につき1点を払います。8枚以上残っていれば2倍、1枚も出していなければ3倍です。</translation>
    </message>
    <message>
        <source>**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.</source>
        <translation>**3**が最も弱く、4 5 6 7 8 9 10 J Q K A と続き、**2 が最も強い**カードです。</translation>
    </message>
    <message>
        <source>Suits break ties: ♣ clubs &lt; ♦ diamonds &lt; ♥ hearts &lt; ♠ spades. So the 2 of spades is the best card in the game.</source>
        <translation>同じ数字ならスートで決まります：♣ クラブ &lt; ♦ ダイヤ &lt; ♥ ハート &lt; ♠ スペード。つまりスペードの2がこのゲームで最強のカードです。</translation>
    </message>
    <message>
        <source>The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.</source>
        <translation>**クラブの3**を持つプレイヤーが最初に出し、それを単独または役の一部として必ず出します。</translation>
    </message>
    <message>
        <source>After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.</source>
        <translation>その後は順番に、**同じ種類**でより強い役を出すか、**パス**します。5枚の役同士は役の強さで比べます。弱い順にストレート、フラッシュ、フルハウス、フォーカード、ストレートフラッシュです。</translation>
    </message>
    <message>
        <source>When three players pass in a row, the last player to have played leads anything they like.</source>
        <translation>3人続けてパスすると、最後に出したプレイヤーが好きな役で始めます。</translation>
    </message>
    <message>
        <source>Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.</source>
        <translation>カードをタップして選び、**出す**を押します。**ヒント**は良い手を選んでくれます。</translation>
    </message>
    <message>
        <source>When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>ルールで出す手が決まるとき（最初の3♣、または場に勝てる手が1つだけのとき）は、そのカードが自動で選ばれ、出せないカードは暗くなります。場に勝てる手がなければ自動でパスします。</translation>
    </message>
    <message>
        <source>Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.</source>
        <translation>3人で2枚のジョーカーを含む54枚のデッキを使います。1人が**地主**になり、協力して戦う2人の**農民**を相手に1人で戦います。先に手札を出し切った側の勝ちです。地主が上がれば地主の勝ち、農民のどちらかが上がれば農民2人の勝ちです。</translation>
    </message>
    <message>
        <source>Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.</source>
        <translation>全員に17枚ずつ配り、残り3枚を伏せておきます。順番に**1、2、3**のいずれかを前より高く入札するか、パスします。最高入札者が地主となり、残りの3枚を受け取ります。この3枚は全員に公開されます。3の入札で入札は即終了します。誰も入札しなければ配り直します。</translation>
    </message>
    <message>
        <source>3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.</source>
        <translation>3 が最も弱く、4 5 6 7 8 9 10 J Q K A、さらに**2**、**小ジョーカー**、**大ジョーカー**と続きます。スートは関係ありません。</translation>
    </message>
    <message>
        <source>The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.</source>
        <translation>地主が好きな役で始めます。以降のプレイヤーは**同じ種類・同じ枚数で、より強い**役を出すか、パスします。爆弾とロケットはどんな役にも勝てます。他の2人がパスすると、最後に出したプレイヤーが再び始めます。</translation>
    </message>
    <message>
        <source>**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.</source>
        <translation>**得点：**入札（1〜3）は、出された爆弾とロケット1つごとに2倍になり、**春**ならさらに2倍です。春とは、農民が1枚も出さないうちに地主が勝つか、地主が1回しか出していないうちに農民が勝つことです。地主はその2倍を、各農民はその1倍をやり取りします。</translation>
    </message>
    <message>
        <source>**Hint** shows what a sharp player would do.</source>
        <translation>**ヒント**は上級者ならどうするかを示します。</translation>
    </message>
    <message>
        <source>When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>場に勝てる手が1つだけのときは、そのカードが自動で選ばれ、出せないカードは暗くなります。場に勝てる手がなければ自動でパスします。</translation>
    </message>
    <message>
        <source>Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.</source>
        <translation>4人が2チームに分かれます。あなたと向かいのプレイヤーが、残りの2人と戦います。デッキは2組（108枚）です。トリックで取った点数でチームのレベルが**2からA**へと上がります。Aを越えたチームが試合に勝ちます。クイックマッチではレベル6までです。</translation>
    </message>
    <message>
        <source>**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.</source>
        <translation>**1. 配札と宣言。**各プレイヤーに1枚ずつ25枚配り、8枚を**底札**として伏せます。配っている間に現在の**レベル**のカード（たとえばレベル5なら5）を見せると、そのスートが**切り札スート**になります。レベルカードのペアは1枚に勝ち、ジョーカーのペアは切り札スートなしを意味します。最初の配札では、最初に宣言したプレイヤーが**親**になります。</translation>
    </message>
    <message>
        <source>**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.</source>
        <translation>**宣言できる人：**レベルカードを持つ人なら誰でも、配札中いつでも、また配り終えた後の短い最後の猶予の間に宣言できます。宣言できるカードは光ります。**宣言**をタップします。レベルカードのペアは1枚を覆し、ジョーカーのペアはペアを覆します。新しい宣言のたびに、全員に応じるための数秒が追加されます。</translation>
    </message>
    <message>
        <source>**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.</source>
        <translation>**2. 底札。**親は底札を取り、好きな8枚を伏せて埋めます。親のチームが守り、もう一方のチーム、**攻撃側**が点数を取りにいきます。</translation>
    </message>
    <message>
        <source>**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.</source>
        <translation>**3. プレイ。** 25トリック。親が最初のトリックをリードし、各トリックの勝者が次をリードします。</translation>
    </message>
    <message>
        <source>Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.</source>
        <translation>切り札は**ジョーカー**、全スートの**レベルカード**、そして切り札スートのすべてのカードです。強い順に：大ジョーカー、小ジョーカー、切り札スートのレベルカード、他のスートのレベルカード（互いに同格）、そして切り札スートの A K Q から 2 までです。</translation>
    </message>
    <message>
        <source>In the other suits, cards rank A K Q ... 2 and the level rank is skipped.</source>
        <translation>その他のスートでは A K Q ... 2 の順で、レベルの数字は飛ばします。</translation>
    </message>
    <message>
        <source>You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.</source>
        <translation>リードできるのは**シングル**、**ペア**（スートも数字も同じ2枚）、**トラクター**（拖拉機）です。トラクターは 7♠7♠ 8♠8♠ のように2組以上連続したペアです。</translation>
    </message>
    <message>
        <source>**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.</source>
        <translation>できる限り**リードされたスートに従い**、同じ枚数を出します。そのスートのペア（またはトラクター）を持っていれば、ペア（トラクター）がリードされたときにはそれを出さなければなりません。そのスートがなければ何を出しても構いません。切り札は1つのスートとして扱います。</translation>
    </message>
    <message>
        <source>With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.</source>
        <translation>リードされたスートのカードがなければ、**切り札で切る**ことができます。リードと同じ形の切り札を出せばトリックに勝てます。最も強い切り札が勝ちます。</translation>
    </message>
    <message>
        <source>**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).</source>
        <translation>**甩牌（スローイング）：**1つのスートの最強カードを複数同時にリードできます。たとえば A♠ K♠、またはペアとシングルです。他のプレイヤーがその一部にでも勝てる場合、スローは失敗し、負ける部分だけが出されます（複数あれば最も小さいもの）。</translation>
    </message>
    <message>
        <source>Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.</source>
        <translation>5は5点、10とKは10点で、合計200点です。攻撃側は取ったトリックの点数を得ます。攻撃側が**最後のトリック**を取ると、底札の点数も得ます。その点数は勝った手の大きさに応じて倍になります。</translation>
    </message>
    <message>
        <source>**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.</source>
        <translation>**攻撃側が80点未満：**親のチームが続投してレベルが上がります。0点なら3レベル、40点未満なら2レベル、80点未満なら1レベル。次の親は親のパートナーです。</translation>
    </message>
    <message>
        <source>**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.</source>
        <translation>**攻撃側が80点以上：**攻撃側が親の側に代わります。80〜119：レベル変化なし、120以上：1レベル、160以上：2、200：3。</translation>
    </message>
    <message>
        <source>Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.</source>
        <translation>カードをタップして選びます。切り札には金色の印があります。**ヒント**は手を提案します。</translation>
    </message>
    <message>
        <source>When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.</source>
        <translation>ルールで出す手が決まるとき（リードされたスートの唯一のペア、またはそのスートの最後のカード）は、そのカードが自動で選ばれ、出せないカードは暗くなります。最後のトリックでは全員のカードが公開され、あなたのカードはすべて選ばれます。</translation>
    </message>
    <message>
        <source>Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.</source>
        <translation>ディーラーに勝ちましょう。21を超えずに、ディーラーより21に近づけます。数字のカードはその数、絵札は10、エースは11か1の都合の良い方に数えます。6デッキをシューから配ります。</translation>
    </message>
    <message>
        <source>1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.</source>
        <translation>1. チップで賭けます（5〜500）。全員に表向きで2枚、ディーラーには表1枚と裏1枚が配られます。</translation>
    </message>
    <message>
        <source>2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.</source>
        <translation>2. **ブラックジャック**は最初の2枚がエースと10点のカードの組み合わせです。すぐに3対2で支払われますが、ディーラーもブラックジャックなら引き分けです。</translation>
    </message>
    <message>
        <source>3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.</source>
        <translation>3. 自分の番では：**ヒット**で1枚引き、**スタンド**で合計を保ち、**ダブル**で賭けを倍にしてちょうど1枚だけ引き、**スプリット**でペアをもう1つの賭けとともに2つの手に分け、**サレンダー**で賭けの半分を放棄します。</translation>
    </message>
    <message>
        <source>4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.</source>
        <translation>4. 21を超えると**バスト**です。後でディーラーがバストしても賭けは負けです。</translation>
    </message>
    <message>
        <source>5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.</source>
        <translation>5. ディーラーは伏せ札を開き、17以上になるまで引きます。ソフト17ではスタンドします。ディーラーより高い合計なら同額の勝ち、同じ合計なら引き分けです。</translation>
    </message>
    <message>
        <source>When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.</source>
        <translation>ディーラーの表札がエースのとき、賭けの半分でインシュランスをかけられます。ディーラーがブラックジャックならインシュランスは2対1で支払われます。ディーラーはエースか10のときに伏せ札を確認するので、ディーラーのブラックジャックは誰かがダブルやスプリットをする前にラウンドを終わらせます。</translation>
    </message>
    <message>
        <source>Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.</source>
        <translation>同じ価値の2枚ならどれでもスプリットでき、最大4ハンドまでです。スプリットしたエースには1枚ずつしか配られず、スプリット後の21はブラックジャックではありません。スプリット後のダブルは可能、サレンダーは不可です。</translation>
    </message>
    <message>
        <source>The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.</source>
        <translation>ヒントボタンは6デッキの基本戦略に基づく手を示します。長い目で見て最善の判断です。コンピューターのプレイヤーもこれを使います。</translation>
    </message>
    <message>
        <source>The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.</source>
        <translation>チップは遊び用のお金です。なくなったら無料で補充できます。最大の勝ち額とプレイしたハンド数が記録されます。</translation>
    </message>
    <message>
        <source>Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.</source>
        <translation>4人のプレイヤーに13枚ずつ配り、それぞれ秘密のうちに3つのポーカーハンドに分けます。3枚の**フロント**、5枚の**ミドル**、5枚の**バック**です。バックはミドル以上、ミドルはフロント以上の強さでなければならず、そうでなければその手は**ファウル**（倒水）となり全員に負けます。</translation>
    </message>
    <message>
        <source>Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.</source>
        <translation>2人ずつ段ごとに比べ、勝った段1つにつき1点です。ある相手に3段すべて勝つと**シュート**（打槍）で点数が2倍、3人の相手すべてにシュートすると**ホームラン**（全壘打）でさらにすべてが2倍になります。</translation>
    </message>
    <message>
        <source>Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.</source>
        <translation>勝ったときに価値が高い段もあります。フロントのスリーカード 3、ミドルのフルハウス 2、フォーカードはミドル 8・バック 4、ストレートフラッシュはミドル 10・バック 5。</translation>
    </message>
    <message>
        <source>The front row has no straights or flushes: only high card, a pair or three of a kind count.</source>
        <translation>フロントにはストレートもフラッシュもありません。ハイカード、ペア、スリーカードだけが数えられます。</translation>
    </message>
    <message>
        <source>Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.</source>
        <translation>13枚で特別な形ができていれば、並べずに勝ちとなり、通常の相手それぞれから固定の点数を得ます。特殊役同士では高い方が点数を得ます。形と点数：3ストレートまたは3フラッシュ 3、6ペア 3、5ペアとスリーカード 5、スリーカード4組 6、一色・すべて小・すべて大 10、絵札12枚 12、ドラゴン（AからK） 13、3ストレートフラッシュ 20、同スートのドラゴン 26。</translation>
    </message>
    <message>
        <source>Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.</source>
        <translation>カードをタップし、次に段をタップして置きます。置いたカードをタップすると戻せます。**おまかせ**はコンピューターと同じように段を並べ、その後で変更もできます。**確定**で決定します。コンピューターのプレイヤーはあらゆる分け方を完全に探索してカードを並べます。</translation>
    </message>
    <message>
        <source>Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.</source>
        <translation>パイナップル式のオープンフェイス・チャイニーズポーカーで、3人で遊びます。段は十三張と同じ3つですが、カードは表向きに数枚ずつ置き、一度置いたら動かせません。</translation>
    </message>
    <message>
        <source>1. Everyone gets five cards and places all five, in turn from the left of the button.</source>
        <translation>1. 全員に5枚配られ、ボタンの左から順に5枚すべてを置きます。</translation>
    </message>
    <message>
        <source>2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.</source>
        <translation>2. その後さらに4巡：3枚受け取り、2枚を置いて1枚を伏せて捨てます。これで13枚すべてが並びます。</translation>
    </message>
    <message>
        <source>3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.</source>
        <translation>3. 段は十三張と同じように比べます。段ごとに1点、3段すべてに勝つ**スクープ**でさらに3点。ファウルはすべての段で負け、相手のロイヤリティも支払います。</translation>
    </message>
    <message>
        <source>Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):</source>
        <translation>相手の手に関係なく支払われるロイヤリティ（双方が自分の分を受け取り、差額がやり取りされます）：</translation>
    </message>
    <message>
        <source>**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.</source>
        <translation>**バック**：ストレート 2、フラッシュ 4、フルハウス 6、フォーカード 10、ストレートフラッシュ 15、ロイヤルフラッシュ 25。</translation>
    </message>
    <message>
        <source>**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.</source>
        <translation>**ミドル**：スリーカード 2、ストレート 4、フラッシュ 8、フルハウス 12、フォーカード 20、ストレートフラッシュ 30、ロイヤルフラッシュ 50。</translation>
    </message>
    <message>
        <source>**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).</source>
        <translation>**フロント**：6のペア 1 から Aのペア 9 まで、スリーカードは 10（2） から 22（A） まで。</translation>
    </message>
    <message>
        <source>Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.</source>
        <translation>ファウルなしでフロントにQのペア以上を作ると**ファンタジーランド**へ行けます。次のハンドでは14枚を一度に受け取り、他の誰よりも先に13枚を非公開で並べて1枚を捨てます。フロントにスリーカード、またはバックにフォーカード以上を作れば、そこに留まれます。</translation>
    </message>
    <message>
        <source>Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.</source>
        <translation>カードをタップし、次に段をタップします。3枚のときは、いらない1枚に**捨てる**をタップします。**完了**で番を終え、**おまかせ**ならコンピューターが代わりに置きます。コンピューターのプレイヤーはあらゆる置き方を試し、それぞれを何度も最後までプレイして最善を選びます。</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.</source>
        <translation>52枚すべてを右上の4つの組札に移します。スートごとに1つずつ、エースからキングまで。</translation>
    </message>
    <message>
        <source>Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.</source>
        <translation>列は色を交互にして数字を下げながら重ねます。赤の6は黒の7の上に置けます。表向きのカードの連なりはまとめて動かせます。空いた列に置けるのはキング、またはキングから始まる連なりだけです。列からカードを動かすと、その下のカードが表になります。</translation>
    </message>
    <message>
        <source>Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.</source>
        <translation>山札をめくるとカードが増えます。1枚めくりでは1枚ずつ、3枚めくりでは3枚ずつめくり、一番上のカードだけが使えます。山札がなくなると捨て札を裏返して戻しますが、点数が減ります。</translation>
    </message>
    <message>
        <source>5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.</source>
        <translation>捨て札から列へのカード1枚と、カードを表にすることでそれぞれ5点。組札へのカード1枚で10点。組札から1枚戻すとマイナス15点。捨て札を裏返して戻すたびにマイナス100点（1枚めくり）またはマイナス20点（3枚めくり）。</translation>
    </message>
    <message>
        <source>Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.</source>
        <translation>ランダムな配りのほとんどはクリアできますが、すべてではありません。クリア可能な配りとは、コンピューターがクリアできると証明した配りです。デイリーの配りは全員共通です。ヒントは勝ち筋を見つけるとそれに従います。</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.</source>
        <translation>52枚すべてを右上の4つの組札に移します。スートごとに1つずつ、エースからキングまで。</translation>
    </message>
    <message>
        <source>Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.</source>
        <translation>すべてのカードが表向きです。8つの列は色を交互にして数字を下げながら重ねます。赤の6は黒の7の上に置けます。フリーセルには任意のカードを1枚置けます。動かせるのは列の一番端のカードだけです。</translation>
    </message>
    <message>
        <source>A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.</source>
        <translation>運ぶ余裕がある限り、カードの連なりは一度に動かせます。フリーセルと空き列が多いほど、長い連なりを動かせます。カードをタップすると行ける場所に移ります。ドラッグもできます。</translation>
    </message>
    <message>
        <source>Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.</source>
        <translation>ほとんどすべての配りはクリアできます。配りの番号はWindows のフリーセルと同じなので、ここでの1番はあちらの1番です。ヒントは勝ち筋を見つけるとそれに従います。</translation>
    </message>
    <message>
        <source>Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.</source>
        <translation>同じスートでキングからエースまで順に下げて重ねます。完成したスートは場から取り除かれます。8スートすべてを片付ければ勝ちです。</translation>
    </message>
    <message>
        <source>A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.</source>
        <translation>カードはスートを問わず1つ上の数字のカードに置けますが、まとめて動かせるのは同じスートで順に並んだカードだけです。列からカードを動かすと、その下のカードが表になります。空いた列には任意のカードや連なりを置けます。</translation>
    </message>
    <message>
        <source>When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.</source>
        <translation>手詰まりになったら山札をタップして、各列に1枚ずつ新しい段を配ります。配れるのは空いた列がないときだけです。</translation>
    </message>
    <message>
        <source>With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.</source>
        <translation>1スートなら易しく、2スートなら計画が必要で、4スートは難しく、クリアできない配りも多くなります。クリア可能な配りとは、コンピューターがクリアできると証明した配りです。</translation>
    </message>
    <message>
        <source>You start with 500 points, lose one for every move, and win 100 for each suit you finish.</source>
        <translation>500点から始まり、1手ごとに1点減り、スートを1つ完成させるごとに100点増えます。</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>手札</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1枚</translation>
    </message>
    <message>
        <source>their turn</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>時間を延長</translation>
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
        <translation>レイズ額</translation>
    </message>
    <message>
        <source>Lower the raise</source>
        <translation>レイズ額を下げる</translation>
    </message>
    <message>
        <source>Increase the raise</source>
        <translation>レイズ額を上げる</translation>
    </message>
    <message>
        <source>Double the raise</source>
        <translation>レイズ額を2倍にする</translation>
    </message>
    <message>
        <source>You are watching</source>
        <translation>観戦中</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Take a seat</source>
        <translation>席に着く</translation>
    </message>
    <message>
        <source>There is no seat to take.</source>
        <translation>空いている席はありません。</translation>
    </message>
    <message>
        <source>Watching the computers</source>
        <translation>コンピューター対戦を観戦中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>手札</translation>
    </message>
    <message>
        <source>Recording mode</source>
        <translation>録画モード</translation>
    </message>
    <message>
        <source>No play beats that. Passing for you…</source>
        <translation>出せる札がありません。パスします…</translation>
    </message>
    <message>
        <source>Only one play is allowed. It is selected for you.</source>
        <translation>出せる手は一つだけです。選択済みです。</translation>
    </message>
    <message>
        <source>These cards must be played. They are selected for you.</source>
        <translation>これらの札は必ず出します。選択済みです。</translation>
    </message>
    <message>
        <source>Only the bright cards can be played.</source>
        <translation>明るい札だけ出せます。</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>第%1ラウンド</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>観戦</translation>
    </message>
    <message>
        <source>Ask for a seat</source>
        <translation>席をリクエスト</translation>
    </message>
    <message>
        <source>Not your turn.</source>
        <translation>あなたの番ではありません。</translation>
    </message>
    <message>
        <source>Those cards do not make a play. Try a single, pair, three, or five cards.</source>
        <translation>そのカードでは出せません。1枚、ペア、3枚組、または5枚で出してください。</translation>
    </message>
    <message>
        <source>The first play must include the 3 of clubs.</source>
        <translation>最初の手にはクラブの3を含めてください。</translation>
    </message>
    <message>
        <source>Beat the %1 or pass.</source>
        <translation>%1より強い手を出すか、パスしてください。</translation>
    </message>
    <message>
        <source>That play is not available.</source>
        <translation>その手は出せません。</translation>
    </message>
    <message>
        <source>Four of a kind!</source>
        <translation>フォーカード！</translation>
    </message>
    <message>
        <source>Straight flush!</source>
        <translation>ストレートフラッシュ！</translation>
    </message>
    <message>
        <source>Time's up · passed</source>
        <translation>時間切れ・パス</translation>
    </message>
    <message>
        <source>Time's up · played for you</source>
        <translation>時間切れ・自動で出しました</translation>
    </message>
    <message>
        <source>Round %1 · you %2</source>
        <translation>ラウンド%1・あなた %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>%1 Rules</source>
        <translation>%1のルール</translation>
    </message>
    <message>
        <source>%1 ran out of time</source>
        <translation>%1 は時間切れ</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>ハンド %1</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>ラウンド終了</translation>
    </message>
    <message>
        <source>You hold the 3 of clubs: lead with it</source>
        <translation>クラブの3でリードしてください</translation>
    </message>
    <message>
        <source>Your lead. Play anything.</source>
        <translation>あなたのリードです。何でも出せます。</translation>
    </message>
    <message>
        <source>Beat the %1, or pass</source>
        <translation>%1を上回るか、パス</translation>
    </message>
    <message>
        <source>Autopilot is playing for you…</source>
        <translation>オートパイロットがプレイ中…</translation>
    </message>
    <message>
        <source>%1 is thinking…</source>
        <translation>%1が考え中…</translation>
    </message>
    <message>
        <source>You lead with the 3 of clubs</source>
        <translation>あなたがクラブの3でリード</translation>
    </message>
    <message>
        <source>You lead</source>
        <translation>あなたのリード</translation>
    </message>
    <message>
        <source>%1 leads with the 3 of clubs</source>
        <translation>%1がクラブの3でリード</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1のリード</translation>
    </message>
    <message>
        <source>You went out first!</source>
        <translation>一番に上がりました！</translation>
    </message>
    <message>
        <source>%1 went out first</source>
        <translation>%1が一番に上がりました</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>A computer player takes your seat.</source>
        <translation>コンピューターがあなたの席に着きます。</translation>
    </message>
    <message>
        <source>The table closes for everyone.</source>
        <translation>テーブルは全員に対して閉じられます。</translation>
    </message>
    <message>
        <source>The running score will be lost.</source>
        <translation>現在のスコアは失われます。</translation>
    </message>
    <message>
        <source>out</source>
        <translation>上がり</translation>
    </message>
    <message>
        <source>A sharp player would pass here.</source>
        <translation>上手な人ならここはパスします。</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>出す</translation>
    </message>
    <message>
        <source>Next Round</source>
        <translation>次のラウンド</translation>
    </message>
    <message>
        <source>Waiting for the host…</source>
        <translation>ホストを待っています…</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>このゲームを終了しますか？</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <translation>ゲームを終了</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the four seats.</source>
        <translation>このリプレイは壊れています：プレイヤーの席が4つの席のどれでもありません。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's dealt hands are not four hands of 13 different cards.</source>
        <translation>このリプレイは壊れています：あるラウンドの配られた手札が、異なる13枚ずつの4つの手札になっていません。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's result does not have a score for every seat.</source>
        <translation>このリプレイは壊れています：あるラウンドの結果にすべての席の点数がありません。</translation>
    </message>
    <message>
        <source>This replay is damaged: it holds no round that can be shown.</source>
        <translation>このリプレイは壊れています：表示できるラウンドがありません。</translation>
    </message>
    <message>
        <source>There is no stored Big Two replay yet. Turn on recording in the settings and play a round.</source>
        <translation>保存されたビッグツーのリプレイはまだありません。設定で記録をオンにして1ラウンド遊んでください。</translation>
    </message>
    <message>
        <source>This replay could not be found or read.</source>
        <translation>このリプレイは見つからないか、読み込めませんでした。</translation>
    </message>
    <message>
        <source>The first team wins the deal</source>
        <translation>第1チームがこの局に勝ちました</translation>
    </message>
    <message>
        <source>The second team wins the deal</source>
        <translation>第2チームがこの局に勝ちました</translation>
    </message>
    <message>
        <source>Deal %1 of %2 · trick %3</source>
        <translation>第%1局（全%2局） · トリック %3</translation>
    </message>
    <message>
        <source>%1 chose no trump suit</source>
        <translation>%1が切り札スートなしを選びました</translation>
    </message>
    <message>
        <source>%1 chose %2 as trump</source>
        <translation>%1が%2を切り札に選びました</translation>
    </message>
    <message>
        <source>%1 buried the bottom</source>
        <translation>%1が底札を埋めました</translation>
    </message>
    <message>
        <source>Nobody declared. %1 is the banker and chooses the trump suit.</source>
        <translation>誰も宣言しませんでした。%1が親で、切り札スートを選びます。</translation>
    </message>
    <message>
        <source>A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>リプレイは記録されたカードから、対戦全体を一手ずつ再現します。推測はせず、コンピューターにも尋ねません。実際に起きたとおりです。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to start that deal.</source>
        <translation>矢印で一手ずつ、またはトリックごとに進み、バーをドラッグしてトリックへ移動し、局の番号をタップするとその局の最初から見られます。</translation>
    </message>
    <message>
        <source>This game was recorded on a friend's device, so only that player's own cards are known.</source>
        <translation>このゲームは友だちのデバイスで記録されたため、わかっているのはそのプレイヤー自身のカードだけです。</translation>
    </message>
    <message>
        <source>This replay holds no deal to show.</source>
        <translation>このリプレイには表示できる局がありません。</translation>
    </message>
    <message>
        <source>There is no stored Shengji replay yet. Turn on recording in the settings and play a deal.</source>
        <translation>保存された昇級のリプレイはまだありません。設定で記録をオンにして1局遊んでください。</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>リプレイ</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>第%1ラウンド／全%2</translation>
    </message>
    <message>
        <source>The cards are dealt. Everyone's hand is face up.</source>
        <translation>カードが配られました。全員の手札が表向きです。</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>あなたはパス</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1はパス</translation>
    </message>
    <message>
        <source>You play</source>
        <translation>あなたが出す</translation>
    </message>
    <message>
        <source>%1 plays</source>
        <translation>%1が出す</translation>
    </message>
    <message>
        <source>You win the round</source>
        <translation>あなたがラウンドに勝ちました</translation>
    </message>
    <message>
        <source>%1 wins the round</source>
        <translation>%1がラウンドに勝ちました</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>トリック</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>前のトリック</translation>
    </message>
    <message>
        <source>Previous play</source>
        <translation>前の手</translation>
    </message>
    <message>
        <source>Next play</source>
        <translation>次の手</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>次のトリック</translation>
    </message>
    <message>
        <source>Hide other hands</source>
        <translation>他の手札を隠す</translation>
    </message>
    <message>
        <source>Show all hands</source>
        <translation>すべての手札を表示</translation>
    </message>
    <message>
        <source>A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>リプレイは記録されたカードから、ゲーム全体を一手ずつ再現します。推測はせず、コンピューターにも尋ねません。実際に起きたとおりです。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round.</source>
        <translation>矢印で一手ずつ、またはトリックごとに進み、バーをドラッグしてトリックへ移動し、ラウンド番号をタップするとそのラウンドの最初から見られます。</translation>
    </message>
    <message>
        <source>Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.</source>
        <translation>表向きの手札では全員のカードが見えます。隠すと、そのプレイヤーが見ていたとおりにゲームを見られます。</translation>
    </message>
    <message>
        <source>This replay cannot be shown</source>
        <translation>このリプレイは表示できません</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Watch the Computers Play</source>
        <translation>コンピューターの対局を観戦</translation>
    </message>
    <message>
        <source>Pick a game and sit back. Pause, speed it up, or take a seat any time.</source>
        <translation>ゲームを選んでゆっくり観戦。一時停止、早送り、いつでも席に着けます。</translation>
    </message>
    <message>
        <source>Chinese games</source>
        <translation>中国のゲーム</translation>
    </message>
    <message>
        <source>Western games</source>
        <translation>西洋のゲーム</translation>
    </message>
    <message>
        <source>Sit &amp; Go</source>
        <translation>シット＆ゴー</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>観戦</translation>
    </message>
    <message>
        <source>A saved game will be replaced</source>
        <translation>保存したゲームが置き換えられます</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>新しいゲームを始める</translation>
    </message>
    <message>
        <source>You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.</source>
        <translation>保存したポーカーのゲームがあります。新しいゲームはそれを置き換えます。残したい場合は、ポーカールームから再開してください。</translation>
    </message>
    <message>
        <source>You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead.</source>
        <translation>保存した%1のゲームがあります。新しいゲームはそれを置き換えます。残したい場合は、カードルームから再開してください。</translation>
    </message>
    <message>
        <source>Card Room</source>
        <translation>カードルーム</translation>
    </message>
    <message>
        <source>Vadedod Ored Ireze</source>
        <translation>Vadedod Ored Ireze</translation>
    </message>
    <message>
        <source>Solitaire, Big Two, Dou Dizhu, Shengji and Chinese Poker. Play the computer, or set up a table and let friends nearby join.</source>
        <translation>ソリティア、ビッグツー、闘地主、昇級、チャイニーズポーカー。コンピューターと対戦するか、テーブルを開いて近くの友だちを招きましょう。</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em and Twenty-One: tournaments, cash tables and the dealer&apos;s table, with the computer or friends nearby.</source>
        <translation>テキサスホールデムとトゥエンティワン：トーナメント、キャッシュテーブル、ディーラーのテーブル。コンピューターとも、近くの友だちとも。</translation>
    </message>
    <message>
        <source>Pick a door. Every room plays differently.</source>
        <translation>扉を選んでください。部屋ごとに遊び方が違います。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>No ads</source>
        <translation>広告なし</translation>
    </message>
    <message>
        <source>Play money</source>
        <translation>プレイマネー</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The dealer, %1</source>
        <translation>ディーラー、%1</translation>
    </message>
    <message>
        <source>Dealers on duty today</source>
        <translation>本日のディーラー</translation>
    </message>
    <message>
        <source>Level %1, %2 belt</source>
        <translation>レベル%1、%2帯</translation>
    </message>
    <message>
        <source>%1 belt</source>
        <translation>%1帯</translation>
    </message>
    <message>
        <source>%1 / %2 XP to level %3</source>
        <translation>レベル%3まで %1 / %2 XP</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Daily bonus ready</source>
        <translation>デイリーボーナスを受け取れます</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>初心者</translation>
    </message>
    <message>
        <source>Disciple</source>
        <translation>門下生</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>戦士</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>達人</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>名人</translation>
    </message>
    <message>
        <source>The hand history is full. The next hand replaces the oldest one (starred hands are kept).</source>
        <translation>ハンド履歴がいっぱいです。次のハンドは最も古いハンドと置き換わります（スター付きのハンドは残ります）。</translation>
    </message>
    <message>
        <source>The history is full. The next recording replaces the oldest one.</source>
        <translation>履歴がいっぱいです。次の記録は最も古い記録と置き換わります。</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>ゲーム履歴</translation>
    </message>
    <message>
        <source>No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.</source>
        <translation>保存されたゲームはまだありません。記録をオンにすると（設定またはテーブルの準備時）、ゲームがここに保存されます。</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>ログを書き出す</translation>
    </message>
    <message>
        <source>Share log</source>
        <translation>ログを共有</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>ログをコピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>ログをコピーしました</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>levels %1 – %2</source>
        <translation>レベル %1 – %2</translation>
    </message>
    <message>
        <source>partial view</source>
        <translation>一部表示</translation>
    </message>
    <message>
        <source>from a saved game</source>
        <translation>保存したゲームから</translation>
    </message>
    <message>
        <source>First team won</source>
        <translation>第1チームの勝ち</translation>
    </message>
    <message>
        <source>Second team won</source>
        <translation>第2チームの勝ち</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Set up a table</source>
        <translation>テーブルを用意する</translation>
    </message>
    <message>
        <source>Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.</source>
        <translation>ゲームを選んでください。すぐにコンピューターと対戦するか、ほかの人が参加するのを待ちます。空いている席はコンピューターが受け持ち、あとから来た人はその席に座るか、観戦することができます。</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em</source>
        <translation>テキサスホールデム</translation>
    </message>
    <message>
        <source>Twenty-One</source>
        <translation>トゥエンティワン</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Cash table</source>
        <translation>キャッシュテーブル</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>ペース</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>席数</translation>
    </message>
    <message>
        <source>Record this game</source>
        <translation>このゲームを記録する</translation>
    </message>
    <message>
        <source>Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.</source>
        <translation>プレイしたハンドをすべて保存し、Vadedod Ored Ireze のハンド履歴から再生できます。</translation>
    </message>
    <message>
        <source>Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.</source>
        <translation>このセッションのリプレイを保存し、Vadedod Ored Ireze のゲーム履歴から見直せます。</translation>
    </message>
    <message>
        <source>Keep a replay you can watch again from Game history in the Card Room.</source>
        <translation>リプレイを保存し、カードルームのゲーム履歴から見直せます。</translation>
    </message>
    <message>
        <source>Play the Computer Now</source>
        <translation>今すぐコンピューターと対戦</translation>
    </message>
    <message>
        <source>Start right away. Nobody else can see this table.</source>
        <translation>すぐに始めます。このテーブルはほかの人には見えません。</translation>
    </message>
    <message>
        <source>Wait for Players</source>
        <translation>プレイヤーを待つ</translation>
    </message>
    <message>
        <source>Open the table to people nearby. Start when you like.</source>
        <translation>近くの人にテーブルを公開します。好きなときに始められます。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>ターボ</translation>
    </message>
    <message>
        <source>Deep Stack</source>
        <translation>ディープスタック</translation>
    </message>
    <message>
        <source>1,500 chips. Blinds rise every 8 hands.</source>
        <translation>チップ 1,500。ブラインドは 8 ハンドごとに上がります。</translation>
    </message>
    <message>
        <source>1,000 chips. Blinds rise every 5 hands. Quick and sharp.</source>
        <translation>チップ 1,000。ブラインドは 5 ハンドごとに上がります。速くてシビアです。</translation>
    </message>
    <message>
        <source>3,000 chips. Blinds rise every 10 hands. Room to outplay people.</source>
        <translation>チップ 3,000。ブラインドは 10 ハンドごとに上がります。腕の見せどころがあります。</translation>
    </message>
    <message>
        <source>4 players. Shed your cards first. 2 is the highest card.</source>
        <translation>4 人。最初に手札を出し切った人の勝ち。2 が最強のカードです。</translation>
    </message>
    <message>
        <source>3 players. Bid to be the landlord against two peasants. Bombs and the rocket.</source>
        <translation>3 人。入札で地主になり、2 人の農民と戦います。爆弾とロケット。</translation>
    </message>
    <message>
        <source>4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.</source>
        <translation>4 人、2 チーム。切り札、トラクター、得点。2 からエースまで昇級します。</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.</source>
        <translation>21 を目指してディーラーに勝ちます。ダブル、スプリット、インシュランス。ブラックジャックは 3 対 2 の配当。</translation>
    </message>
    <message>
        <source>Concourse</source>
        <translation>ロビー</translation>
    </message>
    <message>
        <source>Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.</source>
        <translation>すぐにコンピューターと対戦するか、近くの友だちの参加を待ちます。空いた席はコンピューターがプレイします。</translation>
    </message>
    <message>
        <source>Resume %1</source>
        <translation>%1を再開</translation>
    </message>
    <message>
        <source>Their seats are kept: %1</source>
        <translation>席を確保しています：%1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Sit &amp; Go tournaments and cash tables</source>
        <translation>シット＆ゴーのトーナメントとキャッシュテーブル</translation>
    </message>
    <message>
        <source>Play the computer</source>
        <translation>コンピューターと対戦</translation>
    </message>
    <message>
        <source>Start a game right away.</source>
        <translation>すぐにゲームを始めましょう。</translation>
    </message>
    <message>
        <source>Discard the saved game?</source>
        <translation>保存した対局を破棄しますか？</translation>
    </message>
    <message>
        <source>The chip counts are lost.</source>
        <translation>チップの状況は失われます。</translation>
    </message>
    <message>
        <source>The scores and levels are lost.</source>
        <translation>得点とレベルは失われます。</translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Place your bet.</source>
        <translation>ベットしてください。</translation>
    </message>
    <message>
        <source>Here are some fresh chips.</source>
        <translation>新しいチップをどうぞ。</translation>
    </message>
    <message>
        <source>New shoe.</source>
        <translation>新しいシューです。</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <translation>ブラックジャック！</translation>
    </message>
    <message>
        <source>Insurance?</source>
        <translation>インシュランスをかけますか？</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <translation>ディーラーはブラックジャックです。</translation>
    </message>
    <message>
        <source>No blackjack. Play on.</source>
        <translation>ブラックジャックはありません。続けます。</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>ディーラーはバストです。</translation>
    </message>
    <message>
        <source>Dealer has %1.</source>
        <translation>ディーラーは%1です。</translation>
    </message>
    <message>
        <source>That is not available now.</source>
        <translation>今はできません。</translation>
    </message>
    <message>
        <source>Not enough chips to double.</source>
        <translation>ダブルするチップが足りません。</translation>
    </message>
    <message>
        <source>Not enough chips to split.</source>
        <translation>スプリットするチップが足りません。</translation>
    </message>
    <message>
        <source>Not enough chips for insurance.</source>
        <translation>インシュランスのチップが足りません。</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>バスト</translation>
    </message>
    <message>
        <source>Too many.</source>
        <translation>オーバーです。</translation>
    </message>
    <message>
        <source>Twenty-one!</source>
        <translation>21！</translation>
    </message>
    <message>
        <source>Time's up · stand</source>
        <translation>時間切れ・スタンド</translation>
    </message>
    <message>
        <source>Blackjack · +%1</source>
        <translation>ブラックジャック・+%1</translation>
    </message>
    <message>
        <source>You win · +%1</source>
        <translation>勝ち・+%1</translation>
    </message>
    <message>
        <source>Tap a card first, then a row.</source>
        <translation>先にカードを、次に段をタップしてください。</translation>
    </message>
    <message>
        <source>The %1 is full.</source>
        <translation>%1はいっぱいです。</translation>
    </message>
    <message>
        <source>Throw one card away.</source>
        <translation>カードを1枚捨ててください。</translation>
    </message>
    <message>
        <source>Tap the card to throw away.</source>
        <translation>捨てるカードをタップしてください。</translation>
    </message>
    <message>
        <source>Nothing is thrown away this turn.</source>
        <translation>この手番では何も捨てません。</translation>
    </message>
    <message>
        <source>Place every card (and throw one away) first.</source>
        <translation>先にすべてのカードを置いて（1枚捨てて）ください。</translation>
    </message>
    <message>
        <source>Only the %1 has room: placed for you.</source>
        <translation>空きがあるのは%1だけ：代わりに置きました。</translation>
    </message>
    <message>
        <source>The last card is the one to throw away.</source>
        <translation>最後のカードは捨てる1枚です。</translation>
    </message>
    <message>
        <source>Suggestion: %1.</source>
        <translation>おすすめ：%1。</translation>
    </message>
    <message>
        <source>Suggestion: %1; throw away %2.</source>
        <translation>おすすめ：%1。%2を捨てる。</translation>
    </message>
    <message>
        <source>Time&apos;s up · placed for you</source>
        <translation>時間切れ・自動で置きました</translation>
    </message>
    <message>
        <source>Fantasyland!</source>
        <translation>ファンタジーランド！</translation>
    </message>
    <message>
        <source>Foul · %1</source>
        <translation>ファウル・%1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>フェルト</translation>
    </message>
    <message>
        <source>The table cloth and rail</source>
        <translation>テーブルクロスと縁</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>カードの裏</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Four-colour suits are easier to tell apart at a glance</source>
        <translation>4色のスートはひと目で見分けやすい</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <translation>4色スート</translation>
    </message>
    <message>
        <source>Larger cards</source>
        <translation>大きなカード</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>アバター</translation>
    </message>
    <message>
        <source>How you look at the table</source>
        <translation>テーブルでのあなたの姿</translation>
    </message>
    <message>
        <source>Players at a nearby table see a picture made from your name.</source>
        <translation>近くのテーブルのプレイヤーには、名前から作った絵が表示されます。</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>絵柄</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>イニシャル</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>On duty today</source>
        <translation>本日の担当</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>ディーラー</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>報酬</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>デイリーボーナス</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>受け取り済み</translation>
    </message>
    <message>
        <source>Claim +%1</source>
        <translation>受け取る +%1</translation>
    </message>
    <message>
        <source>Today&apos;s missions</source>
        <translation>今日のミッション</translation>
    </message>
    <message>
        <source>New ones every day</source>
        <translation>毎日新しくなります</translation>
    </message>
    <message>
        <source>Belts</source>
        <translation>帯</translation>
    </message>
    <message>
        <source>Rank by level</source>
        <translation>レベルごとの段位</translation>
    </message>
    <message>
        <source>Opens next</source>
        <translation>次に解放</translation>
    </message>
    <message>
        <source>Style items you unlock by levelling up</source>
        <translation>レベルアップで解放されるスタイル</translation>
    </message>
    <message>
        <source>Everything is unlocked.</source>
        <translation>すべて解放済みです。</translation>
    </message>
    <message>
        <source>Open Style</source>
        <translation>スタイルを開く</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>実績</translation>
    </message>
    <message>
        <source>%1 of %2 earned · +%3 XP each</source>
        <translation>%2 個中 %1 個獲得 · 各 +%3 XP</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>手強い</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60秒</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2分</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%2戦%1勝 · %3</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>%2 人中 %1 位</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 XP in all · %2 to level %3</source>
        <translation>累計 %1 XP · レベル %3 まで %2</translation>
    </message>
    <message>
        <source>Next rank: %1, at level %2</source>
        <translation>次の段位：%1（レベル %2）</translation>
    </message>
    <message>
        <source>Next belt: %1, at level %2</source>
        <translation>次の帯：%1（レベル %2）</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Start a streak</source>
        <translation>連続記録を始めよう</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>すべてのゲーム</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>プレイ数</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>ゲーム別</translation>
    </message>
    <message>
        <source>Tap a game for its own numbers. Hold&apos;em counts hands; the other games count rounds or finished games.</source>
        <translation>ゲームをタップすると個別の数字を表示します。ホールデムはハンド数、ほかのゲームはラウンド数または終了したゲーム数です。</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>プレイしたハンド</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>獲得した最大ポット</translation>
    </message>
    <message>
        <source>Best hand won</source>
        <translation>勝った最高の役</translation>
    </message>
    <message>
        <source>How you play at Hold&apos;em</source>
        <translation>あなたのホールデムの打ち方</translation>
    </message>
    <message>
        <source>From the hands you recorded in Hand History (recording is off until you turn it on).</source>
        <translation>ハンド履歴に記録したハンドから（記録はオンにするまでオフです）。</translation>
    </message>
    <message>
        <source>Hold&apos;em tournaments</source>
        <translation>ホールデムのトーナメント</translation>
    </message>
    <message>
        <source>Best finish</source>
        <translation>最高順位</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>まだプレイしていません。</translation>
    </message>
    <message>
        <source>Chips won or lost, in all</source>
        <translation>チップの増減（合計）</translation>
    </message>
    <message>
        <source>Points, in all</source>
        <translation>合計ポイント</translation>
    </message>
    <message>
        <source>Best round</source>
        <translation>最高のラウンド</translation>
    </message>
    <message>
        <source>Chips now</source>
        <translation>現在のチップ</translation>
    </message>
    <message>
        <source>Most chips ever</source>
        <translation>過去最多のチップ</translation>
    </message>
    <message>
        <source>Play 10 hands to see your style.</source>
        <translation>10ハンドプレイすると打ち方がわかります。</translation>
    </message>
    <message>
        <source>Loose and passive: you see many flops and call a lot.</source>
        <translation>ルース・パッシブ：多くのフロップを見て、よくコールします。</translation>
    </message>
    <message>
        <source>Tight and careful: you wait for good hands.</source>
        <translation>タイトで慎重：良い手を待ちます。</translation>
    </message>
    <message>
        <source>Loose and aggressive: you play many hands and push.</source>
        <translation>ルース・アグレッシブ：多くのハンドを打って攻めます。</translation>
    </message>
    <message>
        <source>Tight and aggressive: few hands, played hard.</source>
        <translation>タイト・アグレッシブ：少ないハンドを強く打ちます。</translation>
    </message>
    <message>
        <source>%1 felt</source>
        <translation>%1のフェルト</translation>
    </message>
    <message>
        <source>%1 avatar frame</source>
        <translation>%1のアバターフレーム</translation>
    </message>
    <message>
        <source>%1, opens at level %2</source>
        <translation>%1、レベル %2 で解放</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Show the dealer</source>
        <translation>ディーラーを表示</translation>
    </message>
    <message>
        <source>Recording is off until you turn it on. Games against the computer that you only watch are never recorded.</source>
        <translation>記録はオンにするまでオフです。観戦するだけのコンピューター同士のゲームは記録されません。</translation>
    </message>
    <message>
        <source>Record my games</source>
        <translation>ゲームを記録</translation>
    </message>
    <message>
        <source>Clear game history</source>
        <translation>ゲーム履歴を消去</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>持ち時間</translation>
    </message>
    <message>
        <source>When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.</source>
        <translation>時間切れになると、可能ならチェック、できなければフォールドします。次のハンドはディーラーが必ず自動で配ります。カードゲーム（ビッグツー、闘地主、昇級）も同じ持ち時間を使い、時間切れになると安全な手が自動で出されます。</translation>
    </message>
    <message>
        <source>Odds coach</source>
        <translation>オッズコーチ</translation>
    </message>
    <message>
        <source>Shows your chance to win and whether the price to call is worth it.</source>
        <translation>勝つ確率と、コールする価値があるかを表示します。</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>成績をリセット</translation>
    </message>
    <message>
        <source>Reset Level and Rewards</source>
        <translation>レベルと報酬をリセット</translation>
    </message>
    <message>
        <source>Delete all saved games?</source>
        <translation>保存したゲームをすべて削除しますか？</translation>
    </message>
    <message>
        <source>Every recorded game and Hold&apos;em hand is removed from this device, starred ones too.</source>
        <translation>記録したゲームとホールデムのハンドはすべて、星付きのものも含めてこの端末から削除されます。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Reset your level, belt, missions and achievements?</source>
        <translation>レベル、帯、ミッション、実績をリセットしますか？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>すべての成績をリセットしますか？</translation>
    </message>
    <message>
        <source>Your Hold&apos;em figures and every card game&apos;s records are cleared, and your chips go back to 1,000. Your level and rewards stay.</source>
        <translation>ホールデムの数字とすべてのカードゲームの記録が消え、チップは1,000に戻ります。レベルと報酬はそのままです。</translation>
    </message>
    <message>
        <source>Hands analysed</source>
        <translation>分析したハンド</translation>
    </message>
    <message>
        <source>Hands you play</source>
        <translation>参加したハンド</translation>
    </message>
    <message>
        <source>Raise before the flop</source>
        <translation>フロップ前のレイズ</translation>
    </message>
    <message>
        <source>See the flop</source>
        <translation>フロップを見た</translation>
    </message>
    <message>
        <source>Raises per call after the flop</source>
        <translation>フロップ後のコール当たりレイズ</translation>
    </message>
    <message>
        <source>Showdowns won</source>
        <translation>ショーダウン勝率</translation>
    </message>
    <message>
        <source>Could not connect to the table. Check that this computer is on the same local network as the host and that the Avahi service is running, and try again.</source>
        <translation>テーブルに接続できませんでした。このコンピューターがホストと同じローカルネットワークにあり、Avahiサービスが動作していることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.</source>
        <translation>他の人からこのテーブルが見えません：近くのテーブルには、このコンピューターでAvahiサービス（avahi-daemon）が動作している必要があります。</translation>
    </message>
    <message>
        <source>Others cannot see this table. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>他の人からこのテーブルが見えません。Avahiサービスが動作していて、このコンピューターが他のプレイヤーと同じローカルネットワークにあることを確認してください。</translation>
    </message>
    <message>
        <source>Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.</source>
        <translation>近くのテーブルにはAvahiサービス（avahi-daemon）が必要ですが、このコンピューターでは動作していません。</translation>
    </message>
    <message>
        <source>Nearby tables are not available: a part of this program is missing. Installing it again may help.</source>
        <translation>近くのテーブルは利用できません。このプログラムの一部が見つかりません。再インストールすると解決する場合があります。</translation>
    </message>
    <message>
        <source>Could not search for tables. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>テーブルを検索できませんでした。Avahiサービスが動作していて、このコンピューターが他のプレイヤーと同じローカルネットワークにあることを確認してください。</translation>
    </message>
    <message>
        <source>Nobody bid. New deal.</source>
        <translation>誰も入札しませんでした。配り直します。</translation>
    </message>
    <message>
        <source>You are the landlord</source>
        <translation>あなたが地主です</translation>
    </message>
    <message>
        <source>%1 is the landlord</source>
        <translation>%1 が地主です</translation>
    </message>
    <message>
        <source>Bomb!  ×2</source>
        <translation>爆弾！  ×2</translation>
    </message>
    <message>
        <source>Rocket!  ×2</source>
        <translation>ロケット！  ×2</translation>
    </message>
    <message>
        <source>Spring!  ×2</source>
        <translation>春！  ×2</translation>
    </message>
    <message>
        <source>Reverse spring!  ×2</source>
        <translation>反春！  ×2</translation>
    </message>
    <message>
        <source>Time's up</source>
        <translation>時間切れ</translation>
    </message>
    <message>
        <source>Too weak.</source>
        <translation>弱すぎます。</translation>
    </message>
    <message>
        <source>BUBBLE</source>
        <translation>バブル</translation>
    </message>
    <message>
        <source>IN THE MONEY</source>
        <translation>インザマネー</translation>
    </message>
    <message>
        <source>HEADS-UP</source>
        <translation>ヘッズアップ</translation>
    </message>
    <message>
        <source>The next player out finishes without a prize.</source>
        <translation>次に脱落したプレイヤーは賞なしで終わります。</translation>
    </message>
    <message>
        <source>Everyone left has won something.</source>
        <translation>残った全員が何かを獲得しました。</translation>
    </message>
    <message>
        <source>Two players left.</source>
        <translation>残り2人です。</translation>
    </message>
    <message>
        <source>Check / Fold</source>
        <translation>チェック / フォールド</translation>
    </message>
    <message>
        <source>Call any</source>
        <translation>いくらでもコール</translation>
    </message>
    <message>
        <source>All in!</source>
        <translation>オールイン！</translation>
    </message>
    <message>
        <source>What a pot!</source>
        <translation>すごいポット！</translation>
    </message>
    <message>
        <source>The bubble!</source>
        <translation>バブルです！</translation>
    </message>
    <message>
        <source>In the money</source>
        <translation>インザマネー</translation>
    </message>
    <message>
        <source>Heads-up!</source>
        <translation>ヘッズアップ！</translation>
    </message>
    <message>
        <source>Blinds up!</source>
        <translation>ブラインドアップ！</translation>
    </message>
    <message>
        <source>BLINDS UP</source>
        <translation>ブラインドアップ</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>グッドラック！</translation>
    </message>
    <message>
        <source>A big one!</source>
        <translation>大当たり！</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>さあ始めましょう！</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>チャンピオン！</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>フロップ</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>ターン</translation>
    </message>
    <message>
        <source>River</source>
        <translation>リバー</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>ありがとうございます！</translation>
    </message>
    <message>
        <source>Thanks, %1!</source>
        <translation>%1さん、ありがとう！</translation>
    </message>
    <message>
        <source>friend</source>
        <translation>お客</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>スコア %1</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>手数 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Your game is saved. You can pick it up where you left off.</source>
        <translation>ゲームは保存されています。中断したところから再開できます。</translation>
    </message>
    <message>
        <source>Deal Again</source>
        <translation>同じ配りでやり直す</translation>
    </message>
    <message>
        <source>New Deal</source>
        <translation>新しい配り</translation>
    </message>
    <message>
        <source>New Deal · %1</source>
        <translation>新しい配り · %1</translation>
    </message>
    <message>
        <source>Winnable Deal</source>
        <translation>クリア可能な配り</translation>
    </message>
    <message>
        <source>Daily Deal</source>
        <translation>今日の配り</translation>
    </message>
    <message>
        <source>Watch It Solve Itself</source>
        <translation>自動で解くのを見る</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>解けました！</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>クリア！</translation>
    </message>
    <message>
        <source>The next deal starts by itself.</source>
        <translation>次の配りは自動で始まります。</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>クリア可能</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>デイリー</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>ベストタイム更新！</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>最少手数を更新！</translation>
    </message>
    <message>
        <source>New best score!</source>
        <translation>ハイスコア更新！</translation>
    </message>
    <message>
        <source>No moves left. Try undo, or start a new game.</source>
        <translation>もう動かせません。元に戻すか、新しいゲームを始めてください。</translation>
    </message>
    <message>
        <source>%1 is deciding…</source>
        <translation>%1が考え中…</translation>
    </message>
    <message>
        <source>Highest bid is %1. Outbid it or pass.</source>
        <translation>最高入札は%1です。上回るかパスしてください。</translation>
    </message>
    <message>
        <source>Bid 1, 2 or 3 to be the landlord, or pass</source>
        <translation>1・2・3で入札して地主になるか、パスしてください</translation>
    </message>
    <message>
        <source>BID %1</source>
        <translation>入札 %1</translation>
    </message>
    <message>
        <source>NO BID</source>
        <translation>入札なし</translation>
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
        <translation>あなたは%1を入札</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>入札 %1</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>パスしました</translation>
    </message>
    <message>
        <source>The landlord wins</source>
        <translation>地主の勝ち</translation>
    </message>
    <message>
        <source>The peasants win</source>
        <translation>農民の勝ち</translation>
    </message>
    <message>
        <source>Spring ×2</source>
        <translation>春 ×2</translation>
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
        <translation>地主の3枚</translation>
    </message>
    <message>
        <source>Extra three</source>
        <translation>追加の3枚</translation>
    </message>
    <message>
        <source>No bid</source>
        <translation>入札しない</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>ポット</translation>
    </message>
    <message>
        <source>The connection to the online account failed.</source>
        <translation>オンラインアカウントへの接続に失敗しました。</translation>
    </message>
    <message>
        <source>The online account refused the address or password. Check them in Settings.</source>
        <translation>アドレスまたはパスワードが受け付けられませんでした。設定で確認してください。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted, so the connection was not made.</source>
        <translation>サーバーの証明書を信頼できないため、接続しませんでした。</translation>
    </message>
    <message>
        <source>Could not reach the server of the online account.</source>
        <translation>オンラインアカウントのサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The connection to the online account was lost.</source>
        <translation>オンラインアカウントとの接続が切れました。</translation>
    </message>
    <message>
        <source>The message is too large to send.</source>
        <translation>メッセージが大きすぎて送信できません。</translation>
    </message>
    <message>
        <source>Online play is not available: a part of this program is missing. Installing it again may help.</source>
        <translation>オンラインプレイは利用できません。このプログラムの一部が見つかりません。再インストールすると解決する場合があります。</translation>
    </message>
    <message>
        <source>Could not set up the online table.</source>
        <translation>オンラインテーブルを用意できませんでした。</translation>
    </message>
    <message>
        <source>ALL IN</source>
        <translation>オールイン</translation>
    </message>
    <message>
        <source>Says %1</source>
        <translation>%1 と言っています</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>%1 を送る</translation>
    </message>
    <message>
        <source>Tip the dealer · %1</source>
        <translation>ディーラーにチップ · %1</translation>
    </message>
    <message>
        <source>Tip the dealer between hands</source>
        <translation>チップはハンドの合間に</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the three seats.</source>
        <translation>このリプレイは壊れています：プレイヤーの席が3つの席のどれでもありません。</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.</source>
        <translation>このリプレイは壊れています：配られたカードが1組のデッキからの17枚の手札3つと底札3枚になっていません。</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's result does not name its seats or score every seat.</source>
        <translation>このリプレイは壊れています：配りの結果が席を示していないか、すべての席の点数がありません。</translation>
    </message>
    <message>
        <source>There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round.</source>
        <translation>保存された闘地主のリプレイはまだありません。設定で記録をオンにして1ラウンド遊んでください。</translation>
    </message>
    <message>
        <source>You pass on the bid</source>
        <translation>あなたは入札をパス</translation>
    </message>
    <message>
        <source>%1 passes on the bid</source>
        <translation>%1 は入札をパス</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 が %2 を入札</translation>
    </message>
    <message>
        <source>You play a bomb!</source>
        <translation>あなたが爆弾を出しました！</translation>
    </message>
    <message>
        <source>%1 plays a bomb!</source>
        <translation>%1 が爆弾を出しました！</translation>
    </message>
    <message>
        <source>You win as landlord</source>
        <translation>あなたが地主として勝利</translation>
    </message>
    <message>
        <source>%1 wins as landlord</source>
        <translation>%1 が地主として勝利</translation>
    </message>
    <message>
        <source>Landlord: %1</source>
        <translation>地主：%1</translation>
    </message>
    <message>
        <source>%1: no bid</source>
        <translation>%1：入札なし</translation>
    </message>
    <message>
        <source>%1: bid %2</source>
        <translation>%1：入札 %2</translation>
    </message>
    <message>
        <source>The landlord wins the round</source>
        <translation>地主がラウンドに勝利</translation>
    </message>
    <message>
        <source>The peasants win the round</source>
        <translation>農民がラウンドに勝利</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>春</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>入札</translation>
    </message>
    <message>
        <source>%1 declines insurance</source>
        <translation>%1はインシュランスを断る</translation>
    </message>
    <message>
        <source>%1 doubles down</source>
        <translation>%1がダブルダウン</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1がヒット</translation>
    </message>
    <message>
        <source>%1 splits</source>
        <translation>%1がスプリット</translation>
    </message>
    <message>
        <source>%1 stands</source>
        <translation>%1がスタンド</translation>
    </message>
    <message>
        <source>%1 surrenders</source>
        <translation>%1がサレンダー</translation>
    </message>
    <message>
        <source>%1 takes insurance</source>
        <translation>%1はインシュランスを取る</translation>
    </message>
    <message>
        <source>A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened.</source>
        <translation>リプレイは、記録されたカードと判断からラウンドを一つずつ再現します。推測は一切ありません。実際に起きたとおりです。</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <source>BJ</source>
        <translation>BJ</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <translation>ブラックジャック</translation>
    </message>
    <message>
        <source>BLACKJACK +%1</source>
        <translation>ブラックジャック +%1</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>ブラックジャックは3対2の配当</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>バスト</translation>
    </message>
    <message>
        <source>BUST %1</source>
        <translation>バスト %1</translation>
    </message>
    <message>
        <source>Basic strategy says: double down.</source>
        <translation>ベーシックストラテジーでは：ダブルダウン。</translation>
    </message>
    <message>
        <source>Basic strategy says: hit.</source>
        <translation>ベーシックストラテジーでは：ヒット。</translation>
    </message>
    <message>
        <source>Basic strategy says: split.</source>
        <translation>ベーシックストラテジーでは：スプリット。</translation>
    </message>
    <message>
        <source>Basic strategy says: stand.</source>
        <translation>ベーシックストラテジーでは：スタンド。</translation>
    </message>
    <message>
        <source>Basic strategy says: surrender.</source>
        <translation>ベーシックストラテジーでは：サレンダー。</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>ベット</translation>
    </message>
    <message>
        <source>Bust · %1</source>
        <translation>バスト・%1</translation>
    </message>
    <message>
        <source>Clear bet</source>
        <translation>ベットをクリア</translation>
    </message>
    <message>
        <source>DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1</source>
        <translation>ディーラーは17でスタンド・インシュランスは2対1</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>ダブル</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>配る</translation>
    </message>
    <message>
        <source>You are %1 in chips.</source>
        <translation>チップ数で%1です。</translation>
    </message>
    <message>
        <source>You are %1 in chips · below the average.</source>
        <translation>チップ数で%1 · 平均以下です。</translation>
    </message>
    <message>
        <source>You are %1 in chips · above the average.</source>
        <translation>チップ数で%1 · 平均以上です。</translation>
    </message>
    <message>
        <source>Play-money prizes are XP. %1 XP in all.</source>
        <translation>賞品はXPです（賭け金なし）。合計%1 XP。</translation>
    </message>
    <message>
        <source>Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.</source>
        <translation>ジャックポット×%1：%2 XPの賞金が%3 XPになります。この倍率は%4回に1回です。</translation>
    </message>
    <message>
        <source>Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.</source>
        <translation>ブラインドは%1 / %2のままです。チップがなくなったら%3でリバイできます。賞金はありません。好きなだけ遊べます。</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>winner takes all</source>
        <translation>勝者総取り</translation>
    </message>
    <message>
        <source>top three paid</source>
        <translation>上位3名に賞金</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>%1回に1回</translation>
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
        <translation>ハンド%1–%2</translation>
    </message>
    <message>
        <source>The host can start a rematch.</source>
        <translation>ホストが再戦を始められます。</translation>
    </message>
    <message>
        <source>If you give it up you keep watching, and you can ask for a seat again.</source>
        <translation>譲っても観戦を続けられ、また席をリクエストできます。</translation>
    </message>
    <message>
        <source>Give Up the Seat</source>
        <translation>席を譲る</translation>
    </message>
    <message>
        <source>%1 to win</source>
        <translation>勝率%1</translation>
    </message>
    <message>
        <source>· need %1</source>
        <translation>· 必要%1</translation>
    </message>
    <message>
        <source>Ask %1 for the seat</source>
        <translation>%1に席をリクエスト</translation>
    </message>
    <message>
        <source>%1 would like your seat.</source>
        <translation>%1があなたの席を希望しています。</translation>
    </message>
    <message>
        <source>Your game will be lost.</source>
        <translation>このゲームは失われます。</translation>
    </message>
    <message>
        <source>A watched table is not saved.</source>
        <translation>観戦中のテーブルは保存されません。</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game is saved: resume it from the Poker Room.</source>
        <translation>テーブルは全員に対して閉じられます。まだ着席している人はメニューに戻ります。ゲームは保存されているので、ポーカールームから再開できます。</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game will be lost.</source>
        <translation>テーブルは全員に対して閉じられます。まだ着席している人はメニューに戻ります。このゲームは失われます。</translation>
    </message>
    <message>
        <source>Your game is saved: resume it from the Poker Room.</source>
        <translation>ゲームは保存されているので、ポーカールームから再開できます。</translation>
    </message>
    <message>
        <source>Your game will be lost: a table is saved once its first hand is over.</source>
        <translation>このゲームは失われます。テーブルは最初のハンドが終わってから保存されます。</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>ハンド履歴</translation>
    </message>
    <message>
        <source>Sit in for a computer player</source>
        <translation>コンピューターの席に座る</translation>
    </message>
    <message>
        <source>Deal Now</source>
        <translation>今すぐ配る</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Where you stand</source>
        <translation>現在の順位</translation>
    </message>
    <message>
        <source>Players left</source>
        <translation>残りプレイヤー</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>あなたのチップ</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>賞品</translation>
    </message>
    <message>
        <source>Everyone else gets 10 XP for playing.</source>
        <translation>その他の全員に参加賞10 XP。</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>ブラインド</translation>
    </message>
    <message>
        <source>Game info: prizes, blinds and chip counts</source>
        <translation>ゲーム情報：賞品、ブラインド、チップ数</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>リアクション</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>ジャックポット</translation>
    </message>
    <message>
        <source>Jackpot ×%1</source>
        <translation>ジャックポット×%1</translation>
    </message>
    <message>
        <source>%1 · nearby</source>
        <translation>%1 · 近くの対戦</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Ante %3 · Hand %4</source>
        <translation>ブラインド %1/%2 · アンティ %3 · ハンド %4</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Hand %3</source>
        <translation>ブラインド %1/%2 · ハンド %3</translation>
    </message>
    <message>
        <source>up in %1</source>
        <translation>あと%1ハンドで上昇</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>配っています…</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>ダブル</translation>
    </message>
    <message>
        <source>Hand %1: you have %2 against a %3</source>
        <translation>ハンド%1：あなたは%2、ディーラーは%3</translation>
    </message>
    <message>
        <source>Hide the hole card</source>
        <translation>ホールカードを隠す</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>ヒット</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <translation>インシュランス %1</translation>
    </message>
    <message>
        <source>Insure for %1</source>
        <translation>%1でインシュランス</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <translation>負け %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>あなたの番</translation>
    </message>
    <message>
        <source>Hand complete</source>
        <translation>ハンド終了</translation>
    </message>
    <message>
        <source>Dealing the rest…</source>
        <translation>残りを配っています…</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>誰か</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Auto-check in %1s</source>
        <translation>%1秒後に自動チェック</translation>
    </message>
    <message>
        <source>Auto-fold in %1s</source>
        <translation>%1秒後に自動フォールド</translation>
    </message>
    <message>
        <source>+%1s · %2</source>
        <translation>+%1秒 · %2</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>ベット %1</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>All-in</source>
        <translation>オールイン</translation>
    </message>
    <message>
        <source>Next hand in %1</source>
        <translation>次のハンドまであと%1秒</translation>
    </message>
    <message>
        <source>Rebuy %1</source>
        <translation>リバイ %1</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>チップがありません</translation>
    </message>
    <message>
        <source>Rebuy to keep playing, or head back to the menu.</source>
        <translation>リバイして続けるか、メニューに戻りましょう。</translation>
    </message>
    <message>
        <source>Waiting for a rebuy</source>
        <translation>リバイ待ち</translation>
    </message>
    <message>
        <source>Play continues when a player buys back in or leaves.</source>
        <translation>誰かがリバイするか退席すると再開します。</translation>
    </message>
    <message>
        <source>You won the tournament!</source>
        <translation>トーナメント優勝！</translation>
    </message>
    <message>
        <source>Well played.</source>
        <translation>お見事でした。</translation>
    </message>
    <message>
        <source>You finished %1</source>
        <translation>あなたは%1でした</translation>
    </message>
    <message>
        <source>%1 won the tournament</source>
        <translation>%1がトーナメントで優勝</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>再戦</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>もう一度プレイ</translation>
    </message>
    <message>
        <source>The game goes on without you. You can watch from here.</source>
        <translation>ゲームはあなた抜きで続きます。ここから観戦できます。</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>テーブルを離れる</translation>
    </message>
    <message>
        <source>Leave the table?</source>
        <translation>テーブルを離れますか？</translation>
    </message>
    <message>
        <source>Lose · %1</source>
        <translation>負け・%1</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>次のラウンド</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>インシュランスなし</translation>
    </message>
    <message>
        <source>Out of chips. Take a refill.</source>
        <translation>チップがありません。補充してください。</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Peek at the hole card</source>
        <translation>ホールカードを見る</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>前のラウンド</translation>
    </message>
    <message>
        <source>Push. Deal again?</source>
        <translation>引き分け。もう一度配りますか？</translation>
    </message>
    <message>
        <source>SURR</source>
        <translation>降参</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation>サレンダー</translation>
    </message>
    <message>
        <source>SURRENDER %1</source>
        <translation>サレンダー %1</translation>
    </message>
    <message>
        <source>Sat out</source>
        <translation>不参加</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>スプリット</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>スタンド</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>サレンダー</translation>
    </message>
    <message>
        <source>Surrender · %1</source>
        <translation>サレンダー・%1</translation>
    </message>
    <message>
        <source>Tap chips to bet, then Deal.</source>
        <translation>チップをタップしてベットし、「配る」を押してください。</translation>
    </message>
    <message>
        <source>The cards are dealt.</source>
        <translation>カードが配られました。</translation>
    </message>
    <message>
        <source>The chips on the table are lost.</source>
        <translation>テーブル上のチップは失われます。</translation>
    </message>
    <message>
        <source>The dealer plays</source>
        <translation>ディーラーの番</translation>
    </message>
    <message>
        <source>The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.</source>
        <translation>ディーラーのアップカードはエースです。インシュランスはベットの半額で、配当は2対1です。</translation>
    </message>
    <message>
        <source>The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.</source>
        <translation>ディーラーのホールカードは、ディーラーがめくるまで伏せたままです。「見る」を使うと最初から見えます。</translation>
    </message>
    <message>
        <source>There is no stored Blackjack replay yet. Turn on recording in the settings and play a round.</source>
        <translation>保存されたブラックジャックのリプレイはまだありません。設定で記録をオンにして1ラウンド遊んでください。</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's stakes are not one for each of the three seats.</source>
        <translation>このリプレイは壊れています：あるラウンドのベットが3つの席に対応していません。</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or rounds, and tap a round number to start that round.</source>
        <translation>矢印で1手ずつ、または1ラウンドずつ進めます。ラウンド番号をタップするとそのラウンドから始まります。</translation>
    </message>
    <message>
        <source>WIN +%1</source>
        <translation>勝ち +%1</translation>
    </message>
    <message>
        <source>Waiting for the others · %1s</source>
        <translation>他のプレイヤーを待っています・%1秒</translation>
    </message>
    <message>
        <source>Waiting for the others…</source>
        <translation>他のプレイヤーを待っています…</translation>
    </message>
    <message>
        <source>Win · +%1</source>
        <translation>勝ち・+%1</translation>
    </message>
    <message>
        <source>You broke even</source>
        <translation>あなたは勝ち負けなし</translation>
    </message>
    <message>
        <source>You decline insurance</source>
        <translation>あなたはインシュランスを断る</translation>
    </message>
    <message>
        <source>You double down</source>
        <translation>あなたはダブルダウン</translation>
    </message>
    <message>
        <source>You have %1 against a %2</source>
        <translation>あなたは%1、ディーラーは%2</translation>
    </message>
    <message>
        <source>You hit</source>
        <translation>あなたはヒット</translation>
    </message>
    <message>
        <source>You lost %1</source>
        <translation>あなたは%1の負け</translation>
    </message>
    <message>
        <source>You sit down at the next round.</source>
        <translation>次のラウンドから着席します。</translation>
    </message>
    <message>
        <source>You split</source>
        <translation>あなたはスプリット</translation>
    </message>
    <message>
        <source>You stand</source>
        <translation>あなたはスタンド</translation>
    </message>
    <message>
        <source>You surrender</source>
        <translation>あなたはサレンダー</translation>
    </message>
    <message>
        <source>You take insurance</source>
        <translation>あなたはインシュランスを取る</translation>
    </message>
    <message>
        <source>You won %1</source>
        <translation>あなたは%1の勝ち</translation>
    </message>
    <message>
        <source>choosing a bet</source>
        <translation>ベットを選択中</translation>
    </message>
    <message>
        <source>hole card</source>
        <translation>ホールカード</translation>
    </message>
    <message>
        <source>Enter the password of your online account in Settings to play online.</source>
        <translation>オンラインで遊ぶには、設定でオンラインアカウントのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so your password is kept only until you quit.</source>
        <translation>このデスクトップではキーチェーンを利用できないため、パスワードは終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop's keychain. Enter it again in Settings.</source>
        <translation>デスクトップのキーチェーンからパスワードを読み取れませんでした。設定でもう一度入力してください。</translation>
    </message>
    <message>
        <source>That is not an online address. It looks like name@example.org.</source>
        <translation>オンラインアドレスではありません。name@example.org のような形式です。</translation>
    </message>
    <message>
        <source>Your password is kept in the desktop's keychain.</source>
        <translation>パスワードはデスクトップのキーチェーンに保存されています。</translation>
    </message>
    <message>
        <source>Connecting to your online account…</source>
        <translation>オンラインアカウントに接続しています…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to play online.</source>
        <translation>オンラインで遊ぶには、設定でオンラインアカウントにサインインしてください。</translation>
    </message>
    <message>
        <source>That invitation is no longer valid.</source>
        <translation>この招待はもう有効ではありません。</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>テーブルに参加しています…</translation>
    </message>
    <message>
        <source>Online play could not start.</source>
        <translation>オンライン対戦を開始できませんでした。</translation>
    </message>
    <message>
        <source>Invite your friends, then press Play.</source>
        <translation>フレンドを招待してから「プレイ」を押してください。</translation>
    </message>
    <message>
        <source>Join my Zanvik Cards poker table!</source>
        <translation>Zanvik Cards のポーカーテーブルに来てね！</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>招待はキャンセルされました。</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>フレンドを招待</translation>
    </message>
    <message>
        <source>Online Table</source>
        <translation>オンラインテーブル</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>%1 さんからの招待</translation>
    </message>
    <message>
        <source>These friends get your invitation when you press Play.</source>
        <translation>「プレイ」を押すと、これらのフレンドに招待が届きます。</translation>
    </message>
    <message>
        <source>No friends yet. Friends are the contacts of your online account who share their presence with you.</source>
        <translation>まだフレンドがいません。フレンドとは、在席状況をあなたと共有しているオンラインアカウントの連絡先です。</translation>
    </message>
    <message>
        <source>Setting up the table…</source>
        <translation>テーブルを準備しています…</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>メニューに戻る</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game…</source>
        <translation>ホストがゲームを開始するのを待っています…</translation>
    </message>
    <message>
        <source>Add Bot</source>
        <translation>ボットを追加</translation>
    </message>
    <message>
        <source>%1 invites you</source>
        <translation>%1 さんからの招待</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Online account</source>
        <translation>オンラインアカウント</translation>
    </message>
    <message>
        <source>Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.</source>
        <translation>XMPP アカウントのフレンドとオンラインでポーカーを遊べます。パスワードは環境設定ではなく、デスクトップのキーチェーンに保存されます。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <translation>キーチェーンに保存済み</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>%1 としてサインインしています。</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>サインインしています…</translation>
    </message>
    <message>
        <source>Not set up.</source>
        <translation>未設定です。</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>サインインしていません。</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Forget Account</source>
        <translation>アカウント情報を消去</translation>
    </message>
    <message>
        <source>½ Pot</source>
        <translation>½ポット</translation>
    </message>
    <message>
        <source>¾ Pot</source>
        <translation>¾ポット</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>ポット</translation>
    </message>
    <message>
        <source>Five in a row, all one suit. A-K-Q-J-10 is a Royal Flush.</source>
        <translation>同じスートで5枚連続。A-K-Q-J-10はロイヤルフラッシュ。</translation>
    </message>
    <message>
        <source>Four cards of the same rank.</source>
        <translation>同じランクのカード4枚。</translation>
    </message>
    <message>
        <source>Three of one rank and two of another.</source>
        <translation>同じランク3枚と別のランク2枚。</translation>
    </message>
    <message>
        <source>Five cards of one suit.</source>
        <translation>同じスートのカード5枚。</translation>
    </message>
    <message>
        <source>Five in a row. Ace can be high or low.</source>
        <translation>5枚連続。エースは最上位にも最下位にもなります。</translation>
    </message>
    <message>
        <source>Two different pairs.</source>
        <translation>異なる2組のペア。</translation>
    </message>
    <message>
        <source>Two cards of the same rank.</source>
        <translation>同じランクのカード2枚。</translation>
    </message>
    <message>
        <source>Nothing else. The highest card plays.</source>
        <translation>役なし。一番高いカードで勝負します。</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.</source>
        <translation>チップを勝ち取りましょう。各プレイヤーに手札2枚が配られ、中央に共通カード5枚が表向きに出ます。7枚のうち好きな5枚で最強の役を作るか、他の全員を降ろしましょう。</translation>
    </message>
    <message>
        <source>A hand, step by step</source>
        <translation>1ハンドの流れ</translation>
    </message>
    <message>
        <source>1. Two players post forced bets called blinds.</source>
        <translation>1. 2人のプレイヤーがブラインドと呼ばれる強制ベットを出します。</translation>
    </message>
    <message>
        <source>2. Everyone gets two cards. First betting round (preflop).</source>
        <translation>2. 全員に2枚ずつ配られます。最初のベッティング（プリフロップ）。</translation>
    </message>
    <message>
        <source>3. Three shared cards (the flop). Betting.</source>
        <translation>3. 共通カード3枚（フロップ）。ベッティング。</translation>
    </message>
    <message>
        <source>4. One more shared card (the turn). Betting.</source>
        <translation>4. 共通カードがもう1枚（ターン）。ベッティング。</translation>
    </message>
    <message>
        <source>5. The last shared card (the river). Betting.</source>
        <translation>5. 最後の共通カード（リバー）。ベッティング。</translation>
    </message>
    <message>
        <source>6. Showdown: the best hand wins the pot.</source>
        <translation>6. ショーダウン：最強の役がポットを獲得。</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>できること</translation>
    </message>
    <message>
        <source>**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.</source>
        <translation>**フォールド**は手を降ります。**チェック**は誰もベットしていないときに様子見します。**コール**はベットに合わせます。**レイズ**はベットを上げます。**オールイン**は全チップを賭けます。</translation>
    </message>
    <message>
        <source>No limit: you may bet any amount from the minimum raise up to all your chips.</source>
        <translation>ノーリミット：最小レイズから全チップまで、いくらでもベットできます。</translation>
    </message>
    <message>
        <source>Hands, best to worst</source>
        <translation>役の強さ（強い順）</translation>
    </message>
    <message>
        <source>Using the odds coach</source>
        <translation>オッズコーチの使い方</translation>
    </message>
    <message>
        <source>It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.</source>
        <translation>ランダムな手札に対する勝率と、ポットオッズ（コールに必要なポットに占める割合）を表示します。勝率がポットオッズより高ければ、長い目で見てコールは得になります。</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>オマハ</translation>
    </message>
    <message>
        <source>Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.</source>
        <translation>手札は2枚ではなく4枚。役は手札からちょうど2枚、ボードからちょうど3枚を使います。手札に同じスートが4枚あってもフラッシュにはならず、ボードにスペードが4枚あれば手札にスペード2枚が必要です。</translation>
    </message>
    <message>
        <source>Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.</source>
        <translation>ポットリミット：レイズはコール後のポットの額までです。手の強さが接近するので、大きなドローの価値は上がり、ワンペアの価値は下がります。</translation>
    </message>
    <message>
        <source>Short-Deck</source>
        <translation>ショートデッキ</translation>
    </message>
    <message>
        <source>A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.</source>
        <translation>36枚のデッキ：2から5は抜かれます。全員がブラインドとは別にアンティを出します。1スート9枚なのでフラッシュの方が珍しく、フラッシュはフルハウスに勝ちます。エースは6の下にもなり、A-6-7-8-9が最も低いストレートです。</translation>
    </message>
    <message>
        <source>Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.</source>
        <translation>ストレートはできやすく、ペアは弱くなります。各ランク4枚なのでスリーカードもよく出ます。</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>脱落</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>勝者</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3. You are dealt %4.</source>
        <translation>ハンド%1 · ブラインド %2/%3。あなたの手札は %4。</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>あなたはフォールド</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1がフォールド</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>あなたはチェック</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1がチェック</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>あなたは%1をコール</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1が%2をコール</translation>
    </message>
    <message>
        <source>You call all-in for %1</source>
        <translation>あなたは%1でオールインコール</translation>
    </message>
    <message>
        <source>%1 calls all-in for %2</source>
        <translation>%1が%2でオールインコール</translation>
    </message>
    <message>
        <source>You raise to %1</source>
        <translation>あなたは%1にレイズ</translation>
    </message>
    <message>
        <source>%1 raises to %2</source>
        <translation>%1が%2にレイズ</translation>
    </message>
    <message>
        <source>You go all-in to %1</source>
        <translation>あなたは%1でオールイン</translation>
    </message>
    <message>
        <source>%1 goes all-in to %2</source>
        <translation>%1が%2でオールイン</translation>
    </message>
    <message>
        <source>%1 Sit &amp; Go</source>
        <translation>%1 シット＆ゴー</translation>
    </message>
    <message>
        <source>%1 · hosted by %2</source>
        <translation>%1 · ホスト %2</translation>
    </message>
    <message>
        <source>%1 · in progress · a seat is free for a player who left · host %2</source>
        <translation>%1 · 進行中 · 抜けたプレイヤーの席が空いています · ホスト %2</translation>
    </message>
    <message>
        <source>%1 · in progress · host %2</source>
        <translation>%1 · 進行中 · ホスト %2</translation>
    </message>
    <message>
        <source>A bot takes your seat and the others keep playing.</source>
        <translation>ボットがあなたの席に座り、ほかの人はプレイを続けます。</translation>
    </message>
    <message>
        <source>A computer player keeps your seat for a while. You are put back in it when the table is found.</source>
        <translation>しばらくコンピューターがあなたの席を守ります。テーブルが見つかれば席に戻れます。</translation>
    </message>
    <message>
        <source>Across from you</source>
        <translation>向かい側</translation>
    </message>
    <message>
        <source>Add computer</source>
        <translation>コンピューターを追加</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>At the table (%1 of %2)</source>
        <translation>着席中（%2 席中 %1 人）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to Tables</source>
        <translation>テーブル一覧に戻る</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>ボット</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Different version</source>
        <translation>バージョンが違います</translation>
    </message>
    <message>
        <source>Empty seats get computer players when you start.</source>
        <translation>開始時に空席にはコンピューターが座ります。</translation>
    </message>
    <message>
        <source>Find the table again</source>
        <translation>テーブルをもう一度探す</translation>
    </message>
    <message>
        <source>Full match · to Ace</source>
        <translation>フルマッチ · エースまで</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>テーブルを開く</translation>
    </message>
    <message>
        <source>If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.</source>
        <translation>ゲームが続いていれば、ボットがあなたの席でプレイしています。テーブルをもう一度探し、「再参加」をタップして席を取り戻してください。</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>テーブルに参加</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>参加済み</translation>
    </message>
    <message>
        <source>Look for tables nearby</source>
        <translation>近くのテーブルを探す</translation>
    </message>
    <message>
        <source>Looking for tables…</source>
        <translation>テーブルを探しています…</translation>
    </message>
    <message>
        <source>No timer. The game starts when you press Start.</source>
        <translation>タイマーなし。「ゲーム開始」を押すとゲームが始まります。</translation>
    </message>
    <message>
        <source>Open seat</source>
        <translation>空席</translation>
    </message>
    <message>
        <source>Open tables nearby show up here. Both devices need to be on the same network.</source>
        <translation>近くで開いているテーブルがここに表示されます。両方の端末が同じネットワークにある必要があります。</translation>
    </message>
    <message>
        <source>Opponent · to your left</source>
        <translation>相手 · 左隣</translation>
    </message>
    <message>
        <source>Opponent · to your right</source>
        <translation>相手 · 右隣</translation>
    </message>
    <message>
        <source>People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.</source>
        <translation>近くの人は、同じネットワーク内で、カードルームの「近くのテーブル」にこのテーブルを見ることができます。開始時に空席にはコンピューターが座り、あとから来た人はその席に入るか観戦できます。</translation>
    </message>
    <message>
        <source>People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.</source>
        <translation>近くの人は、ポーカールームの「近くのテーブル」にあなたのテーブルを見ることができます。好きなときに始めるか、タイマーで空席をボットで埋めましょう。あとから来た人もボットの席に入るか観戦できます。</translation>
    </message>
    <message>
        <source>Quick match · to 6</source>
        <translation>クイックマッチ · 6 まで</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>再参加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Same network. Join, sit in for a computer player, or watch.</source>
        <translation>同じネットワーク。参加、コンピューターと交代、または観戦。</translation>
    </message>
    <message>
        <source>Sit in</source>
        <translation>途中参加</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>Start with Bots</source>
        <translation>ボットと開始</translation>
    </message>
    <message>
        <source>Starts by itself in %1. Empty seats are filled with bots.</source>
        <translation>%1 後に自動で始まります。空席はボットで埋まります。</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>探すのをやめる</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>テーブル名</translation>
    </message>
    <message>
        <source>Tables nearby</source>
        <translation>近くのテーブル</translation>
    </message>
    <message>
        <source>The connection was lost. Looking for the table…</source>
        <translation>接続が切れました。テーブルを探しています…</translation>
    </message>
    <message>
        <source>To your left</source>
        <translation>左隣</translation>
    </message>
    <message>
        <source>To your right</source>
        <translation>右隣</translation>
    </message>
    <message>
        <source>Update Zanvik Cards on both devices.</source>
        <translation>両方の端末で Zanvik Cards をアップデートしてください。</translation>
    </message>
    <message>
        <source>Waiting for a friend…</source>
        <translation>友だちを待っています…</translation>
    </message>
    <message>
        <source>Waiting for the host. The game starts by itself in %1.</source>
        <translation>ホストを待っています。%1 後に自動でゲームが始まります。</translation>
    </message>
    <message>
        <source>You (host)</source>
        <translation>あなた（ホスト）</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Your partner</source>
        <translation>パートナー</translation>
    </message>
    <message>
        <source>bot joins when the timer ends</source>
        <translation>タイマー終了時にボットが着席</translation>
    </message>
    <message>
        <source>The table did not come back.</source>
        <translation>テーブルは戻りませんでした。</translation>
    </message>
    <message>
        <source>Waiting for the host to start…</source>
        <translation>ホストの開始を待っています…</translation>
    </message>
    <message>
        <source>Remove Bot</source>
        <translation>ボットを外す</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>フレンド</translation>
    </message>
    <message>
        <source>Invite friends to a table. They get an invitation through your online account and join from anywhere.</source>
        <translation>フレンドをテーブルに招待しましょう。オンラインアカウント経由で招待が届き、どこからでも参加できます。</translation>
    </message>
    <message>
        <source>Loading your friends…</source>
        <translation>フレンドを読み込み中…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to see your friends.</source>
        <translation>フレンドを表示するには、設定でオンラインアカウントにサインインしてください。</translation>
    </message>
    <message>
        <source>Set up your online account in Settings to see your friends.</source>
        <translation>フレンドを表示するには、設定でオンラインアカウントを設定してください。</translation>
    </message>
    <message>
        <source>Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.</source>
        <translation>オンラインアカウントへのサインインに失敗しました。設定で確認するか、下のマッチメイカーでフレンドを選んでください。</translation>
    </message>
    <message>
        <source>You have no online friends yet. Add some to the contacts of your online account, or choose below.</source>
        <translation>オンラインのフレンドはまだいません。オンラインアカウントの連絡先に追加するか、下から選んでください。</translation>
    </message>
    <message>
        <source>Pick friends in the matchmaker instead</source>
        <translation>代わりにマッチメイカーで選ぶ</translation>
    </message>
    <message>
        <source>Invite %1 and start a table</source>
        <translation>%1人を招待してテーブルを開く</translation>
    </message>
    <message>
        <source>Invite online friends instead</source>
        <translation>代わりにオンラインのフレンドを招待</translation>
    </message>
    <message>
        <source>Start by itself after</source>
        <translation>自動開始までの時間</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2分</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10分</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>Your online friends are connected. Add bots for empty seats and press Start when you like.</source>
        <translation>オンラインのフレンドが接続しました。空席にボットを加え、好きなときに「ゲーム開始」を押してください。</translation>
    </message>
    <message>
        <source>Room service</source>
        <translation>グループチャットサービス</translation>
    </message>
    <message>
        <source>Found by your server</source>
        <translation>サーバーから自動で取得</translation>
    </message>
    <message>
        <source>Your server offers no room service, so tables can be joined but not hosted from this account.</source>
        <translation>お使いのサーバーにはグループチャットサービスがないため、このアカウントではテーブルに参加はできますが、主催はできません。</translation>
    </message>
    <message>
        <source>That is not a room service. It looks like conference.example.org.</source>
        <translation>これはグループチャットサービスのアドレスではありません。conference.example.org のような形式です。</translation>
    </message>
    <message>
        <source>Tables are hosted on your server's room service; name another one only if it is not found.</source>
        <translation>テーブルはサーバーのグループチャットサービス上に作られます。見つからない場合にのみ、別のサービスを入力してください。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered: their server could not be reached.</source>
        <translation>%1 さんへの招待を届けられませんでした。相手のサーバーに接続できません。</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered.</source>
        <translation>%1 さんへの招待を届けられませんでした。</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation in time, so it was withdrawn.</source>
        <translation>%1 さんが時間内に招待に応答しなかったため、招待を取り消しました。</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 さんが招待を断りました。</translation>
    </message>
    <message>
        <source>This saved game could not be read. It was kept aside.</source>
        <translation>この保存した対局は読み込めませんでした。別に保管してあります。</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>クラブの%1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>ダイヤの%1</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>ハートの%1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>スペードの%1</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>山札</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>捨て札</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>組札%1</translation>
    </message>
    <message>
        <source>Free cell %1</source>
        <translation>フリーセル%1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1列目</translation>
    </message>
    <message>
        <source>Finished suits</source>
        <translation>完成したスート</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1、%3中%2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1、空</translation>
    </message>
    <message>
        <source>%1, %2, %3 on top</source>
        <translation>%1、%2、一番上は%3</translation>
    </message>
    <message>
        <source>%1 cannot be moved</source>
        <translation>%1は動かせません</translation>
    </message>
    <message>
        <source>%1 cannot go there</source>
        <translation>%1はそこに置けません</translation>
    </message>
    <message>
        <source>No move for %1</source>
        <translation>%1の移動先がありません</translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>%1を取りました</translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>%1を戻しました</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1を%2に移しました</translation>
    </message>
    <message>
        <source>Drew %1</source>
        <translation>%1をめくりました</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <translation>山札はありません</translation>
    </message>
    <message>
        <source>The waste is turned back over</source>
        <translation>捨て札を裏返して山札に戻しました</translation>
    </message>
    <message>
        <source>Dealt a new row</source>
        <translation>新しい段を配りました</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>1手戻しました</translation>
    </message>
    <message>
        <source>Cards on the table</source>
        <translation>テーブルのカード</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game</source>
        <translation>矢印：移動 · スペース：取る／置く（2回で自動） · Esc：戻す · D：めくる · U：元に戻す · H：ヒント · N：新しいゲーム</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game</source>
        <translation>矢印：移動 · スペース：取る／置く（2回で自動） · Esc：戻す · U：元に戻す · H：ヒント · N：新しいゲーム</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>1 card</comment>
        <translation>
            <numerusform>%n枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Picked up %1 and %n cards on it</source>
        <comment>Picked up %1 and 1 card on it</comment>
        <translation>
            <numerusform>%1と上の%n枚を取りました</numerusform>
        </translation>
    </message>
    <message>
        <source>Small joker</source>
        <translation>小ジョーカー</translation>
    </message>
    <message>
        <source>Big joker</source>
        <translation>大ジョーカー</translation>
    </message>
    <message>
        <source>%1's hand</source>
        <translation>%1の手札</translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>出せません</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>使用できません</translation>
    </message>
    <message>
        <source>Those cards are not in your hand.</source>
        <translation>そのカードは手札にありません。</translation>
    </message>
    <message>
        <source>A lead must be one suit. All trumps count as one suit.</source>
        <translation>リードは1つのスートでなければなりません。切り札はすべて1つのスートとして扱います。</translation>
    </message>
    <message>
        <source>Follow the suit led, and match pairs or a tractor if you can.</source>
        <translation>リードされたスートに従い、できればペアやトラクターも合わせてください。</translation>
    </message>
    <message>
        <source>Pick the cards to play.</source>
        <translation>出すカードを選んでください。</translation>
    </message>
    <message>
        <source>You declared %1</source>
        <translation>あなたが%1を宣言</translation>
    </message>
    <message>
        <source>%1 declared %2</source>
        <translation>%1が%2を宣言</translation>
    </message>
    <message>
        <source>You doubled %1</source>
        <translation>あなたが%1をペアで宣言</translation>
    </message>
    <message>
        <source>%1 doubled %2</source>
        <translation>%1が%2をペアで宣言</translation>
    </message>
    <message>
        <source>You declared no trump</source>
        <translation>あなたが切り札なしを宣言</translation>
    </message>
    <message>
        <source>%1 declared no trump</source>
        <translation>%1が切り札なしを宣言</translation>
    </message>
    <message>
        <source>%1 is trump · You are the banker</source>
        <translation>切り札は%1 · あなたが親</translation>
    </message>
    <message>
        <source>%1 is trump · %2 is the banker</source>
        <translation>切り札は%1 · %2が親</translation>
    </message>
    <message>
        <source>No trump · You are the banker</source>
        <translation>切り札なし · あなたが親</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker and choose the trump suit.</source>
        <translation>誰も宣言しませんでした。あなたが親で、切り札スートを選びます。</translation>
    </message>
    <message>
        <source>No trump · %1 is the banker</source>
        <translation>切り札なし · %1が親</translation>
    </message>
    <message>
        <source>Your throw failed</source>
        <translation>あなたのスローは失敗</translation>
    </message>
    <message>
        <source>%1's throw failed</source>
        <translation>%1のスローは失敗</translation>
    </message>
    <message>
        <source>Time's up · bottom buried for you</source>
        <translation>時間切れ · 底札を自動で埋めました</translation>
    </message>
    <message>
        <source>Time's up · trump chosen for you</source>
        <translation>時間切れ · 切り札を自動で選びました</translation>
    </message>
    <message>
        <source>Deal %1 · levels %2 – %3</source>
        <translation>第%1局 · レベル %2 – %3</translation>
    </message>
    <message>
        <source>You &amp; %1</source>
        <translation>あなた &amp; %1</translation>
    </message>
    <message>
        <source>%1  (%2 from the bottom)</source>
        <translation>%1（底札から %2）</translation>
    </message>
    <message>
        <source>%1 (you) · %2 (them)</source>
        <translation>%1（味方） · %2（相手）</translation>
    </message>
    <message>
        <source>%1 declared by %2</source>
        <translation>%1 · %2が宣言</translation>
    </message>
    <message>
        <source>No trump, declared by %1</source>
        <translation>切り札なし · %1が宣言</translation>
    </message>
    <message>
        <source>you</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>%1 declared. %2. Nothing beats it.</source>
        <translation>%1が宣言しました。%2。これより強い宣言はありません。</translation>
    </message>
    <message>
        <source>%1 declared. %2. Only a higher pair can overturn it.</source>
        <translation>%1が宣言しました。%2。より強いペアでのみ覆せます。</translation>
    </message>
    <message>
        <source>%1 declared. %2. You can overturn it.</source>
        <translation>%1が宣言しました。%2。あなたは覆せます。</translation>
    </message>
    <message>
        <source>%1 is burying the bottom…</source>
        <translation>%1が底札を埋めています…</translation>
    </message>
    <message>
        <source>%1 is choosing the trump suit…</source>
        <translation>%1が切り札スートを選んでいます…</translation>
    </message>
    <message>
        <source>%1 is trump</source>
        <translation>切り札は%1</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1がトリックを取りました</translation>
    </message>
    <message>
        <source>%1, declared by you. Others can overturn it with a pair.</source>
        <translation>%1、あなたの宣言です。他のプレイヤーはペアで覆せます。</translation>
    </message>
    <message>
        <source>Attackers' points</source>
        <translation>攻撃側の点数</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>親</translation>
    </message>
    <message>
        <source>Banker side</source>
        <translation>親の側</translation>
    </message>
    <message>
        <source>Banker: %1</source>
        <translation>親：%1</translation>
    </message>
    <message>
        <source>Banker: you</source>
        <translation>親：あなた</translation>
    </message>
    <message>
        <source>Bury %1/%2</source>
        <translation>埋める %1/%2</translation>
    </message>
    <message>
        <source>Deal over</source>
        <translation>この局は終了</translation>
    </message>
    <message>
        <source>Dealing… %1/100</source>
        <translation>配札中… %1/100</translation>
    </message>
    <message>
        <source>Declare</source>
        <translation>宣言</translation>
    </message>
    <message>
        <source>Declare with a pair</source>
        <translation>ペアで宣言</translation>
    </message>
    <message>
        <source>Last chance to declare</source>
        <translation>宣言の最後のチャンス</translation>
    </message>
    <message>
        <source>Last chance to declare · %1s</source>
        <translation>宣言の最後のチャンス · %1秒</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown.</source>
        <translation>最後のトリック：全員の手札が公開されます。</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown. All of yours go.</source>
        <translation>最後のトリック：全員の手札が公開されます。手札をすべて出します。</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Levels now</source>
        <translation>現在のレベル</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>新しいマッチ</translation>
    </message>
    <message>
        <source>Next Deal</source>
        <translation>次の局へ</translation>
    </message>
    <message>
        <source>Next banker</source>
        <translation>次の親</translation>
    </message>
    <message>
        <source>No trump</source>
        <translation>切り札なし</translation>
    </message>
    <message>
        <source>No trump suit</source>
        <translation>切り札スートなし</translation>
    </message>
    <message>
        <source>No trump yet</source>
        <translation>切り札は未定</translation>
    </message>
    <message>
        <source>No trump, big jokers</source>
        <translation>切り札なし、大ジョーカー</translation>
    </message>
    <message>
        <source>No trump, small jokers</source>
        <translation>切り札なし、小ジョーカー</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker: pick the trump suit.</source>
        <translation>誰も宣言しませんでした。あなたが親です。切り札スートを選んでください。</translation>
    </message>
    <message>
        <source>Nobody has declared yet. Anyone holding a %1 may name the trump suit.</source>
        <translation>まだ誰も宣言していません。%1を持っている人は誰でも切り札スートを決められます。</translation>
    </message>
    <message>
        <source>Overturn</source>
        <translation>覆す</translation>
    </message>
    <message>
        <source>Overturn with a pair</source>
        <translation>ペアで覆す</translation>
    </message>
    <message>
        <source>Shengji · to 6</source>
        <translation>昇級 · 6 まで</translation>
    </message>
    <message>
        <source>Shengji · to Ace</source>
        <translation>昇級 · エースまで</translation>
    </message>
    <message>
        <source>Their team wins the deal</source>
        <translation>相手チームがこの局に勝ちました</translation>
    </message>
    <message>
        <source>They win the match</source>
        <translation>相手がマッチに勝ちました</translation>
    </message>
    <message>
        <source>Trump %1</source>
        <translation>切り札 %1</translation>
    </message>
    <message>
        <source>You hold a %1: declare it to name the trump suit.</source>
        <translation>%1を持っています。宣言すると切り札スートが決まります。</translation>
    </message>
    <message>
        <source>You take it</source>
        <translation>あなたがトリックを取りました</translation>
    </message>
    <message>
        <source>You took the bottom. Put 8 cards back (tap to pick).</source>
        <translation>底札を取りました。8枚を戻してください（タップで選択）。</translation>
    </message>
    <message>
        <source>You win the match!</source>
        <translation>マッチに勝ちました！</translation>
    </message>
    <message>
        <source>Your lead: a single, pair, tractor, or a throw of top cards</source>
        <translation>あなたのリード：シングル、ペア、トラクター、または上位札のスロー</translation>
    </message>
    <message>
        <source>Your progress in the match will be lost.</source>
        <translation>このマッチの進行状況は失われます。</translation>
    </message>
    <message>
        <source>Your team wins the deal</source>
        <translation>あなたのチームがこの局に勝ちました</translation>
    </message>
    <message>
        <source>held on</source>
        <translation>守り切った</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>変化なし</translation>
    </message>
    <message>
        <source>was broken</source>
        <translation>破られた</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>このマッチを終了しますか？</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>リプレイを見る</translation>
    </message>
    <message>
        <source>Leave Match</source>
        <translation>マッチを終了</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Choose the trump suit</source>
        <translation>切り札のスートを選ぶ</translation>
    </message>
    <message>
        <source>Nobody declared. As banker you decide.</source>
        <translation>誰も宣言しませんでした。親のあなたが決めます。</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>クラブ</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ダイヤ</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>スペード</translation>
    </message>
    <message>
        <source>Front row</source>
        <translation>フロント</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>ミドル</translation>
    </message>
    <message>
        <source>Back row</source>
        <translation>バック</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>フロント</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>ミドル</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>バック</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>ファウル</translation>
    </message>
    <message numerus="yes">
        <source>%n empty places</source>
        <comment>1 empty place</comment>
        <translation>
            <numerusform>空き %n か所</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick cards first, then tap a row.</source>
        <translation>先にカードを選んでから、段をタップしてください。</translation>
    </message>
    <message>
        <source>Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>13枚すべてを置いてください：フロントに3枚、ミドルに5枚、バックに5枚。</translation>
    </message>
    <message>
        <source>Time&apos;s up · set for you</source>
        <translation>時間切れ · 自動で並べました</translation>
    </message>
    <message>
        <source>Home run!</source>
        <translation>ホームラン！</translation>
    </message>
    <message>
        <source>Home run! +%1</source>
        <translation>ホームラン！ +%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>セット済み</translation>
    </message>
    <message>
        <source>These rows are a foul (倒水): the back must beat the middle and the middle the front.</source>
        <translation>この並びはファウル（倒水）です：バックはミドルより、ミドルはフロントより強くなければなりません。</translation>
    </message>
    <message>
        <source>Special hand: %1 · %2. It wins by itself; confirm when ready.</source>
        <translation>特殊役：%1 · %2。それだけで勝ちます。準備ができたら確定してください。</translation>
    </message>
    <message>
        <source>Hand %1 · you %2</source>
        <translation>ハンド %1 · あなた %2</translation>
    </message>
    <message>
        <source>Placing…</source>
        <translation>配置中…</translation>
    </message>
    <message>
        <source>Royalties %1</source>
        <translation>ロイヤリティ %1</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>考え中…</translation>
    </message>
    <message>
        <source>Waiting for the others to set…</source>
        <translation>他のプレイヤーが並べ終えるのを待っています…</translation>
    </message>
    <message>
        <source>Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>カードをタップしてから段をタップ。フロントに3枚、ミドルに5枚、バックに5枚。</translation>
    </message>
    <message>
        <source>You lose the round</source>
        <translation>あなたはラウンドに負けました</translation>
    </message>
    <message>
        <source>Even round</source>
        <translation>引き分けのラウンド</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>おまかせ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Three Straights</source>
        <translation>3ストレート</translation>
    </message>
    <message>
        <source>Three Flushes</source>
        <translation>3フラッシュ</translation>
    </message>
    <message>
        <source>Six Pairs</source>
        <translation>6ペア</translation>
    </message>
    <message>
        <source>Five Pairs and a Set</source>
        <translation>5ペアとスリーカード</translation>
    </message>
    <message>
        <source>Four Sets</source>
        <translation>スリーカード4組</translation>
    </message>
    <message>
        <source>One Colour</source>
        <translation>一色</translation>
    </message>
    <message>
        <source>All Small</source>
        <translation>すべて小</translation>
    </message>
    <message>
        <source>All Big</source>
        <translation>すべて大</translation>
    </message>
    <message>
        <source>Twelve Royals</source>
        <translation>絵札12枚</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>ドラゴン</translation>
    </message>
    <message>
        <source>Three Straight Flushes</source>
        <translation>3ストレートフラッシュ</translation>
    </message>
    <message>
        <source>Royal Dragon</source>
        <translation>ロイヤルドラゴン</translation>
    </message>
    <message>
        <source>Hand over</source>
        <translation>ハンド終了</translation>
    </message>
    <message>
        <source>Autopilot is placing for you…</source>
        <translation>オートパイロットが配置中…</translation>
    </message>
    <message>
        <source>%1 is placing…</source>
        <translation>%1 が配置中…</translation>
    </message>
    <message>
        <source>Fantasyland: set thirteen of your fourteen cards and throw one away.</source>
        <translation>ファンタジーランド：14枚のうち13枚を配置し、1枚を捨てます。</translation>
    </message>
    <message>
        <source>Place the remaining cards.</source>
        <translation>残りのカードを配置してください。</translation>
    </message>
    <message>
        <source>Place two cards and throw one away.</source>
        <translation>2枚を配置し、1枚を捨ててください。</translation>
    </message>
    <message>
        <source>Place all five cards.</source>
        <translation>5枚すべてを配置してください。</translation>
    </message>
    <message>
        <source>Throw away</source>
        <translation>捨てる</translation>
    </message>
    <message>
        <source>You win the hand</source>
        <translation>このハンドはあなたの勝ち</translation>
    </message>
    <message>
        <source>Even hand</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>You lose the hand</source>
        <translation>このハンドはあなたの負け</translation>
    </message>
    <message>
        <source>Next Hand</source>
        <translation>次のハンド</translation>
    </message>
    <message>
        <source>Zanvik Cards · Hand %1 · %2 · blinds %3/%4</source>
        <translation>Zanvik Cards · ハンド %1 · %2 · ブラインド %3/%4</translation>
    </message>
    <message>
        <source>My cards: %1</source>
        <translation>自分の手札：%1</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>ボード：%1</translation>
    </message>
    <message>
        <source>I won %1 (pot %2)</source>
        <translation>%1 勝ち（ポット %2）</translation>
    </message>
    <message>
        <source>I lost %1</source>
        <translation>%1 負け</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>増減なし</translation>
    </message>
    <message>
        <source>The replay could not be deleted.</source>
        <translation>リプレイを削除できませんでした。</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>ハンド履歴</translation>
    </message>
    <message>
        <source>Hands</source>
        <comment>the tab of recorded hands</comment>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Show starred hands only</source>
        <translation>スター付きのハンドだけを表示</translation>
    </message>
    <message>
        <source>The hands you play are kept here. Tap one to replay it.</source>
        <translation>プレイしたハンドはここに保存されます。タップするとリプレイできます。</translation>
    </message>
    <message>
        <source>No starred hands yet. Open a hand and tap the star.</source>
        <translation>スター付きのハンドはまだありません。ハンドを開いてスターをタップしてください。</translation>
    </message>
    <message>
        <source>Hand %1 · %2/%3 · %4</source>
        <translation>ハンド %1 · %2/%3 · %4</translation>
    </message>
    <message>
        <source>−%1</source>
        <translation>−%1</translation>
    </message>
    <message>
        <source>pot %1</source>
        <translation>ポット %1</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>スターを外す</translation>
    </message>
    <message>
        <source>Star This Hand</source>
        <translation>このハンドにスターを付ける</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>最初のステップ</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>前のステップ</translation>
    </message>
    <message>
        <source>Play replay</source>
        <translation>リプレイを再生</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>リプレイを一時停止</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>最後のステップ</translation>
    </message>
    <message>
        <source>This hand is no longer saved.</source>
        <translation>このハンドはもう保存されていません。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>ファイルに保存…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games. Watch them again.</source>
        <comment>1 saved game. Watch it again.</comment>
        <translation>
            <numerusform>保存された対局が%n件。もう一度見られます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved Hold&apos;em hands. Replay them.</source>
        <comment>1 saved Hold&apos;em hand. Replay it.</comment>
        <translation>
            <numerusform>保存されたホールデムのハンドが%n件。リプレイできます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 chips</source>
        <comment>%1 chip</comment>
        <translation>
            <numerusform>%1チップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hands saved</source>
        <comment>%1 of 1 hand saved</comment>
        <translation>
            <numerusform>%n件中%1件のハンドを保存済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n games saved</source>
        <comment>%1 of 1 game saved</comment>
        <translation>
            <numerusform>%n件中%1件のゲームを保存済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <comment>1 seat</comment>
        <translation>
            <numerusform>%n 席</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refill %1 chips</source>
        <comment>Refill %1 chip</comment>
        <translation>
            <numerusform>%1チップを補充</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n friends. They get your invitation when you press Play.</source>
        <comment>Pick up to 1 friend. They get your invitation when you press Play.</comment>
        <translation>
            <numerusform>フレンドを最大 %n 人まで選んでください。「プレイ」を押すと招待が届きます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tap the row for the %n selected cards.</source>
        <comment>Tap the row for the 1 selected card.</comment>
        <translation>
            <numerusform>選んだ%n枚を置く段をタップしてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <comment>1 shot</comment>
        <translation>
            <numerusform>シュート %n回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n more fit in the %1.</source>
        <comment>Only 1 more fit in the %1.</comment>
        <translation>
            <numerusform>%1にはあと%n枚しか入りません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <comment>1 card left</comment>
        <translation>
            <numerusform>残り%n枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bombs ×%1</source>
        <comment>1 bomb ×%1</comment>
        <translation>
            <numerusform>爆弾%n回 ×%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bombs)</source>
        <comment>(1 bomb)</comment>
        <translation>
            <numerusform>（爆弾 %n 回）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards to match the lead.</source>
        <comment>Play 1 card to match the lead.</comment>
        <translation>
            <numerusform>リードに合わせて%n枚出してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You threw %n cards</source>
        <comment>You threw 1 card</comment>
        <translation>
            <numerusform>あなたが%n枚をスロー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 threw %n cards</source>
        <comment>%1 threw 1 card</comment>
        <translation>
            <numerusform>%1が%n枚をスロー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick exactly %n cards to put in the bottom (%1 picked).</source>
        <comment>Pick exactly 1 card to put in the bottom (%1 picked).</comment>
        <translation>
            <numerusform>底札にするカードをちょうど%n枚選んでください（%1枚選択中）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards. Follow the suit led if you can.</source>
        <comment>Play 1 card. Follow the suit led if you can.</comment>
        <translation>
            <numerusform>%n枚出してください。できればリードされたスートに従ってください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n levels</source>
        <comment>+1 level</comment>
        <translation>
            <numerusform>+%n レベル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points: doubled by the last trick.</source>
        <comment>The bottom was worth 1 point: doubled by the last trick.</comment>
        <translation>
            <numerusform>底札は%n点で、最後のトリックにより2倍になりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points, multiplied by %1 by the last trick.</source>
        <comment>The bottom was worth 1 point, multiplied by %1 by the last trick.</comment>
        <translation>
            <numerusform>底札は%n点で、最後のトリックにより%1倍になりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 buried the bottom (%n points)</source>
        <comment>%1 buried the bottom (1 point)</comment>
        <translation>
            <numerusform>%1が底札を埋めました（%n点）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <comment>1 hour ago</comment>
        <translation>
            <numerusform>%n時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days ago</source>
        <comment>%1 day ago</comment>
        <translation>
            <numerusform>%1日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n chips. Deal again?</source>
        <comment>You won 1 chip. Deal again?</comment>
        <translation>
            <numerusform>%nチップ勝ちました。もう一度配りますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n chips. Deal again?</source>
        <comment>You lost 1 chip. Deal again?</comment>
        <translation>
            <numerusform>%nチップ負けました。もう一度配りますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the shoe</source>
        <comment>1 card in the shoe</comment>
        <translation>
            <numerusform>シューに残り%n枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n players</source>
        <comment>%1 · 1 player</comment>
        <translation>
            <numerusform>%1 · %n人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cash Table · %n seats</source>
        <comment>Cash Table · 1 seat</comment>
        <translation>
            <numerusform>キャッシュテーブル · %n席</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Cash · %n seats</source>
        <comment>%1 Cash · 1 seat</comment>
        <translation>
            <numerusform>%1 キャッシュ · %n席</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players.</source>
        <comment>Out of 1 player.</comment>
        <translation>
            <numerusform>参加者は%n人でした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players</source>
        <comment>Out of 1 player</comment>
        <translation>
            <numerusform>参加者%n人中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <comment>1 watching</comment>
        <translation>
            <numerusform>%n人が観戦中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use a time bank: %1 more seconds, %n left</source>
        <comment>Use a time bank: %1 more seconds, 1 left</comment>
        <translation>
            <numerusform>タイムバンクを使う：%1秒追加、残り%n回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <comment>1 day in a row</comment>
        <translation>
            <numerusform>%n日連続</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <comment>1-day streak</comment>
        <translation>
            <numerusform>%n日連続</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 of %n seats · host %3</source>
        <comment>%1 · %2 of 1 seat · host %3</comment>
        <translation>
            <numerusform>%1 · %n 席中 %2 席 · ホスト %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · in progress · %n computer players could be replaced · host %2</source>
        <comment>%1 · in progress · 1 computer player could be replaced · host %2</comment>
        <translation>
            <numerusform>%1 · 進行中 · コンピューター %n 人と交代できます · ホスト %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n seats · hosted by %2</source>
        <comment>%1 · 1 seat · hosted by %2</comment>
        <translation>
            <numerusform>%1 · %n 席 · ホスト %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They rise every %n hands.</source>
        <comment>They rise every hand.</comment>
        <translation>
            <numerusform>%nハンドごとに上がります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hands they go to %1 / %2.</source>
        <comment>In 1 hand they go to %1 / %2.</comment>
        <translation>
            <numerusform>あと%nハンドで%1 / %2になります。</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay as they are now.</source>
        <translation>これ以上は上がりません。</translation>
    </message>
    <message>
        <source>Next hand they go to %1 / %2.</source>
        <translation>次のハンドで%1 / %2になります。</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>Lv</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the online table</comment>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the replay</comment>
        <translation>再生</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>how many were won, a statistic</comment>
        <translation>勝ち</translation>
    </message>
</context>
</TS>

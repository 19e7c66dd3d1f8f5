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
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>ゲームはすでに始まっていて、「%1」の空席がありません。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1分前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1時間前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1時間前</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1日前</translation>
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
</context>
</TS>

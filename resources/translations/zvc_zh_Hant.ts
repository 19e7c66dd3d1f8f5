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
    <message>
        <source>Fold</source>
        <translation>蓋牌</translation>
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
        <translation>主持人已將你移出牌桌。</translation>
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
        <translation>主持人已關閉牌桌。</translation>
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
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>遊戲已經開始，沒有留給「%1」的空座位。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1分鐘前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1小時前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1小時前</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1天前</translation>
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
</context>
</TS>

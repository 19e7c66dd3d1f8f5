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
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>游戏已经开始，没有留给“%1”的空座位。</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1分钟前</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>1小时前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1小时前</translation>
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
</context>
</TS>

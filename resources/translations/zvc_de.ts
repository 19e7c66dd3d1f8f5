<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>Single %1</source>
        <translation>Einzelkarte %1</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>Paar %1</translation>
    </message>
    <message>
        <source>Three %1s</source>
        <translation>Drilling %1</translation>
    </message>
    <message>
        <source>Three %1s with one</source>
        <translation>Drilling %1 mit Einzelkarte</translation>
    </message>
    <message>
        <source>Three %1s with a pair</source>
        <translation>Drilling %1 mit Paar</translation>
    </message>
    <message>
        <source>Straight of %1</source>
        <translation>Straße aus %1</translation>
    </message>
    <message>
        <source>Pair straight of %1</source>
        <translation>Paarstraße aus %1</translation>
    </message>
    <message>
        <source>Plane of %1</source>
        <translation>Flugzeug aus %1</translation>
    </message>
    <message>
        <source>Plane of %1 with wings</source>
        <translation>Flugzeug aus %1 mit Flügeln</translation>
    </message>
    <message>
        <source>Four %1s with two</source>
        <translation>Vier %1 mit zwei</translation>
    </message>
    <message>
        <source>Four %1s with two pairs</source>
        <translation>Vier %1 mit zwei Paaren</translation>
    </message>
    <message>
        <source>Bomb of %1s</source>
        <translation>Bombe aus %1</translation>
    </message>
    <message>
        <source>Single %1%2</source>
        <translation>Einzelkarte %1%2</translation>
    </message>
    <message>
        <source>Three with one</source>
        <translation>Drilling mit Einzelkarte</translation>
    </message>
    <message>
        <source>Three with a pair</source>
        <translation>Drilling mit Paar</translation>
    </message>
    <message>
        <source>Plane with singles</source>
        <translation>Flugzeug mit Einzelkarten</translation>
    </message>
    <message>
        <source>Plane with pairs</source>
        <translation>Flugzeug mit Paaren</translation>
    </message>
    <message>
        <source>Four with two pairs</source>
        <translation>Vier mit zwei Paaren</translation>
    </message>
    <message>
        <source>small joker</source>
        <translation>kleiner Joker</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>großer Joker</translation>
    </message>
    <message>
        <source>Those cards do not make a play.</source>
        <translation>Diese Karten ergeben keinen Zug.</translation>
    </message>
    <message>
        <source>%1 Heads-Up</source>
        <translation>%1 Heads-Up</translation>
    </message>
    <message>
        <source>Heads-Up</source>
        <translation>Heads-Up</translation>
    </message>
    <message>
        <source>Heads-Up · %1</source>
        <translation>Heads-Up · %1</translation>
    </message>
    <message>
        <source>Cash table.</source>
        <translation>Cash-Tisch.</translation>
    </message>
    <message>
        <source>Sit &amp; Go.</source>
        <translation>Sit &amp; Go.</translation>
    </message>
    <message>
        <source>Steady blinds. Rebuy when you run out. Play as long as you like.</source>
        <translation>Feste Blinds. Kauf nach, wenn du pleite bist. Spiel, so lange du willst.</translation>
    </message>
    <message>
        <source>One opponent. Blinds climb until one of you is out.</source>
        <translation>Ein Gegner. Die Blinds steigen, bis einer von euch raus ist.</translation>
    </message>
    <message>
        <source>Everyone starts equal. Blinds rise. Last one standing wins.</source>
        <translation>Alle starten gleich. Die Blinds steigen. Wer übrig bleibt, gewinnt.</translation>
    </message>
    <message>
        <source>Two cards each, five shared. No limit.</source>
        <translation>Zwei Karten pro Spieler, fünf gemeinsame. No Limit.</translation>
    </message>
    <message>
        <source>Four cards each, use exactly two. Pot limit.</source>
        <translation>Vier Karten pro Spieler, genau zwei davon zählen. Pot Limit.</translation>
    </message>
    <message>
        <source>36 cards, sixes and up. Flush beats a full house. Antes.</source>
        <translation>36 Karten, ab der Sechs. Flush schlägt Full House. Antes.</translation>
    </message>
    <message>
        <source>3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: ×2 to ×1000.</source>
        <translation>3 Spieler, 500 Chips, die Blinds steigen alle 3 Hände. Vor der ersten Hand wird ein Multiplikator für den Preis ausgelost: ×2 bis ×1000.</translation>
    </message>
    <message>
        <source>Draw 1</source>
        <translation>1 ziehen</translation>
    </message>
    <message>
        <source>Draw 3</source>
        <translation>3 ziehen</translation>
    </message>
    <message>
        <source>Turn the waste back over.</source>
        <translation>Dreh den Abwurf wieder um.</translation>
    </message>
    <message>
        <source>Turn over the stock.</source>
        <translation>Deck den Talon auf.</translation>
    </message>
    <message>
        <source>Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.</source>
        <translation>Tippe eine Karte an, und sie geht, wohin sie kann: auf eine Ablage, wenn sie passt, sonst auf den besten Stapel. Oder ziehe sie, wohin du willst. Rückgängig nimmt deine letzten 400 Züge einzeln zurück; ein Spiel, zu dem du später zurückkehrst, behält die letzten 60.</translation>
    </message>
    <message>
        <source>1 suit</source>
        <translation>1 Farbe</translation>
    </message>
    <message>
        <source>2 suits</source>
        <translation>2 Farben</translation>
    </message>
    <message>
        <source>4 suits</source>
        <translation>4 Farben</translation>
    </message>
    <message>
        <source>Fill every empty column before you deal.</source>
        <translation>Füll jede leere Reihe, bevor du gibst.</translation>
    </message>
    <message>
        <source>Deal a new row.</source>
        <translation>Gib eine neue Reihe.</translation>
    </message>
    <message>
        <source>The computer found no way to win these deals. Take a seat to play this one, or start a new game.</source>
        <translation>Der Computer fand in diesen Spielen keinen Weg zum Sieg. Nimm Platz und spiel dieses selbst, oder starte ein neues Spiel.</translation>
    </message>
    <message>
        <source>Mission complete +%1 XP</source>
        <translation>Aufgabe erledigt +%1 EP</translation>
    </message>
    <message>
        <source>%1 belt · unlocked %2</source>
        <translation>%1gurt · freigeschaltet: %2</translation>
    </message>
    <message>
        <source>Level %1: %2!</source>
        <translation>Stufe %1: %2!</translation>
    </message>
    <message>
        <source>Level %1: %2 belt!</source>
        <translation>Stufe %1: %2gurt!</translation>
    </message>
    <message>
        <source>Achievement +%1 XP</source>
        <translation>Erfolg +%1 EP</translation>
    </message>
    <message>
        <source>Achievement</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Come back tomorrow for more</source>
        <translation>Morgen gibt es mehr</translation>
    </message>
    <message>
        <source>Daily bonus +%1 XP</source>
        <translation>Tagesbonus +%1 EP</translation>
    </message>
    <message>
        <source>You won! +%1 XP</source>
        <translation>Gewonnen! +%1 EP</translation>
    </message>
    <message>
        <source>Finished 2nd +%1 XP</source>
        <translation>Platz 2 +%1 EP</translation>
    </message>
    <message>
        <source>Finished 3rd +%1 XP</source>
        <translation>Platz 3 +%1 EP</translation>
    </message>
    <message>
        <source>Finished %1th +%2 XP</source>
        <translation>Platz %1 +%2 EP</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Computer players fill the other seats.</source>
        <translation>Komm näher an 21 als der Dealer. Computerspieler besetzen die anderen Plätze.</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>Protokoll %1</translation>
    </message>
    <message>
        <source>4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.</source>
        <translation>4 Spieler. Leg 13 Karten verdeckt in drei Reihen. Schüsse, Homeruns und besondere Blätter.</translation>
    </message>
    <message>
        <source>3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.</source>
        <translation>3 Spieler. Bau drei offene Reihen, ein paar Karten auf einmal. Prämien und Fantasyland.</translation>
    </message>
    <message>
        <source>Klondike. Draw one or three, undo, hints, and deals that can always be won.</source>
        <translation>Klondike. 1 oder 3 ziehen, Rückgängig, Tipps und Spiele, die sich sicher lösen lassen.</translation>
    </message>
    <message>
        <source>Eight columns and four free cells. Nearly every deal can be won with careful play.</source>
        <translation>Acht Reihen und vier freie Zellen. Mit Umsicht ist fast jedes Spiel zu gewinnen.</translation>
    </message>
    <message>
        <source>Build whole suits from king to ace. One, two or four suits.</source>
        <translation>Bilde ganze Farben vom König bis zum Ass. Eine, zwei oder vier Farben.</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>%1-high</source>
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>Paar %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>Drilling %1</translation>
    </message>
    <message>
        <source>%1-high Straight</source>
        <translation>Straße bis %1</translation>
    </message>
    <message>
        <source>%1-high Flush</source>
        <translation>Flush, %1 hoch</translation>
    </message>
    <message>
        <source>%1 full of %2</source>
        <translation>Full House, %1 und %2</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>Vierling %1</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>%1-high Straight Flush</source>
        <translation>Straight Flush bis %1</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>Höchste Karte</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>Preflop</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>Showdown</translation>
    </message>
    <message>
        <source>Strong spot. Calling is clearly profitable, raising is reasonable.</source>
        <translation>Starke Lage. Mitgehen lohnt sich klar, Erhöhen ist vernünftig.</translation>
    </message>
    <message>
        <source>The price is right. Calling is profitable in the long run.</source>
        <translation>Der Preis stimmt. Mitgehen lohnt sich auf lange Sicht.</translation>
    </message>
    <message>
        <source>The price is too high for your chances. Folding is the safe play.</source>
        <translation>Der Preis ist zu hoch für deine Chancen. Passen ist die sichere Wahl.</translation>
    </message>
    <message>
        <source>You are well ahead. A bet builds the pot.</source>
        <translation>Du liegst klar vorn. Ein Einsatz lässt den Pot wachsen.</translation>
    </message>
    <message>
        <source>Slightly ahead. A small bet or a check are both fine.</source>
        <translation>Knapp vorn. Ein kleiner Einsatz oder Checken, beides passt.</translation>
    </message>
    <message>
        <source>Behind or unsure. Checking is cheap.</source>
        <translation>Hinten oder unsicher. Checken kostet nichts.</translation>
    </message>
    <message>
        <source>Pocket %1</source>
        <translation>Pocket %1</translation>
    </message>
    <message>
        <source>%1-%2 suited</source>
        <translation>%1-%2 gleichfarbig</translation>
    </message>
    <message>
        <source>%1-%2 offsuit</source>
        <translation>%1-%2 verschiedenfarbig</translation>
    </message>
    <message>
        <source>%1 three of a suit</source>
        <translation>%1, drei einer Farbe</translation>
    </message>
    <message>
        <source>%1 single-suited</source>
        <translation>%1, einfach gleichfarbig</translation>
    </message>
    <message>
        <source>%1 double-suited</source>
        <translation>%1, doppelt gleichfarbig</translation>
    </message>
    <message>
        <source>%1 rainbow</source>
        <translation>%1, vierfarbig</translation>
    </message>
    <message>
        <source>Play 10 hands</source>
        <translation>Spiel 10 Hände</translation>
    </message>
    <message>
        <source>Play 25 hands</source>
        <translation>Spiel 25 Hände</translation>
    </message>
    <message>
        <source>Win 3 hands</source>
        <translation>Gewinne 3 Hände</translation>
    </message>
    <message>
        <source>Win 6 hands</source>
        <translation>Gewinne 6 Hände</translation>
    </message>
    <message>
        <source>Win 2 hands at showdown</source>
        <translation>Gewinne 2 Hände im Showdown</translation>
    </message>
    <message>
        <source>Win a pot of 20 big blinds or more</source>
        <translation>Gewinne einen Pot ab 20 Big Blinds</translation>
    </message>
    <message>
        <source>Win with two pair or better, twice</source>
        <translation>Gewinne zweimal mit zwei Paaren oder besser</translation>
    </message>
    <message>
        <source>Finish a Sit &amp; Go</source>
        <translation>Spiel ein Sit &amp; Go zu Ende</translation>
    </message>
    <message>
        <source>Finish in the top three of a Sit &amp; Go</source>
        <translation>Werde Dritter oder besser in einem Sit &amp; Go</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Play your first hand.</source>
        <translation>Spiel deine erste Hand.</translation>
    </message>
    <message>
        <source>First Blood</source>
        <translation>Erster Treffer</translation>
    </message>
    <message>
        <source>Win a hand.</source>
        <translation>Gewinne eine Hand.</translation>
    </message>
    <message>
        <source>Regular player</source>
        <translation>Stammspieler</translation>
    </message>
    <message>
        <source>Play 100 hands.</source>
        <translation>Spiel 100 Hände.</translation>
    </message>
    <message>
        <source>Pot Collector</source>
        <translation>Pot-Sammler</translation>
    </message>
    <message>
        <source>Win 50 hands.</source>
        <translation>Gewinne 50 Hände.</translation>
    </message>
    <message>
        <source>Show and Tell</source>
        <translation>Karten auf den Tisch</translation>
    </message>
    <message>
        <source>Win a hand at showdown.</source>
        <translation>Gewinne eine Hand im Showdown.</translation>
    </message>
    <message>
        <source>Flush with Success</source>
        <translation>Farbenfroh</translation>
    </message>
    <message>
        <source>Win with a flush or better.</source>
        <translation>Gewinne mit einem Flush oder besser.</translation>
    </message>
    <message>
        <source>Full House Party</source>
        <translation>Volles Haus</translation>
    </message>
    <message>
        <source>Win with a full house or better.</source>
        <translation>Gewinne mit einem Full House oder besser.</translation>
    </message>
    <message>
        <source>Quad Squad</source>
        <translation>Viererbande</translation>
    </message>
    <message>
        <source>Win with four of a kind or better.</source>
        <translation>Gewinne mit einem Vierling oder besser.</translation>
    </message>
    <message>
        <source>Big Fish</source>
        <translation>Dicker Fisch</translation>
    </message>
    <message>
        <source>Win a pot of 30 big blinds or more.</source>
        <translation>Gewinne einen Pot ab 30 Big Blinds.</translation>
    </message>
    <message>
        <source>Nerves of Steel</source>
        <translation>Nerven aus Stahl</translation>
    </message>
    <message>
        <source>Win a hand while all-in.</source>
        <translation>Gewinne eine Hand im All-in.</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>Win a Sit &amp; Go.</source>
        <translation>Gewinne ein Sit &amp; Go.</translation>
    </message>
    <message>
        <source>On the Podium</source>
        <translation>Auf dem Podest</translation>
    </message>
    <message>
        <source>Finish in the money in a Sit &amp; Go.</source>
        <translation>Komm in einem Sit &amp; Go ins Geld.</translation>
    </message>
    <message>
        <source>Duelist</source>
        <translation>Duellant</translation>
    </message>
    <message>
        <source>Win a heads-up match.</source>
        <translation>Gewinne ein Heads-Up.</translation>
    </message>
    <message>
        <source>Regular Visitor</source>
        <translation>Stammgast</translation>
    </message>
    <message>
        <source>Claim the daily bonus 3 days in a row.</source>
        <translation>Hol dir 3 Tage in Folge den Tagesbonus.</translation>
    </message>
    <message>
        <source>Dedicated</source>
        <translation>Treue Seele</translation>
    </message>
    <message>
        <source>Claim the daily bonus 7 days in a row.</source>
        <translation>Hol dir 7 Tage in Folge den Tagesbonus.</translation>
    </message>
    <message>
        <source>Orange Belt</source>
        <translation>Orangegurt</translation>
    </message>
    <message>
        <source>Reach level 10.</source>
        <translation>Erreiche Stufe 10.</translation>
    </message>
    <message>
        <source>Generous</source>
        <translation>Großzügig</translation>
    </message>
    <message>
        <source>Tip the dealer 5 times.</source>
        <translation>Gib dem Dealer 5-mal Trinkgeld.</translation>
    </message>
    <message>
        <source>Jackpot Winner</source>
        <translation>Jackpot-Gewinner</translation>
    </message>
    <message>
        <source>Win a Jackpot game.</source>
        <translation>Gewinne ein Jackpot-Spiel.</translation>
    </message>
    <message>
        <source>Lucky Spin</source>
        <translation>Glücksdreh</translation>
    </message>
    <message>
        <source>Spin a jackpot of ×25 or more.</source>
        <translation>Dreh einen Jackpot von ×25 oder mehr.</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Burgund</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Anthrazit</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Glut</translation>
    </message>
    <message>
        <source>Lacquer</source>
        <translation>Lack</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Tinte</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>%1 frame</source>
        <translation>%1-Rahmen</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <comment>1 round</comment>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deals</source>
        <comment>1 deal</comment>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <comment>1 minute ago</comment>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hands · %2 won</source>
        <comment>%1 hand · %2 won</comment>
        <translation>
            <numerusform>%1 Hand · %2 gewonnen</numerusform>
            <numerusform>%1 Hände · %2 gewonnen</numerusform>
        </translation>
    </message>
    <message>
        <source>About Zanvik Cards</source>
        <translation>Über Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Zanvik Cards beenden</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Nur Spielgeld. Kein Glücksspiel um echtes Geld.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Spielt locker, macht Fehler. Gut zum Lernen.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Solide, gemischte Stile.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Achtet auf die Odds, blufft, wenn es sich lohnt.</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Checken</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>All-in %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Mitgehen %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>Erhöhen auf %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Erhöhen %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>Der Gastgeber hat dich vom Tisch entfernt.</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Die Versionen von Zanvik Cards unterscheiden sich. Aktualisiere die App auf allen Geräten, um zusammen zu spielen.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>Der Tisch ist voll.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>Der Gastgeber hat den Tisch geschlossen.</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>Das Spiel hat schon begonnen.</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>Das Spiel hat noch nicht begonnen. Tritt stattdessen als Spieler bei.</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>Dieser Platz ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>Dieser Spieler muss erst eine andere Anfrage beantworten.</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>Der Spieler möchte seinen Platz behalten.</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>Keine Antwort. Der Platz bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>Es gibt keinen Computerspieler, dessen Platz du übernehmen kannst.</translation>
    </message>
    <message>
        <source>The connection to the host was lost.</source>
        <translation>Die Verbindung zum Gastgeber ist abgebrochen.</translation>
    </message>
    <message>
        <source>The host did not answer. Try joining again.</source>
        <translation>Der Gastgeber hat nicht geantwortet. Versuche noch einmal beizutreten.</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>Das Spiel hat schon begonnen, und für „%1“ ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Soundeffekte</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>Ton und Musik</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3</source>
        <translation>Hand %1 · Blinds %2/%3</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 gewinnt %2</translation>
    </message>
    <message>
        <source>%1 wins %2 with %3</source>
        <translation>%1 gewinnt %2 mit %3</translation>
    </message>
    <message>
        <source>You win %1</source>
        <translation>Du gewinnst %1</translation>
    </message>
    <message>
        <source>You win %1 with %2</source>
        <translation>Du gewinnst %1 mit %2</translation>
    </message>
    <message>
        <source>%1 finishes %2</source>
        <translation>%1 wird %2</translation>
    </message>
    <message>
        <source>%1 left. A bot takes the seat.</source>
        <translation>%1 ist gegangen. Ein Computerspieler übernimmt den Platz.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 ist zurück am Tisch.</translation>
    </message>
    <message>
        <source>%1 takes %2's seat.</source>
        <translation>%1 übernimmt den Platz von %2.</translation>
    </message>
    <message>
        <source>%1 buys back in</source>
        <translation>%1 kauft sich wieder ein</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Du hast gepasst</translation>
    </message>
    <message>
        <source>Nice hand!</source>
        <translation>Schöne Hand!</translation>
    </message>
    <message>
        <source>Good luck</source>
        <translation>Viel Glück</translation>
    </message>
    <message>
        <source>Well played</source>
        <translation>Gut gespielt</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>Hurry up!</source>
        <translation>Beeil dich!</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Danke!</translation>
    </message>
    <message>
        <source>Big Two</source>
        <translation>Big Two</translation>
    </message>
    <message>
        <source>Dou Dizhu</source>
        <translation>Dou Dizhu</translation>
    </message>
    <message>
        <source>Shengji</source>
        <translation>Shengji</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>Dreizehn</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Pineapple</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Solitär</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation>FreeCell</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spider</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <source>Card order</source>
        <translation>Rangfolge der Karten</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Kombinationen</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>So läuft eine Runde</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>A deal</source>
        <translation>Eine Runde</translation>
    </message>
    <message>
        <source>What is trump</source>
        <translation>Was ist Trumpf</translation>
    </message>
    <message>
        <source>Leading and following</source>
        <translation>Ausspielen und Bedienen</translation>
    </message>
    <message>
        <source>Points and levels</source>
        <translation>Punkte und Stufen</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Eine Runde</translation>
    </message>
    <message>
        <source>Insurance and the peek</source>
        <translation>Versicherung und Nachsehen</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Chips</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Special hands</source>
        <translation>Besondere Blätter</translation>
    </message>
    <message>
        <source>A hand</source>
        <translation>Eine Hand</translation>
    </message>
    <message>
        <source>Royalties</source>
        <translation>Prämien</translation>
    </message>
    <message>
        <source>Fantasyland</source>
        <translation>Fantasyland</translation>
    </message>
    <message>
        <source>The seven piles</source>
        <translation>Die sieben Stapel</translation>
    </message>
    <message>
        <source>The stock</source>
        <translation>Der Talon</translation>
    </message>
    <message>
        <source>Tap or drag</source>
        <translation>Tippen oder Ziehen</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Lösbare Spiele</translation>
    </message>
    <message>
        <source>The columns and the free cells</source>
        <translation>Die Reihen und die freien Zellen</translation>
    </message>
    <message>
        <source>Moving several cards</source>
        <translation>Mehrere Karten bewegen</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Gewinnen</translation>
    </message>
    <message>
        <source>The columns</source>
        <translation>Die Reihen</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>Austeilen</translation>
    </message>
    <message>
        <source>Suits</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzelkarte</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Pair straight</source>
        <translation>Paarstraße</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Four with two</source>
        <translation>Vier mit zwei</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>One card.</source>
        <translation>Eine Karte.</translation>
    </message>
    <message>
        <source>Two cards of the same rank. Compare the higher suit.</source>
        <translation>Zwei Karten gleichen Rangs. Die höhere Farbe entscheidet.</translation>
    </message>
    <message>
        <source>Three cards of the same rank.</source>
        <translation>Drei Karten gleichen Rangs.</translation>
    </message>
    <message>
        <source>Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.</source>
        <translation>Fünf in Folge. A-2-3-4-5 und 2-3-4-5-6 zählen; 10-J-Q-K-A ist die höchste Straße.</translation>
    </message>
    <message>
        <source>Five of one suit. Higher suit wins first, then the highest card.</source>
        <translation>Fünf Karten einer Farbe. Zuerst gewinnt die höhere Farbe, dann die höchste Karte.</translation>
    </message>
    <message>
        <source>Three of a kind and a pair. The three decides.</source>
        <translation>Ein Drilling und ein Paar. Der Drilling entscheidet.</translation>
    </message>
    <message>
        <source>Four of a rank plus any card.</source>
        <translation>Vier Karten eines Rangs plus eine beliebige Karte.</translation>
    </message>
    <message>
        <source>The strongest hand there is.</source>
        <translation>Das stärkste Blatt überhaupt.</translation>
    </message>
    <message>
        <source>Optionally with one single card or one pair attached.</source>
        <translation>Wahlweise mit einer Einzelkarte oder einem Paar dazu.</translation>
    </message>
    <message>
        <source>Five or more in a row, from 3 up to Ace (never 2 or jokers).</source>
        <translation>Fünf oder mehr in Folge, von 3 bis Ass (nie 2 oder Joker).</translation>
    </message>
    <message>
        <source>Three or more pairs in a row.</source>
        <translation>Drei oder mehr Paare in Folge.</translation>
    </message>
    <message>
        <source>Two or more threes in a row, each with a single or a pair attached (or none).</source>
        <translation>Zwei oder mehr Drillinge in Folge, jeder mit einer Einzelkarte oder einem Paar dazu (oder ohne).</translation>
    </message>
    <message>
        <source>Four of a rank with two single cards or two pairs.</source>
        <translation>Vier Karten eines Rangs mit zwei Einzelkarten oder zwei Paaren.</translation>
    </message>
    <message>
        <source>Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.</source>
        <translation>Vier Karten eines Rangs. Schlägt alles außer einer höheren Bombe oder der Rakete. Verdoppelt die Wertung.</translation>
    </message>
    <message>
        <source>Both jokers. Beats everything. Doubles the score.</source>
        <translation>Beide Joker. Schlägt alles. Verdoppelt die Wertung.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring ranks in the same suit.</source>
        <translation>Paare benachbarter Ränge in derselben Farbe.</translation>
    </message>
    <message>
        <source>Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.</source>
        <translation>Vier Spieler erhalten je 13 Karten. Ziel ist es, als Erster alle eigenen Karten auszuspielen. Geht jemand hinaus, zahlt jeder andere Spieler einen Punkt für jede Karte, die er noch hält: doppelt, wer 8 oder mehr Karten hält, dreifach, wer noch keine Karte gespielt hat.</translation>
    </message>
    <message>
        <source>**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.</source>
        <translation>**3** ist die niedrigste, dann 4 5 6 7 8 9 10 J Q K A, und **2 ist die höchste**.</translation>
    </message>
    <message>
        <source>Suits break ties: ♣ clubs &lt; ♦ diamonds &lt; ♥ hearts &lt; ♠ spades. So the 2 of spades is the best card in the game.</source>
        <translation>Bei Gleichstand entscheidet die Farbe: ♣ Kreuz &lt; ♦ Karo &lt; ♥ Herz &lt; ♠ Pik. Die Pik 2 ist also die beste Karte im Spiel.</translation>
    </message>
    <message>
        <source>The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.</source>
        <translation>Wer die **Kreuz 3** hält, beginnt und muss sie spielen, allein oder als Teil eines Blatts.</translation>
    </message>
    <message>
        <source>After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.</source>
        <translation>Danach muss reihum jeder ein Blatt **derselben Art**, aber höher, spielen oder **passen**. Fünf-Karten-Blätter schlagen einander nach ihrem Rang: Straße, Flush, Full House, Vierling, Straight Flush, vom niedrigsten zum höchsten.</translation>
    </message>
    <message>
        <source>When three players pass in a row, the last player to have played leads anything they like.</source>
        <translation>Passen drei Spieler nacheinander, spielt der Letzte, der etwas gespielt hat, beliebig aus.</translation>
    </message>
    <message>
        <source>Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.</source>
        <translation>Tippe Karten an, um sie zu wählen, und drücke dann **Spielen**. **Tipp** wählt einen guten Zug für dich.</translation>
    </message>
    <message>
        <source>When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>Erzwingen die Regeln deinen Zug (die 3♣ zu Beginn, oder nur ein Zug schlägt das Ausgespielte), werden diese Karten für dich gewählt und die Karten, die du nicht spielen darfst, abgedunkelt. Schlägt nichts das Ausgespielte, passt du automatisch.</translation>
    </message>
    <message>
        <source>Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.</source>
        <translation>Drei Spieler teilen sich ein Blatt von 54 Karten mit zwei Jokern. Ein Spieler wird zum **Grundherrn** und spielt allein gegen die zwei **Bauern**, die zusammen spielen. Die Seite, die zuerst eine Hand leert, gewinnt: Geht der Grundherr hinaus, gewinnt er; geht einer der Bauern hinaus, gewinnen beide Bauern.</translation>
    </message>
    <message>
        <source>Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.</source>
        <translation>Jeder erhält 17 Karten, drei weitere werden beiseitegelegt. Reihum bietet jeder **1, 2 oder 3**, jedes Gebot höher als das vorige, oder passt. Der Höchstbietende wird Grundherr und nimmt die drei übrigen Karten, die dann alle sehen. Ein Gebot von 3 beendet das Reizen sofort. Bietet niemand, wird neu gegeben.</translation>
    </message>
    <message>
        <source>3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.</source>
        <translation>3 ist die niedrigste, dann 4 5 6 7 8 9 10 J Q K A, dann die **2**, der **kleine Joker** und der **große Joker**. Die Farben spielen keine Rolle.</translation>
    </message>
    <message>
        <source>The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.</source>
        <translation>Der Grundherr spielt beliebig aus. Jeder danach muss **dieselbe Art und Länge, aber höher** spielen oder passen. Eine Bombe oder die Rakete schlägt jeden Zug. Passen beide anderen, spielt der Letzte, der etwas gespielt hat, erneut aus.</translation>
    </message>
    <message>
        <source>**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.</source>
        <translation>**Wertung:** Das Gebot (1 bis 3) verdoppelt sich für jede gespielte Bombe und jede Rakete und noch einmal für einen **Frühling**: Der Grundherr gewinnt, bevor die Bauern eine Karte gespielt haben, oder die Bauern gewinnen, nachdem der Grundherr nur einmal gespielt hat. Der Grundherr gewinnt oder verliert das Doppelte dieses Betrags, jeder Bauer das Einfache.</translation>
    </message>
    <message>
        <source>**Hint** shows what a sharp player would do.</source>
        <translation>**Tipp** zeigt, was ein gewiefter Spieler tun würde.</translation>
    </message>
    <message>
        <source>When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>Schlägt nur ein Zug das Ausgespielte, werden diese Karten für dich gewählt und die Karten, die du nicht spielen darfst, abgedunkelt. Schlägt nichts das Ausgespielte, passt du automatisch.</translation>
    </message>
    <message>
        <source>Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.</source>
        <translation>Vier Spieler in zwei Teams: du und dein Gegenüber gegen die anderen beiden, mit zwei Kartenspielen (108 Karten). In Stichen gewonnene Punkte bringen ein Team Stufe um Stufe von **2 bis Ass** nach oben. Ein Team, das über das Ass hinauskommt, gewinnt das Match; im kurzen Match geht es bis Stufe 6.</translation>
    </message>
    <message>
        <source>**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.</source>
        <translation>**1. Geben und ansagen.** Jeder Spieler erhält einzeln 25 Karten; 8 werden als **Stock** beiseitegelegt. Während gegeben wird, macht das Zeigen einer Karte der aktuellen **Stufe** (zum Beispiel einer 5 auf Stufe 5) deren Farbe zur **Trumpffarbe**. Ein Paar Stufenkarten sticht eine einzelne aus, ein Paar Joker bedeutet: keine Trumpffarbe. In der ersten Runde wird, wer zuerst ansagt, zum **Bankhalter**.</translation>
    </message>
    <message>
        <source>**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.</source>
        <translation>**Wer ansagen kann:** jeder, der eine Stufenkarte hält, jederzeit während des Gebens und in einem kurzen letzten Zeitfenster danach. Die Karten, mit denen man ansagen kann, leuchten; tippe auf **Ansagen**. Ein Paar Stufenkarten überbietet eine einzelne, ein Paar Joker ein Paar. Jede neue Ansage gibt allen ein paar Sekunden mehr, um zu antworten.</translation>
    </message>
    <message>
        <source>**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.</source>
        <translation>**2. Der Stock.** Der Bankhalter nimmt den Stock und legt dann beliebige 8 Karten verdeckt ab. Das Team des Bankhalters verteidigt; das andere Team, die **Angreifer**, versucht Punkte zu gewinnen.</translation>
    </message>
    <message>
        <source>**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.</source>
        <translation>**3. Spiel.** 25 Stiche. Der Bankhalter spielt zum ersten aus; wer einen Stich gewinnt, spielt zum nächsten aus.</translation>
    </message>
    <message>
        <source>Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.</source>
        <translation>Trümpfe sind die **Joker**, jede **Stufenkarte** jeder Farbe und jede Karte der Trumpffarbe. Von oben nach unten: großer Joker, kleiner Joker, die Stufenkarte der Trumpffarbe, die Stufenkarten der anderen Farben (untereinander gleich), dann die Trumpffarbe von A K Q abwärts bis 2.</translation>
    </message>
    <message>
        <source>In the other suits, cards rank A K Q ... 2 and the level rank is skipped.</source>
        <translation>In den anderen Farben gilt A K Q … 2, der Stufenrang wird übersprungen.</translation>
    </message>
    <message>
        <source>You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.</source>
        <translation>Du kannst eine **Einzelkarte**, ein **Paar** (zwei gleiche Karten, gleiche Farbe und gleicher Rang) oder einen **Traktor** (拖拉機) ausspielen: zwei oder mehr Paare in Folge, etwa 7♠7♠ 8♠8♠.</translation>
    </message>
    <message>
        <source>**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.</source>
        <translation>**Bediene die ausgespielte Farbe**, wenn du kannst, mit gleich vielen Karten. Hältst du ein Paar (oder einen Traktor) dieser Farbe, musst du es spielen, wenn ein Paar (ein Traktor) ausgespielt wurde. Ohne Karten der Farbe spielst du beliebig. Trümpfe zählen als eine Farbe.</translation>
    </message>
    <message>
        <source>With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.</source>
        <translation>Ohne Karten der ausgespielten Farbe kannst du **einstechen**: Trümpfe in derselben Form wie das Ausgespielte spielen und den Stich gewinnen. Der höchste Trumpf gewinnt.</translation>
    </message>
    <message>
        <source>**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).</source>
        <translation>**Würfe (甩牌):** Du darfst mehrere Spitzenkarten einer Farbe auf einmal ausspielen, zum Beispiel A♠ K♠ oder ein Paar und eine Einzelkarte. Kann ein anderer Spieler irgendeinen Teil davon schlagen, scheitert der Wurf und nur der Teil, der geschlagen werden konnte, wird gespielt (bei mehreren der kleinste).</translation>
    </message>
    <message>
        <source>Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.</source>
        <translation>Fünfen zählen 5 Punkte, Zehnen und Könige 10: insgesamt 200. Die Angreifer behalten die Punkte in den Stichen, die sie gewinnen. Gewinnen die Angreifer den **letzten Stich**, bekommen sie auch die Punkte im Stock, vervielfacht nach der Größe des gewinnenden Zugs.</translation>
    </message>
    <message>
        <source>**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.</source>
        <translation>**Angreifer unter 80:** Das Team des Bankhalters bleibt und steigt auf: 0 Punkte bringen 3 Stufen, unter 40 bringt 2 Stufen, unter 80 bringt 1 Stufe. Der Partner des Bankhalters wird der nächste Bankhalter.</translation>
    </message>
    <message>
        <source>**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.</source>
        <translation>**Angreifer mit 80 oder mehr:** Sie übernehmen die Seite des Bankhalters. 80 bis 119: keine Stufenänderung; ab 120: 1 Stufe; ab 160: 2; 200: 3.</translation>
    </message>
    <message>
        <source>Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.</source>
        <translation>Tippe Karten an, um sie zu wählen; Trümpfe tragen eine goldene Marke. **Tipp** schlägt einen Zug vor.</translation>
    </message>
    <message>
        <source>When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.</source>
        <translation>Erzwingen die Regeln deinen Zug (dein einziges Paar der ausgespielten Farbe oder deine letzten Karten einer Farbe), werden diese Karten für dich gewählt und die Karten, die du nicht spielen darfst, abgedunkelt. Beim letzten Stich werden die Karten aller gezeigt und alle deine gewählt.</translation>
    </message>
    <message>
        <source>Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.</source>
        <translation>Schlag den Dealer: Komm näher an 21 als der Dealer, ohne darüber zu gehen. Zahlenkarten zählen ihren Wert, Bildkarten 10, ein Ass 11 oder 1, je nachdem, was hilft. Gespielt wird mit sechs Decks aus einem Schlitten.</translation>
    </message>
    <message>
        <source>1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.</source>
        <translation>1. Setze Chips (5 bis 500). Jeder erhält zwei offene Karten, der Dealer eine offene und eine verdeckte.</translation>
    </message>
    <message>
        <source>2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.</source>
        <translation>2. **Blackjack** ist ein Ass mit einer Zehnerkarte als erste zwei Karten. Er zahlt sofort 3 zu 2, außer der Dealer hat auch einen: Dann ist es unentschieden.</translation>
    </message>
    <message>
        <source>3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.</source>
        <translation>3. Wenn du dran bist: **Karte** nimmt eine Karte, **Stehen** behält deine Summe, **Verdoppeln** verdoppelt den Einsatz für genau eine weitere Karte, **Teilen** macht aus einem Paar zwei Hände mit einem weiteren Einsatz, und **Aufgeben** gibt den halben Einsatz ab.</translation>
    </message>
    <message>
        <source>4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.</source>
        <translation>4. Über 21 ist **überkauft**: Der Einsatz ist verloren, auch wenn sich der Dealer später überkauft.</translation>
    </message>
    <message>
        <source>5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.</source>
        <translation>5. Der Dealer deckt seine verdeckte Karte auf und zieht, bis er 17 oder mehr hat; auf einer weichen 17 bleibt er stehen. Eine höhere Summe als die des Dealers wird 1 zu 1 ausgezahlt, gleiche Summen sind unentschieden.</translation>
    </message>
    <message>
        <source>When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.</source>
        <translation>Zeigt der Dealer ein Ass, kannst du dich für den halben Einsatz versichern; die Versicherung zahlt 2 zu 1, wenn der Dealer Blackjack hat. Der Dealer sieht unter einem Ass oder einer Zehn nach, sodass ein Blackjack des Dealers die Runde beendet, bevor jemand verdoppelt oder teilt.</translation>
    </message>
    <message>
        <source>Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.</source>
        <translation>Zwei beliebige Karten gleichen Werts dürfen geteilt werden, bis zu vier Hände. Geteilte Asse erhalten je eine Karte, und eine 21 nach dem Teilen ist kein Blackjack. Verdoppeln nach dem Teilen ist erlaubt, Aufgeben nach dem Teilen nicht.</translation>
    </message>
    <message>
        <source>The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.</source>
        <translation>Die Tipp-Taste gibt den Zug der Grundstrategie für sechs Decks an, auf lange Sicht die beste Entscheidung. Die Computerspieler nutzen sie auch.</translation>
    </message>
    <message>
        <source>The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.</source>
        <translation>Die Chips sind Spielgeld. Gehen sie dir aus, ist das Auffüllen kostenlos. Das Spiel merkt sich deinen größten Gewinn und die Zahl deiner gespielten Hände.</translation>
    </message>
    <message>
        <source>Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.</source>
        <translation>Vier Spieler erhalten je dreizehn Karten und legen sie geheim in drei Pokerhände: eine **vordere** Reihe aus drei Karten, eine **mittlere** aus fünf und eine **hintere** aus fünf. Die hintere muss mindestens so stark sein wie die mittlere und die mittlere mindestens so stark wie die vordere; sonst ist die Hand ein **Foul** (倒水) und verliert gegen alle.</translation>
    </message>
    <message>
        <source>Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.</source>
        <translation>Je zwei Spieler vergleichen Reihe gegen Reihe, ein Punkt pro gewonnener Reihe. Alle drei Reihen gegen jemanden zu gewinnen ist ein **Schuss** (打槍) und verdoppelt die Punkte; alle drei Gegner abzuschießen ist ein **Homerun** (全壘打) und verdoppelt alles noch einmal.</translation>
    </message>
    <message>
        <source>Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.</source>
        <translation>Manche Reihen zählen mehr, wenn sie gewinnen: ein Drilling vorne 3, ein Full House in der Mitte 2, ein Vierling in der Mitte 8 oder hinten 4, ein Straight Flush in der Mitte 10 oder hinten 5.</translation>
    </message>
    <message>
        <source>The front row has no straights or flushes: only high card, a pair or three of a kind count.</source>
        <translation>Die vordere Reihe kennt keine Straßen oder Flushes: Nur hohe Karte, ein Paar oder ein Drilling zählen.</translation>
    </message>
    <message>
        <source>Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.</source>
        <translation>Dreizehn Karten, die eine besondere Form bilden, gewinnen, ohne gelegt zu werden, feste Punkte von jedem gewöhnlichen Gegner; zwischen zwei besonderen Blättern gewinnt das höhere seine Punkte. Die Formen: drei Straßen oder drei Flushes 3; sechs Paare 3; fünf Paare und ein Drilling 5; vier Drillinge 6; eine Farbe, alle klein oder alle groß 10; zwölf Bildkarten 12; ein Drache (Ass bis König) 13; drei Straight Flushes 20; ein einfarbiger Drache 26.</translation>
    </message>
    <message>
        <source>Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.</source>
        <translation>Tippe Karten an, dann eine Reihe, um sie dorthin zu legen; tippe eine gelegte Karte an, um sie zurückzunehmen. **Auto** legt die Reihen so, wie es der Computer täte, und du kannst sie danach ändern. **Bestätigen** legt sie fest. Die Computerspieler legen ihre Karten mit einer vollständigen Suche über jede Aufteilung.</translation>
    </message>
    <message>
        <source>Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.</source>
        <translation>Open-Face Chinese Poker im Pineapple-Stil, für drei Spieler. Dieselben drei Reihen wie bei Dreizehn, aber die Karten werden offen gelegt, einige auf einmal, und einmal gelegt bleiben sie liegen.</translation>
    </message>
    <message>
        <source>1. Everyone gets five cards and places all five, in turn from the left of the button.</source>
        <translation>1. Jeder erhält fünf Karten und legt alle fünf, reihum links vom Button beginnend.</translation>
    </message>
    <message>
        <source>2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.</source>
        <translation>2. Dann vier weitere Runden: Du erhältst drei Karten, legst zwei und wirfst eine verdeckt ab. Danach sind alle dreizehn gelegt.</translation>
    </message>
    <message>
        <source>3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.</source>
        <translation>3. Die Reihen werden wie bei Dreizehn verglichen: ein Punkt pro Reihe und drei weitere für einen **Scoop** (alle drei Reihen). Ein Foul verliert jede Reihe und zahlt auch die Prämien der Gegenseite.</translation>
    </message>
    <message>
        <source>Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):</source>
        <translation>Prämien, die unabhängig vom Blatt des Gegners gezahlt werden (beide Spieler kassieren ihre, die Differenz wechselt den Besitzer):</translation>
    </message>
    <message>
        <source>**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.</source>
        <translation>**Hinten**: Straße 2, Flush 4, Full House 6, Vierling 10, Straight Flush 15, Royal Flush 25.</translation>
    </message>
    <message>
        <source>**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.</source>
        <translation>**Mitte**: Drilling 2, Straße 4, Flush 8, Full House 12, Vierling 20, Straight Flush 30, Royal Flush 50.</translation>
    </message>
    <message>
        <source>**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).</source>
        <translation>**Vorne**: ein Paar Sechsen 1 bis zu einem Paar Asse 9; Drilling 10 (Zweien) bis 22 (Asse).</translation>
    </message>
    <message>
        <source>Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.</source>
        <translation>Damen oder besser vorne ohne Foul schicken dich ins **Fantasyland**: In der nächsten Hand erhältst du vierzehn Karten auf einmal, legst dreizehn im Verborgenen und wirfst eine ab, bevor jemand anderes zieht. Du bleibst dort mit einem Drilling vorne oder einem Vierling oder besser hinten.</translation>
    </message>
    <message>
        <source>Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.</source>
        <translation>Tippe eine Karte an, dann eine Reihe. Bei drei Karten tippe **Abwerfen** für die, die du nicht willst. **Fertig** beendet deinen Zug, und **Auto** lässt den Computer für dich legen. Die Computerspieler probieren jede Platzierung aus und spielen jede viele Male zu Ende, um die beste zu wählen.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.</source>
        <translation>Lege alle 52 Karten auf die vier Ablagestapel oben rechts, je eine Farbe, vom Ass bis zum König.</translation>
    </message>
    <message>
        <source>Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.</source>
        <translation>Baue die Stapel abwärts in abwechselnden Farben: Eine rote 6 kommt auf eine schwarze 7. Eine ganze Folge offener Karten wird auf einmal bewegt. Nur ein König oder eine Folge, die mit einem König beginnt, darf auf einen leeren Stapel. Wird eine Karte von einem Stapel genommen, wird die Karte darunter aufgedeckt.</translation>
    </message>
    <message>
        <source>Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.</source>
        <translation>Decke den Talon auf, um mehr Karten zu bekommen. Bei 1 ziehen wird eine Karte aufgedeckt, bei 3 ziehen drei, und nur die oberste kann gespielt werden. Ist der Talon leer, wird der Abwurf wieder umgedreht, was Punkte kostet.</translation>
    </message>
    <message>
        <source>5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.</source>
        <translation>5 Punkte für eine Karte vom Abwurf auf einen Stapel und für das Aufdecken einer Karte; 10 für eine Karte auf eine Ablage; minus 15 für das Zurücknehmen einer Karte von einer Ablage; minus 100 (1 ziehen) oder minus 20 (3 ziehen) jedes Mal, wenn der Abwurf wieder umgedreht wird.</translation>
    </message>
    <message>
        <source>Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.</source>
        <translation>Die meisten zufälligen Spiele sind lösbar, aber nicht alle. Ein lösbares Spiel ist eines, von dem ein Computer bewiesen hat, dass es gewonnen werden kann. Das Tagesspiel ist für alle gleich. Der Tipp folgt einem Gewinnweg, wenn er einen findet.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.</source>
        <translation>Lege alle 52 Karten auf die vier Ablagen oben rechts, je eine Farbe, vom Ass bis zum König.</translation>
    </message>
    <message>
        <source>Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.</source>
        <translation>Alle Karten liegen offen. Baue die acht Reihen abwärts in abwechselnden Farben: Eine rote 6 kommt auf eine schwarze 7. Eine freie Zelle fasst eine beliebige Karte. Nur die Karte am Ende einer Reihe kann bewegt werden.</translation>
    </message>
    <message>
        <source>A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.</source>
        <translation>Eine Folge von Karten lässt sich in einem Zug bewegen, solange Platz ist, sie zu tragen: Je mehr freie Zellen und leere Reihen, desto länger die Folge. Tippe eine Karte an, und sie geht, wohin sie kann, oder ziehe sie.</translation>
    </message>
    <message>
        <source>Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.</source>
        <translation>Fast jedes Spiel ist lösbar. Die Spiele sind wie im FreeCell von Windows nummeriert, Spiel 1 hier ist also Spiel 1 dort. Der Tipp folgt einem Gewinnweg, wenn er einen findet.</translation>
    </message>
    <message>
        <source>Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.</source>
        <translation>Baue die Karten vom König bis zum Ass in einer Farbe abwärts. Eine fertige Farbe verlässt den Tisch. Räume alle acht Farben ab, um zu gewinnen.</translation>
    </message>
    <message>
        <source>A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.</source>
        <translation>Eine Karte kommt auf eine um eins höhere Karte beliebiger Farbe, aber nur Karten einer Farbe in Folge lassen sich zusammen bewegen. Wird eine Karte von einer Reihe genommen, wird die Karte darunter aufgedeckt. Eine leere Reihe nimmt jede Karte oder Folge.</translation>
    </message>
    <message>
        <source>When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.</source>
        <translation>Hast du keine Züge mehr, tippe auf den Talon, um eine neue Reihe zu geben, eine Karte auf jede Reihe. Geben geht nur, wenn keine Reihe leer ist.</translation>
    </message>
    <message>
        <source>With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.</source>
        <translation>Mit einer Farbe ist das Spiel leicht, mit zwei braucht es Planung, und mit vier ist es schwer, und viele Spiele sind nicht lösbar. Lösbare Spiele sind solche, von denen ein Computer bewiesen hat, dass sie gewonnen werden können.</translation>
    </message>
    <message>
        <source>You start with 500 points, lose one for every move, and win 100 for each suit you finish.</source>
        <translation>Du beginnst mit 500 Punkten, verlierst einen für jeden Zug und gewinnst 100 für jede fertige Farbe.</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Deine Hand</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>their turn</source>
        <translation>ist am Zug</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Mehr Zeit</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>1 second</comment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Raise to</source>
        <translation>Erhöhen auf</translation>
    </message>
    <message>
        <source>Lower the raise</source>
        <translation>Erhöhung verringern</translation>
    </message>
    <message>
        <source>Increase the raise</source>
        <translation>Erhöhung vergrößern</translation>
    </message>
    <message>
        <source>Double the raise</source>
        <translation>Erhöhung verdoppeln</translation>
    </message>
    <message>
        <source>You are watching</source>
        <translation>Du schaust zu</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Take a seat</source>
        <translation>Platz nehmen</translation>
    </message>
    <message>
        <source>There is no seat to take.</source>
        <translation>Es ist kein Platz frei.</translation>
    </message>
    <message>
        <source>Watching the computers</source>
        <translation>Die Computer spielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Karten zeigen</translation>
    </message>
    <message>
        <source>Recording mode</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>No play beats that. Passing for you…</source>
        <translation>Nichts schlägt das. Du passt…</translation>
    </message>
    <message>
        <source>Only one play is allowed. It is selected for you.</source>
        <translation>Nur ein Zug ist möglich. Er ist für dich ausgewählt.</translation>
    </message>
    <message>
        <source>These cards must be played. They are selected for you.</source>
        <translation>Diese Karten müssen gespielt werden. Sie sind ausgewählt.</translation>
    </message>
    <message>
        <source>Only the bright cards can be played.</source>
        <translation>Nur die hellen Karten sind spielbar.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>Ask for a seat</source>
        <translation>Um einen Platz bitten</translation>
    </message>
    <message>
        <source>Not your turn.</source>
        <translation>Du bist nicht am Zug.</translation>
    </message>
    <message>
        <source>Those cards do not make a play. Try a single, pair, three, or five cards.</source>
        <translation>Diese Karten ergeben keinen Zug. Versuche eine Einzelkarte, ein Paar, einen Drilling oder fünf Karten.</translation>
    </message>
    <message>
        <source>The first play must include the 3 of clubs.</source>
        <translation>Der erste Zug muss die Kreuz 3 enthalten.</translation>
    </message>
    <message>
        <source>Beat the %1 or pass.</source>
        <translation>Schlage: %1 – oder passe.</translation>
    </message>
    <message>
        <source>That play is not available.</source>
        <translation>Dieser Zug ist nicht möglich.</translation>
    </message>
    <message>
        <source>Four of a kind!</source>
        <translation>Vierling!</translation>
    </message>
    <message>
        <source>Straight flush!</source>
        <translation>Straight Flush!</translation>
    </message>
    <message>
        <source>Time's up · passed</source>
        <translation>Zeit abgelaufen · gepasst</translation>
    </message>
    <message>
        <source>Time's up · played for you</source>
        <translation>Zeit abgelaufen · für dich gespielt</translation>
    </message>
    <message>
        <source>Round %1 · you %2</source>
        <translation>Runde %1 · du %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>%1 Rules</source>
        <translation>Regeln: %1</translation>
    </message>
    <message>
        <source>%1 ran out of time</source>
        <translation>%1 hat die Zeit überschritten</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Runde vorbei</translation>
    </message>
    <message>
        <source>You hold the 3 of clubs: lead with it</source>
        <translation>Du hast die Kreuz-3: spiel sie aus</translation>
    </message>
    <message>
        <source>Your lead. Play anything.</source>
        <translation>Du spielst aus. Spiel, was du willst.</translation>
    </message>
    <message>
        <source>Beat the %1, or pass</source>
        <translation>Schlage: %1 – oder passe</translation>
    </message>
    <message>
        <source>Autopilot is playing for you…</source>
        <translation>Der Autopilot spielt für dich…</translation>
    </message>
    <message>
        <source>%1 is thinking…</source>
        <translation>%1 überlegt…</translation>
    </message>
    <message>
        <source>You lead with the 3 of clubs</source>
        <translation>Du spielst mit der Kreuz-3 aus</translation>
    </message>
    <message>
        <source>You lead</source>
        <translation>Du spielst aus</translation>
    </message>
    <message>
        <source>%1 leads with the 3 of clubs</source>
        <translation>%1 spielt mit der Kreuz-3 aus</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1 spielt aus</translation>
    </message>
    <message>
        <source>You went out first!</source>
        <translation>Du bist als Erster raus!</translation>
    </message>
    <message>
        <source>%1 went out first</source>
        <translation>%1 ist als Erster raus</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>A computer player takes your seat.</source>
        <translation>Ein Computerspieler übernimmt deinen Platz.</translation>
    </message>
    <message>
        <source>The table closes for everyone.</source>
        <translation>Der Tisch wird für alle geschlossen.</translation>
    </message>
    <message>
        <source>The running score will be lost.</source>
        <translation>Der laufende Punktestand geht verloren.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>raus</translation>
    </message>
    <message>
        <source>A sharp player would pass here.</source>
        <translation>Ein guter Spieler würde hier passen.</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSE</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Next Round</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>Waiting for the host…</source>
        <translation>Warte auf den Gastgeber…</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>Dieses Spiel verlassen?</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <translation>Spiel verlassen</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the four seats.</source>
        <translation>Diese Wiederholung ist beschädigt: Der Platz des Spielers ist keiner der vier Plätze.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's dealt hands are not four hands of 13 different cards.</source>
        <translation>Diese Wiederholung ist beschädigt: Die ausgeteilten Blätter einer Runde sind nicht vier Blätter mit je 13 verschiedenen Karten.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's result does not have a score for every seat.</source>
        <translation>Diese Wiederholung ist beschädigt: Das Ergebnis einer Runde hat nicht für jeden Platz eine Punktzahl.</translation>
    </message>
    <message>
        <source>This replay is damaged: it holds no round that can be shown.</source>
        <translation>Diese Wiederholung ist beschädigt: Sie enthält keine Runde, die gezeigt werden kann.</translation>
    </message>
    <message>
        <source>There is no stored Big Two replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Es gibt noch keine gespeicherte Big-Two-Wiederholung. Schalte die Aufzeichnung in den Einstellungen ein und spiele eine Runde.</translation>
    </message>
    <message>
        <source>This replay could not be found or read.</source>
        <translation>Diese Wiederholung wurde nicht gefunden oder konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The first team wins the deal</source>
        <translation>Das erste Team gewinnt die Runde</translation>
    </message>
    <message>
        <source>The second team wins the deal</source>
        <translation>Das zweite Team gewinnt die Runde</translation>
    </message>
    <message>
        <source>Deal %1 of %2 · trick %3</source>
        <translation>Runde %1 von %2 · Stich %3</translation>
    </message>
    <message>
        <source>%1 chose no trump suit</source>
        <translation>%1 hat keine Trumpffarbe gewählt</translation>
    </message>
    <message>
        <source>%1 chose %2 as trump</source>
        <translation>%1 hat %2 als Trumpf gewählt</translation>
    </message>
    <message>
        <source>%1 buried the bottom</source>
        <translation>%1 hat den Stock abgelegt</translation>
    </message>
    <message>
        <source>Nobody declared. %1 is the banker and chooses the trump suit.</source>
        <translation>Niemand hat angesagt. %1 ist Bankhalter und wählt die Trumpffarbe.</translation>
    </message>
    <message>
        <source>A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>Eine Wiederholung zeigt das ganze Match noch einmal aus den aufgezeichneten Karten, Zug für Zug. Nichts wird geraten und kein Computerspieler gefragt: Es ist genau das, was geschah.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to start that deal.</source>
        <translation>Mit den Pfeilen gehst du Zug für Zug oder Stich für Stich weiter, mit dem Regler springst du zu einem Stich, und tippst du auf eine Rundennummer, beginnt diese Runde.</translation>
    </message>
    <message>
        <source>This game was recorded on a friend's device, so only that player's own cards are known.</source>
        <translation>Dieses Spiel wurde auf dem Gerät eines Freundes aufgezeichnet, daher sind nur die eigenen Karten dieses Spielers bekannt.</translation>
    </message>
    <message>
        <source>This replay holds no deal to show.</source>
        <translation>Diese Wiederholung enthält keine Runde, die sich zeigen ließe.</translation>
    </message>
    <message>
        <source>There is no stored Shengji replay yet. Turn on recording in the settings and play a deal.</source>
        <translation>Es gibt noch keine gespeicherte Shengji-Wiederholung. Schalte die Aufzeichnung in den Einstellungen ein und spiele eine Runde.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runde %1 von %2</translation>
    </message>
    <message>
        <source>The cards are dealt. Everyone's hand is face up.</source>
        <translation>Die Karten sind ausgeteilt. Alle Blätter liegen offen.</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Du passt</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 passt</translation>
    </message>
    <message>
        <source>You play</source>
        <translation>Du spielst</translation>
    </message>
    <message>
        <source>%1 plays</source>
        <translation>%1 spielt</translation>
    </message>
    <message>
        <source>You win the round</source>
        <translation>Du gewinnst die Runde</translation>
    </message>
    <message>
        <source>%1 wins the round</source>
        <translation>%1 gewinnt die Runde</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>DRAN</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Stich</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>Vorheriger Stich</translation>
    </message>
    <message>
        <source>Previous play</source>
        <translation>Vorheriger Zug</translation>
    </message>
    <message>
        <source>Next play</source>
        <translation>Nächster Zug</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>Nächster Stich</translation>
    </message>
    <message>
        <source>Hide other hands</source>
        <translation>Andere Blätter verdecken</translation>
    </message>
    <message>
        <source>Show all hands</source>
        <translation>Alle Blätter zeigen</translation>
    </message>
    <message>
        <source>A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>Eine Wiederholung zeigt das ganze Spiel noch einmal aus den aufgezeichneten Karten, Zug für Zug. Nichts wird geraten und kein Computerspieler gefragt: Es ist genau das, was geschah.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round.</source>
        <translation>Mit den Pfeilen gehst du Zug für Zug oder Stich für Stich weiter, mit dem Regler springst du zu einem Stich, und tippst du auf eine Rundennummer, beginnt diese Runde.</translation>
    </message>
    <message>
        <source>Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.</source>
        <translation>Offene Blätter zeigen die Karten aller Spieler. Verdecke sie, um das Spiel so zu sehen, wie der Spieler es sah.</translation>
    </message>
    <message>
        <source>This replay cannot be shown</source>
        <translation>Diese Wiederholung kann nicht gezeigt werden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Watch the Computers Play</source>
        <translation>Den Computern zusehen</translation>
    </message>
    <message>
        <source>Pick a game and sit back. Pause, speed it up, or take a seat any time.</source>
        <translation>Wähle ein Spiel und lehn dich zurück. Pausiere, beschleunige oder setz dich jederzeit an den Tisch.</translation>
    </message>
    <message>
        <source>Chinese games</source>
        <translation>Chinesische Spiele</translation>
    </message>
    <message>
        <source>Western games</source>
        <translation>Westliche Spiele</translation>
    </message>
    <message>
        <source>Sit &amp; Go</source>
        <translation>Sit &amp; Go</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>A saved game will be replaced</source>
        <translation>Ein gespeichertes Spiel wird ersetzt</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.</source>
        <translation>Du hast ein gespeichertes Pokerspiel. Ein neues ersetzt es. Um es zu behalten, setze es stattdessen im Pokerraum fort.</translation>
    </message>
    <message>
        <source>You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead.</source>
        <translation>Du hast ein gespeichertes Spiel %1. Ein neues ersetzt es. Um es zu behalten, setze es stattdessen im Kartenraum fort.</translation>
    </message>
    <message>
        <source>Card Room</source>
        <translation>Kartenraum</translation>
    </message>
    <message>
        <source>Vadedod Ored Ireze</source>
        <translation>Vadedod Ored Ireze</translation>
    </message>
    <message>
        <source>Solitaire, Big Two, Dou Dizhu, Shengji and Chinese Poker. Play the computer, or set up a table and let friends nearby join.</source>
        <translation>Solitär, Big Two, Dou Dizhu, Shengji und Chinesisches Poker. Spiel gegen den Computer oder eröffne einen Tisch, an den sich Freunde in der Nähe setzen.</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em and Twenty-One: tournaments, cash tables and the dealer&apos;s table, with the computer or friends nearby.</source>
        <translation>Texas Hold&apos;em und Einundzwanzig: Turniere, Cash-Tische und der Tisch mit Dealer, gegen den Computer oder mit Freunden in der Nähe.</translation>
    </message>
    <message>
        <source>Pick a door. Every room plays differently.</source>
        <translation>Wähle eine Tür. Jeder Raum spielt sich anders.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>No ads</source>
        <translation>Keine Werbung</translation>
    </message>
    <message>
        <source>Play money</source>
        <translation>Spielgeld</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The dealer, %1</source>
        <translation>Der Dealer, %1</translation>
    </message>
    <message>
        <source>Dealers on duty today</source>
        <translation>Heute im Dienst</translation>
    </message>
    <message>
        <source>Level %1, %2 belt</source>
        <translation>Stufe %1, %2gurt</translation>
    </message>
    <message>
        <source>%1 belt</source>
        <translation>%1gurt</translation>
    </message>
    <message>
        <source>%1 / %2 XP to level %3</source>
        <translation>%1 / %2 EP bis Stufe %3</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Daily bonus ready</source>
        <translation>Tagesbonus bereit</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novize</translation>
    </message>
    <message>
        <source>Disciple</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Krieger</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>The hand history is full. The next hand replaces the oldest one (starred hands are kept).</source>
        <translation>Der Handverlauf ist voll. Die nächste Hand ersetzt die älteste (markierte Hände bleiben erhalten).</translation>
    </message>
    <message>
        <source>The history is full. The next recording replaces the oldest one.</source>
        <translation>Der Verlauf ist voll. Die nächste Aufzeichnung ersetzt die älteste.</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.</source>
        <translation>Noch keine gespeicherten Spiele. Schalte die Aufzeichnung ein (in den Einstellungen oder beim Einrichten eines Tisches), dann werden deine Spiele hier aufbewahrt.</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message>
        <source>Share log</source>
        <translation>Protokoll teilen</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Protokoll kopiert</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Nicht beendet</translation>
    </message>
    <message>
        <source>levels %1 – %2</source>
        <translation>Stufen %1 – %2</translation>
    </message>
    <message>
        <source>partial view</source>
        <translation>Teilansicht</translation>
    </message>
    <message>
        <source>from a saved game</source>
        <translation>aus einem gespeicherten Spiel</translation>
    </message>
    <message>
        <source>First team won</source>
        <translation>Erstes Team hat gewonnen</translation>
    </message>
    <message>
        <source>Second team won</source>
        <translation>Zweites Team hat gewonnen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Set up a table</source>
        <translation>Tisch einrichten</translation>
    </message>
    <message>
        <source>Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.</source>
        <translation>Wähle das Spiel. Spiele dann sofort gegen den Computer oder warte, bis andere dazukommen. Leere Plätze spielt der Computer, und wer später kommt, kann einen dieser Plätze übernehmen oder einfach zuschauen.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em</source>
        <translation>Texas Hold&apos;em</translation>
    </message>
    <message>
        <source>Twenty-One</source>
        <translation>Einundzwanzig</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Cash table</source>
        <translation>Cash-Tisch</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Record this game</source>
        <translation>Dieses Spiel aufzeichnen</translation>
    </message>
    <message>
        <source>Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.</source>
        <translation>Jede gespielte Hand behalten, um sie im Vadedod Ored Ireze unter „Handverlauf“ erneut abzuspielen.</translation>
    </message>
    <message>
        <source>Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.</source>
        <translation>Eine Aufzeichnung dieser Sitzung behalten, um sie im Vadedod Ored Ireze unter „Spielverlauf“ erneut anzusehen.</translation>
    </message>
    <message>
        <source>Keep a replay you can watch again from Game history in the Card Room.</source>
        <translation>Eine Aufzeichnung behalten, die du im Kartenraum unter „Spielverlauf“ erneut ansehen kannst.</translation>
    </message>
    <message>
        <source>Play the Computer Now</source>
        <translation>Jetzt gegen den Computer spielen</translation>
    </message>
    <message>
        <source>Start right away. Nobody else can see this table.</source>
        <translation>Sofort loslegen. Niemand sonst sieht diesen Tisch.</translation>
    </message>
    <message>
        <source>Wait for Players</source>
        <translation>Auf Mitspieler warten</translation>
    </message>
    <message>
        <source>Open the table to people nearby. Start when you like.</source>
        <translation>Den Tisch für Leute in der Nähe öffnen. Starte, wann du willst.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Deep Stack</source>
        <translation>Deep Stack</translation>
    </message>
    <message>
        <source>1,500 chips. Blinds rise every 8 hands.</source>
        <translation>1.500 Chips. Die Blinds steigen alle 8 Hände.</translation>
    </message>
    <message>
        <source>1,000 chips. Blinds rise every 5 hands. Quick and sharp.</source>
        <translation>1.000 Chips. Die Blinds steigen alle 5 Hände. Schnell und scharf.</translation>
    </message>
    <message>
        <source>3,000 chips. Blinds rise every 10 hands. Room to outplay people.</source>
        <translation>3.000 Chips. Die Blinds steigen alle 10 Hände. Viel Raum, andere auszuspielen.</translation>
    </message>
    <message>
        <source>4 players. Shed your cards first. 2 is the highest card.</source>
        <translation>4 Spieler. Werde deine Karten als Erster los. Die 2 ist die höchste Karte.</translation>
    </message>
    <message>
        <source>3 players. Bid to be the landlord against two peasants. Bombs and the rocket.</source>
        <translation>3 Spieler. Biete, um als Grundherr gegen zwei Bauern zu spielen. Bomben und die Rakete.</translation>
    </message>
    <message>
        <source>4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.</source>
        <translation>4 Spieler, 2 Teams. Trumpf, Traktoren und Punkte. Steige von 2 bis zum Ass auf.</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.</source>
        <translation>Komm näher an 21 als der Dealer. Verdoppeln, Teilen, Versicherung. Blackjack zahlt 3 zu 2.</translation>
    </message>
    <message>
        <source>Concourse</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <source>Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.</source>
        <translation>Spiel sofort gegen den Computer oder warte, bis Freunde in der Nähe dazukommen. Freie Plätze spielt der Computer.</translation>
    </message>
    <message>
        <source>Resume %1</source>
        <translation>%1 fortsetzen</translation>
    </message>
    <message>
        <source>Their seats are kept: %1</source>
        <translation>Plätze bleiben reserviert für: %1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Sit &amp; Go tournaments and cash tables</source>
        <translation>Sit-&amp;-Go-Turniere und Cash-Tische</translation>
    </message>
    <message>
        <source>Play the computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>Start a game right away.</source>
        <translation>Starte sofort ein Spiel.</translation>
    </message>
    <message>
        <source>Discard the saved game?</source>
        <translation>Gespeichertes Spiel verwerfen?</translation>
    </message>
    <message>
        <source>The chip counts are lost.</source>
        <translation>Die Chipstände gehen verloren.</translation>
    </message>
    <message>
        <source>The scores and levels are lost.</source>
        <translation>Punkte und Stufen gehen verloren.</translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Place your bet.</source>
        <translation>Bitte setzen.</translation>
    </message>
    <message>
        <source>Here are some fresh chips.</source>
        <translation>Hier sind frische Chips.</translation>
    </message>
    <message>
        <source>New shoe.</source>
        <translation>Neuer Schlitten.</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <translation>Blackjack!</translation>
    </message>
    <message>
        <source>Insurance?</source>
        <translation>Versicherung?</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <translation>Der Dealer hat Blackjack.</translation>
    </message>
    <message>
        <source>No blackjack. Play on.</source>
        <translation>Kein Blackjack. Weiter geht's.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>Der Dealer hat sich überkauft.</translation>
    </message>
    <message>
        <source>Dealer has %1.</source>
        <translation>Der Dealer hat %1.</translation>
    </message>
    <message>
        <source>That is not available now.</source>
        <translation>Das geht gerade nicht.</translation>
    </message>
    <message>
        <source>Not enough chips to double.</source>
        <translation>Nicht genug Chips zum Verdoppeln.</translation>
    </message>
    <message>
        <source>Not enough chips to split.</source>
        <translation>Nicht genug Chips zum Teilen.</translation>
    </message>
    <message>
        <source>Not enough chips for insurance.</source>
        <translation>Nicht genug Chips für die Versicherung.</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Überkauft</translation>
    </message>
    <message>
        <source>Too many.</source>
        <translation>Zu viel.</translation>
    </message>
    <message>
        <source>Twenty-one!</source>
        <translation>Einundzwanzig!</translation>
    </message>
    <message>
        <source>Time's up · stand</source>
        <translation>Zeit abgelaufen · stehen</translation>
    </message>
    <message>
        <source>Blackjack · +%1</source>
        <translation>Blackjack · +%1</translation>
    </message>
    <message>
        <source>You win · +%1</source>
        <translation>Gewonnen · +%1</translation>
    </message>
    <message>
        <source>Tap a card first, then a row.</source>
        <translation>Tippe zuerst auf eine Karte, dann auf eine Reihe.</translation>
    </message>
    <message>
        <source>The %1 is full.</source>
        <translation>%1: kein Platz mehr.</translation>
    </message>
    <message>
        <source>Throw one card away.</source>
        <translation>Wirf eine Karte ab.</translation>
    </message>
    <message>
        <source>Tap the card to throw away.</source>
        <translation>Tippe auf die Karte, die du abwerfen willst.</translation>
    </message>
    <message>
        <source>Nothing is thrown away this turn.</source>
        <translation>In diesem Zug wird nichts abgeworfen.</translation>
    </message>
    <message>
        <source>Place every card (and throw one away) first.</source>
        <translation>Lege zuerst alle Karten (und wirf eine ab).</translation>
    </message>
    <message>
        <source>Only the %1 has room: placed for you.</source>
        <translation>%1 hat als einzige Platz: für dich gelegt.</translation>
    </message>
    <message>
        <source>The last card is the one to throw away.</source>
        <translation>Die letzte Karte ist die, die du abwirfst.</translation>
    </message>
    <message>
        <source>Suggestion: %1.</source>
        <translation>Vorschlag: %1.</translation>
    </message>
    <message>
        <source>Suggestion: %1; throw away %2.</source>
        <translation>Vorschlag: %1; wirf %2 ab.</translation>
    </message>
    <message>
        <source>Time&apos;s up · placed for you</source>
        <translation>Zeit abgelaufen · für dich gelegt</translation>
    </message>
    <message>
        <source>Fantasyland!</source>
        <translation>Fantasyland!</translation>
    </message>
    <message>
        <source>Foul · %1</source>
        <translation>Foul · %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Filz</translation>
    </message>
    <message>
        <source>The table cloth and rail</source>
        <translation>Tischtuch und Bande</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Four-colour suits are easier to tell apart at a glance</source>
        <translation>Mit vierfarbigem Deck sind die Farben auf einen Blick leichter zu unterscheiden</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <translation>Vierfarbiges Deck</translation>
    </message>
    <message>
        <source>Larger cards</source>
        <translation>Größere Karten</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>How you look at the table</source>
        <translation>So sieht man dich am Tisch</translation>
    </message>
    <message>
        <source>Players at a nearby table see a picture made from your name.</source>
        <translation>Spieler an einem Tisch in der Nähe sehen ein Bild, das aus deinem Namen entsteht.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Initialen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>On duty today</source>
        <translation>Heute im Dienst</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Belohnungen</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Tagesbonus</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Abgeholt</translation>
    </message>
    <message>
        <source>Claim +%1</source>
        <translation>Abholen +%1</translation>
    </message>
    <message>
        <source>Today&apos;s missions</source>
        <translation>Heutige Aufgaben</translation>
    </message>
    <message>
        <source>New ones every day</source>
        <translation>Jeden Tag neue</translation>
    </message>
    <message>
        <source>Belts</source>
        <translation>Gürtel</translation>
    </message>
    <message>
        <source>Rank by level</source>
        <translation>Rang nach Stufe</translation>
    </message>
    <message>
        <source>Opens next</source>
        <translation>Als Nächstes frei</translation>
    </message>
    <message>
        <source>Style items you unlock by levelling up</source>
        <translation>Stilelemente, die du mit höheren Stufen freischaltest</translation>
    </message>
    <message>
        <source>Everything is unlocked.</source>
        <translation>Alles ist freigeschaltet.</translation>
    </message>
    <message>
        <source>Open Style</source>
        <translation>Stil öffnen</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Erfolge</translation>
    </message>
    <message>
        <source>%1 of %2 earned · +%3 XP each</source>
        <translation>%1 von %2 erreicht · je +%3 EP</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Freundlich</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Gewieft</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 von %2 · %3</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>Platz %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 XP in all · %2 to level %3</source>
        <translation>%1 EP insgesamt · %2 bis Stufe %3</translation>
    </message>
    <message>
        <source>Next rank: %1, at level %2</source>
        <translation>Nächster Rang: %1, ab Stufe %2</translation>
    </message>
    <message>
        <source>Next belt: %1, at level %2</source>
        <translation>Nächster Gürtel: %1, ab Stufe %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Start a streak</source>
        <translation>Starte eine Serie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>Nach Spiel</translation>
    </message>
    <message>
        <source>Tap a game for its own numbers. Hold&apos;em counts hands; the other games count rounds or finished games.</source>
        <translation>Tippe auf ein Spiel für seine eigenen Zahlen. Hold&apos;em zählt Hände, die anderen Spiele Runden oder beendete Partien.</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Gespielte Hände</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Größter gewonnener Pot</translation>
    </message>
    <message>
        <source>Best hand won</source>
        <translation>Beste Gewinnhand</translation>
    </message>
    <message>
        <source>How you play at Hold&apos;em</source>
        <translation>Wie du Hold&apos;em spielst</translation>
    </message>
    <message>
        <source>From the hands you recorded in Hand History (recording is off until you turn it on).</source>
        <translation>Aus den Händen, die du im Handverlauf aufgezeichnet hast (die Aufzeichnung ist aus, bis du sie einschaltest).</translation>
    </message>
    <message>
        <source>Hold&apos;em tournaments</source>
        <translation>Hold&apos;em-Turniere</translation>
    </message>
    <message>
        <source>Best finish</source>
        <translation>Beste Platzierung</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Noch keine Spiele gespielt.</translation>
    </message>
    <message>
        <source>Chips won or lost, in all</source>
        <translation>Chips gewonnen oder verloren, insgesamt</translation>
    </message>
    <message>
        <source>Points, in all</source>
        <translation>Punkte insgesamt</translation>
    </message>
    <message>
        <source>Best round</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Chips now</source>
        <translation>Chips jetzt</translation>
    </message>
    <message>
        <source>Most chips ever</source>
        <translation>Höchster Chipstand</translation>
    </message>
    <message>
        <source>Play 10 hands to see your style.</source>
        <translation>Spiele 10 Hände, um deinen Stil zu sehen.</translation>
    </message>
    <message>
        <source>Loose and passive: you see many flops and call a lot.</source>
        <translation>Locker und passiv: Du siehst viele Flops und gehst oft mit.</translation>
    </message>
    <message>
        <source>Tight and careful: you wait for good hands.</source>
        <translation>Tight und vorsichtig: Du wartest auf gute Hände.</translation>
    </message>
    <message>
        <source>Loose and aggressive: you play many hands and push.</source>
        <translation>Locker und aggressiv: Du spielst viele Hände und machst Druck.</translation>
    </message>
    <message>
        <source>Tight and aggressive: few hands, played hard.</source>
        <translation>Tight und aggressiv: wenige Hände, hart gespielt.</translation>
    </message>
    <message>
        <source>%1 felt</source>
        <translation>%1-Filz</translation>
    </message>
    <message>
        <source>%1 avatar frame</source>
        <translation>%1-Avatarrahmen</translation>
    </message>
    <message>
        <source>%1, opens at level %2</source>
        <translation>%1, frei ab Stufe %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Show the dealer</source>
        <translation>Dealer zeigen</translation>
    </message>
    <message>
        <source>Recording is off until you turn it on. Games against the computer that you only watch are never recorded.</source>
        <translation>Die Aufzeichnung ist aus, bis du sie einschaltest. Spiele des Computers, denen du nur zusiehst, werden nie aufgezeichnet.</translation>
    </message>
    <message>
        <source>Record my games</source>
        <translation>Meine Spiele aufzeichnen</translation>
    </message>
    <message>
        <source>Clear game history</source>
        <translation>Spielverlauf löschen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.</source>
        <translation>Wenn die Zeit abläuft, wird gecheckt, wenn möglich, sonst gepasst. Der Dealer gibt die nächste Hand immer von selbst. Die Kartenspiele (Big Two, Dou Dizhu, Shengji) nutzen dieselbe Uhr: Läuft sie ab, wird ein sicherer Zug für dich gespielt.</translation>
    </message>
    <message>
        <source>Odds coach</source>
        <translation>Odds-Coach</translation>
    </message>
    <message>
        <source>Shows your chance to win and whether the price to call is worth it.</source>
        <translation>Zeigt deine Gewinnchance und ob sich der Preis fürs Mitgehen lohnt.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Level and Rewards</source>
        <translation>Stufe und Belohnungen zurücksetzen</translation>
    </message>
    <message>
        <source>Delete all saved games?</source>
        <translation>Alle gespeicherten Spiele löschen?</translation>
    </message>
    <message>
        <source>Every recorded game and Hold&apos;em hand is removed from this device, starred ones too.</source>
        <translation>Jedes aufgezeichnete Spiel und jede Hold&apos;em-Hand wird von diesem Gerät entfernt, auch markierte.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Reset your level, belt, missions and achievements?</source>
        <translation>Stufe, Gürtel, Aufgaben und Erfolge zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Alle Statistiken zurücksetzen?</translation>
    </message>
    <message>
        <source>Your Hold&apos;em figures and every card game&apos;s records are cleared, and your chips go back to 1,000. Your level and rewards stay.</source>
        <translation>Deine Hold&apos;em-Zahlen und die Bilanzen aller Kartenspiele werden gelöscht, und deine Chips gehen auf 1.000 zurück. Stufe und Belohnungen bleiben.</translation>
    </message>
    <message>
        <source>Hands analysed</source>
        <translation>Ausgewertete Hände</translation>
    </message>
    <message>
        <source>Hands you play</source>
        <translation>Gespielte Hände</translation>
    </message>
    <message>
        <source>Raise before the flop</source>
        <translation>Erhöhung vor dem Flop</translation>
    </message>
    <message>
        <source>See the flop</source>
        <translation>Flop gesehen</translation>
    </message>
    <message>
        <source>Raises per call after the flop</source>
        <translation>Erhöhungen pro Call nach dem Flop</translation>
    </message>
    <message>
        <source>Showdowns won</source>
        <translation>Gewonnene Showdowns</translation>
    </message>
    <message>
        <source>Could not connect to the table. Check that this computer is on the same local network as the host and that the Avahi service is running, and try again.</source>
        <translation>Verbindung zum Tisch nicht möglich. Prüfe, ob dieser Computer im selben lokalen Netzwerk wie der Gastgeber ist und der Avahi-Dienst läuft, und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.</source>
        <translation>Andere können diesen Tisch nicht sehen: Tische in der Nähe brauchen den Avahi-Dienst (avahi-daemon) auf diesem Computer.</translation>
    </message>
    <message>
        <source>Others cannot see this table. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>Andere können diesen Tisch nicht sehen. Prüfe, ob der Avahi-Dienst läuft und dieser Computer im selben lokalen Netzwerk wie die anderen Spieler ist.</translation>
    </message>
    <message>
        <source>Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.</source>
        <translation>Tische in der Nähe brauchen den Avahi-Dienst (avahi-daemon), der auf diesem Computer nicht läuft.</translation>
    </message>
    <message>
        <source>Nearby tables are not available: a part of this program is missing. Installing it again may help.</source>
        <translation>Tische in der Nähe sind nicht verfügbar: Ein Teil dieses Programms fehlt. Eine erneute Installation kann helfen.</translation>
    </message>
    <message>
        <source>Could not search for tables. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>Suche nach Tischen nicht möglich. Prüfe, ob der Avahi-Dienst läuft und dieser Computer im selben lokalen Netzwerk wie die anderen Spieler ist.</translation>
    </message>
    <message>
        <source>Nobody bid. New deal.</source>
        <translation>Niemand hat geboten. Es wird neu gegeben.</translation>
    </message>
    <message>
        <source>You are the landlord</source>
        <translation>Du bist der Grundherr</translation>
    </message>
    <message>
        <source>%1 is the landlord</source>
        <translation>%1 ist der Grundherr</translation>
    </message>
    <message>
        <source>Bomb!  ×2</source>
        <translation>Bombe!  ×2</translation>
    </message>
    <message>
        <source>Rocket!  ×2</source>
        <translation>Rakete!  ×2</translation>
    </message>
    <message>
        <source>Spring!  ×2</source>
        <translation>Frühling!  ×2</translation>
    </message>
    <message>
        <source>Reverse spring!  ×2</source>
        <translation>Umgekehrter Frühling!  ×2</translation>
    </message>
    <message>
        <source>Time's up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Too weak.</source>
        <translation>Zu schwach.</translation>
    </message>
    <message>
        <source>BUBBLE</source>
        <translation>BUBBLE</translation>
    </message>
    <message>
        <source>IN THE MONEY</source>
        <translation>IM GELD</translation>
    </message>
    <message>
        <source>HEADS-UP</source>
        <translation>HEADS-UP</translation>
    </message>
    <message>
        <source>The next player out finishes without a prize.</source>
        <translation>Wer als Nächstes ausscheidet, geht leer aus.</translation>
    </message>
    <message>
        <source>Everyone left has won something.</source>
        <translation>Alle Verbliebenen haben etwas gewonnen.</translation>
    </message>
    <message>
        <source>Two players left.</source>
        <translation>Noch zwei Spieler.</translation>
    </message>
    <message>
        <source>Check / Fold</source>
        <translation>Checken / Passen</translation>
    </message>
    <message>
        <source>Call any</source>
        <translation>Alles mitgehen</translation>
    </message>
    <message>
        <source>All in!</source>
        <translation>All-in!</translation>
    </message>
    <message>
        <source>What a pot!</source>
        <translation>Was für ein Pot!</translation>
    </message>
    <message>
        <source>The bubble!</source>
        <translation>Die Bubble!</translation>
    </message>
    <message>
        <source>In the money</source>
        <translation>Im Geld</translation>
    </message>
    <message>
        <source>Heads-up!</source>
        <translation>Heads-up!</translation>
    </message>
    <message>
        <source>Blinds up!</source>
        <translation>Blinds steigen!</translation>
    </message>
    <message>
        <source>BLINDS UP</source>
        <translation>BLINDS STEIGEN</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>A big one!</source>
        <translation>Ein großer!</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>Champion!</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Flop</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>River</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Danke schön!</translation>
    </message>
    <message>
        <source>Thanks, %1!</source>
        <translation>Danke, %1!</translation>
    </message>
    <message>
        <source>friend</source>
        <translation>Freund</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Züge %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Your game is saved. You can pick it up where you left off.</source>
        <translation>Dein Spiel ist gespeichert. Du kannst dort weitermachen, wo du aufgehört hast.</translation>
    </message>
    <message>
        <source>Deal Again</source>
        <translation>Noch mal von vorn</translation>
    </message>
    <message>
        <source>New Deal</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>New Deal · %1</source>
        <translation>Neues Spiel · %1</translation>
    </message>
    <message>
        <source>Winnable Deal</source>
        <translation>Lösbares Spiel</translation>
    </message>
    <message>
        <source>Daily Deal</source>
        <translation>Spiel des Tages</translation>
    </message>
    <message>
        <source>Watch It Solve Itself</source>
        <translation>Automatisch lösen lassen</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>The next deal starts by itself.</source>
        <translation>Das nächste Spiel beginnt von selbst.</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Lösbar</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tagesspiel</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>So wenige Züge wie nie!</translation>
    </message>
    <message>
        <source>New best score!</source>
        <translation>Neuer Punkterekord!</translation>
    </message>
    <message>
        <source>No moves left. Try undo, or start a new game.</source>
        <translation>Keine Züge mehr. Nimm einen Zug zurück oder starte ein neues Spiel.</translation>
    </message>
    <message>
        <source>%1 is deciding…</source>
        <translation>%1 überlegt…</translation>
    </message>
    <message>
        <source>Highest bid is %1. Outbid it or pass.</source>
        <translation>Höchstes Gebot ist %1. Überbiete es oder passe.</translation>
    </message>
    <message>
        <source>Bid 1, 2 or 3 to be the landlord, or pass</source>
        <translation>Biete 1, 2 oder 3, um Grundherr zu werden, oder passe</translation>
    </message>
    <message>
        <source>BID %1</source>
        <translation>GEBOT %1</translation>
    </message>
    <message>
        <source>NO BID</source>
        <translation>KEIN GEBOT</translation>
    </message>
    <message>
        <source>LANDLORD</source>
        <translation>GRUNDHERR</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>Grundherr</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>You bid %1</source>
        <translation>Du bietest %1</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>Gebot %1</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Du hast gepasst</translation>
    </message>
    <message>
        <source>The landlord wins</source>
        <translation>Der Grundherr gewinnt</translation>
    </message>
    <message>
        <source>The peasants win</source>
        <translation>Die Bauern gewinnen</translation>
    </message>
    <message>
        <source>Spring ×2</source>
        <translation>Frühling ×2</translation>
    </message>
    <message>
        <source>landlord</source>
        <translation>Grundherr</translation>
    </message>
    <message>
        <source>peasant</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>Landlord's three</source>
        <translation>Karten des Grundherrn</translation>
    </message>
    <message>
        <source>Extra three</source>
        <translation>Drei Extrakarten</translation>
    </message>
    <message>
        <source>No bid</source>
        <translation>Kein Gebot</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>The connection to the online account failed.</source>
        <translation>Die Verbindung zum Online-Konto ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The online account refused the address or password. Check them in Settings.</source>
        <translation>Das Online-Konto hat Adresse oder Passwort abgelehnt. Prüfe sie in den Einstellungen.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted, so the connection was not made.</source>
        <translation>Dem Zertifikat des Servers kann nicht vertraut werden, daher wurde keine Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>Could not reach the server of the online account.</source>
        <translation>Der Server des Online-Kontos ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The connection to the online account was lost.</source>
        <translation>Die Verbindung zum Online-Konto wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The message is too large to send.</source>
        <translation>Die Nachricht ist zu groß zum Senden.</translation>
    </message>
    <message>
        <source>Online play is not available: a part of this program is missing. Installing it again may help.</source>
        <translation>Online-Spiele sind nicht verfügbar: Ein Teil dieses Programms fehlt. Eine erneute Installation kann helfen.</translation>
    </message>
    <message>
        <source>Could not set up the online table.</source>
        <translation>Der Online-Tisch konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>ALL IN</source>
        <translation>ALL-IN</translation>
    </message>
    <message>
        <source>Says %1</source>
        <translation>Sagt %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>%1 senden</translation>
    </message>
    <message>
        <source>Tip the dealer · %1</source>
        <translation>Dem Dealer Trinkgeld geben · %1</translation>
    </message>
    <message>
        <source>Tip the dealer between hands</source>
        <translation>Trinkgeld für den Dealer zwischen den Händen</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the three seats.</source>
        <translation>Diese Wiederholung ist beschädigt: Der Platz des Spielers ist keiner der drei Plätze.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.</source>
        <translation>Diese Wiederholung ist beschädigt: Die Karten einer Runde sind nicht drei Blätter zu 17 und 3 Extrakarten aus einem Kartenspiel.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's result does not name its seats or score every seat.</source>
        <translation>Diese Wiederholung ist beschädigt: Das Ergebnis einer Runde nennt seine Plätze nicht oder wertet nicht jeden Platz.</translation>
    </message>
    <message>
        <source>There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Es gibt noch keine gespeicherte Dou-Dizhu-Wiederholung. Schalte die Aufzeichnung in den Einstellungen ein und spiele eine Runde.</translation>
    </message>
    <message>
        <source>You pass on the bid</source>
        <translation>Du passt beim Bieten</translation>
    </message>
    <message>
        <source>%1 passes on the bid</source>
        <translation>%1 passt beim Bieten</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 bietet %2</translation>
    </message>
    <message>
        <source>You play a bomb!</source>
        <translation>Du spielst eine Bombe!</translation>
    </message>
    <message>
        <source>%1 plays a bomb!</source>
        <translation>%1 spielt eine Bombe!</translation>
    </message>
    <message>
        <source>You win as landlord</source>
        <translation>Du gewinnst als Grundherr</translation>
    </message>
    <message>
        <source>%1 wins as landlord</source>
        <translation>%1 gewinnt als Grundherr</translation>
    </message>
    <message>
        <source>Landlord: %1</source>
        <translation>Grundherr: %1</translation>
    </message>
    <message>
        <source>%1: no bid</source>
        <translation>%1: kein Gebot</translation>
    </message>
    <message>
        <source>%1: bid %2</source>
        <translation>%1: Gebot %2</translation>
    </message>
    <message>
        <source>The landlord wins the round</source>
        <translation>Der Grundherr gewinnt die Runde</translation>
    </message>
    <message>
        <source>The peasants win the round</source>
        <translation>Die Bauern gewinnen die Runde</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>Frühling</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Gebot</translation>
    </message>
    <message>
        <source>%1 declines insurance</source>
        <translation>%1 lehnt die Versicherung ab</translation>
    </message>
    <message>
        <source>%1 doubles down</source>
        <translation>%1 verdoppelt</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 nimmt eine Karte</translation>
    </message>
    <message>
        <source>%1 splits</source>
        <translation>%1 teilt</translation>
    </message>
    <message>
        <source>%1 stands</source>
        <translation>%1 bleibt stehen</translation>
    </message>
    <message>
        <source>%1 surrenders</source>
        <translation>%1 gibt auf</translation>
    </message>
    <message>
        <source>%1 takes insurance</source>
        <translation>%1 versichert sich</translation>
    </message>
    <message>
        <source>A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened.</source>
        <translation>Eine Wiederholung zeigt die Runden noch einmal aus den aufgezeichneten Karten und Entscheidungen, eine nach der anderen. Nichts wird geraten: Es ist genau das, was geschehen ist.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 setzen</translation>
    </message>
    <message>
        <source>BJ</source>
        <translation>BJ</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <translation>BLACKJACK</translation>
    </message>
    <message>
        <source>BLACKJACK +%1</source>
        <translation>BLACKJACK +%1</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>BLACKJACK ZAHLT 3 ZU 2</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>ÜBERKAUFT</translation>
    </message>
    <message>
        <source>BUST %1</source>
        <translation>ÜBERKAUFT %1</translation>
    </message>
    <message>
        <source>Basic strategy says: double down.</source>
        <translation>Die Grundstrategie sagt: verdoppeln.</translation>
    </message>
    <message>
        <source>Basic strategy says: hit.</source>
        <translation>Die Grundstrategie sagt: Karte nehmen.</translation>
    </message>
    <message>
        <source>Basic strategy says: split.</source>
        <translation>Die Grundstrategie sagt: teilen.</translation>
    </message>
    <message>
        <source>Basic strategy says: stand.</source>
        <translation>Die Grundstrategie sagt: stehen bleiben.</translation>
    </message>
    <message>
        <source>Basic strategy says: surrender.</source>
        <translation>Die Grundstrategie sagt: aufgeben.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Bust · %1</source>
        <translation>Überkauft · %1</translation>
    </message>
    <message>
        <source>Clear bet</source>
        <translation>Einsatz löschen</translation>
    </message>
    <message>
        <source>DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1</source>
        <translation>DEALER STEHT AUF 17 · VERSICHERUNG ZAHLT 2 ZU 1</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>VERDOPPELT</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Es wird gegeben…</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Hand %1: you have %2 against a %3</source>
        <translation>Hand %1: Du hast %2 gegen eine %3</translation>
    </message>
    <message>
        <source>Hide the hole card</source>
        <translation>Verdeckte Karte verbergen</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <translation>Versicherung %1</translation>
    </message>
    <message>
        <source>Insure for %1</source>
        <translation>Für %1 versichern</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <translation>VERLOREN %1</translation>
    </message>
    <message>
        <source>You are %1 in chips.</source>
        <translation>Nach Chips liegst du auf dem %1 Platz.</translation>
    </message>
    <message>
        <source>You are %1 in chips · below the average.</source>
        <translation>Nach Chips liegst du auf dem %1 Platz · unter dem Durchschnitt.</translation>
    </message>
    <message>
        <source>You are %1 in chips · above the average.</source>
        <translation>Nach Chips liegst du auf dem %1 Platz · über dem Durchschnitt.</translation>
    </message>
    <message>
        <source>Play-money prizes are XP. %1 XP in all.</source>
        <translation>Die Preise werden in EP ausgezahlt: insgesamt %1 EP.</translation>
    </message>
    <message>
        <source>Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.</source>
        <translation>Jackpot ×%1: Aus dem Topf von %2 EP werden %3 EP. So ein Dreh kommt einmal unter %4 vor.</translation>
    </message>
    <message>
        <source>Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.</source>
        <translation>Die Blinds bleiben bei %1 / %2. Kauf dich für %3 wieder ein, wenn du leer bist. Nichts wird ausgezahlt; spiel, so lange du magst.</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>winner takes all</source>
        <translation>der Sieger bekommt alles</translation>
    </message>
    <message>
        <source>top three paid</source>
        <translation>die ersten drei bekommen Preise</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 EP</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 von %1</translation>
    </message>
    <message>
        <source>+%1 XP</source>
        <translation>+%1 EP</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>hands %1–%2</source>
        <translation>Hände %1–%2</translation>
    </message>
    <message>
        <source>The host can start a rematch.</source>
        <translation>Der Gastgeber kann eine Revanche starten.</translation>
    </message>
    <message>
        <source>If you give it up you keep watching, and you can ask for a seat again.</source>
        <translation>Wenn du ihn abgibst, schaust du weiter zu und kannst später wieder um einen Platz bitten.</translation>
    </message>
    <message>
        <source>Give Up the Seat</source>
        <translation>Platz abgeben</translation>
    </message>
    <message>
        <source>%1 to win</source>
        <translation>%1 Gewinnchance</translation>
    </message>
    <message>
        <source>· need %1</source>
        <translation>· nötig: %1</translation>
    </message>
    <message>
        <source>Ask %1 for the seat</source>
        <translation>%1 um den Platz bitten</translation>
    </message>
    <message>
        <source>%1 would like your seat.</source>
        <translation>%1 möchte deinen Platz.</translation>
    </message>
    <message>
        <source>Your game will be lost.</source>
        <translation>Dein Spiel geht verloren.</translation>
    </message>
    <message>
        <source>A watched table is not saved.</source>
        <translation>Tische, denen du zuschaust, werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game is saved: resume it from the Poker Room.</source>
        <translation>Der Tisch schließt für alle. Wer noch am Tisch sitzt, kehrt ins Menü zurück. Das Spiel ist gespeichert: Setze es im Pokerraum fort.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game will be lost.</source>
        <translation>Der Tisch schließt für alle. Wer noch am Tisch sitzt, kehrt ins Menü zurück. Das Spiel geht verloren.</translation>
    </message>
    <message>
        <source>Your game is saved: resume it from the Poker Room.</source>
        <translation>Dein Spiel ist gespeichert: Setze es im Pokerraum fort.</translation>
    </message>
    <message>
        <source>Your game will be lost: a table is saved once its first hand is over.</source>
        <translation>Dein Spiel geht verloren: Ein Tisch wird erst gespeichert, wenn seine erste Hand vorbei ist.</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>Handverlauf</translation>
    </message>
    <message>
        <source>Sit in for a computer player</source>
        <translation>Für einen Computerspieler einsteigen</translation>
    </message>
    <message>
        <source>Deal Now</source>
        <translation>Jetzt geben</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Where you stand</source>
        <translation>Dein Stand</translation>
    </message>
    <message>
        <source>Players left</source>
        <translation>Verbliebene Spieler</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>Deine Chips</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Preise</translation>
    </message>
    <message>
        <source>Everyone else gets 10 XP for playing.</source>
        <translation>Alle anderen bekommen 10 EP fürs Mitspielen.</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>Game info: prizes, blinds and chip counts</source>
        <translation>Spielinfo: Preise, Blinds und Chipstände</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reaktionen</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Jackpot ×%1</source>
        <translation>Jackpot ×%1</translation>
    </message>
    <message>
        <source>%1 · nearby</source>
        <translation>%1 · in der Nähe</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Ante %3 · Hand %4</source>
        <translation>Blinds %1/%2 · Ante %3 · Hand %4</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Hand %3</source>
        <translation>Blinds %1/%2 · Hand %3</translation>
    </message>
    <message>
        <source>up in %1</source>
        <translation>steigt in %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>Hand complete</source>
        <translation>Hand beendet</translation>
    </message>
    <message>
        <source>Dealing the rest…</source>
        <translation>Der Rest wird gegeben…</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto-check in %1s</source>
        <translation>Auto-Check in %1 s</translation>
    </message>
    <message>
        <source>Auto-fold in %1s</source>
        <translation>Auto-Passen in %1 s</translation>
    </message>
    <message>
        <source>+%1s · %2</source>
        <translation>+%1 s · %2</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>Setzen %1</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>All-in</source>
        <translation>All-in</translation>
    </message>
    <message>
        <source>Next hand in %1</source>
        <translation>Nächste Hand in %1</translation>
    </message>
    <message>
        <source>Rebuy %1</source>
        <translation>Rebuy %1</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>Keine Chips mehr</translation>
    </message>
    <message>
        <source>Rebuy to keep playing, or head back to the menu.</source>
        <translation>Kauf dich wieder ein, um weiterzuspielen, oder geh zurück zum Menü.</translation>
    </message>
    <message>
        <source>Waiting for a rebuy</source>
        <translation>Warten auf ein Rebuy</translation>
    </message>
    <message>
        <source>Play continues when a player buys back in or leaves.</source>
        <translation>Es geht weiter, wenn sich ein Spieler wieder einkauft oder geht.</translation>
    </message>
    <message>
        <source>You won the tournament!</source>
        <translation>Du hast das Turnier gewonnen!</translation>
    </message>
    <message>
        <source>Well played.</source>
        <translation>Gut gespielt.</translation>
    </message>
    <message>
        <source>You finished %1</source>
        <translation>Du bist %1 geworden</translation>
    </message>
    <message>
        <source>%1 won the tournament</source>
        <translation>%1 hat das Turnier gewonnen</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>The game goes on without you. You can watch from here.</source>
        <translation>Das Spiel geht ohne dich weiter. Du kannst von hier aus zuschauen.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Tisch verlassen</translation>
    </message>
    <message>
        <source>Leave the table?</source>
        <translation>Den Tisch verlassen?</translation>
    </message>
    <message>
        <source>Lose · %1</source>
        <translation>Verloren · %1</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Keine Versicherung</translation>
    </message>
    <message>
        <source>Out of chips. Take a refill.</source>
        <translation>Keine Chips mehr. Hol dir neue.</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>UNENTSCHIEDEN</translation>
    </message>
    <message>
        <source>Peek at the hole card</source>
        <translation>Verdeckte Karte ansehen</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>Vorherige Runde</translation>
    </message>
    <message>
        <source>Push. Deal again?</source>
        <translation>Unentschieden. Noch eine Runde?</translation>
    </message>
    <message>
        <source>SURR</source>
        <translation>AUFG</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation>AUFGEGEBEN</translation>
    </message>
    <message>
        <source>SURRENDER %1</source>
        <translation>AUFGEGEBEN %1</translation>
    </message>
    <message>
        <source>Sat out</source>
        <translation>Setzt aus</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Surrender · %1</source>
        <translation>Aufgegeben · %1</translation>
    </message>
    <message>
        <source>Tap chips to bet, then Deal.</source>
        <translation>Tippe auf Chips zum Setzen, dann auf Geben.</translation>
    </message>
    <message>
        <source>The cards are dealt.</source>
        <translation>Die Karten sind gegeben.</translation>
    </message>
    <message>
        <source>The chips on the table are lost.</source>
        <translation>Die Chips auf dem Tisch sind verloren.</translation>
    </message>
    <message>
        <source>The dealer plays</source>
        <translation>Der Dealer spielt</translation>
    </message>
    <message>
        <source>The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.</source>
        <translation>Der Dealer zeigt ein Ass. Die Versicherung kostet die Hälfte deines Einsatzes und zahlt 2 zu 1.</translation>
    </message>
    <message>
        <source>The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.</source>
        <translation>Die verdeckte Karte des Dealers bleibt verdeckt, bis der Dealer sie umdreht. Mit „Verdeckte Karte ansehen“ siehst du sie von Anfang an.</translation>
    </message>
    <message>
        <source>There is no stored Blackjack replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Es ist noch keine Blackjack-Wiederholung gespeichert. Schalte die Aufzeichnung in den Einstellungen ein und spiele eine Runde.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's stakes are not one for each of the three seats.</source>
        <translation>Diese Wiederholung ist beschädigt: Die Einsätze einer Runde passen nicht zu den drei Plätzen.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or rounds, and tap a round number to start that round.</source>
        <translation>Mit den Pfeilen gehst du Zug für Zug oder Runde für Runde weiter; tippe auf eine Rundennummer, um diese Runde zu beginnen.</translation>
    </message>
    <message>
        <source>WIN +%1</source>
        <translation>GEWONNEN +%1</translation>
    </message>
    <message>
        <source>Waiting for the others · %1s</source>
        <translation>Warten auf die anderen · %1 s</translation>
    </message>
    <message>
        <source>Waiting for the others…</source>
        <translation>Warten auf die anderen…</translation>
    </message>
    <message>
        <source>Win · +%1</source>
        <translation>Gewonnen · +%1</translation>
    </message>
    <message>
        <source>You broke even</source>
        <translation>Du bist plusminus null</translation>
    </message>
    <message>
        <source>You decline insurance</source>
        <translation>Du lehnst die Versicherung ab</translation>
    </message>
    <message>
        <source>You double down</source>
        <translation>Du verdoppelst</translation>
    </message>
    <message>
        <source>You have %1 against a %2</source>
        <translation>Du hast %1 gegen eine %2</translation>
    </message>
    <message>
        <source>You hit</source>
        <translation>Du nimmst eine Karte</translation>
    </message>
    <message>
        <source>You lost %1</source>
        <translation>Du hast %1 verloren</translation>
    </message>
    <message>
        <source>You sit down at the next round.</source>
        <translation>Du setzt dich in der nächsten Runde dazu.</translation>
    </message>
    <message>
        <source>You split</source>
        <translation>Du teilst</translation>
    </message>
    <message>
        <source>You stand</source>
        <translation>Du bleibst stehen</translation>
    </message>
    <message>
        <source>You surrender</source>
        <translation>Du gibst auf</translation>
    </message>
    <message>
        <source>You take insurance</source>
        <translation>Du versicherst dich</translation>
    </message>
    <message>
        <source>You won %1</source>
        <translation>Du hast %1 gewonnen</translation>
    </message>
    <message>
        <source>choosing a bet</source>
        <translation>wählt den Einsatz</translation>
    </message>
    <message>
        <source>hole card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>Enter the password of your online account in Settings to play online.</source>
        <translation>Gib in den Einstellungen das Passwort deines Online-Kontos ein, um online zu spielen.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so your password is kept only until you quit.</source>
        <translation>Auf diesem Desktop ist kein Schlüsselbund verfügbar, daher wird dein Passwort nur bis zum Beenden behalten.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop's keychain. Enter it again in Settings.</source>
        <translation>Das Passwort konnte nicht aus dem Schlüsselbund des Desktops gelesen werden. Gib es in den Einstellungen erneut ein.</translation>
    </message>
    <message>
        <source>That is not an online address. It looks like name@example.org.</source>
        <translation>Das ist keine Online-Adresse. Sie sieht aus wie name@example.org.</translation>
    </message>
    <message>
        <source>Your password is kept in the desktop's keychain.</source>
        <translation>Dein Passwort wird im Schlüsselbund des Desktops aufbewahrt.</translation>
    </message>
    <message>
        <source>Connecting to your online account…</source>
        <translation>Verbindung mit deinem Online-Konto…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to play online.</source>
        <translation>Melde dich in den Einstellungen bei deinem Online-Konto an, um online zu spielen.</translation>
    </message>
    <message>
        <source>That invitation is no longer valid.</source>
        <translation>Diese Einladung ist nicht mehr gültig.</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>Du setzt dich an den Tisch…</translation>
    </message>
    <message>
        <source>Online play could not start.</source>
        <translation>Das Online-Spiel konnte nicht starten.</translation>
    </message>
    <message>
        <source>Invite your friends, then press Play.</source>
        <translation>Lade deine Freunde ein und tippe dann auf „Spielen“.</translation>
    </message>
    <message>
        <source>Join my Zanvik Cards poker table!</source>
        <translation>Setz dich an meinen Zanvik-Cards-Pokertisch!</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>Die Einladung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>Freunde einladen</translation>
    </message>
    <message>
        <source>Online Table</source>
        <translation>Online-Tisch</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Eingeladen von %1</translation>
    </message>
    <message>
        <source>These friends get your invitation when you press Play.</source>
        <translation>Diese Freunde erhalten deine Einladung, wenn du auf „Spielen“ tippst.</translation>
    </message>
    <message>
        <source>No friends yet. Friends are the contacts of your online account who share their presence with you.</source>
        <translation>Noch keine Freunde. Freunde sind die Kontakte deines Online-Kontos, die ihren Status mit dir teilen.</translation>
    </message>
    <message>
        <source>Setting up the table…</source>
        <translation>Der Tisch wird eingerichtet…</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game…</source>
        <translation>Warte, bis der Gastgeber das Spiel startet…</translation>
    </message>
    <message>
        <source>Add Bot</source>
        <translation>Bot hinzufügen</translation>
    </message>
    <message>
        <source>%1 invites you</source>
        <translation>%1 lädt dich ein</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Online account</source>
        <translation>Online-Konto</translation>
    </message>
    <message>
        <source>Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.</source>
        <translation>Spiele Poker online mit den Freunden deines XMPP-Kontos. Das Passwort liegt im Schlüsselbund des Desktops, nie in den Einstellungen.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <translation>Im Schlüsselbund gespeichert</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung…</translation>
    </message>
    <message>
        <source>Not set up.</source>
        <translation>Nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Nicht angemeldet.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forget Account</source>
        <translation>Konto vergessen</translation>
    </message>
    <message>
        <source>½ Pot</source>
        <translation>½ Pot</translation>
    </message>
    <message>
        <source>¾ Pot</source>
        <translation>¾ Pot</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Five in a row, all one suit. A-K-Q-J-10 is a Royal Flush.</source>
        <translation>Fünf in Folge, alle in einer Farbe. A-K-Q-J-10 ist ein Royal Flush.</translation>
    </message>
    <message>
        <source>Four cards of the same rank.</source>
        <translation>Vier Karten desselben Rangs.</translation>
    </message>
    <message>
        <source>Three of one rank and two of another.</source>
        <translation>Drei eines Rangs und zwei eines anderen.</translation>
    </message>
    <message>
        <source>Five cards of one suit.</source>
        <translation>Fünf Karten einer Farbe.</translation>
    </message>
    <message>
        <source>Five in a row. Ace can be high or low.</source>
        <translation>Fünf in Folge. Das Ass kann hoch oder niedrig sein.</translation>
    </message>
    <message>
        <source>Two different pairs.</source>
        <translation>Zwei verschiedene Paare.</translation>
    </message>
    <message>
        <source>Two cards of the same rank.</source>
        <translation>Zwei Karten desselben Rangs.</translation>
    </message>
    <message>
        <source>Nothing else. The highest card plays.</source>
        <translation>Nichts anderes. Die höchste Karte zählt.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.</source>
        <translation>Gewinne Chips. Jeder Spieler bekommt zwei verdeckte Karten. Fünf gemeinsame Karten liegen offen in der Mitte. Bilde aus beliebigen der sieben Karten die beste Fünf-Karten-Hand – oder bring alle anderen zum Aussteigen.</translation>
    </message>
    <message>
        <source>A hand, step by step</source>
        <translation>Eine Hand Schritt für Schritt</translation>
    </message>
    <message>
        <source>1. Two players post forced bets called blinds.</source>
        <translation>1. Zwei Spieler setzen Pflichteinsätze, die Blinds.</translation>
    </message>
    <message>
        <source>2. Everyone gets two cards. First betting round (preflop).</source>
        <translation>2. Jeder bekommt zwei Karten. Erste Setzrunde (Preflop).</translation>
    </message>
    <message>
        <source>3. Three shared cards (the flop). Betting.</source>
        <translation>3. Drei gemeinsame Karten (der Flop). Setzrunde.</translation>
    </message>
    <message>
        <source>4. One more shared card (the turn). Betting.</source>
        <translation>4. Eine weitere gemeinsame Karte (der Turn). Setzrunde.</translation>
    </message>
    <message>
        <source>5. The last shared card (the river). Betting.</source>
        <translation>5. Die letzte gemeinsame Karte (der River). Setzrunde.</translation>
    </message>
    <message>
        <source>6. Showdown: the best hand wins the pot.</source>
        <translation>6. Showdown: Die beste Hand gewinnt den Pot.</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>Deine Möglichkeiten</translation>
    </message>
    <message>
        <source>**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.</source>
        <translation>**Passen** gibt die Hand auf. **Checken** gibt weiter, wenn noch niemand gesetzt hat. **Mitgehen** bringt den Einsatz mit. **Erhöhen** setzt mehr. **All-in** setzt alle deine Chips.</translation>
    </message>
    <message>
        <source>No limit: you may bet any amount from the minimum raise up to all your chips.</source>
        <translation>No Limit: Du darfst jeden Betrag von der Mindesterhöhung bis zu all deinen Chips setzen.</translation>
    </message>
    <message>
        <source>Hands, best to worst</source>
        <translation>Hände, von der besten zur schwächsten</translation>
    </message>
    <message>
        <source>Using the odds coach</source>
        <translation>So hilft der Odds-Coach</translation>
    </message>
    <message>
        <source>It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.</source>
        <translation>Er zeigt deine Gewinnchance gegen zufällige Hände und die Pot Odds: den Anteil am Pot, den du zum Mitgehen einzahlen musst. Ist deine Chance höher als die Pot Odds, lohnt sich das Mitgehen auf Dauer.</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>Omaha</translation>
    </message>
    <message>
        <source>Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.</source>
        <translation>Vier verdeckte Karten statt zwei. Deine Hand muss genau zwei davon mit genau drei aus der Mitte verwenden; vier Karten einer Farbe auf der Hand sind also kein Flush, und bei vier Pik in der Mitte brauchst du zwei Pik auf der Hand.</translation>
    </message>
    <message>
        <source>Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.</source>
        <translation>Pot Limit: Eine Erhöhung darf höchstens so groß sein wie der Pot nach deinem Mitgehen. Die Hände liegen enger beieinander, große Draws sind mehr wert und ein Paar weniger.</translation>
    </message>
    <message>
        <source>Short-Deck</source>
        <translation>Short Deck</translation>
    </message>
    <message>
        <source>A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.</source>
        <translation>Ein Spiel mit 36 Karten: Zweien bis Fünfen fehlen. Alle zahlen neben den Blinds ein Ante. Ein Flush schlägt ein Full House, denn mit neun Karten pro Farbe ist ein Flush seltener. Das Ass zählt unter der Sechs, A-6-7-8-9 ist also die niedrigste Straße.</translation>
    </message>
    <message>
        <source>Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.</source>
        <translation>Straßen kommen leicht und Paare sind schwächer: Mit vier Karten je Rang ist ein Drilling häufig.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Raus</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>GEWINNER</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3. You are dealt %4.</source>
        <translation>Hand %1 · Blinds %2/%3. Du bekommst %4.</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Du passt</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 passt</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Du checkst</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 checkt</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Du gehst mit %1 mit</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 geht mit %2 mit</translation>
    </message>
    <message>
        <source>You call all-in for %1</source>
        <translation>Du gehst all-in mit %1 mit</translation>
    </message>
    <message>
        <source>%1 calls all-in for %2</source>
        <translation>%1 geht all-in mit %2 mit</translation>
    </message>
    <message>
        <source>You raise to %1</source>
        <translation>Du erhöhst auf %1</translation>
    </message>
    <message>
        <source>%1 raises to %2</source>
        <translation>%1 erhöht auf %2</translation>
    </message>
    <message>
        <source>You go all-in to %1</source>
        <translation>Du gehst all-in auf %1</translation>
    </message>
    <message>
        <source>%1 goes all-in to %2</source>
        <translation>%1 geht all-in auf %2</translation>
    </message>
    <message>
        <source>%1 Sit &amp; Go</source>
        <translation>%1 Sit &amp; Go</translation>
    </message>
    <message>
        <source>%1 · hosted by %2</source>
        <translation>%1 · Gastgeber %2</translation>
    </message>
    <message>
        <source>%1 · in progress · a seat is free for a player who left · host %2</source>
        <translation>%1 · läuft · ein Platz ist frei für jemanden, der gegangen ist · Gastgeber %2</translation>
    </message>
    <message>
        <source>%1 · in progress · host %2</source>
        <translation>%1 · läuft · Gastgeber %2</translation>
    </message>
    <message>
        <source>A bot takes your seat and the others keep playing.</source>
        <translation>Ein Bot übernimmt deinen Platz und die anderen spielen weiter.</translation>
    </message>
    <message>
        <source>A computer player keeps your seat for a while. You are put back in it when the table is found.</source>
        <translation>Ein Computerspieler hält deinen Platz eine Weile frei. Du bekommst ihn zurück, sobald der Tisch gefunden ist.</translation>
    </message>
    <message>
        <source>Across from you</source>
        <translation>Dir gegenüber</translation>
    </message>
    <message>
        <source>Add computer</source>
        <translation>Computer hinzufügen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>At the table (%1 of %2)</source>
        <translation>Am Tisch (%1 von %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to Tables</source>
        <translation>Zurück zu den Tischen</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>Different version</source>
        <translation>Andere Version</translation>
    </message>
    <message>
        <source>Empty seats get computer players when you start.</source>
        <translation>Leere Plätze bekommen beim Start Computerspieler.</translation>
    </message>
    <message>
        <source>Find the table again</source>
        <translation>Tisch wieder finden</translation>
    </message>
    <message>
        <source>Full match · to Ace</source>
        <translation>Ganzes Match · bis zum Ass</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Tisch eröffnen</translation>
    </message>
    <message>
        <source>If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.</source>
        <translation>Läuft das Spiel noch, spielt ein Bot auf deinem Platz. Finde den Tisch wieder und tippe auf „Wieder einsteigen“, um ihn zurückzuholen.</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>An einen Tisch setzen</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Beigetreten</translation>
    </message>
    <message>
        <source>Look for tables nearby</source>
        <translation>Nach Tischen in der Nähe suchen</translation>
    </message>
    <message>
        <source>Looking for tables…</source>
        <translation>Suche nach Tischen…</translation>
    </message>
    <message>
        <source>No timer. The game starts when you press Start.</source>
        <translation>Kein Timer. Das Spiel beginnt, wenn du es startest.</translation>
    </message>
    <message>
        <source>Open seat</source>
        <translation>Freier Platz</translation>
    </message>
    <message>
        <source>Open tables nearby show up here. Both devices need to be on the same network.</source>
        <translation>Offene Tische in der Nähe erscheinen hier. Beide Geräte müssen im selben Netzwerk sein.</translation>
    </message>
    <message>
        <source>Opponent · to your left</source>
        <translation>Gegner · links von dir</translation>
    </message>
    <message>
        <source>Opponent · to your right</source>
        <translation>Gegner · rechts von dir</translation>
    </message>
    <message>
        <source>People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.</source>
        <translation>Leute in der Nähe sehen diesen Tisch im selben Netzwerk im Kartenraum unter „Tische in der Nähe“. Leere Plätze gehen beim Start an Computerspieler, und wer später kommt, kann für einen einspringen oder zuschauen.</translation>
    </message>
    <message>
        <source>People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.</source>
        <translation>Leute in der Nähe sehen deinen Tisch im Pokerraum unter „Tische in der Nähe“. Starte, wann du willst, oder lass den Timer die leeren Plätze mit Bots füllen. Wer später kommt, kann noch für einen Bot einspringen oder zuschauen.</translation>
    </message>
    <message>
        <source>Quick match · to 6</source>
        <translation>Kurzes Match · bis 6</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Wieder einsteigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Same network. Join, sit in for a computer player, or watch.</source>
        <translation>Selbes Netzwerk. Mitspielen, für einen Computerspieler einspringen oder zuschauen.</translation>
    </message>
    <message>
        <source>Sit in</source>
        <translation>Einspringen</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Start with Bots</source>
        <translation>Mit Bots starten</translation>
    </message>
    <message>
        <source>Starts by itself in %1. Empty seats are filled with bots.</source>
        <translation>Startet von selbst in %1. Leere Plätze werden mit Bots gefüllt.</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Tischname</translation>
    </message>
    <message>
        <source>Tables nearby</source>
        <translation>Tische in der Nähe</translation>
    </message>
    <message>
        <source>The connection was lost. Looking for the table…</source>
        <translation>Die Verbindung ist abgebrochen. Suche den Tisch…</translation>
    </message>
    <message>
        <source>To your left</source>
        <translation>Links von dir</translation>
    </message>
    <message>
        <source>To your right</source>
        <translation>Rechts von dir</translation>
    </message>
    <message>
        <source>Update Zanvik Cards on both devices.</source>
        <translation>Aktualisiere Zanvik Cards auf beiden Geräten.</translation>
    </message>
    <message>
        <source>Waiting for a friend…</source>
        <translation>Warte auf einen Freund…</translation>
    </message>
    <message>
        <source>Waiting for the host. The game starts by itself in %1.</source>
        <translation>Warte auf den Gastgeber. Das Spiel beginnt von selbst in %1.</translation>
    </message>
    <message>
        <source>You (host)</source>
        <translation>Du (Gastgeber)</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your partner</source>
        <translation>Dein Partner</translation>
    </message>
    <message>
        <source>bot joins when the timer ends</source>
        <translation>Bot kommt, wenn der Timer abläuft</translation>
    </message>
    <message>
        <source>The table did not come back.</source>
        <translation>Der Tisch ist nicht zurückgekommen.</translation>
    </message>
    <message>
        <source>Waiting for the host to start…</source>
        <translation>Warte, bis der Gastgeber startet…</translation>
    </message>
    <message>
        <source>Remove Bot</source>
        <translation>Bot entfernen</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>Invite friends to a table. They get an invitation through your online account and join from anywhere.</source>
        <translation>Lade Freunde an einen Tisch ein. Sie bekommen eine Einladung über dein Online-Konto und spielen von überall mit.</translation>
    </message>
    <message>
        <source>Loading your friends…</source>
        <translation>Deine Freunde werden geladen…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to see your friends.</source>
        <translation>Melde dich in den Einstellungen bei deinem Online-Konto an, um deine Freunde zu sehen.</translation>
    </message>
    <message>
        <source>Set up your online account in Settings to see your friends.</source>
        <translation>Richte in den Einstellungen dein Online-Konto ein, um deine Freunde zu sehen.</translation>
    </message>
    <message>
        <source>Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.</source>
        <translation>Die Anmeldung bei deinem Online-Konto ist fehlgeschlagen. Prüfe es in den Einstellungen oder wähle unten Kontakte direkt aus.</translation>
    </message>
    <message>
        <source>You have no online friends yet. Add some to the contacts of your online account, or choose below.</source>
        <translation>Du hast noch keine Online-Freunde. Füge welche zu den Kontakten deines Online-Kontos hinzu oder wähle unten.</translation>
    </message>
    <message>
        <source>Pick friends in the matchmaker instead</source>
        <translation>Stattdessen Kontakte direkt auswählen</translation>
    </message>
    <message>
        <source>Invite %1 and start a table</source>
        <translation>%1 einladen und Tisch eröffnen</translation>
    </message>
    <message>
        <source>Invite online friends instead</source>
        <translation>Stattdessen Online-Freunde einladen</translation>
    </message>
    <message>
        <source>Start by itself after</source>
        <translation>Automatisch starten nach</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 Min.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>Your online friends are connected. Add bots for empty seats and press Start when you like.</source>
        <translation>Deine Online-Freunde sind verbunden. Füge Bots für freie Plätze hinzu und starte, wann du willst.</translation>
    </message>
    <message>
        <source>Room service</source>
        <translation>Chatraum-Dienst</translation>
    </message>
    <message>
        <source>Found by your server</source>
        <translation>Vom Server ermittelt</translation>
    </message>
    <message>
        <source>Your server offers no room service, so tables can be joined but not hosted from this account.</source>
        <translation>Dein Server bietet keinen Chatraum-Dienst. Mit diesem Konto kannst du Tischen beitreten, aber keine eröffnen.</translation>
    </message>
    <message>
        <source>That is not a room service. It looks like conference.example.org.</source>
        <translation>Das ist kein Chatraum-Dienst. Er sieht aus wie conference.example.org.</translation>
    </message>
    <message>
        <source>Tables are hosted on your server's room service; name another one only if it is not found.</source>
        <translation>Tische werden auf dem Chatraum-Dienst deines Servers eröffnet; gib nur einen anderen an, wenn keiner gefunden wird.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered: their server could not be reached.</source>
        <translation>Die Einladung an %1 konnte nicht zugestellt werden: Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered.</source>
        <translation>Die Einladung an %1 konnte nicht zugestellt werden.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation in time, so it was withdrawn.</source>
        <translation>%1 hat nicht rechtzeitig auf deine Einladung geantwortet, daher wurde sie zurückgezogen.</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 hat deine Einladung abgelehnt.</translation>
    </message>
    <message>
        <source>This saved game could not be read. It was kept aside.</source>
        <translation>Dieses gespeicherte Spiel konnte nicht gelesen werden. Es wurde gesondert aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>Kreuz %1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>Karo %1</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>Herz %1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>Pik %1</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Abwurf</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>Ablage %1</translation>
    </message>
    <message>
        <source>Free cell %1</source>
        <translation>Freie Zelle %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Finished suits</source>
        <translation>Fertige Farben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, %2, %3 on top</source>
        <translation>%1, %2, oben %3</translation>
    </message>
    <message>
        <source>%1 cannot be moved</source>
        <translation>%1 kann nicht bewegt werden</translation>
    </message>
    <message>
        <source>%1 cannot go there</source>
        <translation>%1 kann dort nicht hin</translation>
    </message>
    <message>
        <source>No move for %1</source>
        <translation>Kein Zug für %1</translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>%1 aufgenommen</translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>%1 zurückgelegt</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 auf %2 gelegt</translation>
    </message>
    <message>
        <source>Drew %1</source>
        <translation>%1 gezogen</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <translation>Der Talon ist leer</translation>
    </message>
    <message>
        <source>The waste is turned back over</source>
        <translation>Der Abwurf ist wieder umgedreht</translation>
    </message>
    <message>
        <source>Dealt a new row</source>
        <translation>Neue Reihe gegeben</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Zug zurückgenommen</translation>
    </message>
    <message>
        <source>Cards on the table</source>
        <translation>Karten auf dem Tisch</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game</source>
        <translation>Pfeile: bewegen · Leertaste: aufnehmen oder ablegen (zweimal: spielen) · Esc: zurücklegen · D: ziehen · U: rückgängig · H: Tipp · N: neues Spiel</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game</source>
        <translation>Pfeile: bewegen · Leertaste: aufnehmen oder ablegen (zweimal: spielen) · Esc: zurücklegen · U: rückgängig · H: Tipp · N: neues Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>1 card</comment>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Picked up %1 and %n cards on it</source>
        <comment>Picked up %1 and 1 card on it</comment>
        <translation>
            <numerusform>%1 mit %n Karte darauf aufgenommen</numerusform>
            <numerusform>%1 mit %n Karten darauf aufgenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Small joker</source>
        <translation>Kleiner Joker</translation>
    </message>
    <message>
        <source>Big joker</source>
        <translation>Großer Joker</translation>
    </message>
    <message>
        <source>%1's hand</source>
        <translation>Hand von %1</translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Kann nicht gespielt werden</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Those cards are not in your hand.</source>
        <translation>Diese Karten hast du nicht auf der Hand.</translation>
    </message>
    <message>
        <source>A lead must be one suit. All trumps count as one suit.</source>
        <translation>Ausgespielt wird nur eine Farbe. Alle Trümpfe zählen als eine Farbe.</translation>
    </message>
    <message>
        <source>Follow the suit led, and match pairs or a tractor if you can.</source>
        <translation>Bediene die ausgespielte Farbe und gib Paare oder einen Traktor zu, wenn du kannst.</translation>
    </message>
    <message>
        <source>Pick the cards to play.</source>
        <translation>Wähle die Karten, die du spielen willst.</translation>
    </message>
    <message>
        <source>You declared %1</source>
        <translation>Du hast %1 angesagt</translation>
    </message>
    <message>
        <source>%1 declared %2</source>
        <translation>%1 hat %2 angesagt</translation>
    </message>
    <message>
        <source>You doubled %1</source>
        <translation>Du hast %1 mit einem Paar angesagt</translation>
    </message>
    <message>
        <source>%1 doubled %2</source>
        <translation>%1 hat %2 mit einem Paar angesagt</translation>
    </message>
    <message>
        <source>You declared no trump</source>
        <translation>Du hast ohne Trumpf angesagt</translation>
    </message>
    <message>
        <source>%1 declared no trump</source>
        <translation>%1 hat ohne Trumpf angesagt</translation>
    </message>
    <message>
        <source>%1 is trump · You are the banker</source>
        <translation>%1 ist Trumpf · du bist Bankhalter</translation>
    </message>
    <message>
        <source>%1 is trump · %2 is the banker</source>
        <translation>%1 ist Trumpf · %2 ist Bankhalter</translation>
    </message>
    <message>
        <source>No trump · You are the banker</source>
        <translation>Ohne Trumpf · du bist Bankhalter</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker and choose the trump suit.</source>
        <translation>Niemand hat angesagt. Du bist Bankhalter und wählst die Trumpffarbe.</translation>
    </message>
    <message>
        <source>No trump · %1 is the banker</source>
        <translation>Ohne Trumpf · %1 ist Bankhalter</translation>
    </message>
    <message>
        <source>Your throw failed</source>
        <translation>Dein Wurf ist gescheitert</translation>
    </message>
    <message>
        <source>%1's throw failed</source>
        <translation>Der Wurf von %1 ist gescheitert</translation>
    </message>
    <message>
        <source>Time's up · bottom buried for you</source>
        <translation>Zeit abgelaufen · Stock für dich abgelegt</translation>
    </message>
    <message>
        <source>Time's up · trump chosen for you</source>
        <translation>Zeit abgelaufen · Trumpf für dich gewählt</translation>
    </message>
    <message>
        <source>Deal %1 · levels %2 – %3</source>
        <translation>Runde %1 · Stufen %2 – %3</translation>
    </message>
    <message>
        <source>You &amp; %1</source>
        <translation>Du &amp; %1</translation>
    </message>
    <message>
        <source>%1  (%2 from the bottom)</source>
        <translation>%1  (%2 aus dem Stock)</translation>
    </message>
    <message>
        <source>%1 (you) · %2 (them)</source>
        <translation>%1 (ihr) · %2 (Gegner)</translation>
    </message>
    <message>
        <source>%1 declared by %2</source>
        <translation>%1 angesagt von %2</translation>
    </message>
    <message>
        <source>No trump, declared by %1</source>
        <translation>Ohne Trumpf, angesagt von %1</translation>
    </message>
    <message>
        <source>you</source>
        <translation>dir</translation>
    </message>
    <message>
        <source>%1 declared. %2. Nothing beats it.</source>
        <translation>%1 hat angesagt. %2. Das kann niemand überbieten.</translation>
    </message>
    <message>
        <source>%1 declared. %2. Only a higher pair can overturn it.</source>
        <translation>%1 hat angesagt. %2. Nur ein höheres Paar kann das überbieten.</translation>
    </message>
    <message>
        <source>%1 declared. %2. You can overturn it.</source>
        <translation>%1 hat angesagt. %2. Du kannst das überbieten.</translation>
    </message>
    <message>
        <source>%1 is burying the bottom…</source>
        <translation>%1 legt den Stock ab…</translation>
    </message>
    <message>
        <source>%1 is choosing the trump suit…</source>
        <translation>%1 wählt die Trumpffarbe…</translation>
    </message>
    <message>
        <source>%1 is trump</source>
        <translation>%1 ist Trumpf</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 nimmt den Stich</translation>
    </message>
    <message>
        <source>%1, declared by you. Others can overturn it with a pair.</source>
        <translation>%1, von dir angesagt. Die anderen können das mit einem Paar überbieten.</translation>
    </message>
    <message>
        <source>Attackers' points</source>
        <translation>Punkte der Angreifer</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>BANKHALTER</translation>
    </message>
    <message>
        <source>Banker side</source>
        <translation>Seite des Bankhalters</translation>
    </message>
    <message>
        <source>Banker: %1</source>
        <translation>Bankhalter: %1</translation>
    </message>
    <message>
        <source>Banker: you</source>
        <translation>Bankhalter: du</translation>
    </message>
    <message>
        <source>Bury %1/%2</source>
        <translation>Ablegen %1/%2</translation>
    </message>
    <message>
        <source>Deal over</source>
        <translation>Runde vorbei</translation>
    </message>
    <message>
        <source>Dealing… %1/100</source>
        <translation>Geben… %1/100</translation>
    </message>
    <message>
        <source>Declare</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>Declare with a pair</source>
        <translation>Mit einem Paar ansagen</translation>
    </message>
    <message>
        <source>Last chance to declare</source>
        <translation>Letzte Gelegenheit zum Ansagen</translation>
    </message>
    <message>
        <source>Last chance to declare · %1s</source>
        <translation>Letzte Gelegenheit zum Ansagen · %1 s</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown.</source>
        <translation>Letzter Stich: Alle Karten liegen offen.</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown. All of yours go.</source>
        <translation>Letzter Stich: Alle Karten liegen offen. Du spielst alle deine Karten.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Levels now</source>
        <translation>Stufen jetzt</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Neues Match</translation>
    </message>
    <message>
        <source>Next Deal</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>Next banker</source>
        <translation>Nächster Bankhalter</translation>
    </message>
    <message>
        <source>No trump</source>
        <translation>Ohne Trumpf</translation>
    </message>
    <message>
        <source>No trump suit</source>
        <translation>Keine Trumpffarbe</translation>
    </message>
    <message>
        <source>No trump yet</source>
        <translation>Noch kein Trumpf</translation>
    </message>
    <message>
        <source>No trump, big jokers</source>
        <translation>Ohne Trumpf, große Joker</translation>
    </message>
    <message>
        <source>No trump, small jokers</source>
        <translation>Ohne Trumpf, kleine Joker</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker: pick the trump suit.</source>
        <translation>Niemand hat angesagt. Du bist Bankhalter: Wähle die Trumpffarbe.</translation>
    </message>
    <message>
        <source>Nobody has declared yet. Anyone holding a %1 may name the trump suit.</source>
        <translation>Noch hat niemand angesagt. Wer eine %1 hält, darf die Trumpffarbe bestimmen.</translation>
    </message>
    <message>
        <source>Overturn</source>
        <translation>Überbieten</translation>
    </message>
    <message>
        <source>Overturn with a pair</source>
        <translation>Mit einem Paar überbieten</translation>
    </message>
    <message>
        <source>Shengji · to 6</source>
        <translation>Shengji · bis 6</translation>
    </message>
    <message>
        <source>Shengji · to Ace</source>
        <translation>Shengji · bis zum Ass</translation>
    </message>
    <message>
        <source>Their team wins the deal</source>
        <translation>Das andere Team gewinnt die Runde</translation>
    </message>
    <message>
        <source>They win the match</source>
        <translation>Die Gegner gewinnen das Match</translation>
    </message>
    <message>
        <source>Trump %1</source>
        <translation>Trumpf %1</translation>
    </message>
    <message>
        <source>You hold a %1: declare it to name the trump suit.</source>
        <translation>Du hältst eine %1: Sag sie an, um die Trumpffarbe zu bestimmen.</translation>
    </message>
    <message>
        <source>You take it</source>
        <translation>Du nimmst den Stich</translation>
    </message>
    <message>
        <source>You took the bottom. Put 8 cards back (tap to pick).</source>
        <translation>Du hast den Stock genommen. Lege 8 Karten zurück (zum Auswählen tippen).</translation>
    </message>
    <message>
        <source>You win the match!</source>
        <translation>Ihr gewinnt das Match!</translation>
    </message>
    <message>
        <source>Your lead: a single, pair, tractor, or a throw of top cards</source>
        <translation>Du spielst aus: eine Einzelkarte, ein Paar, einen Traktor oder einen Wurf hoher Karten</translation>
    </message>
    <message>
        <source>Your progress in the match will be lost.</source>
        <translation>Dein Fortschritt in diesem Match geht verloren.</translation>
    </message>
    <message>
        <source>Your team wins the deal</source>
        <translation>Dein Team gewinnt die Runde</translation>
    </message>
    <message>
        <source>held on</source>
        <translation>hat gehalten</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>was broken</source>
        <translation>wurde geknackt</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>Dieses Match verlassen?</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>Wiederholung ansehen</translation>
    </message>
    <message>
        <source>Leave Match</source>
        <translation>Match verlassen</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>Choose the trump suit</source>
        <translation>Wähle die Trumpffarbe</translation>
    </message>
    <message>
        <source>Nobody declared. As banker you decide.</source>
        <translation>Niemand hat angesagt. Als Bankhalter entscheidest du.</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Front row</source>
        <translation>Vordere Reihe</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>Mittlere Reihe</translation>
    </message>
    <message>
        <source>Back row</source>
        <translation>Hintere Reihe</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>VORNE</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>MITTE</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>HINTEN</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>Foul</translation>
    </message>
    <message numerus="yes">
        <source>%n empty places</source>
        <comment>1 empty place</comment>
        <translation>
            <numerusform>%n freier Platz</numerusform>
            <numerusform>%n freie Plätze</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick cards first, then tap a row.</source>
        <translation>Wähle zuerst Karten, dann tippe auf eine Reihe.</translation>
    </message>
    <message>
        <source>Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>Lege alle dreizehn Karten: 3 vorne, 5 in der Mitte, 5 hinten.</translation>
    </message>
    <message>
        <source>Time&apos;s up · set for you</source>
        <translation>Zeit abgelaufen · für dich gelegt</translation>
    </message>
    <message>
        <source>Home run!</source>
        <translation>Homerun!</translation>
    </message>
    <message>
        <source>Home run! +%1</source>
        <translation>Homerun! +%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Gelegt</translation>
    </message>
    <message>
        <source>These rows are a foul (倒水): the back must beat the middle and the middle the front.</source>
        <translation>Diese Reihen sind ein Foul (倒水): Die hintere Reihe muss die mittlere schlagen und die mittlere die vordere.</translation>
    </message>
    <message>
        <source>Special hand: %1 · %2. It wins by itself; confirm when ready.</source>
        <translation>Besonderes Blatt: %1 · %2. Es gewinnt von selbst; bestätige, wenn du so weit bist.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach…</translation>
    </message>
    <message>
        <source>Waiting for the others to set…</source>
        <translation>Warten, bis die anderen gelegt haben…</translation>
    </message>
    <message>
        <source>Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>Tippe auf Karten, dann auf eine Reihe. 3 vorne, 5 in der Mitte, 5 hinten.</translation>
    </message>
    <message>
        <source>You lose the round</source>
        <translation>Du verlierst die Runde</translation>
    </message>
    <message>
        <source>Even round</source>
        <translation>Unentschiedene Runde</translation>
    </message>
    <message>
        <source>Hand %1 · you %2</source>
        <translation>Hand %1 · du %2</translation>
    </message>
    <message>
        <source>Placing…</source>
        <translation>Legt…</translation>
    </message>
    <message>
        <source>Royalties %1</source>
        <translation>Prämien %1</translation>
    </message>
    <message>
        <source>Hand over</source>
        <translation>Hand beendet</translation>
    </message>
    <message>
        <source>Autopilot is placing for you…</source>
        <translation>Der Autopilot legt für dich…</translation>
    </message>
    <message>
        <source>%1 is placing…</source>
        <translation>%1 legt…</translation>
    </message>
    <message>
        <source>Fantasyland: set thirteen of your fourteen cards and throw one away.</source>
        <translation>Fantasyland: Lege dreizehn deiner vierzehn Karten und wirf eine weg.</translation>
    </message>
    <message>
        <source>Place the remaining cards.</source>
        <translation>Lege die restlichen Karten.</translation>
    </message>
    <message>
        <source>Place two cards and throw one away.</source>
        <translation>Lege zwei Karten und wirf eine weg.</translation>
    </message>
    <message>
        <source>Place all five cards.</source>
        <translation>Lege alle fünf Karten.</translation>
    </message>
    <message>
        <source>Throw away</source>
        <translation>Abwerfen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Three Straights</source>
        <translation>Drei Straßen</translation>
    </message>
    <message>
        <source>Three Flushes</source>
        <translation>Drei Flushes</translation>
    </message>
    <message>
        <source>Six Pairs</source>
        <translation>Sechs Paare</translation>
    </message>
    <message>
        <source>Five Pairs and a Set</source>
        <translation>Fünf Paare und ein Drilling</translation>
    </message>
    <message>
        <source>Four Sets</source>
        <translation>Vier Drillinge</translation>
    </message>
    <message>
        <source>One Colour</source>
        <translation>Eine Farbe</translation>
    </message>
    <message>
        <source>All Small</source>
        <translation>Alle klein</translation>
    </message>
    <message>
        <source>All Big</source>
        <translation>Alle groß</translation>
    </message>
    <message>
        <source>Twelve Royals</source>
        <translation>Zwölf Bildkarten</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Three Straight Flushes</source>
        <translation>Drei Straight Flushes</translation>
    </message>
    <message>
        <source>Royal Dragon</source>
        <translation>Königsdrache</translation>
    </message>
    <message>
        <source>You win the hand</source>
        <translation>Du gewinnst die Hand</translation>
    </message>
    <message>
        <source>Even hand</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>You lose the hand</source>
        <translation>Du verlierst die Hand</translation>
    </message>
    <message>
        <source>Next Hand</source>
        <translation>Nächste Hand</translation>
    </message>
    <message>
        <source>Zanvik Cards · Hand %1 · %2 · blinds %3/%4</source>
        <translation>Zanvik Cards · Hand %1 · %2 · Blinds %3/%4</translation>
    </message>
    <message>
        <source>My cards: %1</source>
        <translation>Meine Karten: %1</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Board: %1</translation>
    </message>
    <message>
        <source>I won %1 (pot %2)</source>
        <translation>Ich habe %1 gewonnen (Pot %2)</translation>
    </message>
    <message>
        <source>I lost %1</source>
        <translation>Ich habe %1 verloren</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>The replay could not be deleted.</source>
        <translation>Die Wiederholung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>Handverlauf</translation>
    </message>
    <message>
        <source>Hands</source>
        <comment>the tab of recorded hands</comment>
        <translation>Hände</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Show starred hands only</source>
        <translation>Nur markierte Hände zeigen</translation>
    </message>
    <message>
        <source>The hands you play are kept here. Tap one to replay it.</source>
        <translation>Deine gespielten Hände werden hier aufbewahrt. Wähle eine aus, um sie noch einmal anzusehen.</translation>
    </message>
    <message>
        <source>No starred hands yet. Open a hand and tap the star.</source>
        <translation>Noch keine markierten Hände. Öffne eine Hand und tippe auf den Stern.</translation>
    </message>
    <message>
        <source>Hand %1 · %2/%3 · %4</source>
        <translation>Hand %1 · %2/%3 · %4</translation>
    </message>
    <message>
        <source>−%1</source>
        <translation>−%1</translation>
    </message>
    <message>
        <source>pot %1</source>
        <translation>Pot %1</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>Stern entfernen</translation>
    </message>
    <message>
        <source>Star This Hand</source>
        <translation>Diese Hand markieren</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Play replay</source>
        <translation>Wiederholung abspielen</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Wiederholung anhalten</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <source>This hand is no longer saved.</source>
        <translation>Diese Hand ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>In Datei sichern…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games. Watch them again.</source>
        <comment>1 saved game. Watch it again.</comment>
        <translation>
            <numerusform>%n gespeichertes Spiel. Sieh es dir noch einmal an.</numerusform>
            <numerusform>%n gespeicherte Spiele. Sieh sie dir noch einmal an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved Hold&apos;em hands. Replay them.</source>
        <comment>1 saved Hold&apos;em hand. Replay it.</comment>
        <translation>
            <numerusform>%n gespeicherte Hold&apos;em-Hand. Sieh sie dir noch einmal an.</numerusform>
            <numerusform>%n gespeicherte Hold&apos;em-Hände. Sieh sie dir noch einmal an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 chips</source>
        <comment>%1 chip</comment>
        <translation>
            <numerusform>%1 Chip</numerusform>
            <numerusform>%1 Chips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hands saved</source>
        <comment>%1 of 1 hand saved</comment>
        <translation>
            <numerusform>%1 von %n Hand gespeichert</numerusform>
            <numerusform>%1 von %n Händen gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n games saved</source>
        <comment>%1 of 1 game saved</comment>
        <translation>
            <numerusform>%1 von %n Spiel gespeichert</numerusform>
            <numerusform>%1 von %n Spielen gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <comment>1 seat</comment>
        <translation>
            <numerusform>%n Platz</numerusform>
            <numerusform>%n Plätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refill %1 chips</source>
        <comment>Refill %1 chip</comment>
        <translation>
            <numerusform>%1 Chip nachfüllen</numerusform>
            <numerusform>%1 Chips nachfüllen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n friends. They get your invitation when you press Play.</source>
        <comment>Pick up to 1 friend. They get your invitation when you press Play.</comment>
        <translation>
            <numerusform>Wähle bis zu %n Freund. Er erhält deine Einladung, wenn du auf „Spielen“ tippst.</numerusform>
            <numerusform>Wähle bis zu %n Freunde. Sie erhalten deine Einladung, wenn du auf „Spielen“ tippst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tap the row for the %n selected cards.</source>
        <comment>Tap the row for the 1 selected card.</comment>
        <translation>
            <numerusform>Tippe auf die Reihe für die %n gewählte Karte.</numerusform>
            <numerusform>Tippe auf die Reihe für die %n gewählten Karten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <comment>1 shot</comment>
        <translation>
            <numerusform>%n Schuss</numerusform>
            <numerusform>%n Schüsse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n more fit in the %1.</source>
        <comment>Only 1 more fit in the %1.</comment>
        <translation>
            <numerusform>%1: nur noch %n Karte Platz.</numerusform>
            <numerusform>%1: nur noch %n Karten Platz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <comment>1 card left</comment>
        <translation>
            <numerusform>noch %n Karte</numerusform>
            <numerusform>noch %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bombs ×%1</source>
        <comment>1 bomb ×%1</comment>
        <translation>
            <numerusform>%n Bombe ×%1</numerusform>
            <numerusform>%n Bomben ×%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bombs)</source>
        <comment>(1 bomb)</comment>
        <translation>
            <numerusform>(%n Bombe)</numerusform>
            <numerusform>(%n Bomben)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards to match the lead.</source>
        <comment>Play 1 card to match the lead.</comment>
        <translation>
            <numerusform>Spiel %n Karte, wie ausgespielt.</numerusform>
            <numerusform>Spiel %n Karten, so viele wie ausgespielt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You threw %n cards</source>
        <comment>You threw 1 card</comment>
        <translation>
            <numerusform>Du hast %n Karte geworfen</numerusform>
            <numerusform>Du hast %n Karten geworfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 threw %n cards</source>
        <comment>%1 threw 1 card</comment>
        <translation>
            <numerusform>%1 hat %n Karte geworfen</numerusform>
            <numerusform>%1 hat %n Karten geworfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick exactly %n cards to put in the bottom (%1 picked).</source>
        <comment>Pick exactly 1 card to put in the bottom (%1 picked).</comment>
        <translation>
            <numerusform>Wähle genau %n Karte für den Stock (%1 gewählt).</numerusform>
            <numerusform>Wähle genau %n Karten für den Stock (%1 gewählt).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards. Follow the suit led if you can.</source>
        <comment>Play 1 card. Follow the suit led if you can.</comment>
        <translation>
            <numerusform>Spiele %n Karte. Bediene die ausgespielte Farbe, wenn du kannst.</numerusform>
            <numerusform>Spiele %n Karten. Bediene die ausgespielte Farbe, wenn du kannst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n levels</source>
        <comment>+1 level</comment>
        <translation>
            <numerusform>+%n Stufe</numerusform>
            <numerusform>+%n Stufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points: doubled by the last trick.</source>
        <comment>The bottom was worth 1 point: doubled by the last trick.</comment>
        <translation>
            <numerusform>Der Stock war %n Punkt wert: durch den letzten Stich verdoppelt.</numerusform>
            <numerusform>Der Stock war %n Punkte wert: durch den letzten Stich verdoppelt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points, multiplied by %1 by the last trick.</source>
        <comment>The bottom was worth 1 point, multiplied by %1 by the last trick.</comment>
        <translation>
            <numerusform>Der Stock war %n Punkt wert, durch den letzten Stich mal %1.</numerusform>
            <numerusform>Der Stock war %n Punkte wert, durch den letzten Stich mal %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 buried the bottom (%n points)</source>
        <comment>%1 buried the bottom (1 point)</comment>
        <translation>
            <numerusform>%1 hat den Stock abgelegt (%n Punkt)</numerusform>
            <numerusform>%1 hat den Stock abgelegt (%n Punkte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <comment>1 hour ago</comment>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days ago</source>
        <comment>%1 day ago</comment>
        <translation>
            <numerusform>vor %1 Tag</numerusform>
            <numerusform>vor %1 Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n chips. Deal again?</source>
        <comment>You won 1 chip. Deal again?</comment>
        <translation>
            <numerusform>Du hast %n Chip gewonnen. Noch eine Runde?</numerusform>
            <numerusform>Du hast %n Chips gewonnen. Noch eine Runde?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n chips. Deal again?</source>
        <comment>You lost 1 chip. Deal again?</comment>
        <translation>
            <numerusform>Du hast %n Chip verloren. Noch eine Runde?</numerusform>
            <numerusform>Du hast %n Chips verloren. Noch eine Runde?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the shoe</source>
        <comment>1 card in the shoe</comment>
        <translation>
            <numerusform>%n Karte im Schlitten</numerusform>
            <numerusform>%n Karten im Schlitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n players</source>
        <comment>%1 · 1 player</comment>
        <translation>
            <numerusform>%1 · %n Spieler</numerusform>
            <numerusform>%1 · %n Spieler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cash Table · %n seats</source>
        <comment>Cash Table · 1 seat</comment>
        <translation>
            <numerusform>Cash-Tisch · %n Platz</numerusform>
            <numerusform>Cash-Tisch · %n Plätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Cash · %n seats</source>
        <comment>%1 Cash · 1 seat</comment>
        <translation>
            <numerusform>%1 Cash · %n Platz</numerusform>
            <numerusform>%1 Cash · %n Plätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players.</source>
        <comment>Out of 1 player.</comment>
        <translation>
            <numerusform>Von %n Spieler.</numerusform>
            <numerusform>Von %n Spielern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players</source>
        <comment>Out of 1 player</comment>
        <translation>
            <numerusform>Von %n Spieler</numerusform>
            <numerusform>Von %n Spielern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <comment>1 watching</comment>
        <translation>
            <numerusform>%n schaut zu</numerusform>
            <numerusform>%n schauen zu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use a time bank: %1 more seconds, %n left</source>
        <comment>Use a time bank: %1 more seconds, 1 left</comment>
        <translation>
            <numerusform>Zeitbank nutzen: %1 Sekunden mehr, noch %n</numerusform>
            <numerusform>Zeitbank nutzen: %1 Sekunden mehr, noch %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <comment>1 day in a row</comment>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <comment>1-day streak</comment>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 of %n seats · host %3</source>
        <comment>%1 · %2 of 1 seat · host %3</comment>
        <translation>
            <numerusform>%1 · %2 von %n Platz · Gastgeber %3</numerusform>
            <numerusform>%1 · %2 von %n Plätzen · Gastgeber %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · in progress · %n computer players could be replaced · host %2</source>
        <comment>%1 · in progress · 1 computer player could be replaced · host %2</comment>
        <translation>
            <numerusform>%1 · läuft · %n Computerspieler könnte ersetzt werden · Gastgeber %2</numerusform>
            <numerusform>%1 · läuft · %n Computerspieler könnten ersetzt werden · Gastgeber %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n seats · hosted by %2</source>
        <comment>%1 · 1 seat · hosted by %2</comment>
        <translation>
            <numerusform>%1 · %n Platz · Gastgeber %2</numerusform>
            <numerusform>%1 · %n Plätze · Gastgeber %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They rise every %n hands.</source>
        <comment>They rise every hand.</comment>
        <translation>
            <numerusform>Sie steigen nach jeweils %n Hand.</numerusform>
            <numerusform>Sie steigen alle %n Hände.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hands they go to %1 / %2.</source>
        <comment>In 1 hand they go to %1 / %2.</comment>
        <translation>
            <numerusform>In %n Hand steigen sie auf %1 / %2.</numerusform>
            <numerusform>In %n Händen steigen sie auf %1 / %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay as they are now.</source>
        <translation>Sie bleiben ab jetzt, wie sie sind.</translation>
    </message>
    <message>
        <source>Next hand they go to %1 / %2.</source>
        <translation>In der nächsten Hand steigen sie auf %1 / %2.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>LV</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the online table</comment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the replay</comment>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>how many were won, a statistic</comment>
        <translation>Gewonnen</translation>
    </message>
</context>
</TS>

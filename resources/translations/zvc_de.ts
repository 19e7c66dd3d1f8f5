<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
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
        <source>Hold'em, Twenty-One, Big Two, Dou Dizhu, Shengji, Thirteen, Pineapple and Solitaire</source>
        <translation>Hold'em, Einundzwanzig, Big Two, Dou Dizhu, Shengji, Dreizehn, Pineapple und Solitär</translation>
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
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>Das Spiel hat schon begonnen, und für „%1“ ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>vor %1 Minuten</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>vor %1 Stunden</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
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
</context>
</TS>
